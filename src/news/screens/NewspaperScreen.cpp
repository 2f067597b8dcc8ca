/*
 * Draws and runs the newspaper screen: a column of headlines, a masthead with the date and site
 * address, and a right-hand area showing a story, a report section or advertising. The constructor
 * loads the headlines newest first and picks the highest story number. Commands change the
 * headline window, the shown story or the view, then redraw the whole page through
 * DrawNewspaperPage. Run handles one message at a time and steps the ticker between messages.
 */
#include "news/screens/NewspaperScreen.h"

#include "display/Drawing.h"
#include "display/FittedText.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/Panels.h"
#include "display/Pictures.h"
#include "display/Text.h"
#include "news/StoryStore.h"
#include "platform/Files.h"
#include "platform/WebBrowser.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/NameTables.h"
#include "records/ScheduleDay.h"
#include "records/TextJoin.h"

namespace {

constexpr std::size_t kHeadlineBreakFrom = 30;
constexpr int kHeadlineTop = 210, kHeadlineStep = 65;
constexpr int kListLeft = 20, kListRight = 350;
// A headline's rows end 5 pixels inside its column.
constexpr int kHeadlineX = 30, kHeadlineWidth = kListRight - 5 - kHeadlineX;

// Body of the story view: beside the logo the first lines are narrow.
constexpr int kBodyTop = 210, kBodyLineHeight = 15;
// Beside the 150-pixel logo, the first 11 body lines start at x 530, and later ones start at 365.
// The limits 33 and 53 count characters per line.
constexpr int kLinesBesideLogo = 11;
constexpr int kNarrowX = 530, kWideX = 365;
constexpr std::size_t kNarrowLimit = 33, kWideLimit = 53;
constexpr int kLogoX = 370, kLogoY = 215, kLogoSize = 150;
// The story's panel ends at x 1000; its texts end 10 pixels inside it.
constexpr int kStoryRight = 990;

const char* const kMasthead = "*** Velkaran News ***";
const char* const kIssue = "- Issue no. CXXVI -";

// A day outside 0 .. kLastScheduleDay gives a default-constructed day instead of a read.
CScheduleDay LoadDay(int dayOfYear) {
    CScheduleDay day;
    if (dayOfYear >= 0 && dayOfYear <= kLastScheduleDay) day.Load(dayOfYear);
    return day;
}

std::string DateText(const CScheduleDay& day, const char* afterWeekday) {
    return JoinText(GetWeekdayName(day.Weekday), afterWeekday, std::to_string(day.Month), "/",
                    std::to_string(day.Day), "/", std::to_string(day.Year));
}

} // namespace

std::vector<std::string> SplitHeadline(const std::string& headline) {
    // A 40-character headline with a blank at 34 gives characters 0 .. 33 and 35 .. 39. With no
    // blank from 30 on, or with the blank as the last character, the headline stays whole.
    if (headline.size() > kHeadlineBreakFrom) {
        const std::size_t blank = headline.find(' ', kHeadlineBreakFrom);
        if (blank != std::string::npos && blank + 1 < headline.size())
            return {headline.substr(0, blank), headline.substr(blank + 1)};
    }
    return {headline};
}

CNewspaperScreen::CNewspaperScreen()
    : Page(std::make_unique<CReportPage>(35, 355, 170, 645)), Ticker(std::make_unique<CNewsTicker>()),
      Links(ReadNewspaperLinks()) {
    Page->PlainFrame = true;
    LoadStories();
    // The highest story number is shown even when its file gave no headline. It is -1 when no
    // headline loaded, so DrawStory draws only the empty panel.
    ShownStory = Headlines.empty() ? -1 : ReadStoryCount();
    Ticker->Load();
    ShowSection(0);
    DrawNewspaperPage();
}

CNewspaperScreen::~CNewspaperScreen() { Buttons.DeleteAll(); }

