#include <gtest/gtest.h>

#include "display/Input.h"
#include "game/screens/SimulateUntilDialog.h"
#include "support/Headless.h"

namespace {

// A click chooses at once: the key queued behind it is the game screen's,
// not an Enter on the focused "9th".
TEST(SimulateUntilDialog, AClickChoosesWithoutTakingTheKeyQueuedBehindIt) {
    HeadlessDisplay screen;
    CSimulateUntilDialog dialog(8);
    dialog.Draw();
    screen.Click(414, 405);  // "End"
    screen.Key(KEY_ENTER);
    EXPECT_EQ(dialog.Run(), 0);
    EXPECT_EQ(screen.PendingInput(), 2u);
    EXPECT_EQ(dialog.Run(), 9);  // the Enter, on the focused "9th"
    EXPECT_EQ(g_ScreenCommand, 0);
}

} // namespace
