#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "display/Pictures.h"
#include "platform/Surface.h"
#include "support/BmpFile.h"
#include "support/TempFolder.h"

namespace {

using plat::Pixel;
using plat::Surface;

constexpr Pixel kRed = 0xFF0000, kBlue = 0x0000FF, kWhite = 0xFFFFFF;
// A reporter of refused pictures that keeps each as "<file>: <why>".
PictureRefusalReporter RecordingInto(std::vector<std::string>& reported) {
    return [&reported](const std::string& file, const std::string& why) { reported.push_back(file + ": " + why); };
}
// The refusals of pictures heard for a test's length as "<file>: <why>",
// the reporter before put back however the test ends.
struct HeardRefusals {
    std::vector<std::string> reported;
    PictureRefusalReporter before = SetPictureRefusalReporter(RecordingInto(reported));
    HeardRefusals() = default;
    HeardRefusals(const HeardRefusals&) = delete;
    HeardRefusals& operator=(const HeardRefusals&) = delete;
    ~HeardRefusals() { SetPictureRefusalReporter(before); }
};
// Picture files taken as long unchanged (settled) or as just changed, for a
// scope.
struct PictureSettling {
    std::int64_t before;
    explicit PictureSettling(bool settled)
        : before(SetPictureSettleNs(settled ? -(std::int64_t{1} << 62) : std::int64_t{1} << 62)) {}
    PictureSettling(const PictureSettling&) = delete;
    PictureSettling& operator=(const PictureSettling&) = delete;
    ~PictureSettling() { SetPictureSettleNs(before); }
};
// How a picture over the bound is named, after its path.
constexpr const char* kTooLarge = ": has more pixels than 4096 x 4096, the largest shown";

Surface Checker2x2() {
    const std::vector<Pixel> pixels = {kRed, 0, kBlue, kWhite};
    return Surface::FromPixels(2, 2, pixels);
}

TEST(DisplaySurface, CreateGivesBlackOrNull) {
    Surface s = Surface::Create(3, 2);
    ASSERT_TRUE(s);
    EXPECT_EQ(s.Width(), 3);
    EXPECT_EQ(s.GetPixel(2, 1), 0u);
    EXPECT_FALSE(Surface::Create(0, 5));
    EXPECT_FALSE(Surface::Create(5, -1));
    EXPECT_FALSE(Surface::FromPixels(2, 2, std::vector<Pixel>(3)));
}

TEST(DisplaySurface, OutOfRangeAccessIsHarmless) {
    Surface s = Surface::Create(4, 4);
    s.SetPixel(-1, 0, kRed);
    s.SetPixel(4, 4, kRed);
    EXPECT_EQ(s.GetPixel(-1, 0), 0u);
    EXPECT_EQ(s.GetPixel(4, 0), 0u);
    Surface null;
    null.SetPixel(0, 0, kRed);
    null.FillRect({0, 0, 5, 5}, kRed);
    EXPECT_EQ(null.GetPixel(0, 0), 0u);
}

TEST(DisplaySurface, FillRectIsClipped) {
    Surface s = Surface::Create(4, 4);
    s.FillRect({-2, 2, 4, 10}, kRed);
    EXPECT_EQ(s.GetPixel(0, 2), kRed);
    EXPECT_EQ(s.GetPixel(1, 3), kRed);
    EXPECT_EQ(s.GetPixel(2, 2), 0u);
    EXPECT_EQ(s.GetPixel(0, 1), 0u);
}

TEST(DisplaySurface, LineLeavesOutItsEndPoint) {
    Surface s = Surface::Create(10, 10);
    s.DrawLine(1, 1, 5, 1, kRed);
    EXPECT_EQ(s.GetPixel(1, 1), kRed);
    EXPECT_EQ(s.GetPixel(4, 1), kRed);
    EXPECT_EQ(s.GetPixel(5, 1), 0u);
    s.DrawLine(8, 8, 8, 3, kBlue);  // upwards
    EXPECT_EQ(s.GetPixel(8, 8), kBlue);
    EXPECT_EQ(s.GetPixel(8, 4), kBlue);
    EXPECT_EQ(s.GetPixel(8, 3), 0u);
    s.DrawLine(0, 0, 3, 3, kWhite);  // diagonal
    EXPECT_EQ(s.GetPixel(2, 2), kWhite);
    EXPECT_EQ(s.GetPixel(3, 3), 0u);
}

TEST(DisplaySurface, StretchedBlitLeavesOutTheKey) {
    Surface target = Surface::Create(6, 6);
    target.Fill(0x123456);
    target.BlitStretched(Checker2x2(), {1, 1, 4, 4}, Pixel{0});
    EXPECT_EQ(target.GetPixel(1, 1), kRed);
    EXPECT_EQ(target.GetPixel(2, 2), kRed);
    EXPECT_EQ(target.GetPixel(3, 1), 0x123456u);  // black source pixel left out
    EXPECT_EQ(target.GetPixel(1, 4), kBlue);
    EXPECT_EQ(target.GetPixel(4, 4), kWhite);
    EXPECT_EQ(target.GetPixel(5, 5), 0x123456u);
    target.BlitStretched(Checker2x2(), {1, 1, 4, 4}, std::nullopt);
    EXPECT_EQ(target.GetPixel(3, 1), 0u);  // without a key black is copied
}

TEST(DisplaySurface, StretchedBlitOffTheEdgeAndEmpty) {
    Surface target = Surface::Create(4, 4);
    target.BlitStretched(Checker2x2(), {-2, -2, 4, 4}, std::nullopt);
    EXPECT_EQ(target.GetPixel(0, 0), kWhite);  // only the bottom-right quarter shows
    EXPECT_EQ(target.GetPixel(2, 2), 0u);
    target.BlitStretched(Checker2x2(), {0, 0, 0, 3}, std::nullopt);
    target.BlitStretched(Surface(), {0, 0, 4, 4}, std::nullopt);
    EXPECT_EQ(target.GetPixel(0, 0), kWhite);
}

TEST(DisplaySurface, CopyRectIsUnscaledAndClipped) {
    Surface source = Surface::Create(5, 5);
    source.FillRect({1, 1, 2, 2}, kRed);
    Surface target = Surface::Create(5, 5);
    target.CopyRect(source, {1, 1, 3, 3}, 3, 3);
    EXPECT_EQ(target.GetPixel(3, 3), kRed);
    EXPECT_EQ(target.GetPixel(4, 4), kRed);
    target.CopyRect(source, {-1, -1, 3, 3}, 0, 0);  // starts outside the source
    EXPECT_EQ(target.GetPixel(2, 2), kRed);
    EXPECT_EQ(target.GetPixel(1, 1), 0u);
}

TEST(DisplaySurface, TranslucentBlendMixesAndLeavesOutTheKey) {
    Surface texture = Surface::Create(4, 4);
    texture.Fill(kWhite);
    texture.FillRect({0, 0, 2, 4}, 0);  // left half is a cut-out
    Surface target = Surface::Create(8, 8);
    target.BlendStretched(texture, {0, 0, 8, 8}, 0, 128);
    EXPECT_EQ(target.GetPixel(0, 3), 0u);
    const plat::Rgb mixed = plat::ToRgb(target.GetPixel(7, 3));
    EXPECT_NEAR(mixed.r, 128, 2);
    target.BlendStretched(texture, {0, 0, 8, 8}, 0, 255);
    EXPECT_EQ(target.GetPixel(7, 3), kWhite);
}

TEST(DisplaySurface, BmpRoundTripAndScaledLoad) {
    TempFolder folder;
    Surface picture = Checker2x2();
    ASSERT_TRUE(picture.SaveBmp(folder.File("Pic.bmp")));
    Surface read = Surface::LoadBmp(folder.File("pic.BMP"));  // case does not matter
    ASSERT_TRUE(read);
    EXPECT_EQ(read.GetPixel(1, 1), kWhite);

    Surface big = Surface::Create(4, 4);
    ASSERT_TRUE(big.LoadScaled(folder.File("Pic.bmp")));
    EXPECT_EQ(big.GetPixel(3, 0), 0u);
    EXPECT_EQ(big.GetPixel(0, 3), kBlue);

    big.Fill(kRed);
    EXPECT_FALSE(big.LoadScaled(folder.File("missing.bmp")));
    WriteWholeFile(folder.File("junk.bmp"), "BM not really a picture");
    EXPECT_FALSE(big.LoadScaled(folder.File("junk.bmp")));
    EXPECT_EQ(big.GetPixel(2, 2), kRed);
}

// The size a header declares is bounded before anything is decoded: a
// picture whose rows are not in the file is refused, not allocated.
TEST(DisplaySurface, PictureLargerThanItsFileIsRefused) {
    struct Case {
        std::int32_t width, height;
        std::uint16_t depth;
        std::size_t pixelBytes;
        bool loads;
    };
    const Case cases[] = {
        {2, 2, 24, 16, true},                 // two rows of 6 bytes, padded to 8
        {2, -2, 24, 16, true},                // stored top-down
        {2, 2, 24, 15, false},                // the last row cut short
        {4000, 4000, 24, 64, false},          // declares 48 MB in 118 bytes
        {16384, 16384, 24, 64, false},        // declares 768 MB in 118 bytes
        {8192, 4096, 1, 1024 * 4096, false},  // whole, but far over any picture's size once decoded
        {1024, 1024, 24, 64, false},          // within the bound, declaring 3 MB in 118 bytes
        {2, 2, 7, 16, false},                 // no such depth
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        WriteWholeFile(folder.File("logo.bmp"), BmpFile(c.width, c.height, c.depth, c.pixelBytes));
        const Surface read = Surface::LoadBmp(folder.File("logo.bmp"));
        EXPECT_EQ(static_cast<bool>(read), c.loads);
        if (c.loads) {
            EXPECT_EQ(read.Width(), 2);
        }
    }
}

// A picture coded in runs (RLE8, RLE4; two colours) whose runs are the bytes
// given.
std::string RunCodedBmpFile(std::int32_t width, std::int32_t height, std::uint32_t compression,
                            const std::string& runs) {
    const std::uint16_t depth = compression == 1 ? 8 : 4;
    std::string bytes = BmpFile(width, height, depth, 0);
    auto put = [&](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
    };
    bytes += std::string("\0\0\0\0\xff\xff\xff\0", 8);  // black, white
    bytes += runs;
    put(2, static_cast<std::uint32_t>(bytes.size()));
    put(10, 62);
    put(30, compression);
    put(34, static_cast<std::uint32_t>(runs.size()));
    put(46, 2);
    return bytes;
}

// Runs of two bytes paint 255 pixels at most: a picture needing more runs
// than its file holds is refused before it is decoded.
TEST(DisplaySurface, PictureCodedInRunsIsBoundedByItsRuns) {
    struct Case {
        const char* Name;
        std::int32_t Width, Height;
        std::uint32_t Compression;
        std::string Runs;
        bool Loads;
    };
    const std::string endOfLine("\0\0", 2), end("\0\1", 2);
    const Case cases[] = {
        {"2 x 2 in two runs", 2, 2, 1, "\x02\x01" + endOfLine + std::string("\x02\0", 2) + end, true},
        {"as many pixels as two runs paint", 255, 2, 1, "\xff\x01" + end, true},
        {"one pixel more", 256, 2, 1, "\xff\x01" + end, false},
        {"4096 x 4096 in ten bytes of runs", 4096, 4096, 1, std::string(8, '\x01') + end, false},
        {"4096 x 4096 coded in 4 bits", 4096, 4096, 2, std::string(8, '\x01') + end, false},
        {"1024 x 1024 in ten bytes of runs", 1024, 1024, 1, std::string(8, '\x01') + end, false},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteWholeFile(folder.File("logo.bmp"), RunCodedBmpFile(c.Width, c.Height, c.Compression, c.Runs));
        const Surface read = Surface::LoadBmp(folder.File("logo.bmp"));
        EXPECT_EQ(static_cast<bool>(read), c.Loads);
        if (c.Loads) {
            EXPECT_EQ(read.Width(), c.Width);
        }
    }
}

// A picture of any size is shown: it is read and scaled once while its file
// is unchanged (ScaledPicture), so a user's own large logo or park picture
// costs its decoding once. Only what it takes in memory once decoded is
// bounded (16 million pixels, 64 MB), whatever its shape: a picture beyond
// that is refused before it is decoded, and named once.
TEST(DisplaySurface, PictureOverThePixelBoundIsRefusedAndNamed) {
    struct Case {
        std::int32_t Width, Height;
        std::uint16_t Depth;
        bool Loads;
    };
    const Case cases[] = {
        {1024, 1024, 24, true},
        {1025, 768, 24, true},
        {1280, -960, 24, true},  // stored top-down
        {1600, 1200, 24, true},
        {4096, 4096, 1, true},      // the bound itself (one bit a pixel keeps the file small)
        {4097, 4096, 1, false},
        {4096, -4097, 1, false},
        {16777217, 1, 1, false},    // no wider than the bound's pixels, whatever its shape
    };
    TempFolder folder;
    HeardRefusals heard;
    for (const Case& c : cases) {
        const std::string size = std::to_string(c.Width) + " x " + std::to_string(c.Height);
        SCOPED_TRACE(size);
        // Every row of the picture is in the file: it is large, not forged.
        const std::string path = folder.File("logo " + size + ".bmp");
        WriteWholeFile(path, BmpFileWithEveryRow(c.Width, c.Height, c.Depth));
        heard.reported.clear();
        Surface logo = Surface::Create(80, 80);
        logo.Fill(kRed);
        EXPECT_EQ(LoadPictureFile(logo, path), c.Loads);
        EXPECT_EQ(logo.GetPixel(40, 40) == kRed, !c.Loads);  // a refused picture leaves the surface
        if (c.Loads) {
            EXPECT_TRUE(heard.reported.empty());
        } else {
            ASSERT_EQ(heard.reported.size(), 1u);
            EXPECT_EQ(heard.reported[0], path + kTooLarge);
            // Named once, not at every draw.
            EXPECT_FALSE(LoadPictureFile(logo, path));
            EXPECT_EQ(heard.reported.size(), 1u);
        }
    }
    // A missing picture (a team without a logo) is nothing to report.
    heard.reported.clear();
    Surface logo = Surface::Create(80, 80);
    EXPECT_FALSE(LoadPictureFile(logo, folder.File("missing.bmp")));
    EXPECT_TRUE(heard.reported.empty());
}

// A kept scaled picture is drawn only while its file is the one read: a
// logo changed on disk, by hand or by the program (team renumbering renames
// logo files into place), is read anew at the next draw, even when changed
// within the clock tick of its reading (same size, same times): such a file
// is read at every draw until it has settled.
TEST(DisplaySurface, ScaledPictureFollowsItsFile) {
    namespace fs = std::filesystem;
    struct Case {
        const char* Name;
        bool Settled;  // the file counts as long unchanged when first read
        void (*Replace)(const std::string& path, const std::string& other);
        bool Drawn;
    };
    const auto copyOver = [](const std::string& path, const std::string& other) {
        fs::copy_file(other, path, fs::copy_options::overwrite_existing);
    };
    const Case cases[] = {
        {"rewritten in place at once", false, copyOver, true},
        {"rewritten in place, larger", true, [](const std::string& path, const std::string&) {
             ASSERT_TRUE(Surface::FromPixels(2, 2, std::vector<Pixel>(4, kBlue)).SaveBmp(path));
         }, true},
        {"renamed into place", true, [](const std::string& path, const std::string& other) { fs::rename(other, path); }, true},
        {"removed", true, [](const std::string& path, const std::string&) { fs::remove(path); }, false},
    };
    TempFolder folder;
    const std::string path = folder.File("logo1.bmp"), other = folder.File("logo2.bmp");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const PictureSettling settling(c.Settled);
        ASSERT_TRUE(Surface::FromPixels(1, 1, std::vector<Pixel>{kRed}).SaveBmp(path));
        ASSERT_TRUE(Surface::FromPixels(1, 1, std::vector<Pixel>{kBlue}).SaveBmp(other));
        for (int draw = 0; draw < 2; ++draw) {
            const Surface* logo = ScaledPicture(path, 4, 4);
            ASSERT_NE(logo, nullptr);
            EXPECT_EQ(logo->GetPixel(3, 3), kRed);
        }
        EXPECT_EQ(ScaledPicture(path, 2, 3)->Height(), 3);  // kept per size
        c.Replace(path, other);
        const Surface* logo = ScaledPicture(path, 4, 4);
        EXPECT_EQ(logo != nullptr, c.Drawn);
        if (logo && c.Drawn) {
            EXPECT_EQ(logo->GetPixel(3, 3), kBlue);
        }
    }
}

