#pragma once
// The program's window icon, drawn in code so it needs no file.
#include "platform/Surface.h"

// A 32 x 32 baseball; black pixels are transparent.
plat::Surface MakeProgramIcon();
