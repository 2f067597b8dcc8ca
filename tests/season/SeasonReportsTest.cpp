// Every text report after a simulated season of the shipped league: written
// whole, each line within the viewer's row, every link naming a player or a
// team that exists, and the figures of the rows those of the records.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "reports/CoachReports.h"
#include "reports/FreeAgentReports.h"
#include "reports/LeagueReportWriters.h"
#include "reports/ReportFile.h"
#include "reports/TeamReportWriters.h"
#include "support/SimulatedSeason.h"
#include "support/TempFolder.h"

namespace {

// The byte that opens a link and, after the '$', closes its name cell; Target, Figures and
// CheckLines all split lines at it.
constexpr char kLinkMark = '\xA7';
// The most characters a report line may hold; CheckLines compares every line's size with it.
constexpr std::size_t kLongestLine = 198;

class SeasonReportsTest : public SimulatedSeasonCopy {
protected:
    // Every writer used below puts its report at the one ReportFilePath(), so this reads whichever
    // report was written last, one string per line.
    static std::vector<std::string> Report() { return FileLines(ReportFilePath()); }

    // The link target of a line ("1234.htm", "team3.htm"), empty without one.
    static std::string Target(const std::string& line) {
        const std::size_t mark = line.find(kLinkMark);
        if (mark == std::string::npos) return {};
        const std::size_t dollar = line.find('$', mark);
        // A mark with no '$' after it gives "?", which CheckLines then fails both as unclosed and
        // as shorter than a page name, so a broken link cannot pass as plain text.
        if (dollar == std::string::npos) return "?";
        const std::string target = line.substr(mark + 1, dollar - mark - 1);
        // The target runs from just after the mark to the first blank, so for mark + "1234.htm
        // Smith$" it is "1234.htm".
        return target.substr(0, target.find(' '));
    }
    // The figures after the name cell of a link row, split at the blanks.
    static std::vector<std::string> Figures(const std::string& line) {
        const std::size_t dollar = line.find('$');
        // The figures start after the first link mark that follows the '$', the one closing the
        // name cell, so for "$ Smith" + mark + " 12 40 .300" the cells are "12", "40" and ".300".
        std::istringstream cells(line.substr(line.find(kLinkMark, dollar) + 1));
        std::vector<std::string> figures;
        for (std::string cell; cells >> cell;) figures.push_back(cell);
        return figures;
    }

    // Every line fits a viewer row; every link line is closed and names a
    // player of the league or one of its teams.
    static void CheckLines(const std::string& report) {
        // The label only names the report in failure messages; the lines come from the report file
        // itself.
        SCOPED_TRACE(report);
        const auto lines = Report();
        EXPECT_FALSE(lines.empty());
        for (const std::string& line : lines) {
            EXPECT_LE(line.size(), kLongestLine) << line;
            const std::string target = Target(line);
            if (target.empty()) continue;
            EXPECT_NE(line.find(kLinkMark, line.find('$')), std::string::npos) << line;
            // A fatal failure here returns from CheckLines alone, which skips this report's
            // remaining lines while the calling test goes on to its next report.
            ASSERT_GT(target.size(), 4u) << line;
            // Dropping the last four characters leaves the page: "team3.htm" gives "team3" and
            // "1234.htm" gives "1234".
            const std::string page = target.substr(0, target.size() - 4);
            EXPECT_EQ(target.substr(page.size()), ".htm") << line;
            if (page.rfind("team", 0) == 0) {
                // "team3" gives 3; std::stoi throws when no digits follow "team".
                const int n = std::stoi(page.substr(4));
                EXPECT_TRUE(n >= 1 && n <= g_League.ValidTeamCount()) << line;
                continue;
            }
            // Any page not starting with "team" is read as a player id, which indexes g_Players
            // from 1; that slot must hold a live player carrying the same id.
            const int id = std::stoi(page);
            ASSERT_TRUE(id >= 1 && id <= g_Players.GetSize()) << line;
            EXPECT_FALSE(g_Players[id - 1]->IsEmptySlot) << line;
            EXPECT_EQ(g_Players[id - 1]->PlayerId, id) << line;
        }
    }

