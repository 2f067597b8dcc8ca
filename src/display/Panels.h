#pragma once
// Panels drawn from the background tiles (translucent when g_Use3D is set),
// the ornate frame, rating bars, the screen fade and the busy wait.
#include "platform/Surface.h"

// Copies tile slot `tile` (above 19 means 19) into g_PanelTexture; a slot
// without a picture leaves the texture as it was.
void SelectPanelTile(int tile);
// The texture stretched over the rectangle with opacity alpha / 255 and
// black left out; without g_Use3D an opaque copy (BlitSurface).
void DrawTranslucentTexture(const plat::Surface& texture, int x, int y, int width, int height,
                            int alpha, bool clearFirst = false);
void ShadePanel(int x, int y, int width, int height, int alpha);
// A strip of tile `tile` under a line of text, nearly opaque: the line reads
// alone over a dark panel and over whatever a translucent popup lies on.
// Tile 100 is light, for dark text; tile 0 dark, for light text.
void ShadeTextStrip(int tile, int x, int y, int width, int height);
// With alpha > 0 the shaded texture, then a double grey-teal outline and a
// light top and left bevel.
void DrawPanel(int x, int y, int width, int height, int alpha);
void DrawFramedPanel(int x, int y, int width, int height, int alpha);
void DrawOrnateFrame(int x, int y, int width, int height);
// The rating bar picture, covered in near black beyond value / maximum (a
// maximum of 5 uses the steps 0, 10, 25, 50 and 75 per cent).
void DrawRatingBar(int x, int y, int width, int height, int value, int maximum);
// Seven quick veils of tile 0 over the screen (only with g_Use3D).
void FadeScreen();
void WaitMilliseconds(int milliseconds);
