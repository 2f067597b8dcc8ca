// A copy of the league whose home team has another ticket price than the
// league (its manager set his own, or the commissioner changed the league's
// after the league was sent) books another gate for the same crowd: the
// game is taken, and the league books its own price times the crowd. A copy
// whose home park holds more or fewer than the league's draws a crowd the
// league's park cannot: the game is refused as the copy's park differing,
// not as a forgery.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Attendance.h"
#include "records/Park.h"
#include "records/Random.h"
#include "season/gameimport/GameImportFixture.h"

namespace {

using namespace gameimport;

// Sets the home team's ticket price of the open league.
void SetTicketPrice(int teamNumber, int price) {
    CTeam team;
    team.Load(teamNumber);
    team.TicketPrice = price;
    ASSERT_TRUE(team.SaveInPlace());
}

TEST_F(GameImportTest, TheGateIsTheLeaguesTicketPriceTimesTheCrowd) {
    if (!Loaded()) return;
    ASSERT_TRUE(g_League.FinancesOn);
    const std::vector<int> slots = GameSlotsOfToday();
    ASSERT_FALSE(slots.empty());
    const int home = HomeTeamOfToday(slots.front());
    CTeam team;
    team.Load(home);
    const int price = team.TicketPrice;
    struct SCase {
        const char* Name;
        int CopysPrice;     // the home team's on the copy that played the game
        int LeaguesPrice;   // the league's at the import
        int GateForgedBy;   // fans the file's gate counts beyond the crowd
        bool Taken;
    };
    const SCase cases[] = {
        {"the commissioner changed the price after the league was sent", price, price + 2, 0, true},
        {"the manager set his own price on his copy", price - 2, price, 0, true},
        {"a gate of one fan more than the copy's price takes", price - 2, price, 1, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_NO_FATAL_FAILURE(SetTicketPrice(home, c.CopysPrice));
        const SPlayedGame played = PlaySlot(slots.front());
        Rewind();
        ASSERT_NO_FATAL_FAILURE(SetTicketPrice(home, c.LeaguesPrice));
        SGameResultFile file;
        ASSERT_TRUE(ParseGameResultFile(played.File, file));
        ASSERT_EQ(file.Home.Team.TicketPrice, c.CopysPrice);
        file.Home.Team.AttendanceRevenue += c.GateForgedBy * c.CopysPrice;
        const CTeamRecord before = LeagueTeam(file.Home);
        const auto files = LeagueFilesWithoutResult(played.Id);
        WriteFile(played.Id, FileBytes(file));
        view_.notices.clear();
        const bool taken = ImportGameResult(played.Id, g_League.CurrentDay, false, view_);
        const std::string notice = view_.notices.empty() ? "" : view_.notices.back();
        EXPECT_EQ(taken, c.Taken) << notice;
        if (!c.Taken) {
            EXPECT_EQ(notice, "Invalid file !|" + GameResultFilePath(played.Id) + ": it gives team " +
                                  std::to_string(home) + " other money than the game");
            EXPECT_TRUE(LeagueFilesWithoutResult(played.Id) == files);
        } else {
            const CTeamRecord after = LeagueTeam(file.Home);
            const int crowd = file.Home.Team.TotalAttendance - before.TotalAttendance;
            EXPECT_EQ(after.TotalAttendance, file.Home.Team.TotalAttendance);
            EXPECT_EQ(after.TicketPrice, c.LeaguesPrice);
            EXPECT_EQ(after.AttendanceRevenue - before.AttendanceRevenue, RoundToInt(double(c.LeaguesPrice) * crowd));
            EXPECT_NE(after.AttendanceRevenue, file.Home.Team.AttendanceRevenue);
            // The draws of the money are the file's.
            EXPECT_EQ(after.MerchandisingRevenue, file.Home.Team.MerchandisingRevenue);
            EXPECT_EQ(after.BroadcastingRevenue, file.Home.Team.BroadcastingRevenue);
        }
        Rewind();
    }
}

// A game really played on a copy whose park holds more, or fewer, than the
// league's draws a crowd the league's park cannot: the notice says the park
// differs, and nothing changes.
TEST_F(GameImportTest, ACopysOtherParkIsToldAsItsParkDiffering) {
    if (!Loaded()) return;
    const std::vector<int> slots = GameSlotsOfToday();
    ASSERT_FALSE(slots.empty());
    const int home = HomeTeamOfToday(slots.front());
    CTeam team;
    team.Load(home);
    CPark park;
    park.Load(team.HomePark);
    const SCrowdRange crowds = RegularSeasonCrowds(park.Capacity);
    ASSERT_GT(crowds.Least, RegularSeasonCrowds(0).Most) << "a park of " << park.Capacity << " seats";
    // The copy's park holds as many as a park may, or no one.
    for (const int capacity : {kMaxParkCapacity, 0}) {
        SCOPED_TRACE(capacity);
        CPark other = park;
        other.Capacity = capacity;
        other.Save(team.HomePark);
        const SPlayedGame played = PlaySlot(slots.front());
        Rewind();
        ASSERT_GT(played.Id, 0);
        SGameResultFile file;
        ASSERT_TRUE(ParseGameResultFile(played.File, file));
        ASSERT_FALSE(crowds.Holds(file.Home.Team.TotalAttendance - LeagueTeam(file.Home).TotalAttendance));
        WriteFile(played.Id, played.File);
        const auto files = LeagueFilesWithoutResult(played.Id);
        view_.notices.clear();
        EXPECT_FALSE(ImportGameResult(played.Id, g_League.CurrentDay, true, view_));
        ASSERT_EQ(view_.notices.size(), 1u);
        EXPECT_EQ(view_.notices[0], "Game " + std::to_string(played.Id) +
                                        " is not imported.|The manager's copy of the league is " +
                                        OutOfStepWords(home, EOutOfStep::TeamPark) +
                                        "|He should update his copy and replay the game.");
        EXPECT_TRUE(LeagueFilesWithoutResult(played.Id) == files);
    }
}

} // namespace
