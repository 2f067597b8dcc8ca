#pragma once
// Loading the interface pictures, team logos and ballpark backgrounds.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Surface.h"

// Fills the surface with a BMP file scaled to the surface's size. A missing
// or refused file (plat::Surface::LoadBmp: damaged, or of more pixels than
// plat::kMostPicturePixels), or a null surface, leaves everything as it was;
// a refused file is reported, once per file, with why in words.
bool LoadPictureFile(plat::Surface& surface, const std::string& path);
// Where refused pictures are reported (the standard error stream, as
// "<file>: <why>", without a reporter); returns the one before and forgets
// which were reported.
using PictureRefusalReporter = std::function<void(const std::string& file, const std::string& why)>;
PictureRefusalReporter SetPictureRefusalReporter(PictureRefusalReporter reporter);
// The BMP file scaled to width x height, read again only when the file
// changes (another size, time or file on disk); null when it is missing or
// refused (reported as LoadPictureFile does). Valid until the next call.
// SetPictureRefusalReporter forgets the pictures kept.
const plat::Surface* ScaledPicture(const std::string& path, int width, int height);
// A file changed less than this long (nanoseconds) before it was read is
// read again at every draw: a change within the file system's clock tick
// keeps its stamp. Returns the one before (tests).
std::int64_t SetPictureSettleNs(std::int64_t ns);
// Every interface picture of the "Graphics" folder into its surface.
void LoadScreenPictures();
// The league's logo of the team, stretched to the rectangle with black left
// out; read from disk when the file changes (ScaledPicture); nothing when
// the file is missing.
void DrawTeamLogo(int team, int x, int y, int width, int height);
// Where the league keeps the team's logo, relative to the program folder
// ("<league>/logos/logo<n>.bmp"): the file DrawTeamLogo reads.
std::string TeamLogoFile(int team);
// The park's picture becomes g_BackgroundPicture; park 0 means a random
// park from 1 to 30. A park without a picture keeps the old background.
void LoadParkBackground(int park);
// The picture file name of a park in the league's "Park.dat" (empty when
// the file, the park or the name is missing).
std::string ParkPictureName(int park);
