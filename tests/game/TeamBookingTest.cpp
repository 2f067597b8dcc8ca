// The booking of a result on two team records, shared by a game played here
// and the import of one played elsewhere: each split at its edge.
#include <gtest/gtest.h>

#include <functional>

#include "game/PostGame.h"
#include "records/Team.h"

namespace {

// One row of the table below: Name labels failures through SCOPED_TRACE, Booking is passed
// unchanged to BookTeamResult, Before may adjust the fresh records first and may be null, and
// Check reads both records afterwards; every row here supplies a Check.
struct SBookingCase {
    const char* Name;
    STeamBooking Booking;
    std::function<void(CTeamRecord& away, CTeamRecord& home)> Before;
    std::function<void(const CTeamRecord& away, const CTeamRecord& home)> Check;
};

// Builds a home win by the given lead, nine innings unless told otherwise; rows that need more
// change the returned value, as the lambdas below do.
STeamBooking HomeWin(int lead, int innings = 9) {
    STeamBooking b;
    b.AwayWon = false;
    b.WinningLead = lead;
    b.Innings = innings;
    return b;
}

// The rows come in pairs on either side of each split, so a case that moves a boundary by one
// breaks exactly one row of its pair.
TEST(TeamBooking, EachSplitAtItsEdge) {
    const SBookingCase cases[] = {
        {"a one-run win", HomeWin(1), nullptr,
         [](const CTeamRecord& a, const CTeamRecord& h) {
             // A lead of 1 counts as a one-run win for the home record and a one-run loss for the
             // away record.
             EXPECT_EQ(h.OneRunWins, 1);
             EXPECT_EQ(a.OneRunLosses, 1);
         }},
        {"a two-run win is not one", HomeWin(2), nullptr,
         [](const CTeamRecord& a, const CTeamRecord& h) {
             // A lead of 2 is the smallest that lands outside the one-run split, so both counters
             // stay at their zero start.
             EXPECT_EQ(h.OneRunWins, 0);
             EXPECT_EQ(a.OneRunLosses, 0);
         }},
        {"ten innings are extra", HomeWin(3, 10), nullptr,
         [](const CTeamRecord& a, const CTeamRecord& h) {
             // Ten innings is counted as extra while the nine-inning row below is not, which puts
             // the split between 9 and 10.
             EXPECT_EQ(h.ExtraInningWins, 1);
             EXPECT_EQ(a.ExtraInningLosses, 1);
         }},
        {"nine are not", HomeWin(3, 9), nullptr,
         [](const CTeamRecord& a, const CTeamRecord& h) {
             EXPECT_EQ(h.ExtraInningWins, 0);
             EXPECT_EQ(a.ExtraInningLosses, 0);
         }},
        {"the hands of the other side's starter",
         [] {
             // The lambda is called on the spot (the trailing parentheses) so a changed booking
             // can sit in the array initializer.
             STeamBooking b = HomeWin(2);
             b.AwayStarterThrowsRight = true;
             return b;
         }(),
         nullptr,
         [](const CTeamRecord& a, const CTeamRecord& h) {
             // The home winner's split follows the hand of the away starter, who was flagged as
             // throwing right.
             EXPECT_EQ(h.WinsVsRight, 1);
             EXPECT_EQ(h.WinsVsLeft, 0);
             EXPECT_EQ(a.LossesVsLeft, 1);  // the home starter threw left
             EXPECT_EQ(a.LossesVsRight, 0);
         }},
        {"an away win, its record against the home team and the crowd at home",
         [] {
             STeamBooking b = HomeWin(4);
             // AwayWon is flipped on a HomeWin value, so the lead of 4 stays and the home side
             // becomes the loser.
             b.AwayWon = true;
             b.Attendance = 41'202;
             return b;
         }(),
         nullptr,
         [](const CTeamRecord& a, const CTeamRecord& h) {
             EXPECT_EQ(a.AwayWins, 1);
             EXPECT_EQ(h.HomeLosses, 1);
             // WinsAgainst is read at the opponent's number, 7, while LossesAgainst on the next
             // line is read at the number minus one, 2.
             EXPECT_EQ(a.WinsAgainst[h.TeamNumber], 1);
             EXPECT_EQ(h.LossesAgainst[a.TeamNumber - 1], 1);
             // The crowd is added to the home record only, even though the away side won.
             EXPECT_EQ(h.TotalAttendance, 41'202);
             EXPECT_EQ(a.TotalAttendance, 0);
             // After one booking, slot 9 holds 2 for the away winner and 1 for the home loser, so
             // a win and a loss leave different values there.
             EXPECT_EQ(a.LastTen[9], 2);
             EXPECT_EQ(h.LastTen[9], 1);
         }},
        {"streaks turn and go on", HomeWin(1),
         [](CTeamRecord& a, CTeamRecord& h) {
             // Negative streaks count losses here: home enters at three straight losses and turns
             // to 1 with this one-run win, while away goes from -2 to -3.
             h.Streak = -3;
             a.Streak = -2;
         },
         [](const CTeamRecord& a, const CTeamRecord& h) {
             EXPECT_EQ(h.Streak, 1);
             EXPECT_EQ(a.Streak, -3);
             // GamesPlayed starts at zero from the value-initialized record, so one booking makes
             // 1, and one game each gives percentages of 1.0 and 0.0.
             EXPECT_EQ(h.GamesPlayed, 1);
             EXPECT_DOUBLE_EQ(h.WinningPercentage, 1.0);
             EXPECT_DOUBLE_EQ(a.WinningPercentage, 0.0);
         }},
        {"team 40, the last the records against hold", HomeWin(2),
         [](CTeamRecord& a, CTeamRecord&) { a.TeamNumber = 40; },
         [](const CTeamRecord&, const CTeamRecord& h) { EXPECT_EQ(h.WinsAgainst[40], 1); }},
    };
    for (const SBookingCase& c : cases) {
        // Tags any failing expectation in this pass with the row's name, since every row runs
        // inside the one test.
        SCOPED_TRACE(c.Name);
        // Value-initialized records start every counter at zero; the team numbers 3 and 7 are set
        // next, and Before may still replace them, as the team 40 row does.
        CTeamRecord away{}, home{};
        away.TeamNumber = 3;
        home.TeamNumber = 7;
        // Most rows have no Before, so it is tested before the call.
        if (c.Before) c.Before(away, home);
        BookTeamResult(away, home, c.Booking);
        c.Check(away, home);
    }
}

} // namespace
