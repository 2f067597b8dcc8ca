// The body of a story: words broken into lines of a little over 50
// characters, every word followed by one blank.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "news/StoryStore.h"
#include "news/StoryText.h"
#include "support/CaseNames.h"
#include "support/NewsLeagueFixture.h"

namespace {

// Every buffered line, the open one last.
std::vector<std::string> Buffered() {
    // Copies the closed lines and, when g_StoryCurrentLine holds a value, appends the still-open
    // line last.
    std::vector<std::string> lines = g_StoryLines;
    if (g_StoryCurrentLine) lines.push_back(*g_StoryCurrentLine);
    return lines;
}

struct SBreakCase {
    const char* Name;
    std::vector<std::string> Texts;  // one AppendStoryText call each
    std::vector<std::string> Lines;
};

// 49 letters plus the blank make exactly 50 characters, one short of the length that closes a
// line.
const std::string k50 = std::string(49, 'a') + " ";  // a line of exactly 50 characters
const std::string k60Word(60, 'w');

// A line closes only when it is already longer than 50 characters and another word arrives. k50
// (50 characters) still takes "next", while 50 letters plus a blank (51) do not. Words are never
// split, doubled blanks collapse, an empty text appends a single blank, and a trailing blank adds
// nothing.
const SBreakCase kBreakCases[] = {
    {"an empty text appends one blank", {""}, {" "}},
    {"a leading blank comes before the first word", {" Hello"}, {" Hello "}},
    {"words of one text and the next share a line", {"Rain fell.", "Then sun."}, {"Rain fell. Then sun. "}},
    {"a line of 50 takes the next word", {k50 + "next"}, {k50 + "next "}},
    {"a line of 51 closes before the next word", {std::string(50, 'a'), "next"}, {std::string(50, 'a') + " ", "next "}},
    {"a full line closes before the next call's first word", {k50 + "x", "next"}, {k50 + "x ", "next "}},
    {"a line over 50 closes only when a word follows", {k50 + "xy"}, {k50 + "xy "}},
    {"a 60-character word is never split", {"a " + k60Word + " b"}, {"a " + k60Word + " ", "b "}},
    {"a 60-character word alone", {k60Word, "after"}, {k60Word + " ", "after "}},
    {"two blanks in a row lose no words", {"one  two"}, {"one two "}},
    {"a trailing blank adds nothing", {"end "}, {"end "}},
};

class StoryText : public ::testing::TestWithParam<SBreakCase> {
protected:
    void TearDown() override { ClearStoryText(); }
};

TEST_P(StoryText, BreaksLines) {
    for (const std::string& text : GetParam().Texts) AppendStoryText(text);
    EXPECT_EQ(Buffered(), GetParam().Lines);
}

// CaseName turns each case's sentence into a valid test name.
INSTANTIATE_TEST_SUITE_P(Cases, StoryText, ::testing::ValuesIn(kBreakCases), [](const auto& info) {
    return CaseName(info.param.Name);
});

// The longest words, "word10" to "word39", are 6 letters plus a blank, so a closed line can exceed
// 50 by at most 7 characters. Joining the closed lines and the open one must rebuild the sentence
// exactly, so no character is lost or added.
TEST(StoryTextSentence, EveryClosedLineHoldsMoreThanFiftyCharacters) {
    std::string sentence;
    for (int i = 0; i < 40; ++i) sentence += "word" + std::to_string(i) + " ";
    AppendStoryText(sentence);
    ASSERT_GE(g_StoryLines.size(), 3u);
    std::string joined;
    for (const std::string& line : g_StoryLines) {
        EXPECT_GT(line.size(), kStoryLineWidth) << line;
        EXPECT_LE(line.size(), kStoryLineWidth + 7) << line;  // 50 plus its last word and blank
        joined += line;
    }
    EXPECT_EQ(joined + *g_StoryCurrentLine, sentence);
    // This test has no fixture, so it empties the global buffer itself.
    ClearStoryText();
}

// A word counts only when a blank follows it. The last word of "alpha beta gamma" therefore has no
// index, an index past the end gives "", and a leading blank makes word 0 empty.
TEST(StoryTextWords, WordAtCountsBlankSeparatedWords) {
    EXPECT_EQ(WordAt("alpha beta gamma ", 0), "alpha");
    EXPECT_EQ(WordAt("alpha beta gamma ", 2), "gamma");
    EXPECT_EQ(WordAt("alpha beta gamma", 2), "") << "no blank after it";
    EXPECT_EQ(WordAt("alpha beta ", 5), "");
    EXPECT_EQ(WordAt(" lead ", 0), "");
}

class StoryFinish : public NewsLeagueFixture {
protected:
    void TearDown() override {
        ClearStoryText();
        NewsLeagueFixture::TearDown();
    }
};

// "CITY - " plus 60 z's is 67 characters, so "End." opens a new line. FinishStory writes the
// buffered lines after the lines already in the file, empties both the closed lines and the open
// line, and raises the count to 1.
TEST_F(StoryFinish, TheBodyFollowsTheHeadlineAndTheBufferEmpties) {
    CStoryEntry entry = NewStoryEntry(3, 4);
    entry.WriteHeadline("HEAD");
    entry.AppendLine(" ");
    AppendStoryText("CITY - " + std::string(60, 'z'));
    AppendStoryText("End.");
    ASSERT_TRUE(FinishStory(entry));
    EXPECT_EQ(NewsFile("story1.txt"), "HEAD\n \nCITY - " + std::string(60, 'z') + " \nEnd. \n");
    EXPECT_TRUE(g_StoryLines.empty());
    EXPECT_FALSE(g_StoryCurrentLine);
    EXPECT_EQ(ReadStoryCount(), 1);
}

TEST_F(StoryFinish, AStoryWithoutBodyHasOnlyItsHeadline) {
    CStoryEntry entry = NewStoryEntry();
    entry.WriteHeadline("ONLY");
    ASSERT_TRUE(FinishStory(entry));
    EXPECT_EQ(NewsFile("story1.txt"), "ONLY\n");
}

// FlushStoryLines writes leftover buffer text into the entry's file. The headline that follows
// truncates that file, so the leftover text does not survive into the finished story.
TEST_F(StoryFinish, TextLeftInTheBufferIsFlushedAndThenRewrittenByTheHeadline) {
    AppendStoryText("left over by an earlier writer");
    CStoryEntry entry = NewStoryEntry();
    FlushStoryLines(entry);
    EXPECT_EQ(NewsFile("story1.txt"), "left over by an earlier writer \n");
    entry.WriteHeadline("MILESTONE");
    AppendStoryText("Body.");
    ASSERT_TRUE(FinishStory(entry));
    EXPECT_EQ(NewsFile("story1.txt"), "MILESTONE\nBody. \n");
}

} // namespace
