#include <gtest/gtest.h>

#include "display/Input.h"
#include "game/screens/SimulateUntilDialog.h"
#include "platform/Input.h"
#include "support/Headless.h"

namespace {

// A click chooses at once: the key queued behind it is left for the game
// screen's next prompt.
TEST(SimulateUntilDialog, AClickChoosesWithoutTakingTheKeyQueuedBehindIt) {
    HeadlessDisplay screen;
    CSimulateUntilDialog dialog(8);
    dialog.Draw();
    screen.Click(414, 405);  // "End"
    screen.Key(KEY_ENTER);
    EXPECT_EQ(dialog.Run(), 0);
    EXPECT_EQ(screen.PendingInput(), 2u);
    plat::ClearEvents();
}

} // namespace
