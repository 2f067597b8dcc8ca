/*
 * Draws the front office page and turns its button commands into edits of the team's finance
 * fields. Draw clears and rebuilds every button on each call. It paints this season's figures
 * (read-only except cash) and last season's figures (mostly editable) through DrawFinancePanel.
 * OnCommand changes a field and then redraws, so each change shows at once. Edits of market,
 * loyalty, cash and last season's figures pass MaySetFinances, and its password check, once
 * passed, holds for the life of the screen object.
 */
#include "teams/screens/FrontOfficeScreen.h"

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "display/Boxes.h"
#include "display/Drawing.h"
#include "display/MainWindow.h"
#include "display/MenuBar.h"
#include "display/Panels.h"
#include "display/Pictures.h"
#include "display/Text.h"
#include "records/League.h"
#include "records/NameTables.h"
#include "records/Password.h"
#include "records/Random.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "teams/screens/FreeAgentsPopup.h"
#include "teams/screens/TeamReports.h"

namespace {

// Command numbers shared by the buttons and OnCommand; a label tied to CMD_READ_ONLY only shows a
// notice.
constexpr int CMD_SALARIES = 1, CMD_FINANCIALS = 2, CMD_LEAVING = 3, CMD_READ_ONLY = 5;
constexpr int CMD_MARKET = 10, CMD_LOYALTY = 11, CMD_CASH = 28;
constexpr int CMD_LAST_ATTENDANCE = 30, CMD_LAST_ATTENDANCE_REVENUE = 31, CMD_LAST_BROADCASTING = 32,
              CMD_LAST_MERCHANDISING = 33, CMD_LAST_PAYROLL = 34, CMD_LAST_PLAYOFFS = 35;
constexpr int CMD_TICKET = 36;

// Totals are built in long long, so the value is clamped into int range for FormatThousands, which
// takes an int; 3,000,000,000 prints as INT_MAX.
std::string Money(long long amount) {
    const long long clamped = amount > INT_MAX ? INT_MAX : amount < INT_MIN ? INT_MIN : amount;
    return "$ " + FormatThousands(static_cast<int>(clamped));
}

// A row of a finance panel: the label button and its value right-aligned.
struct Row {
    const char* Label;
    int Command;
    std::string Value;
    // When set, a separator line is drawn above the row and the row moves 5 pixels further down.
    bool RuleAbove = false;
};

// Adds one label button per row to the caller's array, so the caller must clear that array first.
// Rows start at y 370 and step 25, plus 5 after each rule. Values are painted right-anchored at
// valueRight.
void DrawFinancePanel(CScreenButtonArray& buttons, int x, const std::string& title, int valueRight,
                      const std::vector<Row>& rows) {
    SelectPanelTile(0);
    DrawPanel(x, 330, 340, 310, 200);
    SetFontNumber(5);
    SetTextAnchor(0);
    SetTextColourIndex(6);
    PaintShadowText(x + 10, 338, title);
    int y = 370;
    SetFontNumber(1);
    SetTextColourIndex(COLOUR_WHITE);
    for (const Row& row : rows) {
        if (row.RuleAbove) {
            g_DrawColour = 8;
            DrawLineSegment(x + 10, y - 2, x + 330, y - 2);
            y += 5;
        }
        buttons.Add(new CScreenButton(x + 10, y, x + 170, y + 20, row.Command, row.Label));
        // Set on every row because the title above used the left anchor.
        SetTextAnchor(2);
        PaintText(valueRight, y + 2, row.Value);
        y += 25;
    }
}

} // namespace

// Example: 1,000,000 over 81 home games is 12,345.68, which RoundToInt makes 12,346. With 0 games
// the division is skipped.
int RevenuePerGame(int revenue, int homeGames) {
    return homeGames > 0 ? RoundToInt(static_cast<double>(revenue) / homeGames) : revenue;
}

// Draws at once, so the page shows as soon as it is built.
CFrontOfficeScreen::CFrontOfficeScreen(CTeam& team) : CTeamPage(team) { Draw(); }

