#pragma once
// The boxes drawn over the middle of whatever screen is showing: the
// information box (OK), the question box (Yes/No), the text prompt and the
// "Please wait ..." box with or without a progress bar. Only the text prompt
// puts back the picture below when it closes (a screen redrawn with
// translucent panels would show the prompt through them); for the others the
// caller redraws when it wants the box gone.
#include <cstddef>
#include <optional>
#include <string>

#include "display/ScreenButton.h"
#include "records/ItemArray.h"

// A window close (display/Input.h) ends every box and prompt without an
// answer and leaves CMD_QUIT in g_ScreenCommand for the caller to pass up; a
// box shown while a close is pending returns at once.
//
// Shows the information box and returns the command that ended it: 9999999
// for OK or Escape, or whatever else arrived (9999998 when the window was
// closed). g_ScreenCommand is 0 afterwards, or CMD_QUIT after a close.
int ShowNotice(const std::string& line1, const std::string& line2);
int ShowNotice3(const std::string& line1, const std::string& line2, const std::string& line3);
// True only for Yes (or Escape); No, a closed window or any other command
// answer false. g_ScreenCommand is 0 afterwards, or CMD_QUIT after a close.
bool AskYesNo(const std::string& line1, const std::string& line2);
// The question before something that cannot be undone or whose Yes gives
// away players, coaches or money (docs/ARCHITECTURE.md lists them). The
// focus starts on No and Enter presses the focused button (Left and Right
// move it), which shows its focus mark; Yes has a command of its own, so Escape, No, a closed window or
// any other command answer false. g_ScreenCommand is 0 afterwards, or
// CMD_QUIT after a close.
bool AskYesNoToDestroy(const std::string& line1, const std::string& line2);
// The typed text on Enter, empty on Escape or a close. Other commands are
// ignored. An answer stored into a field of a fixed size takes at most
// maxLength characters (0: any number): a character typed past it is
// refused and the box says so under the field, so nothing typed is ever cut
// without a word.
std::string AskText(const std::string& line1, const std::string& line2, std::size_t maxLength = 0);
// AskText for an answer the caller stores or acts on: nothing when a window
// close cancelled the prompt, so a close never stores an empty or zero answer.
std::optional<std::string> AskTextUnlessClosed(const std::string& line1, const std::string& line2,
                                               std::size_t maxLength = 0);
// AskText and AskTextUnlessClosed for a name: a character no name may hold
// (records/NameText.h: IsNameCharacter), typed or pasted, is refused with a
// word under the field.
std::string AskName(const std::string& line1, const std::string& line2, std::size_t maxLength = 0);
std::optional<std::string> AskNameUnlessClosed(const std::string& line1, const std::string& line2,
                                               std::size_t maxLength = 0);
// The word under the field for a character typed past maxLength.
std::string TooLongWord(std::size_t maxLength);
// Returns at once; the box stays until the caller draws over it.
void ShowWaitBox(const std::string& text);
void ShowProgressBox(const std::string& text, double percent);

class CNoticeBox : public CObject {
public:
    // Draws the box at once. A question to destroy has its own Yes command,
    // not Escape's, and starts with the focus on No; its buttons show the
    // focus.
    CNoticeBox(std::string line1, std::string line2, std::string line3, bool question, bool toDestroy = false);
    ~CNoticeBox() override;
    CNoticeBox(const CNoticeBox&) = delete;
    CNoticeBox& operator=(const CNoticeBox&) = delete;

    void Draw();
    // The box's modal loop; returns the first command that is not 0.
    int Run();
    void FocusNext();
    void FocusPrevious();
    void ActivateFocused();
    void HandleMouse();

    CScreenButtonArray Buttons;  // owned
    int FocusIndex = 0;
    std::string Line1, Line2, Line3;
    bool Question;
    bool ToDestroy;
};

class CTextPrompt : public CObject {
public:
    CTextPrompt(int x, int y) : X(x), Y(y) {}
    // The white field with the text and a "_" caret, clipped to the field.
    void DrawField();
    std::string Edit();
    // What the field shows: the text and caret, or their end when too long.
    std::string VisibleText() const;
    // A refused character's word, on a strip under the field.
    void ShowRefusal(const std::string& word);

    static constexpr int kFieldWidth = 265;

    int X, Y;  // top-left corner of the field
    std::string Text;
    bool NameOnly = false;     // refuses what a name may not hold
    std::size_t MaxLength = 0;  // 0: any length
};
