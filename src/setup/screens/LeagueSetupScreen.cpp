/*
 * Builds and runs the League Setup page: three option panels, a names panel and two Hall of Fame
 * sentences. Each setting is a screen button that carries its command code. Run adds the League
 * Setup menu to a freshly built main menu bar, draws the page, then loops: the menu bar and left
 * clicks first, then one key, then any non-ending command goes to OnCommand, which changes
 * g_League and redraws. The loop returns once g_ScreenCommand holds an ending command, possibly
 * one left by an editor. RunLeagueSetupScreen asks the commissioner password before the page
 * opens, and the destructor rebuilds the main menu without the setup menu.
 */
#include "setup/screens/LeagueSetupScreen.h"

#include <initializer_list>
#include <string>

#include "display/Boxes.h"
#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/MenuBar.h"
#include "display/Panels.h"
#include "display/ScreenButton.h"
#include "display/Text.h"
#include "records/League.h"
#include "records/Password.h"
#include "records/MoneyText.h"
#include "records/TextHelpers.h"
#include "setup/CommissionerPassword.h"
#include "setup/LeagueTotals.h"
#include "setup/screens/LeagueSetupCodes.h"

namespace {

constexpr int kButtonHeight = 20;
// The gap from a caption button's left edge to its value text.
constexpr int kValueOffset = 170;

// Used for every on/off option on the page.
const char* Enabled(std::uint8_t on) { return on ? "ENABLED" : "DISABLED"; }

struct SMenuItem {
    const char* text;  // "" with code 0: a separator
    int code;
};

// Not added in a challenge league, where none of these commands is offered from the menu.
constexpr SMenuItem kSetupMenu[] = {
    {"Edit League Structure", kSetupEditStructure},
    {"Edit Schedule", kSetupEditSchedule},
    {"Edit Ballpark", kSetupEditBallpark},
    {"", 0},
    {"RESET League", kSetupResetLeague},
    {"Run Computer Manager", kSetupRunComputerManager},
    {"Reset Injuries & Fatigue", kSetupResetInjuries},
    {"", 0},
    {"Reset,Release All,Draft", kSetupReleaseAllForDraft},
    {"Edit Free Agents", kSetupEditFreeAgents},
};

// Every heading sits on the same line, y = 70, across the three panels.
void Heading(int x, const char* text) {
    SetFontNumber(2);
    SetTextColourIndex(COLOUR_WHITE);
    SetTextAnchor(0);
    PaintShadowText(x, 70, text);
}

// The 3-pixel drop lines the value up with the text of the 20-pixel button on the same row.
void Value(int x, int y, const std::string& text) {
    SetFontNumber(1);
    SetTextColourIndex(COLOUR_WHITE);
    SetTextAnchor(0);
    PaintText(x, y + 3, text);
}

// The words of a Hall of Fame sentence: the first at the left edge, each
// next one just right of the threshold button before it.
void PaintSentence(int x, int y, std::initializer_list<const char*> words, std::initializer_list<int> buttonRights) {
    // Batter row traced: "Batter:" is painted at 460, then "Hits or" at 542 + 4 = 546, "Homeruns
    // or" at 621, "Hits with an" at 746 and "AVG or higher." at 861, where the rights run out. Any
    // words past the last right would not be painted.
    auto right = buttonRights.begin();
    for (const char* word : words) {
        PaintText(x, y, word);
        if (right == buttonRights.end()) break;
        x = *right++ + 4;
    }
}

} // namespace

CLeagueSetupScreen::CLeagueSetupScreen(void (*buildMainMenu)()) : buildMainMenu_(buildMainMenu) {}

// Rebuilding the main menu removes the League Setup menu that BuildMenu added.
CLeagueSetupScreen::~CLeagueSetupScreen() {
    Buttons.DeleteAll();
    if (buildMainMenu_) buildMainMenu_();
}

// The bar is rebuilt first so the setup menu is added once to a fresh bar. A challenge league or a
// missing bar gets no setup menu.
void CLeagueSetupScreen::BuildMenu() {
    if (buildMainMenu_) buildMainMenu_();
    if (g_League.ChallengeLeague || !g_MenuBar) return;
    CPullDownMenu* menu = g_MenuBar->AddMenu("League Setup", 150);
    for (const SMenuItem& item : kSetupMenu) menu->AddItem(item.text, item.code);
}

