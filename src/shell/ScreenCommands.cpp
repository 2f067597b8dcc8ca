// The one place where the main loop meets the screens of the other
// subsystems. An entry gets its run function when its screen arrives.
#include "shell/ScreenCommands.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "display/Boxes.h"
#include "display/Choosers.h"
#include "display/Pictures.h"
#include "game/Game.h"
#include "game/InjuryTable.h"
#include "game/screens/ScreenGameView.h"
#include "history/screens/HallOfFameScreen.h"
#include "history/screens/LeagueHistoryScreen.h"
#include "history/screens/LeagueLeadersScreen.h"
#include "history/screens/RecordBookScreen.h"
#include "history/screens/RetiredPlayersScreen.h"
#include "news/screens/NewspaperScreen.h"
#include "records/League.h"
#include "records/Password.h"
#include "records/RecordBook.h"
#include "records/Team.h"
#include "reports/screens/HtmlExportOptionsScreen.h"
#include "season/screens/CalendarScreen.h"
#include "setup/screens/LeagueSetupScreen.h"
#include "shell/Commands.h"
#include "shell/LeagueSession.h"
#include "shell/MainLoop.h"
#include "shell/MainMenu.h"
#include "shell/NewLeagueScreen.h"
#include "personnel/screens/CoachHiringScreen.h"
#include "personnel/screens/DraftScreen.h"
#include "personnel/screens/FreeAgentAdminScreen.h"
#include "personnel/screens/FreeAgentScreen.h"
#include "personnel/screens/SpringTrainingScreen.h"
#include "shell/OpenLeague.h"
#include "shell/SeasonChange.h"
#include "shell/PreviousLeagueImport.h"
#include "shell/TeamPassword.h"
#include "teams/screens/TeamPages.h"
#include "teams/screens/TradeOfferScreen.h"
#include "teams/screens/TradeScreen.h"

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
// puts its players back as they were afterwards, so it leaves no statistics either.
// The home team is asked for until it is another team than the away team:
// one team on both sides would merge both lines into one team's statistics.
int ChooseHomeTeam(int away) {
    for (;;) {
        const int home = ChooseTeam("CHOOSE HOME TEAM", true);
        if (home != away) return home;
        ShowNotice("A team cannot play itself.", "Choose another home team.");
    }
}

