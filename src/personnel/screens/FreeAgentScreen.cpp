/*
 * Runs the free-agent period page for one offering team at a time; that team is held in Team and
 * loaded by number from the league files. Run passes RunFreeAgentPageLoop three callbacks: a left
 * click on a row views the player, a right click opens a contract offer, and every other command
 * goes to OnCommand. OnCommand first lets the player list take its sort commands. Round-settling
 * commands run inside a CRedrawingFreeAgencyView, so each notice they raise first redraws the page
 * from the saved files. Every draw rebuilds the buttons and recomputes the team's needs, and
 * RebuildList follows each change of team, filter or pool.
 */
#include "personnel/screens/FreeAgentScreen.h"

#include <functional>
#include <span>
#include <string>
#include <utility>

#include "display/Boxes.h"
#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/MenuBar.h"
#include "display/Panels.h"
#include "display/Text.h"
#include "display/TextViewer.h"
#include "personnel/FreeAgency.h"
#include "personnel/TeamNeeds.h"
#include "personnel/screens/FreeAgentCallPoints.h"
#include "personnel/screens/FreeAgentPageLoop.h"
#include "reports/FreeAgentReports.h"
#include "reports/ReportFile.h"
#include "personnel/screens/FreeAgentPanels.h"
#include "records/Sorting.h"
#include "players/screens/ContractOfferScreen.h"
#include "players/screens/PlayerScreen.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/Team.h"
#include "teams/RosterLevels.h"
#include "records/ScoutingView.h"

namespace {

// While the screen settles rounds, each notice of the period first redraws
// the page as it stands (its round), then goes to the view it replaced.
class CRedrawingFreeAgencyView : public CFreeAgencyView {
public:
    // Installs itself as the global free-agency view in its constructor and restores the previous
    // view in its destructor. Its lifetime therefore bounds the redraw behaviour, and copying is
    // deleted so the restore happens only once.
    explicit CRedrawingFreeAgencyView(std::function<void()> redraw)
        : Previous(GetFreeAgencyView()), Redraw(std::move(redraw)) {
        SetFreeAgencyView(this);
    }
    ~CRedrawingFreeAgencyView() override { SetFreeAgencyView(Previous); }
    CRedrawingFreeAgencyView(const CRedrawingFreeAgencyView&) = delete;
    CRedrawingFreeAgencyView& operator=(const CRedrawingFreeAgencyView&) = delete;

    // Redraws before forwarding, so the notice appears over the page as the files now stand. With
    // no previous view, the notice only redraws the page.
    void Notice(const std::string& line1, const std::string& line2) override {
        Redraw();
        if (Previous) Previous->Notice(line1, line2);
    }
    void Working(const std::string& text) override {
        if (Previous) Previous->Working(text);
    }
    void PhaseChanged() override {
        if (Previous) Previous->PhaseChanged();
    }

private:
    CFreeAgencyView* Previous;
    std::function<void()> Redraw;
};

} // namespace

// The team and its staff are loaded before the list is built, because MakeFreeAgentList lists the
// free agents for that team.
CFreeAgentScreen::CFreeAgentScreen() : Team(std::make_unique<CTeam>()) {
    OfferingTeamNumber = FirstHumanTeamNumber();
    Team->Load(OfferingTeamNumber);
    Team->LoadStaff();
    RebuildList();
    TeamMenu = MakeTeamMenu("Select Offering Team");
    BuildFreeAgentPool();
}

// The buttons are raw pointers owned by the array, and the free-agent pool is cleared when the
// page closes.
CFreeAgentScreen::~CFreeAgentScreen() {
    Buttons.DeleteAll();
    g_FreeAgentPool.SetSize(0);
}

void CFreeAgentScreen::RebuildList() {
    PlayerList = MakeFreeAgentList(*Team, PositionFilter, PlayerList.get());
}

