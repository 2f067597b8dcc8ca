// With "Simulate Minors" on the import plays the game's farm games, as after
// a game played here; a player plays one game a day. A farm player the
// manager's copy called up plays the exported game while the league still
// holds him on its farm roster: the import's farm games leave out every
// player of the imported game, of either side and from any level, and the
// league's rosters stay its own.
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

// The slots of a farm level's roster.
CSlotRange SlotsOf(int level) { return level == MINOR_LEVEL_AAA ? kLevelAAASlots : kLevelAASlots; }

// The manager's copy calls up the team's fit batters of the farm level:
// each takes the place of a batter of its lineups. The ids called up.
std::vector<int> CallUpFarmBatters(int teamNumber, int level) {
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
    for (int slot = SlotsOf(level).First; slot < SlotsOf(level).End; ++slot)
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

// The plate appearances and batters faced of the league's players of the
// team's farm level who are not in the list: its game at that level, but
// for theirs.
long long FarmPlaysWithout(int teamNumber, int level, const std::vector<int>& without) {
    CTeam team;
    team.Load(teamNumber);
    long long plays = 0;
    for (int slot = SlotsOf(level).First; slot < SlotsOf(level).End; ++slot)
        if (const int id = team.PlayerSlots[slot];
            id > 0 && std::find(without.begin(), without.end(), id) == without.end())
            plays += g_Players[id - 1]->MinorLeagueBatting[level - 1].PlateAppearances +
                     g_Players[id - 1]->MinorLeaguePitching[level - 1].BattersFaced;
    return plays;
}

// Whose farm batters the manager's copy calls up: each side's players of the
// game, at each farm level, are left out of the farm games.
struct SCallUp {
    const char* Name;
    bool Home;  // the home team's, else the visitors'
    int Level;
};
const SCallUp kCallUps[] = {
    {"the home team's AAA batters", true, MINOR_LEVEL_AAA},
    {"the visitors' AAA batters", false, MINOR_LEVEL_AAA},
    {"the home team's AA batters", true, MINOR_LEVEL_AA},
};

TEST_F(GameImportTest, APlayerOfTheImportedGamePlaysNoFarmGameThatDay) {
    if (!Loaded()) return;
    g_League.SimulateMinors = 1;
    ASSERT_TRUE(CommitLeague());
    KeepAsRewindPoint();
    const std::vector<int> slots = GameSlotsOfToday();
    ASSERT_FALSE(slots.empty());
    CScheduleDay day;
    day.Load(g_League.CurrentDay);
    for (const SCallUp& c : kCallUps) {
        SCOPED_TRACE(c.Name);
        // The manager's copy calls up the team's farm batters and plays the
        // game; the league holds them on the farm.
        const int teamNumber = c.Home ? day.Games[slots.front()].HomeTeam : day.Games[slots.front()].AwayTeam;
        const std::vector<int> calledUp = CallUpFarmBatters(teamNumber, c.Level);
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
        ASSERT_FALSE(calledUpWhoPlayed.empty()) << "no farm batter called up played the game";
        std::vector<int> inGame;
        for (const auto& [id, games] : farmGamesBefore) inGame.push_back(id);
        const long long otherFarmPlays = FarmPlaysWithout(teamNumber, c.Level, inGame);

        WriteFile(played.Id, played.File);
        view_.notices.clear();
        ASSERT_TRUE(ImportGameResult(played.Id, g_League.CurrentDay, false, view_))
            << (view_.notices.empty() ? "" : view_.notices.back());
        for (const int id : calledUpWhoPlayed)
            EXPECT_EQ(g_Players[id - 1]->SeasonBatting.Games, gamesBefore[id] + 1) << "player " << id;
        for (const auto& [id, games] : farmGamesBefore)
            EXPECT_EQ(FarmGames(id), games) << "player " << id << " of the game played a farm game too";
        // The league's rosters stay its own: the farm game was played, by the
        // rest of the level's roster.
        CTeam team;
        team.Load(teamNumber);
        const std::uint16_t* levelEnd = std::begin(team.PlayerSlots) + SlotsOf(c.Level).End;
        const std::uint16_t* levelBegin = std::begin(team.PlayerSlots) + SlotsOf(c.Level).First;
        for (const int id : calledUpWhoPlayed)
            EXPECT_NE(std::find(levelBegin, levelEnd, id), levelEnd)
                << "player " << id;
        EXPECT_GT(FarmPlaysWithout(teamNumber, c.Level, inGame), otherFarmPlays);
        Rewind();
    }
}

} // namespace
