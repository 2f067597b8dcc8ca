/*
 * Checks how a team sorts its organisation between the active roster, the farm levels and the
 * disabled list. The fixture builds one standard organisation through BuildOrganisation and runs
 * AutoManageRoster or AutoManageMinorLeagues on it. Shape then counts the active roster by kind,
 * and ExpectOneLevelEach confirms that no player ends up on two levels or on none. Parameterised
 * suites vary the designated hitter and the financial system. Further tests cover the readiness
 * thresholds per level, the transaction log lines, level names and roster positions.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TeamFixture.h"
#include "teams/RosterLevels.h"

namespace {

class RosterMovesTest : public TeamFixture {
protected:
    // An organisation without levels: two players at every field position
    // (the first better), a designated hitter, eight starters, nine middle
    // relievers and two closers; every value distinct.
    void BuildOrganisation() {
        // Each starter takes the running value after it drops by 3, and his backup sits 100 below
        // him. The catcher gets 417 and his backup 317, the next position 414 and 314, and so on.
        int value = 420;
        for (int position = POS_CATCHER; position <= POS_RIGHT_FIELD; ++position) {
            // The compound assignment moves value down, while the backup's value - 100 reads it
            // without changing it.
            starters_[position] = &NewBatter(position, value -= 3);
            backups_[position] = &NewBatter(position, value - 100);
        }
        dh_ = &NewBatter(POS_DESIGNATED_HITTER, 330);
        // Starters by role get 400, 393 … 351 (indices 0–7 of pitchers_), middle relievers 250 …
        // 210 (indices 8–16) and closers 280 and 260 (indices 17–18). Later tests rely on these
        // indices.
        for (int i = 0; i < 8; ++i) pitchers_.push_back(&NewPitcher(1, 400 - 7 * i));
        for (int i = 0; i < 9; ++i) pitchers_.push_back(&NewPitcher(2, 250 - 5 * i));
        for (int i = 0; i < 2; ++i) pitchers_.push_back(&NewPitcher(3, 280 - 20 * i));
        // Only players created so far join the organisation, so a test that adds players
        // afterwards must call PutInOrganisation for each of them.
        for (int i = 0; i < g_Players.GetSize(); ++i) PutInOrganisation(*g_Players.GetAt(i));
    }

    // Counts of the active roster split three ways; the three fields always add up to CountActive.
    struct ActiveShape {
        int positionPlayers = 0;
        int starters = 0;
        int relievers = 0;
    };
    ActiveShape Shape() const {
        ActiveShape shape;
        for (int id : IdsIn(kActiveSlots)) {
            // Player ids are one-based, so id - 1 indexes g_Players.
            const CPlayer& p = *g_Players.GetAt(id - 1);
            // Only role 1 counts as a starter. Closers (role 3) count as relievers, which is how
            // the bullpen reaches six.
            if (!p.IsPitcher)
                ++shape.positionPlayers;
            else if (p.PitcherRole == 1)
                ++shape.starters;
            else
                ++shape.relievers;
        }
        return shape;
    }

    // Every organisation player is on exactly one level.
    void ExpectOneLevelEach() const {
        for (int id : IdsIn(kOrganisationSlots)) {
            int levels = 0;
            // The id is counted across all five ranges, so a player found in two ranges, or in
            // none, fails with his id.
            for (CSlotRange range : {kActiveSlots, kLevelAAASlots, kLevelAASlots, kLevelASlots, kDisabledSlots})
                levels += static_cast<int>(std::count(team_.PlayerSlots + range.First, team_.PlayerSlots + range.End, id));
            EXPECT_EQ(levels, 1) << "player " << id;
        }
    }

    // Both arrays are indexed directly by position constant and hold the pointers
    // BuildOrganisation created.
    CPlayer* starters_[10] = {};
    CPlayer* backups_[10] = {};
    CPlayer* dh_ = nullptr;
    std::vector<CPlayer*> pitchers_;
};

// usesDh sets the team's flag; dhActive is whether the designated hitter is expected to end up on
// the active roster.
struct ShapeCase {
    bool usesDh;
    bool dhActive;
};

class RosterShapeTest : public RosterMovesTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(RosterShapeTest, ActiveRosterHasStartersBenchRotationAndBullpen) {
    team_.UsesDh = GetParam().usesDh ? 1 : 0;
    BuildOrganisation();

    team_.AutoManageRoster();

    // 25 = 14 position players + 5 starters + 6 relievers.
    EXPECT_EQ(team_.CountActive(), 25);
    const ActiveShape shape = Shape();
    EXPECT_EQ(shape.positionPlayers, 14);  // 10 starters and 4 bench, or 9 and 5
    EXPECT_EQ(shape.starters, 5);
    EXPECT_EQ(shape.relievers, 6);
    // The designated hitter (330) is active exactly when the team uses one; otherwise he is one of
    // the players left off.
    EXPECT_EQ(team_.GetRosterLevel(dh_->PlayerId) == ROSTER_LEVEL_ACTIVE, GetParam().dhActive);
    for (int position = POS_CATCHER; position <= POS_RIGHT_FIELD; ++position)
        EXPECT_EQ(team_.GetRosterLevel(starters_[position]->PlayerId), ROSTER_LEVEL_ACTIVE);
    // Of all the backups, only the catcher's is required to be active.
    EXPECT_EQ(team_.GetRosterLevel(backups_[POS_CATCHER]->PlayerId), ROSTER_LEVEL_ACTIVE);
    ExpectOneLevelEach();
    // The run must leave the team's Players and WorkList lists empty when it finishes.
    EXPECT_TRUE(team_.Players.IsEmpty());
    EXPECT_TRUE(team_.WorkList.IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Dh, RosterShapeTest, ::testing::Values(ShapeCase{true, true}, ShapeCase{false, false}));

TEST_F(RosterMovesTest, FromSeptemberTheActiveRosterFillsUpToForty) {
    BuildOrganisation();
    // Twenty extra left fielders valued 100–119, below every other player, give the run enough
    // bodies to reach the larger limit.
    for (int i = 0; i < 20; ++i) PutInOrganisation(NewBatter(POS_LEFT_FIELD, 100 + i));
    // A limit of 40 raises the target that AutoManageRoster fills to.
    g_League.RosterLimit = 40;

    team_.AutoManageRoster();

    EXPECT_EQ(team_.CountActive(), 40);
    const ActiveShape shape = Shape();
    // The organisation has 9 middle relievers and 2 closers, so at least 11 means every one of
    // them is up.
    EXPECT_GE(shape.relievers, 11);  // the whole bullpen of the organisation
    ExpectOneLevelEach();
}

TEST_F(RosterMovesTest, InjuredPlayersStayUpInBenchPlaces) {
    BuildOrganisation();
    // Valued 120 and 110, far below the healthy backups and relievers, the injured players could
    // not win a place by value; their injury keeps them up.
    CPlayer& injured = NewBatter(POS_FIRST_BASE, 120);
    injured.GameStatus = GAMESTATUS_INJURED;
    PutInOrganisation(injured);
    CPlayer& injuredPitcher = NewPitcher(2, 110);
    injuredPitcher.GameStatus = GAMESTATUS_INJURED;
    PutInOrganisation(injuredPitcher);

    team_.AutoManageRoster();

    EXPECT_EQ(team_.GetRosterLevel(injured.PlayerId), ROSTER_LEVEL_ACTIVE);
    EXPECT_EQ(team_.GetRosterLevel(injuredPitcher.PlayerId), ROSTER_LEVEL_ACTIVE);
    // The injured players count within the 25 and within the 14/6 split, so two healthy players go
    // down instead.
    EXPECT_EQ(team_.CountActive(), 25);
    const ActiveShape shape = Shape();
    EXPECT_EQ(shape.positionPlayers, 14);
    EXPECT_EQ(shape.relievers, 6);
}

// More injured players than bench places: the roster still ends at the limit
// (a game refuses a bigger one).
TEST_F(RosterMovesTest, InjuredPlayersNeverPushTheRosterPastTheLimit) {
    BuildOrganisation();
    // Six injured left fielders are more than the bench can hold, yet the limit of 25 still holds.
    for (int i = 0; i < 6; ++i) {
        CPlayer& injured = NewBatter(POS_LEFT_FIELD, 120 + i);
        injured.GameStatus = GAMESTATUS_INJURED;
        PutInOrganisation(injured);
    }

    team_.AutoManageRoster();

    EXPECT_EQ(team_.CountActive(), 25);
    ExpectOneLevelEach();
}

// In a Replay League the first pass takes regular starters only; the
// second any pitcher the rotation can take (CanTakeRotationSpot), a starter
// by role among them though his record has no duration as a starter. Valued
// below everybody else, no fill-up by value would take them.
TEST_F(RosterMovesTest, AReplayLeaguesIrregularStartersFillTheRotationOnTheSecondPass) {
    // Set before BuildOrganisation so the whole run sees Replay League mode.
    g_League.ReplayMode = 1;
    BuildOrganisation();
    int value = 20;
    for (CPlayer* p : pitchers_)
        if (p->PitcherRole == 1) {
            p->IsRegular = 0;
            p->DurationAsStarter = 0;
            // Each starter by role gets 19, 18 … 12 in turn, which is below every reliever (210
            // and up) and every backup.
            p->AdjustedValue = p->Value = static_cast<std::uint16_t>(--value);
        }

    team_.AutoManageRoster();

    // All five rotation places are still filled by starters by role, even though none of them is a
    // regular.
    EXPECT_EQ(Shape().starters, 5);
    ExpectOneLevelEach();
}

// A Replay League with three starters by role: the second pass fills the
// rotation's last two spots with swingmen, relievers by role with a duration
// as a starter, valued below everybody else.
TEST_F(RosterMovesTest, AReplayLeaguesSwingmenFillTheRotationOnTheSecondPass) {
    g_League.ReplayMode = 1;
    BuildOrganisation();
    std::vector<CPlayer*> swingmen;
    int value = 20;
    // pitchers_[3..7] are starters 4 to 8 by role; the loop turns them into relievers by role.
    for (std::size_t i = 3; i < 8; ++i) {
        CPlayer& p = *pitchers_[i];
        p.PitcherRole = 2;
        p.DurationAsReliever = 3;
        if (i < 5) {
            // Indices 3 and 4 keep the DurationAsStarter that NewPitcher gave them and take values
            // 19 and 18, lower than anyone else.
            swingmen.push_back(&p);
            p.AdjustedValue = p.Value = static_cast<std::uint16_t>(--value);
        } else {
            // Indices 5 to 7 lose any duration as a starter, so they cannot take a rotation spot.
            p.DurationAsStarter = 0;
        }
    }

    team_.AutoManageRoster();

    // Shape counts by role, so only the three remaining starters by role (indices 0–2) count here,
    // and the swingmen count as relievers.
    EXPECT_EQ(Shape().starters, 3);
    for (const CPlayer* p : swingmen) EXPECT_EQ(team_.GetRosterLevel(p->PlayerId), ROSTER_LEVEL_ACTIVE) << p->PlayerId;
    EXPECT_EQ(team_.CountActive(), 25);
    ExpectOneLevelEach();
}

class ExpensiveHitterTest : public RosterMovesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ExpensiveHitterTest, ExpensiveHittersStayUpWhenTheFinancialSystemIsOn) {
    const bool finances = GetParam();
    g_League.FinancesOn = finances ? 1 : 0;
    BuildOrganisation();
    // Valued 150, the hitter would lose to every backup on value; only his salary of 4000000 and
    // his batting rating can keep him up.
    CPlayer& star = NewBatter(POS_CENTER_FIELD, 150);
    star.Contract.Salary = 4000000;
    star.BattingRatings[0] = 4;
    PutInOrganisation(star);

    team_.AutoManageRoster();

    EXPECT_EQ(team_.GetRosterLevel(star.PlayerId) == ROSTER_LEVEL_ACTIVE, finances);
    EXPECT_EQ(team_.CountActive(), 25);
}

INSTANTIATE_TEST_SUITE_P(Finances, ExpensiveHitterTest, ::testing::Bool());

TEST_F(RosterMovesTest, CallUpsOnMinorContractsGetAMajorLeagueContract) {
    BuildOrganisation();
    // The contracts are reset before the run: the shortstop starter is sure to be called up, while
    // the right-field backup is not.
    starters_[POS_SHORTSTOP]->Contract = CContractDemand{};
    backups_[POS_RIGHT_FIELD]->Contract = CContractDemand{};

    team_.AutoManageRoster();

    const CContractDemand& upped = starters_[POS_SHORTSTOP]->Contract;
    EXPECT_EQ(upped.IsMajorContract, 1);
    // A call-up gets a major contract for one year at a salary of 100000.
    EXPECT_EQ(upped.Salary, 100000);
    EXPECT_EQ(upped.Years, 1);
    // This guards the premise that the backup stayed down; the checks after it only mean something
    // if it holds.
    ASSERT_NE(team_.GetRosterLevel(backups_[POS_RIGHT_FIELD]->PlayerId), ROSTER_LEVEL_ACTIVE);
    EXPECT_EQ(backups_[POS_RIGHT_FIELD]->Contract.IsMajorContract, 0);
    EXPECT_EQ(backups_[POS_RIGHT_FIELD]->Contract.Salary, 0);
}

TEST_F(RosterMovesTest, LevelChangesAreWrittenAsTransactions) {
    BuildOrganisation();
    // The catcher starts in AA and must be promoted. The left-field backup starts active and is
    // made ready for AAA, so he must be sent down there.
    PutAt(*starters_[POS_CATCHER], kLevelAASlots);
    PutAt(*backups_[POS_LEFT_FIELD], kActiveSlots);
    backups_[POS_LEFT_FIELD]->Value = 280;  // ready for AAA
    backups_[POS_LEFT_FIELD]->PotentialValue = 500;
    backups_[POS_LEFT_FIELD]->Age = 22;
    PutAt(*starters_[POS_SHORTSTOP], kActiveSlots);  // stays: no line

    team_.AutoManageRoster();

    const std::string log = TransactionLog();
    const std::string c = std::to_string(starters_[POS_CATCHER]->PlayerId);
    const std::string lf = std::to_string(backups_[POS_LEFT_FIELD]->PlayerId);
    // Each line shows the fixture's names First<id> Last<id> and the levels' names as
    // GetRosterLevelName gives them.
    EXPECT_NE(log.find("1    First" + c + " Last" + c + " was promoted from AA Millbrook to the active roster.\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("1    First" + lf + " Last" + lf + " was sent down from the active roster to AAA Rivertown.\n"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("Last" + std::to_string(starters_[POS_SHORTSTOP]->PlayerId) + " "), std::string::npos);
    // An rfind at position 0 is a prefix check: the day header must open the log.
    EXPECT_EQ(log.rfind("~\n\n6 Monday 4/10/2001 :\n", 0), 0u) << "one day header first";
    // Players without a level before get no line.
    EXPECT_EQ(log.find("Last" + std::to_string(pitchers_[0]->PlayerId) + " "), std::string::npos);
}

TEST_F(RosterMovesTest, QuietRunsWriteNoTransactions) {
    BuildOrganisation();
    PutAt(*starters_[POS_CATCHER], kLevelAASlots);
    // The quiet run still moves the catcher up; it only writes no transaction.
    g_League.OffseasonRosterRun = 1;
    team_.AutoManageRoster();
    EXPECT_EQ(team_.GetRosterLevel(starters_[POS_CATCHER]->PlayerId), ROSTER_LEVEL_ACTIVE);
    EXPECT_TRUE(TransactionLog().empty());
}

TEST_F(RosterMovesTest, DisabledPlayersStayOnTheDisabledList) {
    BuildOrganisation();
    PutAt(*starters_[POS_CATCHER], kDisabledSlots);
    team_.AutoManageRoster();
    // A player on the disabled list keeps his place there, and the active roster of 25 is filled
    // from the others.
    EXPECT_EQ(team_.GetRosterLevel(starters_[POS_CATCHER]->PlayerId), ROSTER_LEVEL_DL);
    EXPECT_EQ(team_.CountActive(), 25);
    ExpectOneLevelEach();
}

TEST_F(RosterMovesTest, ASmallOrganisationEndsWithEverybodyUp) {
    // Four players, far below the limit, all go up; the run does not wait to reach 25.
    for (int position : {POS_CATCHER, POS_SHORTSTOP, POS_DESIGNATED_HITTER}) PutInOrganisation(NewBatter(position, 300));
    PutInOrganisation(NewPitcher(1, 300));
    team_.UsesDh = 0;
    team_.AutoManageRoster();
    EXPECT_EQ(team_.CountActive(), 4);
    ExpectOneLevelEach();
}

TEST_F(RosterMovesTest, AnEmptyOrganisationChangesNothing) {
    // With no organisation the run must leave a stray active slot untouched.
    team_.PlayerSlots[kActiveSlots.First] = 5;  // a stray id without an organisation
    team_.AutoManageRoster();
    EXPECT_EQ(team_.PlayerSlots[kActiveSlots.First], 5);
}

TEST_F(RosterMovesTest, FarmLevelsFillByPotentialAgeAndQuota) {
    // Six starters ready for AAA: the five young ones fill its quota in the
    // first pass, so the 26-year-old with the best potential goes to AA.
    std::vector<CPlayer*> young;
    // Five young starters valued 300 with potential 300 down to 296; AAA's quota for starters
    // takes all five.
    for (int i = 0; i < 5; ++i) {
        young.push_back(&NewPitcher(1, 300));
        young.back()->Age = 22;
        young.back()->PotentialValue = static_cast<std::uint16_t>(300 - i);
    }
    CPlayer& veteran = NewPitcher(1, 300);
    veteran.Age = 26;
    veteran.PotentialValue = 400;
    // Three catchers ready for AAA: the third goes to AA.
    std::vector<CPlayer*> catchers;
    // The catchers are valued 280, 281 and 282: the two best fill AAA and the lowest goes to AA.
    for (int i = 0; i < 3; ++i) catchers.push_back(&NewBatter(POS_CATCHER, 280 + i));
    // 45 players ready for nothing above A: 40 of them fit there.
    for (int i = 0; i < 45; ++i) NewBatter(POS_LEFT_FIELD, 100);
    for (int i = 0; i < g_Players.GetSize(); ++i) PutInOrganisation(*g_Players.GetAt(i));
    // The shortstop is added after the organisation loop and placed directly on the active roster.
    // The minor-league pass neither moves him nor brings anyone else up.
    CPlayer& active = NewBatter(POS_SHORTSTOP, 100);
    PutOnActive(active);

    team_.AutoManageMinorLeagues();

    for (CPlayer* p : young) EXPECT_EQ(team_.GetRosterLevel(p->PlayerId), ROSTER_LEVEL_AAA);
    EXPECT_EQ(team_.GetRosterLevel(veteran.PlayerId), ROSTER_LEVEL_AA);
    EXPECT_EQ(team_.GetRosterLevel(catchers[2]->PlayerId), ROSTER_LEVEL_AAA);
    EXPECT_EQ(team_.GetRosterLevel(catchers[1]->PlayerId), ROSTER_LEVEL_AAA);
    EXPECT_EQ(team_.GetRosterLevel(catchers[0]->PlayerId), ROSTER_LEVEL_AA);
    EXPECT_EQ(team_.CountLevelA(), 40);
    EXPECT_EQ(team_.GetRosterLevel(active.PlayerId), ROSTER_LEVEL_ACTIVE);
    EXPECT_EQ(team_.CountActive(), 1);
}

struct ReadinessCase {
    int level;
    bool pitcher;
    int role;
    int value;
    bool ready;
};

class ReadinessTest : public TeamFixture, public ::testing::WithParamInterface<ReadinessCase> {};

TEST_P(ReadinessTest, ValueStandardsOfTheLevels) {
    const ReadinessCase c = GetParam();
    // For a batter the role field is ignored; every batter is a shortstop.
    CPlayer& p = c.pitcher ? NewPitcher(c.role, c.value) : NewBatter(POS_SHORTSTOP, c.value);
    EXPECT_EQ(IsPlayerReadyForLevel(c.level, p), c.ready);
}

// Boundaries: a middle reliever is AAA-ready at 180 but not at 170. A batter at 270 is ready for
// AA but not AAA. A closer's AAA line falls between 217 and 218. A starter at 290 is not
// AAA-ready, while one at 256 is AA-ready. Role 0 fails AA even at 400, and role 4 passes AA at 1.
// The active roster and A accept anyone, and the disabled list accepts no one.
INSTANTIATE_TEST_SUITE_P(
    Standards, ReadinessTest,
    ::testing::Values(ReadinessCase{ROSTER_LEVEL_AAA, true, 2, 180, true}, ReadinessCase{ROSTER_LEVEL_AAA, true, 2, 170, false},
                      ReadinessCase{ROSTER_LEVEL_AAA, false, 0, 270, false}, ReadinessCase{ROSTER_LEVEL_AA, false, 0, 270, true},
                      ReadinessCase{ROSTER_LEVEL_AAA, true, 3, 218, true}, ReadinessCase{ROSTER_LEVEL_AAA, true, 3, 217, false},
                      ReadinessCase{ROSTER_LEVEL_AAA, true, 1, 290, false}, ReadinessCase{ROSTER_LEVEL_AA, true, 1, 256, true},
                      ReadinessCase{ROSTER_LEVEL_AA, true, 0, 400, false}, ReadinessCase{ROSTER_LEVEL_AA, true, 4, 1, true},
                      ReadinessCase{ROSTER_LEVEL_ACTIVE, false, 0, 0, true}, ReadinessCase{ROSTER_LEVEL_A, true, 0, 0, true},
                      ReadinessCase{ROSTER_LEVEL_DL, false, 0, 500, false}));

TEST_F(RosterMovesTest, LevelNamesAndRosterPositions) {
    EXPECT_EQ(GetRosterLevelName(ROSTER_LEVEL_ACTIVE, team_), "the active roster");
    // The farm level names carry the fixture team's affiliate names; the disabled list and no
    // level give empty strings.
    EXPECT_EQ(GetRosterLevelName(ROSTER_LEVEL_AAA, team_), "AAA Rivertown");
    EXPECT_EQ(GetRosterLevelName(ROSTER_LEVEL_AA, team_), "AA Millbrook");
    EXPECT_EQ(GetRosterLevelName(ROSTER_LEVEL_A, team_), "A Stonefield");
    EXPECT_EQ(GetRosterLevelName(ROSTER_LEVEL_DL, team_), "");
    EXPECT_EQ(GetRosterLevelName(ROSTER_LEVEL_NONE, team_), "");
    CPlayer& batter = NewBatter(POS_DESIGNATED_HITTER, 300);
    EXPECT_EQ(GetRosterPosition(batter), POS_DESIGNATED_HITTER);
    // The pitcher role decides the roster position even for a player created as a batter.
    batter.PitcherRole = 3;  // the role decides
    EXPECT_EQ(GetRosterPosition(batter), POS_CL);
    EXPECT_EQ(GetRosterPosition(NewPitcher(1, 300)), POS_SP);
    EXPECT_EQ(GetRosterPosition(NewPitcher(2, 300)), POS_MR);
}

} // namespace
