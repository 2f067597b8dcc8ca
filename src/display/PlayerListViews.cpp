/*
 * Describes every column of the player list's thirteen views as data, then draws and labels the
 * views from that data. Each ListColumn holds a header caption and sort command, the header's
 * span, the value's x, a format, a function that reads the value, and optionally a colour and an
 * anchor. PlayerListColumns picks a view's table. DrawPlayerListColumns reads each column from the
 * player or from the season lines the year switch selects, turns it into text with FormatListValue
 * and paints it; ratings and view 10's contract text are drawn separately. AddPlayerListButtons
 * builds the header buttons from the same tables, so a column's command is what SortByColumn
 * receives when its header is pressed.
 */
#include "display/PlayerListViews.h"

#include "display/Drawing.h"
#include "display/PlayerList.h"
#include "display/ScreenButton.h"
#include "display/Text.h"
#include "records/League.h"
#include "records/MoneyText.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/PlayerStats.h"
#include "records/TextHelpers.h"

namespace {

// A column's value from the player (p) and the season lines the row reads (l).
#define LIST_VALUE(expr) [](const CPlayer& p, const ListSeasonLines& l) -> double { (void)p; (void)l; return (expr); }

using F = ColumnFormat;
// Colour indices that PaintValue passes to SetTextColourIndex; kCentred is passed as a column's
// Anchor to SetTextAnchor.
constexpr int kYellow = 6;
constexpr int kLightGreen = 9;
constexpr int kCentred = 6;

// Bats and throws: in yellow, with the header span and value x of each view.
constexpr ListColumn Bats(int left, int right, int x) {
    return {"B", 22, left, right, x, F::Character, LIST_VALUE(p.Bats), kYellow};
}
constexpr ListColumn Throws(int left, int right, int x) {
    return {"T", 23, left, right, x, F::Character, LIST_VALUE(p.Throws), kYellow};
}

// Pos and Name exist only as header buttons: AddPlayerListButtons adds them in every view, while
// DrawPlayerListColumns never reads this table.
const ListColumn kIdentity[] = {
    {"Pos", 20, 0, 30, 0, F::HeaderOnly, nullptr},
    {"Name", 21, 30, 130, 0, F::HeaderOnly, nullptr},
};

// Columns are in display order, not command order, and the headers adjoin from 130 to 550. Each
// value's x sits a few pixels inside the right end of its span; for example, Avg spans 130 to 162
// with its value at 158.
const ListColumn kBattingStats[] = {
    {"Avg", 30, 130, 162, 158, F::ThreeDecimals, LIST_VALUE(l.Batting->Average)},
    {"HR", 28, 162, 192, 188, F::Integer, LIST_VALUE(l.Batting->HomeRuns)},
    {"Rbi", 29, 192, 222, 218, F::Integer, LIST_VALUE(l.Batting->RunsBattedIn)},
    {"H", 25, 222, 252, 248, F::Integer, LIST_VALUE(l.Batting->Hits)},
    {"2B", 26, 252, 282, 278, F::Integer, LIST_VALUE(l.Batting->Doubles)},
    {"3B", 27, 282, 312, 308, F::Integer, LIST_VALUE(l.Batting->Triples)},
    {"AB", 24, 312, 342, 338, F::Integer, LIST_VALUE(l.Batting->AtBats)},
    {"R", 31, 342, 372, 368, F::Integer, LIST_VALUE(l.Batting->Runs)},
    {"SB", 32, 372, 402, 398, F::Integer, LIST_VALUE(l.Batting->StolenBases)},
    {"CS", 33, 402, 432, 428, F::Integer, LIST_VALUE(l.Batting->CaughtStealing)},
    {"BB", 34, 432, 462, 458, F::Integer, LIST_VALUE(l.Batting->Walks)},
    {"K", 35, 462, 502, 488, F::Integer, LIST_VALUE(l.Batting->Strikeouts)},
    Bats(502, 525, 520),
    Throws(525, 550, 543),
};

// The split columns read BattingVsLeft and BattingVsRight through the season lines, so the year
// switch changes them as well.
const ListColumn kBattingStats2[] = {
    Bats(130, 153, 147),
    Throws(153, 180, 170),
    {"AB", 24, 176, 206, 200, F::Integer, LIST_VALUE(l.Batting->AtBats)},
    {"Avg", 30, 206, 246, 240, F::ThreeDecimals, LIST_VALUE(l.Batting->Average)},
    {"Obp", 140, 246, 286, 280, F::ThreeDecimals, LIST_VALUE(l.Batting->OnBasePct)},
    {"Slg", 141, 286, 326, 320, F::ThreeDecimals, LIST_VALUE(l.Batting->SluggingPct)},
    {"L Avg", 142, 326, 371, 365, F::ThreeDecimals, LIST_VALUE(l.BattingVsLeft->Average)},
    {"L Slg", 143, 371, 416, 410, F::ThreeDecimals, LIST_VALUE(l.BattingVsLeft->SluggingPct)},
    {"R Avg", 144, 416, 461, 455, F::ThreeDecimals, LIST_VALUE(l.BattingVsRight->Average)},
    {"R Slg", 145, 461, 506, 500, F::ThreeDecimals, LIST_VALUE(l.BattingVsRight->SluggingPct)},
    {"OPS", 146, 506, 550, 545, F::ThreeDecimals, LIST_VALUE(l.Batting->Ops)},
};

// IP packs innings into thirds for the Innings format. For example, 45 innings and 2 thirds give
// 45 * 3 + 2 = 137, which is shown as "45.2".
const ListColumn kPitchingStats[] = {
    {"Era", 54, 130, 160, 157, F::TwoDecimals, LIST_VALUE(l.Pitching->Era)},
    {"W", 51, 160, 190, 187, F::Integer, LIST_VALUE(l.Pitching->Wins)},
    {"L", 52, 190, 220, 217, F::Integer, LIST_VALUE(l.Pitching->Losses)},
    {"S", 53, 220, 250, 247, F::Integer, LIST_VALUE(l.Pitching->Saves)},
    {"G", 50, 250, 280, 277, F::Integer, LIST_VALUE(l.Pitching->Games)},
    {"IP", 55, 280, 320, 317, F::Innings, LIST_VALUE(l.Pitching->Innings * 3.0 + l.Pitching->Thirds)},
    {"HA", 56, 320, 350, 347, F::Integer, LIST_VALUE(l.Pitching->Hits)},
    {"BB", 57, 350, 380, 377, F::Integer, LIST_VALUE(l.Pitching->Walks)},
    {"K", 58, 380, 410, 407, F::Integer, LIST_VALUE(l.Pitching->Strikeouts)},
    {"L Avg", 59, 410, 455, 452, F::ThreeDecimals, LIST_VALUE(l.PitchingVsLeft->OpponentAverage)},
    {"R Avg", 60, 455, 500, 497, F::ThreeDecimals, LIST_VALUE(l.PitchingVsRight->OpponentAverage)},
    Bats(500, 523, 518),
    Throws(523, 550, 541),
};

// The per-nine rates show one decimal; every other column is a whole count.
const ListColumn kPitchingStats2[] = {
    Bats(130, 153, 147),
    Throws(153, 180, 170),
    {"BF", 120, 176, 216, 210, F::Integer, LIST_VALUE(l.Pitching->BattersFaced)},
    {"2B", 121, 216, 246, 240, F::Integer, LIST_VALUE(l.Pitching->Doubles)},
    {"3B", 122, 246, 276, 270, F::Integer, LIST_VALUE(l.Pitching->Triples)},
    {"HR", 123, 276, 306, 300, F::Integer, LIST_VALUE(l.Pitching->HomeRuns)},
    {"WP", 124, 306, 336, 330, F::Integer, LIST_VALUE(l.Pitching->WildPitches)},
    {"GS", 125, 336, 366, 360, F::Integer, LIST_VALUE(l.Pitching->GamesStarted)},
    {"CG", 126, 366, 396, 390, F::Integer, LIST_VALUE(l.Pitching->CompleteGames)},
    {"Sho", 127, 396, 426, 420, F::Integer, LIST_VALUE(l.Pitching->Shutouts)},
    {"R/9", 128, 426, 466, 460, F::OneDecimal, LIST_VALUE(l.Pitching->RunnersPer9)},
    {"H/9", 129, 466, 506, 500, F::OneDecimal, LIST_VALUE(l.Pitching->HitsPer9)},
    {"BB/9", 130, 506, 550, 540, F::OneDecimal, LIST_VALUE(l.Pitching->WalksPer9)},
};

// Rating arrays hold [AVG, 2B, 3B, HR, K, BB].
const ListColumn kBattingRatings[] = {
    Bats(130, 153, 147),
    Throws(153, 176, 170),
    {"Avg", 70, 176, 206, 200, F::Rating, LIST_VALUE(p.BattingRatings[0])},
    {"2B", 71, 206, 236, 230, F::Rating, LIST_VALUE(p.BattingRatings[1])},
    {"3B", 72, 236, 266, 260, F::Rating, LIST_VALUE(p.BattingRatings[2])},
    {"HR", 73, 266, 296, 290, F::Rating, LIST_VALUE(p.BattingRatings[3])},
    {"BB", 74, 296, 326, 320, F::Rating, LIST_VALUE(p.BattingRatings[5])},
    {"K", 75, 326, 356, 350, F::Rating, LIST_VALUE(p.BattingRatings[4])},
    {"L Avg", 76, 356, 401, 395, F::Rating, LIST_VALUE(p.BattingRatingsVsLeft[0])},
    {"L HR", 77, 401, 446, 440, F::Rating, LIST_VALUE(p.BattingRatingsVsLeft[3])},
    {"R Avg", 78, 446, 491, 485, F::Rating, LIST_VALUE(p.BattingRatingsVsRight[0])},
    {"R HR", 79, 491, 550, 530, F::Rating, LIST_VALUE(p.BattingRatingsVsRight[3])},
};

// Uses the same index layout as the batting ratings: BB reads index 5 and K reads index 4. There
// is no 3B column, so index 2 is never shown. Every column uses the Rating format, so each number
// goes through PaintRatingNumber.
const ListColumn kPitchingRatings[] = {
    Bats(130, 153, 147),
    Throws(153, 176, 170),
    {"Era", 80, 176, 206, 200, F::Rating, LIST_VALUE(p.EraRating)},
    {"Avg", 81, 206, 236, 230, F::Rating, LIST_VALUE(p.PitchingRatings[0])},
    {"2B", 82, 236, 266, 260, F::Rating, LIST_VALUE(p.PitchingRatings[1])},
    {"HR", 83, 266, 296, 290, F::Rating, LIST_VALUE(p.PitchingRatings[3])},
    {"BB", 84, 296, 326, 320, F::Rating, LIST_VALUE(p.PitchingRatings[5])},
    {"K", 85, 326, 356, 350, F::Rating, LIST_VALUE(p.PitchingRatings[4])},
    {"L Avg", 86, 356, 401, 395, F::Rating, LIST_VALUE(p.PitchingRatingsVsLeft[0])},
    {"L K", 87, 401, 446, 440, F::Rating, LIST_VALUE(p.PitchingRatingsVsLeft[4])},
    {"R Avg", 88, 446, 491, 485, F::Rating, LIST_VALUE(p.PitchingRatingsVsRight[0])},
    {"R K", 89, 491, 550, 530, F::Rating, LIST_VALUE(p.PitchingRatingsVsRight[4])},
};

// The nine range letters alternate light green and yellow from the pitcher.
const ListColumn kGeneralRatings[] = {
    Bats(130, 153, 147),
    Throws(153, 180, 170),
    {"Age", 90, 176, 206, 200, F::Integer, LIST_VALUE(p.Age)},
    {"Sp", 91, 206, 236, 230, F::Letter, LIST_VALUE(p.Speed)},
    {"Sta", 92, 236, 266, 260, F::Letter, LIST_VALUE(p.StealingAbility)},
    {"BS", 93, 266, 296, 290, F::Letter, LIST_VALUE(p.SacrificeBunt)},
    {"BH", 94, 296, 326, 320, F::Letter, LIST_VALUE(p.BuntForHit)},
    {"Role", 95, 326, 359, 350, F::Role, LIST_VALUE(p.PitcherRole)},
    {"DR", 96, 359, 386, 380, F::Letter, LIST_VALUE(p.DurationAsReliever)},
    {"DS", 97, 386, 416, 410, F::Letter, LIST_VALUE(p.DurationAsStarter)},
    {"P", 100, 430, 441, 440, F::Letter, LIST_VALUE(p.FieldingRange[1]), kLightGreen},
    {"C", 101, 441, 452, 451, F::Letter, LIST_VALUE(p.FieldingRange[2]), kYellow},
    {"1", 102, 452, 463, 462, F::Letter, LIST_VALUE(p.FieldingRange[3]), kLightGreen},
    {"2", 103, 463, 474, 473, F::Letter, LIST_VALUE(p.FieldingRange[4]), kYellow},
    {"3", 104, 474, 485, 484, F::Letter, LIST_VALUE(p.FieldingRange[5]), kLightGreen},
    {"S", 105, 485, 496, 495, F::Letter, LIST_VALUE(p.FieldingRange[6]), kYellow},
    {"L", 106, 496, 507, 506, F::Letter, LIST_VALUE(p.FieldingRange[7]), kLightGreen},
    {"C", 107, 507, 518, 517, F::Letter, LIST_VALUE(p.FieldingRange[8]), kYellow},
    {"R", 108, 518, 529, 528, F::Letter, LIST_VALUE(p.FieldingRange[9]), kLightGreen},
};

// Talent arrays hold [AVG, 2B, 3B, HR, K, BB]; the words are centred.
const ListColumn kBattingTalent[] = {
    Bats(130, 153, 146),
    Throws(153, 180, 170),
    {"Hits", 109, 176, 236, 210, F::Word, LIST_VALUE(p.BattingTalent[0]), 100, kCentred},
    {"Doubles", 110, 236, 296, 270, F::Word, LIST_VALUE(p.BattingTalent[1]), 100, kCentred},
    {"Triples", 111, 296, 356, 330, F::Word, LIST_VALUE(p.BattingTalent[2]), 100, kCentred},
    {"Homers", 112, 356, 416, 390, F::Word, LIST_VALUE(p.BattingTalent[3]), 100, kCentred},
    {"Walks", 113, 416, 476, 450, F::Word, LIST_VALUE(p.BattingTalent[5]), 100, kCentred},
    {"Strikeouts", 114, 476, 550, 510, F::Word, LIST_VALUE(p.BattingTalent[4]), 100, kCentred},
};

// There is no triples column, so PitchingTalent[2] is not shown, and the headers end at 486 rather
// than 550. The Word format turns 1 to 5 into a word and any other value into a blank.
const ListColumn kPitchingTalent[] = {
    Bats(130, 153, 146),
    Throws(153, 180, 170),
    {"Hits", 115, 176, 236, 210, F::Word, LIST_VALUE(p.PitchingTalent[0]), 100, kCentred},
    {"Doubles", 116, 236, 296, 270, F::Word, LIST_VALUE(p.PitchingTalent[1]), 100, kCentred},
    {"Homers", 117, 296, 356, 330, F::Word, LIST_VALUE(p.PitchingTalent[3]), 100, kCentred},
    {"Walks", 118, 356, 416, 390, F::Word, LIST_VALUE(p.PitchingTalent[5]), 100, kCentred},
    {"Strikeouts", 119, 416, 486, 450, F::Word, LIST_VALUE(p.PitchingTalent[4]), 100, kCentred},
};

// The contract columns are drawn by DrawContract.
const ListColumn kSalaryInfo[] = {
    {"Age", 90, 130, 160, 155, F::Integer, LIST_VALUE(p.Age)},
    {"Salary", 147, 160, 255, 250, F::HeaderOnly, nullptr},
    {"Years Left", 148, 255, 350, 345, F::HeaderOnly, nullptr},
    {"Extention Salary", 149, 350, 450, 440, F::HeaderOnly, nullptr},
    {"Extention Years", 150, 450, 550, 540, F::HeaderOnly, nullptr},
};

// The career tables have empty headings, command 0 and zero-width spans. AddPlayerListButtons
// makes header buttons only for views 1 to 10, so these columns never become buttons. Each value
// is computed by a career function every time the row is drawn.
const ListColumn kCareerBatting[] = {
    {"", 0, 0, 0, 165, F::ThreeDecimals, LIST_VALUE(GetCareerBattingAverage(p))},
    {"", 0, 0, 0, 215, F::Integer, LIST_VALUE(GetCareerHomeRuns(p))},
    {"", 0, 0, 0, 265, F::Integer, LIST_VALUE(GetCareerRunsBattedIn(p))},
    {"", 0, 0, 0, 315, F::Integer, LIST_VALUE(GetCareerHits(p))},
    {"", 0, 0, 0, 365, F::Integer, LIST_VALUE(GetCareerDoubles(p))},
    {"", 0, 0, 0, 405, F::Integer, LIST_VALUE(GetCareerTriples(p))},
    {"", 0, 0, 0, 455, F::Integer, LIST_VALUE(GetCareerRuns(p))},
    {"", 0, 0, 0, 495, F::Integer, LIST_VALUE(GetCareerStolenBases(p))},
    {"", 0, 0, 0, 523, F::Character, LIST_VALUE(p.Bats), kYellow},
};

// Innings pitched is shown here as a plain integer, not in view 3's thirds format.
const ListColumn kCareerPitching[] = {
    {"", 0, 0, 0, 167, F::TwoDecimals, LIST_VALUE(GetCareerEarnedRunAverage(p))},
    {"", 0, 0, 0, 217, F::Integer, LIST_VALUE(GetCareerWins(p))},
    {"", 0, 0, 0, 267, F::Integer, LIST_VALUE(GetCareerLosses(p))},
    {"", 0, 0, 0, 317, F::Integer, LIST_VALUE(GetCareerSaves(p))},
    {"", 0, 0, 0, 377, F::Integer, LIST_VALUE(GetCareerInningsPitched(p))},
    {"", 0, 0, 0, 427, F::Integer, LIST_VALUE(GetCareerWalksAllowed(p))},
    {"", 0, 0, 0, 477, F::Integer, LIST_VALUE(GetCareerPitcherStrikeouts(p))},
    {"", 0, 0, 0, 506, F::Character, LIST_VALUE(p.Bats), kYellow},
    {"", 0, 0, 0, 529, F::Character, LIST_VALUE(p.Throws), kYellow},
};

// Expiring contracts: both seasons side by side, whatever the year switch.
const ListColumn kExpiringContracts[] = {
    {"", 0, 0, 0, 180, F::Integer, LIST_VALUE(p.Age)},
    {"", 0, 0, 0, 250, F::Integer, LIST_VALUE(p.Salary())},
    {"", 0, 0, 0, 295, F::ThreeDecimals, LIST_VALUE(p.SeasonBatting.Average)},
    {"", 0, 0, 0, 340, F::ThreeDecimals, LIST_VALUE(p.LastYearBatting.Average)},
    {"", 0, 0, 0, 385, F::ThreeDecimals, LIST_VALUE(p.SeasonBatting.SluggingPct)},
    {"", 0, 0, 0, 430, F::ThreeDecimals, LIST_VALUE(p.LastYearBatting.SluggingPct)},
    {"", 0, 0, 0, 475, F::TwoDecimals, LIST_VALUE(p.SeasonPitching.Era)},
    {"", 0, 0, 0, 520, F::TwoDecimals, LIST_VALUE(p.LastYearPitching.Era)},
};

#undef LIST_VALUE

// Examples: 1 gives "1 Year", 3 gives "3 Years" and 0 gives "0 Years".
std::string YearsText(int years) { return IntToString(years) + (years == 1 ? " Year" : " Years"); }

// Leaves the anchor as the caller set it, so callers set the anchor first.
void PaintValue(int x, int y, const std::string& text, int colour) {
    SetTextColourIndex(colour);
    PaintText(x, y, text);
}

// View 10's contract and extension columns.
void DrawContract(int left, const CPlayer& p, int y) {
    // One anchor for all of the contract text; DrawPlayerListColumns resets it to 0 afterwards.
    SetTextAnchor(2);
    // A free agent shows only "Free Agent", with no salary and no extension.
    if (p.IsFreeAgent) {
        PaintValue(left + 340, y, "Free Agent", COLOUR_WHITE);
        return;
    }
    if (p.HasMajorContract()) {
        PaintValue(left + 250, y, DollarText(p.Salary()), COLOUR_WHITE);
        // The years turn yellow when exactly one year is left.
        PaintValue(left + 345, y, YearsText(p.YearsLeft()), p.YearsLeft() == 1 ? kYellow : COLOUR_WHITE);
    } else {
        PaintValue(left + 330, y, "Minor League Contract", COLOUR_WHITE);
    }
    // A positive extension salary is shown in preference to the minor-league extension flag. With
    // neither, the extension columns stay empty.
    if (p.ExtensionSalary() > 0) {
        PaintValue(left + 440, y, DollarText(p.ExtensionSalary()), COLOUR_WHITE);
        PaintValue(left + 540, y, YearsText(p.ExtensionYears()), COLOUR_WHITE);
    } else if (p.Extension.IsMinorLeagueDeal) {
        PaintValue(left + 540, y, "Minor League Contract Extention", COLOUR_WHITE);
    }
}

// The pointers point into p, so the result is used only while that player's row is drawn.
ListSeasonLines SeasonLinesOf(const CPlayer& p, bool lastYear) {
    if (lastYear)
        return {&p.LastYearBatting, &p.LastYearBattingVsLeft, &p.LastYearBattingVsRight,
                &p.LastYearPitching, &p.LastYearPitchingVsLeft, &p.LastYearPitchingVsRight};
    return {&p.SeasonBatting, &p.BattingVsLeft, &p.BattingVsRight,
            &p.SeasonPitching, &p.PitchingVsLeft, &p.PitchingVsRight};
}

// The caption names the season the button switches to. With last season shown, it names
// g_League.Year. Otherwise it names the real-life line in replay mode, and g_League.Year - 1 in
// every other case (year 10 gives "Display 9 Stats").
std::string YearButtonCaption(const CPlayerList& list) {
    if (list.ShowLastYear) return "Display " + IntToString(g_League.Year) + " Stats";
    if (g_League.ReplayMode) return "Display Real Life Stats";
    return "Display " + IntToString(g_League.Year - 1) + " Stats";
}

} // namespace

