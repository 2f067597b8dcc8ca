// The home page of the league web site.
#include "records/ItemArray.h"
#include "records/League.h"
#include "records/NameTables.h"
#include "records/NameText.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "records/TeamSortPredicates.h"
#include "records/TextHelpers.h"
#include "reports/ReportFile.h"
#include "reports/site/SitePages.h"
#include "reports/site/SiteWriters.h"
#include "teams/TeamLookups.h"

namespace {

// Width of the link target field and of the padded team-name column in each standings row.
constexpr std::size_t kStandingsTargetWidth = 13;
constexpr std::size_t kStandingsNameWidth = 38;

// Target is the page file name; Visible is the text shown for the link.
struct SIndexLink {
    const char* Target;
    const char* Visible;
};

constexpr SIndexLink kLeagueReports[] = {
    {"leagueb.htm", "   League Batting"},          {"leaguep.htm", "   League Pitching"},
    {"leaguef.htm", "   League Fielding"},         {"lfin.htm", "   League Financial Report"},
    {"standr.htm", "   League Standings Report"},  {"agents.htm", "   Free Agents"},
};
// Listed only while g_League.InDraft is set.
constexpr SIndexLink kRookies = {"rookies.htm", "   Avialable Rookies"};
constexpr SIndexLink kLaterReports[] = {
    {"pagents.htm", "   Possible Free Agents"},
    {"coaches.htm", "   Free Agent Coaches/Scouts"},
};
// Listed whatever the include flags are.
constexpr SIndexLink kAlways[] = {{"box.htm", "   BOX SCORES"}, {"next10.htm", "   UPCOMING SCHEDULE"}};
constexpr SIndexLink kLeagueNews[] = {
    {"news.htm", "   Breaking News"},
    {"lnews.htm", "   General News"},
    {"linj.htm", "   Injury News"},
    {"ltrans.htm", "   Transactions News"},
};
// cleaders.htm is linked here only when history is included, although ExportSitePages writes it
// every time.
constexpr SIndexLink kHistory[] = {
    {"lhistory.htm", "   General History"},   {"l3hr.htm", "   3+ HR's in a Game"},
    {"l6h.htm", "   6+ Hits in a Game"},       {"l15k.htm", "   15+ K's in a Game"},
    {"lnohit.htm", "   No-Hitters"},           {"l50hr.htm", "   50+ HR's in a Season"},
    {"l20w.htm", "   20+ Wins in a Season"},   {"cleaders.htm", "   Career Leaders"},
};
constexpr SIndexLink kRecordBook = {"records.htm", "   Record Book"};

void WriteLink(CReportText& page, const SIndexLink& link) {
    page.Line(SiteLinkLine(link.Target, kSiteLinkWidth, link.Visible));
}

template <std::size_t N>
void WriteLinks(CReportText& page, const SIndexLink (&links)[N]) {
    for (const SIndexLink& link : links) WriteLink(page, link);
}

// "--" level with the leader; else one decimal without a trailing ".0".
std::string GamesBehindText(double gamesBehind) {
    // Zero shows "--". Otherwise the one-decimal text loses a trailing ".0": 2.5 stays "2.5", 3.0
    // becomes "3" and 10.0 becomes "10".
    if (gamesBehind == 0) return "--";
    std::string text = FormatDecimal(gamesBehind, 1);
    if (text.size() >= 2 && text.back() == '0') text.resize(text.size() - 2);
    return text;
}

// Columns follow the header line: the name is padded to 38, then W and L in 3, PCT in 5, GB in 4,
// AVG in 4 and ERA in 5, with the team name linked to its page.
std::string StandingsRow(const CTeam& team) {
    const std::string name = SiteLinkLine(TeamPageName(team.TeamNumber), kStandingsTargetWidth,
                                          "   " + ReadNameField(team.Name));
    return PadRight(name, kStandingsNameWidth) + PadLeft(Count(team.Wins), 3) + " " + PadLeft(Count(team.Losses), 3) +
           " " + PadLeft(FormatDecimal(team.WinningPercentage, 3), 5) + "  " +
           PadLeft(GamesBehindText(team.GamesBehind), 4) + "  " + PadLeft(FormatDecimal(team.TeamAverage, 3), 4) + " " +
           PadLeft(FormatDecimal(team.TeamEra, 2), 5) + " ";
}

// Zero numbers are empty division slots and are skipped. Teams are heap-allocated, added to the
// list and freed by DeleteAll after their rows are written.
void WriteDivision(CReportText& page, const CSubLeague& sub, int division) {
    CTeamList teams;
    for (const std::uint8_t number : sub.DivisionTeams[division]) {
        if (number == 0) continue;
        auto* team = new CTeam();
        team->Load(number);
        teams.Add(team);
    }
    // The sort reads the global direction, so it is reset to ascending first; this puts the fewest
    // games behind (the leader) on top.
    g_SortDescending = 0;
    ShellSortArray<CTeam>(teams, CompareTeamsByGamesBehind);
    page.Line("6   " + ReadFixedBuffer(sub.DivisionNames[division]));
    for (int i = 0; i < teams.GetSize(); ++i) page.Line(StandingsRow(*teams[i]));
    teams.DeleteAll();
}

void WritePlayoffs(CReportText& page) {
    page.Line("6  Playoffs :");
    // Capped at kMaxPlayoffRounds so a larger stored count cannot index past the round arrays.
    const int rounds = std::min<int>(g_League.PlayoffRoundCount, kMaxPlayoffRounds);
    for (int r = 0; r < rounds; ++r) {
        page.Line();
        page.Line("6   " + ReadFixedBuffer(g_League.PlayoffRoundNames[r]) + " :");
        page.Line();
        for (int k = 0; k < kPlayoffSeries; ++k) {
            const int first = g_League.PlayoffTeams[k][0][r];
            // A series with no first team is empty for this round and is skipped.
            if (first == 0) continue;
            const int second = g_League.PlayoffTeams[k][1][r];
            page.Line("1       " + GetTeamNameById(first) + " (" + Count(g_League.PlayoffWins[k][0][r]) + ") against " +
                      GetTeamNameById(second) + " (" + Count(g_League.PlayoffWins[k][1][r]) + ")");
        }
    }
}

} // namespace

