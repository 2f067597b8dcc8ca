#pragma once
// The "PLAYER TRADE" page: a manager picks an offering and a receiving team,
// puts up to five players on each side, reads the receiving team's
// weaknesses and its comments on the offer, and completes the trade when the
// receiving team accepts.
#include <functional>
#include <memory>

#include "display/ScreenButton.h"
#include "records/ItemArray.h"
#include "teams/TradeEvaluation.h"
#include "teams/TradeProposal.h"

class CTeam;

// Commands of the page.
inline constexpr int TRADE_CMD_ADD_OFFERED = 1;
inline constexpr int TRADE_CMD_ADD_REQUESTED = 2;
inline constexpr int TRADE_CMD_CHOOSE_RECEIVING = 3;
inline constexpr int TRADE_CMD_CHOOSE_OFFERING = 4;
inline constexpr int TRADE_CMD_COMPLETE = 5;
inline constexpr int TRADE_CMD_CLEAR_OFFERED_BASE = 10;    // + slot 0..4
inline constexpr int TRADE_CMD_CLEAR_REQUESTED_BASE = 20;  // + slot 0..4
inline constexpr int TRADE_CMD_FIND_BY_NAME = 30;
inline constexpr int TRADE_CMD_FIND_BY_RATINGS = 31;
inline constexpr int TRADE_CMD_PLAYER_BASE = 5000;         // + player id

class CTradeScreen : public CObject {
public:
    // Whether the person at the screen may act for a team (its password,
    // where it has one); the shell supplies it.
    using TeamAccess = std::function<bool(const CTeam&)>;

    // The first human-managed team (team 1 when there is none) offers; no
    // receiving team yet.
    explicit CTradeScreen(TeamAccess mayActFor);
    ~CTradeScreen() override;
    CTradeScreen(const CTradeScreen&) = delete;
    CTradeScreen& operator=(const CTradeScreen&) = delete;

    void Draw();
    // The modal loop; returns with a main-menu command (2000..2999),
    // CMD_QUIT or CMD_BACK left in g_ScreenCommand.
    void Run();

    CScreenButtonArray Buttons;  // owned, rebuilt by every draw
    std::unique_ptr<CTeam> OfferingTeam;
    std::unique_ptr<CTeam> ReceivingTeam;  // null until chosen
    CTradeProposal Proposal;
    CTradeEvaluation Evaluation{};
    int FocusIndex = 0;

private:
    void DrawSide(bool offering, int left);
    void DrawComments();
    void OnCommand(int command);
    void AddPlayer(bool offering);
    void ChooseSideTeam(bool offering);

    TeamAccess mayActFor_;
};

// Opens the page unless a locked internet league refuses the commissioner
// password; leaves the ending command in g_ScreenCommand.
void RunTradeScreen(CTradeScreen::TeamAccess mayActFor);