// Newest first; a story whose file is missing or empty has no headline and
// the numbers are not closed up.
void CNewspaperScreen::LoadStories() {
    Headlines.clear();
    for (int n = ReadStoryCount(); n >= 1; --n) {
        std::optional<std::string> headline = ReadStoryHeadline(n);
        if (!headline) continue;
        CStoryEntry entry;
        entry.Read(n);
        // Headline k, counting from 1, is Headlines[k - 1], so FirstHeadline 1 starts with the
        // newest story.
        Headlines.push_back({std::move(*headline), n, entry.Day});
    }
}

void CNewspaperScreen::DrawNewspaperPage() {
    BeginScreenUpdate();
    BlitSurface(g_BackgroundPicture, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 1000);
    Buttons.DeleteAll();
    // The buttons are rebuilt on every redraw; the ones a view needs are added in the switch,
    // before all of them are drawn.
    Buttons.Add(new CScreenButton(23, 670, 348, 695, CMD_NEWS_OLDER_HEADLINES, "SHOW PREVIOUS 7 HEADLINES"));
    Buttons.Add(new CScreenButton(23, 175, 348, 200, CMD_NEWS_NEWER_HEADLINES, "SHOW NEXT 7 HEADLINES"));
    SelectPanelTile(1);
    DrawFramedPanel(5, 65, 1013, 640, 180);
    SelectPanelTile(19);
    DrawPanel(20, 170, 330, 528, 220);
    DrawPanel(20, 75, 980, 90, 220);
    g_DrawColour = 4;
    DrawLineSegment(20, 667, 350, 667);
    DrawLineSegment(20, 203, 350, 203);
    DrawMasthead();
    DrawHeadlines();
    if (g_MenuBar) g_MenuBar->Draw();
    if (SectionMenu) SectionMenu->Draw();
    switch (View) {
    case NEWS_VIEW_STORY: DrawStory(); break;
    case NEWS_VIEW_SECTION:
        Page->Draw();
        Buttons.Add(new CScreenButton(800, 710, 900, 730, CMD_PAGE_PRINT, "Print"));
        Buttons.Add(new CScreenButton(910, 710, 1010, 730, CMD_PAGE_HTML_EXPORT, "HTML Export"));
        break;
    default: DrawAdvertising(); break;
    }
    for (int i = 0; i < Buttons.GetSize(); ++i) Buttons[i]->Draw();
    Ticker->Draw();
    EndScreenUpdate();
    if (Buttons.GetSize() > 0) Buttons[0]->Focus();
}

void CNewspaperScreen::DrawMasthead() {
    SetText(13, 0, 6);
    PaintText(510, 80, kMasthead);
    g_DrawColour = 4;
    DrawLineSegment(30, 145, 990, 145);
    SetText(1, 17, 2);  // dark slate: grey-teal is too faint on the paper
    PaintText(980, 130, DateText(LoadDay(g_League.CurrentDay), ", "));
    SetTextAnchor(0);
    PaintText(40, 148, kIssue);
    if (!Links.Site.empty()) {
        SetTextAnchor(6);
        PaintText(510, 148, JoinText("/ Visit us at ", Links.Site, " \\"));
    }
}

void CNewspaperScreen::DrawHeadlines() {
    int y = kHeadlineTop;
    const int count = static_cast<int>(Headlines.size());
    // With 10 headlines and FirstHeadline 8, the loop stops after headlines 8, 9 and 10.
    for (int k = 0; k < kHeadlinesShown && FirstHeadline + k <= count; ++k) {
        const StoryHeadline& headline = Headlines[static_cast<std::size_t>(FirstHeadline + k - 1)];
        const std::vector<std::string> lines = SplitHeadline(headline.Headline);
        SetText(12, 1, 0);
        PaintClippedText(kHeadlineX, y, lines[0], kHeadlineWidth);
        if (lines.size() > 1) PaintClippedText(kHeadlineX, y + 20, lines[1], kHeadlineWidth);
        SetFontNumber(1);
        PaintText(30, lines.size() > 1 ? y + 40 : y + 20, DateText(LoadDay(headline.Day), " "));
        g_DrawColour = 4;
        DrawLineSegment(kListLeft, y + 60, kListRight, y + 60);
        y += kHeadlineStep;
    }
}

