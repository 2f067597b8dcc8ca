// The newspaper stories a simulated season of the shipped league writes:
// every story file is well formed and the index counts exactly the files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "news/StoryStore.h"
#include "news/StoryText.h"
#include "records/League.h"
#include "support/SimulatedSeason.h"

namespace {

class SimulatedStories : public SimulatedSeasonCopy {};

// A body line closed by the wrap rule: it ends with a blank, holds more than
// kStoryLineWidth characters, and did not yet before its last word.
void ExpectClosedLine(const std::string& line, int story) {
    ASSERT_FALSE(line.empty()) << "story " << story;
    EXPECT_EQ(line.back(), ' ') << "story " << story << ": " << line;
    EXPECT_GT(line.size(), kStoryLineWidth) << "story " << story << ": " << line;
    const std::size_t lastWord = line.find_last_of(' ', line.size() - 2);
    const std::size_t before = lastWord == std::string::npos ? 0 : lastWord + 1;
    EXPECT_LE(before, kStoryLineWidth) << "story " << story << ": " << line;
}

TEST_F(SimulatedStories, EveryStoryIsWellFormedAndTheIndexCountsTheFiles) {
    if (!Loaded()) return;
    const int count = ReadStoryCount();
    ASSERT_GT(count, 0) << "a season of the shipped league has notable games";
    for (int n = 1; n <= count; ++n) {
        SCOPED_TRACE(n);
        const std::vector<std::string> lines = ReadStoryLines(n);
        ASSERT_GE(lines.size(), 2u);
        EXPECT_FALSE(lines[0].empty());
        EXPECT_NE(lines[0].back(), ' ') << "a headline is written as it stands";
        // The pitching and multi-homer stories put a blank line under the headline.
        const std::size_t first = lines[1] == " " ? 2 : 1;
        ASSERT_LT(first, lines.size());
        const std::size_t dash = lines[first].find(" - ");
        ASSERT_NE(dash, std::string::npos) << lines[first];
        for (char c : lines[first].substr(0, dash)) EXPECT_FALSE(c >= 'a' && c <= 'z') << "a dateline in capitals";
        for (std::size_t i = first; i + 1 < lines.size(); ++i) ExpectClosedLine(lines[i], n);
        EXPECT_EQ(lines.back().back(), ' ');

        CStoryEntry entry;
        entry.Read(n);
        EXPECT_EQ(entry.Number, n);
        EXPECT_GT(entry.PlayerId, 0);
        EXPECT_GE(entry.TeamNumber, 1);
        EXPECT_LE(entry.TeamNumber, g_League.ValidTeamCount());
    }
    EXPECT_FALSE(std::filesystem::exists(StoryFilePath(count + 1))) << "a story file the index does not count";
}

}  // namespace