void CLeagueSetupScreen::DrawOptions() {
    BeginScreenUpdate();
    // The background is redrawn and every button rebuilt on each call, so the current values of
    // g_League are shown after each command.
    BlitSurface(g_BackgroundPicture, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 1000);
    Buttons.DeleteAll();
    const bool challenge = g_League.ChallengeLeague != 0;
    auto add = [this](int x, int y, int width, int code, const std::string& caption) {
        Buttons.Add(new CScreenButton(x, y, x + width, y + kButtonHeight, code, caption));
    };

    SelectPanelTile(1);
    for (int x : {20, 350, 680}) DrawPanel(x, 60, 300, 340, 200);
    Heading(30, "League Options:");
    Heading(360, "League Totals / Era:");
    Heading(690, "Other Options:");

    // League options.
    struct Row {
        int y;
        const char* caption;
        int code;
        std::string value;
    };
    const Row options[] = {
        {110, "League Mode:", kSetupLeagueMode, g_League.ReplayMode ? "REPLAY" : "CAREER"},
        {160, "Internet League Mode:", kSetupInternetMode, Enabled(g_League.InternetLeague)},
        {190, "Financial System:", kSetupFinancialSystem, Enabled(g_League.FinancesOn)},
        {220, "Coaches/Scouts System:", kSetupCoachSystem, Enabled(g_League.CoachSystemOn)},
        {250, "Simulate Minors:", kSetupSimulateMinors, Enabled(g_League.SimulateMinors)},
        {285, "Computer Trades:", kSetupComputerTrades, Enabled(g_League.ComputerTradesOn())},
        {310, "Trading Frequency:", kSetupTradingFrequency, FrequencyWord(g_League.TradeFrequency)},
        {345, "Injuries:", kSetupInjuries, Enabled(g_League.InjuriesOn())},
        {370, "Injury Frequency:", kSetupInjuryFrequency, FrequencyWord(g_League.InjuryFrequency)},
    };
    for (const Row& row : options) {
        add(30, row.y, 150, row.code, row.caption);
        Value(30 + kValueOffset, row.y, row.value);
    }

    // League totals and era.
    int y = 110;
    // Totals are stacked from y = 110 in steps of 25, in table order.
    for (const SLeagueTotalEntry& entry : kLeagueTotalEntries) {
        add(360, y, 150, entry.Command, entry.Caption);
        Value(360 + kValueOffset, y, IntToString(g_League.*entry.Field));
        y += 25;
    }
    add(360, 315, 280, kSetupRecalculateTotals, "Recalculate Totals");
    SetFontNumber(1);
    SetTextColourIndex(COLOUR_WHITE);
    SetTextAnchor(6);
    PaintText(500, 345, g_League.CurrentEra ? ReadFixedBuffer(g_League.CurrentEra->EraName) : "");
    add(360, 365, 130, kSetupChangeEra, "Change Era");
    add(510, 365, 130, kSetupEditEra, "Edit Era");

    // Other options.
    const bool finances = g_League.FinancesOn && !challenge;
    struct Other {
        const char* caption;
        int code;
        bool shown;
        int step;
    };
    const Other others[] = {
        {"Find Player by Name", kSetupFindByName, true, 21},
        {"Find Player by Ratings", kSetupFindByRatings, true, 30},
        {"Fill up all Minor League Teams", kSetupFillMinors, true, 30},
        {"Adjust Team Markets", kSetupAdjustMarkets, finances, 21},
        {"Team Cash Maximum:", kSetupTeamCashMaximum, finances, 30},
        {"Enter New Commissioner Password", kSetupCommissionerPassword, g_League.InternetLeague != 0, 30},
        {"Set all Teams to HUMAN", kSetupAllTeamsHuman, !challenge, 21},
        {"Set all Teams to CPU", kSetupAllTeamsComputer, !challenge, 25},
        {"Init Spring Training", kSetupInitSpringTraining, !challenge, 25},
        {"Erase all career stats", kSetupEraseCareerStats, true, 25},
        {"Set all Scouts to 'Average'", kSetupScoutsAverage, true, 25},
    };
    // Hidden rows take no space. Each row's step is the gap below it, so the rows that are shown
    // pack upward.
    y = 110;
    for (const Other& other : others) {
        if (!other.shown) continue;
        if (other.code == kSetupTeamCashMaximum) {
            add(690, y, 180, other.code, other.caption);
            Value(880, y, DollarText(g_League.TeamCashMaximum));
        } else {
            add(690, y, 280, other.code, other.caption);
        }
        y += other.step;
    }

    // Sub-league, division, play-off round and award names.
    SelectPanelTile(1);
    DrawPanel(20, 420, 980, 330, 200);
    SetFontNumber(2);
    SetTextColourIndex(COLOUR_WHITE);
    SetTextAnchor(0);
    PaintShadowText(30, 430, "League(s) / Names:");
    const int subLeagues = g_League.ValidSubLeagueCount();
    for (int s = 1; s <= subLeagues; ++s) {
        const CSubLeague& sub = g_League.SubLeagues[s - 1];
        // Sub-leagues sit 280 pixels apart. With two of them the columns start at 30 and 310, and
        // the play-off rounds start at 590.
        const int x = 30 + 280 * (s - 1);
        const std::string number = std::to_string(s);
        int row = 470;
        // The codes follow OnNameCommand's decoding. For example, the second sub-league's name is
        // 201 and its first division is 203.
        add(x, row, 130, 100 * s + kSetupNameOffset, "League " + number + " Name:");
        Value(x + 140, row, ReadFixedBuffer(sub.Name));
        row += 25;
        add(x, row, 130, 100 * s + kSetupAbbreviationOffset, "League " + number + " Abbr.:");
        Value(x + 140, row, ReadFixedBuffer(sub.Abbreviation));
        row += 25;
        add(x, row, 130, 100 * s + kSetupDesignatedHitterOffset, "Designated Hitter:");
        Value(x + 140, row, sub.UsesDh ? "YES" : "NO");
        // Only up to three division names get buttons, matching the division range accepted in
        // OnNameCommand.
        for (int d = 1; d <= std::min<int>(sub.DivisionCount, kSetupDivisionNames); ++d) {
            row += 25;
            add(x, row, 130, 100 * s + kSetupAbbreviationOffset + d, "Division " + std::to_string(d) + " Name:");
            Value(x + 140, row, ReadFixedBuffer(sub.DivisionNames[d - 1]));
        }
    }
    const int roundsX = 30 + 280 * subLeagues;
    for (int r = 1; r <= std::min<int>(g_League.PlayoffRoundCount, kMaxPlayoffRounds); ++r) {
        const int row = 470 + 25 * (r - 1);
        add(roundsX, row, 160, kSetupPlayoffRoundBase + r, "Play-Off Round " + std::to_string(r) + " Name:");
        Value(roundsX + 170, row, ReadFixedBuffer(g_League.PlayoffRoundNames[r - 1]));
    }
    add(30, 650, 150, kSetupBatterAward, "Batter Award Name:");
    Value(190, 650, ReadFixedBuffer(g_League.BatterAwardName));
    add(30, 675, 150, kSetupPitcherAward, "Pitcher Award Name:");
    Value(190, 675, ReadFixedBuffer(g_League.PitcherAwardName));
    add(30, 700, 150, kSetupRookieAward, "Rookie Award Name:");
    Value(190, 700, ReadFixedBuffer(g_League.RookieAwardName));

    // Hall of Fame thresholds, written into the blanks of two sentences.
    SelectPanelTile(14);
    DrawFramedPanel(450, 640, 530, 90, 100);
    SetFontNumber(6);
    SetTextColourIndex(COLOUR_WHITE);
    SetTextAnchor(0);
    PaintText(460, 650, "Player enters Hall of Fame with:");
    SetFontNumber(1);
    PaintSentence(460, 680, {"Batter:", "Hits or", "Homeruns or", "Hits with an", "AVG or higher."},
                  {542, 617, 742, 857});
    PaintSentence(460, 705, {"Pitcher:", "Wins or", "Saves or", "Wins with an", "ERA or lower."},
                  {542, 627, 717, 842});
    struct Threshold {
        int code, x, width, y;
        std::string caption;
    };
    // Each button's right edge is a right given to PaintSentence. For example, the hits button
    // runs 502..542, and the next word starts at 546.
    const Threshold thresholds[] = {
        {kSetupHofHits, 502, 40, 678, IntToString(g_League.HofHits)},
        {kSetupHofHomeRuns, 587, 30, 678, IntToString(g_League.HofHomeRuns)},
        {kSetupHofHitsWithAverage, 702, 40, 678, IntToString(g_League.HofHitsWithAverage)},
        {kSetupHofAverage, 817, 40, 678, FormatDecimal(g_League.HofAverage, 3)},
        {kSetupHofWins, 512, 30, 703, IntToString(g_League.HofWins)},
        {kSetupHofSaves, 597, 30, 703, IntToString(g_League.HofSaves)},
        {kSetupHofWinsWithEra, 687, 30, 703, IntToString(g_League.HofWinsWithEra)},
        {kSetupHofEra, 802, 40, 703, FormatDecimal(g_League.HofEra, 2)},
    };
    for (const Threshold& t : thresholds) add(t.x, t.y, t.width, t.code, t.caption);

    for (int i = 0; i < Buttons.GetSize(); ++i) Buttons[i]->Draw();
    if (g_MenuBar) g_MenuBar->Draw();
    EndScreenUpdate();
    // Focus always returns to the first button after a redraw, whichever button was used.
    FocusIndex = 0;
    if (!Buttons.IsEmpty()) Buttons[0]->Focus();
}

