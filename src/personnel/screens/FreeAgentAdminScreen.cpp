/*
 * Runs the free-agent pool screen for one signing team at a time. The team record and its staff
 * are loaded first, and the player list is built from that team and the position filter. Draw
 * rebuilds every button through the shared free-agent page helpers and computes the team's needs
 * just before the side panel reads them. RunFreeAgentPageLoop routes input to three handlers: a
 * left click views or deletes a player, a right click offers a contract or signs, and anything
 * else is a command. Each handler rebuilds the list after a change and clears g_ScreenCommand,
 * except when a window was closed and CMD_QUIT must survive.
 */
#include "personnel/screens/FreeAgentAdminScreen.h"

#include <string>
#include <vector>

#include "display/Boxes.h"
#include "display/Choosers.h"
#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/MenuBar.h"
#include "display/Panels.h"
#include "display/Text.h"
#include "display/TextViewer.h"
#include "personnel/PoolSigning.h"
#include "personnel/TeamNeeds.h"
#include "personnel/screens/CoachHiringScreen.h"
#include "personnel/screens/FreeAgentCallPoints.h"
#include "personnel/screens/FreeAgentPageLoop.h"
#include "reports/FreeAgentReports.h"
#include "reports/ReportFile.h"
#include "personnel/screens/FreeAgentPanels.h"
#include "players/screens/ContractOfferScreen.h"
#include "players/screens/CreatePlayerDialog.h"
#include "players/screens/PlayerScreen.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "teams/RosterLevels.h"
#include "records/ScoutingView.h"

namespace {

std::string FullName(const CPlayer& p) { return ReadFixedBuffer(p.FirstName) + " " + ReadFixedBuffer(p.LastName); }

} // namespace

// SigningTeam must exist before LoadSigningTeam fills it, and the team menu is built afterwards.
CFreeAgentAdminScreen::CFreeAgentAdminScreen() : SigningTeam(std::make_unique<CTeam>()) {
    LoadSigningTeam(FirstHumanTeamNumber());
    TeamMenu = MakeTeamMenu("Select Signing Team");
}

CFreeAgentAdminScreen::~CFreeAgentAdminScreen() { Buttons.DeleteAll(); }

// The number, record and staff are set before the list is rebuilt, because the list is made from
// this team.
void CFreeAgentAdminScreen::LoadSigningTeam(int n) {
    SigningTeamNumber = n;
    SigningTeam->Load(n);
    SigningTeam->LoadStaff();
    RebuildList();
}

void CFreeAgentAdminScreen::RebuildList() {
    PlayerList = MakeFreeAgentList(*SigningTeam, PositionFilter, PlayerList.get());
}

void CFreeAgentAdminScreen::Draw() {
    // In a challenge league the pool cannot be edited.
    std::vector<std::pair<int, const char*>> bottom;
    // In a challenge league only the report button is kept.
    for (auto entry : {std::pair<int, const char*>{CMD_POOL_CREATE_PLAYER, "Create Player"},
                       {CMD_POOL_IMPORT_PLAYER, "Import Player from Database"},
                       {CMD_POOL_DELETE_ALL, "Delete all Players"},
                       {CMD_POOL_REPORT, "Free Agents Report"}})
        if (!g_League.ChallengeLeague || entry.first == CMD_POOL_REPORT) bottom.push_back(entry);
    BeginFreeAgentPage(Buttons, bottom, 225, 247, *PlayerList, PositionFilter);
    SelectPanelTile(0);
    DrawPanel(15, 620, 570, 45, 200);
    PaintShadowed(305, 625, "Right-click on player to make offer.", 5, COLOUR_WHITE, 6);
    PaintShadowed(305, 645, "Left-click on player to choose between VIEW and DELETE.", 5, COLOUR_WHITE, 6);

    // g_TeamNeeds is global, so the needs are computed right before the side panel reads them.
    ComputeTeamNeeds(*SigningTeam);
    DrawTeamSidePanel({"SIGN FREE AGENTS", "", "CURRENT SIGNING TEAM"}, *SigningTeam, g_TeamNeeds);

    FinishFreeAgentPage(Buttons, FocusIndex, *TeamMenu, *PlayerList);
}

void CFreeAgentAdminScreen::OnLeftClickOnList() {
    CPlayer* p = LeaguePlayer(PlayerList->HitTestPlayer());
    if (!p) return;
    WaitLeftRelease();
    // An answer of 1 views the player. An answer of 2 deletes him: he is marked as an empty slot,
    // taken out of the pool and saved. Any other answer except CMD_QUIT only redraws.
    const int answer = ChooseViewOrDelete(FullName(*p));
    if (answer == 1) {
        ShowPlayerScreen(*p, nullptr, 1, 1);
        if (g_League.CoachSystemOn) ApplyScoutingView(*p, PlayerList->Scout);
    } else if (answer == 2) {
        p->IsEmptySlot = 1;
        p->IsFreeAgent = 0;
        p->Save(p->PlayerId);
        RebuildList();
    } else if (answer == CMD_QUIT) {
        g_ScreenCommand = CMD_QUIT;  // the window was closed: the main loop ends
        return;
    }
    g_ScreenCommand = 0;
    Draw();
}

