// Feeds arbitrary bytes as the league's "news/today.txt": the ticker reads
// it into its crawl text and shows a window of it, and the shared line
// reader reads the same file line by line to its end.
#include <cstdlib>

#include "FuzzMain.h"
#include "news/screens/NewsTicker.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"
#include "records/TextHelpers.h"

namespace {
volatile std::size_t g_Sink = 0;
}

VELK_FUZZ_FILE_TARGET("-max_len=4000", [](const std::uint8_t* data, std::size_t size) {
    const std::string folder = LeaguePath(fname::kNewsFolder);
    if (!plat::FolderExists(folder) && !plat::CreateFolder(folder)) std::abort();
    const std::string path = LeagueSubPath(fname::kNewsFolder, kTickerFile);
    fuzzleague::WriteFile(path, 0, data, size);
    CNewsTicker ticker;
    ticker.Load();
    if (ticker.Text.size() < static_cast<std::size_t>(kTickerLeadingBlanks)) std::abort();
    std::size_t sum = 0;
    for (int step = 0; step < 3; ++step) {
        sum += ticker.VisibleText().size();
        ticker.ScrollPosition += 50;
    }
    plat::TextFile file = plat::OpenTextFile(path, "r");
    if (!file) std::abort();
    std::size_t lines = 0;
    while (!std::feof(file.get())) {
        if (ReadTextLine(file.get()).size() > kMaxTextLine) std::abort();
        if (++lines > size + 1) std::abort();  // every call makes progress
    }
    g_Sink = sum + lines;
})
