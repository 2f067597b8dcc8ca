#include "shell/MainLoop.h"

#include <memory>

#include "display/Boxes.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/MenuBar.h"
#include "display/Pictures.h"
#include "display/QuitQuestion.h"
#include "platform/Input.h"
#include "records/League.h"
#include "records/LeagueState.h"
#include "records/Random.h"
#include "records/Team.h"
#include "shell/Commands.h"
#include "shell/MainMenu.h"
#include "shell/MainScreen.h"
#include "shell/ScreenCommands.h"
#include "shell/TeamPassword.h"

int g_CurrentTeam = 1;

namespace {

bool IsTeamPage(int code) { return code >= CMD_TEAM_OVERVIEW && code <= CMD_TEAM_PAGE_LAST; }
bool IsTeamPick(int code) { return code > CMD_PICK_TEAM_BASE && code <= CMD_PICK_TEAM_LAST; }
bool IsStandingsView(int code) {
    return code >= CMD_STANDINGS_VIEW_BASE && code < CMD_STANDINGS_VIEW_BASE + 4;
}

// Open, make or import a league; a save writes nothing without one.
bool WorksWithoutLeague(int code) {
    return code == CMD_OPEN_LEAGUE || code == CMD_NEW_LEAGUE || code == CMD_IMPORT_LEAGUE || code == CMD_SAVE_LEAGUE;
}

// Without an open league (the start refused a damaged one) the league in
// memory belongs to no folder: every command that shows or changes a league
// is refused with a word, so nothing is written over the refused league.
void RefuseWithoutLeague() {
    const int code = g_ScreenCommand;
    if (LeagueIsOpen() || WorksWithoutLeague(code)) return;
    if (!FindScreenCommand(code) && !IsTeamPage(code) && !IsTeamPick(code)) return;
    ShowNotice(kNoLeagueOpenText, "Open or create one in the File menu.");
    g_ScreenCommand = CMD_REDRAW;
}

void BackMeansRedraw() {
    if (g_ScreenCommand == CMD_BACK) g_ScreenCommand = CMD_REDRAW;
}

std::unique_ptr<CTeam> LoadTeam(int n) {
    auto team = std::make_unique<CTeam>();
    team->Load(n);
    return team;
}

// The state the loop keeps between passes.
class CMainLoop {
public:
    explicit CMainLoop(CMainScreen& screen) : screen_(screen) {}
    void Run();

private:
    void Rebuild(int draws);
    void Dispatch();
    void OpenTeamPage();
    void PickTeam();
    void TakeHandOff();

