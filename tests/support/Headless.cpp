#include "support/Headless.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/Pictures.h"
#include "display/ScreenState.h"
#include "records/LeaguePaths.h"

namespace {

// Looks at an empty queue before the idle input is asked: a loop that
// waits looks every few milliseconds, work between steps far less often.
constexpr int kIdleInputPolls = 3;

std::string GameDir() {
    if (const char* env = std::getenv("VELK_GAME_DIR"); env && *env) return env;
    return VELK_GAME_DIR;
}

} // namespace

HeadlessDisplay::HeadlessDisplay() : savedProgramDir_(g_ProgramDir), programDir_(GameDir()) {
    g_ProgramDir = programDir_;
    g_FullScreen = false;
    g_Use3D = true;
    // SDL's dummy driver unless the environment names another (to watch a test).
    ::setenv("SDL_VIDEODRIVER", "dummy", /*overwrite=*/0);
    ResetScreenState();
    EXPECT_EQ(InitApp(), 0) << "the display did not start";
    LoadScreenPictures();
    LoadFonts();
    // Whatever the window system queued while the window opened goes first.
    PumpWindowMessages();
    SetTextObserver([this](const DrawnText& t) { texts_.push_back(t); });
    plat::SetIdleHandler([this] { OnIdle(); });
}

HeadlessDisplay::~HeadlessDisplay() {
    plat::SetIdleHandler({});
    SetTextObserver({});
    UnloadFonts();
    ReleaseDisplay();
    ResetScreenState();
    g_ProgramDir = savedProgramDir_;
}

void HeadlessDisplay::Post(plat::Event e) {
    // The close the harness sent to end a loop is the test's quit path:
    // taken once the test scripts on, as the program's quit question would.
    if (std::exchange(sentClose_, false)) TakeCloseRequest();
    e.x = g_ViewLeft + static_cast<int>(std::lround(mouseX_ / g_MouseScaleX));
    e.y = g_ViewTop + static_cast<int>(std::lround(mouseY_ / g_MouseScaleY));
    plat::PostEvent(e);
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
        const int key = (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c;
        KeyDown(key);
        plat::Event e{plat::EventKind::Character};
        e.character = c;
        Post(e);
        KeyUp(key);
    }
}

void HeadlessDisplay::CloseWindow() { Post({plat::EventKind::Close}); }

std::size_t HeadlessDisplay::PendingInput() const { return plat::PendingEvents(); }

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
    ++idlePollsTotal_;
    const auto now = std::chrono::steady_clock::now();
    // A loop waiting for input polls without pause; empty polls far apart
    // are work between steps, not waiting.
    if (emptyPolls_ > 0 && now - lastIdle_ > std::chrono::milliseconds(100)) emptyPolls_ = 0;
    lastIdle_ = now;
    if (emptyPolls_++ == 0) idleSince_ = now;
    if (idleInput_ && emptyPolls_ >= kIdleInputPolls && idleInput_()) {
        emptyPolls_ = 0;
        stage_ = 0;
        return;
    }
    if (emptyPolls_ < idlePolls_ || now - idleSince_ < idleTime_) return;
    emptyPolls_ = 0;
    if (stage_ == 0) {
        if (!quitWhenIdle_) ADD_FAILURE() << "a loop still waits for input after the scripted input ran out";
        stage_ = 1;
        sentClose_ = true;
        plat::PostEvent({plat::EventKind::Close});
        return;
    }
    stage_ = 2;
    throw HeadlessInputExhausted("a loop ignored the window close sent after the scripted input ran out");
}

const DrawnText* HeadlessDisplay::FindText(const std::string& text) const {
    for (auto it = texts_.rbegin(); it != texts_.rend(); ++it)
        if (it->Text == text) return &*it;
    return nullptr;
}

plat::Rgb HeadlessDisplay::Pixel(int x, int y) const { return plat::ToRgb(g_BackBuffer.GetPixel(x, y)); }

std::string HeadlessDisplay::SaveScreen(const std::string& name) const {
    std::filesystem::path folder;
    if (const char* env = std::getenv("VELK_SCREENSHOT_DIR"); env && *env) folder = env;
    else folder = VELK_TEST_SCREENS_DIR;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string path = (folder / (name + ".bmp")).string();
    EXPECT_TRUE(g_BackBuffer.SaveBmp(path)) << "could not save " << path;
    return path;
}
