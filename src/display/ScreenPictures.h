#pragma once
// The interface pictures of the "Graphics" folder: which surface each file
// fills and the size of that surface. The display set-up makes the surfaces
// from this table, LoadScreenPictures fills them, and the build tool draws
// the files at these sizes.
#include <span>
#include <string>

#include "platform/Surface.h"

struct ScreenPicture {
    plat::Surface* surface;
    std::string file;  // name inside the "Graphics" folder
    int width;
    int height;
};

// In loading order; the panel tiles come last.
std::span<const ScreenPicture> ScreenPictures();

// The program folder's picture folder and a file in it.
std::string GraphicsPath(const std::string& file);
