#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "../bench/SiteLinks.h"
#include "game/InjuryTable.h"
#include "platform/FileErrors.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/RecordIo.h"
#include "records/ScheduleDay.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "reports/screens/SiteExport.h"
#include "reports/site/SitePages.h"
#include "support/FileErrorLog.h"
#include "support/ShippedLeagueCopy.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::uint8_t CLeague::*const kIncludeFlags[] = {
    &CLeague::GeneratePlayerPages,  &CLeague::IncludeLeagueNews,     &CLeague::IncludeHistory,
    &CLeague::IncludeLeagueReports, &CLeague::IncludeLeagueLeaders,  &CLeague::IncludeRecordBook,
    &CLeague::IncludeTeamNews,      &CLeague::IncludeTeamHistory,    &CLeague::IncludeTeamReports,
    &CLeague::IncludeBattingReport, &CLeague::IncludePitchingReport, &CLeague::IncludeFieldingReport,
};

// Pages whose writers the site does not have yet: links to them are known
// to lead nowhere.

class SiteExport : public ShippedLeagueCopy {
protected:
    void SetUp() override {
        ShippedLeagueCopy::SetUp();
        if (!Loaded()) return;
        for (auto flag : kIncludeFlags) g_League.*flag = 1;
        g_League.HtmlBoxScoreDays = 7;
        folder_ = ProgramDir() + "/site";
        ASSERT_TRUE(CreateSiteFolder(folder_));
    }
    void TearDown() override {
        g_League.HtmlBoxScoreDays = 7;
        for (auto flag : kIncludeFlags) g_League.*flag = 1;
        ShippedLeagueCopy::TearDown();
    }

    std::set<std::string> Pages() const {
        std::set<std::string> pages;
        for (const fs::directory_entry& e : fs::directory_iterator(folder_)) pages.insert(e.path().filename().string());
        return pages;
    }
    std::string Page(const std::string& name) const { return ReadWholeFile(folder_ + "/" + name); }

    // The pages of the site with every option on.
    static std::set<std::string> ExpectedPages(const std::set<int>& games) {
        std::set<std::string> pages = {"league.htm",  "news.htm",    "lfin.htm",    "leagueb.htm", "leaguep.htm",
                                       "leaguef.htm", "standr.htm",  "next10.htm",  "agents.htm",  "rookies.htm",
                                       "pagents.htm", "coaches.htm", "box.htm",     "records.htm", "cleaders.htm"};
        for (int id : games) pages.insert({BoxScorePageName(id), GameLogPageName(id)});
        for (int s = 0; s < g_League.ValidSubLeagueCount(); ++s) pages.insert(LeadersPageName(s));
        for (int i = 0; i < g_Players.GetSize(); ++i)
            if (!g_Players[i]->HoldsNoPlayer()) pages.insert(PlayerPageName(g_Players[i]->PlayerId));
        for (const auto& logs : {LeagueNewsLogs(), LeagueHistoryLogs()})
            for (const SSiteLog& log : logs) pages.insert(std::string(log.Name) + ".htm");
        for (int n = 1; n <= g_League.TeamCount; ++n) {
            for (const char* suffix : {".htm", "rr.htm", "b.htm", "f.htm", "p.htm", "m.htm", "fi.htm", "pr.htm", "sa.htm",
                                       "co.htm"})
                pages.insert(TeamPageName(n, suffix));
            for (const SSiteLog& log : TeamNewsLogs()) pages.insert(log.Name + std::to_string(n) + ".htm");
        }
        return pages;
    }

    // Day before today: one game played, its box score and game log on file.
    void PlayGameYesterday(int id) {
        g_League.CurrentDay = 100;
        CScheduleDay day;
        day.Load(99);
        day.Games[0] = {};
        day.Games[0].GameId = id;
        day.Games[0].HomeTeam = 1;
        day.Games[0].AwayTeam = 2;
        day.Games[0].HomeRuns = 5;
        day.Games[0].AwayRuns = 3;
        day.Games[0].Played = 1;
        day.Save(99);
        fs::create_directories(LeagueFolderPath() + "/box");
        WriteWholeFile(LeagueSubPath(fname::kBoxFolder, "box" + std::to_string(id) + ".txt"), "6FINAL <5-3>\n");
        WriteWholeFile(LeagueSubPath(fname::kBoxFolder, "log" + std::to_string(id) + ".txt"), " first pitch\n");
    }

    std::string folder_;
};

