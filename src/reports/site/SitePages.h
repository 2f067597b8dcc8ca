#pragma once
// The page file names of the league web site and the link lines that join
// them. Every name is lower case, a bare file name ending in ".htm"; numbers
// are decimal without leading zeros (team 12's batting page is team12b.htm,
// player 345's page 345.htm).
#include <cstddef>
#include <span>
#include <string>

inline constexpr const char* kSiteIndexPage = "league.htm";

std::string PlayerPageName(int playerId);                     // "<id>.htm"
std::string TeamPageName(int team, const std::string& suffix = ".htm");  // "team<N><suffix>"
std::string LeadersPageName(int subLeague);                   // "lead<s>.htm"
std::string BoxScorePageName(int gameId);                     // "box<id>.htm"
std::string GameLogPageName(int gameId);                      // "log<id>.htm"

// A link line: "§" and the target padded with blanks to width (counted with
// the "§"; a longer target gets none), "$", the visible text and the closing
// "§".
std::string SiteLinkLine(const std::string& target, std::size_t width, const std::string& visible);
// The usual width of a link line's target.
inline constexpr std::size_t kSiteLinkWidth = 10;

// A log of the league's "news" folder that a page shows as it stands: the
// log "<Name>.txt" (a team's log "<Name><N>.txt") becomes "<Name>.htm"
// ("<Name><N>.htm").
struct SSiteLog {
    const char* Name;
};
// League news (lnews, linj, ltrans), history (lhistory, lnohit, l3hr, l6h,
// l15k, l50hr, l20w) and each team's five news logs (tnews, tdev, this,
// tinj, ttrans), in the order the export writes them.
std::span<const SSiteLog> LeagueNewsLogs();
std::span<const SSiteLog> LeagueHistoryLogs();
std::span<const SSiteLog> TeamNewsLogs();
