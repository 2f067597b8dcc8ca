// The daily upkeep of players and the disabled-list moves of computer teams.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "TeamFixture.h"
#include "records/Era.h"
#include "teams/DailyUpkeep.h"
#include "teams/RosterLevels.h"

namespace {

// Tests daily upkeep: the DailyPitchLimit table by role, duration and endurance, and
// UpdatePitcherRest traced day by day. They also cover RunDailyPlayerUpkeep for injury countdown,
// birthdays and learned positions, and how CTeam::ManageInjuredPlayers moves a computer team's
// injured players to and from the disabled list. ReleasesInjuredPlayers is checked as a forecast
// of the releases that ManageInjuredPlayers then makes. DailyUpkeepTest installs a fresh era with
// pitcher endurance 0 before each test. Each roster test places players with fixture helpers and
// calls BuildPlayerList before ManageInjuredPlayers.
struct LimitCase {
    int role;
    int duration;
    int endurance;
    int limit;
};

class PitchLimitTable : public ::testing::TestWithParam<LimitCase> {};

TEST_P(PitchLimitTable, ByRoleDurationAndEndurance) {
    const LimitCase c = GetParam();
    CPlayer p;
    p.IsPitcher = 1;
    p.PitcherRole = static_cast<std::uint8_t>(c.role);
    p.DurationAsStarter = p.DurationAsReliever = static_cast<std::uint8_t>(c.duration);
    EXPECT_EQ(DailyPitchLimit(p, c.endurance), c.limit);
}

// Rows are {role, duration, endurance, limit}. A starter with duration 4 and endurance 0 gets 246,
// the limit UpdatePitcherRest sets below. Relievers with duration 2 get 55 at endurance -2, 0 and
// 2, so endurance does not change those rows. Duration 0 at endurance -2 gives 72, above duration
// 2.
INSTANTIATE_TEST_SUITE_P(Cases, PitchLimitTable,
                         ::testing::Values(LimitCase{1, 5, 2, 325}, LimitCase{1, 0, -2, 108},
                                           LimitCase{1, 4, 0, 246}, LimitCase{1, 3, 7, 210},
                                           LimitCase{2, 2, -2, 55}, LimitCase{2, 2, 2, 55},
                                           LimitCase{3, 2, 0, 55}, LimitCase{2, 1, 2, 45},
                                           LimitCase{2, 3, 1, 65}, LimitCase{2, 0, -2, 72},
                                           LimitCase{3, 5, 2, 117}, LimitCase{2, 4, 1, 92}));

class DailyUpkeepTest : public TeamFixture {
protected:
    // Era endurance 0 makes a duration-4 starter's limit 246, matching the table row {1, 4, 0,
    // 246}.
    void SetUp() override {
        TeamFixture::SetUp();
        g_League.CurrentEra = std::make_unique<CEra>();
        g_League.CurrentEra->PitcherEndurance = 0;
    }
    // The pitcher's status on each of the following days.
    static std::vector<int> StatusOverDays(CPlayer& p, int days) {
        std::vector<int> status;
        for (int d = 0; d < days; ++d) {
            UpdatePitcherRest(p);
            status.push_back(p.GameStatus);
        }
        return status;
    }
};

// Ninety pitches keep a starter tired for three updates; on the fourth he is available.
TEST_F(DailyUpkeepTest, StarterRestsThreeDaysAfterNinetyPitches) {
    CPlayer& p = NewPitcher(1, 300);
    p.PitchesToday = 90;
    const std::vector<int> expected = {GAMESTATUS_TIRED, GAMESTATUS_TIRED, GAMESTATUS_TIRED, GAMESTATUS_AVAILABLE};
    EXPECT_EQ(StatusOverDays(p, 4), expected);
    EXPECT_EQ(p.PitchLimit, 246);  // 230 x 1.07 for duration 4
}

struct RelieverCase {
    const char* name;
    std::uint8_t window[6];  // oldest first; the last is the day just played
    bool tired;
};

class RelieverRest : public DailyUpkeepTest, public ::testing::WithParamInterface<RelieverCase> {};

TEST_P(RelieverRest, WorkloadOrThreeDaysRunning) {
    const RelieverCase c = GetParam();
    CPlayer& p = NewPitcher(2, 200);
    p.DurationAsReliever = 2;  // limit 55
    // The six window bytes are copied oldest first, ending with the day just played.
    std::copy(std::begin(c.window), std::end(c.window), p.PitchesLast5Days);
    UpdatePitcherRest(p);
    EXPECT_EQ(p.GameStatus == GAMESTATUS_TIRED, c.tired) << c.name;
}

// 10 + 20 + 30 = 60 in the last three days exceeds the limit of 55, and pitching on three straight
// days also tires him. Two days of 20 trigger neither.
INSTANTIATE_TEST_SUITE_P(
    Cases, RelieverRest,
    ::testing::Values(RelieverCase{"60 in three days", {0, 0, 0, 10, 20, 30}, true},
                      RelieverCase{"three days running before", {0, 0, 10, 10, 10, 0}, true},
                      RelieverCase{"two days of 20", {0, 0, 0, 20, 20, 0}, false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The league date equals the birthday, so the age rises from 27 to 28. One injury day counting to
// zero returns him to available and clears playing hurt and lost effectiveness, while the
// disabled-list days drop from 4 to 3. Twenty-six starts at third base earn a range there, and 25
// at second do not. A career-over injury never counts down.
TEST_F(DailyUpkeepTest, InjuryCountdownBirthdayAndLearnedPositions) {
    g_League.Month = 5;
    g_League.Day = 3;
    CPlayer& p = NewBatter(POS_SHORTSTOP, 300);
    p.BirthMonth = 5;
    p.BirthDay = 3;
    p.InjuryDays = 1;
    p.GameStatus = GAMESTATUS_INJURED;
    p.PlayingHurt = 1;
    p.EffectivenessLoss = 20;
    p.DlDaysLeft = 4;
    p.FieldingByPosition[POS_THIRD_BASE].GamesStarted = 26;
    p.FieldingByPosition[POS_SECOND_BASE].GamesStarted = 25;
    RunDailyPlayerUpkeep(p);
    EXPECT_EQ(p.Age, 28);
    EXPECT_EQ(p.InjuryDays, 0);
    EXPECT_EQ(p.GameStatus, GAMESTATUS_AVAILABLE);
    EXPECT_EQ(p.PlayingHurt, 0);
    EXPECT_EQ(p.EffectivenessLoss, 0);
    EXPECT_EQ(p.DlDaysLeft, 3);
    EXPECT_GT(p.FieldingRange[POS_THIRD_BASE], 0);
    EXPECT_EQ(p.FieldingRange[POS_SECOND_BASE], 0);

    CPlayer& over = NewBatter(POS_CATCHER, 300);
    over.InjuryDays = kInjuryCareerOver;
    over.GameStatus = GAMESTATUS_INJURED;
    RunDailyPlayerUpkeep(over);
    EXPECT_EQ(over.InjuryDays, kInjuryCareerOver);
    EXPECT_EQ(over.GameStatus, GAMESTATUS_INJURED);
}

// With no other shortstop, even a three-day injury puts him on the list with 15 days to serve.
TEST_F(DailyUpkeepTest, InjuredShortstopGoesToTheListWithoutAMate) {
    CPlayer& ss = NewBatter(POS_SHORTSTOP, 300);
    ss.GameStatus = GAMESTATUS_INJURED;
    ss.InjuryDays = 3;
    PutOnActive(ss);
    PutOnActive(NewBatter(POS_CATCHER, 300));
    team_.BuildPlayerList();
    team_.ManageInjuredPlayers();
    EXPECT_EQ(team_.GetRosterLevel(ss.PlayerId), ROSTER_LEVEL_DL);
    EXPECT_EQ(ss.DlDaysLeft, 15);
}

// A healthy second shortstop keeps him active until two more injured players make three hurt, and
// then he goes to the list.
TEST_F(DailyUpkeepTest, InjuredShortstopWithAMateStaysUnlessThreeAreHurt) {
    CPlayer& ss = NewBatter(POS_SHORTSTOP, 300);
    ss.GameStatus = GAMESTATUS_INJURED;
    ss.InjuryDays = 3;
    PutOnActive(ss);
    PutOnActive(NewBatter(POS_SHORTSTOP, 280));
    team_.BuildPlayerList();
    team_.ManageInjuredPlayers();
    EXPECT_EQ(team_.GetRosterLevel(ss.PlayerId), ROSTER_LEVEL_ACTIVE);

    for (int i = 0; i < 2; ++i) {
        CPlayer& hurt = NewPitcher(2, 200);
        hurt.GameStatus = GAMESTATUS_INJURED;
        hurt.InjuryDays = 1;  // too short for the list
        PutOnActive(hurt);
    }
    team_.BuildPlayerList();
    team_.ManageInjuredPlayers();
    EXPECT_EQ(team_.GetRosterLevel(ss.PlayerId), ROSTER_LEVEL_DL);
}

// A day-to-day player moves to the list only above ten days: 11 goes and 10 stays.
TEST_F(DailyUpkeepTest, DayToDayPlayerNeedsMoreThanTenDays) {
    CPlayer& ten = NewBatter(POS_LEFT_FIELD, 300);
    ten.GameStatus = GAMESTATUS_DAY_TO_DAY;
    ten.InjuryDays = 10;
    CPlayer& eleven = NewBatter(POS_RIGHT_FIELD, 300);
    eleven.GameStatus = GAMESTATUS_DAY_TO_DAY;
    eleven.InjuryDays = 11;
    PutOnActive(ten);
    PutOnActive(eleven);
    team_.BuildPlayerList();
    team_.ManageInjuredPlayers();
    EXPECT_EQ(team_.GetRosterLevel(ten.PlayerId), ROSTER_LEVEL_ACTIVE);
    EXPECT_EQ(team_.GetRosterLevel(eleven.PlayerId), ROSTER_LEVEL_DL);
}

// The healed player leaves the disabled slots with a logged activation. The career-over player is
// dropped from the organisation as a free agent with no log line.
TEST_F(DailyUpkeepTest, HealedPlayerIsActivatedAndACareerOverReleased) {
    CPlayer& healed = NewBatter(POS_CATCHER, 300);
    PutInOrganisation(healed);
    PutAt(healed, kDisabledSlots);
    CPlayer& over = NewBatter(POS_FIRST_BASE, 300);
    over.GameStatus = GAMESTATUS_INJURED;
    over.InjuryDays = kInjuryCareerOver;
    PutOnActive(over);
    team_.BuildPlayerList();
    team_.ManageInjuredPlayers();
    EXPECT_EQ(team_.GetRosterLevel(healed.PlayerId), ROSTER_LEVEL_NONE);
    const std::vector<int> organisation = IdsIn(kOrganisationSlots);
    EXPECT_EQ(std::count(organisation.begin(), organisation.end(), over.PlayerId), 0);
    EXPECT_EQ(over.IsFreeAgent, 1);
    EXPECT_NE(TransactionLog().find("1    First1 Last1 was activated from the DL.\n"), std::string::npos);
    EXPECT_EQ(TransactionLog().find("Last2"), std::string::npos) << "no line for a career that is over";
}

TEST_F(DailyUpkeepTest, HumanManagedTeamKeepsItsInjuredPlayers) {
    team_.IsHumanControlled = 1;
    CPlayer& ss = NewBatter(POS_SHORTSTOP, 300);
    ss.GameStatus = GAMESTATUS_INJURED;
    ss.InjuryDays = 30;
    PutOnActive(ss);
    CPlayer& healed = NewBatter(POS_CATCHER, 300);
    PutInOrganisation(healed);
    PutAt(healed, kDisabledSlots);
    team_.BuildPlayerList();
    const CTeamRecord before = team_.Record();
    team_.ManageInjuredPlayers();
    // The whole team record is compared bytewise, so any change by ManageInjuredPlayers to a
    // human-managed team fails.
    EXPECT_EQ(std::memcmp(&before, &team_.Record(), sizeof(CTeamRecord)), 0);
}

// ReleasesInjuredPlayers foretells whether ManageInjuredPlayers releases the
// one player of the organisation.
struct ReleaseCase {
    int Status;
    int InjuryDays;
    int DlDaysLeft;
    bool OnList;
    bool Human;
    bool Released;
};

class ReleaseForecast : public DailyUpkeepTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ReleaseForecast, MatchesTheRelease) {
    const ReleaseCase c = GetParam();
    team_.IsHumanControlled = c.Human ? 1 : 0;
    CPlayer& p = NewBatter(POS_FIRST_BASE, 300);
    p.GameStatus = static_cast<std::uint8_t>(c.Status);
    p.InjuryDays = static_cast<decltype(p.InjuryDays)>(c.InjuryDays);
    p.DlDaysLeft = static_cast<decltype(p.DlDaysLeft)>(c.DlDaysLeft);
    if (c.OnList) {
        PutInOrganisation(p);
        PutAt(p, kDisabledSlots);
    } else {
        PutOnActive(p);
    }
    team_.BuildPlayerList();
    // The forecast is taken before ManageInjuredPlayers runs and must agree with whether the
    // player ends up a free agent.
    EXPECT_EQ(ReleasesInjuredPlayers(team_), c.Released);
    team_.ManageInjuredPlayers();
    EXPECT_EQ(p.IsFreeAgent == 1, c.Released);
}

// Only the first two rows release: a career-over injury, injured or day-to-day, off the list with
// 0 list days left, on a computer team. Changing any one of these keeps the player.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReleaseForecast,
    ::testing::Values(ReleaseCase{GAMESTATUS_INJURED, kInjuryCareerOver, 0, false, false, true},
                      ReleaseCase{GAMESTATUS_DAY_TO_DAY, kInjuryCareerOver, 0, false, false, true},
                      ReleaseCase{GAMESTATUS_INJURED, kInjuryCareerOver, 3, false, false, false},
                      ReleaseCase{GAMESTATUS_INJURED, kInjuryCareerOver, 0, true, false, false},
                      ReleaseCase{GAMESTATUS_AVAILABLE, kInjuryCareerOver, 0, false, false, false},
                      ReleaseCase{GAMESTATUS_INJURED, 30, 0, false, false, false},
                      ReleaseCase{GAMESTATUS_INJURED, kInjuryCareerOver, 0, false, true, false}));

} // namespace
