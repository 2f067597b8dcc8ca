/*
 * Checks that each quoted include under a source tree names a file of the same or a lower layer.
 * CLayerOrder ranks a path relative to src/ by where its layer stands among the given engine
 * layers, followed by five fixed upper ones. CheckLayers walks the tree, ranks each include that
 * exists under the root and reports any ranked above its file unless the allowed list names that
 * exact pair. A source file whose folder has no layer is reported once, and its includes are not
 * read.
 */
#include "LayerCheck.h"

#include <algorithm>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// The window, drawing, input, font and printing interface of the platform
// layer; their implementations live in platform/sdl and platform/null, with
// what both share in platform/backend.
constexpr const char* kBackendHeaders[] = {"Display", "Font", "Input", "Surface", "Printing"};

// With no '/', find gives npos and substr keeps the whole path, so "main.cpp" stays "main.cpp"
// while "game/Rules.cpp" gives "game".
std::string FirstPart(const std::string& path) { return path.substr(0, path.find('/')); }

bool IsBackend(const std::string& path) {
    for (const char* folder : {"platform/sdl/", "platform/null/", "platform/backend/"})
        if (path.starts_with(folder)) return true;
    const std::string stem = fs::path(path).stem().string();
    // The stem ignores folders and extension, so "platform/Surface.h" ranks as a back end while
    // "platform/Files.h" stays in platform.
    return FirstPart(path) == "platform" && std::ranges::count(kBackendHeaders, stem) > 0;
}

} // namespace

CLayerOrder::CLayerOrder(std::vector<std::string> engineLayers) : layers_(std::move(engineLayers)) {
    for (const char* upper : {"platform back ends", "display", "screens", "shell", "main"}) layers_.emplace_back(upper);
}

int CLayerOrder::RankOf(const std::string& path) const {
    std::string layer = FirstPart(path);
    // main.cpp is tested first and screens before the back ends, so "game/screens/X.cpp" ranks as
    // screens although game is an engine layer.
    if (path == "main.cpp") layer = "main";
    else if (path.find("/screens/") != std::string::npos) layer = "screens";
    else if (IsBackend(path)) layer = "platform back ends";
    const auto it = std::ranges::find(layers_, layer);
    return it == layers_.end() ? -1 : static_cast<int>(it - layers_.begin());
}

std::string CLayerOrder::NameOf(int rank) const {
    return rank >= 0 && rank < static_cast<int>(layers_.size()) ? layers_[static_cast<std::size_t>(rank)] : "?";
}

namespace {

// The quoted name of an `#include "..."` line, else empty. Spaces may stand
// before and after the '#'.
std::string QuotedInclude(const std::string& line) {
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') return {};
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) return {};
    at = line.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos || line[at] != '"') return {};
    const std::size_t end = line.find('"', at + 1);
    // An unclosed quote gives empty, as an angle include does, and so does an empty pair of
    // quotes; the caller skips all of these.
    return end == std::string::npos ? std::string{} : line.substr(at + 1, end - at - 1);
}

} // namespace

std::vector<SLayerViolation> CheckLayers(const fs::path& srcRoot, const CLayerOrder& order,
                                         const std::vector<SAllowedInclude>& allowed) {
    std::vector<SLayerViolation> found;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(srcRoot))
        if (entry.is_regular_file()) files.push_back(entry.path());
    // Directory order is unspecified; sorting makes the report order repeatable, e.g. game/Game.h,
    // then game/Rules.cpp, then records/Team.h.
    std::ranges::sort(files);
    for (const fs::path& file : files) {
        const std::string ext = file.extension().string();
        if (ext != ".h" && ext != ".cpp" && ext != ".inc") continue;
        const std::string from = fs::relative(file, srcRoot).generic_string();
        const int fromRank = order.RankOf(from);
        if (fromRank < 0) {
            found.push_back({from, "", "the folder of " + from + " has no layer"});
            continue;
        }
        std::ifstream in(file);
        std::string line;
        while (std::getline(in, line)) {
            const std::string included = QuotedInclude(line);
            if (included.empty()) continue;
            if (!fs::exists(srcRoot / included)) continue;  // a header beside it or outside src/
            const int toRank = order.RankOf(included);
            // Equal ranks pass, so includes within one layer are never reported.
            if (toRank <= fromRank) continue;
            const bool isAllowed = std::ranges::any_of(
                allowed, [&](const SAllowedInclude& a) { return a.From == from && a.Included == included; });
            if (isAllowed) continue;
            found.push_back({from, included,
                             from + " (" + order.NameOf(fromRank) + ") includes " + included + " (" +
                                 order.NameOf(toRank) + "), a higher layer"});
        }
    }
    return found;
}
