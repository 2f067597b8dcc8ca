#pragma once
// The league's newspaper (League > News Section): a masthead across the top,
// the headlines of the story store seven at a time down the left, newest
// first, and on the right a story with its team's logo, a section of the
// league's news logs and reports in a scrolling page, or the advertising
// pages. The main menu stays at the top and a ticker runs along the bottom.
// Run ends on a main-menu command (left in g_ScreenCommand for the main
// loop), Escape (CMD_BACK) or a window close (CMD_QUIT).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "display/MenuBar.h"
#include "display/ReportPage.h"
#include "display/ScreenButton.h"
#include "news/NewspaperLinks.h"
#include "news/screens/NewsTicker.h"
#include "records/ItemArray.h"

// Commands of the screen (values of g_ScreenCommand).
constexpr int CMD_NEWS_OLDER_HEADLINES = 1;  // "SHOW PREVIOUS 7 HEADLINES"
constexpr int CMD_NEWS_NEWER_HEADLINES = 2;  // "SHOW NEXT 7 HEADLINES"
constexpr int CMD_NEWS_SECTION_BASE = 100;   // + section 0 .. 10
constexpr int CMD_NEWS_ADVERTISING = 111;
constexpr int CMD_NEWS_TURN_PAGE = 200;
constexpr int CMD_NEWS_AD_LINK_BASE = 200;  // + link 1 .. 6

constexpr int kHeadlinesShown = 7;
constexpr int kNewspaperSections = 11;  // 0 "Breaking News" .. 10 "Possible Free Agents"

// What the right area shows.
enum NewspaperView { NEWS_VIEW_STORY = 0, NEWS_VIEW_SECTION = 1, NEWS_VIEW_ADS = 2, NEWS_VIEW_ADS2 = 3 };

struct StoryHeadline {
    std::string Headline;  // the first line of the story's file
    int Number = 0;        // the story's number in the store
    int Day = 0;           // the day of the year it was written
};

// A headline as the list shows it: longer than 30 characters, it breaks at
// the first blank from position 30 on that is not its last character.
std::vector<std::string> SplitHeadline(const std::string& headline);

class CNewspaperScreen : public CObject {
public:
    // Reads the headlines and draws the screen with the newest story (the
    // main menu bar is built by the caller).
    CNewspaperScreen();
    ~CNewspaperScreen() override;
    CNewspaperScreen(const CNewspaperScreen&) = delete;
    CNewspaperScreen& operator=(const CNewspaperScreen&) = delete;

    // Runs the screen's loop until it ends.
    void Run();
    // Draws the whole screen for the current view and rebuilds the buttons.
    void DrawNewspaperPage();
    // Opens section 0 .. 10 (0 the story view) and rebuilds the section menu.
    void ShowSection(int section);
    void HandleClick();

    CScreenButtonArray Buttons;  // owned; rebuilt by every DrawNewspaperPage
    std::vector<StoryHeadline> Headlines;  // newest story first
    std::unique_ptr<CReportPage> Page;
    std::unique_ptr<CNewsTicker> Ticker;
    std::unique_ptr<CMenuBar> SectionMenu;
    int FirstHeadline = 1;  // 1-based index of the first headline shown
    int View = NEWS_VIEW_STORY;
    int ShownStory = -1;  // the story of the story view; -1 for none
    NewspaperLinks Links;

private:
    void LoadStories();
    void DrawMasthead();
    void DrawHeadlines();
    void DrawStory();
    void DrawAdvertising();
    void AddLinkButton(int link, const std::string& address, int top, const std::string& slogan = {});
    void ActOn(int command);
    bool TickerDue();
    std::uint32_t lastTickerStep_ = 0;
};
