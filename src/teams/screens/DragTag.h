#pragma once
// Dragging a player between the lists and tables of the team pages: while
// the left button stays down a name tag follows the mouse; only the patch
// under the tag is saved and put back at each move, and the page redraws
// once after the drop.
#include <string>

struct DragResult {
    bool Moved = false;  // the mouse moved while the button was held
    int X = 0, Y = 0;    // where the button was released
};

// Call on a left press that no button, menu or scrollbar took. The tag is
// drawn only while the mouse is left of tagRight and above tagBottom.
DragResult DragNameTag(const std::string& name, int tagRight = 915, int tagBottom = 100000);