bool RunExhibitionGame() {
    g_RecordBook = std::make_unique<CRecordBook>();
    // Cancel (or Escape) in either chooser leaves without a game.
    const int away = ChooseTeam("CHOOSE AWAY TEAM", true);
    const int home = IsLeagueTeam(away) ? ChooseHomeTeam(away) : 0;
    // The chooser hands back any other command in place of a team.
    if (IsLeagueTeam(away) && IsLeagueTeam(home)) {
        CScreenGameView view;
        auto game = std::make_unique<CGame>(home, away, view, true, 0);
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
    RunDraftScreen();
    return true;
}

bool RunCoachHiring() {
    BuildMainMenu();
    RunCoachHiringScreen();
    return true;
}

bool RunPersonnel() {
    if (g_League.InCoachHiring) return RunCoachHiring();
    if (g_League.InFreeAgency) {
        RunFreeAgentScreen();
        return true;
    }
    if (g_League.InDraft) {
        RunDraftScreen();
        return true;
    }
    return RunInitialDraft();
}

// League > Free Agents outside the free-agent period: the pool of free agents.
bool RunFreeAgentPool() {
    RunFreeAgentAdminScreen();
    return true;
}

// League > Schedule; a run that stopped for a club's page leaves the club
// in the league's hand-off, which the main loop takes.
bool RunSchedule() {
    RunSimulateMenu(BuildMainMenu);
    return true;
}

// Offering for another team asks for its password where it has one (the
// commissioner's opens every team).
bool MayActForTeam(const CTeam& team) {
    if (UnscramblePassword(team.Password).empty()) return true;
    return IsTeamPasswordAccepted(team, AskText("Enter commish password or team password:", "", kPasswordMaxLength));
}

bool RunLeagueSetup() {
    RunLeagueSetupScreen(BuildMainMenu);
    // The structure editor may have deleted the team on show.
    if (g_CurrentTeam > g_League.ValidTeamCount()) g_CurrentTeam = 1;
    return true;
}

bool RunPlayerTrade() {
    if (g_League.Month >= 8) return RefuseWith("Trading deadline has expired!");
    RunTradeScreen(MayActForTeam);
    return true;
}

bool RunLeagueLeaders() {
    BuildMainMenu();
    RunLeagueLeadersScreen();
    return true;
}

bool RunNewspaper() {
    BuildMainMenu();
    CNewspaperScreen newspaper;
    newspaper.Run();
    return true;
}

bool RunSpringTraining() {
    BuildMainMenu();
    RunSpringTrainingScreen();
    return true;
}

// League > Record Books, History and VELK Hall of Fame; the record book and
// the Hall of Fame keep the main menu, whose choices end them.
bool RunRecordBooks() {
    BuildMainMenu();
    RunRecordBookScreen();
    return true;
}

bool RunHistory() {
    RunLeagueHistoryScreen();
    return true;
}

bool RunHallOfFame() {
    BuildMainMenu();
    RunHallOfFameScreen();
    return true;
}
static_assert(CMD_RETIRED_RETURN_TO_HOF == CMD_HALL_OF_FAME);

using enum AfterCommand;

constexpr ScreenCommand kCommands[] = {
    {CMD_NEXT_YEAR, RunProceedToNextYear, Redraw, true},
    {CMD_RESET_SEASON, RunResetSeason, Redraw, true},
    {CMD_OPEN_LEAGUE, RunOpenLeague, Redraw, true},
    {CMD_SAVE_LEAGUE, RunSaveLeague, Redraw, false},
    {CMD_NEW_LEAGUE, RunCreateNewLeague, Redraw, true},
    {CMD_EXHIBITION_GAME, RunExhibitionGame, Redraw, false},
    {CMD_IMPORT_LEAGUE, RunImportPreviousLeague, Redraw, true},
    {CMD_SCHEDULE, RunSchedule, BackRedraws, true},
    {CMD_LEAGUE_LEADERS, RunLeagueLeaders, BackRedraws, false},
    {CMD_HISTORY, RunHistory, Redraw, false},
    {CMD_HALL_OF_FAME, RunHallOfFame, BackRedraws, false},
    {CMD_LEAGUE_SETUP, RunLeagueSetup, BackRedraws, true},
    {CMD_NEWS, RunNewspaper, BackRedraws, false},
    {CMD_PERSONNEL, RunPersonnel, BackRedraws, false},
    {CMD_RECORD_BOOKS, RunRecordBooks, BackRedraws, false},
    {CMD_INITIAL_DRAFT, RunInitialDraft, BackRedraws, false},
    {CMD_FREE_AGENTS, RunFreeAgentPool, BackRedraws, false},
    {CMD_PLAYER_TRADE, RunPlayerTrade, BackRedraws, false},
    {CMD_COACHES_SCOUTS, RunCoachHiring, BackRedraws, false},
    {CMD_HTML_EXPORT, RunHtmlExport, Redraw, false},
    {CMD_SPRING_TRAINING, RunSpringTraining, BackRedraws, false},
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

// Offers wait for a human manager; a computer-managed team never sees them.
bool ShowIncomingTradeOffersTo(const CTeam& team, int n) {
    if (!team.IsHumanControlled) return false;
    ShowIncomingTradeOffers(n);
    return true;
}

// The game engine's injury table, read at start-up and freed at shut-down.
void LoadInjuryTypes() { LoadInjuryTable(); }
void FreeInjuryTypes() { g_InjuryTypes.DeleteAll(); }
