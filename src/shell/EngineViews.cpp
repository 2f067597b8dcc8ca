/*
 * Shows the engine's trade, draft and free-agency callbacks on the screen. Three view classes
 * override the engine's view interfaces, and each callback becomes a notice, a wait box, a yes/no
 * question or a rebuilt menu bar. One instance of each lives in this file for the whole run.
 * InstallEngineViews hands their addresses to the engine, and RemoveEngineViews hands it null
 * pointers, so any callback after removal has no screen view to reach.
 */
#include "shell/EngineViews.h"

#include "display/Boxes.h"
#include "display/Input.h"
#include "personnel/DraftState.h"
#include "personnel/FreeAgency.h"
#include "records/League.h"
#include "shell/MainMenu.h"
#include "teams/TeamLookups.h"
#include "teams/TradeProposal.h"

namespace {

class CScreenTradeView : public CTradeView {
public:
    void IncomingOffer(int receivingTeam, int proposingTeam) override {
        // The main loop opens the team's offers from the league's hand-off.
        ShowNotice("Incoming Trade Proposal for " + GetTeamNameById(receivingTeam),
                   "from " + GetTeamNameById(proposingTeam) + "!");
    }
    void OffseasonTradesRunning() override { ShowWaitBox("OFFSEASON TRADES"); }
};

class CScreenDraftView : public CDraftView {
public:
    void AmateurDraftOver() override { ShowNotice("Now continue with Spring Training!", "(League Menu)"); }
    bool FillMinorLeagues() override {
        // The engine takes the user's answer to this yes/no box as its decision whether to fill
        // the minor leagues.
        return AskYesNoToDestroy("Fill each team's minor leagues", "with fictional players?");
    }
};

class CScreenFreeAgencyView : public CFreeAgencyView {
public:
    void Notice(const std::string& line1, const std::string& line2) override { ShowNotice(line1, line2); }
    void Working(const std::string& text) override { ShowWaitBox(text); }
    // BuildMainMenu reads the league's InFreeAgency, InDraft and InitialDraft flags, so the League
    // menu shows the entry for the new phase only after this rebuild.
    void PhaseChanged() override { BuildMainMenu(); }
};

CScreenTradeView g_ScreenTradeView;
CScreenDraftView g_ScreenDraftView;
CScreenFreeAgencyView g_ScreenFreeAgencyView;

} // namespace

void InstallEngineViews() {
    SetTradeView(&g_ScreenTradeView);
    SetDraftView(&g_ScreenDraftView);
    SetFreeAgencyView(&g_ScreenFreeAgencyView);
}

void RemoveEngineViews() {
    SetTradeView(nullptr);
    SetDraftView(nullptr);
    SetFreeAgencyView(nullptr);
}