    CMainScreen& screen_;
    std::uint32_t lastTickerStep_ = 0;
    int lastTeamPage_ = 0;
    // Another team chosen while a page was open: its pages open after its
    // password question; g_CurrentTeam changes only when it is answered.
    int pendingTeam_ = 0;
};

// Menu, selector and a random ballpark behind the standings.
void CMainLoop::Rebuild(int draws) {
    BuildMainMenu();
    screen_.BuildDisplaySelector();
    LoadParkBackground(RandomInt(g_League.TeamCount));
    for (int i = 0; i < draws; ++i) screen_.Draw();
}

void CMainLoop::Run() {
    screen_.Draw();
    lastTickerStep_ = plat::Ticks();
    lastTeamPage_ = 0;
    pendingTeam_ = 0;
    g_CurrentTeam = 1;
    for (;;) {
        if (g_ScreenCommand == CMD_REDRAW && g_SurfacesRestored) {
            g_SurfacesRestored = false;
            Rebuild(2);
        }
        if (g_ScreenCommand < 2000 || g_ScreenCommand == CMD_REDRAW) {
            if (g_ScreenCommand == CMD_REDRAW) Rebuild(1);
            g_ScreenCommand = 0;
        }
        if (g_MenuBar) g_MenuBar->Update();
        if (screen_.Selector) screen_.Selector->Update();
        const bool clicked = PollLeftClick();
        if (clicked) {
            screen_.HandleClick();
            if (g_ScreenCommand == 0) {
                if (const int team = screen_.HitTestStandings()) g_ScreenCommand = CMD_PICK_TEAM_BASE + team;
                WaitLeftRelease();
            }
        }
        // A command from the click is acted on before the next message; the
        // wait for it lasts until the ticker's next step at most.
        const std::uint32_t sinceStep = plat::Ticks() - lastTickerStep_;
        const std::uint32_t untilStep = sinceStep > kTickerStepMilliseconds ? 0 : kTickerStepMilliseconds + 1 - sinceStep;
        if (!(clicked && g_ScreenCommand != 0) && PumpOneMessage(untilStep) == KEY_ESCAPE) g_ScreenCommand = CMD_BACK;
        const std::uint32_t now = plat::Ticks();
        // The ticker stands still while a command is pending.
        if (g_ScreenCommand == 0 && now - lastTickerStep_ > kTickerStepMilliseconds) {
            screen_.Ticker->Draw();
            lastTickerStep_ = now;
        }
        if (g_ScreenCommand != 0) {
            if (!IsTeamPage(g_ScreenCommand)) lastTeamPage_ = 0;
            RefuseWithoutLeague();
            Dispatch();
            TakeHandOff();
        }
        if (IsTeamPage(g_ScreenCommand)) OpenTeamPage();
        if (IsTeamPick(g_ScreenCommand)) PickTeam();
        if (g_ScreenCommand == CMD_BACK || g_ScreenCommand == CMD_QUIT) {
            // Escape on an open menu: the menu goes before the question, so
            // no stale menu stands behind it.
            CloseOpenMenu();
            if (AskToQuit("QUIT VELK 3?", "")) {
                g_ScreenCommand = CMD_QUIT;
                return;
            }
            g_ScreenCommand = CMD_REDRAW;
        }
    }
}

void CMainLoop::Dispatch() {
    const int code = g_ScreenCommand;
    if (IsStandingsView(code)) {
        screen_.ChangeView(code - CMD_STANDINGS_VIEW_BASE);
        return;
    }
    const ScreenCommand* command = FindScreenCommand(code);
    if (!command || !command->run) return;
    if (code == CMD_NEXT_YEAR) ShowWaitBox("PROCEEDING TO NEXT YEAR");
    if (code == CMD_RESET_SEASON) ShowWaitBox("Resetting...");
    if (!command->run()) {
        g_ScreenCommand = code;  // not part of the program yet: left unhandled
        return;
    }
    if (command->reloadTicker) screen_.Ticker->Load();
    switch (command->after) {
    case AfterCommand::Redraw:
        g_ScreenCommand = CMD_REDRAW;
        break;
    case AfterCommand::BackRedraws:
        BackMeansRedraw();
        break;
    case AfterCommand::DrawScreen:
        g_ScreenCommand = 0;
        screen_.Draw();
        break;
    }
}

// A team page that a command handed on (a run stopped for an injury or a
// trade offer) opens for its team after the team's password, as for a team
// chosen from a page; a command the user chose since (a close) goes first.
void CMainLoop::TakeHandOff() {
    const int page = g_League.HandOffCommand, team = g_League.HandOffTeam;
    g_League.HandOffCommand = g_League.HandOffTeam = 0;
    if (team == 0 || !IsTeamPage(page)) return;
    if (g_ScreenCommand != 0 && g_ScreenCommand != CMD_REDRAW && g_ScreenCommand != page) return;
    pendingTeam_ = team;
    g_ScreenCommand = page;
}

void CMainLoop::OpenTeamPage() {
    const int page = g_ScreenCommand;
    // The news popup belongs to an open page; with none open it is dropped.
    if (page == CMD_TEAM_NEWS) {
        g_ScreenCommand = 0;
        return;
    }
    if (!HasTeamPage(page)) return;  // not part of the program yet
    lastTeamPage_ = page;
    const int number = pendingTeam_ != 0 ? pendingTeam_ : g_CurrentTeam;
    auto team = LoadTeam(number);
    BuildMainMenu();
    const bool checked = pendingTeam_ == 0 || CheckTeamPassword(*team);
    pendingTeam_ = 0;
    if (checked) {
        g_CurrentTeam = number;
        // The waiting offers come first, and only once the password let him in.
        if (page == CMD_TEAM_OVERVIEW && ShowIncomingTradeOffersTo(*team, number)) team = LoadTeam(number);
        LoadParkBackground(g_CurrentTeam);
        team->BuildRoster();
        g_ScreenCommand = lastTeamPage_;
        AddTeamMenu(*team);
        RunTeamPage(page, *team);
        if (page != CMD_TEAM_SCHEDULE) team->SaveAsOneStep(g_CurrentTeam);
    } else {
        g_ScreenCommand = CMD_REDRAW;
    }
    team.reset();
    // Another team chosen while a page was open gets the same page next.
    if (IsTeamPick(g_ScreenCommand)) {
        pendingTeam_ = g_ScreenCommand - CMD_PICK_TEAM_BASE;
        g_ScreenCommand = lastTeamPage_;
    }
    BackMeansRedraw();
}

void CMainLoop::PickTeam() {
    if (!HasTeamOverview()) return;  // not part of the program yet
    pendingTeam_ = 0;
    lastTeamPage_ = 0;
    const int n = g_ScreenCommand - CMD_PICK_TEAM_BASE;
    auto team = LoadTeam(n);
    if (CheckTeamPassword(*team)) {
        g_CurrentTeam = n;
        // The waiting offers come first, and only once the password let him in.
        if (ShowIncomingTradeOffersTo(*team, n)) team = LoadTeam(n);
        team->BuildRoster();
        RunTeamOverview(*team);
    } else {
        g_ScreenCommand = CMD_REDRAW;
    }
    team.reset();
    BackMeansRedraw();
}

} // namespace

void CMainScreen::RunMainLoop() { CMainLoop(*this).Run(); }
