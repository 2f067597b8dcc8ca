#pragma once
// The font files shipped in the program's "graphics" folder and the faces
// they hold. The first four are the files the program adds at start-up; the
// others carry the bold and italic faces, so those need not be faked.
#include "platform/Font.h"

struct ShippedFont {
    const char* file;
    plat::FontFace face;
    bool bold;
    bool italic;
};

inline constexpr ShippedFont kShippedFonts[] = {
    {"timesm.ttf", plat::FontFace::Serif, false, false},
    {"arialm.ttf", plat::FontFace::Sans, false, false},
    {"courm.ttf", plat::FontFace::Mono, false, false},
    {"oldengl.ttf", plat::FontFace::Blackletter, false, false},
    {"timesbd.ttf", plat::FontFace::Serif, true, false},
    {"timesbi.ttf", plat::FontFace::Serif, true, true},
    {"arialbd.ttf", plat::FontFace::Sans, true, false},
    {"courbd.ttf", plat::FontFace::Mono, true, false},
};

// The folder as the font code spells it; it is the "Graphics" folder.
inline constexpr const char* kFontFolder = "graphics";
