#include "display/Pictures.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "display/MainWindow.h"
#include "display/ScreenPictures.h"
#include "platform/FileStamp.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"
#include "records/Park.h"
#include "records/Random.h"
#include "records/TextHelpers.h"

namespace {

constexpr int kLogoSize = 150;

std::string LogoFileName(int team) { return "logo" + std::to_string(team) + ".bmp"; }

} // namespace

namespace {

PictureRefusalReporter& RefusalReporter() {
    static PictureRefusalReporter reporter;
    return reporter;
}

std::set<std::string>& ReportedRefusals() {
    static std::set<std::string> reported;
    return reported;
}

// Once per file: a logo is read at every draw of every screen showing it.
void ReportRefusal(const std::string& path, const std::string& why) {
    if (!ReportedRefusals().insert(path).second) return;
    if (RefusalReporter())
        RefusalReporter()(path, why);
    else
        std::fprintf(stderr, "%s: %s\n", path.c_str(), why.c_str());
}

// A logo is drawn at every draw of every screen showing it, from a file of
// any size up to the pixel bound: its scaled copy is kept, one per file and
// size, while the file keeps its stamp. Only the scaled copies are kept, a
// bounded number.
struct CachedPicture {
    std::string file;  // as found on disk
    int width = 0, height = 0;
    plat::FileStamp stamp;
    std::int64_t loadedNs = 0;
    plat::Surface scaled;  // null: the file is refused
    std::uint64_t lastUse = 0;
};
constexpr std::size_t kMaxCachedPictures = 64;
// A file changed this close to its reading may change again within the
// file system's clock tick, keeping its stamp: it is read again until it
// has settled.
std::int64_t& SettleNs() {
    static std::int64_t settle = 2'000'000'000;
    return settle;
}

struct PictureCache {
    std::vector<CachedPicture> entries;
    std::uint64_t clock = 0;
};

PictureCache& Cache() {
    static PictureCache cache;
    return cache;
}

bool Settled(const CachedPicture& entry) { return entry.stamp.changedNs + SettleNs() < entry.loadedNs; }

CachedPicture& FreeEntry(PictureCache& cache) {
    if (cache.entries.size() < kMaxCachedPictures) return cache.entries.emplace_back();
    return *std::min_element(cache.entries.begin(), cache.entries.end(),
                             [](const CachedPicture& a, const CachedPicture& b) { return a.lastUse < b.lastUse; });
}

} // namespace

const plat::Surface* ScaledPicture(const std::string& path, int width, int height) {
    const std::string file = plat::ResolvePath(path);
    // The stamp is taken before the file is read: a change while it is read
    // gives another stamp at the next draw.
    const std::optional<plat::FileStamp> stamp = plat::StampOf(file);
    if (!stamp) return nullptr;
    PictureCache& cache = Cache();
    auto found = std::find_if(cache.entries.begin(), cache.entries.end(), [&](const CachedPicture& e) {
        return e.file == file && e.width == width && e.height == height;
    });
    if (found == cache.entries.end() || found->stamp != *stamp || !Settled(*found)) {
        const std::int64_t now = plat::NowNs();
        plat::Surface scaled = CreateSystemSurface(width, height);
        if (!scaled) return nullptr;
        if (!LoadPictureFile(scaled, path)) scaled = {};
        CachedPicture& entry = found != cache.entries.end() ? *found : FreeEntry(cache);
        entry = {file, width, height, *stamp, now, std::move(scaled), 0};
        found = cache.entries.begin() + (&entry - cache.entries.data());
    }
    found->lastUse = ++cache.clock;
    return found->scaled ? &found->scaled : nullptr;
}

std::int64_t SetPictureSettleNs(std::int64_t ns) { return std::exchange(SettleNs(), ns); }

PictureRefusalReporter SetPictureRefusalReporter(PictureRefusalReporter reporter) {
    ReportedRefusals().clear();
    Cache().entries.clear();  // a refused file kept would not be reported again
    return std::exchange(RefusalReporter(), std::move(reporter));
}

bool LoadPictureFile(plat::Surface& surface, const std::string& path) {
    std::string refusal;
    const bool loaded = surface.LoadScaled(path, &refusal);
    if (!refusal.empty()) ReportRefusal(path, refusal);
    return loaded;
}

void LoadScreenPictures() {
    for (const ScreenPicture& p : ScreenPictures()) LoadPictureFile(*p.surface, GraphicsPath(p.file));
}

void DrawTeamLogo(int team, int x, int y, int width, int height) {
    const plat::Surface* logo = ScaledPicture(LeagueSubPath(fname::kLogosFolder, LogoFileName(team)), kLogoSize, kLogoSize);
    if (logo) BlitSurface(*logo, x, y, width, height, 0);
}

std::string TeamLogoFile(int team) { return plat::Join(g_LeagueFolder, fname::kLogosFolder, LogoFileName(team)); }

std::string ParkPictureName(int park) {
    if (park < 1) return {};
    CPark record;
    record.Load(park);
    return ReadFixedBuffer(record.PictureFile);
}

void LoadParkBackground(int park) {
    if (park == 0) park = RandomInt(30);
    const std::string name = plat::NormalizeSeparators(ParkPictureName(park));
    // The name comes from a league file: only a plain file name of the
    // picture folder is read.
    if (!plat::IsPlainFileName(name)) return;
    LoadPictureFile(g_BackgroundPicture, GraphicsPath(name));
}
