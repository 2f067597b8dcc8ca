// The five text logs of a team in the league's "news" folder. Four are
// dated: the first item of a league day is preceded by a day header, kept
// apart per log by the day field of the team object. The history log takes
// its items plainly.
#include <cstdio>
#include <string>

#include "news/NewsDayHeader.h"
#include "platform/Files.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Team.h"

namespace {

plat::TextFile OpenTeamLog(const CTeam& team, const char* logName) {
    const std::string name = logName + std::to_string(team.TeamNumber) + ".txt";
    return plat::OpenTextFile(LeagueSubPath(fname::kNewsFolder, name), "a");
}

void WriteItem(std::FILE* file, const std::string& item) {
    std::fwrite(item.data(), 1, item.size(), file);
    std::fputc('\n', file);
}

// A log that cannot be opened keeps its day field, so the header still
// comes with the first item that does get written.
void AppendDatedItem(const CTeam& team, const char* logName, std::int32_t& lastDay, const std::string& item) {
    plat::TextFile file = OpenTeamLog(team, logName);
    if (!file) return;
    if (lastDay != g_League.CurrentDay) {
        lastDay = g_League.CurrentDay;
        WriteNewsDayHeader(file.get());
    }
    WriteItem(file.get(), item);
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
    plat::TextFile file = OpenTeamLog(*this, "this");
    if (file) WriteItem(file.get(), line);
}
