// The layer order holds on the source tree, and the check finds what breaks it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "LayerCheck.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Splits the macro's text at whitespace and keeps its order, so its first word becomes the lowest
// layer.
std::vector<std::string> EngineLayers() {
    std::vector<std::string> layers;
    std::istringstream in(VELK_ENGINE_LAYERS);
    for (std::string layer; in >> layer;) layers.push_back(layer);
    return layers;
}

TEST(Layers, TheSourceTreeIncludesOnlyDownward) {
    const CLayerOrder order(EngineLayers());
    // Each violation is its own non-fatal failure, so one run lists them all.
    for (const SLayerViolation& v : CheckLayers(fs::path(VELK_SOURCE_DIR) / "src", order, AllowedUpwardIncludes()))
        ADD_FAILURE() << v.Message;
}

class LayerCheckOfATree : public ::testing::Test {
protected:
    void Write(const std::string& path, const std::string& text) {
        const fs::path file = fs::path(folder_.Path()) / path;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    std::vector<SLayerViolation> Check(const std::vector<SAllowedInclude>& allowed = {}) {
        // With these layers the ranks are platform 0, records 1, game 2, season 3, back ends 4,
        // display 5, screens 6.
        return CheckLayers(fs::path(folder_.Path()), CLayerOrder({"platform", "records", "game", "season"}), allowed);
    }
    TempFolder folder_;
};

TEST_F(LayerCheckOfATree, AcceptsIncludesOfTheSameLayerAndBelow) {
    Write("records/Team.h", "#include \"platform/Files.h\"\n#include <string>\n");
    Write("platform/Files.h", "");
    Write("game/Game.h", "#include \"records/Team.h\"\n#include \"game/Other.h\"\n");
    Write("game/Other.h", "");
    Write("game/screens/GameScreen.cpp", "#include \"display/Text.h\"\n#include \"season/Season.h\"\n");
    // display (5) includes game (2) and the back-end header Surface.h (4), both lower.
    Write("display/Text.h", "#include \"platform/Surface.h\"\n#include \"game/Game.h\"\n");
    Write("platform/Surface.h", "");
    // Local.h does not exist under the root, so it is skipped rather than reported as a folder
    // without a layer.
    Write("season/Season.h", "#include \"Local.h\"\n");  // not a path under src/
    EXPECT_TRUE(Check().empty());
}

TEST_F(LayerCheckOfATree, FindsEveryUpwardInclude) {
    Write("records/Team.h", "#include \"game/Game.h\"\n");
    // game/Game.h (2) reaches display (5) despite the blanks around '#', and its own screens/ file
    // (6) also ranks above it.
    Write("game/Game.h", "  #  include \"display/Text.h\"\n#include \"game/screens/GameScreen.h\"\n");
    Write("game/Rules.cpp", "#include \"platform/Surface.h\"\n");
    Write("display/Text.h", "");
    Write("game/screens/GameScreen.h", "");
    Write("platform/Surface.h", "");
    const auto found = Check();
    // Four are found, in sorted file order and, within a file, in line order.
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0].From, "game/Game.h");
    EXPECT_EQ(found[0].Included, "display/Text.h");
    EXPECT_EQ(found[1].Included, "game/screens/GameScreen.h");
    EXPECT_EQ(found[2].Message, "game/Rules.cpp (game) includes platform/Surface.h (platform back ends), a higher layer");
    EXPECT_EQ(found[3].From, "records/Team.h");
}

TEST_F(LayerCheckOfATree, AnAllowedIncludeIsLetThroughAndAFolderWithoutLayerIsNot) {
    Write("records/Team.h", "#include \"game/Game.h\"\n");
    Write("game/Game.h", "");
    Write("gadgets/Thing.cpp", "");
    // The allowed pair lets records/Team.h reach game/Game.h; the gadgets file is still reported,
    // with an empty Included.
    const auto found = Check({{"records/Team.h", "game/Game.h", "a test"}});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].Message, "the folder of gadgets/Thing.cpp has no layer");
}

} // namespace
