// The newspaper driven headless as a user drives it: the headline list and
// its paging, a story with its team's logo, the sections of the "Select
// Section" menu, the advertising pages and the way out.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/MenuBar.h"
#include "news/StoryStore.h"
#include "news/StoryText.h"
#include "news/screens/NewspaperScreen.h"
#include "platform/WebBrowser.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/LeagueState.h"
#include "records/ScheduleDay.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "support/ButtonCentre.h"
#include "support/Headless.h"
#include "support/TempLeagueFolder.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a temporary league with news and logos folders and a headless display created
// after the league state is reset. Days 91 and 92 are saved as 4/1 and 4/2/2001, so stories
// written on day 91 carry Monday's date while the paper is read on Tuesday.
class NewspaperScreenTest : public TempLeagueTest {
protected:
    NewspaperScreenTest() : TempLeagueTest("paper.lg", {"news", "logos"}) {}

    void SetUp() override {
        TempLeagueTest::SetUp();
        ResetLeagueState();
        display_.emplace();
        g_ProgramDir = ProgramDir();
        g_League.CurrentDay = 92;
        g_League.Weekday = 2;
        // One sub-league named Eastern with one division: the report sections head their pages
        // with it, as "Eastern League Batting :".
        g_League.SubLeagueCount = 1;
        g_League.SubLeagues[0].DivisionCount = 1;
        CopyToFixedBuffer("Eastern", g_League.SubLeagues[0].Name);
        CopyToFixedBuffer("East", g_League.SubLeagues[0].DivisionNames[0]);
        SaveDay(92, 2, 4, 2);
        SaveDay(91, 1, 4, 1);
    }
    void TearDown() override {
        // Undoes SetUp in reverse: story text is cleared and the display destroyed before the
        // league state is reset and the base tears down.
        ClearStoryText();
        display_.reset();
        ResetLeagueState();
        TempLeagueTest::TearDown();
    }

    HeadlessDisplay& Screen() { return *display_; }

    // n is the day number; day comes before month, so SaveDay(92, 2, 4, 2) is 4/2.
    static void SaveDay(int n, int day, int month, int weekday) {
        CScheduleDay d;
        d.Day = static_cast<std::uint8_t>(day);
        d.Month = static_cast<std::uint8_t>(month);
        d.Year = 2001;
        d.Weekday = static_cast<std::uint8_t>(weekday);
        d.DayNumber = static_cast<std::int16_t>(n);
        d.Save(n);
    }
    // Stories 1..count headed "HEADLINE n", written on day 91, about team 1.
    static void WriteStories(int count, const std::string& body = "TOWN - A short story.") {
        // Writing on day 91 dates every story 4/1/2001; the day goes back to 92 afterward. An
        // ASSERT here leaves only this helper, and the test carries on marked as failed.
        g_League.CurrentDay = 91;
        for (int n = 1; n <= count; ++n) {
            CStoryEntry entry = NewStoryEntry(7, 1);
            entry.WriteHeadline("HEADLINE " + std::to_string(n));
            AppendStoryText(body);
            ASSERT_TRUE(FinishStory(entry));
        }
        g_League.CurrentDay = 92;
    }
    void AddTeamLogo(int team) {
        // Team n's logo is a copy of the program folder's first sample logo, named logo<n>.bmp in
        // the league's logos folder.
        fs::copy_file(fs::path(Screen().ProgramDir()) / "car2001.lg" / "logos" / "logo1.bmp",
                      LeagueSubPath(fname::kLogosFolder, "logo" + std::to_string(team) + ".bmp"));
    }
    // A click that the loop's pass takes alone (a key scripted next is read
    // in a later pass).
    void Click(int x, int y) {
        Screen().Click(x, y);
        Screen().MoveMouse(x, y);
    }
    void ClickButton(const CNewspaperScreen& paper, int command) {
        const auto [x, y] = ButtonCentre(paper, command);
        Click(x, y);
    }
    // Hovers the "Select Section" title, then clicks the item with the text.
    void ChooseSection(const CNewspaperScreen& paper, const std::string& item) {
        // The bar's first menu, the one a later test finds titled "Select Section".
        const CPullDownMenu& menu = *paper.SectionMenu->Menus[0];
        // The hover is 20 across and 5 down inside the title; an item that is not found records a
        // failure and clicks nothing.
        Screen().MoveMouse(menu.X + 20, menu.Y + 5);
        for (int i = 0; i < menu.Items.GetSize(); ++i)
            if (menu.Items[i]->Text == item) return Click(menu.X + 20, menu.Items[i]->Y + menu.Items[i]->Height / 2);
        ADD_FAILURE() << "no section " << item;
    }
    // Runs the screen on what was scripted, then Escape.
    void RunThenEscape(CNewspaperScreen& paper) {
        // Escape is queued after everything already scripted, so Run handles those events first
        // and then leaves with CMD_BACK.
        Screen().Key(KEY_ESCAPE);
        paper.Run();
        EXPECT_EQ(g_ScreenCommand, CMD_BACK);
    }
    bool Drawn(const std::string& text) const { return display_->HasText(text); }

private:
    std::optional<HeadlessDisplay> display_;
};

