/*
 * Holds the ballpark editor's typed values to the ranges of their fields, checks picture names,
 * and reads a park into a zeroed record.
 */
#include "setup/ParkEditing.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/Paths.h"
#include "records/Park.h"

std::int16_t ParkFieldValue(int typed) {
    return static_cast<std::int16_t>(
        std::clamp<int>(typed, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

std::int16_t ParkPointX(int point, int typed) {
    // For point 17 a typed 0 becomes 1; for any other point 2000 becomes 1024.
    return static_cast<std::int16_t>(std::clamp(typed, point == kFieldDimensionsPoint ? 1 : 0, kParkScreenWidth));
}

std::int16_t ParkPointY(int point, int typed) {
    return static_cast<std::int16_t>(std::clamp(typed, point == kFieldDimensionsPoint ? 1 : 0, kParkScreenHeight));
}

PictureNameCheck CheckPictureName(const std::string& name) {
    // The shape of the name is tested before its length, so a long name with a slash reports
    // NotPlain.
    if (name.empty() || !plat::IsPlainFileName(name) || name.find("..") != std::string::npos ||
        name.find('\\') != std::string::npos || name.find('/') != std::string::npos)
        return PictureNameCheck::NotPlain;
    if (name.size() > kParkPictureNameWidth) return PictureNameCheck::TooLong;
    return PictureNameCheck::Accepted;
}

void LoadParkFresh(CPark& park, int n) {
    // Resetting first leaves zero in every field the load does not fill.
    park = CPark{};
    park.Load(n);
}
