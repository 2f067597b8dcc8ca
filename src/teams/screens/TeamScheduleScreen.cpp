/*
 * Draws one month of the team's schedule as a six-row Sunday-to-Saturday grid. For each day it
 * loads that day's schedule record, shades the cell and lays the team's games over it. Played
 * games get a result line and a box-score button. OnCommand steps the month or opens a box score,
 * then redraws the whole page through Draw.
 */
#include "teams/screens/TeamScheduleScreen.h"

#include <algorithm>
#include <memory>

#include "display/Drawing.h"
#include "display/MainWindow.h"
#include "display/MenuBar.h"
#include "display/Panels.h"
#include "display/Pictures.h"
#include "display/Text.h"
#include "game/screens/BoxScoreViewer.h"
#include "records/NameTables.h"
#include "records/ScheduleDay.h"
#include "records/Team.h"
#include "records/TextHelpers.h"

namespace {

// The month commands sit far below CMD_BOX_SCORE_BASE, so they never fall in the box-score range
// that OnCommand tests.
constexpr int CMD_NEXT_MONTH = 1;
constexpr int CMD_PREVIOUS_MONTH = 2;
// Six rows of 95 from y 150 end at 720, inside the frame drawn from 50 to 750.
constexpr int kRowHeight = 95;
constexpr int kGridTop = 150;

// The panel tiles that shade the cells.
constexpr int kWinTile = 3, kLossTile = 2, kDayTile = 19, kEmptyTile = 11;

bool TeamWon(const CGameSlot& g, int team) {
    const int own = g.HomeTeam == team ? g.HomeRuns : g.AwayRuns;
    const int other = g.HomeTeam == team ? g.AwayRuns : g.HomeRuns;
    // A tie is not a win, so ScheduleResultText would show a tied score such as 3-3 as "Loss 3-3".
    return own > other;
}

std::string UpperCase(std::string text) {
    // Only ASCII letters are raised; other bytes pass through unchanged.
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// The cell is 120 wide, the same as the column step, so neighbouring cells touch.
void ShadeCell(int x, int y, int tile) {
    SelectPanelTile(tile);
    DrawPanel(x, y, 120, kRowHeight, 200);
}

} // namespace

// The modulo sends Sunday (7) to column 0: 7 gives 90, 1 gives 210 and 6 gives 810.
int ScheduleColumnX(int weekday) { return 90 + 120 * (weekday % 7); }

std::string ScheduleOpponentText(const CGameSlot& game, int team, const std::string& opponentAbbreviation) {
    return std::string(game.HomeTeam == team ? "vs" : "at") + " " + opponentAbbreviation;
}

std::string ScheduleResultText(const CGameSlot& game, int team) {
    const int own = game.HomeTeam == team ? game.HomeRuns : game.AwayRuns;
    const int other = game.HomeTeam == team ? game.AwayRuns : game.HomeRuns;
    std::string text = (TeamWon(game, team) ? "Win " : "Loss ") + std::to_string(own) + "-" + std::to_string(other);
    // Extra innings only: a 5-4 win over 10 innings reads "Win 5-4 (10)", while over 9 it reads
    // "Win 5-4".
    if (game.Innings > 9) text += " (" + std::to_string(game.Innings) + ")";
    return text;
}

// Month is clamped before Draw so that GetMonthName and GetDaysInMonth always get 1..12.
CTeamScheduleScreen::CTeamScheduleScreen(CTeam& team, int month) : CTeamPage(team), Month(std::clamp(month, 1, 12)) {
    Draw();
}

void CTeamScheduleScreen::Draw() {
    BeginScreenUpdate();
    BlitSurface(g_BackgroundPicture, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 1000);
    // Draw is called again after every command, so the old buttons are deleted first or each
    // redraw would add another set.
    Buttons.DeleteAll();
    SelectPanelTile(1);
    DrawFramedPanel(80, 50, 860, 700, 200);
    DrawTeamLogo(Team.TeamNumber, 100, 58, 70, 70);
    SetFontNumber(2);
    SetTextColourIndex(6);
    SetTextAnchor(0);
    PaintShadowText(200, 80, ReadFixedBuffer(Team.Name) + " " + ReadFixedBuffer(Team.Nickname) + " Schedule");
    SetTextAnchor(6);
    PaintShadowText(810, 65, UpperCase(GetMonthName(Month)));
    Buttons.Add(new CScreenButton(810, 100, 910, 120, CMD_NEXT_MONTH, ">>>"));
    Buttons.Add(new CScreenButton(710, 100, 810, 120, CMD_PREVIOUS_MONTH, "<<<"));

    static constexpr const char* kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday",
                                            "Saturday"};
    SetFontNumber(1);
    SetTextColourIndex(0);
    for (int c = 0; c < 7; ++c) {
        g_BackBuffer.CopyRect(g_ButtonFace, {0, 0, 120, 18}, 90 + 120 * c, 130);
        PaintText(150 + 120 * c, 131, kDays[c]);
    }
    // All 42 cells are painted empty first, so grid places outside the month keep the empty tile.
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 7; ++c) ShadeCell(90 + 120 * c, kGridTop + kRowHeight * r, kEmptyTile);

    // Sunday starts a row, so after each Saturday (weekday 6) the next day moves down by
    // kRowHeight.
    int top = kGridTop;
    for (int d = 1; d <= GetDaysInMonth(Month); ++d) {
        // A fresh day each time: a day missing from the file shows no games.
        auto day = std::make_unique<CScheduleDay>();
        day->Load(GetDayOfYear(d, Month));
        // A weekday outside 1..7 is drawn in Monday's column.
        const int weekday = day->Weekday >= 1 && day->Weekday <= 7 ? day->Weekday : 1;
        const int x = ScheduleColumnX(weekday);
        ShadeCell(x, top, kDayTile);
        SetFontNumber(1);
        SetTextAnchor(0);
        SetTextColourIndex(0);  // the day's cell is light
        PaintText(x + 4, top + 2, std::to_string(d));
        for (const CGameSlot& g : day->Games) {
            if (g.GameId == 0 || (g.HomeTeam != Team.TeamNumber && g.AwayTeam != Team.TeamNumber)) continue;
            // The per-game tile covers the plain day cell, so the day number is painted again
            // below in a colour that suits the new tile.
            ShadeCell(x, top, g.Played ? (TeamWon(g, Team.TeamNumber) ? kWinTile : kLossTile) : kDayTile);
            const int opponent = g.HomeTeam == Team.TeamNumber ? g.AwayTeam : g.HomeTeam;
            DrawTeamLogo(opponent, x + 18, top + 5, 85, 85);
            ShadePanel(x + 18, top + 5, 85, 85, 120);
            SetFontNumber(1);
            SetTextAnchor(0);
            SetTextColourIndex(g.Played ? COLOUR_WHITE : 0);  // a played game's cell is dark
            PaintText(x + 4, top + 2, std::to_string(d));
            CTeam other;
            // The opponent's record is loaded for each game only to read its abbreviation.
            other.Load(opponent);
            const std::string line = ScheduleOpponentText(g, Team.TeamNumber, ReadFixedBuffer(other.Abbreviation));
            SetFontNumber(3);
            SetTextAnchor(6);
            // A played game's line is raised to top + 20 to leave room for the result at top + 50.
            PaintShadowText(x + 60, g.Played ? top + 20 : top + 35, line);
            if (!g.Played) continue;
            SetFontNumber(1);
            PaintShadowText(x + 60, top + 50, ScheduleResultText(g, Team.TeamNumber));
            // The 17-pixel "B" button in the cell's bottom-right corner carries 10000 plus the
            // game id.
            Buttons.Add(new CScreenButton(x + 100, top + 75, x + 117, top + 92, CMD_BOX_SCORE_BASE + g.GameId, "B"));
        }
        if (weekday == 6) top += kRowHeight;
    }
    if (g_MenuBar) g_MenuBar->Draw();
    DrawButtons();
    EndScreenUpdate();
}

void CTeamScheduleScreen::OnCommand(int command) {
    if (command == CMD_NEXT_MONTH) {
        // The months stop at 12 and 1 and do not wrap into another season.
        if (Month < 12) ++Month;
    } else if (command == CMD_PREVIOUS_MONTH) {
        if (Month > 1) --Month;
    } else if (command >= CMD_BOX_SCORE_BASE && command < CMD_BOX_SCORE_BASE + 10000) {
        CBoxScoreViewer viewer(command - CMD_BOX_SCORE_BASE, true);
        viewer.Run();
    } else {
        // Other commands return early, so only the three handled cases redraw.
        return;
    }
    Draw();
}