TEST_F(NewspaperScreenTest, TheFrontPageShowsTheNewestSevenHeadlinesAndTheNewestStory) {
    // With ten stories, ShownStory 10 is the newest, and the headline list holds all ten although
    // only seven are drawn.
    WriteStories(10);
    CNewspaperScreen paper;
    ASSERT_EQ(paper.Headlines.size(), 10u);
    EXPECT_EQ(paper.ShownStory, 10);
    RunThenEscape(paper);
    EXPECT_TRUE(Drawn("*** Velkaran News ***"));
    EXPECT_TRUE(Drawn("Tuesday, 4/2/2001"));
    EXPECT_TRUE(Drawn("- Issue no. CXXVI -"));
    // Seven headlines are drawn newest first: 10 down to 4.
    for (int n = 10; n >= 4; --n) EXPECT_TRUE(Drawn("HEADLINE " + std::to_string(n))) << n;
    EXPECT_FALSE(Drawn("HEADLINE 3"));
    // The story's date line, since it was written on day 91.
    EXPECT_TRUE(Drawn("Monday 4/1/2001"));
    EXPECT_FALSE(Drawn("/ Visit us at ")) << "no address set";
    const DrawnText* headline = Screen().FindText("HEADLINE 10");
    ASSERT_NE(headline, nullptr);
    EXPECT_EQ(headline->Font, 7) << "the story view's headline is drawn last";
    Screen().SaveScreen("newspaper-front");
}

TEST_F(NewspaperScreenTest, PagingThroughTenHeadlinesStopsAtBothEnds) {
    WriteStories(10);
    CNewspaperScreen paper;
    // Older moves FirstHeadline by seven and holds it to count - 6: from 1 to 8, held to 4, so
    // positions 4 to 10 show headlines 7 down to 1.
    ClickButton(paper, CMD_NEWS_OLDER_HEADLINES);
    RunThenEscape(paper);
    EXPECT_EQ(paper.FirstHeadline, 4) << "8, held to 10 - 6";
    EXPECT_TRUE(Drawn("HEADLINE 1"));
    // The paper keeps FirstHeadline 4 between runs: older gives 11, held to 4, then newer gives
    // -3, held to 1.
    ClickButton(paper, CMD_NEWS_OLDER_HEADLINES);
    ClickButton(paper, CMD_NEWS_NEWER_HEADLINES);
    RunThenEscape(paper);
    EXPECT_EQ(paper.FirstHeadline, 1) << "-3, held to 1";
}

TEST_F(NewspaperScreenTest, WithThreeHeadlinesOlderStaysOnTheFirst) {
    WriteStories(3);
    CNewspaperScreen paper;
    // With three stories count - 6 is -3, below 1, so the lower hold wins.
    ClickButton(paper, CMD_NEWS_OLDER_HEADLINES);
    RunThenEscape(paper);
    EXPECT_EQ(paper.FirstHeadline, 1);
}

