// The league web site of a played season: a season of the shipped league
// simulated without a display, then every page of the site written with
// every option on. Prints the time of the export, the number of pages, the
// local links that lead nowhere and the pages tidy finds errors in.
//
//   bench_site_export            into a temporary folder, then remove it
//   bench_site_export FOLDER     leave the league in FOLDER/car2001.lg and the
//                                site in FOLDER/site
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "ShippedLeagueFolder.h"
#include "SiteLinks.h"
#include "platform/Random.h"
#include "records/TextHelpers.h"
#include "reports/screens/SiteExport.h"
#include "season/DaySimulation.h"
#include "season/RecordBookVisit.h"
#include "season/SeasonView.h"

int main(int argc, char** argv) {
    const std::optional<SBenchLeague> league = OpenShippedLeagueCopy(argc, argv, "site_export");
    if (!league) return 1;
    plat::SeedRandom(7u);
    {
        CRecordBookVisit book;
        CDaySimulation simulation(NullSeasonView());
        simulation.SimulateSeason(false);
    }
    for (std::uint8_t* flag : {&g_League.GeneratePlayerPages, &g_League.IncludeLeagueNews, &g_League.IncludeHistory,
                               &g_League.IncludeLeagueReports, &g_League.IncludeLeagueLeaders,
                               &g_League.IncludeRecordBook, &g_League.IncludeTeamNews, &g_League.IncludeTeamHistory,
                               &g_League.IncludeTeamReports, &g_League.IncludeBattingReport,
                               &g_League.IncludePitchingReport, &g_League.IncludeFieldingReport})
        *flag = 1;
    g_League.HtmlBoxScoreDays = 7;
    CopyToFixedBuffer((league->Folder / "site").string(), g_League.HtmlFolder);
    const std::string folder = SiteFolderPath();
    if (!CreateSiteFolder(folder)) {
        std::fprintf(stderr, "cannot create %s\n", folder.c_str());
        league->Close();
        return 1;
    }

    const auto start = std::chrono::steady_clock::now();
    const SSiteExportResult result = ExportSitePages(folder);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    const SSiteLinkCheck links = CheckSiteLinks(folder);
    std::printf("site of %s after a season: %d teams, %d players\n", fname::kFallbackLeague, g_League.TeamCount,
                g_Players.GetSize());
    std::printf("  export time        %8.3f s\n", wall);
    std::printf("  pages              %8d (%zu files in the folder)\n", result.Pages, links.Pages);
    std::printf("  local links        %8zu, leading nowhere %zu\n", links.Links, links.Missing.size());
    for (const std::string& missing : links.Missing) std::printf("    %s\n", missing.c_str());
    const std::set<std::string> refused = PagesTidyRefuses(folder);
    std::printf("  pages tidy refuses %8zu\n", refused.size());
    for (const std::string& page : refused) std::printf("    %s\n", page.c_str());
    if (!result.FailedPage.empty()) std::printf("  failed page        %s\n", result.FailedPage.c_str());
    std::printf("  site folder        %s\n", folder.c_str());
    league->Close();
    return result.FailedPage.empty() && refused.empty() ? 0 : 1;
}
