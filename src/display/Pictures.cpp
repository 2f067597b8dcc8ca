#include "display/Pictures.h"

#include <cstddef>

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

bool LoadPictureFile(plat::Surface& surface, const std::string& path) {
    return surface.LoadScaled(path);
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
