/*
 * Shows a framed panel with one button per coach field, the field's current text beside it and an
 * OK button, and runs a loop that turns each button's command into one edit of the coach. Names
 * and birthday come from prompts; every other field command goes to StepCoachField. After each
 * edit the whole panel is drawn again from the coach, so the text shown follows every change. A
 * command of 100 or more ends the loop; the coach's value is then computed and he is saved under
 * his CoachId.
 */
#include "personnel/screens/CoachEditor.h"

#include <string>

#include "display/Boxes.h"
#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/Panels.h"
#include "display/ScreenButton.h"
#include "display/Text.h"
#include "personnel/CoachEditing.h"
#include "records/Coach.h"
#include "records/League.h"
#include "records/NameTables.h"
#include "records/TextHelpers.h"

namespace {

// One row of the editor: the command its button sends, the button's caption and the top of its
// 20-pixel row; the field's text is painted at x 500, 3 pixels lower.
struct EditorRow {
    int Command;
    const char* Label;
    int Y;
};
// Rows in screen order; the wider gaps (355 to 385, 495 to 525) set the names, birthday and job
// apart from the six skills, and those from the preference.
constexpr EditorRow kRows[] = {
    {COACH_EDIT_LAST_NAME, "Last Name:", 280},          {COACH_EDIT_FIRST_NAME, "First Name:", 305},
    {COACH_EDIT_BIRTHDAY, "Birthday:", 330},            {COACH_EDIT_JOB, "Position:", 355},
    {COACH_EDIT_HITTING_COACH, "Hitting Coach:", 385},  {COACH_EDIT_PITCHING_COACH, "Pitching Coach:", 407},
    {COACH_EDIT_SCOUT_HITTING, "Scout Hitting:", 429},  {COACH_EDIT_SCOUT_PITCHING, "Scout Pitching:", 451},
    {COACH_EDIT_DEVELOP_HITTING, "Develop Hitting:", 473}, {COACH_EDIT_DEVELOP_PITCHING, "Develop Pitching:", 495},
    {COACH_EDIT_PREFERENCE, "Work Preference:", 525},
};

// Text painted beside each button: the birthday as month/day/year, e.g. 12/7/1965, and the six
// skills through GetTenStepWord; an unknown command gives an empty string.
std::string FieldText(const CCoach& c, int command) {
    switch (command) {
        case COACH_EDIT_LAST_NAME: return ReadFixedBuffer(c.LastName);
        case COACH_EDIT_FIRST_NAME: return ReadFixedBuffer(c.FirstName);
        case COACH_EDIT_BIRTHDAY:
            return std::to_string(c.BirthMonth) + "/" + std::to_string(c.BirthDay) + "/" + std::to_string(c.BirthYear);
        case COACH_EDIT_JOB: return GetCoachJobName(c.Job);
        case COACH_EDIT_HITTING_COACH: return GetTenStepWord(c.HittingCoachSkill);
        case COACH_EDIT_PITCHING_COACH: return GetTenStepWord(c.PitchingCoachSkill);
        case COACH_EDIT_SCOUT_HITTING: return GetTenStepWord(c.ScoutHittersSkill);
        case COACH_EDIT_SCOUT_PITCHING: return GetTenStepWord(c.ScoutPitchersSkill);
        case COACH_EDIT_DEVELOP_HITTING: return GetTenStepWord(c.DevelopHittersSkill);
        case COACH_EDIT_DEVELOP_PITCHING: return GetTenStepWord(c.DevelopPitchersSkill);
        case COACH_EDIT_PREFERENCE: return GetCoachMotivation(c.Motivation);
        default: return "";
    }
}

class CCoachEditor {
public:
    explicit CCoachEditor(CCoach& coach) : Coach(coach) {}
    ~CCoachEditor() { Buttons.DeleteAll(); }

    // The fade runs only on the first draw; every draw rebuilds the buttons after DeleteAll, so
    // redrawing never piles up buttons.
    void Draw() {
        if (!IsFaded) {
            FadeScreen();
            IsFaded = true;
        }
        BeginScreenUpdate();
        g_DrawColour = 1;
        SelectPanelTile(1);
        DrawFramedPanel(350, 200, 320, 400, 255);
        SelectPanelTile(14);
        DrawPanel(360, 210, 300, 50, 220);
        SetText(2, 6, 6);
        PaintShadowText(510, 220, "EDIT COACH/SCOUT");
        Buttons.DeleteAll();
        SetText(1, 6, 0);
        for (const EditorRow& row : kRows) {
            Buttons.Add(new CScreenButton(370, row.Y, 490, row.Y + 20, row.Command, row.Label));
            PaintShadowText(500, row.Y + 3, FieldText(Coach, row.Command));
        }
        Buttons.Add(new CScreenButton(460, 565, 560, 585, CMD_BACK, "OK"));
        // Focus returns to the first button ("Last Name:") after every redraw, so after an edit
        // the keyboard starts over at the top.
        FocusIndex = 0;
        Buttons[0]->Focus();
        for (int i = 0; i < Buttons.GetSize(); ++i) Buttons[i]->Draw();
        EndScreenUpdate();
    }

    // A click is handled first and a key is read only when the click gave no command; Escape
    // counts as CMD_BACK.
    void Run() {
        for (;;) {
            g_ScreenCommand = 0;
            if (PollLeftClick()) HandleButtonsMouse(Buttons);
            if (g_ScreenCommand == 0) {
                const int key = PumpOneMessage();
                if (key == KEY_ESCAPE) g_ScreenCommand = CMD_BACK;
                else HandleButtonKey(Buttons, FocusIndex, key);
            }
            const int command = g_ScreenCommand;
            // Any command of 100 or more ends the loop; 0 means nothing happened on this pass.
            if (command >= 100) break;
            if (command == 0) continue;
            // A prompt cancelled by a close changes nothing.
            if (command == COACH_EDIT_LAST_NAME) {
                if (const auto name = AskNameUnlessClosed("Enter Name:", "", kCoachNameLength))
                    SetCoachName(Coach, true, *name);
            } else if (command == COACH_EDIT_FIRST_NAME) {
                if (const auto name = AskNameUnlessClosed("Enter First Name:", "", kCoachNameLength))
                    SetCoachName(Coach, false, *name);
            } else if (command == COACH_EDIT_BIRTHDAY) {
                // The league's current date goes along with the typed text.
                if (const auto date =
                        AskTextUnlessClosed("New birthday (MM,DD,YYYY):", "Example : 12,7,1965", kTypedDateLength))
                    SetCoachBirthday(Coach, *date, g_League.Year, g_League.Month, g_League.Day);
            } else {
                StepCoachField(Coach, command);
            }
            Draw();
        }
        // The closing command is kept across ComputeCoachValue and Save and put back after, so the
        // caller finds it in g_ScreenCommand whatever those calls leave there.
        const int closing = g_ScreenCommand;
        ComputeCoachValue(Coach);
        Coach.Save(Coach.CoachId);
        g_ScreenCommand = closing;
    }

private:
    CCoach& Coach;
    CScreenButtonArray Buttons;
    int FocusIndex = 0;
    bool IsFaded = false;
};

} // namespace

void EditCoach(CCoach& coach) {
    CCoachEditor editor(coach);
    editor.Draw();
    editor.Run();
}
