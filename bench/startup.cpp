// Start-up of the program up to the first drawn main screen, on the shipped
// 30-team league of the built program folder (SDL's dummy video driver):
// the display, pictures and fonts, the league record, every player, the
// menus and the standings. Also the main screen's redraw alone, which the
// main loop does after every screen.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "display/MainWindow.h"
#include "display/MenuBar.h"
#include "display/Text.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "shell/LeagueSession.h"
#include "shell/MainScreen.h"
#include "shell/Program.h"

namespace {

bool UseShippedLeague(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    g_ProgramDir = VELK_GAME_DIR;
    g_LeagueFolder = fname::kFallbackLeague;
    if (!std::filesystem::exists(LeaguePath(fname::kLeague))) {
        state.SkipWithError("no shipped league: build the program_folder target first");
        return false;
    }
    g_FullScreen = false;
    return true;
}

void CloseAll() {
    delete g_MenuBar;
    g_MenuBar = nullptr;
    ResetLeagueObjects();
    UnloadFonts();
    ReleaseDisplay();
}

void BM_StartUpToMainScreen(benchmark::State& state) {
    if (!UseShippedLeague(state)) return;
    int teams = 0;
    for (auto _ : state) {
        if (InitApp() != 0) {
            state.SkipWithError("the display did not start");
            return;
        }
        LoadInterface();
        LoadStartLeague();
        {
            CMainScreen screen;
            screen.BuildDisplaySelector();
            screen.Draw();
            benchmark::DoNotOptimize(g_Players.GetSize());
            state.PauseTiming();
            teams = g_League.TeamCount;
        }
        CloseAll();
        state.ResumeTiming();
    }
    state.counters["teams"] = teams;
}
BENCHMARK(BM_StartUpToMainScreen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_RedrawMainScreen(benchmark::State& state) {
    if (!UseShippedLeague(state)) return;
    if (InitApp() != 0) {
        state.SkipWithError("the display did not start");
        return;
    }
    LoadInterface();
    ResetLeagueObjects();
    g_League.Load();
    {
        CMainScreen screen;
        screen.BuildDisplaySelector();
        for (auto _ : state) screen.Draw();
    }
    CloseAll();
}
BENCHMARK(BM_RedrawMainScreen)->Unit(benchmark::kMillisecond);

} // namespace
