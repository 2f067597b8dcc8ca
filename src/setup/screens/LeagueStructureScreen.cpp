/*
 * Draws and runs the structure editor. Each valid sub-league gets a panel 500 pixels right of the
 * previous one, listing its divisions from the highest index down with each team's record. Every
 * action is a CScreenButton whose command number encodes what it does and where. Draw deletes and
 * rebuilds all buttons through DrawTables on each pass. After OnCommand decodes a command, applies
 * it through Structure or g_League and redraws, the button ranges and team numbers match the
 * changed league. Run gives clicks to the menu bar before the buttons, and reads keys only when
 * neither set a command.
 */
#include "setup/screens/LeagueStructureScreen.h"

#include <algorithm>
#include <memory>
#include <string>

#include "display/Boxes.h"
#include "display/Choosers.h"
#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/MenuBar.h"
#include "display/Panels.h"
#include "display/ScreenButton.h"
#include "display/Text.h"
#include "records/League.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "season/Standings.h"
#include "teams/TeamLookups.h"

namespace {

// Command ranges decoded by OnCommand. Sub-league and division share one number, 10 * s + d, so d
// must stay below 10: sub-league 1, division 2 deletes with 10 + 12 = 22, and (22 - 10) / 10 = 1,
// (22 - 10) % 10 = 2. Team ranges carry the team number itself, so the exchange range holds team
// numbers 1 to 99 and the delete range holds 1 to 99.
enum : int {
    kAddDivisionBase = 1,      // + sub-league
    kDeleteDivisionBase = 10,  // + 10 sub-league + division
    kAddTeamBase = 30,         // + 10 sub-league + division
    kExchangeBase = 100,       // + team
    kDeleteTeamBase = 200,     // + team
};

constexpr const char* kColumnHeader =
    "Team                                            W          L               PCT.";

// Clamped to kStructureDivisions so loops never index past the division arrays, whatever the
// stored count says.
int DivisionCount(int s) { return std::min<int>(g_League.SubLeagues[s].DivisionCount, kStructureDivisions); }

// Every slot is checked because a 0 marks an empty slot and filled slots need not be contiguous.
int TeamsInDivision(int s, int d) {
    int count = 0;
    for (int slot = 0; slot < kDivisionSlots; ++slot)
        if (g_League.SubLeagues[s].DivisionTeams[d][slot] != 0) ++count;
    return count;
}

} // namespace

void CLeagueStructureScreen::Draw() {
    BeginScreenUpdate();
    BlitSurface(g_BackgroundPicture, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 1000);
    SelectPanelTile(14);
    DrawPanel(15, 60, 990, 50, 200);
    SetText(2, 6, 6);
    PaintShadowText(510, 72, "EDIT LEAGUE STRUCTURE");
    Buttons.DeleteAll();
    DrawTables();
    for (int i = 0; i < Buttons.GetSize(); ++i) Buttons[i]->Draw();
    if (g_MenuBar) g_MenuBar->Draw();
    EndScreenUpdate();
    // The buttons were just rebuilt, so focus restarts on the first; an old index could lie past
    // the new end.
    Focus = 0;
    if (!Buttons.IsEmpty()) Buttons[0]->Focus();
}

void CLeagueStructureScreen::DrawTables() {
    const int subLeagues = g_League.ValidSubLeagueCount();
    int height = 0;
    for (int s = 0; s < subLeagues; ++s) {
        int h = 40;
        for (int d = 0; d < DivisionCount(s); ++d) h += 30 + 21 * TeamsInDivision(s, d);
        // One height is shared by all panels so they line up. One sub-league with two divisions of
        // 5 teams needs 40 + 2 * (30 + 21 * 5) = 310, which gives 325.
        height = std::max(height, h) + 15;
    }
    auto add = [this](int left, int top, int right, int bottom, int command, const char* caption) {
        Buttons.Add(new CScreenButton(left, top, right, bottom, command, caption));
    };
    for (int s = 0; s < subLeagues; ++s) {
        const CSubLeague& sub = g_League.SubLeagues[s];
        const int x = 25 + 500 * s;
        int y = 140;
        SelectPanelTile(14);
        DrawPanel(x - 10, y - 5, 490, height, 150);
        SetText(2, 6, 6);
        PaintShadowText(x + 235, y, ReadFixedBuffer(sub.Name));
        // Uses the raw count, not the clamped one, so a sub-league at or over the limit gets no
        // Add Division button.
        if (sub.DivisionCount < kStructureDivisions) add(x + 5, y, x + 120, y + 18, kAddDivisionBase + s, "Add Division");
        // Divisions run from the last index to the first. The first one drawn is the top one,
        // which alone gets 40 pixels instead of 30 and the column header.
        for (int d = DivisionCount(s) - 1; d >= 0; --d) {
            const bool top = d == DivisionCount(s) - 1;
            y += top ? 40 : 30;
            SetText(9, COLOUR_WHITE, 6);
            PaintShadowText(x + 235, y - 10, ReadFixedBuffer(sub.DivisionNames[d]));
            add(x + 380, y - 5, x + 470, y + 15, kDeleteDivisionBase + 10 * s + d, "Delete Division");
            add(x, y - 5, x + 100, y + 15, kAddTeamBase + 10 * s + d, "Add Team");
            if (top) {
                SetText(1, COLOUR_WHITE, 0);
                PaintText(x + 5, y + 19, kColumnHeader);
                y += 15;
            }
            // Each division afresh from "Teams.dat", its standings saved.
            CTeamList division;
            LoadDivisionTeams(division, sub, d);
            ComputeDivisionStandings(division, true);
            for (int i = 0; i < division.GetSize(); ++i) {
                const CTeam& team = *division[i];
                y += 21;
                SelectPanelTile(100);
                DrawPanel(x, y, 470, 20, 200);
                SetText(1, team.IsHumanControlled ? 2 : 1, 0);
                PaintText(x + 10, y + 1, ReadFixedBuffer(team.Name));
                SetText(1, 1, 2);
                PaintText(x + 180, y + 1, std::to_string(team.Wins));
                PaintText(x + 220, y + 1, std::to_string(team.Losses));
                PaintText(x + 290, y + 1, FormatDecimal(team.WinningPercentage, 3));
                // Team buttons carry the team number, not the list position, so OnCommand finds
                // the team through Structure whichever division drew it.
                add(x + 330, y, x + 390, y + 18, kExchangeBase + team.TeamNumber, "Exchange");
                add(x + 395, y, x + 455, y + 18, kDeleteTeamBase + team.TeamNumber, "Delete");
            }
            // The list is loaded afresh for every division on every redraw, so its teams are
            // released before the next one loads.
            division.DeleteAll();
        }
    }
}

