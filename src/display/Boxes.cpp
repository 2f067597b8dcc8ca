#include "display/Boxes.h"
#include "display/QuitQuestion.h"

#include <algorithm>
#include <utility>

#include "display/BoxUnder.h"
#include "display/Drawing.h"
#include "display/FittedText.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/NoticeText.h"
#include "display/Panels.h"
#include "display/Text.h"
#include "records/NameText.h"
#include "records/Random.h"

namespace {

constexpr int kBoxLeft = 360, kBoxTop = 305, kBoxWidth = 300, kCentreX = 510;
// Every box with its outline lies inside this area.
constexpr plat::Rect kBoxArea{kBoxLeft, kBoxTop, kBoxWidth + 3, 183};

void DrawTitle(int y, const char* title) {
    SetTextColourIndex(6);
    SetFontNumber(2);
    SetTextAnchor(6);
    PaintShadowText(kCentreX, y, title);
}

void DrawRule() {
    g_DrawColour = COLOUR_WHITE;
    DrawLineSegment(370, 350, 650, 350);
}

// Steps shared by the wait and progress boxes.
void DrawWaitFrame() {
    KeepWhatLiesUnderBox(kBoxArea);
    DrawPanel(kBoxLeft, kBoxTop, kBoxWidth, 180, 0);
    BlitSurface(g_DialogBackground, 362, 307, 297, 177, 0);
    DrawTitle(314, "Please wait ...");
    DrawRule();
}

int RunNotice(std::string line1, std::string line2, std::string line3, bool question, bool toDestroy = false) {
    CNoticeBox box(std::move(line1), std::move(line2), std::move(line3), question, toDestroy);
    const int command = box.Run();
    ClearScreenCommand();
    return command;
}

} // namespace

CNoticeBox::CNoticeBox(std::string line1, std::string line2, std::string line3, bool question, bool toDestroy)
    : Line1(std::move(line1)), Line2(std::move(line2)), Line3(std::move(line3)), Question(question),
      ToDestroy(question && toDestroy) {
    Draw();
}

CNoticeBox::~CNoticeBox() { Buttons.DeleteAll(); }

void CNoticeBox::Draw() {
    BeginScreenUpdate();
    KeepWhatLiesUnderBox(kBoxArea);
    BlitSurface(g_DialogBackground, kBoxLeft, kBoxTop, kBoxWidth, 180, 0);
    SelectPanelTile(100);
    DrawPanel(kBoxLeft, kBoxTop, kBoxWidth, 180, 0);
    DrawTitle(310, Question ? "QUESTION" : "INFORMATION");
    DrawRule();
    SetTextColourIndex(COLOUR_WHITE);
    const NoticeLayout layout = LayOutNoticeLines({Line1, Line2, Line3});
    SetFontNumber(layout.Font);
    for (const NoticeRow& row : layout.Rows) PaintShadowText(kCentreX, row.Y, row.Text);

    Buttons.DeleteAll();
    if (Question) {
        Buttons.Add(new CScreenButton(410, 450, 460, 470, ToDestroy ? CMD_ANSWER_YES : CMD_BACK, "Yes"));
        Buttons.Add(new CScreenButton(560, 450, 610, 470, CMD_ANSWER_NO, "No"));
    } else {
        Buttons.Add(new CScreenButton(460, 450, 560, 470, CMD_BACK, "OK"));
    }
    // A question to destroy waits on No, and Enter presses whichever of its
    // buttons has the focus, which it shows: both are armed, though neither
    // is Escape's.
    for (int i = 0; i < Buttons.GetSize(); ++i) {
        Buttons[i]->Armed = ToDestroy;
        Buttons[i]->ShowsFocus = ToDestroy;
        Buttons[i]->Draw();
    }
    FocusIndex = ToDestroy ? 1 : 0;
    Buttons[FocusIndex]->Focus();
    EndScreenUpdate();
}

int CNoticeBox::Run() {
    for (;;) {
        // A box on the way out of a closed window takes no answer.
        if (CloseRequested()) return CMD_QUIT;
        g_ScreenCommand = 0;
        // A click's answer ends the box before another message is read: a
        // key queued behind it belongs to whatever comes next.
        TakeButtonBoxInput(Buttons, FocusIndex);
        if (g_ScreenCommand != 0) return g_ScreenCommand;
    }
}

void CNoticeBox::FocusNext() { FocusNextButton(Buttons, FocusIndex); }
void CNoticeBox::FocusPrevious() { FocusPreviousButton(Buttons, FocusIndex); }
void CNoticeBox::ActivateFocused() { ActivateFocusedButton(Buttons, FocusIndex); }
void CNoticeBox::HandleMouse() { HandleButtonsMouse(Buttons); }

void CTextPrompt::DrawField() {
    SetTextColourIndex(0);
    g_DrawColour = COLOUR_WHITE;
    FillBox(X, Y, X + kFieldWidth, Y + 20);
    SetFontNumber(1);
    SetTextAnchor(0);
    PaintText(X + 5, Y + 2, VisibleText());
}

std::string CTextPrompt::VisibleText() const {
    // A text longer than the field shows its end, where the typing goes on,
    // so nothing is drawn past the field's right edge.
    std::string shown = Text + "_";
    while (shown.size() > 1 && TextWidth(shown) > kFieldWidth - 10) shown.erase(0, 1);
    return shown;
}

void CTextPrompt::ShowRefusal(const std::string& word) {
    g_DrawColour = 0;
    FillBox(X, Y + 25, X + kFieldWidth, Y + 45);
    SetFontNumber(1);
    SetTextAnchor(0);
    SetTextColourIndex(COLOUR_WHITE);
    PaintClippedText(X + 5, Y + 27, word, kFieldWidth - 10);
}

