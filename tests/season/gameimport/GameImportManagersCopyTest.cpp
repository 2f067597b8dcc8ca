// A manager plays his team's games on his own copy of an internet league
// and the league imports them, while each lives its own days: the league
// applies each game to its own records. Team 2 is the manager's; it plays
// at team 1 on days 91-93 (the away series) and hosts team 4 on days 94-96
// (the home series; day 94 is a Sunday, whose end rolls the week). Each
// series starts from a copy made afresh from the league on its first day,
// and the manager's copy is kept in one of three ways:
//
//  - ahead in one sitting: he plays the series' three games from their
//    cards at once, ending no day on his copy;
//  - day by day: he plays each day's game and his copy simulates the rest
//    of its day with its own draws;
//  - refreshed before each game: his copy is made afresh every day.
//
// The league imports each day's file, then simulates the rest of its day
// with its own draws. Every game is taken, and after each the league holds
// its own value of every field no game changes, and on each player's
// season lines its counts from before plus his game line. A copy that lived
// its own days past the series plays a game of a team whose other games
// it played otherwise: the league refuses it as out of step and changes
// nothing.
//
// The suite runs the three ways with the minors on (the shipped setting,
// and the copy then plays farm games the league does not) and one with
// them off; the rest of the matrix is a run by hand (DISABLED_,
// --gtest_also_run_disabled_tests). A refused game is played by the league
// itself, so that a run names every refusal; a later failure of the series
// says it came after one.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "season/gameimport/LeagueCopiesFixture.h"

namespace {

using namespace gameimport;

constexpr int kLeague = 0;
constexpr int kManagersCopy = 1;
constexpr const char* kCopyNames[2] = {"the league", "the manager's copy"};

constexpr int kOpeningDay = 91;
constexpr int kHomeSeriesDay = 94;
constexpr int kSeriesDays = 3;
constexpr int kVisitedTeam = 1;   // hosts team 2 on 91-93
constexpr int kVisitingTeam = 4;  // at team 3 on 91-93, at team 2 on 94-96
constexpr int kSunday = 7;

enum class EKeeping { AheadInOneSitting, DayByDayOwnDays, RefreshedBeforeEachGame };

struct SCopyCase {
    const char* Name;
    EKeeping Keeping;
    bool SimulateMinors;
};

void PrintTo(const SCopyCase& c, std::ostream* os) { *os << c.Name; }

class ManagersCopyImportTest : public LeagueCopiesTest, public testing::WithParamInterface<SCopyCase> {
protected:
    void SetUp() override {
        LeagueCopiesTest::SetUp();
        if (!Loaded()) return;
        ASSERT_NO_FATAL_FAILURE(ExpectShippedSchedule());
        ASSERT_NO_FATAL_FAILURE(SetUpCopies(GetParam().SimulateMinors, kCopyNames));
    }

    // The days and games the cases are written for.
    static void ExpectShippedSchedule() {
        ASSERT_EQ(g_League.CurrentDay, kOpeningDay);
        const auto game = [](int team, int day) {
            CScheduleDay schedule;
            schedule.Load(day);
            const int slot = SlotOfTeam(team, day);
            if (slot < 0) return std::pair{0, 0};
            return std::pair{int{schedule.Games[slot].AwayTeam}, int{schedule.Games[slot].HomeTeam}};
        };
        for (int day = kOpeningDay; day < kOpeningDay + kSeriesDays; ++day) {
            ASSERT_EQ(game(kManagersTeam, day), std::pair(kManagersTeam, kVisitedTeam)) << "day " << day;
            ASSERT_EQ(game(kVisitingTeam, day), std::pair(kVisitingTeam, 3)) << "day " << day;
        }
        for (int day = kHomeSeriesDay; day < kHomeSeriesDay + kSeriesDays; ++day)
            ASSERT_EQ(game(kManagersTeam, day), std::pair(kVisitingTeam, kManagersTeam)) << "day " << day;
        CScheduleDay sunday;
        sunday.Load(kHomeSeriesDay);
        ASSERT_EQ(sunday.Weekday, kSunday);
    }

    std::string Where(int day) const {
        return std::string(GetParam().Name) + ", day " + std::to_string(day) +
               (refusedBefore_ ? " (after an earlier refusal: the league played that game itself)" : "");
    }

