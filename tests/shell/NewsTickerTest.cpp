/*
 * Checks the news ticker: Load reads today's file from the league's news folder into Text behind
 * kTickerLeadingBlanks blanks, or the no-news text when the file is missing or empty. Draw
 * advances ScrollPosition by one character every kTickerStepsPerCharacter calls, counting calls in
 * SubStep, and wraps at the end of Text. A later Load starts again from the first character. The
 * band is drawn along the bottom of the screen.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ShellFixture.h"
#include "records/FileNames.h"
#include "news/screens/NewsTicker.h"

namespace {

class NewsTickerTest : public ShellFixture {
protected:
    void WriteToday(const std::string& text) {
        std::filesystem::create_directories(LeaguePath(fname::kNewsFolder));
        // The ticker reads this file from the news folder under the league, so the folder is made
        // first.
        WriteWholeFile(LeagueSubPath(fname::kNewsFolder, kTickerFile), text);
    }
    // The text after the ticker's leading blanks.
    static std::string AfterBlanks(const std::string& text) {
        return std::string(kTickerLeadingBlanks, ' ').append(text);
    }
};

TEST_F(NewsTickerTest, TextIsTheLinesOfTodayAfterTheLeadingBlanks) {
    struct Case {
        const char* file;  // null: no file
        const char* text;  // after the leading blanks
    };
    // In these cases the text gains one blank before the file's first line, and each line break
    // and carriage return becomes a blank: "\n" gives two blanks.
    const Case cases[] = {
        {nullptr, kNoNewsText},
        {"", kNoNewsText},
        {"\n", "  "},
        {" News from Monday, 5/14/2001\nBoston wins\r\n\nlast line", "  News from Monday, 5/14/2001 Boston wins   last line"},
    };
    for (const Case& c : cases) {
        // Removes the previous case's file, so a null case really has no file.
        std::filesystem::remove_all(LeaguePath(fname::kNewsFolder));
        if (c.file) WriteToday(c.file);
        CNewsTicker ticker;
        ticker.Load();
        EXPECT_EQ(ticker.Text, AfterBlanks(c.text)) << (c.file ? c.file : "(no file)");
    }
}

TEST_F(NewsTickerTest, CrawlAdvancesOneCharacterEveryTenStepsAndWraps) {
    StartDisplay();
    CNewsTicker ticker;
    ticker.Load();
    for (int i = 0; i < 9; ++i) ticker.Draw();
    EXPECT_EQ(ticker.ScrollPosition, 0);
    EXPECT_EQ(ticker.SubStep, 9);
    ticker.Draw();
    EXPECT_EQ(ticker.ScrollPosition, 1);
    EXPECT_EQ(ticker.SubStep, 0);
    // A crawl step must still show a full window of characters.
    EXPECT_EQ(ticker.VisibleText().size(), static_cast<std::size_t>(kTickerVisibleCharacters));
    // Ten draws have already run, so the loop below brings the total to one full pass over Text.
    // That pass wraps ScrollPosition back to 0.
    const int steps = static_cast<int>(ticker.Text.size()) * kTickerStepsPerCharacter;
    for (int i = 10; i < steps; ++i) ticker.Draw();
    EXPECT_EQ(ticker.ScrollPosition, 0);
    // Near the end only the rest of the text shows; the start does not follow it.
    ticker.ScrollPosition = static_cast<int>(ticker.Text.size()) - 3;
    EXPECT_EQ(ticker.VisibleText(), "...");
}

TEST_F(NewsTickerTest, ReloadRestartsAtTheFirstCharacter) {
    WriteToday("A long day of news");
    CNewsTicker ticker;
    ticker.Load();
    ticker.ScrollPosition = 110;
    ticker.SubStep = 4;
    std::filesystem::remove_all(LeaguePath(fname::kNewsFolder));
    ticker.Load();
    EXPECT_EQ(ticker.ScrollPosition, 0);
    EXPECT_EQ(ticker.SubStep, 0);
    EXPECT_EQ(ticker.Text, AfterBlanks(kNoNewsText));
}

TEST_F(NewsTickerTest, BandIsDrawnInTheFixedFontAtTheBottom) {
    auto& screen = StartDisplay();
    WriteToday("Boston wins");
    CNewsTicker ticker;
    ticker.Load();
    // Starts the crawl just past the leading blanks, at the blank written before "Boston wins".
    ticker.ScrollPosition = kTickerLeadingBlanks;
    ticker.Draw();
    const DrawnText* text = screen.FindText(" Boston wins");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Font, 3);
    EXPECT_EQ(text->Colour, 0);
    EXPECT_EQ(text->X, -1);
    EXPECT_EQ(text->Y, 741);
    // A point inside the band, below the text, is white.
    EXPECT_EQ(screen.Pixel(500, 745), (plat::Rgb{255, 255, 255}));
}

} // namespace