void CFreeAgentAdminScreen::OnRightClick() {
    CPlayer* p = LeaguePlayer(PlayerList->HitTestPlayer());
    // With finances on, the offer runs through the contract screen inside OfferContractAsOneStep,
    // and the lambda answers false when the window was closed. With finances off, a yes signs the
    // player directly, and only a full organisation is reported.
    if (p && g_League.FinancesOn) {
        // Outside the free-agent period a player who only qualifies for a
        // minor-league contract is offered one (the talk sets it up).
        // A step that fails reads the league back: the list is made again
        // below.
        OfferContractAsOneStep(*SigningTeam, *p, [this, p] {
            CContractOfferScreen offer(*SigningTeam, *p, false);
            offer.Draw();
            offer.Run();
            return g_ScreenCommand != CMD_QUIT;  // the window closed in the talks: nothing is written
        });
        if (g_ScreenCommand == CMD_QUIT) return;
    } else if (p && AskYesNo("Sign " + FullName(*p) + " ?", "") &&
               SignFromPool(*SigningTeam, *p) == PoolSigning::OrganisationFull) {
        ShowNotice("The organisation is full !", "There is no place for him.");
    }
    // The team is reloaded whatever happened, so the list and side panel reflect any signing.
    SigningTeam->Load(SigningTeamNumber);  // payroll and money as they are now
    SigningTeam->LoadStaff();
    RebuildList();
    Draw();
    g_ScreenCommand = 0;
}

void CFreeAgentAdminScreen::CreatePlayer() {
    const bool youngster = AskYesNo("Generate a youngster ?", "(Established Player otherwise)");
    // Only a created player is marked as a free agent and announced. The list is rebuilt either
    // way.
    if (CPlayer* p = CreatePlayerOnRequest(youngster)) {
        p->IsFreeAgent = 1;
        ShowNotice("Created: ", FullName(*p));
    }
    RebuildList();
}

void CFreeAgentAdminScreen::DeleteAllFreeAgents() {
    if (AskYesNoToDestroy("Are you sure ?", "This will delete ALL free agents!")) {
        // Every slot in g_Players is walked, skipping nulls and players who are not free agents.
        // The list is rebuilt even when the question is declined.
        for (int i = 0; i < g_Players.GetSize(); ++i) {
            CPlayer* p = g_Players.GetAt(i);
            if (!p || !p->IsFreeAgent) continue;
            p->IsFreeAgent = 0;
            p->IsEmptySlot = 1;
        }
    }
    RebuildList();
}

void CFreeAgentAdminScreen::OnCommand(int command) {
    // The sort column here is g_LastSortColumn. Unlike the draft screen, a RedrawPage result draws
    // the page itself.
    int lastSort = g_LastSortColumn;
    switch (HandlePlayerListCommand(*PlayerList, command, lastSort)) {
    case PlayerListCommandResult::Sorted: g_LastSortColumn = lastSort; return;
    case PlayerListCommandResult::RedrawPage: Draw(); return;
    case PlayerListCommandResult::NotForList: break;
    }
    switch (command) {
    case CMD_POOL_CREATE_PLAYER: CreatePlayer(); break;
    case CMD_POOL_IMPORT_PLAYER:
        ImportPlayerFromDatabase();
        RebuildList();
        break;
    case CMD_POOL_DELETE_ALL: DeleteAllFreeAgents(); break;
    case CMD_POOL_REPORT:
        ShowTextViewer(WriteFreeAgentsReport(false) ? ReportFilePath() : std::string(), "Free Agents");
        break;
    default:
        if (command >= CMD_FILTER_BASE && command <= CMD_FILTER_LAST) {
            PositionFilter = command - CMD_FILTER_BASE;
            RebuildList();
        } else if (command >= CMD_CHOOSE_TEAM_BASE && command <= CMD_CHOOSE_TEAM_LAST) {
            const int n = command - CMD_CHOOSE_TEAM_BASE;
            // A chosen team is loaded only if the challenge-league check lets it through and its
            // number is within 1..ValidTeamCount.
            if (!RefuseOtherTeamInChallenge() && n >= 1 && n <= g_League.ValidTeamCount()) LoadSigningTeam(n);
        }
        break;
    }
    g_ScreenCommand = 0;
    Draw();
}

void CFreeAgentAdminScreen::Run() {
    RunFreeAgentPageLoop(
        *this, [this] { OnLeftClickOnList(); }, [this] { OnRightClick(); }, [this](int command) { OnCommand(command); });
}

// The page is drawn once before the loop starts; after that the handlers do the drawing.
void RunFreeAgentAdminScreen() {
    CFreeAgentAdminScreen screen;
    screen.Draw();
    screen.Run();
}
