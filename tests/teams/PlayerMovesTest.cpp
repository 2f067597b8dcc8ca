/*
 * Checks how players join and leave a team's organisation and levels. AddPlayer places a signing
 * by the active roster's room or the draft, clears his free-agent flag in memory and in
 * "players.dat", and appends the team's abbreviation to the season's history fields. ReleasePlayer
 * clears him from every slot, lineup, depth chart and staff post and may clear his contract;
 * during a multi-day run both moves touch only the player table. The DL, spot-starter and
 * level-removal tests cover the narrower removal calls.
 */
#include <gtest/gtest.h>

#include "TeamFixture.h"
#include "records/PlayerFiles.h"
#include "records/TextHelpers.h"
#include "teams/RosterLevels.h"

namespace {

using PlayerMovesTest = TeamFixture;

// A player record as it stands in "players.dat".
CPlayer SavedPlayer(int id) {
    // Reads straight from the file, so a test can tell what was written from what only changed in
    // memory.
    CPlayer saved;
    ReadPlayerRecord(PlayersFilePath(), id, saved.Body());
    return saved;
}

struct AddCase {
    int activeBefore;
    bool draft;
    int expectedLevel;
};

class AddPlayerLevelTest : public TeamFixture, public ::testing::WithParamInterface<AddCase> {};

// With 24 active the signing goes to the active roster; at 25 he goes to AAA; during the draft he
// goes to the A level.
TEST_P(AddPlayerLevelTest, NewPlayerJoinsTheActiveRosterWhileItHasRoom) {
    const AddCase c = GetParam();
    g_League.InDraft = c.draft ? 1 : 0;
    for (int i = 0; i < c.activeBefore; ++i) PutOnActive(NewBatter(POS_LEFT_FIELD, 200));
    CPlayer& signing = NewBatter(POS_SHORTSTOP, 300);
    signing.IsFreeAgent = 1;

    ASSERT_TRUE(team_.AddPlayer(signing.PlayerId));

    EXPECT_EQ(team_.GetRosterLevel(signing.PlayerId), c.expectedLevel);
    EXPECT_TRUE(SlotsHold(team_, kOrganisationSlots, signing.PlayerId));
    EXPECT_EQ(signing.IsFreeAgent, 0);
    EXPECT_EQ(SavedPlayer(signing.PlayerId).IsFreeAgent, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, AddPlayerLevelTest,
                         ::testing::Values(AddCase{24, false, ROSTER_LEVEL_ACTIVE}, AddCase{25, false, ROSTER_LEVEL_AAA},
                                           AddCase{0, true, ROSTER_LEVEL_A}));

// A history entry with a finished year is passed over, so the teams go into the next entry.
TEST_F(PlayerMovesTest, EveryTeamOfTheSeasonIsAddedToItsHistoryField) {
    CPlayer& traveller = NewPitcher(2, 300);
    traveller.BattingHistory[0].Year = 2000;  // a finished season
    traveller.FreeAgentYears = 2;

    team_.AddPlayer(traveller.PlayerId);
    CopyToFixedBuffer("NEW", team_.Abbreviation, 3);
    team_.AddPlayer(traveller.PlayerId);
    team_.AddAllStarPlayer(traveller.PlayerId);

    EXPECT_EQ(ReadFixedBuffer(traveller.BattingHistory[0].Teams), "");
    // Each add appends a space and the abbreviation and the all-star add appends a comma and it: "
    // TST", " TST NEW", then " TST NEW,NEW"; the first pitching entry gets the same text.
    EXPECT_EQ(ReadFixedBuffer(traveller.BattingHistory[1].Teams), " TST NEW,NEW");
    EXPECT_EQ(ReadFixedBuffer(traveller.PitchingHistory[0].Teams), " TST NEW,NEW");
    // Joining a team clears the free-agent years.
    EXPECT_EQ(traveller.FreeAgentYears, 0);

    // The field holds 15 characters, so the fourth add is cut short.
    team_.AddPlayer(traveller.PlayerId);  // " TST NEW,NEW NEW" is cut to 15
    EXPECT_EQ(std::string(traveller.BattingHistory[1].Teams, 15), " TST NEW,NEW NE");
}

// Every organisation slot holds a made-up id, so the signing finds no room and nothing about him
// changes.
TEST_F(PlayerMovesTest, AFullOrganisationRefusesThePlayerAndLeavesHimAFreeAgent) {
    for (int slot = kOrganisationSlots.First; slot < kOrganisationSlots.End; ++slot)
        team_.PlayerSlots[slot] = static_cast<std::uint16_t>(1000 + slot);
    CPlayer& freeAgent = NewBatter(POS_CATCHER, 300);
    freeAgent.IsFreeAgent = 1;

    EXPECT_FALSE(team_.AddPlayer(freeAgent.PlayerId));

    EXPECT_EQ(freeAgent.IsFreeAgent, 1);
    EXPECT_EQ(ReadFixedBuffer(freeAgent.BattingHistory[0].Teams), "");
    EXPECT_EQ(team_.GetRosterLevel(freeAgent.PlayerId), ROSTER_LEVEL_NONE);
    EXPECT_FALSE(SlotsHold(team_, kOrganisationSlots, freeAgent.PlayerId));
    // Id 0 is refused too.
    EXPECT_FALSE(team_.AddPlayer(0));
}

// Runs once keeping the contract and once clearing it; either way the player leaves every slot,
// lineup spot, depth chart entry and staff post, becomes a free agent on file and loses his
// extension rounds.
TEST_F(PlayerMovesTest, ReleaseRemovesThePlayerEverywhereAndKeepsOrClearsTheContract) {
    for (bool clearContract : {false, true}) {
        CPlayer& p = NewPitcher(1, 300);
        PutOnActive(p);
        PutAt(p, kDisabledSlots);
        const auto id = static_cast<std::uint16_t>(p.PlayerId);
        team_.Rotation[2] = id;
        team_.SpotStarter = id;
        team_.Lineups[1].Spots[4] = CLineupSpot{id, 7, 0};
        team_.DepthCharts[3].Positions[5][2] = CDepthChartEntry{id, 12, 0};
        p.Contract.Salary = 750000;
        p.Contract.Years = 3;
        p.FieldingByPosition[0].Assists = 2;  // rounds of extension talks

        team_.ReleasePlayer(p.PlayerId, clearContract);

        EXPECT_FALSE(SlotsHold(team_, kOrganisationSlots, p.PlayerId));
        EXPECT_EQ(team_.GetRosterLevel(p.PlayerId), ROSTER_LEVEL_NONE);
        EXPECT_EQ(team_.Rotation[2], 0);
        EXPECT_EQ(team_.SpotStarter, 0);
        EXPECT_EQ(team_.Lineups[1].Spots[4].PlayerId, 0);
        EXPECT_EQ(team_.Lineups[1].Spots[4].Position, 0);
        EXPECT_EQ(team_.DepthCharts[3].Positions[5][2].PlayerId, 0);
        EXPECT_EQ(team_.DepthCharts[3].Positions[5][2].StartPct, 0);
        EXPECT_EQ(p.IsFreeAgent, 1);
        EXPECT_EQ(p.FieldingByPosition[0].Assists, 0);
        EXPECT_EQ(p.Contract.Salary, clearContract ? 0 : 750000);
        EXPECT_EQ(p.Contract.Years, clearContract ? 0 : 3);
        EXPECT_EQ(SavedPlayer(p.PlayerId).IsFreeAgent, 1);
    }
}

// With the multi-day flag set, both the release and the signing change the players in memory while
// "players.dat" keeps the old flags.
TEST_F(PlayerMovesTest, DuringAMultiDayRunMovesStayInThePlayerTableUntilTheRunWritesIt) {
    CPlayer& leaving = NewPitcher(1, 300);
    PutOnActive(leaving);
    leaving.Save(leaving.PlayerId);
    CPlayer& joining = NewBatter(POS_CATCHER, 300);
    joining.IsFreeAgent = 1;
    joining.Save(joining.PlayerId);
    g_MultiDaySimulation = 1;
    team_.ReleasePlayer(leaving.PlayerId, true);
    team_.AddPlayer(joining.PlayerId);
    g_MultiDaySimulation = 0;
    EXPECT_EQ(leaving.IsFreeAgent, 1);
    EXPECT_EQ(joining.IsFreeAgent, 0);
    EXPECT_EQ(SavedPlayer(leaving.PlayerId).IsFreeAgent, 0);
    EXPECT_EQ(SavedPlayer(joining.PlayerId).IsFreeAgent, 1);
}

// The DL takes 20 players, each for 15 days, and logs each move.
TEST_F(PlayerMovesTest, DisabledListTakesTwentyAndLogsEachMove) {
    std::vector<CPlayer*> hurt;
    for (int i = 0; i < 21; ++i) {
        hurt.push_back(&NewBatter(POS_CATCHER, 300));
        PutOnActive(*hurt.back());
    }
    team_.BuildRoster();
    for (int i = 0; i < 20; ++i) team_.PutOnDisabledList(hurt[static_cast<std::size_t>(i)]->PlayerId);
    EXPECT_EQ(team_.CountDisabled(), 20);
    EXPECT_EQ(team_.GetRosterLevel(hurt[19]->PlayerId), ROSTER_LEVEL_DL);
    EXPECT_EQ(hurt[19]->DlDaysLeft, 15);

    CPlayer& last = *hurt[20];
    team_.Lineups[0].Spots[0] = CLineupSpot{static_cast<std::uint16_t>(last.PlayerId), 2, 0};
    const std::string logBefore = TransactionLog();
    // The 21st is refused: he stays active, keeps his lineup spot, gets no DL days and adds
    // nothing to the log.
    team_.PutOnDisabledList(last.PlayerId);
    EXPECT_EQ(team_.GetRosterLevel(last.PlayerId), ROSTER_LEVEL_ACTIVE);
    EXPECT_EQ(team_.Lineups[0].Spots[0].PlayerId, last.PlayerId);
    EXPECT_EQ(last.DlDaysLeft, 0);
    EXPECT_EQ(TransactionLog(), logBefore);

    // The log opens with a date header, then the first player's DL line.
    const std::string first = std::to_string(hurt[0]->PlayerId);
    EXPECT_EQ(logBefore.rfind("~\n\n6 Monday 4/10/2001 :\n1    First" + first + " Last" + first + " was put on the DL.\n", 0),
              0u)
        << logBefore;
}

// The spot starter and a closer slot are cleared but the spot-start share is left as it was.
TEST_F(PlayerMovesTest, RemovingTheSpotStarterKeepsHisShare) {
    CPlayer& p = NewPitcher(1, 300);
    team_.SpotStarter = static_cast<std::uint16_t>(p.PlayerId);
    team_.SpotStartPct = 25;
    team_.Closers[1] = static_cast<std::uint16_t>(p.PlayerId);
    team_.RemoveFromLineupsAndStaff(p.PlayerId);
    EXPECT_EQ(team_.SpotStarter, 0);
    EXPECT_EQ(team_.Closers[1], 0);
    EXPECT_EQ(team_.SpotStartPct, 25);
}

TEST_F(PlayerMovesTest, RemovingFromTheLevelsKeepsTheOrganisationAndOptionallyTheDisabledList) {
    CPlayer& p = NewBatter(POS_CATCHER, 300);
    PutOnActive(p);
    PutAt(p, kLevelASlots);
    PutAt(p, kDisabledSlots);
    // False keeps the DL slot, true clears it too; the organisation slot survives both.
    team_.RemoveFromRosterLevels(p.PlayerId, false);
    EXPECT_EQ(team_.GetRosterLevel(p.PlayerId), ROSTER_LEVEL_DL);
    team_.RemoveFromRosterLevels(p.PlayerId, true);
    EXPECT_EQ(team_.GetRosterLevel(p.PlayerId), ROSTER_LEVEL_NONE);
    EXPECT_TRUE(SlotsHold(team_, kOrganisationSlots, p.PlayerId));
}

} // namespace