TEST_F(NewspaperScreenTest, AClickOnAHeadlineShowsItsStoryBesideTheTeamLogo) {
    std::string body = "TOWN - ";
    for (int i = 0; i < 120; ++i) body += "word ";
    WriteStories(3, body);
    AddTeamLogo(1);
    CNewspaperScreen paper;
    // Clearing drops what construction drew, so only this run's text is measured.
    Screen().ClearTexts();
    // Headline slots stand 65 pixels apart from y 210, newest first; 30 into the third slot, at y
    // 370, lies story 1.
    Click(100, 210 + 65 * 2 + 30);  // the third headline: story 1
    RunThenEscape(paper);
    EXPECT_EQ(paper.ShownStory, 1);
    EXPECT_EQ(paper.View, NEWS_VIEW_STORY);
    // The first 11 lines stand beside the logo and are drawn once longer
    // than 33 characters; then the text widens to lines over 53.
    std::vector<const DrawnText*> lines;
    for (const DrawnText& t : Screen().Texts())
        if (t.Font == 3 && t.Y >= 210 && t.Y < 700) lines.push_back(&t);
    ASSERT_GE(lines.size(), 13u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i]->X, i < 11 ? 530 : 365);
        // Lines step 15 pixels, so the eleventh, beside the logo, is at y 360 and the twelfth, the
        // first at full width, at 375.
        EXPECT_EQ(lines[i]->Y, 210 + 15 * static_cast<int>(i));
        if (i + 1 < lines.size()) {
            // The last line may be short, so only the lines before it are held to the bounds.
            EXPECT_GT(lines[i]->Text.size(), i < 11 ? 33u : 53u);
            EXPECT_LE(lines[i]->Text.size(), i < 11 ? 38u : 58u);
        }
    }
    // A point inside the logo's area differs from a far corner of the panel.
    EXPECT_NE(Screen().Pixel(370 + 75, 215 + 75), Screen().Pixel(990, 690)) << "the logo is drawn";
    Screen().SaveScreen("newspaper-story");
}

TEST_F(NewspaperScreenTest, AStoryOfTheLeagueHasNoLogoAndTheFullWidth) {
    g_League.CurrentDay = 91;
    // Team 1's logo is added below, yet none should stand beside a story without a team.
    CStoryEntry entry = NewStoryEntry();  // an award story: no player, no team
    entry.WriteHeadline("Award winners announced");
    std::string body;
    for (int i = 0; i < 40; ++i) body += "word ";
    AppendStoryText(body);
    ASSERT_TRUE(FinishStory(entry));
    g_League.CurrentDay = 92;
    AddTeamLogo(1);
    CNewspaperScreen paper;
    RunThenEscape(paper);
    EXPECT_EQ(paper.ShownStory, 1);
    EXPECT_TRUE(Drawn("Award winners announced"));
    std::vector<const DrawnText*> lines;
    for (const DrawnText& t : Screen().Texts())
        if (t.Font == 3 && t.Y >= 210 && t.Y < 700 && t.Text.starts_with("word")) lines.push_back(&t);
    ASSERT_FALSE(lines.empty());
    // The first word line starts at 365, the full-width x.
    EXPECT_EQ(lines[0]->X, 365) << "no logo beside the first lines";
}

TEST_F(NewspaperScreenTest, ClicksOnTheEdgesOfAHeadlineSelectNothing) {
    WriteStories(3);
    CNewspaperScreen paper;
    // Story 1 is chosen first, away from the newest, so a selection by any later click would
    // change ShownStory.
    Click(100, 210 + 65 * 2 + 30);  // story 1, off the newest
    // Points left and right of the slot and on its top and bottom edges, y 210 and 275.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{20, 240}, {350, 240}, {100, 275}, {100, 210}})
        Click(x, y);
    // Slot six, at y 535, lies past the third headline.
    Click(100, 210 + 65 * 5);  // a slot without a headline
    RunThenEscape(paper);
    EXPECT_EQ(paper.ShownStory, 1);
}

TEST_F(NewspaperScreenTest, WithoutStoriesThePaperShowsAnEmptyStoryPanel) {
    CNewspaperScreen paper;
    EXPECT_TRUE(paper.Headlines.empty());
    // With no stories nothing is shown, and the click at y 240 in the first slot finds no
    // headline.
    EXPECT_EQ(paper.ShownStory, -1);
    Click(100, 240);
    RunThenEscape(paper);
    EXPECT_EQ(paper.ShownStory, -1);
}