void CNewspaperScreen::DrawStory() {
    SelectPanelTile(19);
    DrawPanel(355, 170, 645, 528, 220);
    if (ShownStory < 0) return;
    CStoryEntry entry;
    entry.Read(ShownStory);
    SetTextAnchor(0);
    std::string body;
    if (const std::vector<std::string> lines = ReadStoryLines(ShownStory); !lines.empty()) {
        SetText(7, 0, 0);
        PaintClippedText(kWideX, 179, lines[0], kStoryRight - kWideX);
        // The file's lines are joined with nothing between them and wrapped afresh below to this
        // panel's widths.
        for (std::size_t i = 1; i < lines.size(); ++i) body += lines[i];
    }
    // The logo, and the narrow first lines with it, are used only when the team's logo file exists
    // in the program folder.
    const bool logo = entry.TeamNumber >= 1 && plat::FileExists(ProgramPath(TeamLogoFile(entry.TeamNumber)));
    if (logo) DrawTeamLogo(entry.TeamNumber, kLogoX, kLogoY, kLogoSize, kLogoSize);
    // Word by word; a line is drawn once it passes its width.
    SetText(3, 0, 0);
    int drawn = 0;
    std::string line;
    const auto drawLine = [&] {
        // drawn is read before it is incremented, so the line about to be drawn decides its own
        // column.
        const int x = logo && drawn < kLinesBesideLogo ? kNarrowX : kWideX;
        PaintClippedText(x, kBodyTop + kBodyLineHeight * drawn, line, kStoryRight - x);
        line.clear();
        ++drawn;
    };
    for (std::size_t start = 0; start < body.size();) {
        const std::size_t blank = body.find(' ', start);
        const std::size_t end = blank == std::string::npos ? body.size() : blank + 1;
        line.append(body, start, end - start);
        start = end;
        // The limit is tested after a word is added, so a line passes it by up to one word: at 30
        // characters beside the logo, "played " makes 37, which is over 33, and the line is drawn.
        if (line.size() > (logo && drawn < kLinesBesideLogo ? kNarrowLimit : kWideLimit)) drawLine();
    }
    if (!line.empty()) drawLine();
}

void CNewspaperScreen::HandleClick() {
    // Each handler runs only while no earlier one has set a command, so the first to claim the
    // click wins.
    if (g_MenuBar) g_MenuBar->TakeChoice();
    if (g_ScreenCommand == 0 && SectionMenu) SectionMenu->TakeChoice();
    if (g_ScreenCommand == 0 && View == NEWS_VIEW_SECTION) Page->HandleScrollbar();
    if (g_ScreenCommand == 0) HandleButtonsMouse(Buttons);
    if (g_ScreenCommand != 0) return;
    const int x = MouseX(), y = MouseY();
    for (int k = 0; k < kHeadlinesShown; ++k) {
        const int top = kHeadlineTop + kHeadlineStep * k;
        // The bounds are exclusive: x must lie strictly between 20 and 350, and y inside the
        // headline's 65-pixel band.
        if (x <= kListLeft || x >= kListRight || y <= top || y >= top + kHeadlineStep) continue;
        const int index = FirstHeadline + k;
        // A click below the last loaded headline does nothing.
        if (index > static_cast<int>(Headlines.size())) return;
        ShownStory = Headlines[static_cast<std::size_t>(index - 1)].Number;
        View = NEWS_VIEW_STORY;
        DrawNewspaperPage();
        return;
    }
}

bool CNewspaperScreen::TickerDue() {
    const std::uint32_t now = plat::Ticks();
    // Unsigned subtraction keeps the gap right across a wrap of the tick counter. A step is due
    // only after more than 18 milliseconds.
    if (now - lastTickerStep_ <= kTickerStepMilliseconds) return false;
    lastTickerStep_ = now;
    return true;
}