    // The league lives the days before the series on its own.
    void LeagueLivesTo(int day) {
        Open(kLeague);
        for (int today = g_League.CurrentDay; today < day; ++today) {
            EndOwnDay(Where(today));
            if (g_League.CurrentDay != today + 1) return;  // told by EndOwnDay
        }
    }

    // Imports the manager's file of today's game into the league and checks
    // what it left; then the league simulates the rest of its day. A
    // refused game is played by the league itself, so that the run goes
    // on.
    void LeagueImports(const std::string& file) {
        Open(kLeague);
        const int today = g_League.CurrentDay;
        const std::string where = Where(today);
        CScheduleDay schedule;
        schedule.Load(today);
        const CGameSlot slot = schedule.Games[SlotOfTeam(kManagersTeam, today)];
        const std::string game = "game " + std::to_string(slot.GameId) + " (team " + std::to_string(slot.AwayTeam) +
                                 " at team " + std::to_string(slot.HomeTeam) + ")";
        if (!file.empty()) {
            WriteFile(slot.GameId, file);
            SGameResultFile read;
            EXPECT_TRUE(ReadGameResultFile(GameResultFilePath(slot.GameId), read)) << where << ", " << game;
            // The case holds only while the copy's own days moved no player
            // of the game (a refusal then is right).
            EXPECT_EQ(MovedPlayer(read), "") << where << ", " << game << ": the copy's own days moved a player of "
                                             << "the game; another seed of the copy is needed";
            const SLeagueBefore before = LeagueBefore(slot.AwayTeam, slot.HomeTeam);
            std::string notice;
            if (TryImport(slot.GameId, file, notice)) {
                EXPECT_EQ(g_League.CurrentDay, today) << where << ", " << game << ": the import ended the day";
                EXPECT_EQ(OwnValuesProblem(before), "") << where << ", " << game << " from " << kCopyNames[kManagersCopy]
                                                        << ": the league did not keep its own value";
                EXPECT_EQ(GameCountsProblem(before, read), "") << where << ", " << game << " from "
                                                               << kCopyNames[kManagersCopy];
            } else {
                ADD_FAILURE() << where << ": the league refuses " << game << " from " << kCopyNames[kManagersCopy]
                              << ": " << notice;
                refusedBefore_ = true;
                PlayCard(kManagersTeam, today, where + " (the league plays the refused game)");
            }
        }
        EndOwnDay(where);
    }

    // The manager's copy plays its team's game of the day from its card.
    std::string ManagerPlays(int day) {
        Open(kManagersCopy);
        plat::SeedRandom(SeedOf(kManagersCopy, day) + 500u);
        return PlayCard(kManagersTeam, day, Where(day) + ", " + kCopyNames[kManagersCopy]);
    }

    // One series kept as the case says, from its first day.
    void PlaySeries(int first) {
        LeagueLivesTo(first);
        ASSERT_EQ(g_League.CurrentDay, first) << GetParam().Name << ": the league did not reach the series";
        RefreshFrom(kLeague);
        refusedBefore_ = false;
        switch (GetParam().Keeping) {
        case EKeeping::AheadInOneSitting: {
            std::vector<std::string> files;
            for (int day = first; day < first + kSeriesDays; ++day) files.push_back(ManagerPlays(day));
            for (const std::string& file : files) LeagueImports(file);
            break;
        }
        case EKeeping::DayByDayOwnDays:
            for (int day = first; day < first + kSeriesDays; ++day) {
                const std::string file = ManagerPlays(day);
                EndOwnDay(Where(day) + ", " + kCopyNames[kManagersCopy]);
                LeagueImports(file);
            }
            break;
        case EKeeping::RefreshedBeforeEachGame:
            for (int day = first; day < first + kSeriesDays; ++day) {
                if (day != first) RefreshFrom(kLeague);
                LeagueImports(ManagerPlays(day));
            }
            break;
        }
    }