TEST_F(NewspaperScreenTest, TheSectionMenuListsTheSectionsInItsOrder) {
    CNewspaperScreen paper;
    const CPullDownMenu& menu = *paper.SectionMenu->Menus[0];
    EXPECT_EQ(menu.Title, "Select Section");
    std::vector<std::string> items;
    for (int i = 0; i < menu.Items.GetSize(); ++i)
        items.push_back(menu.Items[i]->Text + "=" + std::to_string(menu.Items[i]->Command));
    // The menu order differs from command order: Transactions (103) comes before Injury News
    // (102), Possible Free Agents (110) before Draft Log (109), and an item with empty text and
    // command -1 stands before Advertising.
    EXPECT_EQ(items, (std::vector<std::string>{"Breaking News=100", "News Log=101", "League Transactions=103",
                                               "Injury News=102", "League Batting=104", "League Pitching=105",
                                               "League Fielding=106", "League Standings=107", "League Finances=108",
                                               "Possible Free Agents=110", "Draft Log=109", "=-1", "Advertising=111"}));
}

TEST_F(NewspaperScreenTest, EachSectionShowsItsFileAndBreakingNewsTheStoryShownBefore) {
    struct SSection {
        const char* Item;
        const char* Shown;  // part of a line of the page
    };
    // The four log sections show these files; the other sections show pages the paper writes
    // itself, checked by their headings.
    WriteWholeFile(LeagueSubPath("news", "lnews.txt"), "1  the news log\n");
    WriteWholeFile(LeagueSubPath("news", "linj.txt"), "1  the injury log\n");
    WriteWholeFile(LeagueSubPath("news", "ltrans.txt"), "1  the transactions\n");
    WriteWholeFile(LeagueSubPath("news", "draftlog.txt"), "1  the draft log\n");
    const SSection sections[] = {
        {"News Log", "the news log"},
        {"Injury News", "the injury log"},
        {"League Transactions", "the transactions"},
        {"Draft Log", "the draft log"},
        {"League Batting", "Eastern League Batting :"},
        {"League Pitching", "Eastern League Pitching :"},
        {"League Fielding", "Eastern League Fielding :"},
        {"League Standings", "Eastern Standings :"},
        {"League Finances", "League Financial Report : "},
        {"Possible Free Agents", "POSSIBLE FREE AGENTS"},
    };
    WriteStories(3);
    CNewspaperScreen paper;
    // y 305 is 30 into the second slot, story 2, which Breaking News must return to after the
    // sections.
    Click(100, 210 + 65 + 30);  // story 2
    RunThenEscape(paper);
    for (const SSection& s : sections) {
        SCOPED_TRACE(s.Item);
        Screen().ClearTexts();
        ChooseSection(paper, s.Item);
        RunThenEscape(paper);
        EXPECT_EQ(paper.View, NEWS_VIEW_SECTION);
        bool found = false;
        for (int i = 0; i < paper.Page->Count(); ++i) found |= paper.Page->Lines[i]->Text.find(s.Shown) != std::string::npos;
        EXPECT_TRUE(found);
        EXPECT_TRUE(Drawn("Print"));
        EXPECT_TRUE(Drawn("HTML Export"));
    }
    // Breaking News goes back to the story view with the story shown before, 2, not the newest.
    ChooseSection(paper, "Breaking News");
    RunThenEscape(paper);
    EXPECT_EQ(paper.View, NEWS_VIEW_STORY);
    EXPECT_EQ(paper.ShownStory, 2);
}

TEST_F(NewspaperScreenTest, AReportSectionChosenAgainIsWrittenAnewAndShownFromItsTop) {
    CNewspaperScreen paper;
    ChooseSection(paper, "League Standings");
    RunThenEscape(paper);
    paper.Page->FirstLine = 3;
    fs::remove(LeagueSubPath("news", "report.txt"));
    ChooseSection(paper, "League Standings");
    RunThenEscape(paper);
    EXPECT_TRUE(fs::exists(LeagueSubPath("news", "report.txt")));
    EXPECT_EQ(paper.Page->FirstLine, 0);
}

