// The injury roll of a play: who may get hurt on it, how likely (by the
// league's injury setting and the player's proneness), how long he is out,
// which injury of the table it is, and whether he can play through it.
#include "game/InGameInjuries.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/GameCallPoints.h"
#include "game/InjuryTable.h"
#include "players/Development.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/Random.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "records/TextHelpers.h"

namespace {

// Which players a play type can put at risk. CanBeInjuredOn compares it with the player's
// IsPitcher flag, and AT_RISK_ANYONE passes both kinds of player.
enum EAtRisk { AT_RISK_NOT_PITCHER, AT_RISK_PITCHER, AT_RISK_ANYONE };

// An addition to a long injury: when RandomInt(Draw) is 1, Add more days
// (Add -1: RandomInt(30) more).
struct SLongExtra {
    int Draw;
    int Add;
};

// One row per play type. RollInjury uses Odds and the weights to decide whether the play hurts the
// player, and DrawDays uses the remaining fields to set how long he is out.
struct SInjuryRisk {
    EAtRisk Who;
    int Odds;             // the draw is RandomInt(RoundToInt(Odds / frequency factor))
    int PronenessWeight;  // threshold: weight x proneness + 10 ...
    bool LessHitByPitch;  // ... minus the hit-by-pitch rating
    int SpeedWeight;      // ... minus this times the speed
    int ShortBase;        // short injury: RandomInt(10) + ShortBase days
    int LongFlips;        // coin flips that must all succeed; 0: RandomInt(10) of 7 or more
    // Both entries are tried in order, and an entry whose Draw is 0 is skipped. For example, {3,
    // 10} adds 10 days when RandomInt(3) is 1.
    SLongExtra Extras[2];
    int FullSeasonDraw;   // a long injury lasts the season when RandomInt(n) is 1
    bool CareerDraw;      // then RandomInt(50) = 1 ends the career
    bool ChargesBattingSide;
};

// The pair of extras shared by the line-drive, home-collision, pitching and stealing rows.
constexpr SLongExtra kCommonExtras[2] = {{3, 10}, {5, 20}};

// Rows are indexed by EInjuryPlayType, so their order must match the enum. For stealing (the last
// row), proneness 4 and speed 8 give a threshold of 50*4+10-10*8 = 130.
constexpr SInjuryRisk kRisks[kInjuryPlayTypes] = {
    {AT_RISK_NOT_PITCHER, 2000, 50, true, 0, 1, 2, {{3, -1}, {0, 0}}, 12, false, true},
    {AT_RISK_NOT_PITCHER, 3200, 50, true, 0, 1, 2, {{3, 10}, {5, 30}}, 9, false, false},
    {AT_RISK_NOT_PITCHER, 38000, 50, false, 0, 1, 3, {{3, 10}, {10, 20}}, 20, false, false},
    {AT_RISK_PITCHER, 6000, 50, false, 0, 1, 1, {kCommonExtras[0], kCommonExtras[1]}, 10, false, false},
    {AT_RISK_NOT_PITCHER, 7000, 50, false, 0, 1, 1, {kCommonExtras[0], kCommonExtras[1]}, 7, false, false},
    {AT_RISK_NOT_PITCHER, 6200, 50, false, 0, 2, 2, {{3, -1}, {0, 0}}, 7, false, true},
    {AT_RISK_ANYONE, 32000, 30, false, 0, 3, 0, {kCommonExtras[0], kCommonExtras[1]}, 10, true, false},
    {AT_RISK_NOT_PITCHER, 8500, 50, false, 10, 3, 2, {kCommonExtras[0], kCommonExtras[1]}, 12, false, true},
};

// The batter's hit-by-pitch rate per 550, the rating the roll subtracts.
int HitByPitchRating(const CPlayer& p) { return p.BattingRates.HitByPitch; }

// Injury setting 1..5 as the factor 0.25 .. 1.05.
double FrequencyFactor() {
    // Out-of-range settings are clamped to 1..5. Setting 3 gives 0.65, so an Odds of 2000 becomes
    // RandomInt(3077). Setting 5 gives 1.05, a range of 1905 and so more injuries.
    const int setting = std::clamp<int>(g_League.InjuryFrequency, 1, 5);
    return (setting - 3) / 5.0 + 0.65;
}

bool LongInjury(const SInjuryRisk& risk) {
    // A row with no coin flips (the pitching row) is long on 7 or more out of RandomInt(10).
    if (risk.LongFlips == 0) return RandomInt(10) >= 7;
    // Every flip must succeed, so two flips make one short injury in four long.
    for (int i = 0; i < risk.LongFlips; ++i)
        if (!CoinFlip()) return false;
    return true;
}

int DrawDays(const SInjuryRisk& risk) {
    // The short length is drawn first and kept only when the injury turns out not to be long.
    int days = RandomInt(10) + risk.ShortBase;
    if (!LongInjury(risk)) return days;
    // A long injury replaces the short days rather than adding to them.
    days = RandomInt(30) + 10;
    for (const SLongExtra& extra : risk.Extras) {
        if (extra.Draw == 0) continue;
        if (RandomInt(extra.Draw) == 1) days += extra.Add < 0 ? RandomInt(30) : extra.Add;
    }
    // The career check comes after the season check, so a career-ending draw overrides a
    // full-season one.
    if (RandomInt(risk.FullSeasonDraw) == 1) days = kInjuryOutForSeason;
    if (risk.CareerDraw && RandomInt(50) == 1) days = kInjuryCareerOver;
    return days;
}

// Indexed by play type. Stealing strikes INJURY_PART_NONE, so RollInjury never rolls for it.
constexpr EInjuryPart kPartsStruck[kInjuryPlayTypes] = {
    INJURY_PART_HIT_BATTER,       INJURY_PART_CATCHING_FIELDER, INJURY_PART_THROWING_FIELDER,
    INJURY_PART_PITCHER_HIT_BACK, INJURY_PART_CATCHER,          INJURY_PART_RUNNER,
    INJURY_PART_PITCHER,          INJURY_PART_NONE,
};

constexpr const char* kCauseTexts[kInjuryPlayTypes] = {
    " was injured being hit by a pitch.",
    " was injured while making a catch.",
    " was injured while throwing a ball.",
    " was injured when he was hit by a line drive.",
    " was injured in a collision at home plate.",
    " was injured while running the bases.",
    " was injured while pitching.",
    " was injured as he tried to steal a base.",
};

} // namespace

