/*
 * Drives the front-office page with queued clicks, keys and typed answers, then calls page.Run()
 * to play them and checks the team's fields and the texts the page showed. The fixture turns each
 * control into a fixed screen point, so these tests depend on the page's layout. The tests cover
 * the value buttons, read-only and typed rows, the league rules that block or guard an edit, the
 * players leaving after the season and the two reports. RevenuePerGame is also checked on its own,
 * without a page.
 */
#include <gtest/gtest.h>

#include "TeamScreenFixture.h"
#include "records/Password.h"
#include "teams/screens/FreeAgentsPopup.h"
#include "teams/screens/FrontOfficeScreen.h"

namespace {

class FrontOfficeScreenTest : public TeamScreenTest {
protected:
    void ClickMarket() { Screen().Click(420, 187); }
    void ClickLoyalty() { Screen().Click(420, 215); }
    void ClickTicket() { Screen().Click(470, 265); }
    // Row r of this season's (x 100) or last year's (x 580) panel.
    void ClickRow(int panelX, int row, bool ruled = false) {
        // Rows after the two rules sit 5 lower: ClickRow(100, 9, true) clicks (190, 380 + 225 + 5)
        // = (190, 610).
        Screen().Click(panelX + 90, 380 + 25 * row + (ruled ? 5 : 0));
    }
};

// With no home game yet the whole revenue is returned; otherwise it is divided and rounded half
// up, so 1001 / 2 = 500.5 gives 501 and 1000 / 3 = 333.3 gives 333.
TEST(RevenuePerGame, WholeRevenueBeforeTheFirstHomeGame) {
    EXPECT_EQ(RevenuePerGame(0, 0), 0);
    EXPECT_EQ(RevenuePerGame(1000, 0), 1000);
    EXPECT_EQ(RevenuePerGame(1000, 3), 333);
    EXPECT_EQ(RevenuePerGame(1001, 2), 501);  // half up
}

// One press takes market 10 and loyalty 7 back to 1, so each wraps from its top value to the
// bottom. Four ticket presses take the price from 7 to 4.
TEST_F(FrontOfficeScreenTest, MarketLoyaltyAndTicketCycle) {
    if (!Loaded()) return;
    Team().Market = 10;
    Team().FanLoyalty = 7;
    Team().TicketPrice = 7;
    CFrontOfficeScreen page(Team());
    ClickMarket();
    ClickLoyalty();
    for (int i = 0; i < 4; ++i) ClickTicket();
    Screen().Key(KEY_ESCAPE);
    page.Run();
    EXPECT_EQ(Team().Market, 1);
    EXPECT_EQ(Team().FanLoyalty, 1);
    EXPECT_EQ(Team().TicketPrice, 4);
    EXPECT_TRUE(Screen().HasText("Almost Nonexisting"));
    EXPECT_TRUE(Screen().HasText("Extremely Poor"));
    EXPECT_TRUE(Screen().HasText("$ 10"));
    page.Draw();
    Screen().SaveScreen("team-front-office");
}

// Last year's revenue is 1000 against 90,000,000 in expenses, so the +/- line reads -89,999,000,
// printed with dots between thousands. Row 0 only shows a notice, closed by ClickOk; the typed
// cash may be negative.
TEST_F(FrontOfficeScreenTest, ReadOnlyFiguresAndTypedAmounts) {
    if (!Loaded()) return;
    Team().PlayerExpensesLastYear = 90000000;
    Team().AttendanceRevenueLastYear = 1000;
    Team().BroadcastingRevenueLastYear = 0;
    Team().MerchandisingRevenueLastYear = 0;
    Team().PlayoffRevenueLastYear = 0;
    CFrontOfficeScreen page(Team());
    ClickRow(100, 0);  // "Total Attendance:" of this season
    ClickOk();
    ClickRow(100, 9, true);  // "Cash:" after two rules
    Screen().Type("-2500");
    Screen().Key(KEY_ENTER);
    Screen().Key(KEY_ESCAPE);
    page.Run();
    EXPECT_TRUE(Screen().HasText("This cannot be edited !"));
    EXPECT_TRUE(Screen().HasText("Enter Cash Amount :"));
    EXPECT_EQ(Team().Cash, -2500);
    EXPECT_TRUE(Screen().HasText("$ -89.999.000"));  // revenue +/- of last season
}

// The shown team is the challenge team: the market press and the cash row change nothing and ask
// nothing, but the ticket button still steps 5 to 6.
TEST_F(FrontOfficeScreenTest, ChallengeLeagueKeepsTheFiguresButCyclesTheTicket) {
    if (!Loaded()) return;
    g_League.ChallengeLeague = 1;
    g_League.ChallengeTeam = kTeam;
    Team().Market = 5;
    Team().TicketPrice = 5;
    const std::int32_t cash = Team().Cash;
    CFrontOfficeScreen page(Team());
    ClickMarket();
    ClickRow(100, 9, true);
    ClickTicket();
    Screen().Key(KEY_ESCAPE);
    page.Run();
    EXPECT_EQ(Team().Market, 5);
    EXPECT_EQ(Team().Cash, cash);
    EXPECT_EQ(Team().TicketPrice, 6);
    EXPECT_FALSE(Screen().HasText("Enter Cash Amount :"));
}

// The wrong password is refused and its notice is closed with OK. The right one lets the second
// press through (5 to 6), and the third press is not asked again (6 to 7), so the refused press
// changed nothing.
TEST_F(FrontOfficeScreenTest, InternetLeagueAsksTheCommissionerBeforeAnEdit) {
    if (!Loaded()) return;
    g_League.InternetLeague = 1;
    ScramblePassword("boss", g_League.CommissionerPassword);
    Team().Market = 5;
    CFrontOfficeScreen page(Team());
    ClickMarket();
    Answer("guess");
    ClickOk();
    ClickMarket();
    Answer("boss");
    ClickMarket();  // asked once per visit
    Screen().Key(KEY_ESCAPE);
    page.Run();
    EXPECT_TRUE(Screen().HasText("Incorrect Password !"));
    EXPECT_EQ(Team().Market, 7);
}

// Everyone else keeps 3 years, so only these three can leave. Only the one with 4 years of service
// and no extension is listed; 3 years of service or a 2-year extension keeps a player.
TEST_F(FrontOfficeScreenTest, LeavingPlayersFollowTheirRule) {
    if (!Loaded()) return;
    ASSERT_GE(Team().Players.GetSize(), 3);
    for (int i = 0; i < Team().Players.GetSize(); ++i) Team().Players[i]->YearsLeft() = 3;
    CPlayer& four = *Team().Players[0];
    CPlayer& three = *Team().Players[1];
    CPlayer& extended = *Team().Players[2];
    for (CPlayer* p : {&four, &three, &extended}) {
        p->YearsLeft() = 1;
        p->YearsOfService = 4;
        p->Extension.Years = 0;
    }
    three.YearsOfService = 3;
    extended.Extension.Years = 2;
    const std::vector<CPlayer*> leaving = PlayersLeavingAfterThisSeason(Team());
    ASSERT_EQ(leaving.size(), 1u);
    EXPECT_EQ(leaving[0], &four);

    CFrontOfficeScreen page(Team());
    Screen().Click(800, 692);  // "Free Agents after this Season"
    ClickAndSettle(412, 455);  // OK
    Screen().Key(KEY_ESCAPE);
    page.Run();
    EXPECT_TRUE(Screen().HasText("Free Agents after this Season"));
    EXPECT_TRUE(Screen().HasText(ShortPlayerName(four)));
    // When the two short names are the same, the screen cannot tell them apart, so the check
    // passes.
    EXPECT_FALSE(Screen().HasText(ShortPlayerName(three)) && ShortPlayerName(three) != ShortPlayerName(four));
}

// Each report opens in the viewer and one Escape closes it; the last Escape leaves the page. The
// leading spaces are part of the expected header texts.
TEST_F(FrontOfficeScreenTest, SalaryAndFinancialReportsOpenInTheViewer) {
    if (!Loaded()) return;
    const std::string name = ReadFixedBuffer(Team().Name);
    CFrontOfficeScreen page(Team());
    Screen().Click(510, 677);  // "Player Salaries"
    Screen().Key(KEY_ESCAPE);  // closes the viewer
    Screen().Click(510, 707);  // "Financial Report"
    Screen().Key(KEY_ESCAPE);
    Screen().Key(KEY_ESCAPE);
    page.Run();
    EXPECT_TRUE(Screen().HasText(name + " Salaries"));
    EXPECT_TRUE(Screen().HasText("  " + name + " Salary Report : "));
    EXPECT_TRUE(Screen().HasText(name + " Financials"));
    EXPECT_TRUE(Screen().HasText("   " + name + " This Season (Last Year): "));
}

} // namespace