// A user's large logo (2048 x 1536, a camera's size) is drawn, scaled to
// the logo's size and kept so.
TEST(DisplaySurface, LargeLogoIsDrawnScaled) {
    TempFolder folder;
    HeardRefusals heard;
    const PictureSettling settled(true);
    const std::string path = folder.File("logo1.bmp");
    constexpr std::int32_t kWidth = 2048, kHeight = 1536;
    std::string bytes = BmpFileWithEveryRow(kWidth, kHeight, 24);
    for (std::size_t at = 54; at + 2 < bytes.size(); at += 3) bytes[at + 2] = '\xff';  // red: blue, green, red
    WriteWholeFile(path, bytes);
    for (int draw = 0; draw < 2; ++draw) {
        const Surface* logo = ScaledPicture(path, 150, 150);
        ASSERT_NE(logo, nullptr);
        EXPECT_EQ(logo->Width(), 150);
        EXPECT_EQ(logo->GetPixel(149, 149), kRed);
    }
    EXPECT_TRUE(heard.reported.empty());
}

// A refused picture stays refused, named once however often it is drawn,
// until a picture that can be shown takes its place.
TEST(DisplaySurface, RefusedScaledPictureIsNamedOnce) {
    TempFolder folder;
    HeardRefusals heard;
    const PictureSettling settled(true);
    const std::string path = folder.File("logo.bmp");
    WriteWholeFile(path, BmpFileWithEveryRow(4097, 4096, 1));
    for (int draw = 0; draw < 3; ++draw) EXPECT_EQ(ScaledPicture(path, 8, 8), nullptr);
    ASSERT_EQ(heard.reported.size(), 1u);
    EXPECT_EQ(heard.reported[0], path + kTooLarge);
    EXPECT_EQ(ScaledPicture(folder.File("missing.bmp"), 8, 8), nullptr);
    EXPECT_EQ(heard.reported.size(), 1u);
    // A new reporter hears of it again.
    SetPictureRefusalReporter(RecordingInto(heard.reported));
    EXPECT_EQ(ScaledPicture(path, 8, 8), nullptr);
    EXPECT_EQ(heard.reported.size(), 2u);
    std::filesystem::remove(path);
    ASSERT_TRUE(Surface::FromPixels(1, 1, std::vector<Pixel>{kRed}).SaveBmp(path));
    const Surface* logo = ScaledPicture(path, 8, 8);
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->GetPixel(0, 0), kRed);
}

} // namespace
