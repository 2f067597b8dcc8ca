// The season's top ten of one sub-league for the league web site.
#include <algorithm>

#include "records/ItemArray.h"
#include "records/League.h"
#include "records/NameText.h"
#include "records/Player.h"
#include "records/PlayerSortPredicates.h"
#include "records/Random.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"
#include "reports/ReportFile.h"
#include "reports/site/SiteWriters.h"

namespace {

// At most this many players per list; a shorter candidate list prints all of them.
constexpr int kListLength = 10;

// Descending is copied into g_SortDescending before sorting: 1 for every counting list, 0 for ERA
// so the lowest comes first. Value formats the figure shown before the name.
struct SLeaderList {
    const char* Heading;
    TSortPredicate<CPlayer> Predicate;
    int Descending;
    std::string (*Value)(const CPlayer&);
};

constexpr SLeaderList kBattingRate = {"6  TOP 10 in BATTING AVG :", ComparePlayersByBattingAverage, 1,
                                      [](const CPlayer& p) { return FormatDecimal(p.SeasonBatting.Average, 3); }};
constexpr SLeaderList kBattingCounts[] = {
    {"6  TOP 10 in HOMERUNS :", ComparePlayersByHomeRuns, 1, [](const CPlayer& p) { return Count(p.SeasonBatting.HomeRuns); }},
    {"6  TOP 10 in RBI :", ComparePlayersByRunsBattedIn, 1, [](const CPlayer& p) { return Count(p.SeasonBatting.RunsBattedIn); }},
    {"6  TOP 10 in Doubles :", ComparePlayersByDoubles, 1, [](const CPlayer& p) { return Count(p.SeasonBatting.Doubles); }},
    {"6  TOP 10 in Triples :", ComparePlayersByTriples, 1, [](const CPlayer& p) { return Count(p.SeasonBatting.Triples); }},
    {"6  TOP 10 in Runs :", ComparePlayersByRuns, 1, [](const CPlayer& p) { return Count(p.SeasonBatting.Runs); }},
    {"6  TOP 10 in Stolen Bases :", ComparePlayersByStolenBases, 1, [](const CPlayer& p) { return Count(p.SeasonBatting.StolenBases); }},
    {"6  TOP 10 in BB's :", ComparePlayersByWalks, 1, [](const CPlayer& p) { return Count(p.SeasonBatting.Walks); }},
    {"6  TOP 10 in Strikeouts :", ComparePlayersByStrikeouts, 1, [](const CPlayer& p) { return Count(p.SeasonBatting.Strikeouts); }},
};
constexpr SLeaderList kPitchingRate = {"6  TOP 10 in ERA :", ComparePlayersByEarnedRunAverage, 0,
                                       [](const CPlayer& p) { return FormatDecimal(p.SeasonPitching.Era, 2); }};
constexpr SLeaderList kPitchingCounts[] = {
    {"6  TOP 10 in WINS :", ComparePlayersByWins, 1, [](const CPlayer& p) { return Count(p.SeasonPitching.Wins); }},
    {"6  TOP 10 in LOSSES :", ComparePlayersByLosses, 1, [](const CPlayer& p) { return Count(p.SeasonPitching.Losses); }},
    {"6  TOP 10 in SAVES :", ComparePlayersBySaves, 1, [](const CPlayer& p) { return Count(p.SeasonPitching.Saves); }},
    {"6  TOP 10 in COMPLETE GAMES :", ComparePlayersByCompleteGames, 1, [](const CPlayer& p) { return Count(p.SeasonPitching.CompleteGames); }},
    {"6  TOP 10 in SHUTOUTS :", ComparePlayersByShutouts, 1, [](const CPlayer& p) { return Count(p.SeasonPitching.Shutouts); }},
    {"6  TOP 10 in K's :", ComparePlayersByPitcherStrikeouts, 1, [](const CPlayer& p) { return Count(p.SeasonPitching.Strikeouts); }},
    {"6  TOP 10 in BB's :", ComparePlayersByWalksAllowed, 1, [](const CPlayer& p) { return Count(p.SeasonPitching.Walks); }},
};

// The teams of the player's current season: the first history entry not yet
// given a year.
template <typename Slot>
std::string SeasonTeams(const Slot (&history)[kHistorySlots]) {
    // For example, slots with years 2001, 2002, 0 give the third slot's teams. It returns empty
    // when every slot has a year.
    for (const Slot& slot : history)
        if (slot.Year == 0) return ReadFixedBuffer(slot.Teams);
    return {};
}

// The players of the sub-league's organisations that pass qualifies(player,
// team), team by team in ascending number, each in slot order.
template <typename Qualifies>
void FillCandidates(CPlayerArray& candidates, const CSubLeague& sub, Qualifies qualifies) {
    // The list is refilled on every call; the team range is capped by ValidTeamCount as well as
    // LastTeam. For example, FirstTeam 9 and LastTeam 16 with 12 valid teams scans 9 to 12.
    candidates.SetSize(0);
    for (int number = sub.FirstTeam; number <= std::min<int>(sub.LastTeam, g_League.ValidTeamCount()); ++number) {
        CTeam team;
        team.Load(number);
        team.BuildRoster();
        for (int i = 0; i < team.Players.GetSize(); ++i)
            if (qualifies(*team.Players[i], team)) candidates.Add(team.Players[i]);
        // The roster array is emptied before the team goes out of scope, while candidates keeps
        // the pointers it copied.
        team.Players.SetSize(0);
    }
}

void WriteList(CReportText& page, CPlayerArray& candidates, const SLeaderList& list, bool pitching) {
    // Sorting works on the shared candidate list in place, so each list's order replaces the one
    // before.
    g_SortDescending = static_cast<std::uint8_t>(list.Descending);
    ShellSortArray<CPlayer>(candidates, list.Predicate);
    page.Line();
    page.Line(list.Heading);
    for (int i = 0; i < std::min(kListLength, candidates.GetSize()); ++i) {
        const CPlayer& p = *candidates[i];
        const std::string teams = pitching ? SeasonTeams(p.PitchingHistory) : SeasonTeams(p.BattingHistory);
        // Pitching rows put a blank before the opening parenthesis; batting rows do not.
        page.Line(JoinText("3   ", list.Value(p), "  ", ReadNameField(p.FirstName), " ", ReadNameField(p.LastName),
                           pitching ? " (" : "(", teams, ")"));
    }
}

// Used for the counting lists, which need no qualifying minimum.
const auto kEveryPlayer = [](const CPlayer&, const CTeam&) { return true; };

} // namespace

