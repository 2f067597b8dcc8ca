// The minor league report: for AAA, AA and A the level's roster, oldest
// first, with a word on readiness, then the organisation's batting and
// pitching lines at that level.
#include <vector>

#include "records/NameTables.h"
#include "records/NameText.h"
#include "records/Player.h"
#include "records/PlayerSortPredicates.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "reports/BattingColumns.h"
#include "reports/TeamReportWriters.h"
#include "teams/RosterLevels.h"

namespace {

// The two codes handed to IsPlayerReadyForLevel. All three comment functions test only these two
// levels.
constexpr int kReadyForAAA = 2;
constexpr int kReadyForAA = 3;

using Pitching = SplitPitchingLine;

// Twelve pitching cells matching the PITCHING header after the name.
const ReportColumn<Pitching> kPitchingColumns[] = {
    {3, [](const Pitching& l) { return Count(l.Games); }},
    {2, [](const Pitching& l) { return Count(l.GamesStarted); }},
    {2, [](const Pitching& l) { return Count(l.Wins); }},
    {2, [](const Pitching& l) { return Count(l.Losses); }},
    {2, [](const Pitching& l) { return Count(l.Saves); }},
    {5, [](const Pitching& l) { return FormatDecimal(l.Era, 2); }},
    {5, [](const Pitching& l) { return InningsText(l.Innings, l.Thirds); }},
    {3, [](const Pitching& l) { return Count(l.Hits); }},
    {3, [](const Pitching& l) { return Count(l.Runs); }},
    {3, [](const Pitching& l) { return Count(l.EarnedRuns); }},
    {3, [](const Pitching& l) { return Count(l.Walks); }},
    {3, [](const Pitching& l) { return Count(l.Strikeouts); }},
};

// An AAA player gets a note only when he fails the AAA test; otherwise the comment is empty.
std::string AAAComment(const CPlayer& p) {
    return IsPlayerReadyForLevel(kReadyForAAA, p) ? std::string() : "NOT ready for AAA !";
}
// The notes can combine: a player who fails the AA test but passes the AAA test gets both texts,
// joined with no space.
std::string AAComment(const CPlayer& p) {
    std::string comment = IsPlayerReadyForLevel(kReadyForAA, p) ? std::string() : "NOT ready for AA !";
    if (IsPlayerReadyForLevel(kReadyForAAA, p)) comment += "Ready for AAA.";
    return comment;
}
// The AAA test comes first, so a player ready for both levels reads only "Ready for AAA.".
std::string AComment(const CPlayer& p) {
    if (IsPlayerReadyForLevel(kReadyForAAA, p)) return "Ready for AAA.";
    return IsPlayerReadyForLevel(kReadyForAA, p) ? "Ready for AA." : std::string();
}

// In report order; the index is that of MinorLeagueBatting / MinorLeaguePitching.
struct Level {
    // Member function that rebuilds team.Players as this level's roster.
    void (CTeam::*BuildList)();
    const char* Heading;
    std::string (*Comment)(const CPlayer&);
};

// The order sets the index n that AffiliateName and the split-stat arrays use.
const Level kLevels[] = {
    {&CTeam::BuildLevelAAAList, " AAA Minor League Roster:", AAAComment},
    {&CTeam::BuildLevelAAList, " AA Minor League :", AAComment},
    {&CTeam::BuildLevelAList, " A Minor League :", AComment},
};

// Level 0 gives the AAA affiliate's name, 1 the AA name, and any other value the A name.
std::string AffiliateName(const CTeam& team, int level) {
    switch (level) {
        case 0: return ReadFixedBuffer(team.LevelAAAName);
        case 1: return ReadFixedBuffer(team.LevelAAName);
        default: return ReadFixedBuffer(team.LevelAName);
    }
}

// The name cell is 31 wide, the position is right-aligned in 2 and the age in 4, followed by the
// readiness comment.
std::string RosterRow(const CPlayer& p, const std::string& comment) {
    return StatNameCell(p, 31) + PadLeft(GetPositionAbbreviation(p.Position), 2) + " " + PadLeft(Count(p.Age), 4) +
           "    " + comment;
}

} // namespace

bool WriteMinorLeagueReport(CTeam& team) {
    CReportText report;
    report.Line("6   " + ReadNameField(team.Name) + " MINOR LEAGUE REPORT :");
    for (int n = 0; n < static_cast<int>(std::size(kLevels)); ++n) {
        const Level& level = kLevels[n];
        (team.*level.BuildList)();
        // Sorting descending by age puts the oldest player first.
        g_SortDescending = 1;
        ShellSortArray<CPlayer>(team.Players, ComparePlayersByAge);
        report.Line();
        report.Line("6   " + std::string(65, '-'));
        report.Line("6  " + AffiliateName(team, n) + level.Heading);
        report.Line();
        report.Line("6   Name           Pos  Age    Comment");
        report.Line();
        for (int i = 0; i < team.Players.GetSize(); ++i)
            report.Line(RosterRow(*team.Players[i], level.Comment(*team.Players[i])));

        // team.Players is rebuilt with BuildRoster before the stat rows, so the level list above
        // is not what they read.
        team.BuildRoster();
        // Captured by the lambdas to pick split n from each player's minor-league arrays.
        const int at = n;
        report.Line();
        report.Line("6   BATTING :");
        report.Line(kBattingHeaderWithGames);
        // Batting rows appear only for players with plate appearances in this split, with a name
        // cell 29 wide.
        WriteStatRows(report, team.Players, 29,
                      [at](const CPlayer& p) -> const SplitBattingLine& { return p.MinorLeagueBatting[at]; },
                      HasPlateAppearances<SplitBattingLine>, StandardBattingColumns<SplitBattingLine>(true));
        report.Line();
        report.Line("6   PITCHING :");
        report.Line("6   Name            G GS  W  L  S   ERA    IP  HA   R  ER  BB   K");
        // Pitching rows appear only for players who faced at least one batter in this split.
        WriteStatRows(report, team.Players, 29,
                      [at](const CPlayer& p) -> const Pitching& { return p.MinorLeaguePitching[at]; },
                      [](const Pitching& l) { return l.BattersFaced > 0; }, kPitchingColumns);
    }
    // When the writer returns, team.Players is the roster built by BuildRoster.
    team.BuildRoster();
    return report.Save();
}
