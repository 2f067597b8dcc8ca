#pragma once
// Loading the interface pictures, team logos and ballpark backgrounds.
#include <functional>
#include <string>

#include "platform/Surface.h"

// Fills the surface with a BMP file scaled to the surface's size. A missing
// or refused file (plat::Surface::LoadBmp: damaged, or larger than any
// screen shows), or a null surface, leaves everything as it was; a refused
// file is reported, once per file, as "<file>: <why>".
bool LoadPictureFile(plat::Surface& surface, const std::string& path);
// Where refused pictures are reported (the standard error stream without a
// reporter); returns the one before and forgets which were reported.
using PictureRefusalReporter = std::function<void(const std::string& message)>;
PictureRefusalReporter SetPictureRefusalReporter(PictureRefusalReporter reporter);
// Every interface picture of the "Graphics" folder into its surface.
void LoadScreenPictures();
// The league's logo of the team, stretched to the rectangle with black left
// out; read from disk on every call; nothing when the file is missing.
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