int GetTeamGamesPlayed(const CTeam& team) { return team.GamesPlayed; }

// 3.1 at-bats per team game: 100 games need 310 and 47 games need 145.7, rounded to 146.
int GetQualifyingAtBats(const CTeam& team) { return RoundToInt(3.1 * GetTeamGamesPlayed(team)); }

// Four fills in order: qualified batters for average, all players for the batting counts,
// qualified pitchers for ERA, all players for the pitching counts. An unknown sub-league gives a
// page with only the headings.
bool WriteLeagueLeadersPage(int subLeague) {
    CReportText page;
    page.Line("2  LEAGUE LEADERS");
    page.Line();
    page.Rule();
    page.Line("6  BATTING LEADERS");
    CPlayerArray candidates;
    if (const CSubLeague* sub = g_League.GetSubLeague(subLeague)) {
        FillCandidates(candidates, *sub, [](const CPlayer& p, const CTeam& team) {
            return p.SeasonBatting.AtBats >= GetQualifyingAtBats(team);
        });
        WriteList(page, candidates, kBattingRate, false);
        FillCandidates(candidates, *sub, kEveryPlayer);
        for (const SLeaderList& list : kBattingCounts) WriteList(page, candidates, list, false);
        page.Line();
        page.Rule();
        page.Line("6  PITCHING LEADERS");
        FillCandidates(candidates, *sub, [](const CPlayer& p, const CTeam& team) {
            // Qualifying for ERA takes at least one inning per team game played.
            return p.SeasonPitching.Innings >= GetTeamGamesPlayed(team);
        });
        WriteList(page, candidates, kPitchingRate, true);
        FillCandidates(candidates, *sub, kEveryPlayer);
        for (const SLeaderList& list : kPitchingCounts) WriteList(page, candidates, list, true);
    }
    // Emptied before the page is saved and the list is destroyed.
    candidates.SetSize(0);
    return page.Save();
}
