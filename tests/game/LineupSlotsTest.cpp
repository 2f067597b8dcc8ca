// Substitutions and position switches in the lineup slots.
#include "GameFixture.h"

namespace {

class LineupSlots : public GameInPlayFixture {
protected:
    // The base SetUp runs first because it creates the game that AwayTeam() is read from.
    void SetUp() override {
        GameInPlayFixture::SetUp();
        away = game->AwayTeam();
    }
    // A bench player of the away team (ids 47..50).
    CPlayer* Bench(int n) const { return away->FindPlayer(47 + n); }
    // This is null until SetUp runs, so every test may use it freely.
    CTeam* away = nullptr;
};

TEST_F(LineupSlots, OnlyAnAvailablePlayerNotYetInTheLineupComesIn) {
    // The spot is copied before the three calls so that each refused entry can be checked against
    // the same unchanged player id in slot 2.
    const CLineupSpot before = away->GameLineup[2];
    game->UseDH = false;
    // With UseDH off, a designated-hitter entry is refused and slot 2 keeps its player.
    game->PutPlayerInLineup(2, Bench(0)->PlayerId, POS_DH, away, SIDE_AWAY);
    EXPECT_EQ(away->GameLineup[2].PlayerId, before.PlayerId);
    game->UseDH = true;
    // The player already in slot 4 is in the lineup, so he cannot enter slot 2 even as a pinch
    // hitter with the DH on.
    game->PutPlayerInLineup(2, away->GameLineup[4].PlayerId, POS_PINCH_HITTER, away, SIDE_AWAY);
    EXPECT_EQ(away->GameLineup[2].PlayerId, before.PlayerId);
    // A removed bench player is no longer available, so the next call leaves the slot unchanged as
    // well.
    Bench(1)->GameStatus = GAME_STATUS_REMOVED;
    game->PutPlayerInLineup(2, Bench(1)->PlayerId, POS_PINCH_HITTER, away, SIDE_AWAY);
    EXPECT_EQ(away->GameLineup[2].PlayerId, before.PlayerId);
}

TEST_F(LineupSlots, APinchHitterBatsAndTheManHeReplacesIsOut) {
    // Pointing the batting order at slot 3 makes the substitute in that slot the current batter.
    game->BattingOrderIndex[SIDE_AWAY] = 3;
    CPlayer* regular = CGame::SpotPlayer(away, 3);
    CPlayer* hitter = Bench(0);
    game->PutPlayerInLineup(3, hitter->PlayerId, POS_PINCH_HITTER, away, SIDE_AWAY);
    EXPECT_EQ(game->Batter, hitter);
    EXPECT_EQ(regular->GameStatus, GAME_STATUS_REMOVED);
    EXPECT_EQ(hitter->GameStatus, GAME_STATUS_IN_LINEUP);
    EXPECT_EQ(hitter->GamePosition, POS_PINCH_HITTER);
    // SpotPlayers keeps each slot's players in order of entry, so back() is the latest one.
    EXPECT_EQ(game->SpotPlayers[SIDE_AWAY][3].back(), hitter);
    // After the pinch hitter enters, the check fails with the flag true and passes with it false.
    EXPECT_FALSE(game->IsLineupComplete(away, true));
    EXPECT_TRUE(game->IsLineupComplete(away, false));
    // A second pinch hitter in another slot keeps the shared code.
    game->PutPlayerInLineup(5, Bench(1)->PlayerId, POS_PINCH_HITTER, away, SIDE_AWAY);
    // Slots 3 and 5 can both hold POS_PINCH_HITTER at the same time.
    EXPECT_EQ(away->GameLineup[3].Position, POS_PINCH_HITTER);
    EXPECT_EQ(away->GameLineup[5].Position, POS_PINCH_HITTER);
}

TEST_F(LineupSlots, APinchRunnerTakesTheBaseAndTheRunnersPitcher) {
    CPlayer* runner = CGame::SpotPlayer(away, 6);
    CPlayer* pitcher = game->HomeTeam()->GameFielders[POS_PITCHER];
    // The responsible pitcher is set before the substitution so the test can see it carried over
    // to the pinch runner.
    runner->ResponsiblePitcher = pitcher;
    game->RunnerOnSecond = runner;
    CPlayer* pinch = Bench(2);
    game->PutPlayerInLineup(6, pinch->PlayerId, POS_PINCH_RUNNER, away, SIDE_AWAY);
    EXPECT_EQ(game->RunnerOnSecond, pinch);
    EXPECT_EQ(pinch->ResponsiblePitcher, pitcher);
    EXPECT_EQ(runner->GameStatus, GAME_STATUS_REMOVED);
}

TEST_F(LineupSlots, PositionSwitchesAreListedForTheBoxScore) {
    CPlayer* fielder = CGame::SpotPlayer(away, 5);  // the left fielder
    ASSERT_EQ(fielder->GamePosition, POS_LEFT_FIELD);
    // The second call to centre field is a repeat, so PositionsPlayed gains no entry from it. The
    // list reads left, centre, left, and a 0 ends it.
    game->SetSlotPosition(5, POS_CENTER_FIELD, away, SIDE_AWAY);
    game->SetSlotPosition(5, POS_CENTER_FIELD, away, SIDE_AWAY);
    game->SetSlotPosition(5, POS_LEFT_FIELD, away, SIDE_AWAY);
    EXPECT_EQ(fielder->PositionsPlayed[0], POS_LEFT_FIELD);
    EXPECT_EQ(fielder->PositionsPlayed[1], POS_CENTER_FIELD);
    EXPECT_EQ(fielder->PositionsPlayed[2], POS_LEFT_FIELD);
    EXPECT_EQ(fielder->PositionsPlayed[3], 0);
    EXPECT_EQ(away->GameFielders[POS_LEFT_FIELD], fielder);
    // The old centre fielder lost his position to the switch.
    EXPECT_EQ(away->GameLineup[6].Position, POS_NONE);
}

TEST_F(LineupSlots, SubstitutesAvailableByPosition) {
    // WorkTeam chooses whose bench IsSubstituteAvailable looks at.
    game->WorkTeam = away;
    // The same bench has no catcher available in inning 8 but one in inning 9, so catcher
    // availability depends on the inning.
    game->Inning = 8;
    EXPECT_FALSE(game->IsSubstituteAvailable(POS_CATCHER));
    game->Inning = 9;
    EXPECT_TRUE(game->IsSubstituteAvailable(POS_CATCHER));
    EXPECT_TRUE(game->IsSubstituteAvailable(POS_PINCH_HITTER));
    EXPECT_TRUE(game->IsSubstituteAvailable(POS_PITCHER));
    EXPECT_FALSE(game->IsSubstituteAvailable(POS_THIRD_BASE));  // nobody on the bench plays third
}

} // namespace
