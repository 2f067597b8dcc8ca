// The five text logs of a team in the league's "news" folder. Four are
// dated: the first item of another day than the log's day field (in the
// team object) is preceded by a day header. The history log takes its
// items plainly.
#include <string>

#include "news/NewsDayHeader.h"
#include "platform/Files.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Team.h"

namespace {

std::string TeamLogPath(const CTeam& team, const char* logName) {
    return LeagueSubPath(fname::kNewsFolder, logName + std::to_string(team.TeamNumber) + ".txt");
}

// A log that cannot be opened keeps its day field, so the header still
// comes with the first item that does get written.
// A team record of no number is no league team's (a scratch copy that runs
// an engine routine to see what it gives): it keeps no log.
void AppendDatedItem(const CTeam& team, const char* logName, std::int32_t& lastDay, const std::string& item) {
    if (team.TeamNumber == 0) return;
    const int day = NewsDayOf();
    const bool newDay = lastDay != day;
    std::string text = newDay ? NewsDayHeader() : std::string();
    text.append(item).push_back('\n');
    if (plat::AppendToTextFile(TeamLogPath(team, logName), text) && newDay) lastDay = day;
}

} // namespace

void CTeam::AppendNews(const std::string& line) { AppendDatedItem(*this, "tnews", LastNewsDay, line); }

void CTeam::AppendInjuryNews(const std::string& line) { AppendDatedItem(*this, "tinj", LastInjuryNewsDay, line); }

void CTeam::AppendDevelopmentNews(const std::string& line) {
    AppendDatedItem(*this, "tdev", LastDevelopmentNewsDay, line);
}

void CTeam::AppendTransaction(const std::string& line) {
    AppendDatedItem(*this, "ttrans", LastTransactionDay, line);
}

void CTeam::AppendHistory(const std::string& line) {
    plat::AppendToTextFile(TeamLogPath(*this, "this"), line + "\n");
}
