/*
 * Drags a name tag with the mouse in a message loop of its own while the left button is down. Each
 * move puts the saved patch of the back buffer back at the old place, saves the patch under the
 * new one, draws the tag there and presents the buffer.
 */
#include "teams/screens/DragTag.h"

#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/Text.h"

namespace {

constexpr int kPatchWidth = 110;
// The 100 by 20 tag and its shadow, 5 pixels down and right, reach 105 by 25 and fit in the patch.
constexpr int kPatchHeight = 30;

void DrawTag(int x, int y, const std::string& name) {
    g_DrawColour = 0;
    FillBox(x + 5, y + 5, x + 105, y + 25);
    g_BackBuffer.CopyRect(g_ButtonFace, {0, 0, 100, 20}, x, y);
    SetFontNumber(1);
    SetTextColourIndex(1);
    SetTextAnchor(6);
    PaintText(x + 50, y + 2, name);
}

} // namespace

DragResult DragNameTag(const std::string& name, int tagRight, int tagBottom) {
    int x = MouseX(), y = MouseY();
    plat::Surface patch = CreateVideoSurface(kPatchWidth, kPatchHeight);
    patch.CopyRect(g_BackBuffer, {x, y, kPatchWidth, kPatchHeight}, 0, 0);
    bool moved = false, closed = false;
    // The loop ends when a dispatched message clears the flag or the window closes.
    g_LeftButtonDown = true;
    while (g_LeftButtonDown) {
        plat::Event e;
        if (!WaitWindowMessage(e)) continue;  // asleep while the mouse is still
        DispatchWindowMessage(e);
        if (e.kind == plat::EventKind::Close) {
            closed = true;  // the drop goes nowhere
            break;
        }
        const int nx = MouseX(), ny = MouseY();
        if (nx == x && ny == y) continue;
        moved = true;
        g_BackBuffer.CopyRect(patch, {0, 0, kPatchWidth, kPatchHeight}, x, y);
        x = nx;
        y = ny;
        patch.CopyRect(g_BackBuffer, {x, y, kPatchWidth, kPatchHeight}, 0, 0);
        if (x < tagRight && y < tagBottom) DrawTag(x, y, name);
        PresentBackBuffer();
    }
    g_LeftButtonDown = false;
    // The last patch goes back so no tag stays behind; a close reports -1, -1.
    g_BackBuffer.CopyRect(patch, {0, 0, kPatchWidth, kPatchHeight}, x, y);
    if (closed) return {moved, -1, -1};
    return {moved, MouseX(), MouseY()};
}