// A view outside 1 to 13 gets an empty span, so no value columns are drawn for it.
std::span<const ListColumn> PlayerListColumns(int view) {
    switch (view) {
    case 1: return kBattingStats;
    case 2: return kBattingStats2;
    case 3: return kPitchingStats;
    case 4: return kPitchingStats2;
    case 5: return kBattingRatings;
    case 6: return kPitchingRatings;
    case 7: return kGeneralRatings;
    case 8: return kBattingTalent;
    case 9: return kPitchingTalent;
    case 10: return kSalaryInfo;
    case 11: return kCareerBatting;
    case 12: return kCareerPitching;
    case 13: return kExpiringContracts;
    default: return {};
    }
}

std::span<const ListColumn> PlayerListIdentityColumns() { return kIdentity; }

std::string FormatListValue(ColumnFormat format, double value) {
    // Truncates toward zero, so 2.9 shows as 2 in the Integer format.
    const int whole = static_cast<int>(value);
    switch (format) {
    case F::Integer: return IntToString(whole);
    case F::OneDecimal: return FormatDecimal(value, 1);
    case F::TwoDecimals: return FormatDecimal(value, 2);
    case F::ThreeDecimals: return FormatDecimal(value, 3);
    // Codes 1 to 5 map through GetLetterGrade; 0, 6 or any other value shows "*".
    case F::Letter: return whole >= 1 && whole <= 5 ? GetLetterGrade(whole) : "*";
    case F::Word: return whole >= 1 && whole <= 5 ? GetFiveStepWord(whole) : " ";
    // Zero or a negative value shows nothing.
    case F::Character: return whole > 0 ? std::string(1, static_cast<char>(whole)) : std::string();
    // Example: 8 thirds give "2.2".
    case F::Innings: return IntToString(whole / 3) + "." + IntToString(whole % 3);
    case F::Role: return GetPitcherRoleAbbreviation(whole);
    case F::Rating:
    // Rating values are painted by PaintRatingNumber and HeaderOnly columns are skipped by
    // DrawPlayerListColumns, so neither format needs text.
    case F::HeaderOnly: return {};
    }
    // Reached only for a format value outside the enumerators listed above.
    return {};
}

