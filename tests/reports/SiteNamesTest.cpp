// Names from a file of elsewhere that hold the link mark "§", "<", "&" and a
// line end: every writer shows the mark and the line end as blanks, so the
// lines, links and pages they stand in stay whole, and the league's web site
// passes tidy and xmllint on every page.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "../bench/SiteLinks.h"
#include "history/LeaderLists.h"
#include "news/StoryPhrases.h"
#include "news/StoryStore.h"
#include "news/StoryText.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/NameText.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "reports/ReportFile.h"
#include "reports/screens/SiteExport.h"
#include "reports/site/SitePages.h"
#include "support/ShippedLeagueCopy.h"
#include "support/TempFolder.h"

namespace {

// 15 bytes each, the whole field.
const char kOddFirst[] = "J\xA7o\x01";
const char kOddLast[] = "O<Ne\xA7l&\nSmith";

CPlayer OddlyNamedPlayer() {
    CPlayer p;
    p.PlayerId = 12;
    CopyToFixedBuffer(kOddFirst, p.FirstName);
    CopyToFixedBuffer(kOddLast, p.LastName);
    return p;
}

// Each writer of a name: one line, the link closed once, the marks blank.
TEST(NameWriters, ShowTheLinkMarkAndControlCharactersAsBlanks) {
    const CPlayer p = OddlyNamedPlayer();
    EXPECT_EQ(NameText("a\xA7" "b\nc\td\x7F" "e\xE9"), "a b c d e\xE9");
    EXPECT_EQ(GetPlayerFullName(p), "J o  O<Ne l& Smith");

    LeaderList list{};
    const std::string row = LeaderRow(1, p, list);
    EXPECT_EQ(row.find('\n'), row.size() - 1) << row;
    EXPECT_NE(row.find("J. O<Ne l& Smith"), std::string::npos) << row;

    const std::string cell = PlayerLinkCell(p, "   " + InitialBlankLastName(p), 40);
    EXPECT_EQ(cell.find('\xA7', 1), cell.find_last_of('\xA7')) << "one closing mark";
    EXPECT_EQ(cell.find('\n'), std::string::npos);
    const std::string team = TeamLinkCell("3", 4, 13, kOddLast, 40);
    EXPECT_EQ(team.find('\xA7', 2), team.find_last_of('\xA7'));
    const std::string link = SiteLinkLine("team4.htm", kSiteLinkWidth, kOddLast);
    EXPECT_EQ(link.find('\xA7', 1), link.size() - 1);

    CReportText report;
    report.Line(std::string("3  ") + kOddLast);
    EXPECT_EQ(report.Text(), "3  O<Ne\xA7l& Smith\n") << "a line end in a line is a blank";

    ClearStoryText();
    AppendStoryText(GetPlayerFullName(p) + " hits a home run.");
    for (const std::string& line : g_StoryLines) EXPECT_EQ(line.find('\n'), std::string::npos);
    ASSERT_TRUE(g_StoryCurrentLine.has_value());
    EXPECT_EQ(g_StoryCurrentLine->find('\xA7'), std::string::npos);
    ClearStoryText();
}

class SiteOfOddNames : public ShippedLeagueCopy {};

bool Installed(const char* tool) { return std::system((std::string(tool) + " --version >/dev/null 2>&1").c_str()) == 0; }

// What the checker says over every page of the folder (the pages handed to
// it in batches).
std::string CheckerReport(const std::string& folder, const std::string& checker) {
    TempFolder logs;
    const std::string log = logs.File("log.txt");
    const std::string command = "cd '" + folder + "' && ls | grep '[.]htm$' | xargs " + checker + " >'" + log + "' 2>&1";
    if (std::system(command.c_str()) == -1) return "the shell could not be started";
    return ReadWholeFile(log);
}

// The lines of a report that hold the text.
std::string LinesWith(const std::string& report, const std::string& text) {
    std::string found;
    std::size_t start = 0;
    while (start < report.size()) {
        const std::size_t end = std::min(report.find('\n', start), report.size());
        const std::string line = report.substr(start, end - start);
        if (line.find(text) != std::string::npos) found += line + "\n";
        start = end + 1;
    }
    return found;
}

TEST_F(SiteOfOddNames, EveryPagePassesTidyAndXmllint) {
    if (!Loaded()) return;
    const bool tidy = TidyInstalled(), xmllint = Installed("xmllint");
    if (!tidy && !xmllint) GTEST_SKIP() << "neither tidy nor xmllint is installed";
    // Players of every team, and every team, named so.
    for (int i = 0; i < g_Players.GetSize(); i += 7) {
        CopyToFixedBuffer(kOddFirst, g_Players[i]->FirstName);
        CopyToFixedBuffer(kOddLast, g_Players[i]->LastName);
    }
    for (int n = 1; n <= g_League.TeamCount; ++n) {
        CTeam team;
        team.Load(n);
        CopyToFixedBuffer(std::string("Club ") + kOddLast, team.Name);
        ASSERT_TRUE(team.Save(n));
    }
    CopyToFixedBuffer(kOddLast, g_League.SubLeagues[0].Name);
    CStoryEntry story = NewStoryEntry();
    story.WriteHeadline("Big day");
    AppendStoryText(GetPlayerFullName(*g_Players[0]) + " hits three home runs.");
    ASSERT_TRUE(FinishStory(story));

    const std::string folder = ProgramDir() + "/site";
    ASSERT_TRUE(CreateSiteFolder(folder));
    const SSiteExportResult result = ExportSitePages(folder);
    EXPECT_EQ(result.FailedPage, "");
    ASSERT_GT(result.Pages, 100);

    // tidy's errors (its warnings pass) and anything xmllint says.
    if (tidy) {
        EXPECT_EQ(LinesWith(CheckerReport(folder, "tidy -q -e"), "Error:"), "");
    }
    if (xmllint) {
        EXPECT_EQ(CheckerReport(folder, "xmllint --html --noout"), "");
    }
    const std::string teamPage = ReadWholeFile(folder + "/team1.htm");
    EXPECT_NE(teamPage.find("O&lt;Ne l&amp; Smith"), std::string::npos);
}

} // namespace
