// The ten leaders of each sub-league in eight categories, written into the
// players' leader ranks: before a displayed game for the introductions of
// the commentary, and for the season summaries of the newspaper stories.
#include <algorithm>
#include <memory>
#include <unordered_set>
#include <vector>

#include "game/Game.h"
#include "game/LeaderRanks.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/PlayerSortPredicates.h"
#include "records/Random.h"
#include "records/Sorting.h"
#include "records/Team.h"

namespace {

constexpr int kCategories = 8;
constexpr int kRanked = 10;

struct SCategory {
    TSortPredicate<CPlayer> Predicate;
    bool SmallerFirst;
    bool (*Qualifies)(const CPlayer& p, const CTeam& team);
    double (*Value)(const CPlayer& p);
};

int AtBats(const CPlayer& p) { return p.SeasonBatting.AtBats; }
int PitcherGames(const CPlayer& p) { return p.SeasonPitching.Games; }
// The batting title's share of the team's games: 3.1 a game, rounded.
int TitleShare(const CTeam& t) { return RoundToInt(3.1 * t.GamesPlayed); }

// The two sets differ in the batting average only: the game counts at-bats
// against the share, the stories plate appearances.
const SCategory kGameAverage{
    ComparePlayersByBattingAverage, false,
    [](const CPlayer& p, const CTeam& t) { return AtBats(p) > TitleShare(t) && AtBats(p) > 20; },
    [](const CPlayer& p) { return p.SeasonBatting.Average; }};
const SCategory kStoryAverage{
    ComparePlayersByBattingAverage, false,
    [](const CPlayer& p, const CTeam& t) { return p.SeasonBatting.PlateAppearances > TitleShare(t) && AtBats(p) > 20; },
    [](const CPlayer& p) { return p.SeasonBatting.Average; }};

// Categories 2 to 8.
const SCategory kCategoryTable[kCategories - 1] = {
    {ComparePlayersByDoubles, false, [](const CPlayer& p, const CTeam&) { return AtBats(p) > 20; },
     [](const CPlayer& p) { return static_cast<double>(p.SeasonBatting.Doubles); }},
    {ComparePlayersByHomeRuns, false, [](const CPlayer& p, const CTeam&) { return AtBats(p) > 20; },
     [](const CPlayer& p) { return static_cast<double>(p.SeasonBatting.HomeRuns); }},
    {ComparePlayersByRunsBattedIn, false, [](const CPlayer& p, const CTeam&) { return AtBats(p) > 20; },
     [](const CPlayer& p) { return static_cast<double>(p.SeasonBatting.RunsBattedIn); }},
    {ComparePlayersByEarnedRunAverage, true,
     [](const CPlayer& p, const CTeam& t) { return p.SeasonPitching.Innings >= t.GamesPlayed && t.GamesPlayed > 5; },
     [](const CPlayer& p) { return p.SeasonPitching.Era; }},
    {ComparePlayersByWins, false, [](const CPlayer& p, const CTeam&) { return PitcherGames(p) > 3; },
     [](const CPlayer& p) { return static_cast<double>(p.SeasonPitching.Wins); }},
    {ComparePlayersByLosses, false, [](const CPlayer& p, const CTeam&) { return PitcherGames(p) > 3; },
     [](const CPlayer& p) { return static_cast<double>(p.SeasonPitching.Losses); }},
    {ComparePlayersBySaves, false,
     [](const CPlayer& p, const CTeam&) { return PitcherGames(p) > 3 || p.SeasonPitching.Saves >= 5; },
     [](const CPlayer& p) { return static_cast<double>(p.SeasonPitching.Saves); }},
};

// The organisations of a sub-league, each read once for all categories.
std::vector<std::unique_ptr<CTeam>> LoadSubLeagueTeams(const CSubLeague& sub) {
    std::vector<std::unique_ptr<CTeam>> teams;
    const int first = std::max<int>(sub.FirstTeam, 1);
    const int last = std::min<int>(sub.LastTeam, kMaxTeams);
    for (int t = first; t <= last; ++t) {
        auto team = std::make_unique<CTeam>();
        team->Load(t);
        team->BuildPlayerList();
        teams.push_back(std::move(team));
    }
    return teams;
}

void RankCategory(int k, const SCategory& category, const std::vector<std::unique_ptr<CTeam>>& teams) {
    CPlayerArray list;
    std::unordered_set<const CPlayer*> listed;  // a player enters the list once
    for (const auto& team : teams)
        for (CPlayer* p : PlayersIn(team->Players))
            if (p && category.Qualifies(*p, *team) && listed.insert(p).second) list.Add(p);
    if (list.IsEmpty()) return;
    g_SortDescending = category.SmallerFirst ? 0 : 1;
    ShellSortArray<CPlayer>(list, category.Predicate);
    g_SortDescending = 1;
    for (int i = 0; i < std::min(kRanked, list.GetSize()); ++i) {
        CPlayer* p = list.GetAt(i);
        const CPlayer* previous = i > 0 ? list.GetAt(i - 1) : nullptr;
        // Equal values share the rank of the first of them.
        if (previous && category.Value(*p) == category.Value(*previous))
            p->LeaderRanks[k] = previous->LeaderRanks[k];
        else
            p->LeaderRanks[k] = static_cast<std::uint16_t>(i + 1);
    }
    list.SetSize(0);
}

// Every team is read once per call, for all eight categories.
void RankLeaders(const SCategory& average) {
    for (int s = 0; s < g_League.ValidSubLeagueCount(); ++s) {
        const CSubLeague* sub = g_League.GetSubLeague(s);
        if (!sub) continue;
        const auto teams = LoadSubLeagueTeams(*sub);
        RankCategory(1, average, teams);
        for (int k = 2; k <= kCategories; ++k) RankCategory(k, kCategoryTable[k - 2], teams);
    }
}

} // namespace

void CGame::ComputeLeaderRanks() { RankLeaders(kGameAverage); }

void ComputeLeaderRanks() {
    for (CPlayer* p : PlayersIn(g_Players))
        if (p) std::fill(std::begin(p->LeaderRanks), std::end(p->LeaderRanks), std::uint16_t{0});
    RankLeaders(kStoryAverage);
}