void DrawPlayerListColumns(const CPlayerList& list, const CPlayer& player, int y) {
    // Last season's lines are taken only in views 1 to 4, the only views whose value functions
    // read the season lines.
    const ListSeasonLines lines = SeasonLinesOf(player, list.ShowLastYear && list.View <= 4);
    for (const ListColumn& column : PlayerListColumns(list.View)) {
        // Header-only columns, such as view 10's contract headers, have a null Value, so they must
        // be skipped before the call below.
        if (column.Format == F::HeaderOnly) continue;
        const double value = column.Value(player, lines);
        // Each column sets its own anchor before painting, because the table entries differ.
        SetTextAnchor(column.Anchor);
        if (column.Format == F::Rating) {
            PaintRatingNumber(list.Left + column.ValueX, y, static_cast<int>(value));
            continue;
        }
        PaintValue(list.Left + column.ValueX, y, FormatListValue(column.Format, value), column.Colour);
    }
    // View 10's salary and extension text is drawn after the table's Age column.
    if (list.View == 10) DrawContract(list.Left, player, y);
    // Resets the anchor so text drawn after the row uses anchor 0 again.
    SetTextAnchor(0);
}

// Each button is created with new and handed to buttons. The year button's caption is fixed when
// it is created, so it reflects ShowLastYear as of this call.
void AddPlayerListButtons(const CPlayerList& list, CScreenButtonArray& buttons) {
    struct ViewButton {
        const char* caption;
        int command;
    };
    // Commands map to views as command - 9: the first row opens views 1, 2, 5, 8 and 7, and the
    // second row opens views 3, 4, 6, 9 and 10.
    static constexpr ViewButton kFirstRow[] = {{"Batting Stats", 10}, {"Batting Stats 2", 11},
                                               {"Batting Ratings", 14}, {"Batting Talent", 17},
                                               {"General Ratings", 16}};
    static constexpr ViewButton kSecondRow[] = {{"Pitching Stats", 12}, {"Pitching Stats 2", 13},
                                                {"Pitching Ratings", 15}, {"Pitching Talent", 18},
                                                {"Salary Info", 19}};
    const int x = list.Left;
    const int y = list.Top;
    // Five buttons, each 110 pixels wide, span 550 pixels. The first row sits 93 to 75 pixels
    // above Top, the second 74 to 56 pixels above it.
    for (int i = 0; i < 5; ++i)
        buttons.Add(new CScreenButton(x + 110 * i, y - 93, x + 110 * (i + 1), y - 75, kFirstRow[i].command,
                                      kFirstRow[i].caption));
    for (int i = 0; i < 5; ++i)
        buttons.Add(new CScreenButton(x + 110 * i, y - 74, x + 110 * (i + 1), y - 56, kSecondRow[i].command,
                                      kSecondRow[i].caption));
    // Reverse Order and the year switch split the 550 pixels into two halves of 275.
    buttons.Add(new CScreenButton(x, y - 54, x + 275, y - 36, CMD_LIST_REVERSE_ORDER, "Reverse Order"));
    buttons.Add(new CScreenButton(x + 275, y - 54, x + 550, y - 36, CMD_LIST_YEAR_SWITCH, YearButtonCaption(list)));
    // Header buttons sit from 31 to 11 pixels above Top, and their x extent is each column's
    // HeaderLeft and HeaderRight measured from Left.
    auto addHeaders = [&](std::span<const ListColumn> columns) {
        for (const ListColumn& c : columns)
            buttons.Add(new CScreenButton(x + c.HeaderLeft, y - 31, x + c.HeaderRight, y - 11, c.Command, c.Heading));
    };
    addHeaders(kIdentity);
    // Views 11 to 13 get only the Pos and Name headers.
    if (list.View >= 1 && list.View <= 10) addHeaders(PlayerListColumns(list.View));
}
