// Feeds arbitrary bytes as "Graphics.INI": the reader applies what it
// understands and leaves the two settings as yes/no values.
#include <cstdlib>

#include "FuzzMain.h"
#include "display/GraphicsIni.h"
#include "display/MainWindow.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"

VELK_FUZZ_FILE_TARGET("-max_len=2000", [](const std::uint8_t* data, std::size_t size) {
    fuzzleague::WriteFile(ProgramPath(fname::kGraphicsIni), 0, data, size);
    g_FullScreen = true;
    g_Use3D = false;
    ReadGraphicsIni();
    if (g_FullScreen != true && g_FullScreen != false) std::abort();
})
