/*
 * Tests EndDay and its helpers on a temporary league with no teams, each test starting on day 243,
 * August 31, weekday 5, with a roster limit of 25. Players live in g_Players, while coaches,
 * schedule days, teams and the league itself are saved to the league folder and loaded back to
 * check what EndDay wrote. NoticeLog, installed through SeasonViewScope, captures two-part
 * notices. The trade test scripts the random draws and clears them afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <cstring>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "records/Coach.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeagueState.h"
#include "records/Player.h"
#include "records/ScheduleDay.h"
#include "records/Team.h"
#include "season/EndDay.h"
#include "season/SeasonView.h"
#include "support/TempLeagueFolder.h"

namespace {

// Only two-part notices are captured; that is the only kind these tests expect.
class NoticeLog : public ISeasonView {
public:
    void ShowNotice(const std::string& first, const std::string& second) override {
        notices.push_back(first + "|" + second);
    }
    std::vector<std::string> notices;
};

// A league of no teams, so that the chain runs on the calendar, the
// schedule, the players and the coaches alone.
class EndDayTest : public TempLeagueTest {
protected:
    void SetUp() override {
        TempLeagueTest::SetUp();
        // The state is reset before the date is set so nothing from an earlier test remains.
        ResetLeagueState();
        SetDate(243, 31, 8, 5);
        g_League.RosterLimit = 25;
    }
    void TearDown() override {
        ResetLeagueState();
        TempLeagueTest::TearDown();
    }
    // Day of year, day, month and weekday are set together, since EndDay advances them as one
    // date.
    static void SetDate(int dayOfYear, int day, int month, int weekday) {
        g_League.CurrentDay = static_cast<std::int16_t>(dayOfYear);
        g_League.Day = static_cast<std::int16_t>(day);
        g_League.Month = static_cast<std::int16_t>(month);
        g_League.Year = 2001;
        g_League.Weekday = static_cast<std::int16_t>(weekday);
    }
    // Saves a day whose first slot holds game 1, team 2 at team 1, played or not as asked.
    static void ScheduleGame(int dayOfYear, bool played) {
        CScheduleDay day;
        day.Games[0].GameId = 1;
        day.Games[0].HomeTeam = 1;
        day.Games[0].AwayTeam = 2;
        day.Games[0].Played = played ? 1 : 0;
        day.Save(dayOfYear);
    }
    // Team 1 with 100 games played marks the league as having played.
    static void TeamOneHasPlayed() {
        CTeam team;
        team.GamesPlayed = 100;
        team.Save(1);
    }
};

TEST_F(EndDayTest, SeptemberFirstRaisesTheRosterLimitOutsideThePostseasonOnly) {
    // Ending August 31 moves the date to September 1, which raises the roster limit from 25 to 40.
    EndDay(g_League);
    EXPECT_EQ(g_League.Month, 9);
    EXPECT_EQ(g_League.Day, 1);
    EXPECT_EQ(g_League.RosterLimit, 40);

    SetDate(243, 31, 8, 5);
    g_League.RosterLimit = 25;
    // The same date change during the postseason leaves the limit at 25.
    g_League.InPostseason = 1;
    EndDay(g_League);
    EXPECT_EQ(g_League.RosterLimit, 25);
}

TEST_F(EndDayTest, PlayersAndCoachesWithABirthdayOnTheNewDayGetOlder) {
    // Only the player born on day 1 of month 9, the new date, ages; the one with day 31 does not.
    for (int birthDay : {1, 31}) {
        auto* p = new CPlayer();
        p->PlayerId = static_cast<std::int16_t>(g_Players.GetSize() + 1);
        p->Age = 30;
        p->BirthDay = static_cast<std::int16_t>(birthDay);
        p->BirthMonth = 9;
        g_Players.Add(p);
    }
    // The coach count is saved first so the end of day visits both coaches.
    SaveCoachCount(2);
    for (int n : {1, 2}) {
        CCoach coach;
        coach.Age = 50;
        coach.BirthDay = n == 1 ? 1 : 2;
        coach.BirthMonth = 9;
        coach.Save(n);
    }
    EndDay(g_League);
    EXPECT_EQ(g_Players[0]->Age, 31);
    EXPECT_EQ(g_Players[1]->Age, 30);
    CCoach first, second;
    first.Load(1);
    second.Load(2);
    EXPECT_EQ(first.Age, 51);
    EXPECT_EQ(second.Age, 50);
}

// An age from a damaged coach file stops at its limit on his birthday.
TEST_F(EndDayTest, ACoachAgeAtItsLimitStaysThere) {
    SaveCoachCount(1);
    CCoach coach;
    // The largest int32 age is used; the test expects it unchanged, not wrapped.
    coach.Age = std::numeric_limits<std::int32_t>::max();
    coach.BirthDay = 1;
    coach.BirthMonth = 9;
    coach.Save(1);
    EndDay(g_League);
    CCoach read;
    read.Load(1);
    EXPECT_EQ(read.Age, std::numeric_limits<std::int32_t>::max());
}

TEST_F(EndDayTest, InjuriesCountDownAndPitchersRest) {
    auto* p = new CPlayer();
    p->PlayerId = 1;
    p->IsPitcher = 1;
    // One injury day left runs out to zero and the playing-hurt flag clears; the last-five-days
    // pitch counts shift down one, with today's 90 entering last and today reset.
    p->InjuryDays = 1;
    p->PlayingHurt = 1;
    p->PitchesToday = 90;
    p->PitchesLast5Days[4] = 20;
    g_Players.Add(p);
    auto* gone = new CPlayer();
    gone->PlayerId = 2;
    gone->InjuryDays = 254;  // career over stays
    g_Players.Add(gone);
    EndDay(g_League);
    EXPECT_EQ(p->InjuryDays, 0);
    EXPECT_EQ(p->PlayingHurt, 0);
    EXPECT_EQ(p->PitchesLast5Days[3], 20);
    EXPECT_EQ(p->PitchesLast5Days[4], 90);
    EXPECT_EQ(p->PitchesToday, 0);
    EXPECT_EQ(gone->InjuryDays, 254);
}

TEST_F(EndDayTest, TheMondayEndOfDayTurnsEveryWeekLineIntoLastWeeksAndStartsAfresh) {
    for (int i = 0; i < 3; ++i) {
        auto* p = new CPlayer();
        p->PlayerId = static_cast<std::int16_t>(i + 1);
        // The third player is an empty slot, yet its lines must roll over too.
        p->IsEmptySlot = i == 2;  // empty slots roll over too
        p->IsPitcher = i == 1;
        p->ThisWeekBatting.AtBats = static_cast<std::uint16_t>(20 + i);
        p->ThisWeekBatting.Average = 0.3;
        p->ThisWeekPitching.Wins = static_cast<std::uint8_t>(i);
        p->ThisWeekPitching.Era = 2.5;
        p->LastWeekBatting.Hits = 9;
        g_Players.Add(p);
    }
    // Ending Saturday gives Sunday, so the week lines are left as they were.
    SetDate(240, 28, 8, 6);  // Saturday: no new week on Sunday
    EndDay(g_League);
    EXPECT_EQ(g_Players[0]->ThisWeekBatting.AtBats, 20);
    EXPECT_EQ(g_Players[0]->LastWeekBatting.Hits, 9);

    EndDay(g_League);  // Sunday ends: Monday
    ASSERT_EQ(g_League.Weekday, 1);
    for (int i = 0; i < 3; ++i) {
        const CPlayer& p = *g_Players[i];
        // Last week takes this week's lines whole, so the old 9 hits become 0.
        EXPECT_EQ(p.LastWeekBatting.AtBats, 20 + i);
        EXPECT_EQ(p.LastWeekBatting.Hits, 0);
        EXPECT_EQ(p.LastWeekBatting.Average, 0.3);
        EXPECT_EQ(p.LastWeekPitching.Wins, i);
        EXPECT_EQ(p.LastWeekPitching.Era, 2.5);
        const SplitBattingLine zeroBatting{};
        const SplitPitchingLine zeroPitching{};
        // Comparing bytes with a value-initialised line checks every field of this week's lines is
        // zero.
        EXPECT_EQ(std::memcmp(&p.ThisWeekBatting, &zeroBatting, sizeof zeroBatting), 0);
        EXPECT_EQ(std::memcmp(&p.ThisWeekPitching, &zeroPitching, sizeof zeroPitching), 0);
    }
}

TEST_F(EndDayTest, TheNewDayIsSavedInTheLeagueFile) {
    EndDay(g_League);
    CLeague saved;
    saved.Load();
    // Day 243 becomes 244, month 9, weekday 5 becomes 6.
    EXPECT_EQ(saved.CurrentDay, 244);
    EXPECT_EQ(saved.Month, 9);
    EXPECT_EQ(saved.Weekday, 6);
}

TEST_F(EndDayTest, TheRegularSeasonEndsWhenNoGameIsLeftAndTheLeagueHasPlayed) {
    // Team 1 has played; the game on day 243 is played and the one on day 250 is not.
    TeamOneHasPlayed();
    ScheduleGame(243, true);
    ScheduleGame(250, false);
    EndDay(g_League);
    EXPECT_EQ(g_League.InPostseason, 0);  // a game is left on day 250

    // From day 250 nothing is left after the next day, and September 7 to 8 does not raise the
    // roster limit.
    SetDate(250, 7, 9, 5);
    EndDay(g_League);
    EXPECT_EQ(g_League.RosterLimit, 25);
    EXPECT_EQ(g_League.SeasonOver, 1);  // no postseason yet: the season ends with the regular season
}

TEST_F(EndDayTest, ALeagueWithoutAScheduleIsToldOnceAndNeverEndsItsSeason) {
    NoticeLog view;
    SeasonViewScope scope(view);
    // Three ends of day without a schedule still show the notice only once.
    for (int i = 0; i < 3; ++i) EndDay(g_League);
    EXPECT_EQ(g_League.InPostseason, 0);
    ASSERT_EQ(view.notices.size(), 1u);
    EXPECT_EQ(view.notices[0], "CREATE A SCHEDULE!|(League Setup)");
}

// A round whose last games fell past the year's last day: the season ends
// undecided rather than waiting for a day that never comes; while a game of
// the round is left, it goes on.
TEST_F(EndDayTest, APostseasonWithoutAGameLeftInTheYearEndsWithoutAChampion) {
    struct SCase {
        int GameDay;  // 0: none
        bool Ends;
    };
    for (const SCase c : {SCase{0, true}, SCase{365, false}}) {
        ResetLeagueState();
        // Day 364 ends into day 365 with a best-of-seven series tied 2-2; with no game the season
        // ends, with a game on day 365 it goes on.
        SetDate(364, 30, 12, 3);
        g_League.InPostseason = 1;
        g_League.PlayoffRound = 1;
        g_League.PlayoffRoundCount = 1;
        g_League.PlayoffBestOf[0] = 7;
        g_League.PlayoffTeams[0][0][0] = 1;
        g_League.PlayoffTeams[0][1][0] = 2;
        g_League.PlayoffWins[0][0][0] = 2;
        g_League.PlayoffWins[0][1][0] = 2;
        g_League.ClearSchedule();
        if (c.GameDay) ScheduleGame(c.GameDay, false);
        NoticeLog view;
        SeasonViewScope scope(view);
        EndDay(g_League);
        EXPECT_EQ(g_League.SeasonOver, c.Ends ? 1 : 0) << c.GameDay;
        EXPECT_EQ(g_League.ChampionTeam, 0);
        EXPECT_EQ(view.notices, c.Ends ? std::vector<std::string>{"NO DAYS LEFT FOR THE POSTSEASON|The season ends without a champion."}
                                       : std::vector<std::string>{});
    }
}

// The computer trades until the end of July: from August 1 not even the
// day's chance of a trade is drawn.
TEST_F(EndDayTest, ComputerTradesStopAtTheEndOfJuly) {
    g_League.TradeFrequency = 5;  // a trade day when RandomInt(2) is 1
    g_League.SubLeagues[1].ComputerTradesOn = 1;
    // Each pair is a month and the draws expected: one in July, none in August.
    for (const auto& [month, drawn] : {std::pair{7, 1u}, std::pair{8, 0u}}) {
        SetDate(200, 1, month, 1);
        plat::ClearScriptedDraws();
        plat::ScriptRandomDraws({32767});  // RandomInt(2) = 2: no trade today
        RunComputerTrades(g_League);
        // One draw is scripted, so the draws left is 0 when it was taken and 1 when not.
        EXPECT_EQ(1u - plat::ScriptedDrawsLeft(), drawn) << "month " << month;
    }
    // Cleared so no unused scripted draw reaches a later test.
    plat::ClearScriptedDraws();
}

// A played game still counts as scheduled, and day 366 lies past the year's last day.
TEST_F(EndDayTest, AnyGameScheduledFromLooksAtTheDayAndEveryLaterDay) {
    ScheduleGame(300, true);
    EXPECT_TRUE(AnyGameScheduledFrom(1));
    EXPECT_TRUE(AnyGameScheduledFrom(300));
    EXPECT_FALSE(AnyGameScheduledFrom(301));
    EXPECT_FALSE(AnyGameScheduledFrom(366));
}

} // namespace