std::string TooLongWord(std::size_t maxLength) { return "No more than " + std::to_string(maxLength) + " characters"; }

std::string CTextPrompt::Edit() {
    for (;;) {
        if (CloseRequested()) return {};  // cancelled: the close goes on up
        plat::Event e;
        if (WaitWindowMessage(e)) {
            DispatchWindowMessage(e);
            if (e.kind == plat::EventKind::KeyDown) {
                if (e.key == KEY_ENTER) return Text;
                if (e.key == KEY_ESCAPE) return {};
                if (e.key == KEY_BACKSPACE && !Text.empty()) {
                    Text.pop_back();
                    DrawField();
                    PresentBackBuffer();
                }
            } else if (e.kind == plat::EventKind::Character) {
                // A character comes typed or pasted alike (a pasted line end
                // is a Character too, never an Enter). No answer takes a
                // control character; a name only what a name may hold; a
                // field of a fixed size no more than it holds. What is
                // refused is said at once, never cut afterwards.
                const char c = static_cast<char>(e.character);
                if (e.character < 0x20 || e.character == 0x7F) ShowRefusal("Line ends and tabs are not taken");
                else if (NameOnly && !IsNameCharacter(c)) ShowRefusal("A name cannot hold that character");
                else if (MaxLength != 0 && Text.size() >= MaxLength) ShowRefusal(TooLongWord(MaxLength));
                else {
                    Text += c;
                    DrawField();
                }
                PresentBackBuffer();
            }
        }
        if (g_ScreenCommand == CMD_BACK || CloseRequested()) return {};
    }
}

int ShowNotice(const std::string& line1, const std::string& line2) {
    return RunNotice(line1, line2, std::string(), false);
}

int ShowNotice3(const std::string& line1, const std::string& line2, const std::string& line3) {
    return RunNotice(line1, line2, line3, false);
}

bool AskYesNo(const std::string& line1, const std::string& line2) {
    return RunNotice(line1, line2, std::string(), true) == CMD_BACK;
}

bool AskYesNoToDestroy(const std::string& line1, const std::string& line2) {
    return RunNotice(line1, line2, std::string(), true, true) == CMD_ANSWER_YES;
}

bool AskToQuit(const std::string& line1, const std::string& line2) {
    TakeCloseRequest();  // this is the question the close asks
    const int answer = RunNotice(line1, line2, std::string(), true);
    TakeCloseRequest();  // a second close answered it
    g_ScreenCommand = 0;
    return answer == CMD_BACK || answer == CMD_QUIT;
}

namespace {

std::string AskTextOf(const std::string& line1, const std::string& line2, bool nameOnly, std::size_t maxLength) {
    BeginScreenUpdate();
    KeepWhatLiesUnderBox(kBoxArea);
    BlitSurface(g_DialogBackground, kBoxLeft, kBoxTop, kBoxWidth, 165, 0);
    SelectPanelTile(100);
    DrawPanel(kBoxLeft, kBoxTop, kBoxWidth, 165, 0);
    SetTextColourIndex(6);
    SetFontNumber(2);
    SetTextAnchor(6);
    PaintShadowText(kCentreX, 315, "Please enter");
    SetTextAnchor(0);
    DrawRule();
    SetFontNumber(1);
    SetTextColourIndex(COLOUR_WHITE);
    // Kept inside the box: 10 pixels from its right edge, the shadow included.
    PaintClippedShadowText(375, 360, line1, kBoxLeft + kBoxWidth - 10 - 2 - 375);
    PaintClippedShadowText(375, 375, line2, kBoxLeft + kBoxWidth - 10 - 2 - 375);
    CTextPrompt prompt(377, 410);
    prompt.NameOnly = nameOnly;
    prompt.MaxLength = maxLength;
    prompt.DrawField();
    EndScreenUpdate();
    std::string typed = prompt.Edit();
    // The box leaves nothing behind: a translucent screen redrawn over it
    // would show its lines through.
    ClearFinishedBox();
    return typed;
}

std::optional<std::string> UnlessClosed(std::string typed) {
    if (CloseRequested()) return std::nullopt;
    return typed;
}

} // namespace

std::string AskText(const std::string& line1, const std::string& line2, std::size_t maxLength) {
    return AskTextOf(line1, line2, false, maxLength);
}
std::string AskName(const std::string& line1, const std::string& line2, std::size_t maxLength) {
    return AskTextOf(line1, line2, true, maxLength);
}

std::optional<std::string> AskTextUnlessClosed(const std::string& line1, const std::string& line2,
                                               std::size_t maxLength) {
    return UnlessClosed(AskText(line1, line2, maxLength));
}

std::optional<std::string> AskNameUnlessClosed(const std::string& line1, const std::string& line2,
                                               std::size_t maxLength) {
    return UnlessClosed(AskName(line1, line2, maxLength));
}

void ShowWaitBox(const std::string& text) {
    BeginScreenUpdate();
    DrawWaitFrame();
    SetFontNumber(7);
    SetTextColourIndex(COLOUR_WHITE);
    PaintShadowText(kCentreX, 400, text);
    EndScreenUpdate();
}

void ShowProgressBox(const std::string& text, double percent) {
    BeginScreenUpdate();
    DrawWaitFrame();
    SetFontNumber(7);
    SetTextColourIndex(COLOUR_WHITE);
    PaintShadowText(kCentreX, 390, text);
    SelectPanelTile(0);
    DrawPanel(408, 448, 202, 23, 255);
    g_DrawColour = 7;
    // The bar stays inside its frame whatever the caller passes.
    const int filled = RoundToInt(std::clamp(percent, 0.0, 100.0) * 200 / 100);
    FillBox(410, 450, 410 + filled, 470);
    EndScreenUpdate();
}
