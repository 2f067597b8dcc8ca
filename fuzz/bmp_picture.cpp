// Feeds arbitrary bytes as a picture file: the loader refuses it or gives a
// picture within the bound of any picture's size, and a scaled load into a
// small surface keeps to that surface.
#include <cstdint>
#include <cstdlib>

#include "FuzzMain.h"
#include "platform/Surface.h"
#include "records/LeaguePaths.h"

VELK_FUZZ_FILE_TARGET("-max_len=70000", [](const std::uint8_t* data, std::size_t size) {
    const std::string path = ProgramPath("picture.bmp");
    fuzzleague::WriteFile(path, 0, data, size);
    const plat::Surface picture = plat::Surface::LoadBmp(path);
    if (picture && std::int64_t{picture.Width()} * picture.Height() > std::int64_t{4096} * 4096) std::abort();
    plat::Surface small = plat::Surface::Create(8, 6);
    if (small.LoadScaled(path) != static_cast<bool>(picture)) std::abort();
    if (small.Width() != 8 || small.Height() != 6) std::abort();
})
