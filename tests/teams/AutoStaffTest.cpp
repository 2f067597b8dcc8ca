/*
 * Tests GenerateAutoStaff and RotationSpotsAutoStaffFills. NewPitcher's role argument makes
 * starters (1), relievers (2) and closers (3) of a given value, and the tests check the rotation
 * and spot starter and the closer, set-up, middle and mop-up slots. Slots holding ids the computer
 * does not own must survive, while its own slots are cleared when left unfilled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "TeamFixture.h"
#include "records/Sorting.h"
#include "teams/AutoStaff.h"

namespace {

using AutoStaffTest = TeamFixture;

int Id(const CPlayer& p) { return p.PlayerId; }

TEST_F(AutoStaffTest, FillsEveryRoleInValueOrder) {
    std::vector<CPlayer*> starters;
    // The top five values fill the rotation in order, and the sixth (400) becomes the spot
    // starter.
    for (int value : {450, 440, 430, 420, 410, 400, 390}) starters.push_back(&NewPitcher(1, value));
    CPlayer& goodCloser = NewPitcher(3, 380);
    CPlayer& shakyCloser = NewPitcher(3, 385);
    // shakyCloser is valued above goodCloser (385 against 380), so only the ERA rating can keep
    // him from closing.
    shakyCloser.EraRating = 2;  // passed over as closer in a Career League
    std::vector<CPlayer*> middle;
    for (int value : {370, 360, 350, 340, 330, 320}) middle.push_back(&NewPitcher(2, value));
    middle[2]->ValueVsRight = 500;  // best against right-handed batters
    middle[4]->ValueVsLeft = 500;   // best against left-handed batters
    for (CPlayer* p : starters) PutOnActive(*p);
    PutOnActive(goodCloser);
    PutOnActive(shakyCloser);
    for (CPlayer* p : middle) PutOnActive(*p);
    // 999 must survive, while 998, 997 and 996 are the computer's slots and are expected to be
    // cleared to 0.
    team_.SetupRelievers[3] = 999;  // the fourth set-up slot is not the computer's
    team_.Closers[1] = 998;
    team_.MiddleRelievers[3] = 997;
    team_.MopupRelievers[2] = 996;

    team_.GenerateAutoStaff(true);

    for (int i = 0; i < 5; ++i) EXPECT_EQ(team_.Rotation[i], Id(*starters[i])) << "rotation spot " << i;
    EXPECT_EQ(team_.SpotStarter, Id(*starters[5]));
    EXPECT_GE(team_.SpotStartPct, 11);
    EXPECT_LE(team_.SpotStartPct, 30);
    EXPECT_EQ(team_.Closers[0], Id(goodCloser));
    EXPECT_EQ(team_.Closers[1], 0);
    // Set-up goes to the best against right-handers (middle[2]) and then the best against
    // left-handers (middle[4]) before plain value.
    EXPECT_EQ(team_.SetupRelievers[0], Id(*middle[2]));
    EXPECT_EQ(team_.SetupRelievers[1], Id(*middle[4]));
    EXPECT_EQ(team_.SetupRelievers[2], 0);
    EXPECT_EQ(team_.SetupRelievers[3], 999);
    // Middle relievers by plain value among those left; the shaky closer relieves.
    EXPECT_EQ(team_.MiddleRelievers[0], Id(shakyCloser));
    EXPECT_EQ(team_.MiddleRelievers[1], Id(*middle[0]));
    EXPECT_EQ(team_.MiddleRelievers[2], Id(*middle[1]));
    EXPECT_EQ(team_.MiddleRelievers[3], 0);
    // Mop-up takes the two relievers left, 340 and 320.
    EXPECT_EQ(team_.MopupRelievers[0], Id(*middle[3]));
    EXPECT_EQ(team_.MopupRelievers[1], Id(*middle[5]));
    EXPECT_EQ(team_.MopupRelievers[2], 0);
    EXPECT_TRUE(team_.Players.IsEmpty());
    EXPECT_TRUE(team_.WorkList.IsEmpty());
    // The sort direction must be left at 1 after the staff is made.
    EXPECT_EQ(g_SortDescending, 1);
}

// A reliever with DurationAsStarter 2 fills the fourth rotation spot ahead of a higher-valued
// reliever left at NewPitcher's duration. RotationSize stays 5, and the old spot starter and his
// share are cleared.
TEST_F(AutoStaffTest, ShortRotationTakesRelieversWhoCanStartAndSetsNoSpotStarter) {
    std::vector<CPlayer*> starters;
    for (int value : {450, 440, 430}) starters.push_back(&NewPitcher(1, value));
    CPlayer& swingman = NewPitcher(2, 300);
    swingman.DurationAsStarter = 2;
    for (CPlayer* p : starters) PutOnActive(*p);
    PutOnActive(swingman);
    PutOnActive(NewPitcher(2, 350));
    team_.SpotStarter = 55;
    team_.SpotStartPct = 20;

    team_.GenerateAutoStaff(true);

    EXPECT_EQ(team_.Rotation[0], Id(*starters[0]));
    EXPECT_EQ(team_.Rotation[1], Id(*starters[1]));
    EXPECT_EQ(team_.Rotation[2], Id(*starters[2]));
    EXPECT_EQ(team_.Rotation[3], Id(swingman));
    EXPECT_EQ(team_.Rotation[4], 0);
    EXPECT_EQ(team_.RotationSize, 5);
    EXPECT_EQ(team_.SpotStarter, 0);
    EXPECT_EQ(team_.SpotStartPct, 0);
}

// What the rotation's notice counts of Auto-Staff's spots
// (RotationSpotsAutoStaffFills) is what the button fills: starters by role
// whatever their record's duration as a starter, relievers who can start,
// never an injured pitcher nor a reliever who cannot start.
struct FillsCase {
    // Name is only printed through SCOPED_TRACE.
    const char* Name;
    int Role;
    int DurationAsStarter;
    bool Injured;
    int Fills;  // of a rotation of five, with three such pitchers active
};

TEST_F(AutoStaffTest, TheSpotsTheNoticeCountsAreTheSpotsItFills) {
    const FillsCase cases[] = {
        {"starters", 1, 4, false, 3},
        {"starters with no duration as starters", 1, 0, false, 3},
        {"relievers who can start", 2, 2, false, 3},
        {"relievers who cannot start", 2, 0, false, 0},
        {"injured starters", 1, 4, true, 0},
    };
    const CTeamRecord empty = team_.Record();
    for (const FillsCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Restoring the empty record clears the roster from the previous case, so each case counts
        // only its own three pitchers, valued 400, 399 and 398.
        team_.Record() = empty;
        for (int i = 0; i < 3; ++i) {
            CPlayer& p = NewPitcher(c.Role, 400 - i);
            p.DurationAsStarter = static_cast<std::uint8_t>(c.DurationAsStarter);
            if (c.Injured) p.GameStatus = GAMESTATUS_INJURED;
            PutOnActive(p);
        }
        // The count from the notice must equal the filled rotation slots after the real run.
        EXPECT_EQ(RotationSpotsAutoStaffFills(team_), c.Fills);
        team_.GenerateAutoStaff(true);
        EXPECT_EQ(std::count_if(std::begin(team_.Rotation), std::end(team_.Rotation), [](int id) { return id != 0; }),
                  c.Fills);
    }
}

struct LeagueKindCase {
    bool replay;
    bool nonRegularAceStarts;  // the best, non-regular starter enters the rotation
    bool shakyCloserCloses;    // a closer with ERA rating 2 is taken
};

class AutoStaffLeagueKindTest : public TeamFixture, public ::testing::WithParamInterface<LeagueKindCase> {};

// In a Career League the non-regular 480 ace starts, and the ERA-2 closer is passed over for the
// 390 reliever. In a replay league the ace stays out and the shaky closer closes.
TEST_P(AutoStaffLeagueKindTest, RegularFlagAndRatingTests) {
    const LeagueKindCase c = GetParam();
    g_League.ReplayMode = c.replay ? 1 : 0;
    CPlayer& ace = NewPitcher(1, 480);
    ace.IsRegular = 0;
    PutOnActive(ace);
    for (int value : {450, 440, 430, 420, 410}) PutOnActive(NewPitcher(1, value));
    CPlayer& closer = NewPitcher(3, 400);
    closer.EraRating = 2;
    CPlayer& reliever = NewPitcher(2, 390);
    PutOnActive(closer);
    PutOnActive(reliever);

    team_.GenerateAutoStaff(true);

    EXPECT_EQ(team_.Rotation[0] == Id(ace), c.nonRegularAceStarts);
    EXPECT_EQ(team_.Closers[0], c.shakyCloserCloses ? Id(closer) : Id(reliever));
}

INSTANTIATE_TEST_SUITE_P(Kinds, AutoStaffLeagueKindTest,
                         ::testing::Values(LeagueKindCase{false, true, false}, LeagueKindCase{true, false, true}));

// Only GAMESTATUS_INJURED excludes a pitcher. The tired 470 starter still leads the rotation and
// the day-to-day closer still closes.
TEST_F(AutoStaffTest, InjuredPitchersAreNeverChosenTiredOnesAre) {
    CPlayer& injured = NewPitcher(1, 480);
    injured.GameStatus = GAMESTATUS_INJURED;
    CPlayer& tired = NewPitcher(1, 470);
    tired.GameStatus = GAMESTATUS_TIRED;
    CPlayer& hurtCloser = NewPitcher(3, 460);
    hurtCloser.GameStatus = GAMESTATUS_DAY_TO_DAY;
    for (CPlayer* p : {&injured, &tired, &hurtCloser}) PutOnActive(*p);
    for (int value : {450, 440, 430, 420}) PutOnActive(NewPitcher(1, value));

    team_.GenerateAutoStaff(true);

    EXPECT_EQ(team_.Rotation[0], Id(tired));
    EXPECT_EQ(team_.Closers[0], Id(hurtCloser));
    for (std::uint16_t id : team_.Rotation) EXPECT_NE(id, Id(injured));
    EXPECT_NE(team_.SpotStarter, Id(injured));
}

TEST_F(AutoStaffTest, NextStarterStaysWithinTheRotation) {
    for (int value : {450, 440, 430, 420, 410}) PutOnActive(NewPitcher(1, value));
    const struct {
        int next, size, expected;
    } cases[] = {{5, 4, 1}, {3, 4, 3}, {4, 4, 4}};
    for (const auto& c : cases) {
        team_.NextStarter = static_cast<std::uint8_t>(c.next);
        team_.RotationSize = static_cast<std::uint8_t>(c.size);
        team_.GenerateAutoStaff(true);
        EXPECT_EQ(team_.NextStarter, c.expected) << "next " << c.next << " size " << c.size;
    }
}

// The only pitcher is injured, so the rotation is emptied while the closer, middle and
// spot-starter ids set before the call stay as they were.
TEST_F(AutoStaffTest, WithoutAHealthyPitcherOnlyTheRotationIsEmptied) {
    CPlayer& injured = NewPitcher(1, 480);
    injured.GameStatus = GAMESTATUS_INJURED;
    PutOnActive(injured);
    PutOnActive(NewBatter(POS_CATCHER, 300));
    team_.Rotation[0] = 12;
    team_.Closers[0] = 13;
    team_.MiddleRelievers[0] = 14;
    team_.SpotStarter = 15;

    team_.GenerateAutoStaff(true);

    EXPECT_EQ(team_.Rotation[0], 0);
    EXPECT_EQ(team_.Closers[0], 13);
    EXPECT_EQ(team_.MiddleRelievers[0], 14);
    EXPECT_EQ(team_.SpotStarter, 15);
    EXPECT_TRUE(team_.Players.IsEmpty());
}

// With false the builder reads the caller's list, which holds only the 250 farm starter. He takes
// the first spot over the 450 active starter, and the list keeps its one entry.
TEST_F(AutoStaffTest, WithoutRebuildUsesTheCallersListAndKeepsIt) {
    CPlayer& farmStarter = NewPitcher(1, 250);
    CPlayer& activeStarter = NewPitcher(1, 450);
    PutOnActive(activeStarter);
    PutInOrganisation(farmStarter);
    team_.Players.Add(&farmStarter);

    team_.GenerateAutoStaff(false);

    EXPECT_EQ(team_.Rotation[0], Id(farmStarter));
    ASSERT_EQ(team_.Players.GetSize(), 1);
    EXPECT_TRUE(team_.WorkList.IsEmpty());
}

} // namespace
