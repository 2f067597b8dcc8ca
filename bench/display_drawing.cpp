// Costs of the drawing a screen does most: the full-screen background copy,
// a translucent full-screen veil (one fade step), boxes and a line of text.
#include <benchmark/benchmark.h>

#include "display/Drawing.h"
#include "display/MainWindow.h"
#include "display/Text.h"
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

} // namespace
