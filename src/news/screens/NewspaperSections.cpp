// The newspaper's "Select Section" menu with the news logs and league
// reports it opens in the text page, and the two advertising pages.
#include "display/Drawing.h"
#include "display/MainWindow.h"
#include "display/Panels.h"
#include "display/Pictures.h"
#include "display/ScreenPictures.h"
#include "display/Text.h"
#include "news/screens/NewspaperScreen.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"
#include "reports/FreeAgentReports.h"
#include "reports/LeagueReportWriters.h"
#include "reports/ReportFile.h"
#include "reports/TeamReportWriters.h"

namespace {

struct NewspaperSection {
    const char* Item;     // the menu item; empty for the separator
    int Command;          // 0 for the separator
    const char* File;     // in the news folder; null for the story view and the advertising
    bool (*Writer)();     // writes the file first; null for the logs
};

// In menu order. The item's command is 100 + the section number.
const NewspaperSection kSections[] = {
    {"Breaking News", CMD_NEWS_SECTION_BASE + 0, nullptr, nullptr},
    {"News Log", CMD_NEWS_SECTION_BASE + 1, "lnews.txt", nullptr},
    {"League Transactions", CMD_NEWS_SECTION_BASE + 3, "ltrans.txt", nullptr},
    {"Injury News", CMD_NEWS_SECTION_BASE + 2, "linj.txt", nullptr},
    {"League Batting", CMD_NEWS_SECTION_BASE + 4, "report.txt", WriteLeagueBattingReport},
    {"League Pitching", CMD_NEWS_SECTION_BASE + 5, "report.txt", WriteLeaguePitchingReport},
    {"League Fielding", CMD_NEWS_SECTION_BASE + 6, "report.txt", WriteLeagueFieldingReport},
    {"League Standings", CMD_NEWS_SECTION_BASE + 7, "report.txt", WriteStandingsReport},
    {"League Finances", CMD_NEWS_SECTION_BASE + 8, "report.txt", WriteLeagueFinancialReport},
    {"Possible Free Agents", CMD_NEWS_SECTION_BASE + 10, "report.txt", WritePossibleFreeAgentsReport},
    {"Draft Log", CMD_NEWS_SECTION_BASE + 9, "draftlog.txt", nullptr},
    {"", 0, nullptr, nullptr},
    {"Advertising", CMD_NEWS_ADVERTISING, nullptr, nullptr},
};

const NewspaperSection* FindSection(int section) {
    for (const NewspaperSection& s : kSections)
        if (s.Command == CMD_NEWS_SECTION_BASE + section) return &s;
    return nullptr;
}

// A picture of the program's "Graphics" folder loaded at its own size and
// drawn into the rectangle, black left out; a missing picture draws nothing.
void DrawAdPicture(const char* file, int loadWidth, int loadHeight, int x, int y, int width, int height) {
    plat::Surface picture = CreateSystemSurface(loadWidth, loadHeight);
    if (LoadPictureFile(picture, GraphicsPath(file))) BlitSurface(picture, x, y, width, height, 0);
}

constexpr int kAdLeft = 377, kAdRight = 977;

} // namespace

void CNewspaperScreen::ShowSection(int section) {
    View = section == 0 ? NEWS_VIEW_STORY : NEWS_VIEW_SECTION;
    if (const NewspaperSection* s = FindSection(section); s && s->File) {
        if (s->Writer) s->Writer();
        Page->LoadFile(LeagueSubPath(fname::kNewsFolder, s->File));
    }
    SectionMenu = std::make_unique<CMenuBar>(833, 146, 983, 163);
    CPullDownMenu* menu = SectionMenu->AddMenu("Select Section", 150);
    for (const NewspaperSection& s : kSections) menu->AddItem(s.Item, s.Command);
}

// A link exists only in a window and only for an address that is set.
void CNewspaperScreen::AddLinkButton(int link, const std::string& address, int top, const std::string& slogan) {
    if (g_FullScreen || address.empty()) return;
    Buttons.Add(new CScreenButton(kAdLeft, top, kAdRight, top + 20, CMD_NEWS_AD_LINK_BASE + link,
                                  JoinText(slogan, ToUpperText(address))));
}

void CNewspaperScreen::DrawAdvertising() {
    SelectPanelTile(19);
    DrawPanel(355, 170, 645, 528, 220);
    const auto& ads = Links.Advertisers;
    if (View == NEWS_VIEW_ADS) {
        SetText(16, 0, 6);
        PaintText(687, 180, "Welcome to our advertising pardners! ");
        SetFontNumber(5);
        PaintText(687, 205, "If you want to join our project,");
        PaintText(687, 222, "please take a look at our advertising section!");
        AddLinkButton(6, Links.Advertising, 242);
        DrawAdPicture("ad1.bmp", 600, 100, kAdLeft, 302, 600, 100);
        AddLinkButton(1, ads[0], 402);
        DrawAdPicture("ad2.bmp", 600, 100, kAdLeft, 432, 600, 100);
        AddLinkButton(2, ads[1], 532);
        DrawAdPicture("ad5.bmp", 600, 100, 434, 562, 470, 100);
        AddLinkButton(5, ads[4], 662);
    } else {
        DrawAdPicture("ad3.bmp", 447, 240, 451, 180, 447, 240);
        AddLinkButton(3, ads[2], 420, "SAVE BIG AT ");
        DrawAdPicture("ad4.bmp", 600, 100, kAdLeft, 450, 600, 100);
        AddLinkButton(4, ads[3], 550, "MORE TO SEE AT ");
    }
    Buttons.Add(new CScreenButton(910, 710, 1010, 730, CMD_NEWS_TURN_PAGE, "Turn Page"));
}
