// Long texts of the history screens kept in their areas: a history line
// wider than the report page, before and after the section changes, and a
// 40-character name typed into the record book; the hand entry refuses what
// a name may not hold.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "HistoryScreenFixture.h"
#include "history/screens/LeagueHistoryScreen.h"
#include "history/screens/RecordBookScreen.h"
#include "records/RecordBook.h"
#include "records/TextHelpers.h"
#include "support/TextBounds.h"

namespace {

class HistoryTextFit : public HistoryScreenTest {};

// The history popup (95, 100, 820 x 585) and its page (105, 175, 800 wide).
constexpr TextArea kHistoryPopup{95, 100, 915, 685};

TEST_F(HistoryTextFit, AHistoryLineWiderThanThePageStaysInsideIt) {
    if (!Loaded()) return;
    std::ofstream(LeagueSubPath(fname::kNewsFolder, "lhistory.txt"))
        << "1 2001: " << std::string(150, 'X') << " and a long tail of words\n";
    std::ofstream(LeagueSubPath(fname::kNewsFolder, "lnohit.txt")) << "1 No-hitter line\n";
    CLeagueHistoryScreen screen;
    Screen().SaveScreen("history-long-line");
    EXPECT_EQ(TextsOutside(Screen(), kHistoryPopup), std::vector<std::string>{});
    ExpectTextsApartAndWhole(Screen());

    Screen().ClearTexts();
    screen.ShowSection(2);
    screen.Draw();
    Screen().SaveScreen("history-after-section-change");
    EXPECT_TRUE(Screen().HasText(" No-hitter line "));
    EXPECT_EQ(TextsOutside(Screen(), kHistoryPopup), std::vector<std::string>{});
    ExpectTextsApartAndWhole(Screen());
}

// "Player :" of the first panel ("BATTING AVERAGE", 190 wide at 110, 190).
constexpr int kPlayerLabelX = 150, kPlayerLabelY = 240;

TEST_F(HistoryTextFit, AFortyCharacterNameStaysInItsPanel) {
    if (!Loaded()) return;
    std::filesystem::remove(LeaguePath(fname::kRecords));
    ClickAndSettle(kPlayerLabelX, kPlayerLabelY);
    Answer(std::string(20, 'W') + std::string(20, 'm'));
    Screen().Key(KEY_ESCAPE);
    CRecordBookScreen book;
    book.Draw();
    book.Run();
    // Drawn again as it stands: the prompt box over it is gone.
    Screen().ClearTexts();
    book.Draw();
    Screen().SaveScreen("record-book-long-name");
    EXPECT_EQ(TextsOutside(Screen(), {110, 190, 300, 295},
                           [](const HeadlessDisplay::PlacedText& t) { return t.Drawn.Text.find("WWW") == 0; }),
              std::vector<std::string>{});
    bool shown = false;
    for (const auto& t : Screen().VisibleTexts()) shown = shown || t.Drawn.Text.find("WWW") == 0;
    EXPECT_TRUE(shown);
    ExpectTextsApartAndWhole(Screen());
}

TEST_F(HistoryTextFit, TheHandEntryRefusesALineEndAndTheLinkMark) {
    if (!Loaded()) return;
    std::filesystem::remove(LeaguePath(fname::kRecords));
    ClickAndSettle(kPlayerLabelX, kPlayerLabelY);
    Answer("Al\xA7 Bo\nb");
    Screen().Key(KEY_ESCAPE);
    {
        CRecordBookScreen book;
        book.Draw();
        book.Run();
    }
    const std::string bytes = ReadWholeFile(LeaguePath(fname::kRecords));
    ASSERT_GE(bytes.size(), 56u);
    EXPECT_EQ(ReadFixedBuffer(bytes.data() + 16, 40), "Al Bob");
}

} // namespace
