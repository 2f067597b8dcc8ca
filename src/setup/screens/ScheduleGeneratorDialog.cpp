// The "GENERATE SCHEDULE" dialog: the settings of the generator and
// "CONTINUE" to replace the schedule.
#include <string>

#include "display/Boxes.h"
#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/Panels.h"
#include "display/ScreenButton.h"
#include "display/Text.h"
#include "records/ScheduleDay.h"
#include "records/LeagueCommit.h"
#include "records/TextHelpers.h"
#include "setup/ScheduleGenerator.h"
#include "setup/screens/ScheduleEditorScreen.h"

namespace {

// Codes of the dialog's buttons. Cancel uses CMD_BACK, which Escape also produces.
enum : int { kNumberOfGames = 1, kSeriesLength = 2, kOffDays = 3, kAllStarBreak = 4, kContinue = 5 };

const char* YesNo(std::uint8_t on) { return on ? "YES" : "NO"; }

// Odd counts are refused with a notice and the setting stays as it was. For example, 162 is kept
// and 161 is not.
void AskNumberOfGames(CScheduleGenerator& generator) {
    const auto typed = AskTextUnlessClosed("Enter number of games:", "", TypedNumberLength(kDaysPerYear));
    if (!typed) return;  // a close keeps the number
    const int games = ReadTypedNumber(*typed);
    if (games % 2 != 0) ShowNotice("Enter an even number, please.", "");
    else generator.NumberOfGames = games;
}

} // namespace

// Rebuilds the dialog panel and its buttons from the generator's current settings, so it is called
// again after every change. Focus returns to the first row.
void DrawScheduleGeneratorDialog(CScheduleGenerator& generator) {
    BeginScreenUpdate();
    generator.Buttons.DeleteAll();
    SelectPanelTile(1);
    DrawFramedPanel(410, 250, 200, 260, 255);
    SelectPanelTile(14);
    DrawPanel(420, 260, 180, 35, 220);
    SetFontNumber(2);
    SetTextColourIndex(6);
    SetTextAnchor(6);
    PaintText(510, 265, "GENERATE SCHEDULE");
    struct Row {
        int command;
        const char* caption;
        std::string value;
    };
    const Row rows[] = {
        {kNumberOfGames, "Number of Games:", IntToString(generator.NumberOfGames)},
        {kSeriesLength, "Typical Series Length:", IntToString(generator.TypicalSeriesLength)},
        {kOffDays, "Add Off-Days:", YesNo(generator.AddOffDays)},
        {kAllStarBreak, "Allstar Break:", YesNo(generator.AllStarBreak)},
    };
    int y = 330;
    SetFontNumber(1);
    SetTextColourIndex(COLOUR_WHITE);
    SetTextAnchor(0);
    // Each row is a button with its value painted 10 pixels to its right. Rows start at 330 and
    // sit 25 apart: 330, 355, 380 and 405.
    for (const Row& row : rows) {
        generator.Buttons.Add(new CScreenButton(420, y, 560, y + 20, row.command, row.caption));
        PaintText(570, y + 3, row.value);
        y += 25;
    }
    generator.Buttons.Add(new CScreenButton(460, 475, 560, 500, kContinue, "CONTINUE"));
    generator.Buttons.Add(new CScreenButton(460, 505, 560, 525, CMD_BACK, "Cancel"));
    for (int i = 0; i < generator.Buttons.GetSize(); ++i) generator.Buttons[i]->Draw();
    generator.Focus = 0;
    generator.Buttons[0]->Focus();
    EndScreenUpdate();
}

void RunScheduleGeneratorDialog(CScheduleGenerator& generator) {
    for (;;) {
        g_ScreenCommand = 0;
        if (PollLeftClick()) HandleButtonsMouse(generator.Buttons);
        if (g_ScreenCommand == 0) {
            const int key = PumpOneMessage();
            if (key == KEY_ESCAPE) g_ScreenCommand = CMD_BACK;
            else if (key != 0) HandleButtonKey(generator.Buttons, generator.Focus, key);
        }
        // A setting changed here falls through to the redraw below. When no code was set, or the
        // code is unknown, continue skips the redraw.
        switch (g_ScreenCommand) {
        case kNumberOfGames: AskNumberOfGames(generator); break;
        case kSeriesLength:
            // A closed prompt keeps the length. Unlike the number of games, any typed value is
            // taken.
            if (const auto typed = AskTextUnlessClosed("Enter typical length:", "", TypedNumberLength(kDaysPerYear)))
                generator.TypicalSeriesLength = ReadTypedNumber(*typed);
            break;
        // Each toggle flips between 0 and 1.
        case kOffDays: generator.AddOffDays = generator.AddOffDays ? 0 : 1; break;
        case kAllStarBreak: generator.AllStarBreak = generator.AllStarBreak ? 0 : 1; break;
        case kContinue: {
            // The year's days and the league's all-star day reach the folder together.
            bool generated = false;
            // Generate reports progress through wait boxes, and its result is captured from inside
            // the committed step.
            CommitAsOneStep([&] { generated = generator.Generate([](const char* text) { ShowWaitBox(text); }); });
            // A refused generation gives its reason as the two lines of Refusal.
            if (!generated) ShowNotice(generator.Refusal[0], generator.Refusal[1]);
            // The dialog ends with CMD_BACK whether or not the schedule was generated.
            g_ScreenCommand = CMD_BACK;
            return;
        }
        case CMD_BACK: return;
        case CMD_QUIT: return;  // the close goes on up
        default: continue;
        }
        DrawScheduleGeneratorDialog(generator);
    }
}