void CNewspaperScreen::ActOn(int command) {
    const int count = static_cast<int>(Headlines.size());
    if (command == CMD_NEWS_OLDER_HEADLINES) {
        FirstHeadline += kHeadlinesShown;
        // If kHeadlinesShown is 7 and there are 20 headlines, 8 becomes 15, and then 15 + 6 = 21
        // is over 20, so it becomes 14. With fewer than 7 headlines it ends at 1.
        if (FirstHeadline + kHeadlinesShown - 1 > count) FirstHeadline = count - (kHeadlinesShown - 1);
        FirstHeadline = std::max(FirstHeadline, 1);
    } else if (command == CMD_NEWS_NEWER_HEADLINES) {
        FirstHeadline = std::max(FirstHeadline - kHeadlinesShown, 1);
    } else if (command >= CMD_NEWS_SECTION_BASE && command < CMD_NEWS_SECTION_BASE + kNewspaperSections) {
        ShowSection(command - CMD_NEWS_SECTION_BASE);
    } else if (command == CMD_NEWS_ADVERTISING) {
        View = NEWS_VIEW_ADS;
    } else if (command == CMD_NEWS_TURN_PAGE) {
        // From any view but the first advertising page, this goes to that page.
        View = View == NEWS_VIEW_ADS ? NEWS_VIEW_ADS2 : NEWS_VIEW_ADS;
    } else if (command > CMD_NEWS_AD_LINK_BASE && command <= CMD_NEWS_AD_LINK_BASE + kAdvertisers + 1) {
        const int link = command - CMD_NEWS_AD_LINK_BASE;
        // Commands base + 1 .. base + 5 open advertisers 1 .. 5, and base + 6 opens the
        // advertising page.
        plat::OpenWebAddress(link <= kAdvertisers ? Links.Advertisers[static_cast<std::size_t>(link - 1)]
                                                   : Links.Advertising);
    } else if (command == CMD_PAGE_HTML_EXPORT) {
        Page->ExportHtml();
    } else if (command == CMD_PAGE_PRINT) {
        Page->Print();
    } else {
        // An unknown command returns without clearing or redrawing, so g_ScreenCommand keeps it.
        return;
    }
    // A close during a print or export box stays for the loop to end on.
    ClearScreenCommand();
    DrawNewspaperPage();
}

void CNewspaperScreen::Run() {
    Ticker->Load();
    lastTickerStep_ = plat::Ticks();
    for (;;) {
        g_ScreenCommand = 0;
        // The menus follow the mouse of the message taken last, before the
        // next one is looked at: a click's menu is open when the click comes.
        if (g_MenuBar) g_MenuBar->Update();
        if (SectionMenu) SectionMenu->Update();
        const bool clicked = PollLeftClick();
        if (clicked) HandleClick();
        // The ticker may step both here and after the wait, but TickerDue keeps any two steps more
        // than 18 milliseconds apart.
        if (g_ScreenCommand == 0 && TickerDue()) Ticker->Draw();
        // A command from the click is acted on before the next message.
        if (!(clicked && g_ScreenCommand != 0)) {
            const std::uint32_t since = plat::Ticks() - lastTickerStep_;
            // The wait ends when the next step falls due: 5 ms after a step it waits 14 ms, and
            // past 18 ms it does not wait.
            const std::uint32_t untilStep = since > kTickerStepMilliseconds ? 0 : kTickerStepMilliseconds + 1 - since;
            if (PumpOneMessage(untilStep) == KEY_ESCAPE) g_ScreenCommand = CMD_BACK;
        }
        if (g_ScreenCommand == 0 && TickerDue()) Ticker->Draw();
        const int command = g_ScreenCommand;
        // Commands 2000 .. 2299, quit and back leave the screen to the caller; any other command
        // is acted on here.
        if ((command >= 2000 && command <= 2299) || command == CMD_QUIT || command == CMD_BACK) return;
        if (command != 0) ActOn(command);
        // Checked again after ActOn, since a print or export may have left a quit.
        if (g_ScreenCommand == CMD_QUIT) return;
    }
}
