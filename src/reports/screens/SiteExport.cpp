/*
 * Writes the league web site into a folder and reports how it went in one notice. ExportLeagueSite
 * fixes up the folder setting, resolves it through SiteFolderPath and offers to create a missing
 * folder. It then calls ExportSitePages, which drives one CSiteWriter through the pages in a fixed
 * order: player pages, the index, league reports, box scores, logs, record book, leaders, career
 * leaders and team pages. For each page the writer captures the report text and converts it into
 * an HTML file, keeping a page count, the first failed page and a stop flag. While pages are
 * written, CSiteFailureCapture sends file-layer errors to that writer, so the first reason ends up
 * in the result.
 */
#include "reports/screens/SiteExport.h"

#include <functional>
#include <utility>
#include <vector>

#include "display/Boxes.h"
#include "display/HtmlPage.h"
#include "display/Input.h"
#include "platform/FileErrors.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"
#include "reports/CoachReports.h"
#include "reports/FreeAgentReports.h"
#include "reports/HistoryReports.h"
#include "reports/LeagueReportWriters.h"
#include "reports/ReportFile.h"
#include "reports/TeamReportWriters.h"
#include "reports/site/SitePages.h"
#include "reports/site/SiteWriters.h"

namespace {

// Once saveFailed_ is set, Page and Convert return at once, so no later page is tried. A report
// failure only records the page name, and only when it is the first failure.
class CSiteWriter {
public:
    explicit CSiteWriter(std::string folder) : folder_(std::move(folder)) {}

