/*
 * Draws shaded panels, frames, rating bars and the screen fade onto the back buffer.
 * SelectPanelTile copies a tile picture into the shared g_PanelTexture. ShadePanel, DrawPanel and
 * FadeScreen then stretch that texture over their rectangles, so a tile must be selected before
 * those calls. With g_Use3D set, the texture is blended at an opacity and the covered area is
 * reported with it; otherwise it is copied opaque.
 */
#include "display/Panels.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>

#include "display/BoxUnder.h"
#include "display/CoveredAreas.h"
#include "display/Drawing.h"
#include "display/MainWindow.h"
#include "platform/Input.h"
#include "records/Random.h"

// A negative tile does nothing, and a tile past the last slot uses the last one. The tile is
// stretched to fill the whole texture.
void SelectPanelTile(int tile) {
    if (tile < 0) return;
    if (tile > PANEL_TILE_SLOTS - 1) tile = PANEL_TILE_SLOTS - 1;
    const plat::Surface& source = g_PanelTiles[static_cast<std::size_t>(tile)];
    if (!source || !g_PanelTexture) return;
    g_PanelTexture.BlitStretched(source, {0, 0, g_PanelTexture.Width(), g_PanelTexture.Height()},
                                 std::nullopt);
}

void DrawTranslucentTexture(const plat::Surface& texture, int x, int y, int width, int height, int alpha,
                            bool clearFirst) {
    // Without g_Use3D, alpha and clearFirst have no effect.
    if (!g_Use3D) {
        BlitSurface(texture, x, y, width, height, 0);
        return;
    }
    // The blend stage takes its rectangle as 16-bit and its opacity as
    // 8-bit values.
    const int left = static_cast<std::uint16_t>(x), top = static_cast<std::uint16_t>(y);
    const int w = static_cast<std::uint16_t>(width), h = static_cast<std::uint16_t>(height);
    // clearFirst blacks out the whole back buffer first, so the area is reported as opaque
    // whatever the alpha.
    if (clearFirst) g_BackBuffer.Fill(0);
    g_BackBuffer.BlendStretched(texture, {left, top, w, h}, 0, static_cast<std::uint8_t>(alpha));
    ReportCoveredArea(left, top, w, h, clearFirst ? 255 : alpha);
}

void ShadePanel(int x, int y, int width, int height, int alpha) {
    DrawTranslucentTexture(g_PanelTexture, x, y, width, height, alpha);
}

void ShadeTextStrip(int tile, int x, int y, int width, int height) {
    // 210 of 255: nearly opaque, so what lies under the strip barely shows.
    constexpr int kStripAlpha = 210;
    SelectPanelTile(tile);
    ShadePanel(x, y, width, height, kStripAlpha);
}

void DrawPanel(int x, int y, int width, int height, int alpha) {
    if (alpha > 0) ShadePanel(x, y, width, height, alpha);
    g_DrawColour = 5;
    DrawBoxOutline(x, y, x + width, y + height);
    DrawBoxOutline(x + 1, y + 1, x + width - 1, y + height - 1);
    // The bevel in colour 4 is drawn after the outline, over its top two rows and left two
    // columns. Each bevel line reaches one pixel past the outline.
    g_DrawColour = 4;
    DrawLineSegment(x, y, x + width + 1, y);
    DrawLineSegment(x, y + 1, x + width, y + 1);
    DrawLineSegment(x, y, x, y + height + 1);
    DrawLineSegment(x + 1, y, x + 1, y + height);
}

void DrawFramedPanel(int x, int y, int width, int height, int alpha) {
    // The texture is inset 3 from each side and 2 from the top, under the frame.
    DrawTranslucentTexture(g_PanelTexture, x + 3, y + 2, width - 6, height, alpha);
    DrawOrnateFrame(x, y, width, height);
}

void DrawOrnateFrame(int x, int y, int width, int height) {
    // The 15-pixel corners stand 5 out from the rectangle, and the edges fill the spans between
    // them.
    BlitSurface(g_FrameCornerTopLeft, x - 5, y - 5, 15, 15, 0);
    BlitSurface(g_FrameTopEdge, x + 10, y, width - 20, 5, 0);
    BlitSurface(g_FrameCornerTopRight, x + width - 10, y - 5, 15, 15, 0);
    BlitSurface(g_FrameRightEdge, x + width - 5, y + 10, 5, height - 10, 0);
    BlitSurface(g_FrameCornerBottomRight, x + width - 10, y + height - 5, 15, 15, 0);
    BlitSurface(g_FrameBottomEdge, x + 10, y + height, width - 20, 5, 0);
    BlitSurface(g_FrameCornerBottomLeft, x - 5, y + height - 5, 15, 15, 0);
    BlitSurface(g_FrameLeftEdge, x, y + 10, 5, height - 15, 0);
}

void DrawRatingBar(int x, int y, int width, int height, int value, int maximum) {
    BlitSurface(g_RatingBarPicture, x, y, width, height, 0);
    if (value > maximum) value = maximum;
    // A value at or above the maximum leaves the picture uncovered.
    if (value == maximum) return;
    // A negative value or an empty scale shows an empty bar.
    double fraction = 0.0;
    // Worked example: maximum 5 and value 3 use 0.5, so a bar 100 wide is covered from x + 50.
    // Here the index is always 1 to 4, since the value is above 0 and below 5.
    if (maximum == 5) {
        constexpr double kFiveSteps[] = {0.0, 0.1, 0.25, 0.5, 0.75};
        if (value > 0) fraction = kFiveSteps[value];
    } else if (maximum > 0 && value > 0) {
        // Worked example: maximum 10 and value 4 give 0.4, so a bar 100 wide is covered from x +
        // 40.
        fraction = static_cast<double>(value) / maximum;
    }
    g_DrawColour = 0;
    FillBox(x + RoundToInt(width * fraction), y, x + width, y + height);
}

void FadeScreen() {
    // A popup comes: a box whose work is done goes first.
    ClearFinishedBox();
    if (!g_Use3D) return;
    std::uint32_t start = plat::Ticks();
    SelectPanelTile(0);
    for (int step = 0; step < 7; ++step) {
        ShadePanel(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 30);
        // Each of the seven steps waits whatever remains of 20 since the last step, then presents.
        // The elapsed time is capped at 20, so the wait is never negative.
        WaitMilliseconds(static_cast<int>(20 - std::min<std::uint32_t>(plat::Ticks() - start, 20)));
        start = plat::Ticks();
        ForcePresent();
    }
}

void WaitMilliseconds(int milliseconds) {
    // Asleep, not spinning: a held scroll button waits here between steps.
    if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