void CFrontOfficeScreen::Draw() {
    BeginScreenUpdate();
    BlitSurface(g_BackgroundPicture, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 1000);
    // Every command ends in Draw, so the old buttons are freed here before the new ones are added.
    Buttons.DeleteAll();
    SelectPanelTile(1);
    DrawFramedPanel(60, 60, 900, 690, 200);
    SelectPanelTile(14);
    DrawPanel(260, 75, 500, 80, 220);
    DrawTeamLogo(Team.TeamNumber, 270, 82, 70, 70);
    SetFontNumber(2);
    SetTextColourIndex(6);
    SetTextAnchor(6);
    PaintShadowText(555, 102, ReadFixedBuffer(Team.Name) + " Front Office");

    SelectPanelTile(0);
    DrawPanel(360, 169, 300, 65, 200);
    Buttons.Add(new CScreenButton(370, 177, 470, 197, CMD_MARKET, "Team Market :"));
    Buttons.Add(new CScreenButton(370, 205, 470, 225, CMD_LOYALTY, "Fan Loyalty :"));
    SetFontNumber(1);
    SetTextAnchor(0);
    SetTextColourIndex(COLOUR_WHITE);
    PaintText(480, 179, GetSizeWord(Team.Market));
    PaintText(480, 207, GetQualityWord(Team.FanLoyalty));
    SelectPanelTile(0);
    DrawPanel(410, 250, 300, 30, 200);
    Buttons.Add(new CScreenButton(420, 255, 520, 275, CMD_TICKET, "Ticket Price :"));
    SetTextAnchor(0);
    PaintText(530, 257, "$ " + std::to_string(Team.TicketPrice));

    // Summed in long long so four large int revenues cannot overflow before Money clamps the
    // total.
    const long long income = static_cast<long long>(Team.AttendanceRevenue) + Team.BroadcastingRevenue +
                             Team.MerchandisingRevenue + Team.PlayoffRevenue;
    // This season's revenue per game divides by the home games played so far, home wins plus home
    // losses.
    DrawFinancePanel(Buttons, 100, std::to_string(g_League.Year) + " Finances:", 430,
                     {{"Total Attendance:", CMD_READ_ONLY, FormatThousands(Team.TotalAttendance)},
                      {"Attendance Revenue:", CMD_READ_ONLY, Money(Team.AttendanceRevenue)},
                      {"Att. Revenue/Game:", CMD_READ_ONLY,
                       Money(RevenuePerGame(Team.AttendanceRevenue, Team.HomeWins + Team.HomeLosses))},
                      {"Broadcasting Revenue:", CMD_READ_ONLY, Money(Team.BroadcastingRevenue)},
                      {"Merchandising Revenue:", CMD_READ_ONLY, Money(Team.MerchandisingRevenue)},
                      {"Play-Offs Revenue:", CMD_READ_ONLY, Money(Team.PlayoffRevenue)},
                      {"Total Income:", CMD_READ_ONLY, Money(income), true},
                      {"Payroll:", CMD_READ_ONLY, Money(Team.GetPayroll())},
                      {"Player Expenses so far:", CMD_READ_ONLY, Money(Team.PlayerExpenses)},
                      {"Cash:", CMD_CASH, Money(Team.Cash), true}});
    const long long lastIncome = static_cast<long long>(Team.AttendanceRevenueLastYear) +
                                 Team.BroadcastingRevenueLastYear + Team.MerchandisingRevenueLastYear +
                                 Team.PlayoffRevenueLastYear;
    // Last season's per-game figure takes half the schedule as home games, so 162 games gives 81.
    // Its payroll row and Revenue +/- both use last season's player expenses.
    DrawFinancePanel(
        Buttons, 580, "Last Year Finances:", 910,
        {{"Total Attendance :", CMD_LAST_ATTENDANCE, FormatThousands(Team.TotalAttendanceLastYear)},
         {"Attendance Revenue:", CMD_LAST_ATTENDANCE_REVENUE, Money(Team.AttendanceRevenueLastYear)},
         {"Att. Revenue/Game :", CMD_READ_ONLY, Money(RevenuePerGame(Team.AttendanceRevenueLastYear, g_League.GamesPerTeam / 2))},
         {"Broadcasting Revenue :", CMD_LAST_BROADCASTING, Money(Team.BroadcastingRevenueLastYear)},
         {"Merchandising Revenue :", CMD_LAST_MERCHANDISING, Money(Team.MerchandisingRevenueLastYear)},
         {"Play-Offs Revenue :", CMD_LAST_PLAYOFFS, Money(Team.PlayoffRevenueLastYear)},
         {"Total Income :", CMD_READ_ONLY, Money(lastIncome), true},
         {"Payroll :", CMD_LAST_PAYROLL, Money(Team.PlayerExpensesLastYear)},
         {"Revenue +/- :", CMD_READ_ONLY, Money(lastIncome - Team.PlayerExpensesLastYear)}});

    SelectPanelTile(0);
    DrawPanel(360, 660, 300, 65, 200);
    Buttons.Add(new CScreenButton(370, 667, 650, 687, CMD_SALARIES, "Player Salaries"));
    Buttons.Add(new CScreenButton(370, 697, 650, 717, CMD_FINANCIALS, "Financial Report"));
    // Opens the modal CPossibleFreeAgentsPopup through OnCommand.
    Buttons.Add(new CScreenButton(680, 680, 920, 705, CMD_LEAVING, "Free Agents after this Season"));
    if (g_MenuBar) g_MenuBar->Draw();
    DrawButtons();
    EndScreenUpdate();
}