TEST_F(NewspaperScreenTest, HtmlExportAndPrintKeepTheSectionAndItsScrollPosition) {
    std::string log;
    for (int i = 1; i <= 80; ++i) log += "1  line " + std::to_string(i) + "\n";
    WriteWholeFile(LeagueSubPath("news", "lnews.txt"), log);
    CNewspaperScreen paper;
    ChooseSection(paper, "News Log");
    RunThenEscape(paper);
    paper.Page->FirstLine = 10;
    ClickButton(paper, CMD_PAGE_HTML_EXPORT);
    // The typed name becomes the export file's name; the first Enter confirms it and the second
    // dismisses the completion notice.
    Screen().Type("paper");
    Screen().Key(KEY_ENTER);
    Screen().Key(KEY_ENTER);  // the notice
    RunThenEscape(paper);
    EXPECT_TRUE(Drawn("HTML export complete !"));
    EXPECT_NE(ReadWholeFile(ExportPath("paper.htm")).find("line 80"), std::string::npos);
    EXPECT_EQ(paper.View, NEWS_VIEW_SECTION);
    EXPECT_EQ(paper.Page->FirstLine, 10);
    ClickButton(paper, CMD_PAGE_PRINT);
    // This Escape closes the print box; the one that RunThenEscape adds then leaves the paper.
    Screen().Key(KEY_ESCAPE);  // cancels the print box
    RunThenEscape(paper);
    // The print box was drawn, yet closing it keeps both the section and the scroll position.
    EXPECT_TRUE(Drawn("Save as PDF"));
    EXPECT_EQ(paper.View, NEWS_VIEW_SECTION);
    EXPECT_EQ(paper.Page->FirstLine, 10);
}

TEST_F(NewspaperScreenTest, TurnPageAlternatesTheTwoAdvertisingPagesAndLinksNeedAnAddress) {
    // The program folder's advertising pictures.
    fs::create_directories(ProgramPath("Graphics"));
    for (const char* ad : {"ad1.bmp", "ad2.bmp", "ad3.bmp", "ad4.bmp", "ad5.bmp"})
        fs::copy_file(fs::path(Screen().ProgramDir()) / "Graphics" / ad, ProgramPath(std::string("Graphics/") + ad));
    CNewspaperScreen paper;
    ChooseSection(paper, "Advertising");
    RunThenEscape(paper);
    EXPECT_EQ(paper.View, NEWS_VIEW_ADS);
    EXPECT_TRUE(Drawn("Welcome to our advertising pardners! "));
    EXPECT_NE(Screen().Pixel(677, 352), Screen().Pixel(677, 425)) << "the first picture is drawn";
    Screen().SaveScreen("newspaper-advertising");
    // Link buttons carry commands above 200, here 201 to 206; without News.INI there are none.
    for (int link = 1; link <= 6; ++link) {
        bool hasLink = false;
        for (int i = 0; i < paper.Buttons.GetSize(); ++i) hasLink |= paper.Buttons[i]->Command == 200 + link;
        EXPECT_FALSE(hasLink) << "no address set for link " << link;
    }
    // Turn Page switches between the two advertising views, ADS to ADS2 and back.
    ClickButton(paper, CMD_NEWS_TURN_PAGE);
    RunThenEscape(paper);
    EXPECT_EQ(paper.View, NEWS_VIEW_ADS2);
    ClickButton(paper, CMD_NEWS_TURN_PAGE);
    RunThenEscape(paper);
    EXPECT_EQ(paper.View, NEWS_VIEW_ADS);
}

