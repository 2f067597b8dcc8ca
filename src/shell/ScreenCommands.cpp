// The one place where the main loop meets the screens of the other
// subsystems. An entry gets its run function when its screen arrives.
#include "shell/ScreenCommands.h"

#include <algorithm>
#include <memory>

#include "display/Boxes.h"
#include "display/Choosers.h"
#include "display/Pictures.h"
#include "game/Game.h"
#include "game/InjuryTable.h"
#include "records/League.h"
#include "records/RecordBook.h"
#include "records/Team.h"
#include "season/screens/CalendarScreen.h"
#include "setup/screens/LeagueSetupScreen.h"
#include "shell/Commands.h"
#include "shell/LeagueSession.h"
#include "shell/MainLoop.h"
#include "shell/MainMenu.h"
#include "shell/NewLeagueScreen.h"
#include "shell/OpenLeague.h"
#include "teams/screens/TeamPages.h"

namespace {

bool RunOpenLeague() {
    OpenLeagueFromList();
    return true;
}

bool RunCreateNewLeague() {
    CreateNewLeague();
    return true;
}

bool RunSaveLeague() {
    SaveOpenLeague();
    return true;
}

bool IsLeagueTeam(int n) { return n >= 1 && n <= g_League.ValidTeamCount(); }

// Nothing of an exhibition reaches the league's record book; the game
// reloads every player afterwards, so it leaves no statistics either.
bool RunExhibitionGame() {
    g_RecordBook = std::make_unique<CRecordBook>();
    const int away = ChooseTeam("CHOOSE AWAY TEAM");
    const int home = IsLeagueTeam(away) ? ChooseTeam("CHOOSE HOME TEAM") : 0;
    // The chooser hands back any other command in place of a team.
    if (IsLeagueTeam(away) && IsLeagueTeam(home)) {
        auto game = std::make_unique<CGame>(home, away, false, true, 0);
        if (game->CanBePlayed) game->Play();
    }
    g_RecordBook.reset();
    return true;
}

// A phase that must finish first answers with a notice and the main screen.
bool RefuseWith(const char* notice) {
    ShowNotice(notice, "");
    g_ScreenCommand = CMD_REDRAW;
    return true;
}

bool RunInitialDraft() {
    if (g_League.InitialDraft && g_League.InCoachHiring) return RefuseWith("Finish coaches signings first!");
    return false;  // the draft screen
}

bool RunPersonnel() {
    if (g_League.InCoachHiring) return false;  // the coach hiring screen
    if (g_League.InFreeAgency) return false;   // the free-agent screen
    if (g_League.InDraft) return false;        // the draft screen
    return RunInitialDraft();
}

// League > Schedule; a run that stopped for a club's page leaves the club.
bool RunSchedule() {
    RunSimulateMenu(BuildMainMenu);
    if (g_League.HandOffTeam != 0) g_CurrentTeam = g_League.HandOffTeam;
    return true;
}

bool RunLeagueSetup() {
    RunLeagueSetupScreen(BuildMainMenu);
    return true;
}

bool RunPlayerTrade() {
    if (g_League.Month >= 8) return RefuseWith("Trading deadline has expired!");
    return false;  // the trade screen
}

using enum AfterCommand;

// Screens still to come: 1 the change of season, 3 the season reset, 2005
// the import of an old league,
// 2012 the league leaders, 2014 the history, 2015 the Hall of Fame, 2017
// the newspaper, 2019 the record books, 2021 the
// free-agent pool, 2023 coach hiring, 2024 the HTML export, 2025 spring
// training; and the screens behind 2018, 2020 and 2022.
constexpr ScreenCommand kCommands[] = {
    {CMD_NEXT_YEAR, nullptr, DrawScreen, false},
    {CMD_RESET_SEASON, nullptr, Redraw, false},
    {CMD_OPEN_LEAGUE, RunOpenLeague, Redraw, true},
    {CMD_SAVE_LEAGUE, RunSaveLeague, Redraw, false},
    {CMD_NEW_LEAGUE, RunCreateNewLeague, Redraw, true},
    {CMD_EXHIBITION_GAME, RunExhibitionGame, Redraw, false},
    {CMD_IMPORT_LEAGUE, nullptr, Redraw, true},
    {CMD_SCHEDULE, RunSchedule, BackRedraws, true},
    {CMD_LEAGUE_LEADERS, nullptr, BackRedraws, false},
    {CMD_HISTORY, nullptr, Redraw, false},
    {CMD_HALL_OF_FAME, nullptr, BackRedraws, false},
    {CMD_LEAGUE_SETUP, RunLeagueSetup, BackRedraws, true},
    {CMD_NEWS, nullptr, BackRedraws, false},
    {CMD_PERSONNEL, RunPersonnel, BackRedraws, false},
    {CMD_RECORD_BOOKS, nullptr, BackRedraws, false},
    {CMD_INITIAL_DRAFT, RunInitialDraft, BackRedraws, false},
    {CMD_FREE_AGENTS, nullptr, BackRedraws, false},
    {CMD_PLAYER_TRADE, RunPlayerTrade, BackRedraws, false},
    {CMD_COACHES_SCOUTS, nullptr, BackRedraws, false},
    {CMD_HTML_EXPORT, nullptr, Redraw, false},
    {CMD_SPRING_TRAINING, nullptr, BackRedraws, false},
};

} // namespace

std::span<const ScreenCommand> ScreenCommands() { return kCommands; }

const ScreenCommand* FindScreenCommand(int code) {
    const auto* it = std::find_if(std::begin(kCommands), std::end(kCommands),
                                  [code](const ScreenCommand& c) { return c.code == code; });
    return it == std::end(kCommands) ? nullptr : it;
}

bool HasTeamPage(int code) { return code == CMD_TEAM_OVERVIEW || IsTeamPageBuilt(code); }

void RunTeamPage(int code, CTeam& team) {
    if (code == CMD_TEAM_OVERVIEW) RunTeamOverview(team);
    else RunTeamPageScreen(code, team);
}

bool HasTeamOverview() { return true; }

// The overview stands on its team's park, under the menus with the team's own.
void RunTeamOverview(CTeam& team) {
    LoadParkBackground(team.HomePark);
    BuildMainMenu();
    AddTeamMenu(team);
    RunTeamOverviewPage(team);
}

// The front office's trade offers are still to come.
void ShowIncomingTradeOffersTo(int /*team*/) {}

// The game engine's injury table, read at start-up and freed at shut-down.
void LoadInjuryTypes() { LoadInjuryTable(); }
void FreeInjuryTypes() { g_InjuryTypes.DeleteAll(); }
