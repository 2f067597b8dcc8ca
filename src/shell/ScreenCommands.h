#pragma once
// What the main loop runs for each menu command: the screens and
// operations of the other subsystems, as the loop opens them. An entry
// whose screen is not part of the program yet has no run function (or its
// run answers false), and the loop then treats its code as one it does not
// handle: the code stays in g_ScreenCommand until the next choice.
#include <span>

class CTeam;

// What becomes of the command after the run.
enum class AfterCommand {
    Redraw,       // 2010, whatever the screen returned
    BackRedraws,  // 9999999 becomes 2010; any other returned code is carried out next
    DrawScreen,   // 0, and the main screen is drawn without rebuilding the menu
};

struct ScreenCommand {
    int code;
    bool (*run)();  // null, or false from the run: not available yet
    AfterCommand after;
    bool reloadTicker;  // the command may have changed the day's news
};

std::span<const ScreenCommand> ScreenCommands();
// The entry of the code, or null.
const ScreenCommand* FindScreenCommand(int code);

// Team pages 2120..2130 on the team the loop loaded (not owned by the page).
// False when the page is not part of the program yet.
bool HasTeamPage(int code);
void RunTeamPage(int code, CTeam& team);
// The team overview a team pick opens; it builds the team menu and saves
// its own changes.
bool HasTeamOverview();
void RunTeamOverview(CTeam& team);
// The open trade offers addressed to team n, when it is human-managed (then
// true: a trade may have changed the team); the caller has checked the
// team's password.
bool ShowIncomingTradeOffersTo(const CTeam& team, int n);

// The injury table of the program folder, for the run of the program.
void LoadInjuryTypes();
void FreeInjuryTypes();
