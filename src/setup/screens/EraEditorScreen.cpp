/*
 * Draws the "EDIT ERA" panel and runs its button loop over an era held by reference, so every
 * change lands on the league's own era object at once. Draw rebuilds all buttons from a row table
 * and paints each current value beside its button: a scale word, a count of men or the name. Run
 * reads one command per pass, changes the era in place and redraws. Leaving on SAVE writes the era
 * to its record number; any other ending command reloads that record, which undoes the in-place
 * edits.
 */
#include "setup/screens/EraEditorScreen.h"

#include <string>

#include "display/Boxes.h"
#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/Panels.h"
#include "display/ScreenButton.h"
#include "display/Text.h"
#include "records/Era.h"
#include "records/League.h"
#include "records/TextHelpers.h"

namespace {

enum : int {
    kName = 1,
    kBunting = 2,
    kHitAndRun = 3,
    kPinchHitting = 4,
    kUseRelievers = 5,
    kPitcherEndurance = 6,
    kTypicalRotation = 7,
    kSave = 100,
};

constexpr const char* kFrequencyWords[] = {"Seldom", "Not Often", "Normal", "Often", "Very Often"};
constexpr const char* kEnduranceWords[] = {"Weak", "Fair", "Normal", "Good", "Very Good"};

// Maps the scale range onto the five words by offset: kEraScaleMin gives words[0] and kEraScaleMax
// gives words[4]. Any value outside the range gives an empty string, so a bad stored value shows a
// blank rather than reading past the array.
const char* ScaleWord(const char* const (&words)[5], int value) {
    return value >= kEraScaleMin && value <= kEraScaleMax ? words[value - kEraScaleMin] : "";
}

// The era field that a scale command steps. Name, rotation and any other command give null, so
// Run's last branch does nothing for them.
std::int32_t* ScaleOf(CEra& era, int command) {
    switch (command) {
    case kBunting: return &era.Bunting;
    case kHitAndRun: return &era.HitAndRun;
    case kPinchHitting: return &era.PinchHitting;
    case kUseRelievers: return &era.UseRelievers;
    case kPitcherEndurance: return &era.PitcherEndurance;
    default: return nullptr;
    }
}

} // namespace

const char* EraFrequencyWord(int value) { return ScaleWord(kFrequencyWords, value); }
const char* EraEnduranceWord(int value) { return ScaleWord(kEnduranceWords, value); }

// The fade runs only on the first draw. Faded stays true for the redraws that follow each command.
void CEditEraScreen::Draw() {
    if (!Faded) {
        FadeScreen();
        Faded = true;
    }
    BeginScreenUpdate();
    SelectPanelTile(1);
    DrawFramedPanel(360, 240, 300, 300, 255);
    SelectPanelTile(14);
    DrawPanel(370, 250, 280, 40, 220);
    SetText(2, COLOUR_WHITE, 6);
    PaintText(510, 258, "EDIT ERA");
    // Every button is deleted and rebuilt on each draw. Focus is therefore reset to the Name
    // button after every edit.
    Buttons.DeleteAll();
    struct Row {
        int Top, Width, Command;
        const char* Caption;
        std::string Value;
        int ValueX;
    };
    // A rotation outside kRotationMin..kRotationMax paints nothing, the same as an out-of-range
    // scale word.
    const std::string rotation =
        era_.TypicalRotation >= kRotationMin && era_.TypicalRotation <= kRotationMax
            ? std::to_string(era_.TypicalRotation) + " Men"
            : std::string();
    const Row rows[] = {
        {305, 70, kName, "Name:", ReadFixedBuffer(era_.EraName), 450},
        {335, 140, kBunting, "Bunting:", EraFrequencyWord(era_.Bunting), 520},
        {360, 140, kHitAndRun, "Hit & Run:", EraFrequencyWord(era_.HitAndRun), 520},
        {385, 140, kPinchHitting, "Pinch Hitting:", EraFrequencyWord(era_.PinchHitting), 520},
        {410, 140, kUseRelievers, "Use Relievers:", EraFrequencyWord(era_.UseRelievers), 520},
        {435, 140, kPitcherEndurance, "Pitcher Endurance:", EraEnduranceWord(era_.PitcherEndurance), 520},
        {460, 140, kTypicalRotation, "Typical Rotation:", rotation, 520},
    };
    for (const Row& row : rows) {
        Buttons.Add(new CScreenButton(370, row.Top, 370 + row.Width, row.Top + 20, row.Command, row.Caption));
        SetText(1, COLOUR_WHITE, 0);
        PaintShadowText(row.ValueX, row.Top + 3, row.Value);
    }
    Buttons.Add(new CScreenButton(460, 490, 560, 510, kSave, "SAVE"));
    Buttons.Add(new CScreenButton(460, 515, 560, 535, CMD_BACK, "Cancel"));
    Focus = 0;
    Buttons[0]->Focus();
    for (int i = 0; i < Buttons.GetSize(); ++i) Buttons[i]->Draw();
    EndScreenUpdate();
}

bool CEditEraScreen::Run() {
    for (;;) {
        g_ScreenCommand = 0;
        TakeButtonPageInput(Buttons, Focus);
        const int command = g_ScreenCommand;
        // SAVE (100), any higher command and any negative command end the loop. Zero means no
        // input this pass, so nothing is redrawn.
        if (command >= kSave || command < 0) break;
        if (command == 0) continue;
        if (command == kName) {
            if (const auto name = AskNameUnlessClosed("Enter Name:", "", sizeof era_.EraName))
                CopyToFixedBuffer(*name, era_.EraName, sizeof era_.EraName);
        } else if (command == kTypicalRotation) {
            // Rotation has its own stepping rule and range, separate from the five scales.
            era_.TypicalRotation = StepTypicalRotation(era_.TypicalRotation);
        } else if (std::int32_t* scale = ScaleOf(era_, command)) {
            *scale = StepEraScale(*scale);
        }
        // The command is cleared before the redraw, so a handled edit is never seen again as an
        // ending command.
        g_ScreenCommand = 0;
        Draw();
    }
    // Only SAVE writes the record. Reloading on the other exits makes the edits that were already
    // applied in place disappear.
    const bool saved = g_ScreenCommand == kSave;
    if (saved) era_.Save(eraNumber_);
    else era_.Load(eraNumber_);  // Cancel and a close save nothing
    ClearScreenCommand();
    return saved;
}

bool RunEraEditor() {
    if (!g_League.CurrentEra) return false;
    CEditEraScreen editor(*g_League.CurrentEra, g_League.EraNumber);
    editor.Draw();
    return editor.Run();
}