    // The rows of the table under the header line, up to the next empty line.
    static std::vector<std::string> Table(const std::vector<std::string>& lines, const std::string& header) {
        std::vector<std::string> rows;
        // Whole lines are compared, so the header must match byte for byte, blanks included; a
        // missing header yields no rows.
        const auto at = std::find(lines.begin(), lines.end(), header);
        if (at == lines.end()) return rows;
        for (auto row = at + 1; row != lines.end() && !row->empty(); ++row) rows.push_back(*row);
        return rows;
    }
};

// Ten team writers, each taking the loaded team; failures name a writer by its index in this
// array.
bool (*const kTeamReports[])(CTeam&) = {
    WriteTeamBattingReport, WriteTeamRosterReport,   WriteTeamPitchingReport, WriteTeamFieldingReport,
    WriteTeamRatingsReport, WriteTopProspectsReport, WriteMinorLeagueReport,  WriteTeamFinancialReport,
    WriteTeamSalaryReport,  WriteCoachingStaffReport,
};

TEST_F(SeasonReportsTest, EveryReportOfEveryTeamIsWrittenWithLinksThatExist) {
    // Without a loaded season the test ends at once and passes.
    if (!Loaded()) return;
    for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
        CTeam team;
        // Teams are loaded by number from 1 to ValidTeamCount, the range CheckLines accepts for
        // "team" links.
        team.Load(n);
        for (std::size_t r = 0; r < std::size(kTeamReports); ++r) {
            ASSERT_TRUE(kTeamReports[r](team)) << "team " << n << " report " << r;
            // Each check must directly follow its own write, since the next writer fills the same
            // report file.
            CheckLines("team " + std::to_string(n) + " report " + std::to_string(r));
        }
    }
    // Report kinds appear in failure messages by their int values.
    for (LeagueReport report : {LeagueReport::Batting, LeagueReport::Pitching, LeagueReport::Fielding,
                                LeagueReport::Standings, LeagueReport::Finances, LeagueReport::PossibleFreeAgents}) {
        ASSERT_TRUE(WriteLeagueReport(report));
        CheckLines("league report " + std::to_string(static_cast<int>(report)));
    }
    for (bool rookies : {false, true}) {
        ASSERT_TRUE(WriteFreeAgentsReport(rookies));
        CheckLines(rookies ? "rookies" : "free agents");
    }
    ASSERT_TRUE(WriteCoachOffersReport());
    CheckLines("offers");
    ASSERT_TRUE(WriteAvailableCoachesReport());
    CheckLines("coaches");
}

TEST_F(SeasonReportsTest, RowsShowThePlayersAndTeamsLines) {
    if (!Loaded()) return;
    CTeam team;
    team.Load(1);
    ASSERT_TRUE(WriteTeamBattingReport(team));
    // The batting rows are the lines between this exact header and the next empty line.
    const auto rows = Table(Report(), "6   Name            G  AB   H 2B 3B HR RBI   R  BB   K  AVG  OBP  SLG");
    int batted = 0;
    // A bool adds as 0 or 1, so this counts the players with at least one plate appearance; the
    // table must list exactly that many rows.
    for (int i = 0; i < team.Players.GetSize(); ++i) batted += team.Players[i]->SeasonBatting.PlateAppearances > 0;
    ASSERT_EQ(static_cast<int>(rows.size()), batted);
    ASSERT_GT(batted, 0);
    for (const std::string& row : rows) {
        // std::stoi reads "1234.htm" as 1234, stopping at the dot; ids index g_Players from 1.
        const CPlayer& p = *g_Players[std::stoi(Target(row)) - 1];
        const BattingLine& l = p.SeasonBatting;
        // Thirteen cells in the header's order after the name: ten counts, then average, on-base
        // and slugging, each with three decimals.
        const std::vector<std::string> expected = {
            IntToString(l.Games),        IntToString(l.AtBats), IntToString(l.Hits),
            IntToString(l.Doubles),      IntToString(l.Triples), IntToString(l.HomeRuns),
            IntToString(l.RunsBattedIn), IntToString(l.Runs),    IntToString(l.Walks),
            IntToString(l.Strikeouts),   FormatDecimal(l.Average, 3), FormatDecimal(l.OnBasePct, 3),
            FormatDecimal(l.SluggingPct, 3)};
        EXPECT_EQ(Figures(row), expected) << row;
    }

    ASSERT_TRUE(WriteStandingsReport());
    int listed = 0;
    for (const std::string& row : Report()) {
        const std::string target = Target(row);
        // Player links are skipped along with rows marked by their first character, so every
        // remaining team row must lead with wins, losses and winning percentage.
        if (target.rfind("team", 0) != 0 || row[0] == '8') continue;  // the expanded rows begin with "8"
        CTeam t;
        // "team3.htm" loses its first four characters to "3.htm", which std::stoi reads as 3.
        t.Load(std::stoi(target.substr(4)));
        const auto figures = Figures(row);
        ASSERT_GE(figures.size(), 3u) << row;
        EXPECT_EQ(figures[0], IntToString(t.Wins)) << row;
        EXPECT_EQ(figures[1], IntToString(t.Losses)) << row;
        EXPECT_EQ(figures[2], FormatDecimal(t.WinningPercentage, 3)) << row;
        ++listed;
    }
    EXPECT_GE(listed, g_League.ValidTeamCount());  // every team once, the wild cards again

    ASSERT_TRUE(WriteLeagueBattingReport());
    // Every link row here is taken as a team row: its target loses its first four characters
    // before the team number is read.
    for (const std::string& row : Report()) {
        const std::string target = Target(row);
        if (target.empty()) continue;
        CTeam t;
        t.Load(std::stoi(target.substr(4)));
        const auto figures = Figures(row);
        // Only three of the eleven figures are compared: the first (average), the second (home
        // runs) and the fourth (at-bats).
        ASSERT_EQ(figures.size(), 11u) << row;
        EXPECT_EQ(figures[0], FormatDecimal(t.TeamAverage, 3)) << row;
        EXPECT_EQ(figures[1], IntToString(t.Batting.HomeRuns)) << row;
        EXPECT_EQ(figures[3], IntToString(t.Batting.AtBats)) << row;
    }
}

} // namespace
