// With "Simulate Minors" on the import plays the game's farm games, as after
// a game played here; a player plays one game a day. A farm player the
// manager's copy called up plays the exported game while the league still
// holds him on its farm roster: the import's farm games leave out every
// player of the imported game, and the league's rosters stay its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/farm/MinorLeagueGame.h"
#include "season/gameimport/GameImportFixture.h"
#include "season/gameimport/ImportedDerivation.h"

namespace {

using namespace gameimport;

// Every place the team record names a player: his roster slots, his lineup
// spots and his depth-chart entries.
void SwapEverywhere(CTeamRecord& team, int a, int b) {
    const auto swap = [&](std::uint16_t& id) {
        if (id == a)
            id = static_cast<std::uint16_t>(b);
        else if (id == b)
            id = static_cast<std::uint16_t>(a);
    };
    for (std::uint16_t& id : team.PlayerSlots) swap(id);
    for (CLineup& lineup : team.Lineups)
        for (CLineupSpot& spot : lineup.Spots) swap(spot.PlayerId);
    for (CDepthChart& chart : team.DepthCharts)
        for (auto& position : chart.Positions)
            for (CDepthChartEntry& entry : position) swap(entry.PlayerId);
}

// The manager's copy calls up the team's fit AAA batters: each takes the
// place of a batter of its lineups. The ids called up.
std::vector<int> CallUpFarmBatters(int teamNumber) {
    CTeam team;
    team.Load(teamNumber);
    CTeamRecord& record = team.Record();
    const auto batter = [](int id) { return id > 0 && g_Players[id - 1]->IsPitcher == 0; };
    std::vector<int> regulars;
    for (const CLineup& lineup : record.Lineups)
        for (const CLineupSpot& spot : lineup.Spots)
            if (batter(spot.PlayerId) && std::find(regulars.begin(), regulars.end(), spot.PlayerId) == regulars.end())
                regulars.push_back(spot.PlayerId);
    std::vector<int> farm;
    for (int slot = kLevelAAASlots.First; slot < kLevelAAASlots.End; ++slot)
        if (const int id = record.PlayerSlots[slot]; batter(id) && g_Players[id - 1]->InjuryDays == 0)
            farm.push_back(id);
    farm.resize(std::min(farm.size(), regulars.size()));
    for (std::size_t i = 0; i < farm.size(); ++i) SwapEverywhere(record, regulars[i], farm[i]);
    EXPECT_TRUE(team.SaveInPlace());
    return farm;
}

// A player's games in the minor leagues, batting and pitching, at each level.
std::vector<int> FarmGames(int id) {
    const CPlayer& p = *g_Players[id - 1];
    std::vector<int> games;
    for (const SplitBattingLine& line : p.MinorLeagueBatting) games.push_back(line.Games);
    for (const SplitPitchingLine& line : p.MinorLeaguePitching) games.push_back(line.Games);
    return games;
}

// The plate appearances and batters faced of the league's AAA players of the
// team who are not in the list: its AAA game's, but for theirs.
long long AAAPlaysWithout(int teamNumber, const std::vector<int>& without) {
    CTeam team;
    team.Load(teamNumber);
    long long plays = 0;
    for (int slot = kLevelAAASlots.First; slot < kLevelAAASlots.End; ++slot)
        if (const int id = team.PlayerSlots[slot];
            id > 0 && std::find(without.begin(), without.end(), id) == without.end())
            plays += g_Players[id - 1]->MinorLeagueBatting[MINOR_LEVEL_AAA - 1].PlateAppearances +
                     g_Players[id - 1]->MinorLeaguePitching[MINOR_LEVEL_AAA - 1].BattersFaced;
    return plays;
}

TEST_F(GameImportTest, APlayerOfTheImportedGamePlaysNoFarmGameThatDay) {
    if (!Loaded()) return;
    g_League.SimulateMinors = 1;
    ASSERT_TRUE(CommitLeague());
    KeepAsRewindPoint();
    // The manager's copy calls up the home team's AAA batters and plays the
    // game; the league holds them in AAA.
    const std::vector<int> slots = GameSlotsOfToday();
    ASSERT_FALSE(slots.empty());
    CScheduleDay day;
    day.Load(g_League.CurrentDay);
    const int home = day.Games[slots.front()].HomeTeam;
    const std::vector<int> calledUp = CallUpFarmBatters(home);
    ASSERT_TRUE(CommitLeague());
    const SPlayedGame played = PlaySlot(slots.front());
    Rewind();
    ASSERT_GT(played.Id, 0);
    SGameResultFile file;
    ASSERT_TRUE(ParseGameResultFile(played.File, file));

    // Who played the game, and what the league holds for them before.
    std::map<int, std::vector<int>> farmGamesBefore;
    std::map<int, int> gamesBefore;
    for (const SExportedTeam* side : {&file.Away, &file.Home})
        for (std::size_t i = 0; i < side->Lines.size(); ++i) {
            const int id = side->Lines[i].PlayerId;
            if (!PlayedInGame(g_Players[id - 1]->Body(), side->Players[i], side->Lines[i])) continue;
            farmGamesBefore[id] = FarmGames(id);
            gamesBefore[id] = g_Players[id - 1]->SeasonBatting.Games;
        }
    std::vector<int> calledUpWhoPlayed;
    for (const int id : calledUp)
        if (farmGamesBefore.contains(id)) calledUpWhoPlayed.push_back(id);
    ASSERT_FALSE(calledUpWhoPlayed.empty()) << "no AAA batter called up played the game";
    std::vector<int> inGame;
    for (const auto& [id, games] : farmGamesBefore) inGame.push_back(id);
    const long long otherAAAPlays = AAAPlaysWithout(home, inGame);

    WriteFile(played.Id, played.File);
    view_.notices.clear();
    ASSERT_TRUE(ImportGameResult(played.Id, g_League.CurrentDay, false, view_))
        << (view_.notices.empty() ? "" : view_.notices.back());
    for (const int id : calledUpWhoPlayed)
        EXPECT_EQ(g_Players[id - 1]->SeasonBatting.Games, gamesBefore[id] + 1) << "player " << id;
    for (const auto& [id, games] : farmGamesBefore)
        EXPECT_EQ(FarmGames(id), games) << "player " << id << " of the game played a farm game too";
    // The league's rosters stay its own: the AAA game was played, by the
    // rest of its AAA roster.
    CTeam team;
    team.Load(home);
    for (const int id : calledUpWhoPlayed)
        EXPECT_NE(std::find(std::begin(team.PlayerSlots) + kLevelAAASlots.First,
                            std::begin(team.PlayerSlots) + kLevelAAASlots.End, id),
                  std::begin(team.PlayerSlots) + kLevelAAASlots.End)
            << "player " << id;
    EXPECT_GT(AAAPlaysWithout(home, inGame), otherAAAPlays);
}

} // namespace