void CFreeAgentScreen::DrawHelpPanel() {
    SelectPanelTile(0);
    DrawPanel(15, 620, 570, 45, 200);
    // The offer help shows during the period and also whenever no draft is pending. Only when the
    // period is over and the draft is on does the page show the draft button instead. That
    // button's command, 2018, lies in the loop's 2000 to 2299 range, so clicking it ends the loop
    // and hands the command back to the main menu.
    if (g_League.InFreeAgency || !g_League.InDraft) {
        PaintShadowed(305, 625, "Right-click on player to make offer.", 5, COLOUR_WHITE, 6);
        PaintShadowed(305, 645, "Left-click on player to open player viewer.", 5, COLOUR_WHITE, 6);
        return;
    }
    PaintShadowed(305, 625, "Free Agent Period is over!", 5, COLOUR_WHITE, 6);
    Buttons.Add(new CScreenButton(235, 645, 375, 665, CMD_FA_AMATEUR_DRAFT, "Amateur Draft"));
}

void CFreeAgentScreen::Draw() {
    // Fills the global g_FreeAgencyTeamNeeds for the work team before drawing, because the side
    // panel's weakness lines read it.
    ComputeFreeAgencyTeamNeeds(*Team);
    DrawPage(*Team, g_FreeAgencyTeamNeeds, *PlayerList);
}

// Draws from a fresh copy loaded from the files, because during a round Team may hold another
// team. The needs go into a local table so the global one is left alone.
void CFreeAgentScreen::DrawAsSaved() {
    CTeam shown;
    shown.Load(OfferingTeamNumber);
    shown.LoadStaff();
    TeamNeedTable needs{};
    // The sort direction is saved before computing strengths and building the list, and restored
    // afterwards, so the page's sort order comes back unchanged.
    const int direction = g_SortDescending;
    ComputeTeamStrengths(shown, needs);
    const auto list = MakeFreeAgentList(shown, PositionFilter, PlayerList.get());
    g_SortDescending = direction;
    DrawPage(shown, needs, *list);
}

void CFreeAgentScreen::DrawPage(const CTeam& team, const TeamNeedTable& needs, CPlayerList& list) {
    // The round buttons belong to the period: once it is over only the
    // reports stay.
    const std::pair<int, const char*> bottom[] = {{CMD_FA_COMPUTER_OFFERS, "Computer Offers"},
                                                  {CMD_FA_FINISH_ROUND, "Finish Round"},
                                                  {CMD_FA_FINISH_ALL, "Finish All Rounds"},
                                                  {CMD_FA_REPORT, "Free Agents Report"},
                                                  {CMD_FA_DISPLAY_OFFERS, "Display Offers"},
                                                  {CMD_FA_SIGNINGS_LOG, "Signings Log"}};
    constexpr std::size_t kRoundButtons = 3;
    // Outside the period the span skips the first three entries, leaving only the three report
    // buttons.
    const std::span<const std::pair<int, const char*>> shown =
        g_League.InFreeAgency ? std::span(bottom) : std::span(bottom).subspan(kRoundButtons);
    BeginFreeAgentPage(Buttons, shown, 150, 164, list, PositionFilter);
    DrawHelpPanel();

    // During the period the status shows the round out of five, for example "Round : 3/5".
    const std::string status = g_League.InFreeAgency
                                   ? "Round : " + std::to_string(g_League.FreeAgentRound) + "/5"
                                   : std::string("Finished !");
    DrawTeamSidePanel({"FREE AGENT DRAFT", status, "CURRENT OFFERING TEAM"}, team, needs);

    FinishFreeAgentPage(Buttons, FocusIndex, *TeamMenu, list);
}

// A missing player id skips the viewer but still redraws. The scouting view is applied only when
// the coach system is on.
void CFreeAgentScreen::ViewPlayer(int playerId) {
    if (CPlayer* p = LeaguePlayer(playerId)) {
        ShowPlayerScreen(*p, nullptr, 1, 1);
        if (g_League.CoachSystemOn) ApplyScoutingView(*p, PlayerList->Scout);
    }
    Draw();
}

void CFreeAgentScreen::OnRightClick() {
    CPlayer* p = LeaguePlayer(PlayerList->HitTestPlayer());
    // Does nothing when the click hits no player or when the period is over.
    if (!p || !g_League.InFreeAgency) return;
    if (g_League.ComputerOffersMade) {
        ShowNotice("The computer has already placed his offers.", "You have to finish the round!");
    } else {
        CContractOfferScreen offer(*Team, *p, false);
        offer.Draw();
        offer.Run();
        // A quit chosen inside the offer screen returns without a redraw, so the loop can end on
        // it.
        if (g_ScreenCommand == CMD_QUIT) return;
        p->Save(p->PlayerId);  // his best offer is his record's
        ApplyScoutingView(*p, PlayerList->Scout);
    }
    Draw();
}

