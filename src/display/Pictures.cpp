#include "display/Pictures.h"

#include <cstddef>
#include <cstdio>
#include <set>
#include <utility>

#include "display/MainWindow.h"
#include "display/ScreenPictures.h"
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
    const std::string message = path + ": " + why;
    if (RefusalReporter())
        RefusalReporter()(message);
    else
        std::fprintf(stderr, "%s\n", message.c_str());
}

} // namespace

PictureRefusalReporter SetPictureRefusalReporter(PictureRefusalReporter reporter) {
    ReportedRefusals().clear();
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
    plat::Surface logo = CreateSystemSurface(kLogoSize, kLogoSize);
    if (!LoadPictureFile(logo, LeagueSubPath(fname::kLogosFolder, LogoFileName(team)))) return;
    BlitSurface(logo, x, y, width, height, 0);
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
