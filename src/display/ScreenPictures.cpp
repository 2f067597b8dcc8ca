/*
 * Builds the table that pairs each interface surface with its picture file and size, and turns a
 * picture file name into a path under the program folder. The 20 fixed entries keep their listed
 * order, and the panel tiles are appended after them, 31 entries in all. For example, slot 10
 * fills g_PanelTiles[10] from bc11.bmp.
 */
#include "display/ScreenPictures.h"

#include <vector>

#include "display/MainWindow.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"

namespace {

std::vector<ScreenPicture> BuildTable() {
    std::vector<ScreenPicture> table = {
        {&g_BackgroundPicture, "default.bmp", 1024, 768},
        {&g_MenuTexture, "bc19.bmp", 256, 256},
        {&g_PreBack2Picture, "preback2.bmp", 250, 45},
        {&g_PreBack3Picture, "preback3.bmp", 250, 45},
        {&g_ScrollTrackPicture, "slideback.bmp", 11, 300},
        {&g_FrameTopEdge, "hlineo.bmp", 300, 5},
        {&g_FrameLeftEdge, "vlinel.bmp", 5, 300},
        {&g_FrameBottomEdge, "hlineu.bmp", 300, 5},
        {&g_FrameRightEdge, "vliner.bmp", 5, 300},
        {&g_FrameCornerTopLeft, "eol2.bmp", 15, 15},
        {&g_FrameCornerTopRight, "eor2.bmp", 15, 15},
        {&g_FrameCornerBottomRight, "eur2.bmp", 15, 15},
        {&g_FrameCornerBottomLeft, "eul2.bmp", 15, 15},
        {&g_HotPicture, "hot.bmp", 300, 100},
        {&g_NotPicture, "not.bmp", 300, 100},
        {&g_HallOfFamePicture, "hof.bmp", 300, 150},
        {&g_DialogBackground, "wback.bmp", 400, 237},
        {&g_RatingBarPicture, "raback.bmp", 400, 50},
        {&g_ButtonFace, "buback1.bmp", 250, 40},
        {&g_ButtonFacePressed, "buback2.bmp", 250, 40},
    };
    // Tile slot i is the file "bc" + (i + 1); only these slots exist.
    for (int slot : {0, 1, 2, 3, 4, 5, 10, 11, 14, 17, 19})
        table.push_back({&g_PanelTiles[static_cast<std::size_t>(slot)],
                         "bc" + std::to_string(slot + 1) + ".bmp", 256, 256});
    return table;
}

} // namespace

std::span<const ScreenPicture> ScreenPictures() {
    // A function-local static, built on the first call; the returned span points into it and stays
    // valid for the rest of the run.
    static const std::vector<ScreenPicture> table = BuildTable();
    return table;
}

std::string GraphicsPath(const std::string& file) {
    return ProgramPath(plat::Join(fname::kGraphicsFolder, file));
}
