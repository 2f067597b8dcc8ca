/*
 * Changes one field of a player record per call and keeps the derived numbers in step.
 * EditPlayerField sends the batting and pitching rate ranges to EditRate, which turns the offset
 * into a row of kBattingRates or kPitchingRates and a column (vs left, vs right or talent grade).
 * Every other number goes to EditRecordField's switch. A field is either typed through the
 * caller's TextAsker and clamped before being narrowed to its member type, or stepped once by
 * CycleValue. Each call ends by recomputing display ratings and player values.
 */
#include "players/PlayerEditor.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "records/League.h"
#include "records/Player.h"
#include "records/PlayerRatings.h"
#include "records/TextHelpers.h"

namespace {

int Clamp(int value, int low, int high) { return std::clamp(value, low, high); }

// A number of at most the digits of `largest`.
int AskNumber(const TextAsker& ask, const std::string& line1, const std::string& line2, int largest) {
    // The asker caps the answer at the digit count of largest, which bounds its length but not its
    // value: with largest 5, one digit still lets 9 through, so every caller clamps the result
    // too.
    return ReadTypedNumber(ask(line1, line2, TypedNumberLength(largest)));
}

// A typed batting or opponents' average: "345" means .345; held to 0..1.
double ReadAverage(const std::string& answer) {
    double value = ReadTypedDecimal(answer);
    // An answer over 100 is read as thousandths, so "345" becomes 0.345. An answer of 100 or less
    // is kept as typed: "0.345" stays 0.345, while "45" is clamped to 1.0.
    if (value > 100) value /= 1000;
    return std::clamp(value, 0.0, 1.0);
}

void EditBirthday(CPlayer& p, const TextAsker& ask) {
    const std::string typed = ask("New birthday (MM,DD,YYYY):", "Example : 12,7,1965", kTypedDateLength);
    if (typed.empty()) return;  // Escape or no answer keeps the date
    const std::string line = typed + ",";
    const int month = Clamp(ReadTypedNumber(GetCsvField(line, 0)), 1, 12);
    const int day = Clamp(ReadTypedNumber(GetCsvField(line, 1)), 1, 31);
    int year = ReadTypedNumber(GetCsvField(line, 2));
    // A short year is read as 19xx, so 65 becomes 1965. A year of 0 is not shifted and ends at the
    // 1800 floor below.
    if (year != 0 && year < 1800) year += 1900;
    // The upper bound is at least 1800, so std::clamp never gets a high below its low; a year
    // after the league's is pulled back to it.
    year = Clamp(year, 1800, std::max(1800, static_cast<int>(g_League.Year)));
    p.BirthMonth = static_cast<std::int16_t>(month);
    p.BirthDay = static_cast<std::int16_t>(day);
    p.BirthYear = static_cast<std::int16_t>(year);
    // The age drops by one while the birthday is still ahead in the league's year: league date
    // 6/15/2000 and birthday 12/7/1965 give 35 - 1 = 34. A negative age is stored as 0.
    int age = g_League.Year - year;
    if (month > g_League.Month || (month == g_League.Month && day > g_League.Day)) --age;
    p.Age = static_cast<std::int16_t>(std::max(age, 0));
}

void EditFielding(CPlayer& p, int position, const TextAsker& ask) {
    // The range is asked first and always stored, clamped to 0..5; position is 1..9, passed from
    // EditRecordField.
    p.FieldingRange[position] =
        static_cast<std::uint8_t>(Clamp(AskNumber(ask, "Enter Rating (0-5):", "(0=None,1=F,5=A)", 5), 0, 5));
    const double pct =
        std::clamp(ReadTypedDecimal(ask("Enter fielding pct. :", "Example :0.976", kTypedDecimalLength)), 0.0, 1.0);
    if (pct != 0.0) p.FieldingPct[position] = pct;
}

// The rate lines the editor writes: which member of the split line, the
// prompts, and whether an answer of 0 is stored.
enum class RateKind { Average, Doubles, Triples, HomeRuns, Walks, Strikeouts };
// One row covers three field numbers. Grade indexes the six-entry grades array passed to EditRate
// and does not follow row order: walks step grade 5 and strikeouts grade 4.
struct RateEdit {
    RateKind Kind;
    int Grade;  // index of the talent grade it steps
    const char* VsLeft;
    const char* VsRight;
    const char* SecondLine;
};

constexpr RateEdit kBattingRates[] = {
    {RateKind::Average, 0, "Enter AVG vs. LHP:", "Enter AVG vs. RHP:", "Example : 0.345"},
    {RateKind::Doubles, 1, "Enter doubles vs. LHP:", "Enter doubles vs. RHP:", "(Based on 550 AB)"},
    {RateKind::Triples, 2, "Enter triples vs. LHP:", "Enter triples vs. RHP:", "(Based on 550 AB)"},
    {RateKind::HomeRuns, 3, "Enter HR vs. LHP:", "Enter HR vs. RHP:", "(Based on 550 AB)"},
    {RateKind::Walks, 5, "Enter BB vs. LHP:", "Enter BB vs. RHP:", "(Based on 550 PA)"},
    {RateKind::Strikeouts, 4, "Enter Ks vs. LHP:", "Enter Ks vs. RHP:", "(Based on 550 AB)"},
};
constexpr RateEdit kPitchingRates[] = {
    {RateKind::Average, 0, "Enter AVG vs. LHB:", "Enter AVG vs. RHB:", "Example : 0.267"},
    {RateKind::Doubles, 1, "Enter DA vs. LHB:", "Enter DA vs. RHB:", "(Based on 550 AB)"},
    {RateKind::HomeRuns, 3, "Enter HRA vs. LHB:", "Enter HRA vs. RHB:", "(Based on 550 AB)"},
    {RateKind::Walks, 5, "Enter BB vs. LHB:", "Enter BB vs. RHB:", "(Based on 550 BF)"},
    {RateKind::Strikeouts, 4, "Enter Ks vs. LHB:", "Enter Ks vs. RHB:", "(Based on 550 AB)"},
};

// Stores the answer into the line's member; false when the answer leaves
// the rate as it was (a count of 0 where zero is not taken).
template <typename Line>
bool StoreRate(Line& line, RateKind kind, const std::string& answer) {
    const int count = ReadTypedNumber(answer);
    const auto byte = static_cast<std::uint8_t>(Clamp(count, 0, 255));
    switch (kind) {
    case RateKind::Average:
        // The requires-expression picks OpponentAverage on a pitching line and Average on a
        // batting line, so one template serves both.
        if constexpr (requires { line.OpponentAverage; }) line.OpponentAverage = ReadAverage(answer);
        else line.Average = ReadAverage(answer);
        return true;
    case RateKind::Doubles:
        // Doubles, walks and strikeouts refuse a count of 0 or less and keep the old value;
        // triples and home runs take 0.
        if (count <= 0) return false;
        line.Doubles = byte;
        return true;
    case RateKind::Triples: line.Triples = byte; return true;
    case RateKind::HomeRuns: line.HomeRuns = byte; return true;
    case RateKind::Walks:
        if (count <= 0) return false;
        line.Walks = byte;
        return true;
    case RateKind::Strikeouts:
        if (count <= 0) return false;
        line.Strikeouts = static_cast<std::uint16_t>(Clamp(count, 0, 65535));
        return true;
    }
    return false;
}

// Fields 40-57 (batting) and 60-74 (pitching): vs left, vs right, grade.
template <typename Line, std::size_t N>
void EditRate(CPlayer& p, int offset, const RateEdit (&table)[N], Line& vsLeft, Line& vsRight,
              std::uint8_t (&grades)[6], const TextAsker& ask) {
    // Offset 7 gives row 2, column 1, which is triples vs right in the batting table; the guard
    // stops any offset past the table.
    const int row = offset / 3;
    if (offset < 0 || row >= static_cast<int>(N)) return;
    const RateEdit& edit = table[row];
    switch (offset % 3) {
    case 0: StoreRate(vsLeft, edit.Kind, ask(edit.VsLeft, edit.SecondLine, kTypedDecimalLength)); break;
    case 1: StoreRate(vsRight, edit.Kind, ask(edit.VsRight, edit.SecondLine, kTypedDecimalLength)); break;
    default:
        // The grade steps through 1..5 and only display ratings are recomputed; a typed rate also
        // recomputes the five-step ratings after the switch.
        grades[edit.Grade] = static_cast<std::uint8_t>(CycleValue(grades[edit.Grade], 1, 5));
        ComputeDisplayRatings(p);
        return;
    }
    ComputeDisplayRatings(p);
    ComputeFiveStepRatings(p);
}

std::uint8_t CycleByte(std::uint8_t value, int bottom, int top) {
    return static_cast<std::uint8_t>(CycleValue(value, bottom, top));
}

void EditGameStatus(CPlayer& p) {
    // Stepping from 0 gives GAMESTATUS_INJURED rather than 1, and any step reaching 7 or more
    // wraps to GAMESTATUS_AVAILABLE; other statuses just add one.
    int status = p.GameStatus + 1;
    if (status == 1) status = GAMESTATUS_INJURED;
    else if (status >= 7) status = GAMESTATUS_AVAILABLE;
    p.GameStatus = static_cast<std::uint8_t>(status);
}

// Identity, defence, the other ratings, status, injury and contract.
void EditRecordField(CPlayer& p, int field, const TextAsker& ask) {
    switch (field) {
    case EDIT_FIRST_NAME: CopyToFixedBuffer(ask("Enter first name :", "", sizeof p.FirstName), p.FirstName); break;
    case EDIT_LAST_NAME: CopyToFixedBuffer(ask("Enter last name :", "", sizeof p.LastName), p.LastName); break;
    case EDIT_NICKNAME: CopyToFixedBuffer(ask("Enter nickname :", "", sizeof p.Nickname), p.Nickname); break;
    case EDIT_UNIFORM_NUMBER:
        p.UniformNumber = static_cast<std::int16_t>(Clamp(AskNumber(ask, "Enter number :", "", 99), 0, 99));
        break;
    case EDIT_BIRTHDAY: EditBirthday(p, ask); break;
    // Bats cycles R, L, S and back to R, and any other letter becomes R; Throws only swaps R and
    // L, also turning any other letter into R.
    case EDIT_BATS: p.Bats = p.Bats == 'R' ? 'L' : p.Bats == 'L' ? 'S' : 'R'; break;
    case EDIT_THROWS: p.Throws = p.Throws == 'R' ? 'L' : 'R'; break;
    case EDIT_POSITION:
        p.Position = static_cast<std::int16_t>(CycleValue(p.Position, 1, 10));
        p.IsPitcher = p.Position == POS_PITCHER ? 1 : 0;
        break;
    case EDIT_PITCHER_ROLE: p.PitcherRole = CycleByte(p.PitcherRole, 1, 3); break;
    case EDIT_CATCHER_ARM: p.CatcherArm = CycleByte(p.CatcherArm, 0, 5); break;
    case EDIT_PASSED_BALLS:
        p.PassedBalls = static_cast<std::uint8_t>(Clamp(AskNumber(ask, "Enter PB in 162 G :", "", 255), 0, 255));
        break;
    case EDIT_OUTFIELD_ARM: p.OutfieldArm = CycleByte(p.OutfieldArm, 0, 5); break;
    case EDIT_DURATION_STARTER: p.DurationAsStarter = CycleByte(p.DurationAsStarter, 0, 5); break;
    case EDIT_DURATION_RELIEVER: p.DurationAsReliever = CycleByte(p.DurationAsReliever, 0, 5); break;
    case EDIT_HOLDING_RUNNERS: p.HoldingRunners = CycleByte(p.HoldingRunners, 0, 5); break;
    case EDIT_GROUNDBALL_PCT:
        if (const int pct = AskNumber(ask, "Enter groundball pct. :", "Example : 65", 100); pct != 0)
            p.GroundballPct = static_cast<std::uint8_t>(Clamp(pct, 1, 100));
        break;
    case EDIT_SPEED: p.Speed = CycleByte(p.Speed, 1, 5); break;
    case EDIT_STEALING: p.StealingAbility = CycleByte(p.StealingAbility, 1, 5); break;
    case EDIT_SACRIFICE_BUNT: p.SacrificeBunt = CycleByte(p.SacrificeBunt, 1, 5); break;
    case EDIT_BUNT_FOR_HIT: p.BuntForHit = CycleByte(p.BuntForHit, 1, 5); break;
    case EDIT_INJURY_RATING: p.InjuryRating = static_cast<std::int16_t>(CycleValue(p.InjuryRating, 0, 2)); break;
    case EDIT_DESIRE_TO_WIN: p.DesireToWin = CycleByte(p.DesireToWin, 0, 2); break;
    case EDIT_LOYALTY: p.Loyalty = CycleByte(p.Loyalty, 0, 2); break;
    case EDIT_GAME_STATUS: EditGameStatus(p); break;
    case EDIT_INJURY_DAYS:
        p.InjuryDays = static_cast<std::int16_t>(
            Clamp(AskNumber(ask, "Enter injury length :", "(Number of days)", kInjuryOutForSeason), 0, kInjuryOutForSeason));
        // A length of 0 ends the injury: the player is available again and no longer playing hurt.
        if (p.InjuryDays == 0) {
            p.GameStatus = GAMESTATUS_AVAILABLE;
            p.PlayingHurt = 0;
        }
        break;
    case EDIT_EFFECTIVENESS:
        p.EffectivenessLoss = static_cast<std::int16_t>(
            100 - Clamp(AskNumber(ask, "Enter effectiveness pct. :", "(1-100)", 100), 1, 100));
        break;
    case EDIT_DL_DAYS:
        p.DlDaysLeft = static_cast<std::int16_t>(
            Clamp(AskNumber(ask, "Enter DL-days left :", "(Number of days)", 366), 0, 366));
        break;
    case EDIT_SALARY:
        p.Salary() = std::max(0, AskNumber(ask, "Enter Salary:", "Example: 1000000", std::numeric_limits<std::int32_t>::max()));
        break;
    case EDIT_YEARS_LEFT: p.YearsLeft() = Clamp(AskNumber(ask, "Enter Years Left:", "Example: 2", 99), 0, 99); break;
    case EDIT_CONTRACT_TYPE:
        // Switching the contract off also zeroes salary and years left; switching it back on
        // leaves them at 0 until edited.
        p.HasMajorContract() = p.HasMajorContract() ? 0 : 1;
        if (!p.HasMajorContract()) {
            p.Salary() = 0;
            p.YearsLeft() = 0;
        }
        break;
    default:
        // Fields 11..19 edit the fielding of positions 1..9; EDIT_FIELDING_BASE itself and any
        // other unknown number change nothing.
        if (field > EDIT_FIELDING_BASE && field <= EDIT_FIELDING_BASE + 9) EditFielding(p, field - EDIT_FIELDING_BASE, ask);
        break;
    }
}

} // namespace

// CycleValue(5, 1, 5) gives 1 and CycleValue(3, 1, 5) gives 4; a value below bottom is only
// increased.
int CycleValue(int value, int bottom, int top) {
    const int next = value + 1;
    return next > top ? bottom : next;
}

void EditPlayerField(CPlayer& player, int field, const TextAsker& ask) {
    if (field >= EDIT_BATTING_RATES_BASE && field < EDIT_BATTING_RATES_BASE + 18) {
        EditRate(player, field - EDIT_BATTING_RATES_BASE, kBattingRates, player.BattingRatesVsLeft,
                 player.BattingRatesVsRight, player.TrueBattingTalent, ask);
    } else if (field >= EDIT_PITCHING_RATES_BASE && field < EDIT_PITCHING_RATES_BASE + 15) {
        EditRate(player, field - EDIT_PITCHING_RATES_BASE, kPitchingRates, player.PitchingRatesVsLeft,
                 player.PitchingRatesVsRight, player.TruePitchingTalent, ask);
    } else {
        EditRecordField(player, field, ask);
    }
    // Every path ends here, unknown fields included, so derived ratings and values match the
    // record after each call.
    ComputeDisplayRatings(player);
    ComputePlayerValues(player);
}
