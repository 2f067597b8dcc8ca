/*
 * Runs the display toolkit without a screen and scripts input into the platform queue. The
 * constructor points the program folder at the game directory, starts the app, loads pictures and
 * fonts, then hooks text, cover and idle observers; the destructor unhooks them before releasing
 * anything. Every scripted event passes through Post, which stamps it with the mouse position and
 * restarts the idle counters. OnIdle counts runs of empty polls to find a loop stuck waiting: it
 * asks the idle feed first, then sends a close, then throws. OnText and OnCover keep the placed,
 * still visible texts that the overlap, cut, contrast and off-screen checks read.
 */
#include "support/Headless.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "display/CoveredAreas.h"
#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/Pictures.h"
#include "display/ScreenState.h"
#include "records/LeaguePaths.h"

namespace {

constexpr std::size_t kTextsShownOnStall = 15;

// A non-empty VELK_GAME_DIR in the environment wins; otherwise the folder compiled into the build.
std::string GameDir() {
    if (const char* env = std::getenv("VELK_GAME_DIR"); env && *env) return env;
    return VELK_GAME_DIR;
}

} // namespace

// The old program folder is kept so the destructor can put it back for the next test.
HeadlessDisplay::HeadlessDisplay() : savedProgramDir_(g_ProgramDir), programDir_(GameDir()) {
    g_ProgramDir = programDir_;
    g_FullScreen = false;
    g_Use3D = true;
    // SDL's dummy driver unless the environment names another (to watch a test).
    ::setenv("SDL_VIDEODRIVER", "dummy", /*overwrite=*/0);
    // Screen state is reset before start-up and again after release, so one test's leftovers do
    // not reach the next.
    ResetScreenState();
    // A failed start is recorded but does not stop construction; the test goes on and fails with
    // it.
    EXPECT_EQ(InitApp(), 0) << "the display did not start";
    LoadScreenPictures();
    LoadFonts();
    // Whatever the window system queued while the window opened goes first.
    PumpWindowMessages();
    // Hooked only after start-up and loading, so nothing drawn before this point is logged as the
    // test's text.
    SetTextObserver([this](const DrawnText& t) { OnText(t); });
    SetCoverObserver([this](const CoveredArea& a) { OnCover(a.X, a.Y, a.Width, a.Height, a.Opacity); });
    plat::SetIdleHandler([this] { OnIdle(); });
}

// The observers and idle handler capture this, so they are removed first; otherwise releasing the
// display could call into a destroyed object.
HeadlessDisplay::~HeadlessDisplay() {
    plat::SetIdleHandler({});
    SetTextObserver({});
    SetCoverObserver({});
    UnloadFonts();
    ReleaseDisplay();
    ResetScreenState();
    g_ProgramDir = savedProgramDir_;
}

void HeadlessDisplay::Post(plat::Event e) {
    // The close the harness sent to end a loop is the test's quit path:
    // taken once the test scripts on, as the program's quit question would.
    if (std::exchange(sentClose_, false)) TakeCloseRequest();
    // Back-buffer pixels are divided by the mouse scale and offset by the view origin: x 400 at
    // scale 2 with view left 10 posts 210.
    e.x = g_ViewLeft + static_cast<int>(std::lround(mouseX_ / g_MouseScaleX));
    e.y = g_ViewTop + static_cast<int>(std::lround(mouseY_ / g_MouseScaleY));
    plat::PostEvent(e);
    // New input ends the run of empty polls and restarts the stall stages, so a close already sent
    // does not lead on to the throw.
    emptyPolls_ = 0;
    stage_ = 0;
}

void HeadlessDisplay::MoveMouse(int x, int y) {
    mouseX_ = x;
    mouseY_ = y;
    Post({plat::EventKind::MouseMove});
}

void HeadlessDisplay::Press(int x, int y, plat::MouseButton button) {
    mouseX_ = x;
    mouseY_ = y;
    plat::Event e{plat::EventKind::ButtonDown};
    e.button = button;
    Post(e);
}

