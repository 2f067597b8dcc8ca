#pragma once
// The display toolkit without a screen (SDL's dummy video driver, which CTest
// sets): opens the window and the back buffer, loads the pictures and fonts
// of the built program folder, feeds scripted mouse and keyboard input into
// the message queue the loops read, logs every text drawn and saves the back
// buffer as a picture.
//
//   HeadlessDisplay screen;
//   screen.Type("abc");
//   screen.Key(KEY_ENTER);
//   EXPECT_EQ(AskText("Name", ""), "abc");
//   EXPECT_TRUE(screen.HasText("Please enter"));
//
// A loop that still waits for input after the script has run out fails the
// test (and gets a window close, then an exception) instead of hanging.
#include <chrono>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "display/Text.h"
#include "platform/Input.h"
#include "platform/Surface.h"

// Thrown out of the message queue when a loop ignores even the window close
// sent after the script ran out.
struct HeadlessInputExhausted : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class HeadlessDisplay {
public:
    HeadlessDisplay();
    ~HeadlessDisplay();
    HeadlessDisplay(const HeadlessDisplay&) = delete;
    HeadlessDisplay& operator=(const HeadlessDisplay&) = delete;

    // Scripted input; positions are back-buffer pixels.
    void MoveMouse(int x, int y);
    void Press(int x, int y, plat::MouseButton button = plat::MouseButton::Left);
    void Release(int x, int y, plat::MouseButton button = plat::MouseButton::Left);
    void Click(int x, int y);  // move, press, release
    void RightClick(int x, int y);
    void KeyDown(int key);
    void KeyUp(int key);
    void Key(int key);  // down and up
    // Per character: key down, the character, key up.
    void Type(const std::string& text);
    // Characters without keys, as the system hands on pasted text (a line
    // end in it included).
    void Paste(const std::string& text);
    void CloseWindow();
    std::size_t PendingInput() const;
    // Empty looks at the queue so far: a loop waiting for input makes few.
    long long IdlePolls() const { return idlePollsTotal_; }

    // When the script runs out, a waiting loop gets a window close (9999998)
    // soon and without a test failure: for tests that end a loop that way.
    void QuitWhenIdle();
    // How long a loop may wait on an empty queue before the test fails.
    void SetIdleLimit(std::chrono::milliseconds time, int polls);
    // Asked whenever a loop has waited on an empty queue for a few looks:
    // it may script more input from what the screen shows now and returns
    // true when it did. Tests that react to a screen (a game's prompts)
    // drive it this way; an empty function turns it off.
    void SetIdleInput(std::function<bool()> feed) { idleInput_ = std::move(feed); }
    // Asks the idle input at every empty look, not only once a loop waits:
    // for a feed that reacts to what a long piece of work (a simulation run)
    // shows while it polls, however slowly it polls. The feed tells a loop
    // that waits by LoopWaits.
    void AskIdleInputAtEveryLook(bool every) { askEveryLook_ = every; }
    bool LoopWaits() const { return emptyPolls_ >= kIdleInputPollsBeforeAsking; }

    // What was drawn.
    const std::vector<DrawnText>& Texts() const { return texts_; }
    void ClearTexts() {
        texts_.clear();
        visible_.clear();
        cut_.clear();
        covers_.clear();
    }
    // A drawn text with the box of its characters (spaces at its ends left
    // out) on the back buffer.
    struct PlacedText {
        DrawnText Drawn;
        int Left = 0, Top = 0, Width = 0, Height = 0;
        // How much of the text still shows through what was laid over it
        // whole since (1 none, a fade and a translucent panel leave little).
        double Showing = 1.0;
        std::size_t Serial = 0;  // the order in which the texts were drawn
    };
    // A rectangle laid over the back buffer (a picture, a filled box, a
    // panel) with the serial of the last text drawn before it.
    struct PlacedCover {
        int Left = 0, Top = 0, Width = 0, Height = 0, Opacity = 255;
        std::size_t AfterText = 0;
    };
    // Since the last ClearTexts, in drawing order.
    const std::vector<PlacedCover>& Covers() const { return covers_; }
    // The texts still to be seen: drawn and not since covered whole by a
    // picture, a filled box, or translucent panels and fades that together
    // leave less than kSeen of them showing.
    const std::vector<PlacedText>& VisibleTexts() const { return visible_; }
    // Pairs of visible texts drawn over each other (a text's own shadow and
    // the same text drawn again in place are not), each as one line naming
    // both.
    std::vector<std::string> TextOverlaps() const;
    // Visible texts that reach outside the window.
    std::vector<std::string> TextsOffScreen() const;
    // The least share of a text's contrast that still reads through the
    // translucent covers laid over it: a popup's panel over a faded screen
    // leaves more, a strip under the popup's line less.
    static constexpr double kSeen = 0.03;
    // Visible texts whose colour stands out from what lies around their
    // letters by less than the contrast ratio (1 none, 21 black on white);
    // texts dimmed by a cover laid over them are the screen below, not read.
    std::vector<std::string> TextsHardToRead(double minContrast) const;
    // Texts still to be seen that a picture, box or panel drawn over them
    // later covers in part (a button over a line of text), since the last
    // ClearTexts.
    std::vector<std::string> TextsCut() const;
    // The last text drawn with exactly these characters, or null.
    const DrawnText* FindText(const std::string& text) const;
    bool HasText(const std::string& text) const { return FindText(text) != nullptr; }
    // The text drawn whole or over rows one below the other (a notice's
    // wrapped line): the texts drawn, joined by blanks, hold it; a shadowed
    // text is read once.
    bool HasTextOverRows(const std::string& text) const;
    plat::Rgb Pixel(int x, int y) const;
    // Saves the back buffer as a BMP file in $VELK_SCREENSHOT_DIR (or the
    // build tree's tests/screens) and returns its path.
    std::string SaveScreen(const std::string& name) const;
    const std::string& ProgramDir() const { return programDir_; }

private:
    void Post(plat::Event e);
    void OnIdle();

    std::string savedProgramDir_;
    std::string programDir_;
    void OnText(const DrawnText& t);
    void OnCover(int x, int y, int width, int height, int opacity);

    std::vector<DrawnText> texts_;
    std::vector<PlacedText> visible_;
    std::vector<PlacedCover> covers_;
    // Each cut with the serial of the text it cut.
    std::vector<std::pair<std::size_t, std::string>> cut_;
    std::size_t serial_ = 0;
    std::function<bool()> idleInput_;
    bool askEveryLook_ = false;
    // Looks at an empty queue before the idle input is asked: a loop that
    // waits looks every few milliseconds, work between steps far less often.
    static constexpr int kIdleInputPollsBeforeAsking = 3;
    int mouseX_ = 0, mouseY_ = 0;
    bool quitWhenIdle_ = false;
    std::chrono::milliseconds idleTime_{2000};
    // Loops sleep briefly on an empty queue, so few polls span the time.
    int idlePolls_ = 50;
    // The current run of empty polls since the last scripted input.
    int emptyPolls_ = 0;
    long long idlePollsTotal_ = 0;
    int stage_ = 0;  // 0 waiting, 1 close sent, 2 gave up
    bool sentClose_ = false;  // the harness sent a close (QuitWhenIdle)
    std::chrono::steady_clock::time_point idleSince_, lastIdle_;
};
