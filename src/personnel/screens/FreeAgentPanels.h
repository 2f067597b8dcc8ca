#pragma once
// What the two free-agent screens (the period's and the pool's) share: the
// position filter buttons, the menu that chooses the team the screen stands
// for, and the side panel with that team, its weaknesses and its money.
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "display/ScreenButton.h"
#include "personnel/TeamNeeds.h"

class CMenuBar;
class CPlayerList;
class CTeam;

inline constexpr int CMD_FILTER_BASE = 300;      // + need slot; 300 all players
inline constexpr int CMD_FILTER_LAST = 319;
inline constexpr int CMD_CHOOSE_TEAM_BASE = 3000;  // + team number
inline constexpr int CMD_CHOOSE_TEAM_LAST = 3100;

// The list of free agents: at (25, 200), 575 wide, 20 rows.
inline constexpr int kFreeAgentListLeft = 25, kFreeAgentListTop = 200, kFreeAgentListWidth = 575,
                     kFreeAgentListRows = 20;

// The free agents listed for the team with the position filter, in the view
// of the list it replaces (view 1 for none), the statistics of this season.
std::unique_ptr<CPlayerList> MakeFreeAgentList(CTeam& team, int filter, const CPlayerList* previous);
// Shadowed text in one call.
void PaintShadowed(int x, int y, const std::string& text, int font, int colour, int anchor);

// "All", "C" .. "CL" at y 80 with the current filter outlined.
void AddPositionFilterButtons(CScreenButtonArray& buttons, int filter);
// One menu holding every team by name, each choosing 3000 + its number.
std::unique_ptr<CMenuBar> MakeTeamMenu(const std::string& title);
// The first human-managed team by number, team 1 when there is none.
int FirstHumanTeamNumber();

struct TeamSidePanel {
    std::string Title;      // "FREE AGENT DRAFT", "SIGN FREE AGENTS"
    std::string Status;     // the line under the title; empty for none
    std::string TeamLabel;  // "CURRENT OFFERING TEAM", ...
};
// The framed panel at (600, 70) for the team with its weakness lines (the
// needs must have been computed for it).
void DrawTeamSidePanel(const TeamSidePanel& panel, const CTeam& team, const TeamNeedTable& needs);

// The start of either page's drawing: the background, the bottom panel with
// its row of buttons (each `width` wide, `step` apart), the list's panel with
// its sort buttons and the position filter.
void BeginFreeAgentPage(CScreenButtonArray& buttons, std::span<const std::pair<int, const char*>> bottom,
                        int width, int step, CPlayerList& list, int filter);
// The end of it: the buttons with the first focused, the menus, the list,
// and the update shown.
void FinishFreeAgentPage(CScreenButtonArray& buttons, int& focusIndex, CMenuBar& teamMenu, CPlayerList& list);

// A notice for a challenge league, where only the user's team is his; true
// when the change of team is refused.
bool RefuseOtherTeamInChallenge();
