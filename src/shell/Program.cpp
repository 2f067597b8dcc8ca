#include "shell/Program.h"

#include <cstdio>

#include "platform/Random.h"
#include "records/LeaguePaths.h"
#include "records/TextHelpers.h"

int RunProgram(int, char**) {
    plat::SeedRandomFromClock();
    g_ProgramDir = GetCurrentFolder();
    std::printf("velk: program folder %s\n", g_ProgramDir.c_str());
    return 0;
}
