/*
 * Turns page numbers into the site's file names and keeps the fixed lists of news logs that the
 * export turns into pages. SiteLinkLine builds the link line that joins one page to another.
 */
#include "reports/site/SitePages.h"

#include "records/NameText.h"
#include "reports/ReportFile.h"

namespace {

constexpr SSiteLog kLeagueNews[] = {{"lnews"}, {"linj"}, {"ltrans"}};
constexpr SSiteLog kLeagueHistory[] = {{"lhistory"}, {"lnohit"}, {"l3hr"}, {"l6h"}, {"l15k"}, {"l50hr"}, {"l20w"}};
constexpr SSiteLog kTeamNews[] = {{"tnews"}, {"tdev"}, {"this"}, {"tinj"}, {"ttrans"}};

} // namespace

std::string PlayerPageName(int playerId) { return std::to_string(playerId) + ".htm"; }

std::string TeamPageName(int team, const std::string& suffix) { return "team" + std::to_string(team) + suffix; }

std::string LeadersPageName(int subLeague) { return "lead" + std::to_string(subLeague) + ".htm"; }

std::string BoxScorePageName(int gameId) { return "box" + std::to_string(gameId) + ".htm"; }

std::string GameLogPageName(int gameId) { return "log" + std::to_string(gameId) + ".htm"; }

// The "\xA7" marker goes on before the padding, so it counts toward width. The visible text goes
// through NameText before the "$".
std::string SiteLinkLine(const std::string& target, std::size_t width, const std::string& visible) {
    return PadRight("\xA7" + target, width) + "$" + NameText(visible) + "\xA7";
}

// Each span views a namespace-scope constant array, so it stays valid for the whole program.
std::span<const SSiteLog> LeagueNewsLogs() { return kLeagueNews; }
std::span<const SSiteLog> LeagueHistoryLogs() { return kLeagueHistory; }
std::span<const SSiteLog> TeamNewsLogs() { return kTeamNews; }