    // A writer's page: the report it wrote, converted. A writer that failed
    // leaves the text of the page before, which is not shown as this page:
    // the page counts as failed.
    void Page(const std::string& page, const std::function<bool()>& writer) {
        // Checked before the capture is made, so a stopped export does not run the page writer at
        // all.
        if (Stopped()) return;
        // The capture is created before the writer runs, so report.Text() afterwards holds what
        // this writer produced.
        CReportCapture report;
        // Nothing is saved here, so any file of the same name keeps its old content. Writing
        // continues with the next page.
        if (!writer()) Failed(page);
        else Save(report.Text(), page);
    }
    // A text file of the league converted as it stands (a missing log gives
    // the page frame alone).
    void Convert(const std::string& source, const std::string& page) {
        if (Stopped()) return;
        std::string text;
        // A negative size means no file: the read is skipped and the empty text is saved as a bare
        // page. An existing file that ReadSmallFile refuses (its limit is kMaxReportFileSize)
        // counts as a failed page instead.
        if (plat::RegularFileSize(source) >= 0 && !plat::ReadSmallFile(source, kMaxReportFileSize, text)) {
            Failed(page);
            return;
        }
        Save(text, page);
    }
    void Log(const std::string& name) {
        // A log named X is read from the news folder as X.txt and written as X.htm.
        Convert(LeagueSubPath(fname::kNewsFolder, name + ".txt"), name + ".htm");
    }
    // What the file layer reported while a page was saved.
    void Reported(const plat::FileError& error) {
        // Only the first reason reported during the export is kept; later errors are dropped.
        if (result_.Reason.empty()) result_.Reason = error.reason;
    }
    const SSiteExportResult& Result() const { return result_; }

private:
    // A folder that could not take a page (read-only, a full disk) takes no
    // other: the export ends there.
    bool Stopped() const { return saveFailed_; }
    void Save(const std::string& text, const std::string& page) {
        // Only the site's own page names; anything else would leave the folder.
        if (OwnPageLink(page) != page) {
            Failed(page);
            return;
        }
        // A refused write stops the export. It replaces any earlier FailedPage, so the result
        // names the page the folder would not take.
        if (!WriteReportTextAsHtml(text, plat::Join(folder_, page))) {
            saveFailed_ = true;
            result_.FailedPage = page;  // the reason is this page's
            return;
        }
        // Counts only files actually written.
        ++result_.Pages;
    }
    void Failed(const std::string& page) {
        if (result_.FailedPage.empty()) result_.FailedPage = page;
    }
    std::string folder_;
    SSiteExportResult result_;
    bool saveFailed_ = false;
};

// While the site is written, the file layer's failures go to the writer
// (told once, with the result) instead of one notice per page.
class CSiteFailureCapture {
public:
    // Installs a reporter that forwards to the writer and keeps the reporter it replaced; the
    // destructor puts that one back. Copying is deleted so the old reporter is restored exactly
    // once. The capture must not outlive site, which it holds by reference.
    explicit CSiteFailureCapture(CSiteWriter& site)
        : shown_(plat::SetFileErrorReporter([&site](const plat::FileError& error) { site.Reported(error); })) {}
    ~CSiteFailureCapture() { plat::SetFileErrorReporter(std::move(shown_)); }
    CSiteFailureCapture(const CSiteFailureCapture&) = delete;
    CSiteFailureCapture& operator=(const CSiteFailureCapture&) = delete;

private:
    plat::FileErrorReporter shown_;
};

// "agents.htm" and "rookies.htm" come from the same writer; the flag picks the rookie list.
void WriteLeagueReportPages(CSiteWriter& site) {
    site.Page("news.htm", WriteBreakingNewsPage);
    site.Page("lfin.htm", WriteLeagueFinancialReport);
    site.Page("leagueb.htm", WriteLeagueBattingReport);
    site.Page("leaguep.htm", WriteLeaguePitchingReport);
    site.Page("leaguef.htm", WriteLeagueFieldingReport);
    site.Page("standr.htm", WriteStandingsReport);
    site.Page("next10.htm", WriteUpcomingSchedulePage);
    site.Page("agents.htm", [] { return WriteFreeAgentsReport(false); });
    site.Page("rookies.htm", [] { return WriteFreeAgentsReport(true); });
    site.Page("pagents.htm", WritePossibleFreeAgentsReport);
    site.Page("coaches.htm", WriteAvailableCoachesReport);
}

// The box.htm writer fills games with the ids it lists, and those ids drive the rest. For example,
// id 12 converts box12.txt and log12.txt. If the export has already stopped, that writer never
// runs, games stays empty and nothing more is converted.
void WriteBoxScorePages(CSiteWriter& site) {
    std::vector<int> games;
    site.Page("box.htm", [&games] { return WriteBoxScoresPage(games); });
    for (const int id : games) {
        site.Convert(LeagueSubPath(fname::kBoxFolder, "box" + std::to_string(id) + ".txt"), BoxScorePageName(id));
        site.Convert(LeagueSubPath(fname::kBoxFolder, "log" + std::to_string(id) + ".txt"), GameLogPageName(id));
    }
}

// The team is loaded once for all its pages. `with` turns a writer taking CTeam& into the
// no-argument form Page needs, capturing team by reference. This holds because Page calls each
// lambda before the function returns.
void WriteTeamPages(CSiteWriter& site, int number) {
    CTeam team;
    team.Load(number);
    const auto with = [&team](bool (*writer)(CTeam&)) { return [&team, writer] { return writer(team); }; };
    // The main page and the ratings page are always written; the others depend on the include
    // flags.
    site.Page(TeamPageName(number), [&team] { return WriteTeamPage(team, true); });
    site.Page(TeamPageName(number, "rr.htm"), with(WriteTeamRatingsReport));
    if (g_League.IncludeBattingReport) site.Page(TeamPageName(number, "b.htm"), with(WriteTeamBattingReport));
    if (g_League.IncludeFieldingReport) site.Page(TeamPageName(number, "f.htm"), with(WriteTeamFieldingReport));
    if (g_League.IncludePitchingReport) site.Page(TeamPageName(number, "p.htm"), with(WriteTeamPitchingReport));
    if (g_League.IncludeTeamReports) {
        site.Page(TeamPageName(number, "m.htm"), with(WriteMinorLeagueReport));
        site.Page(TeamPageName(number, "fi.htm"), with(WriteTeamFinancialReport));
        site.Page(TeamPageName(number, "pr.htm"), with(WriteTopProspectsReport));
        site.Page(TeamPageName(number, "sa.htm"), with(WriteTeamSalaryReport));
        site.Page(TeamPageName(number, "co.htm"), with(WriteCoachingStaffReport));
    }
    // Each team log name gets the team number appended; for team 7 that is Name + "7".
    if (g_League.IncludeTeamNews)
        for (const SSiteLog& log : TeamNewsLogs()) site.Log(log.Name + std::to_string(number));
}

} // namespace

