// File > "Import VELK 2 League" asks for the old league's folder with an
// example of this system: an absolute path with "/" between its names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/Input.h"
#include "shell/Commands.h"
#include "shell/ScreenCommands.h"
#include "support/Headless.h"

namespace {

TEST(PreviousLeaguePrompt, TheExampleIsAPathOfThisSystem) {
    HeadlessDisplay screen;
    screen.Key(KEY_ESCAPE);  // no path: nothing is imported
    const ScreenCommand* command = FindScreenCommand(CMD_IMPORT_LEAGUE);
    ASSERT_TRUE(command && command->run);
    EXPECT_TRUE(command->run());
    ASSERT_TRUE(screen.HasText("Enter path of league;"));
    const std::string example = "Example: /home/user/velk2/league.lg";
    EXPECT_TRUE(screen.HasText(example));
    for (const auto& t : screen.Texts())
        if (t.Text.rfind("Example", 0) == 0) {
            EXPECT_EQ(t.Text.find_first_of("\\:", 8), std::string::npos) << t.Text;
        }
    EXPECT_EQ(screen.TextsOffScreen(), std::vector<std::string>{});
}

} // namespace