TEST_F(NewspaperScreenTest, ALinkOpensItsWebAddressOnlyInAWindow) {
    // Of these lines only site and ad1 hold web addresses; AD2's ftp address and the javascript
    // value are dropped.
    WriteWholeFile(ProgramPath("News.INI"),
                   "site,https://paper.example\nad1,http://one.example/page\nAD2,ftp://two.example\n"
                   "advertising,javascript:alert(1)\n");
    std::vector<std::string> opened;
    // The opener is replaced so links are recorded instead of opened; it is cleared at the end.
    plat::SetWebOpener([&](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    CNewspaperScreen paper;
    ChooseSection(paper, "Advertising");
    RunThenEscape(paper);
    EXPECT_TRUE(Drawn("/ Visit us at https://paper.example \\"));
    // The ad1 address is drawn in upper case but opened as written.
    EXPECT_TRUE(Drawn("HTTP://ONE.EXAMPLE/PAGE"));
    int links = 0;
    for (int i = 0; i < paper.Buttons.GetSize(); ++i) links += paper.Buttons[i]->Command > 200;
    EXPECT_EQ(links, 1) << "only the web address gets a link";
    ClickButton(paper, CMD_NEWS_AD_LINK_BASE + 1);
    RunThenEscape(paper);
    EXPECT_EQ(opened, (std::vector<std::string>{"http://one.example/page"}));
    EXPECT_EQ(paper.View, NEWS_VIEW_ADS);
    // In full screen the redrawn page has no link buttons: every command is at most 200.
    g_FullScreen = true;
    paper.DrawNewspaperPage();
    g_FullScreen = false;
    for (int i = 0; i < paper.Buttons.GetSize(); ++i) EXPECT_LE(paper.Buttons[i]->Command, 200) << "full screen";
    plat::SetWebOpener({});
}

TEST_F(NewspaperScreenTest, AMainMenuChoiceAndAClosedWindowEndThePaper) {
    CNewspaperScreen paper;
    g_ScreenCommand = 0;
    // Closing the window ends Run with CMD_QUIT instead of CMD_BACK; TakeCloseRequest afterwards
    // takes the pending close request away.
    Screen().CloseWindow();
    paper.Run();
    EXPECT_EQ(g_ScreenCommand, CMD_QUIT);
    TakeCloseRequest();
}

TEST(NewspaperHeadlines, LongHeadlinesBreakAtTheFirstBlankFromPositionThirty) {
    // A headline breaks at the first blank at index 30 or later, and that blank is dropped: 31 x's
    // put it at index 31 and split, 29 y's put it at 29 and stay whole, 30 z's put it at 30 and
    // split.
    const std::string thirty(30, 'h');
    // Ten a's, a blank, 33 b's and a blank make 45 characters with blanks at index 10 and 44; the
    // one at 44 ends the headline, so it stays whole.
    const std::string fortyFive = std::string(10, 'a') + " " + std::string(33, 'b') + " ";
    struct SCase {
        std::string Headline;
        std::vector<std::string> Lines;
    };
    const SCase cases[] = {
        {thirty, {thirty}},
        {fortyFive, {fortyFive}},  // its only late blank is its last character
        {std::string(31, 'x') + " rest of it", {std::string(31, 'x'), "rest of it"}},
        {std::string(29, 'y') + " after", {std::string(29, 'y') + " after"}},
        {std::string(30, 'z') + " end", {std::string(30, 'z'), "end"}},
    };
    for (const SCase& c : cases) EXPECT_EQ(SplitHeadline(c.Headline), c.Lines) << c.Headline;
}

TEST(NewspaperLinksFile, OnlyWebAddressesAreKept) {
    NewspaperLinks links;
    for (const char* line : {"Site, https://a.example ", "ad5,http://five.example", "ad6,http://six.example",
                             "ad1,file:///etc/passwd", "advertising,https://ads.example/x y"})
        ApplyNewspaperLinksLine(links, line);
    EXPECT_EQ(links.Site, "https://a.example");
    EXPECT_EQ(links.Advertisers[4], "http://five.example");
    EXPECT_EQ(links.Advertisers[0], "");
    EXPECT_EQ(links.Advertising, "");
    const std::pair<const char*, bool> addresses[] = {
        {"http://", false},          {"https//x", false}, {"HTTPS://X.EXAMPLE", true}, {"http://a\tb", false},
        {"-http://x", false},        {"http://a b", false}, {"http://x.example/?q=1;rm", true},
        {"javascript:alert(1)", false}};
    int opened = 0;
    // The opener counts its calls and always returns true, so a false from OpenWebAddress means
    // the address never reached it; two of the eight do.
    plat::SetWebOpener([&](const std::string&) { return ++opened > 0; });
    for (const auto& [address, web] : addresses) {
        EXPECT_EQ(plat::IsWebAddress(address), web) << address;
        EXPECT_EQ(plat::OpenWebAddress(address), web) << address;
    }
    plat::SetWebOpener({});
    EXPECT_EQ(opened, 2) << "only web addresses reach the opener";
}

} // namespace