void CFreeAgentScreen::OnCommand(int command) {
    // List commands are handled first. A sort returns with no page redraw, and only commands the
    // list does not take fall through.
    switch (HandlePlayerListCommand(*PlayerList, command, LastSortColumn)) {
    case PlayerListCommandResult::Sorted: return;
    case PlayerListCommandResult::RedrawPage: Draw(); return;
    case PlayerListCommandResult::NotForList: break;
    }
    // This object lives until OnCommand returns, so every notice raised by the period steps below
    // redraws the page as the files stand.
    const CRedrawingFreeAgencyView notices([this] { DrawAsSaved(); });
    // After a command refused or a failed step the team is the folder's.
    const auto asOneStep = [this](const std::function<bool()>& periodCommand) {
        // When the step reports failure, the work team is reloaded from the files for the offering
        // team and the pool is rescouted for it.
        if (RunFreeAgencyStep(periodCommand)) return;
        Team->Load(OfferingTeamNumber);
        ScoutFreeAgentPool(*Team);
    };
    switch (command) {
    case CMD_FA_FINISH_ROUND:
        if (g_League.InFreeAgency) asOneStep([this] { return ResolveRound(*Team, OfferingTeamNumber); });
        else ShowNotice("Free agent signings are over !", "");
        // The list is rebuilt after a round, because signings change which players are free
        // agents.
        RebuildList();
        break;
    case CMD_FA_FINISH_ALL:
        if (AskYesNoToDestroy("ARE YOU SURE?", "")) {
            if (g_League.InFreeAgency) {
                asOneStep([this] {
                    FinishFreeAgency(*Team, OfferingTeamNumber);
                    return true;
                });
            } else {
                ShowNotice("Free agent signings are over !", "");
            }
        }
        RebuildList();
        break;
    case CMD_FA_SIGNINGS_LOG: ShowTextViewer(LeagueSubPath(fname::kNewsFolder, "agentlog.txt"), "Signings Log"); break;
    case CMD_FA_COMPUTER_OFFERS:
        if (g_League.ComputerOffersMade) ShowNotice("Computer has already offered !", "");
        else if (AskYesNoToDestroy("Have all human controlled teams", "made their offers?"))
            asOneStep([this] { return MakeComputerOffers(*Team, OfferingTeamNumber); });
        RebuildList();
        break;
    case CMD_FA_DISPLAY_OFFERS:
        WriteOffersReport();
        ShowTextViewer(LeagueSubPath(fname::kNewsFolder, "creport.txt"), "Best Offers");
        break;
    case CMD_FA_REPORT:
        ShowTextViewer(WriteFreeAgentsReport(false) ? ReportFilePath() : std::string(), "Free Agents");
        break;
    default:
        // Commands 300 to 319 set the filter to the command minus 300; for example, 305 filters on
        // code 5, "3B".
        if (command >= CMD_FILTER_BASE && command <= CMD_FILTER_LAST) {
            PositionFilter = command - CMD_FILTER_BASE;
            RebuildList();
        } else if (command >= CMD_CHOOSE_TEAM_BASE && command <= CMD_CHOOSE_TEAM_LAST) {
            // The challenge notice comes first, for any number. Command 3000 gives n = 0, which
            // the range check rejects, as it does any number above the league's team count.
            const int n = command - CMD_CHOOSE_TEAM_BASE;
            if (!RefuseOtherTeamInChallenge() && n >= 1 && n <= g_League.ValidTeamCount()) {
                OfferingTeamNumber = n;
                Team->Load(n);
                Team->LoadStaff();
                RebuildList();
            }
        }
        break;
    }
    // Every command that gets here redraws the page, including refused ones.
    Draw();
}

void CFreeAgentScreen::Run() {
    RunFreeAgentPageLoop(
        *this,
        [this] {
            // A hit test of 0 means the click landed on no row, so no player is viewed.
            if (const int id = PlayerList->HitTestPlayer()) ViewPlayer(id);
        },
        [this] { OnRightClick(); }, [this](int command) { OnCommand(command); });
}

// The screen is destroyed on return, which empties the pool; the ending command stays in
// g_ScreenCommand.
void RunFreeAgentScreen() {
    CFreeAgentScreen screen;
    screen.Draw();
    screen.Run();
}
