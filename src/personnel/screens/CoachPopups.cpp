/*
 * Two modal button popups. ChooseCoachJob shows six staff-job buttons over a backdrop and returns
 * the job, 1 to 6, or 0 when the window is closed. ChoosePositionOrRole shows either three pitcher
 * roles or eight field positions, each with NONE, and returns the choice, or 0 for NONE, back or
 * close. Both build their buttons, draw them with the first focused, loop on clicks and messages
 * until a command of theirs comes, then delete the buttons and clear the screen command.
 */
#include "personnel/screens/CoachPopups.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/Panels.h"
#include "display/PopupBackdrop.h"
#include "display/ScreenButton.h"
#include "display/Text.h"
#include "records/Coach.h"
#include "records/TextHelpers.h"

namespace {

// In job order: caption job-1 belongs to command job.
constexpr const char* kJobCaptions[] = {"Hitting Coach", "Pitching Coach", "Scouting Director",
                                        "AAA Manager",   "AA Manager",     "A Manager"};
// 10 is above the role commands 1–3 and the position commands 2–9, so NONE cannot be mistaken for
// a choice.
constexpr int kNone = 10;
constexpr int kJobPopupWidth = 560, kJobPopupAlpha = 240;

void DrawAll(CScreenButtonArray& buttons, int& focus) {
    focus = 0;
    if (!buttons.IsEmpty()) buttons[0]->Focus();
    for (int i = 0; i < buttons.GetSize(); ++i) buttons[i]->Draw();
}

// Only commands of this popup's own buttons end it; any other command is ignored.
bool IsButtonCommand(const CScreenButtonArray& buttons, int command) {
    for (int i = 0; i < buttons.GetSize(); ++i)
        if (buttons[i]->Command == command) return true;
    return false;
}

std::string Upper(std::string text) {
    for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return text;
}

} // namespace

// The surname is taken whole and prefixed with the first name's initial, all in upper case.
std::string CoachJobPopupTitle(const CCoach* coach) {
    if (!coach) return "SELECT POSITION";
    const std::string first = ReadFixedBuffer(coach->FirstName);
    return "SELECT POSITION FOR " + Upper(first.substr(0, 1) + ". " + ReadFixedBuffer(coach->LastName));
}

int ChooseCoachJob(const CCoach* coach) {
    CScreenButtonArray buttons;
    int focus = 0;
    // Lifted when a job is chosen: a notice that follows lies on the offer
    // screen, not on this popup.
    CPopupBackdrop backdrop(kWholeScreen);
    BeginScreenUpdate();
    backdrop.Lay();
    g_DrawColour = 1;
    // Nearly opaque and as wide as the offer screen's lines it is opened
    // over (and as its own title, a long name included): nothing of that
    // screen reads through beside the title or between the job buttons.
    const std::string title = CoachJobPopupTitle(coach);
    SetText(15, 6, 6);
    // At least 560 wide, and 40 wider than a longer title; the panel is centred on x 510.
    const int width = std::max(kJobPopupWidth, TextWidth(title) + 40);
    SelectPanelTile(14);
    DrawPanel(510 - width / 2, 255, width, 250, kJobPopupAlpha);
    PaintShadowText(510, 265, title);
    for (int job = 1; job <= 6; ++job) {
        // Rows are 25 pixels apart from 320, and each button's command is its job number.
        const int top = 320 + 25 * (job - 1);
        buttons.Add(new CScreenButton(400, top, 620, top + 20, job, kJobCaptions[job - 1]));
    }
    DrawAll(buttons, focus);
    EndScreenUpdate();
    int job = 0;
    for (;;) {
        g_ScreenCommand = 0;
        if (PollLeftClick()) HandleButtonsMouse(buttons);
        if (g_ScreenCommand == 0) PumpOneMessage();  // keys do nothing here
        // Only a job command or CMD_QUIT ends the loop; any other command is ignored.
        if (g_ScreenCommand >= 1 && g_ScreenCommand <= 6) {
            job = g_ScreenCommand;
            break;
        }
        if (g_ScreenCommand == CMD_QUIT) break;
    }
    buttons.DeleteAll();
    backdrop.Lift();
    PresentBackBuffer();
    ClearScreenCommand();  // a close goes on up
    return job;
}

int ChoosePositionOrRole(int kind) {
    CScreenButtonArray buttons;
    int focus = 0;
    BeginScreenUpdate();
    FadeScreen();
    SelectPanelTile(14);
    DrawPanel(335, 305, 350, 180, 220);
    SetText(2, 6, 6);
    // kChooseRole selects roles; any other kind shows positions.
    PaintShadowText(510, 315, kind == kChooseRole ? "SELECT ROLE" : "SELECT POSITION");
    if (kind == kChooseRole) {
        const char* roles[] = {"Starter", "Reliever", "Closer"};
        for (int r = 0; r < 3; ++r)
            buttons.Add(new CScreenButton(393 + 80 * r, 370, 468 + 80 * r, 390, r + 1, roles[r]));
        buttons.Add(new CScreenButton(410, 400, 610, 420, kNone, "NONE"));
    } else {
        const char* positions[] = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
        for (int i = 0; i < 8; ++i) {
            // Four per row, 60 pixels apart, in rows at 370 and 395. The commands are i+2, so C is
            // 2 and RF is 9.
            const int left = 393 + 60 * (i % 4), top = i < 4 ? 370 : 395;
            buttons.Add(new CScreenButton(left, top, left + 55, top + 20, i + 2, positions[i]));
        }
        buttons.Add(new CScreenButton(410, 425, 610, 445, kNone, "NONE"));
    }
    DrawAll(buttons, focus);
    EndScreenUpdate();
    int answer = 0;
    for (;;) {
        g_ScreenCommand = 0;
        if (PollLeftClick()) HandleButtonsMouse(buttons);
        if (g_ScreenCommand == 0) {
            const int key = PumpOneMessage();
            // Escape is kept from the buttons; leaving goes through CMD_BACK or a close.
            if (key != KEY_ESCAPE) HandleButtonKey(buttons, focus, key);
        }
        if (g_ScreenCommand != 0 && IsButtonCommand(buttons, g_ScreenCommand)) {
            // NONE gives 0, the same result as backing out.
            answer = g_ScreenCommand == kNone ? 0 : g_ScreenCommand;
            break;
        }
        if (g_ScreenCommand == CMD_BACK || g_ScreenCommand == CMD_QUIT) break;
    }
    buttons.DeleteAll();
    ClearScreenCommand();  // a close chooses nothing and goes on up
    return answer;
}
