/*
 * Tests CDaySimulation against a copy of the shipped league, using a scripted view that counts
 * interrupt-key polls and records every notice and game result strip shown. Each test seeds the
 * random generator with 11 and opens a record book visit after the injury table loads; teardown
 * undoes these in reverse order and removes any file-open tap. Results are read back through saved
 * schedule days, g_League's date fields and what the view collected. Every test returns at once
 * when the league copy failed to load, so a missing copy skips rather than fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "game/InjuryTable.h"
#include "news/StoryStore.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/ScheduleDay.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "season/DaySimulation.h"
#include "season/OrganisationChecks.h"
#include "season/RecordBookVisit.h"
#include "support/ShippedLeagueCopy.h"

namespace {

// Records what a run shows and answers as told.
class ScriptedView : public ISeasonView {
public:
    // Counts every poll and answers true only on the poll whose number equals interruptAtPoll;
    // with the default -1 no poll ever matches, and with 1 the very first poll stops the run.
    bool PollInterruptKey() override { return ++polls == interruptAtPoll; }
    // Parts are joined with "|" so a test compares one string, e.g. "NO SCHEDULED GAMES|" when the
    // second part is empty.
    void ShowNotice(const std::string& first, const std::string& second) override {
        notices.push_back(first + "|" + second);
    }
    void ShowNotice3(const std::string& first, const std::string& second, const std::string& third) override {
        notices.push_back(first + "|" + second + "|" + third);
    }
    // One strip per game shown, so the strip count can be checked against the day's used slots.
    void ShowGameResult(const SGameResultStrip& strip) override { strips.push_back(strip); }
    int polls = 0;
    int interruptAtPoll = -1;
    std::vector<std::string> notices;
    std::vector<SGameResultStrip> strips;
};

// A slot with GameId 0 is empty; the comparison adds 1 or 0 per slot.
int UsedSlots(const CScheduleDay& day) {
    int n = 0;
    for (const CGameSlot& slot : day.Games) n += slot.GameId > 0;
    return n;
}

// A slot counts only when it holds a game and that game is marked Played.
int PlayedSlots(const CScheduleDay& day) {
    int n = 0;
    for (const CGameSlot& slot : day.Games) n += slot.GameId > 0 && slot.Played;
    return n;
}

class DaySimulationTest : public ShippedLeagueCopy {
protected:
    DaySimulationTest() : ShippedLeagueCopy({fname::kEras, fname::kInjuryTable}) {}
    // The seed is fixed so every run draws the same games; the book is built only after the injury
    // table is loaded and only for a loaded league.
    void SetUp() override {
        ShippedLeagueCopy::SetUp();
        if (!Loaded()) return;
        LoadInjuryTable();
        plat::SeedRandom(11u);
        book_.emplace();
    }
    // The book goes first, then the tap is cleared so no later test is counted, then the injury
    // types loaded in SetUp are deleted before the base class tears down.
    void TearDown() override {
        book_.reset();
        plat::SetFileOpenTap({});
        g_InjuryTypes.DeleteAll();
        ShippedLeagueCopy::TearDown();
    }
    // Held in an optional so it exists only for a loaded league and is destroyed explicitly in
    // TearDown, before the base teardown.
    std::optional<CRecordBookVisit> book_;
    ScriptedView view_;
};

TEST_F(DaySimulationTest, SimulateDayPlaysEverySlotAndMovesToTheNextDay) {
    if (!Loaded()) return;
    const int today = g_League.CurrentDay;
    CDaySimulation simulation(view_);
    simulation.SimulateDay();
    CScheduleDay day;
    day.Load(today);
    ASSERT_GT(UsedSlots(day), 0);
    EXPECT_EQ(PlayedSlots(day), UsedSlots(day));
    for (const CGameSlot& slot : day.Games) {
        if (slot.GameId == 0) continue;
        // Each finished game must have a winner: unequal runs, at least nine innings, both
        // pitchers of record set and one completion.
        EXPECT_NE(slot.HomeRuns, slot.AwayRuns);
        EXPECT_GE(slot.Innings, 9);
        EXPECT_GT(slot.WinningPitcher, 0);
        EXPECT_GT(slot.LosingPitcher, 0);
        EXPECT_EQ(slot.TimesCompleted, 1);
    }
    EXPECT_EQ(g_League.CurrentDay, today + 1);
    EXPECT_EQ(simulation.DisplayedDay, today);  // a single day stays on the day played
    EXPECT_EQ(static_cast<int>(view_.strips.size()), UsedSlots(day));
}

TEST_F(DaySimulationTest, AKeyStopsTheRunAfterTheCurrentGameAndTheDayCanBeFinishedLater) {
    if (!Loaded()) return;
    const int today = g_League.CurrentDay;
    // With the first poll interrupting, the week run plays exactly one game of today and stops
    // before the day can end.
    view_.interruptAtPoll = 1;
    CDaySimulation simulation(view_);
    simulation.SimulateWeek();
    CScheduleDay day;
    day.Load(today);
    EXPECT_EQ(PlayedSlots(day), 1);
    EXPECT_EQ(g_League.CurrentDay, today);  // no end of day for a day left unfinished

    // Turning the interrupt off lets the same simulation finish the remaining games of the same
    // day and then end it.
    view_.interruptAtPoll = -1;
    simulation.SimulateDay();
    day.Load(today);
    EXPECT_EQ(PlayedSlots(day), UsedSlots(day));
    EXPECT_EQ(g_League.CurrentDay, today + 1);
}

// The players and the record files the days read and write record by record
// are written once, when the run ends, and then hold what the run did.
TEST_F(DaySimulationTest, AWeekFromWednesdayEndsOnMondayAndWritesItsFilesOnceAtTheEnd) {
    if (!Loaded()) return;
    CDaySimulation simulation(view_);
    while (g_League.Weekday != 3) simulation.SimulateDay();
    // Keys are bare file names, since the tap receives full paths and the test checks by name.
    std::map<std::string, int> opens, writes;
    plat::SetFileOpenTap([&](const std::string& path, bool forWriting) {
        const std::string name = std::filesystem::path(path).filename().string();
        ++opens[name];
        if (forWriting) ++writes[name];
    });
    // The loop above leaves the league on Weekday 3; a week run from there stops on Monday
    // (Weekday 1), five days on.
    const int wednesday = g_League.CurrentDay;
    simulation.SimulateWeek();
    plat::SetFileOpenTap({});
    EXPECT_EQ(g_League.Weekday, 1);
    EXPECT_EQ(g_League.CurrentDay, wednesday + 5);
    // Unlike a single day, a week run leaves the displayed day on the new current day.
    EXPECT_EQ(simulation.DisplayedDay, g_League.CurrentDay);
    EXPECT_EQ(writes[fname::kPlayers], 1);
    for (const char* name : {fname::kTeams, fname::kTeams2, fname::kCoaches, fname::kSchedule, fname::kLeague}) {
        EXPECT_EQ(writes[name], 1) << name;
        EXPECT_LE(opens[name], 2) << name;  // read once when the run starts, saved once when it ends
    }

    // Reloading the league file shows that the single save at the end held the day reached in
    // memory.
    const int reached = g_League.CurrentDay;
    g_League.Load();
    EXPECT_EQ(g_League.CurrentDay, reached);
    CScheduleDay day;
    // wednesday + 4 is the last day the run played, so its games must all be saved as played.
    day.Load(wednesday + 4);
    EXPECT_EQ(PlayedSlots(day), UsedSlots(day));
}

TEST_F(DaySimulationTest, EveryDayOfAWeekEndsWithWholeOrganisationsAndFullActiveRosters) {
    if (!Loaded()) return;
    CDaySimulation simulation(view_);
    bool newWeek = false;
    // Eight days always pass at least one Monday, so the checks cover a week turn; every fault
    // found after a day is reported with that day.
    for (int day = 0; day < 8; ++day) {
        simulation.SimulateDay();
        newWeek = newWeek || g_League.Weekday == 1;
        for (const std::string& fault : OrganisationFaults()) ADD_FAILURE() << "day " << day << ": " << fault;
    }
    EXPECT_TRUE(newWeek);
}

// A league whose schedule holds only its opening day and the day after.
class ShortScheduleTest : public DaySimulationTest {
protected:
    // Today's and tomorrow's schedule days are read before the schedule is cleared, then only
    // these two are saved back.
    void SetUp() override {
        DaySimulationTest::SetUp();
        if (!Loaded()) return;
        const int first = g_League.CurrentDay;
        CScheduleDay days[2];
        days[0].Load(first);
        days[1].Load(first + 1);
        g_League.ClearSchedule();
        days[0].Save(first);
        days[1].Save(first + 1);
    }
};

TEST_F(ShortScheduleTest, SimulateSeasonStoppingBeforePlayoffsEndsWhenThePostseasonBegins) {
    if (!Loaded()) return;
    const int first = g_League.CurrentDay;
    CDaySimulation simulation(view_);
    // Passing true stops the season run once the regular season is over.
    simulation.SimulateSeason(true);
    EXPECT_TRUE(g_League.InPostseason || g_League.SeasonOver);
    // Teams level at the top of a division after two days play tie-breaks first.
    EXPECT_GE(g_League.CurrentDay, first + 2);
    // Every day from the opening day up to the one before the current day must be fully played.
    for (int d = first; d < g_League.CurrentDay; ++d) {
        CScheduleDay day;
        day.Load(d);
        EXPECT_EQ(PlayedSlots(day), UsedSlots(day));
    }
    EXPECT_TRUE(view_.notices.empty());
}

TEST_F(ShortScheduleTest, ARunWithNothingLeftToPlayStopsAndSaysSo) {
    if (!Loaded()) return;
    // Clearing again removes even the two saved days, so nothing at all is scheduled.
    g_League.ClearSchedule();
    CDaySimulation simulation(view_);
    simulation.SimulateSeason(false);
    EXPECT_EQ(g_League.SeasonOver, 0);
    EXPECT_EQ(view_.notices, (std::vector<std::string>{"CREATE A SCHEDULE!|(League Setup)", "NO SCHEDULED GAMES|"}));
}

TEST_F(DaySimulationTest, APastDayFinishedFromItsCardDoesNotMoveTheDate) {
    if (!Loaded()) return;
    const int today = g_League.CurrentDay;
    CDaySimulation simulation(view_);
    // Showing tomorrow's card and playing each used slot from it plays that day's games without
    // making it the current day.
    simulation.DisplayedDay = today + 1;
    CScheduleDay day;
    day.Load(today + 1);
    for (int slot = 0; slot < kGameSlotsPerDay; ++slot)
        if (day.Games[slot].GameId > 0) simulation.PlayGame(slot, true);
    day.Load(today + 1);
    EXPECT_EQ(PlayedSlots(day), UsedSlots(day));
    EXPECT_EQ(g_League.CurrentDay, today);
}

// A game played from the card of a coming day is booked on that day: a
// game log entry dated with the card's date, the month line of its month;
// the league's date stays today's.
TEST_F(DaySimulationTest, AGamePlayedFromAComingDaysCardIsBookedOnThatDay) {
    if (!Loaded()) return;
    // Date fields are kept to prove at the end that playing a coming day's game leaves the
    // league's date untouched.
    const std::int16_t today[] = {g_League.Day, g_League.Month, g_League.Year, g_League.Weekday};
    // The first day of the next month that has a game.
    int comingDay = g_League.CurrentDay + 1;
    CScheduleDay day;
    // Searches from tomorrow through the year's last day for the first day in another month with a
    // game in slot 0; the assert fails if none exists.
    for (; comingDay <= kDaysPerYear; ++comingDay) {
        day.Load(comingDay);
        if (day.Month != g_League.Month && day.Games[0].GameId > 0) break;
    }
    ASSERT_LE(comingDay, kDaysPerYear);
    CTeam away;
    away.Load(day.Games[0].AwayTeam);
    // Months are clamped to 4..9 and shifted to 0..5, e.g. June (6) gives 2, March gives 0,
    // October gives 5.
    const int monthIndex = std::clamp<int>(day.Month, 4, 9) - 4;
    std::map<int, int> logsBefore;
    // Only the away team's active, filled slots are recorded, each with its game log count before
    // the game.
    for (int slot = kActiveSlots.First; slot < kActiveSlots.End; ++slot)
        if (const int id = away.PlayerSlots[slot]; id > 0) logsBefore[id] = g_Players[id - 1]->BattingGameLogCount;
    CDaySimulation simulation(view_);
    simulation.DisplayedDay = comingDay;
    simulation.PlayGame(0, true);
    day.Load(comingDay);
    ASSERT_TRUE(day.Games[0].Played);
    int logged = 0;
    for (const auto& [id, before] : logsBefore) {
        const CPlayer& p = *g_Players[id - 1];
        // A player who did not bat keeps his count; otherwise his new entry sits at the old count
        // as index.
        if (p.BattingGameLogCount == before) continue;
        ++logged;
        const BattingGameLogEntry& entry = p.BattingGameLog[before];
        EXPECT_EQ(entry.Day, day.Day) << id;
        EXPECT_EQ(entry.Month, day.Month) << id;
        EXPECT_EQ(p.MonthBatting[monthIndex].PlateAppearances, p.SeasonBatting.PlateAppearances) << id;
    }
    // At least nine away players must have logged the game, a full batting order.
    EXPECT_GE(logged, 9);
    const std::int16_t after[] = {g_League.Day, g_League.Month, g_League.Year, g_League.Weekday};
    EXPECT_TRUE(std::equal(std::begin(today), std::end(today), std::begin(after)));
}

// A FIFO in place of a news log or of the next story files: opening it to
// write would wait for a reader that never comes. The day is played with
// the logs refused, and the logs written directly are refused too.
TEST_F(DaySimulationTest, AFifoInPlaceOfANewsLogDoesNotHoldUpTheDay) {
    if (!Loaded()) return;
    std::vector<std::string> fifos;
    for (const char* log : {"today.txt", "lnews.txt", "linj.txt", "ltrans.txt"})
        fifos.push_back(LeagueSubPath(fname::kNewsFolder, log));
    // Covers the thirty story file numbers following the current story count.
    for (int n = ReadStoryCount() + 1; n <= ReadStoryCount() + 30; ++n) fifos.push_back(StoryFilePath(n));
    for (const std::string& path : fifos) {
        // Any existing file is removed first so mkfifo can create the FIFO at that path; the
        // assert stops the test if it cannot.
        std::filesystem::remove(path);
        ASSERT_EQ(mkfifo(path.c_str(), 0644), 0) << path;
    }
    const int today = g_League.CurrentDay;
    CDaySimulation simulation(view_);
    simulation.SimulateDay();
    EXPECT_EQ(g_League.CurrentDay, today + 1);
    // After the day, each log and a new story headline are written directly as well.
    g_League.AppendNews("1 news");
    g_League.AppendInjuryNews("1 injury");
    g_League.AppendTransaction("1 transaction");
    NewStoryEntry().WriteHeadline("HEADLINE");
    // Each path must still be a FIFO, so nothing replaced it with an ordinary file.
    for (const std::string& path : fifos) EXPECT_TRUE(std::filesystem::is_fifo(path)) << path;
}

} // namespace

namespace {

// A human-managed team that cannot take the field (a short active roster, no
// starting pitcher): the manager is told what is missing and the team menu's
// page where he fixes it before anything is played, from a day's run and
// from the game's card alike; a whole one plays.
TEST_F(DaySimulationTest, AHumanManagedTeamThatIsShortIsToldAndNothingIsPlayed) {
    if (!Loaded()) return;
    const int today = g_League.CurrentDay;
    CScheduleDay day;
    day.Load(today);
    ASSERT_GT(day.Games[0].GameId, 0);
    const int n = day.Games[0].AwayTeam;
    CTeam loaded;
    loaded.Load(n);
    // The unchanged record is kept so each case starts again from the same team.
    const CTeamRecord original = loaded.Record();
    const std::string name = ReadFixedBuffer(original.Name);
    const std::string kMoveUp = "Move a player up on the team menu's \"Transactions\" page.";
    const std::string kSetRotation = "Click \"Generate Auto-Staff\" on the team menu's \"Pitching staff\" page.";
    struct SCase {
        const char* Name;
        int ActiveRemoved;
        bool DropStarter;
        std::string Notice;  // empty: the day is played
    };
    // Removing 10 of 25 active players gives the "15 of 25" text; the "both" case names both
    // faults in one line with the roster advice.
    const SCase cases[] = {
        {"short", 10, false, name + " cannot play:|15 of 25 active players!|" + kMoveUp},
        {"no starter", 0, true, name + " cannot play:|no starting pitcher!|" + kSetRotation},
        {"both", 10, true, name + " cannot play:|15 of 25 active players, no starting pitcher!|" + kMoveUp},
        {"whole", 0, false, ""},
    };
    for (const SCase& c : cases) {
        CTeam team;
        team.Load(n);
        team.Record() = original;
        team.IsHumanControlled = 1;
        int removed = 0;
        // Up to ActiveRemoved filled active slots are emptied, skipping empty slots and the next
        // starter, so the "short" case keeps its starting pitcher.
        for (int slot = kActiveSlots.First; slot < kActiveSlots.End && removed < c.ActiveRemoved; ++slot) {
            const int id = team.PlayerSlots[slot];
            if (id == 0 || id == team.Rotation[team.NextStarter - 1]) continue;
            team.PlayerSlots[slot] = 0;
            ++removed;
        }
        // Rotation is indexed from 1 through NextStarter, hence the minus one.
        if (c.DropStarter) team.Rotation[team.NextStarter - 1] = 0;
        team.Save(n);
        view_.notices.clear();
        CDaySimulation simulation(view_);
        // Both the card and the day's run are tried; each shows the same notice once, nothing is
        // played, a stop is requested and the date stays, so the next case starts on the same day.
        if (!c.Notice.empty()) {
            simulation.PlayGame(0, true);
            simulation.SimulateDay();
            day.Load(today);
            EXPECT_EQ(PlayedSlots(day), 0) << c.Name;
            EXPECT_EQ(simulation.StopRequested, 1) << c.Name;
            EXPECT_EQ(g_League.CurrentDay, today) << c.Name;
            EXPECT_EQ(view_.notices, (std::vector<std::string>{c.Notice, c.Notice})) << c.Name;
        } else {
            // The whole team is the last case, so only its day moves the date forward.
            simulation.SimulateDay();
            EXPECT_EQ(g_League.CurrentDay, today + 1) << c.Name;
            EXPECT_TRUE(view_.notices.empty()) << c.Name;
        }
    }
}

} // namespace