bool CFrontOfficeScreen::MaySetFinances() {
    if (g_League.ChallengeLeague) return false;
    // Offline leagues need no password; in an internet league, an earlier success on this screen
    // skips the prompt.
    if (!g_League.InternetLeague || commissionerChecked_) return true;
    const std::string commissioner = UnscramblePassword(g_League.CommissionerPassword);
    const std::string answer = AskText("Enter commish password:", "", kPasswordMaxLength);
    // An empty stored password never matches, so the figures then stay locked.
    commissionerChecked_ = !commissioner.empty() && answer == commissioner;
    if (!commissionerChecked_) ShowNotice("Incorrect Password !", "");
    return commissionerChecked_;
}

void CFrontOfficeScreen::AskAmount(const char* prompt, std::int32_t& field) {
    if (!MaySetFinances()) return;
    // Nothing is written when the check fails or the prompt is closed. The typed length is limited
    // to what a 32-bit number needs.
    if (const auto typed = AskTextUnlessClosed(prompt, "", TypedNumberLengthOf<std::int32_t>())) field = ReadTypedNumber(*typed);
}

void CFrontOfficeScreen::OnCommand(int command) {
    switch (command) {
    case CMD_SALARIES: ShowTeamReport(TeamReport::Salaries, Team, ReadFixedBuffer(Team.Name) + " Salaries"); break;
    case CMD_FINANCIALS:
        ShowTeamReport(TeamReport::Financials, Team, ReadFixedBuffer(Team.Name) + " Financials");
        break;
    case CMD_LEAVING: {
        // The popup runs modally, and its destructor frees its buttons when this block ends,
        // before Draw repaints the page.
        CPossibleFreeAgentsPopup popup(Team);
        popup.Draw();
        popup.Run();
        break;
    }
    case CMD_READ_ONLY: ShowNotice("This cannot be edited !", ""); break;
    case CMD_MARKET:
        // Market cycles from 1 to 10: 3 becomes 4, and 10 or more wraps to 1.
        if (MaySetFinances()) Team.Market = static_cast<std::uint8_t>(Team.Market >= 10 ? 1 : Team.Market + 1);
        break;
    case CMD_LOYALTY:
        // Loyalty cycles from 1 to 7 the same way: 7 or more wraps to 1.
        if (MaySetFinances()) Team.FanLoyalty = static_cast<std::uint8_t>(Team.FanLoyalty >= 7 ? 1 : Team.FanLoyalty + 1);
        break;
    case CMD_CASH: AskAmount("Enter Cash Amount :", Team.Cash); break;
    case CMD_LAST_ATTENDANCE: AskAmount("Enter Attendance :", Team.TotalAttendanceLastYear); break;
    case CMD_LAST_ATTENDANCE_REVENUE: AskAmount("Enter Attendance Rev. :", Team.AttendanceRevenueLastYear); break;
    case CMD_LAST_BROADCASTING: AskAmount("Enter Broadcast Rev. :", Team.BroadcastingRevenueLastYear); break;
    case CMD_LAST_MERCHANDISING: AskAmount("Enter Merchandising Rev. :", Team.MerchandisingRevenueLastYear); break;
    case CMD_LAST_PAYROLL: AskAmount("Enter Payroll :", Team.PlayerExpensesLastYear); break;
    case CMD_LAST_PLAYOFFS: AskAmount("Enter Play-Off Revenue :", Team.PlayoffRevenueLastYear); break;
    case CMD_TICKET:
        // Ticket price cycles from 4 to 10: 9 becomes 10, while 10 or more, or anything below 4,
        // restarts at 4. No password check applies here.
        Team.TicketPrice = Team.TicketPrice >= 10 || Team.TicketPrice < 4 ? 4 : Team.TicketPrice + 1;
        break;
    // Unknown commands return without a redraw.
    default: return;
    }
    Draw();
}