void CLeagueStructureScreen::Run() {
    for (;;) {
        // Cleared each pass so a command is acted on once. The menu bar sees a click first, and
        // the buttons only if it chose nothing.
        g_ScreenCommand = 0;
        if (PollLeftClick()) {
            if (g_MenuBar) g_MenuBar->TakeChoice();
            if (g_ScreenCommand == 0) HandleButtonsMouse(Buttons);
        }
        if (g_MenuBar) g_MenuBar->Update();
        if (g_ScreenCommand == 0) {
            const int key = PumpOneMessage();
            if (key == KEY_ESCAPE) g_ScreenCommand = CMD_BACK;
            else if (key != 0) HandleButtonKey(Buttons, Focus, key);
        }
        const int command = g_ScreenCommand;
        // Commands 2000 to 2999 are main-menu ones; they, Back and quit stay in g_ScreenCommand
        // for the caller.
        if ((command >= 2000 && command <= 2999) || command == CMD_BACK || command == CMD_QUIT) return;
        if (command != 0) OnCommand(command);
    }
}

void CLeagueStructureScreen::AfterTeamChange() {
    // The Teams menu lists the teams under their new numbers.
    if (buildMainMenu_) buildMainMenu_();
}

void CLeagueStructureScreen::OnCommand(int command) {
    // Adding a division works on g_League directly and renumbers no team, so the main menu is not
    // rebuilt.
    if (command >= kAddDivisionBase && command < kAddDivisionBase + kMaxSubLeagues) {
        AddDivision(g_League, command - kAddDivisionBase);
    } else if (command >= kDeleteDivisionBase && command < kAddTeamBase) {
        const int s = (command - kDeleteDivisionBase) / 10, d = (command - kDeleteDivisionBase) % 10;
        // A decoded sub-league past kMaxSubLeagues, or a division that no longer exists, is
        // dropped with no redraw.
        if (s >= kMaxSubLeagues || d >= DivisionCount(s)) return;
        if (AskYesNoToDestroy("Delete " + ReadFixedBuffer(g_League.SubLeagues[s].DivisionNames[d]) + " ?", "") &&
            DeleteDivision(Structure, s, d)) {
            AfterTeamChange();
            ShowNotice("The players have been dumped", "to the free agent pool.");
        }
    } else if (command >= kAddTeamBase && command < kExchangeBase) {
        const int s = (command - kAddTeamBase) / 10, d = (command - kAddTeamBase) % 10;
        if (s >= kMaxSubLeagues || d >= DivisionCount(s)) return;
        switch (AddTeam(Structure, s, d)) {
        case AddTeamResult::DivisionFull: ShowNotice("Already 10 teams in division !", ""); break;
        case AddTeamResult::LeagueFull: ShowNotice("Max. 40 teams are allowed.", ""); break;
        case AddTeamResult::Added: AfterTeamChange(); break;
        case AddTeamResult::NotSaved: break;  // told by the file layer; the league is as before
        }
    } else if (command > kExchangeBase && command < kDeleteTeamBase) {
        const int a = command - kExchangeBase;
        const int b = ChooseTeam("Choose 2nd Team");
        // Esc at the chooser, or the same team twice, changes nothing.
        if (b >= 1 && b != a && Structure.Find(a) && Structure.Find(b) &&
            AskYesNo("Exchange " + GetTeamNameById(a) + " and " + GetTeamNameById(b) + " ?", "") &&
            ExchangeTeams(Structure, a, b))
            AfterTeamChange();
    } else if (command > kDeleteTeamBase && command < kDeleteTeamBase + 100) {
        const int t = command - kDeleteTeamBase;
        if (Structure.Find(t) && AskYesNoToDestroy("Delete " + GetTeamNameById(t) + " ?", "") &&
            DeleteTeam(Structure, t)) {
            AfterTeamChange();
            ShowNotice("The players and coaches have been", "dumped to the free agent pool.");
        }
    } else {
        return;  // not a command of this screen
    }
    // Every handled command ends here with a redraw, which rebuilds the buttons from the changed
    // league.
    g_ScreenCommand = 0;
    Draw();
}

// The menu is rebuilt before the editor exists. unique_ptr deletes the editor and its buttons when
// Run returns, leaving g_ScreenCommand for the caller.
void RunLeagueStructureScreen(void (*buildMainMenu)()) {
    if (buildMainMenu) buildMainMenu();
    auto editor = std::make_unique<CLeagueStructureScreen>(buildMainMenu);
    editor->Draw();
    editor->Run();
}
