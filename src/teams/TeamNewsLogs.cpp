// The team's dated logs in the league's "news" folder: the first item of a
// league day is preceded by a day header, each item is one line.
#include <string>

#include "platform/Files.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/NameTables.h"
#include "records/Team.h"

namespace {

void AppendDatedItem(const CTeam& team, const char* logName, std::int32_t& lastDay, const std::string& item) {
    const std::string path =
        LeagueSubPath(fname::kNewsFolder, logName + std::to_string(team.TeamNumber) + ".txt");
    plat::TextFile file = plat::OpenTextFile(path, "a");
    if (!file) return;
    if (lastDay != g_League.CurrentDay) {
        lastDay = g_League.CurrentDay;
        std::fprintf(file.get(), "~\n\n6 %s %d/%d/%d :\n", GetWeekdayName(g_League.Weekday).c_str(), g_League.Month,
                     g_League.Day, g_League.Year);
    }
    std::fprintf(file.get(), "%s\n", item.c_str());
}

} // namespace

void CTeam::AppendNews(const std::string& line) { AppendDatedItem(*this, "tnews", LastNewsDay, line); }

void CTeam::AppendTransaction(const std::string& line) {
    AppendDatedItem(*this, "ttrans", LastTransactionDay, line);
}

void CTeam::AppendDevelopmentNews(const std::string& line) {
    AppendDatedItem(*this, "tdev", LastDevelopmentNewsDay, line);
}