// Every option on: exactly the pages of the site's table, each link leading
// to a page of the site (but for the pages still to come), every page valid,
// and a name typed by a user text on every page that shows it. (One export
// of the whole site: it is the dearest test of the program.)
TEST_F(SiteExport, WritesThePagesOfTheTableLinkedToEachOther) {
    if (!Loaded()) return;
    PlayGameYesterday(77);
    CTeam team;
    team.Load(1);
    CopyToFixedBuffer("<b>\"&", team.Name);
    ASSERT_TRUE(team.Save(1));
    const SSiteExportResult result = ExportSitePages(folder_);
    EXPECT_EQ(result.FailedPage, "");
    const std::set<std::string> pages = Pages();
    EXPECT_EQ(pages, ExpectedPages({77}));
    EXPECT_EQ(result.Pages, static_cast<int>(pages.size()));

    const SSiteLinkCheck links = CheckSiteLinks(folder_);
    EXPECT_GT(links.Links, pages.size());
    EXPECT_EQ(links.Missing, std::set<std::string>{});
    EXPECT_NE(Page("box.htm").find("<a href=\"box77.htm\">"), std::string::npos);
    EXPECT_NE(Page("box77.htm").find("FINAL &lt;5-3&gt;"), std::string::npos);

    // One page of each kind through the checkers (the benchmark checks all).
    const bool xmllint = std::system("xmllint --version >/dev/null 2>&1") == 0;
    for (const char* page : {"league.htm", "team1.htm", "team1rr.htm", "box.htm", "box77.htm", "next10.htm",
                             "news.htm", "agents.htm", "tnews1.htm", "lhistory.htm", "lead0.htm", "1.htm"}) {
        const std::string path = folder_ + "/" + page;
        if (xmllint) {
            EXPECT_EQ(std::system(("xmllint --html --noout '" + path + "' 2>/dev/null").c_str()), 0) << page;
        }
        if (TidyInstalled()) {
            EXPECT_FALSE(TidyRefuses(path)) << page;
        }
    }
    for (const char* page : {"league.htm", "team1.htm", "box.htm"}) {
        const std::string html = Page(page);
        EXPECT_NE(html.find("&lt;b&gt;&quot;&amp;"), std::string::npos) << page;
        EXPECT_EQ(html.find("<b>\"&"), std::string::npos) << page;
    }
}

// Each option leaves out its own pages; days of 0 or below mean no box
// scores. A page name that is a link in the site folder is replaced by the
// page; the file it pointed to stays as it was.
TEST_F(SiteExport, OptionsOffLeaveTheirPagesOut) {
    if (!Loaded()) return;
    TempFolder outside;
    WriteWholeFile(outside.File("secret.txt"), "keep");
    fs::create_symlink(outside.File("secret.txt"), folder_ + "/league.htm");
    g_League.IncludeBattingReport = g_League.IncludePitchingReport = g_League.IncludeFieldingReport = 0;
    g_League.IncludeTeamNews = 0;
    g_League.IncludeTeamReports = 0;
    g_League.IncludeLeagueReports = 0;
    g_League.IncludeHistory = 0;
    g_League.HtmlBoxScoreDays = -3;
    ExportSitePages(folder_);
    const std::set<std::string> pages = Pages();
    for (const char* absent : {"box.htm", "news.htm", "agents.htm", "lhistory.htm", "tnews1.htm", "this1.htm",
                               "team1m.htm", "team1sa.htm"})
        EXPECT_FALSE(pages.contains(absent)) << absent;
    for (const char* present : {"league.htm", "lnews.htm", "team1.htm", "team1rr.htm"})
        EXPECT_TRUE(pages.contains(present)) << present;
    EXPECT_FALSE(pages.contains("team1b.htm"));
    // The team page still links its history log, which team news would write.
    EXPECT_NE(Page("team1.htm").find("href=\"this1.htm\""), std::string::npos);
    EXPECT_EQ(ReadWholeFile(outside.File("secret.txt")), "keep");
    EXPECT_FALSE(fs::is_symlink(folder_ + "/league.htm"));
    EXPECT_NE(Page("league.htm").find("<html>"), std::string::npos);
}

// A folder that takes no page (a full disk, read-only): the export ends at
// the first page, and the failure comes back once, with the page and the
// reason, instead of one report per page.
TEST_F(SiteExport, AFolderThatTakesNoPageEndsTheExportAtTheFirstPage) {
    if (!Loaded()) return;
    FileErrorLog errors;
    const long long writesBefore = plat::FileWriteCount();
    plat::FailFileWritesFromNth(1);
    const SSiteExportResult result = ExportSitePages(folder_);
    const long long writes = plat::FileWriteCount() - writesBefore;
    plat::FailNthFileWrite(0);
    EXPECT_EQ(result.Pages, 0);
    int first = 0;
    while (g_Players[first]->HoldsNoPlayer()) ++first;
    EXPECT_EQ(result.FailedPage, PlayerPageName(g_Players[first]->PlayerId));
    EXPECT_EQ(result.Reason, std::strerror(ENOSPC));
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(errors.Errors().empty());
    EXPECT_TRUE(Pages().empty());
}

struct FolderCase {
    const char* setting;
    const char* underProgram;  // the folder's path inside the program folder
};

class SiteFolder : public SiteExport, public ::testing::WithParamInterface<FolderCase> {};

// A relative folder lies in the program folder; an empty setting is the
// default; a typed folder is made with every missing folder above it.
TEST_P(SiteFolder, IsMadeWhereTheSettingSays) {
    if (!Loaded()) return;
    CopyToFixedBuffer(GetParam().setting, g_League.HtmlFolder);
    const std::string folder = SiteFolderPath();
    EXPECT_EQ(folder, ProgramDir() + "/" + GetParam().underProgram);
    EXPECT_TRUE(CreateSiteFolder(folder));
    EXPECT_TRUE(fs::is_directory(folder));
}

INSTANTIATE_TEST_SUITE_P(Settings, SiteFolder,
                         ::testing::Values(FolderCase{"", "site"}, FolderCase{"web/", "web"},
                                           FolderCase{"a\\b\\c", "a/b/c"}));

TEST_F(SiteExport, DefaultFolderIsInTheProgramFolder) {
    if (!Loaded()) return;
    g_League.Load();
    EXPECT_EQ(ReadFixedBuffer(g_League.HtmlFolder), "site");
    EXPECT_EQ(SiteFolderPath(), ProgramDir() + "/site");
}

} // namespace