void HeadlessDisplay::Release(int x, int y, plat::MouseButton button) {
    mouseX_ = x;
    mouseY_ = y;
    plat::Event e{plat::EventKind::ButtonUp};
    e.button = button;
    Post(e);
}

// The move goes first so the loop sees the pointer over the target before the press.
void HeadlessDisplay::Click(int x, int y) {
    MoveMouse(x, y);
    Press(x, y);
    Release(x, y);
}

void HeadlessDisplay::RightClick(int x, int y) {
    MoveMouse(x, y);
    Press(x, y, plat::MouseButton::Right);
    Release(x, y, plat::MouseButton::Right);
}

void HeadlessDisplay::KeyDown(int key) {
    plat::Event e{plat::EventKind::KeyDown};
    e.key = key;
    Post(e);
}

void HeadlessDisplay::KeyUp(int key) {
    plat::Event e{plat::EventKind::KeyUp};
    e.key = key;
    Post(e);
}

void HeadlessDisplay::Key(int key) {
    KeyDown(key);
    KeyUp(key);
}

void HeadlessDisplay::Type(const std::string& text) {
    for (unsigned char c : text) {
        // Lower-case letters send their upper-case key code with the character itself: 'b' sends
        // key 'B' and character 'b'; any other byte is its own key code.
        const int key = (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c;
        KeyDown(key);
        plat::Event e{plat::EventKind::Character};
        e.character = c;
        Post(e);
        KeyUp(key);
    }
}

// Only character events, no key down or up, so a loop sees pasted text without keystrokes.
void HeadlessDisplay::Paste(const std::string& text) {
    for (unsigned char c : text) {
        plat::Event e{plat::EventKind::Character};
        e.character = c;
        Post(e);
    }
}

void HeadlessDisplay::CloseWindow() { Post({plat::EventKind::Close}); }

std::size_t HeadlessDisplay::PendingInput() const { return plat::PendingEvents(); }

// Much shorter limits than the defaults (2000 ms and 50 polls), since this stall is expected and
// ends the loop on purpose.
void HeadlessDisplay::QuitWhenIdle() {
    quitWhenIdle_ = true;
    idleTime_ = std::chrono::milliseconds(20);
    idlePolls_ = 3;
}

void HeadlessDisplay::SetIdleLimit(std::chrono::milliseconds time, int polls) {
    idleTime_ = time;
    idlePolls_ = polls;
}

void HeadlessDisplay::OnIdle() {
    // Counts every empty look, unlike emptyPolls_, which only counts the current run.
    ++idlePollsTotal_;
    const auto now = std::chrono::steady_clock::now();
    // A loop waiting for input polls without pause; empty polls far apart
    // are work between steps, not waiting.
    if (emptyPolls_ > 0 && now - lastIdle_ > std::chrono::milliseconds(100)) emptyPolls_ = 0;
    lastIdle_ = now;
    // The first empty poll of a run marks when waiting began, the moment idleTime_ is measured
    // from.
    if (emptyPolls_++ == 0) idleSince_ = now;
    // The feed is asked only once a loop waits, three empty polls in a row, unless every look is
    // asked; when it scripted input, the run and the stall stages restart.
    if (idleInput_ && (askEveryLook_ || LoopWaits()) && idleInput_()) {
        emptyPolls_ = 0;
        stage_ = 0;
        return;
    }
    // A stall needs both limits: with the defaults, at least 50 empty polls that together span at
    // least 2000 ms.
    if (emptyPolls_ < idlePolls_ || now - idleSince_ < idleTime_) return;
    emptyPolls_ = 0;
    if (stage_ == 0) {
        if (!quitWhenIdle_) {
            // What the loop shows says which one waits.
            std::string shown;
            // Quotes at most the latest kTextsShownOnStall texts: with 40 texts drawn, indices 25
            // to 39.
            const std::size_t first = texts_.size() > kTextsShownOnStall ? texts_.size() - kTextsShownOnStall : 0;
            for (std::size_t i = first; i < texts_.size(); ++i) shown += " \"" + texts_[i].Text + "\"";
            ADD_FAILURE() << "a loop still waits for input after the scripted input ran out; the last texts drawn:"
                          << shown;
        }
        stage_ = 1;
        sentClose_ = true;
        // Posted directly, not through Post, which would set stage_ back to 0 and so never reach
        // the throw below.
        plat::PostEvent({plat::EventKind::Close});
        return;
    }
    // A second stall with no input since the close means the loop ignored it; throwing unwinds out
    // of the loop instead of hanging.
    stage_ = 2;
    throw HeadlessInputExhausted("a loop ignored the window close sent after the scripted input ran out");
}

void HeadlessDisplay::OnText(const DrawnText& t) {
    // Every text is logged, blanks included; only texts with a non-blank character get a box.
    texts_.push_back(t);
    // The observer runs with the text's font current.
    const std::size_t first = t.Text.find_first_not_of(' ');
    if (first == std::string::npos) return;  // blanks only: nothing to see
    const std::size_t last = t.Text.find_last_not_of(' ');
    const int full = TextWidth(t.Text);
    PlacedText placed{t};
    placed.Serial = ++serial_;
    placed.Left = t.X;
    // Both anchor bits in 6 shift the box left by half the full width, bit 2 alone by the whole
    // width: a 100-pixel text at X 300 starts at 250 or at 200.
    if ((t.Anchor & 6) == 6) placed.Left -= full / 2;
    else if ((t.Anchor & 6) == 2) placed.Left -= full;
    // Leading spaces move the box right and trailing ones are dropped: for "  OK " the box starts
    // after the width of two spaces and spans "OK" only.
    placed.Left += TextWidth(t.Text.substr(0, first));
    placed.Width = TextWidth(t.Text.substr(first, last - first + 1));
    placed.Height = FontHeight(t.Font);
    placed.Top = t.Y;
    // With the anchor's 24 bits equal to 8, Y is the bottom edge, so the box moves up by the
    // font's height.
    if ((t.Anchor & 24) == 8) placed.Top -= placed.Height;
    visible_.push_back(placed);
}

namespace {

std::string Describe(const HeadlessDisplay::PlacedText& t) {
    return "\"" + t.Drawn.Text + "\" at (" + std::to_string(t.Left) + "," + std::to_string(t.Top) + ") " +
           std::to_string(t.Width) + "x" + std::to_string(t.Height);
}

// The fonts' cells hold some space above and below the letters: boxes that
// meet by a few pixels do not put letters on letters.
constexpr int kCellSlackY = 4, kCellSlackX = 1;

} // namespace

void HeadlessDisplay::OnCover(int x, int y, int width, int height, int opacity) {
    // Covers of no opacity are ignored; the others are logged with the serial of the last text
    // drawn before them.
    if (opacity <= 0) return;
    covers_.push_back({x, y, width, height, opacity, serial_});
    std::erase_if(visible_, [&](PlacedText& t) {
        // Only the part inside the window can be covered.
        const int left = std::max(t.Left, 0), top = std::max(t.Top, 0);
        const int right = std::min(t.Left + t.Width, SCREEN_WIDTH), bottom = std::min(t.Top + t.Height, SCREEN_HEIGHT);
        if (left >= x && top >= y && right <= x + width && bottom <= y + height) {
            // Covered whole: dimmed by what shows through, hidden when little does.
            t.Showing *= (255 - std::min(opacity, 255)) / 255.0;
            return t.Showing < kSeen;
        }
        // The overlap's width and height; zero or less means the cover misses the text.
        const int w = std::min(t.Left + t.Width, x + width) - std::max(t.Left, x);
        const int h = std::min(t.Top + t.Height, y + height) - std::max(t.Top, y);
        if (w <= 0 || h <= 0) return false;
        // A dimmed text is the screen under a popup: a partial cover that would still leave it
        // seen changes nothing; otherwise a band at one end trims the box.
        if (t.Showing < 1.0) {
            // The screen below a popup: a band that hides it across (or down)
            // one end leaves the rest of it to be seen; it is cut by nothing.
            if (t.Showing * (255 - std::min(opacity, 255)) / 255.0 >= kSeen) return false;
            const int lowest = t.Top + t.Height, end = t.Left + t.Width;
            // A band across the whole width trims the top or bottom; one down the whole height
            // trims the left or right; a band through the middle leaves the box as it was.
            if (x <= t.Left && x + width >= end) {
                if (y <= t.Top) {
                    t.Height = lowest - (y + height);
                    t.Top = y + height;
                } else if (y + height >= lowest) {
                    t.Height = y - t.Top;
                }
            } else if (y <= t.Top && y + height >= lowest) {
                if (x <= t.Left) {
                    t.Width = end - (x + width);
                    t.Left = x + width;
                } else if (x + width >= end) {
                    t.Width = x - t.Left;
                }
            }
            return false;
        }
        // Covers of opacity under 128 do not count as cutting a text.
        if (opacity < 128) return false;
        // Overlaps within the cells' slack are not cuts: an overlap 3 pixels high is under
        // kCellSlackY.
        if (w > kCellSlackX && h > kCellSlackY)
            cut_.emplace_back(t.Serial, Describe(t) + " under (" + std::to_string(x) + "," + std::to_string(y) +
                                            ") " + std::to_string(width) + "x" + std::to_string(height));
        return false;
    });
}

// Cuts are matched to texts by serial, so a cut is reported only while its text is still visible.
std::vector<std::string> HeadlessDisplay::TextsCut() const {
    // A text hidden whole since (a new screen drawn over it) is cut no more.
    std::vector<std::string> found;
    for (const auto& cut : cut_)
        if (std::any_of(visible_.begin(), visible_.end(), [&](const PlacedText& t) { return t.Serial == cut.first; }))
            found.push_back(cut.second);
    return found;
}

std::vector<std::string> HeadlessDisplay::TextOverlaps() const {
    std::vector<std::string> found;
    for (std::size_t i = 0; i < visible_.size(); ++i)
        for (std::size_t j = i + 1; j < visible_.size(); ++j) {
            const PlacedText& a = visible_[i];
            const PlacedText& b = visible_[j];
            const int dx = b.Drawn.X - a.Drawn.X, dy = b.Drawn.Y - a.Drawn.Y;
            // Only the same text drawn in place or exactly 2 pixels off on both axes is skipped;
            // any other offset is checked.
            if (a.Drawn.Text == b.Drawn.Text && ((dx == 0 && dy == 0) || (dx == -2 && dy == -2) || (dx == 2 && dy == 2)))
                continue;  // drawn again in place, or its shadow
            const int w = std::min(a.Left + a.Width, b.Left + b.Width) - std::max(a.Left, b.Left);
            const int h = std::min(a.Top + a.Height, b.Top + b.Height) - std::max(a.Top, b.Top);
            // Boxes that meet by no more than the slack in either direction are not an overlap.
            if (w <= kCellSlackX || h <= kCellSlackY) continue;
            found.push_back(Describe(a) + " and " + Describe(b));
        }
    return found;
}

namespace {

// Relative luminance of an sRGB colour: each channel linearised, then weighted 0.2126, 0.7152,
// 0.0722; black gives 0, white 1.
double Luminance(plat::Rgb c) {
    const auto channel = [](std::uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

} // namespace

std::vector<std::string> HeadlessDisplay::TextsHardToRead(double minContrast) const {
    std::vector<std::string> found;
    for (const PlacedText& t : visible_) {
        if (t.Showing < 1.0) continue;  // the screen below a popup
        // A text with the same text drawn 2 pixels up and left of it is the dark copy underneath,
        // not read.
        const bool shadow = std::any_of(visible_.begin(), visible_.end(), [&](const PlacedText& o) {
            return o.Drawn.Text == t.Drawn.Text && o.Drawn.X == t.Drawn.X - 2 && o.Drawn.Y == t.Drawn.Y - 2;
        });
        if (shadow) continue;  // the dark copy under a text
        const plat::Rgb ink = PaletteColour(t.Drawn.Colour);
        const double inkLuminance = Luminance(ink);
        // The background: the pixels of the text's box not in its colour,
        // by their middle luminance (letters' edges blend both ways).
        std::vector<double> around;
        for (int y = std::max(t.Top, 0); y < std::min(t.Top + t.Height, SCREEN_HEIGHT); ++y)
            for (int x = std::max(t.Left, 0); x < std::min(t.Left + t.Width, SCREEN_WIDTH); ++x) {
                const plat::Rgb p = Pixel(x, y);
                // Pixels whose summed channel difference from the ink exceeds 60 count as
                // background; nearer ones are the letters.
                if (std::abs(p.r - ink.r) + std::abs(p.g - ink.g) + std::abs(p.b - ink.b) > 60)
                    around.push_back(Luminance(p));
            }
        if (around.empty()) continue;
        // The median, found by partial sort, keeps letter edges from pulling the background either
        // way.
        std::nth_element(around.begin(), around.begin() + around.size() / 2, around.end());
        const double back = around[around.size() / 2];
        // The ratio of the lighter to the darker luminance, each plus 0.05: white on black gives
        // 1.05 / 0.05 = 21.
        const double contrast = (std::max(back, inkLuminance) + 0.05) / (std::min(back, inkLuminance) + 0.05);
        if (contrast < minContrast)
            found.push_back(Describe(t) + " contrast " + std::to_string(contrast).substr(0, 4));
    }
    return found;
}

std::vector<std::string> HeadlessDisplay::TextsOffScreen() const {
    std::vector<std::string> found;
    for (const PlacedText& t : visible_)
        if (t.Left < 0 || t.Top < 0 || t.Left + t.Width > SCREEN_WIDTH || t.Top + t.Height > SCREEN_HEIGHT)
            found.push_back(Describe(t));
    return found;
}

const DrawnText* HeadlessDisplay::FindText(const std::string& text) const {
    // Searched from the end so the latest draw wins; the pointer is into texts_, so it is invalid
    // once texts_ grows or is cleared.
    for (auto it = texts_.rbegin(); it != texts_.rend(); ++it)
        if (it->Text == text) return &*it;
    return nullptr;
}

bool HeadlessDisplay::HasTextOverRows(const std::string& text) const {
    std::string joined;
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        const DrawnText& t = texts_[i];
        // A shadowed row is drawn twice, its dark copy first: read it once,
        // or a line wrapped over three rows never reads whole.
        if (i + 1 < texts_.size()) {
            const DrawnText& next = texts_[i + 1];
            // When the next entry is this text 2 pixels up and left, this one is its dark copy and
            // is skipped.
            if (next.Text == t.Text && next.X == t.X - 2 && next.Y == t.Y - 2) continue;
        }
        // Rows are joined by a blank, so "the quick" and "brown fox" read as "the quick brown
        // fox".
        joined += t.Text + " ";
    }
    return joined.find(text) != std::string::npos;
}

plat::Rgb HeadlessDisplay::Pixel(int x, int y) const { return plat::ToRgb(g_BackBuffer.GetPixel(x, y)); }

std::string HeadlessDisplay::SaveScreen(const std::string& name) const {
    std::filesystem::path folder;
    if (const char* env = std::getenv("VELK_SCREENSHOT_DIR"); env && *env) folder = env;
    else folder = VELK_TEST_SCREENS_DIR;
    std::error_code ec;
    // Errors making the folder are ignored here; the save then fails the expectation below, and
    // the path is returned either way.
    std::filesystem::create_directories(folder, ec);
    const std::string path = (folder / (name + ".bmp")).string();
    EXPECT_TRUE(g_BackBuffer.SaveBmp(path)) << "could not save " << path;
    return path;
}
