// A headline longer than the newspaper's headline column, and a story whose
// heading and words are wider than its panel, stay inside their areas.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "display/Input.h"
#include "news/StoryStore.h"
#include "news/StoryText.h"
#include "news/screens/NewspaperScreen.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/LeagueState.h"
#include "records/ScheduleDay.h"
#include "support/Headless.h"
#include "support/TempLeagueFolder.h"
#include "support/TextBounds.h"

namespace {

class NewspaperTextFit : public TempLeagueTest {
protected:
    NewspaperTextFit() : TempLeagueTest("paper.lg", {"news", "logos"}) {}

    void SetUp() override {
        TempLeagueTest::SetUp();
        ResetLeagueState();
        display_.emplace();
        g_ProgramDir = ProgramDir();
        g_League.CurrentDay = 91;
        CScheduleDay day;
        day.Day = 1;
        day.Month = 4;
        day.Year = 2001;
        day.Weekday = 1;
        day.DayNumber = 91;
        day.Save(91);
    }
    void TearDown() override {
        ClearStoryText();
        display_.reset();
        ResetLeagueState();
        TempLeagueTest::TearDown();
    }

    std::optional<HeadlessDisplay> display_;
};

// The headline column (20..350 wide, from y 170) and the story's panel
// (355..1000).
constexpr TextArea kHeadlineColumn{20, 170, 350, 700};
constexpr TextArea kStoryPanel{355, 170, 1000, 700};

TEST_F(NewspaperTextFit, ALongHeadlineAndAWideStoryStayInTheirAreas) {
    CStoryEntry entry = NewStoryEntry();
    entry.WriteHeadline("WINNERS OF THE WEEK " + std::string(40, 'W') + " AND " + std::string(30, 'M'));
    AppendStoryText("TOWN - " + std::string(80, 'x') + " short words follow here.");
    ASSERT_TRUE(FinishStory(entry));
    CNewspaperScreen paper;
    display_->Key(KEY_ESCAPE);
    paper.Run();
    display_->SaveScreen("newspaper-long-headline");
    // The texts that start in an area belong to it (the ticker below both does not).
    const auto startsIn = [](TextArea area) {
        return [area](const HeadlessDisplay::PlacedText& t) {
            return t.Drawn.X >= area.Left && t.Drawn.X < area.Right && t.Top >= area.Top && t.Top < area.Bottom;
        };
    };
    EXPECT_EQ(TextsOutside(*display_, kHeadlineColumn, startsIn(kHeadlineColumn)), std::vector<std::string>{});
    EXPECT_EQ(TextsOutside(*display_, kStoryPanel, startsIn(kStoryPanel)), std::vector<std::string>{});
    ExpectTextsApartAndWhole(*display_);
}

} // namespace