// An empty setting becomes kDefaultHtmlFolder, and a folder not starting with '/' is joined onto
// g_ProgramDir. Trailing slashes are then stripped, but a lone "/" is kept because of the size
// check. For example, "/web//" becomes "/web".
std::string SiteFolderPath() {
    std::string folder = plat::NormalizeSeparators(ReadFixedBuffer(g_League.HtmlFolder));
    if (folder.empty()) folder = kDefaultHtmlFolder;
    if (folder.front() != '/') folder = plat::Join(g_ProgramDir, folder);
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

// Walks up through FolderOf until a folder exists, then creates folders on the way back down. It
// stops climbing when the parent is empty or equals the folder itself.
bool CreateSiteFolder(const std::string& folder) {
    if (plat::FolderExists(folder)) return true;
    const std::string parent = plat::FolderOf(folder);
    if (parent != folder && !parent.empty() && !CreateSiteFolder(parent)) return false;
    // A folder that exists after the call counts as success even when CreateFolder reported
    // failure.
    return plat::CreateFolder(folder) || plat::FolderExists(folder);
}

// Expects the folder to exist already; ExportLeagueSite checks or creates it first.
SSiteExportResult ExportSitePages(const std::string& folder) {
    CSiteWriter site(folder);
    // Declared after site, so it is destroyed first and restores the previous reporter while site
    // is still alive.
    const CSiteFailureCapture capture(site);
    if (g_League.GeneratePlayerPages)
        for (int i = 0; i < g_Players.GetSize(); ++i) {
            const CPlayer& player = *g_Players[i];
            // Slots that hold no player get no page.
            if (player.HoldsNoPlayer()) continue;
            site.Page(PlayerPageName(player.PlayerId), [&player] { return WritePlayerPage(player); });
        }
    site.Page(kSiteIndexPage, WriteLeagueIndexPage);
    if (g_League.IncludeLeagueReports) WriteLeagueReportPages(site);
    // Zero days means no box score pages at all, not even box.htm.
    if (g_League.HtmlBoxScoreDays > 0) WriteBoxScorePages(site);
    if (g_League.IncludeLeagueNews)
        for (const SSiteLog& log : LeagueNewsLogs()) site.Log(log.Name);
    if (g_League.IncludeHistory)
        for (const SSiteLog& log : LeagueHistoryLogs()) site.Log(log.Name);
    if (g_League.IncludeRecordBook) site.Page("records.htm", WriteRecordBookReport);
    if (g_League.IncludeLeagueLeaders)
        for (int s = 0; s < g_League.ValidSubLeagueCount(); ++s)
            site.Page(LeadersPageName(s), [s] { return WriteLeagueLeadersPage(s); });
    site.Page("cleaders.htm", WriteCareerLeadersReport);
    // Team numbers run from 1 up to ValidTeamCount inclusive.
    for (int number = 1; number <= g_League.ValidTeamCount(); ++number) WriteTeamPages(site, number);
    return site.Result();
}

void ExportLeagueSite() {
    // The setting shows the folder as a folder from now on.
    std::string setting = ReadFixedBuffer(g_League.HtmlFolder);
    if (setting.empty()) setting = kDefaultHtmlFolder;
    // The '/' is added only if it still fits with the terminator. With a buffer of N bytes, a
    // setting of N-2 characters gets it and one of N-1 characters stays as it is.
    if (setting.back() != '/' && setting.back() != '\\' && setting.size() + 1 < sizeof g_League.HtmlFolder)
        setting += '/';
    // Written back before the folder check, so the slash is kept even if the user declines to
    // create the folder or creation fails.
    CopyToFixedBuffer(setting, g_League.HtmlFolder);

    const std::string folder = SiteFolderPath();
    if (!plat::FolderExists(folder)) {
        // Declining ends the command with nothing written.
        if (!AskYesNo("Couldn't find folder !", "Create it?")) return;
        if (!CreateSiteFolder(folder)) {
            ShowNotice("Unable to create folder!", "");
            return;
        }
    }
    ShowWaitBox("GENERATING REPORTS");
    // An empty FailedPage gives the success notice. Otherwise the notice names the page and adds
    // the file layer's reason when there is one.
    const SSiteExportResult result = ExportSitePages(folder);
    // The index as it was written: names are case-sensitive here.
    if (result.FailedPage.empty())
        ShowNotice3("Export complete !", JoinText("The index file is ", kSiteIndexPage), JoinText("in ", folder));
    else if (result.Reason.empty())
        ShowNotice("Export incomplete !", JoinText("The page ", result.FailedPage, " could not be written."));
    else
        ShowNotice3("Export incomplete !", JoinText("The page ", result.FailedPage, " could not be written:"),
                    result.Reason);
}