const char* InjuryCauseText(int playType) {
    return playType >= 0 && playType < kInjuryPlayTypes ? kCauseTexts[playType] : "";
}

EInjuryPart InjuryPartStruck(int playType) {
    return playType >= 0 && playType < kInjuryPlayTypes ? kPartsStruck[playType] : INJURY_PART_NONE;
}

// Out-of-range play types hurt no one.
bool CanBeInjuredOn(const PlayerRecord& player, int playType) {
    if (playType < 0 || playType >= kInjuryPlayTypes) return false;
    const EAtRisk who = kRisks[playType].Who;
    if (who == AT_RISK_NOT_PITCHER && player.IsPitcher) return false;
    if (who == AT_RISK_PITCHER && !player.IsPitcher) return false;
    return true;
}

bool InjuryMayCollapse(const PlayerRecord& player) { return player.InjuryDays == kInjuryOutForSeason; }

// The play type is clamped, so an out-of-range type draws from the nearest row.
int DrawInjuryDays(int playType) { return DrawDays(kRisks[std::clamp(playType, 0, kInjuryPlayTypes - 1)]); }

const CInjuryType* InjurePlayer(CPlayer& player, int playType) {
    const int days = DrawInjuryDays(playType);
    // The type is picked before the player is written to, so a null result leaves him untouched.
    const CInjuryType* type = PickInjuryType(playType + 1, days);
    if (!type) return nullptr;
    player.InjuryDays = static_cast<std::int16_t>(days);
    player.InjuryType = static_cast<std::int16_t>(type->Number);
    // The player is out when the type has no playing-hurt loss, or on a coin when he is out more
    // than 7 days. An injury of 7 days or fewer with a nonzero loss is always day-to-day.
    if (type->PlayingHurtLoss == 0 || (days > 7 && CoinFlip())) {
        player.GameStatus = GAME_STATUS_INJURED;
    } else {
        player.GameStatus = GAME_STATUS_DAY_TO_DAY;
        player.PlayingHurt = 1;
        player.EffectivenessLoss = static_cast<std::int16_t>(type->PlayingHurtLoss);
    }
    return type;
}

bool CGame::RollInjury(CPlayer* player, int playType, EInjuryPart part) {
    // A roll for a part the play type does not strike draws nothing.
    if (part == INJURY_PART_NONE || part != InjuryPartStruck(playType)) return false;
    if (!player || !CanBeInjuredOn(*player, playType)) return false;
    if (IsExhibition || !g_League.InjuriesOn()) return false;
    const SInjuryRisk& risk = kRisks[playType];

    const int proneness = player->InjuryRating;
    // Dividing by the frequency factor widens the draw when injuries are set rarer.
    int r = RandomInt(RoundToInt(risk.Odds / FrequencyFactor()));
    if (playType == INJURY_PITCHING && Pitcher) {
        // Both overrides ignore the frequency setting. The tired check comes second, so a tired
        // pitcher in role 1 draws from 18000.
        if (Pitcher->PitcherRole == 1) r = RandomInt(35000);
        if (Pitcher->GameStatus == GAME_STATUS_TIRED) r = RandomInt(18000);
    }
    // With proneness 4 on a hit-by-pitch, the threshold is 50*4+10 = 210; a hit-by-pitch rating of
    // 10 lowers it to 200, and the player is hurt when r < 200.
    int threshold = risk.PronenessWeight * proneness + 10 - risk.SpeedWeight * player->Speed;
    if (risk.LessHitByPitch) threshold -= HitByPitchRating(*player);
    if (r >= threshold) return false;

    // Hit by pitch, running the bases and stealing charge the batting side; every other play
    // charges the fielding side.
    const int side = risk.ChargesBattingSide ? BattingSide : FieldingSide;
    const CInjuryType* type = InjurePlayer(*player, playType);
    if (!type) return false;
    // The game's injury flags are set before ApplyInjury, which reports the injury.
    InjuryInGame[side] = true;
    InjuredPlayer = player;
    ApplyInjury(*this, *player, *TeamOfSide(side), playType, *type);
    return true;
}