bool WriteLeagueIndexPage() {
    CReportText page;
    page.Line("2  LEAGUE " + ReadNameField(g_League.Name));
    page.Line();
    page.Line("6  Current Date : " + GetWeekdayName(g_League.Weekday) + ", " + Count(g_League.Month) + "/" +
              Count(g_League.Day) + "/" + Count(g_League.Year));
    page.Rule();
    const int subLeagues = g_League.ValidSubLeagueCount();
    for (int s = 0; s < subLeagues; ++s) {
        const CSubLeague& sub = g_League.SubLeagues[s];
        page.Line();
        page.Line("6  " + ReadNameField(sub.Name) + " Standings :");
        page.Line("3  (Name                  W   L   PCT    GB   AVG  ERA)");
        // Divisions are listed from the last stored one to the first, capped at kMaxDivisions.
        for (int d = std::min<int>(sub.DivisionCount, kMaxDivisions) - 1; d >= 0; --d) WriteDivision(page, sub, d);
    }
    if (g_League.InPostseason) {
        page.Line();
        // The playoff list is written only with exactly two sub-leagues; otherwise only the blank
        // line appears.
        if (subLeagues == 2) WritePlayoffs(page);
    }
    if (g_League.IncludeLeagueReports) {
        page.Rule();
        page.Line("6 AVAILABLE REPORTS :");
        WriteLinks(page, kLeagueReports);
        if (g_League.InDraft) WriteLink(page, kRookies);
        WriteLinks(page, kLaterReports);
    }
    WriteLinks(page, kAlways);
    // The LEAGUE NEWS heading comes before the leaders links. With news on, those links sit under
    // it; with news off, they follow the box score and schedule links with no heading.
    if (g_League.IncludeLeagueNews) {
        page.Rule();
        page.Line("6 LEAGUE NEWS :");
    }
    if (g_League.IncludeLeagueLeaders)
        for (int s = 0; s < subLeagues; ++s)
            page.Line(SiteLinkLine(LeadersPageName(s), kSiteLinkWidth,
                                   "   " + ReadNameField(g_League.SubLeagues[s].Name) + " League Leaders"));
    if (g_League.IncludeLeagueNews) WriteLinks(page, kLeagueNews);
    if (g_League.IncludeHistory) {
        page.Rule();
        page.Line("6 LEAGUE HISTORY :");
        WriteLinks(page, kHistory);
    }
    if (g_League.IncludeRecordBook) WriteLink(page, kRecordBook);
    // The page's success is whatever Save returns.
    return page.Save();
}
