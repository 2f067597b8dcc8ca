// Costs of the drawing a screen does most: the full-screen background copy,
// a translucent full-screen veil (one fade step), boxes, a line of text and
// the team logos of a full calendar day.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>

#include "display/Drawing.h"
#include "display/MainWindow.h"
#include "display/Pictures.h"
#include "display/Text.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"

namespace {

struct Screen {
    Screen() {
        g_ProgramDir = VELK_GAME_DIR;
        g_BackBuffer = plat::Surface::Create(SCREEN_WIDTH, SCREEN_HEIGHT);
        picture = plat::Surface::Create(SCREEN_WIDTH, SCREEN_HEIGHT);
        tile = plat::Surface::Create(256, 256);
        picture.Fill(0x336699);
        tile.Fill(0x224466);
        LoadFonts();
    }
    plat::Surface picture, tile;
};

Screen& TheScreen() {
    static Screen screen;
    return screen;
}

void BM_BackgroundBlit(benchmark::State& state) {
    Screen& s = TheScreen();
    for (auto _ : state) BlitSurface(s.picture, 0, 0, 1023, 767, 1000);
}
BENCHMARK(BM_BackgroundBlit);

void BM_TranslucentFullScreen(benchmark::State& state) {
    Screen& s = TheScreen();
    for (auto _ : state) g_BackBuffer.BlendStretched(s.tile, {0, 0, SCREEN_WIDTH, SCREEN_HEIGHT}, 0, 30);
}
BENCHMARK(BM_TranslucentFullScreen);

void BM_FillBox(benchmark::State& state) {
    TheScreen();
    g_DrawColour = 7;
    for (auto _ : state) FillBox(100, 100, 400, 300);
}
BENCHMARK(BM_FillBox);

void BM_PaintTextLine(benchmark::State& state) {
    TheScreen();
    SetFontNumber(1);
    SetTextAnchor(0);
    for (auto _ : state) PaintText(100, 100, "Rodriguez, A.   .312  42 HR  118 RBI");
}
BENCHMARK(BM_PaintTextLine);

// The largest logo shown, 1024 x 1024 in 256 colours coded in runs of 64
// pixels that paint every pixel: the most a logo file can make a draw decode.
std::string LargestRunCodedLogo(int team) {
    constexpr std::uint32_t kSide = 1024, kRun = 64, kPaletteAt = 54, kPixelsAt = kPaletteAt + 256 * 4;
    std::string runs;
    for (std::uint32_t y = 0; y < kSide; ++y) {
        for (std::uint32_t x = 0; x < kSide; x += kRun) {
            runs += static_cast<char>(kRun);
            runs += static_cast<char>(1 + (x / kRun + y / kRun + static_cast<std::uint32_t>(team)) % 255);
        }
        runs += std::string("\0\0", 2);  // end of line
    }
    runs += std::string("\0\1", 2);  // end of picture
    std::string bytes(kPixelsAt, '\0');
    auto put = [&](std::size_t at, std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(2, static_cast<std::uint32_t>(kPixelsAt + runs.size()), 4);
    put(10, kPixelsAt, 4);
    put(14, 40, 4);
    put(18, kSide, 4);
    put(22, kSide, 4);
    put(26, 1, 2);
    put(28, 8, 2);
    put(30, 1, 4);  // RLE8
    put(34, static_cast<std::uint32_t>(runs.size()), 4);
    put(46, 256, 4);
    for (std::uint32_t i = 0; i < 256; ++i) put(kPaletteAt + 4 * i, i * 0x010203u & 0xFFFFFFu, 4);
    return bytes + runs;
}

// A program folder of its own whose league holds 30 such logos.
struct LogoLeague {
    LogoLeague() {
        namespace fs = std::filesystem;
        const fs::path logos = folder / g_LeagueFolder / fname::kLogosFolder;
        fs::create_directories(logos);
        for (int team = 1; team <= 30; ++team)
            std::ofstream(logos / ("logo" + std::to_string(team) + ".bmp"), std::ios::binary) << LargestRunCodedLogo(team);
        // As in a league played: logos written long before they are drawn
        // (one just written is read again until it has settled).
        std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    }
    ~LogoLeague() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "velk_bench_logos";
};

// What the calendar draws for a day of 15 games: each team's logo at 80 x 80
// on its game's card.
void BM_CalendarDayLogos(benchmark::State& state) {
    TheScreen();
    const LogoLeague league;
    const std::string programDir = std::exchange(g_ProgramDir, league.folder.string());
    for (auto _ : state)
        for (int game = 0; game < 15; ++game) {
            const int x = 40 + (game % 4) * 240, y = 140 + (game / 4) * 150;
            DrawTeamLogo(2 * game + 1, x + 5, y + 5, 80, 80);
            DrawTeamLogo(2 * game + 2, x + 110, y + 5, 80, 80);
        }
    g_ProgramDir = programDir;
}
BENCHMARK(BM_CalendarDayLogos)->Unit(benchmark::kMillisecond);

} // namespace
