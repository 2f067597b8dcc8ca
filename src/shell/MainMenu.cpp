/*
 * Builds the program's menu bar from fixed tables and the league's flags. BuildMainMenu deletes
 * the old bar and makes a new one sized for full screen or a window. It adds the File, League and
 * Teams menus and gives the bar to g_MenuBar, which owns it until the next rebuild deletes it.
 * AddTeamMenu appends one team's pages to the bar already built. Each item carries a command code
 * that the main loop acts on, so the League menu's flag-dependent entries are fixed until the next
 * rebuild.
 */
#include "shell/MainMenu.h"

#include <memory>

#include "display/TeamMenuItems.h"
#include "display/MainWindow.h"
#include "display/MenuBar.h"
#include "records/League.h"
#include "records/Random.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "records/TeamSortPredicates.h"
#include "records/TextHelpers.h"
#include "shell/Commands.h"

namespace {

// Every menu of the bar uses this width.
constexpr int kMenuWidth = 150;

struct MenuEntry {
    const char* text;  // "" with command 0: a separator
    int command;
};

constexpr MenuEntry kFileMenu[] = {
    {"Open League", CMD_OPEN_LEAGUE},
    {"Save League", CMD_SAVE_LEAGUE},
    {"Create New League", CMD_NEW_LEAGUE},
    {"", 0},
    {"Import VELK 2 League", CMD_IMPORT_LEAGUE},
    {"", 0},
    {"Exhibition Game", CMD_EXHIBITION_GAME},
    {"", 0},
    {"Quit VELK 3", CMD_QUIT},
};

// Each entry becomes one item in the order given; an empty text with command 0 adds a separator.
void AddEntries(CPullDownMenu& menu, std::initializer_list<MenuEntry> entries) {
    for (const MenuEntry& e : entries) menu.AddItem(e.text, e.command);
}

void AddLeagueMenu(CMenuBar& bar) {
    CPullDownMenu& menu = *bar.AddMenu("League", kMenuWidth);
    AddEntries(menu, {{"Standings", CMD_REDRAW}, {"Schedule", CMD_SCHEDULE}, {"", 0}, {"Player Trade", CMD_PLAYER_TRADE}});
    // Exactly one way to the players of the off-season, by the phase.
    if (g_League.InFreeAgency) menu.AddItem("Free Agents", CMD_PERSONNEL);
    else if (g_League.InDraft) menu.AddItem("Amateur Draft", CMD_PERSONNEL);
    else if (g_League.InitialDraft) menu.AddItem("Initial Draft", CMD_INITIAL_DRAFT);
    else menu.AddItem("Free Agents", CMD_FREE_AGENTS);
    if (g_League.CoachSystemOn) menu.AddItem("Coaches/Scouts", CMD_COACHES_SCOUTS);
    if (g_League.SpringTrainingOpen) AddEntries(menu, {{"", 0}, {"Spring Training", CMD_SPRING_TRAINING}});
    AddEntries(menu, {{"", 0},
                      {"News Section", CMD_NEWS},
                      {"Master HTML Export", CMD_HTML_EXPORT},
                      {"", 0},
                      {"League Leaders", CMD_LEAGUE_LEADERS},
                      {"", 0},
                      {"Record Books", CMD_RECORD_BOOKS},
                      {"History", CMD_HISTORY},
                      {"VELK Hall of Fame", CMD_HALL_OF_FAME},
                      {"", 0},
                      {"League Setup", CMD_LEAGUE_SETUP}});
}

void AddTeamsMenu(CMenuBar& bar) {
    // The main loop reads a picked command as CMD_PICK_TEAM_BASE plus the team number.
    AddTeamItemsByName(*bar.AddMenu("Teams", kMenuWidth), CMD_PICK_TEAM_BASE);
}

} // namespace

void BuildMainMenu() {
    // The old bar is gone before the new one is built, so g_MenuBar is null for that time.
    delete g_MenuBar;
    g_MenuBar = nullptr;
    // In a window the bar sits below the window's own title strip.
    auto bar = g_FullScreen ? std::make_unique<CMenuBar>(0, 0, SCREEN_WIDTH, 18)
                            : std::make_unique<CMenuBar>(3, RoundToInt(22 * g_MouseScaleY), 1022,
                                                         g_MouseScaleY == 1.0 ? 40 : 46);
    CPullDownMenu& file = *bar->AddMenu("File", kMenuWidth);
    for (const MenuEntry& e : kFileMenu) file.AddItem(e.text, e.command);
    AddLeagueMenu(*bar);
    AddTeamsMenu(*bar);
    // Ownership moves from the smart pointer to the raw global, which the next BuildMainMenu
    // deletes.
    g_MenuBar = bar.release();
}

void AddTeamMenu(const CTeam& team) {
    // Without a bar there is nothing to append to, and the team menu is skipped.
    if (!g_MenuBar) return;
    CPullDownMenu& menu = *g_MenuBar->AddMenu(ReadFixedBuffer(team.Name), kMenuWidth);
    AddEntries(menu, {{"Roster", CMD_TEAM_OVERVIEW},
                      {"Pitching staff", CMD_TEAM_PITCHING_STAFF},
                      {"Lineups", CMD_TEAM_LINEUPS},
                      {"Depth charts", CMD_TEAM_DEPTH_CHARTS},
                      {"", 0},
                      {"Transactions", CMD_TEAM_TRANSACTIONS},
                      {"Front Office", CMD_TEAM_FRONT_OFFICE}});
    // This entry appears only while the league's coach system is on, the same flag that decides
    // the League menu's "Coaches/Scouts" entry.
    if (g_League.CoachSystemOn) menu.AddItem("Coaches & Scout", CMD_TEAM_COACHES);
    AddEntries(menu, {{"", 0},
                      {"Schedule", CMD_TEAM_SCHEDULE},
                      {"News and Reports", CMD_TEAM_NEWS},
                      {"", 0},
                      {"Setup", CMD_TEAM_SETUP}});
}