void CLeagueSetupScreen::HandleMouse() {
    // A menu choice takes priority. The buttons see the click only when the menu set no command.
    if (g_MenuBar) g_MenuBar->TakeChoice();
    if (g_ScreenCommand == 0) HandleButtonsMouse(Buttons);
}

void CLeagueSetupScreen::FocusNext() { FocusNextButton(Buttons, FocusIndex); }
void CLeagueSetupScreen::FocusPrevious() { FocusPreviousButton(Buttons, FocusIndex); }
void CLeagueSetupScreen::ActivateFocused() { ActivateFocusedButton(Buttons, FocusIndex); }

void CLeagueSetupScreen::Run() {
    BuildMenu();
    DrawOptions();
    g_ScreenCommand = 0;
    for (;;) {
        // A command an editor ended on is judged below without a new pass.
        if (!IsSetupEndingCommand(g_ScreenCommand)) g_ScreenCommand = 0;
        if (g_ScreenCommand == 0) {
            if (g_MenuBar) g_MenuBar->Update();
            if (PollLeftClick()) HandleMouse();
        }
        if (g_ScreenCommand == 0) {
            // Esc becomes Back. Any other key goes to the buttons, which may move focus or set a
            // command.
            const int key = PumpOneMessage();
            if (key == KEY_ESCAPE) g_ScreenCommand = CMD_BACK;
            else if (key != 0) HandleButtonKey(Buttons, FocusIndex, key);
        }
        // Ending commands are never handled here; they only end the loop.
        if (g_ScreenCommand != 0 && !IsSetupEndingCommand(g_ScreenCommand)) OnCommand(g_ScreenCommand);
        if (IsSetupEndingCommand(g_ScreenCommand)) return;
    }
}

void RunLeagueSetupScreen(void (*buildMainMenu)()) {
    // The password prompt would otherwise end at once on a leftover Back.
    g_ScreenCommand = 0;  // a Back left over would end the prompt at once
    if (IsCommissionerPasswordAsked(g_League) &&
        !IsCommissionerPassword(g_League, AskText("Please enter Password:", "", kPasswordMaxLength))) {
        ShowNotice("Incorrect Password !", "");
        // A wrong password leaves Back as the command, so the caller sees the page as closed.
        g_ScreenCommand = CMD_BACK;
        return;
    }
    auto* screen = new CLeagueSetupScreen(buildMainMenu);
    screen->Run();
    // The destructor rebuilds the main menu once the loop has ended.
    delete screen;
}