    bool refusedBefore_ = false;
};

TEST_P(ManagersCopyImportTest, EveryGameOfBothSeriesIsTakenAndAppliedToTheLeaguesOwnRecords) {
    if (!Loaded()) return;
    PlaySeries(kOpeningDay);
    PlaySeries(kHomeSeriesDay);
}

// The manager's copy, made on the opening day, lives its own days through
// the away series (the league takes its games); its team 4 played its
// games at team 3 with the copy's draws, the league's with its own. The
// first game of the home series names team 4's players with games the
// league does not hold: refused as out of step, the league untouched.
class CopyPastTheSeriesImportTest : public ManagersCopyImportTest {};

TEST_P(CopyPastTheSeriesImportTest, AGameOfATeamWhoseOtherGamesTheCopyPlayedItselfIsRefusedAsOutOfStep) {
    if (!Loaded()) return;
    PlaySeries(kOpeningDay);
    ASSERT_EQ(g_League.CurrentDay, kHomeSeriesDay);
    // The scenario holds: the copies' team 4 parted.
    {
        Open(kLeague);
        CTeam league;
        league.Load(kVisitingTeam);
        const std::string copies = ReadWholeFile((fs::path(FolderOf(kManagersCopy)) / fname::kTeams).string());
        ASSERT_GE(copies.size(), (kVisitingTeam + 1) * sizeof(CTeamRecord));
        CTeamRecord copy{};
        std::memcpy(&copy, copies.data() + kVisitingTeam * sizeof(CTeamRecord), sizeof copy);
        ASSERT_NE(FirstDifferenceOfClass(TeamFieldTable(), EFieldClass::Derived, &league.Record(), &copy), "")
            << "the copy's team 4 holds the league's games: other seeds are needed";
    }
    const std::string where = Where(kHomeSeriesDay);
    const std::string file = ManagerPlays(kHomeSeriesDay);
    ASSERT_FALSE(file.empty());
    Open(kLeague);
    const int id = [] {
        CScheduleDay schedule;
        schedule.Load(kHomeSeriesDay);
        return schedule.Games[SlotOfTeam(kManagersTeam, kHomeSeriesDay)].GameId;
    }();
    WriteFile(id, file);
    const auto before = LeagueFiles();
    std::string notice;
    EXPECT_FALSE(TryImport(id, file, notice)) << where << ": the league takes game " << id << " from "
                                             << kCopyNames[kManagersCopy];
    EXPECT_TRUE(notice.find(OutOfStepFor(kVisitingTeam)) != std::string::npos)
        << where << ", game " << id << " from " << kCopyNames[kManagersCopy] << " is not refused as out of step "
        << "for team " << kVisitingTeam << ": " << notice;
    const auto after = LeagueFiles();
    for (const auto& [path, bytes] : before) {
        const auto now = after.find(path);
        EXPECT_TRUE(now != after.end() && now->second == bytes)
            << where << ", game " << id << ": the refusal changed " << path;
    }
    EXPECT_EQ(after.size(), before.size()) << where << ", game " << id << ": the refusal left other files";
}

const auto kCaseName = [](const testing::TestParamInfo<SCopyCase>& info) { return std::string(info.param.Name); };

// Each case its own suite, so that CTest runs them side by side.
#define VELK_COPY_CASE(prefix, Fixture, keeping, minors)                                                 \
    INSTANTIATE_TEST_SUITE_P(prefix, Fixture, testing::Values(SCopyCase{#prefix, EKeeping::keeping, minors}), \
                             kCaseName)

VELK_COPY_CASE(AheadMinors, ManagersCopyImportTest, AheadInOneSitting, true);
VELK_COPY_CASE(OwnDaysMinors, ManagersCopyImportTest, DayByDayOwnDays, true);
VELK_COPY_CASE(RefreshedMinors, ManagersCopyImportTest, RefreshedBeforeEachGame, true);
VELK_COPY_CASE(OwnDaysNoMinors, ManagersCopyImportTest, DayByDayOwnDays, false);
VELK_COPY_CASE(PastTheSeriesMinors, CopyPastTheSeriesImportTest, DayByDayOwnDays, true);
// The rest of the matrix, by hand.
VELK_COPY_CASE(DISABLED_AheadNoMinors, ManagersCopyImportTest, AheadInOneSitting, false);
VELK_COPY_CASE(DISABLED_RefreshedNoMinors, ManagersCopyImportTest, RefreshedBeforeEachGame, false);
VELK_COPY_CASE(DISABLED_PastTheSeriesNoMinors, CopyPastTheSeriesImportTest, DayByDayOwnDays, false);

} // namespace
