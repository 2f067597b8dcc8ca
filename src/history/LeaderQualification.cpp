// Who takes part in a leader list: rookies only, the position filter,
// pitchers only in the pitching group, then with a qualifier mode on the
// minimum of the selected list, scaled by the games of the player's team,
// the length of a week or month, or a fixed number. Batting and fielding
// minimums are strict, pitching minimums admit equality; every product is a
// double formed left to right.
#include "history/LeaderLists.h"

#include "records/League.h"
#include "records/Player.h"
#include "records/PlayerStats.h"

namespace {

constexpr double kPlateAppearancesPerGame = 3.1;
constexpr double kReliefShare = 0.33;
constexpr int kRookieInnings = 25;
constexpr int kRookieAtBats = 130;
constexpr int kFieldingPctBoard = 7;

bool IsRookie(const CPlayer& p) {
    if (p.IsPitcher) return GetCareerInningsPitched(p) - p.SeasonPitching.Innings <= kRookieInnings;
    return GetCareerAtBats(p) - p.SeasonBatting.AtBats <= kRookieAtBats;
}

// The boards of the split categories that have a minimum: AVG, OBP, SLG.
bool IsSplitRateBoard(int stat) { return stat == 0 || stat == 12 || stat == 13; }

// The split plate appearances a player needs more than, in a batting split
// category's section.
double SplitPlateAppearanceLimit(int category, int section, int teamGames, const CLeague& league) {
    const double games = teamGames;
    switch (category) {
    case 2: return games * (section == 0 ? 0.33 : 0.66) * kPlateAppearancesPerGame;
    case 3:
        if (section == 0) return kPlateAppearancesPerGame * league.Weekday;
        if (section == 1) return 18.6;
        // Section s holds month s + 2; a month not over yet counts its days.
        return section + 2 >= league.Month ? kPlateAppearancesPerGame * league.Day : 86.8;
    case 4: return games * 0.5 * kPlateAppearancesPerGame;
    case 5: return games * (section == 0 ? 0.31 : 0.62);
    default: return games * 0.15;
    }
}

bool MeetsBattingMinimum(int category, int stat, int section, int teamGames, const CPlayer& p) {
    const BattingLine& season = p.SeasonBatting;
    const bool seasonRate = (category == 0 && stat == 0) || (category == 1 && stat >= 4 && stat <= 10);
    if (seasonRate) return season.PlateAppearances > teamGames * kPlateAppearancesPerGame;
    if (category == 0 && stat == 19) return season.StolenBases + season.CaughtStealing > teamGames / 10;
    if (category >= 2 && category <= 6 && IsSplitRateBoard(stat))
        return p.SplitBatting.PlateAppearances > SplitPlateAppearanceLimit(category, section, teamGames, g_League);
    return true;
}

// The period a pitching Weekly/Monthly section covers, in days.
int PitchingPeriodLength(int section, const CLeague& league) {
    if (section == 0) return league.Weekday - 1;
    if (section == 1) return 6;
    return league.Month <= section + 2 ? league.Day : 25;
}

// Whether a pitching board of a category has the starters' minimum.
bool HasStarterMinimum(int category, int stat) {
    switch (category) {
    case 0: return stat == 0 || (stat >= 17 && stat <= 19);
    case 2: return stat >= 10 && stat <= 16;
    case 3: return stat == 0 || stat == 9 || stat == 10;
    default: return false;
    }
}

bool MeetsFieldingMinimum(int stat, int position, int teamGames, const CPlayer& p) {
    if (position < 0 || position >= static_cast<int>(std::size(p.FieldingByPosition))) return false;
    const FieldingLine& line = p.FieldingByPosition[position];
    if (line.Games == 0) return false;
    if (stat != kFieldingPctBoard) return true;
    if (position == 1) return line.TotalChances > 0.19 * teamGames;
    return line.Games > 0.62 * teamGames;
}

} // namespace

bool CLeaderLists::IsQualified(const CPlayer& p) {
    if (RookiesOnly && !IsRookie(p)) return false;
    if (Group != kLeaderPitching && PositionFilter != 0 && PositionFilter != p.Position) return false;
    if (Group == kLeaderPitching && !p.IsPitcher) return false;
    if (QualifierMode == 0) return true;
    if (Group == kLeaderFielding) return MeetsFieldingMinimum(StatIndex, PositionFilter, TeamGames, p);
    if (Group == kLeaderBatting) return MeetsBattingMinimum(Category, StatIndex, SplitIndex, TeamGames, p);
    if (Group != kLeaderPitching || (QualifierMode != 1 && QualifierMode != 2)) return true;

    const bool starters = QualifierMode == 1;
    const int innings = p.SeasonPitching.Innings;
    const int starterInnings = p.SeasonPitching.StarterInnings;
    // Signed: a split's innings may be fewer than the season's as a starter.
    const int splitInnings = p.SplitPitching.Innings;
    switch (Category) {
    case 0:
    case 2:
    case 3:
        if (starters) return !HasStarterMinimum(Category, StatIndex) || innings >= TeamGames;
        return innings - starterInnings >= kReliefShare * TeamGames;
    case 1: return starters || innings - starterInnings >= kReliefShare * TeamGames;
    case 4:
    case 5:
        if (StatIndex != 0) return true;
        if (Category == 4) TeamGames = PitchingPeriodLength(SplitIndex, g_League);
        if (starters) return splitInnings >= TeamGames;
        return splitInnings - starterInnings >= kReliefShare * TeamGames;
    default: return true;
    }
}
