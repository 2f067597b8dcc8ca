// The newspaper stories a simulated season of the shipped league writes:
// every story file is well formed and the index counts exactly the files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "news/StoryStore.h"
#include "news/StoryText.h"
#include "records/League.h"
#include "records/TextHelpers.h"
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

// The stories of the league rather than of a game (the awards of the week,
// the month and the season, the long injuries): their entry names no player
// and no team.
bool IsLeagueStory(const CStoryEntry& entry) { return entry.PlayerId == 0; }

// A body that opens with a dateline: a text without lower-case letters, then " - ".
bool HasDateline(const std::string& firstBodyLine) {
    const std::size_t dash = firstBodyLine.find(" - ");
    if (dash == std::string::npos || dash == 0) return false;
    for (char c : firstBodyLine.substr(0, dash))
        if (c >= 'a' && c <= 'z') return false;
    return true;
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
        // A headline is written as it stands; one injury headline ends in a blank.
        if (!lines[0].ends_with(" severely injured ")) {
            EXPECT_NE(lines[0].back(), ' ') << lines[0];
        }
        CStoryEntry entry;
        entry.Read(n);
        EXPECT_EQ(entry.Number, n);
        // The pitching and multi-homer stories put a blank line under the headline.
        const std::size_t first = lines[1] == " " ? 2 : 1;
        ASSERT_LT(first, lines.size());
        if (IsLeagueStory(entry)) {
            EXPECT_EQ(entry.TeamNumber, 0);
            EXPECT_EQ(first, 1u);
        } else {
            EXPECT_TRUE(HasDateline(lines[first])) << "a dateline in capitals: " << lines[first];
            EXPECT_GT(entry.PlayerId, 0);
            EXPECT_GE(entry.TeamNumber, 1);
            EXPECT_LE(entry.TeamNumber, g_League.ValidTeamCount());
        }
        for (std::size_t i = first; i + 1 < lines.size(); ++i) ExpectClosedLine(lines[i], n);
        for (const std::string& line : lines) EXPECT_EQ(line.find('<'), std::string::npos) << line;
        EXPECT_EQ(lines.back().back(), ' ');
    }
    EXPECT_FALSE(std::filesystem::exists(StoryFilePath(count + 1))) << "a story file the index does not count";
}

TEST_F(SimulatedStories, TheAwardsOfTheWeekMonthAndSeasonEachWriteTheirStory) {
    if (!Loaded()) return;
    // Each story counted by the headline sets its kind draws from.
    const auto isAny = [](const std::string& headline, std::initializer_list<const char*> marks) {
        for (const char* m : marks)
            if (headline.find(m) != std::string::npos) return true;
        return false;
    };
    const std::string awards[] = {ReadFixedBuffer(g_League.BatterAwardName),
                                  ReadFixedBuffer(g_League.PitcherAwardName),
                                  ReadFixedBuffer(g_League.RookieAwardName)};
    const auto namesAward = [&](const std::string& headline) {
        for (const std::string& award : awards)
            if (!award.empty() && headline.find(award) != std::string::npos) return true;
        return false;
    };
    int weeks = 0, batterMonths = 0, seasonAwards = 0, lastWeekDay = 0;
    std::vector<int> batterMonthDays, pitcherMonthDays;
    for (int n = 1; n <= ReadStoryCount(); ++n) {
        CStoryEntry entry;
        entry.Read(n);
        const std::vector<std::string> lines = ReadStoryLines(n);
        if (!IsLeagueStory(entry) || HasDateline(lines.at(1))) continue;  // a game's or an injury's story
        const std::string& headline = lines.at(0);
        if (namesAward(headline)) {
            ++seasonAwards;
        } else if (isAny(headline, {"Player of the Week", "P.O.W."})) {
            ++weeks;
            EXPECT_GE(entry.Day - lastWeekDay, 7) << "one story a week: " << headline;
            lastWeekDay = entry.Day;
        } else if (isAny(headline, {"Batter of the", "win monthly award"})) {
            ++batterMonths;
            batterMonthDays.push_back(entry.Day);
        } else {
            EXPECT_TRUE(isAny(headline, {"Pitcher of the", "monthly pitcher award"})) << headline;
            pitcherMonthDays.push_back(entry.Day);
        }
    }
    // The shipped schedule plays from April into late September; a week
    // without a candidate in one sub-league (the all-star break) has no story.
    EXPECT_GE(weeks, 24);
    EXPECT_LE(weeks, 26);
    EXPECT_GE(batterMonths, 5);
    EXPECT_LE(batterMonths, 6);
    EXPECT_EQ(batterMonthDays, pitcherMonthDays) << "the batters' story, then the pitchers', on the first of a month";
    EXPECT_EQ(seasonAwards, g_League.SeasonOver ? 3 : 0) << "batter, pitcher and rookie of the year";
}

}  // namespace