const CInjuryType* PickInjuryType(int causeKey, int days) {
    std::vector<const CInjuryType*> choices;
    for (const CObject* o : g_InjuryTypes.Items()) {
        const auto* type = static_cast<const CInjuryType*>(o);
        // Null items are skipped, and the day range is inclusive at both ends.
        if (type && type->MinDays <= days && type->MaxDays >= days && type->FollowsCause(causeKey))
            choices.push_back(type);
    }
    if (choices.empty()) return nullptr;
    // The draw is used minus one as the index, giving each fitting type an equal chance.
    return choices[static_cast<std::size_t>(RandomInt(static_cast<int>(choices.size())) - 1)];
}

SInjuryReport BuildInjuryReport(const CPlayer& player, const CTeam& team, int playType, const CInjuryType& type,
                                bool outlookCoin) {
    const std::string name =
        std::string(FixedFieldView(player.FirstName)) + " " + std::string(FixedFieldView(player.LastName));
    // The play type is clamped, unlike InjuryCauseText, so some cause text is always found.
    const std::string cause = kCauseTexts[std::clamp(playType, 0, kInjuryPlayTypes - 1)];
    const std::string abbreviation = ReadFixedBuffer(team.Abbreviation);
    constexpr const char* kTeamPrefix = "1   ";
    // The league item's first line carries "1   " and the team abbreviation; its later lines use
    // this longer prefix.
    constexpr const char* kLeaguePrefix = "1              ";

    const std::string duration = FormatInjuryDuration(player.InjuryDays);
    std::string outlook;
    // Playing hurt is tested first, so a day-to-day player always gets the day-to-day wording.
    if (player.PlayingHurt)
        outlook = "He is day-to-day, but full recovery will take " + duration + ".";
    else if (player.InjuryDays == kInjuryOutForSeason)
        outlook = "He is definitely out for the season!";
    else if (player.InjuryDays == kInjuryCareerOver)
        outlook = "This is a career ending injury for him!!!";
    else if (outlookCoin)
        outlook = "He is out for about " + duration + ".";
    else
        outlook = "He will be OK in about " + duration + ".";

    SInjuryReport report;
    report.TeamNews = kTeamPrefix + name + cause + "\n" + kTeamPrefix + "Diagnosis: " + type.GetName() + "\n" +
                      kTeamPrefix + outlook + "\n ";
    report.LeagueNews = "1   " + abbreviation + ": " + name + cause + "\n" + kLeaguePrefix + "Diagnosis: " +
                        type.GetName() + "\n" + kLeaguePrefix + outlook + "\n ";
    report.GameNote = name + cause;
    return report;
}

void ApplyInjury(CGame& game, CPlayer& player, CTeam& team, int playType, const CInjuryType& type) {
    player.InjuredInGame = 1;
    player.InjuryCause = static_cast<std::uint16_t>(playType);
    // Only a full-season injury can collapse ratings, and then only on a coin.
    if (InjuryMayCollapse(player) && CoinFlip()) CollapsePlayerRatings(player, team);
    if (player.InjuryDays >= 30) {
        // Role 2 lowers the value bar to 281.25 and role 1 to 337.5; all other players need a
        // value above 375.
        const double factor = player.PitcherRole == 2 ? 0.75 : (player.PitcherRole == 1 ? 0.9 : 1.0);
        if (player.Value > 375 * factor) CallWriteLongInjuryStory(playType, player, team, game);
    }
    // The outlook's coin is drawn only for an ordinary injury.
    const bool ordinary = !player.PlayingHurt && player.InjuryDays != kInjuryOutForSeason &&
                          player.InjuryDays != kInjuryCareerOver;
    // The && short-circuit means the coin is flipped only for an ordinary injury, so other
    // injuries consume no draw here.
    const bool outlookCoin = ordinary && CoinFlip();
    const SInjuryReport report = BuildInjuryReport(player, team, playType, type, outlookCoin);
    team.AppendInjuryNews(report.TeamNews);
    g_League.AppendInjuryNews(report.LeagueNews);
    game.AddGameNote(report.GameNote);
}

// The special values are checked first; otherwise 255 would be formatted as weeks.
std::string FormatInjuryDuration(int days) {
    if (days == kInjuryOutForSeason) return "full season";
    if (days == kInjuryCareerOver) return "career over";
    if (days < 7) return std::to_string(days) + " days";
    const int weeks = days / 7;
    const int rest = days % 7;
    // A remainder of 3 or 4 days gives a range, so 10 days reads "1-2 weeks". Other remainders
    // round down: 13 days gives "one week" and 20 days gives "2 weeks".
    if (rest == 3 || rest == 4) return std::to_string(weeks) + "-" + std::to_string(weeks + 1) + " weeks";
    if (weeks == 1) return "one week";
    return std::to_string(weeks) + " weeks";
}
