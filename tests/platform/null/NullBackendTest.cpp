// The null back ends: pictures live in memory, nothing is shown or printed,
// and a wait for input ends in a request to close.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Font.h"
#include "platform/Input.h"
#include "platform/Printing.h"
#include "platform/Surface.h"

namespace {

// The rectangle reads as x, y, width, height: {1, 1, 2, 2} covers columns and rows 1 and 2, so (2,
// 2) is filled and (3, 3) is not. The top byte 0xFF of the fill colour does not come back from
// GetPixel.
TEST(NullBackend, SurfacesHoldTheirSizeAndPixels) {
    plat::Surface s = plat::Surface::Create(7, 5);
    ASSERT_TRUE(s);
    EXPECT_EQ(s.Width(), 7);
    EXPECT_EQ(s.Height(), 5);
    EXPECT_EQ(s.GetPixel(6, 4), 0u);
    s.FillRect({1, 1, 2, 2}, 0xFF123456u);
    EXPECT_EQ(s.GetPixel(2, 2), 0x123456u);
    EXPECT_EQ(s.GetPixel(3, 3), 0u);
    s.SetPixel(7, 0, 0xFFFFFF);  // outside: ignored
    EXPECT_EQ(s.GetPixel(7, 0), 0u);

    // A zero width gives an empty surface, which tests false.
    EXPECT_FALSE(plat::Surface::Create(0, 5));
    const std::vector<plat::Pixel> pixels{1, 2, 3, 4, 5, 6};
    plat::Surface fromPixels = plat::Surface::FromPixels(3, 2, pixels);
    ASSERT_TRUE(fromPixels);
    EXPECT_EQ(fromPixels.GetPixel(2, 1), 6u);
    // The 3 x 2 source lands with its corner at (4, 3), so source pixel (2, 1), value 6, ends up
    // at (6, 4), the last pixel of the 7 x 5 surface.
    s.CopyRect(fromPixels, {0, 0, 3, 2}, 4, 3);
    EXPECT_EQ(s.GetPixel(6, 4), 6u);
    // Loading a file always fails on this back end.
    EXPECT_FALSE(plat::Surface::LoadBmp("anything.bmp"));
}

// The tools that paint the program folder's pictures save them here.
TEST(NullBackend, PicturesAreWrittenAsBmpFiles) {
    const std::vector<plat::Pixel> pixels{0x112233, 0x445566, 0x778899, 0xAABBCC, 0xDDEEFF, 0x010203};
    const plat::Surface s = plat::Surface::FromPixels(3, 2, pixels);
    const std::string path = ::testing::TempDir() + "null-backend-picture.bmp";
    ASSERT_TRUE(s.SaveBmp(path));
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // 54 header bytes, then two rows of 3 x 3 bytes padded to 12, bottom row first.
    ASSERT_EQ(bytes.size(), 54u + 24u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    // Bytes 18, 22 and 28 are the low bytes of the BMP header's width, height and bit-count
    // fields.
    EXPECT_EQ(static_cast<unsigned char>(bytes[18]), 3u);  // width
    EXPECT_EQ(static_cast<unsigned char>(bytes[22]), 2u);  // height
    EXPECT_EQ(static_cast<unsigned char>(bytes[28]), 24u);  // bits per pixel
    EXPECT_EQ(bytes.substr(54, 12), std::string("\xCC\xBB\xAA\xFF\xEE\xDD\x03\x02\x01\0\0\0", 12));
    // The top row starts after the 12-byte bottom row, at 66, with each pixel stored blue byte
    // first.
    EXPECT_EQ(bytes.substr(66, 3), "\x33\x22\x11");
    std::remove(path.c_str());
    // A default-constructed, empty surface cannot be saved.
    EXPECT_FALSE(plat::Surface().SaveBmp(path));
}

// Show and Present are only called here; nothing they do can be observed.
TEST(NullBackend, WindowsHoldTheirSizeAndShowNothing) {
    ASSERT_TRUE(plat::StartVideo());
    EXPECT_TRUE(plat::IsHeadlessVideo());
    plat::Window w = plat::Window::Create("Caption", 640, 480, false);
    ASSERT_TRUE(w);
    EXPECT_EQ(w.ClientSize().width, 640);
    EXPECT_EQ(w.ClientSize().height, 480);
    w.Show();
    w.Present(plat::Surface::Create(640, 480));
    plat::StopVideo();
}

TEST(NullBackend, NoEventsAndAWaitEndsInAClose) {
    plat::ClearEvents();
    plat::Event e;
    EXPECT_FALSE(plat::PeekEvent(e));
    EXPECT_FALSE(plat::TakeEvent(e));
    EXPECT_EQ(plat::PendingEvents(), 0u);

    plat::Event posted;
    posted.kind = plat::EventKind::KeyDown;
    posted.key = plat::key::Enter;
    plat::PostEvent(posted);
    // After the posted key is taken, the queue is empty and the next wait yields a Close event,
    // after which nothing is left.
    ASSERT_TRUE(plat::WaitForEvent(1000));
    ASSERT_TRUE(plat::TakeEvent(e));
    EXPECT_EQ(e.kind, plat::EventKind::KeyDown);

    ASSERT_TRUE(plat::WaitForEvent(1000));
    ASSERT_TRUE(plat::TakeEvent(e));
    EXPECT_EQ(e.kind, plat::EventKind::Close);
    EXPECT_FALSE(plat::TakeEvent(e));
}

// Every character has one width, so narrow and wide letters measure alike and twice the text is
// twice as wide. A size of 0 does not open.
TEST(NullBackend, FontsMeasureAFixedWidthPerCharacter) {
    plat::Font f = plat::Font::Open(plat::InstalledFontPath(plat::FontFace::Sans, false, false), 16);
    ASSERT_TRUE(f);
    EXPECT_EQ(f.Height(), 16);
    EXPECT_EQ(f.TextWidth(""), 0);
    EXPECT_EQ(f.TextWidth("abcd"), 2 * f.TextWidth("ab"));
    EXPECT_EQ(f.TextWidth("iiii"), f.TextWidth("MMMM"));
    EXPECT_FALSE(plat::Font::Open("font.ttf", 0));
}

TEST(NullBackend, PrintingSaysItIsNotAvailable) {
    EXPECT_TRUE(plat::ListPrinters().empty());
    std::string error;
    EXPECT_FALSE(plat::PrintTextDocument("printer", "text", "title", &error));
    EXPECT_FALSE(error.empty());
    // A tab moves to the next stop of 4: "a" sits in column 0, so three spaces follow it.
    EXPECT_EQ(plat::WrapPrintText("a\tb", 80, 4), std::vector<std::string>{"a   b"});
}

} // namespace
