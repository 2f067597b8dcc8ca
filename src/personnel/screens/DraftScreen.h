#pragma once
// The draft page: the pre-draft page (settings, order, log, reset), the
// draft page (the draftable players, the team on the clock, computer picks)
// and the custom-order page. A human manager picks by right-clicking a
// player; computer teams pick by the draft's own rules.
#include <memory>

#include "display/PlayerList.h"
#include "display/ScreenButton.h"
#include "personnel/DraftPicks.h"
#include "personnel/DraftState.h"
#include "records/ItemArray.h"

inline constexpr int CMD_DRAFT_CONTINUE = 1;
inline constexpr int CMD_DRAFT_RANDOM_ORDER = 2;
inline constexpr int CMD_DRAFT_CUSTOM_ORDER = 3;
inline constexpr int CMD_DRAFT_LOG = 4;
inline constexpr int CMD_DRAFT_RESET = 5;
inline constexpr int CMD_DRAFT_ROUNDS = 6;
inline constexpr int CMD_DRAFT_LEAGUE_KIND = 7;
inline constexpr int CMD_DRAFT_COMPUTER_PICK = 202;
inline constexpr int CMD_DRAFT_FINISH = 203;
inline constexpr int CMD_DRAFT_VIEW_LOG = 204;
inline constexpr int CMD_DRAFT_AUTODRAFT = 205;
inline constexpr int CMD_DRAFT_REPORT = 206;
inline constexpr int CMD_DRAFT_MODE = 208;
inline constexpr int CMD_DRAFT_SIDE_PANEL = 300;
inline constexpr int CMD_DRAFT_FILTER_BASE = 500;  // + draft position code; 500 all players

enum DraftPage : int { DRAFT_PAGE_PRE = 1, DRAFT_PAGE_DRAFT = 2, DRAFT_PAGE_CUSTOM_ORDER = 3 };

class CDraftScreen : public CObject {
public:
    // Loads "draft.dat"; a damaged file is reported and replaced by a fresh
    // fantasy set-up or amateur order.
    CDraftScreen();
    // Saves the draft state.
    ~CDraftScreen() override;
    CDraftScreen(const CDraftScreen&) = delete;
    CDraftScreen& operator=(const CDraftScreen&) = delete;

    void Draw();
    // The modal loop; returns with a main-menu command, CMD_QUIT or CMD_BACK
    // left in g_ScreenCommand.
    void Run();
    void BuildPool();

    CScreenButtonArray Buttons;  // owned
    std::unique_ptr<CDraftState> State;
    std::unique_ptr<CDraftPicks> Picks;
    std::unique_ptr<CPlayerList> List;
    int FocusIndex = 0;
    int Page = DRAFT_PAGE_PRE;
    int PlacedCount = 0;
    int PositionFilter = 0;
    bool IsFaded = false;
    bool ShowsDraftOrder = true;

private:
    void DrawPreDraftPage();
    void DrawDraftPage();
    void DrawCustomOrderPage();
    void OnCommand(int command);
    void OnRightClick();
    void RebuildPlayerList();
    void ResetDraft();
    void DrawButtons();
};

// Opens the draft page and runs it; the ending command stays in g_ScreenCommand.
// A draft on file that is not the one the league's phase runs (the amateur
// draft's file missing or damaged, say) is refused with a notice, untouched.
void RunDraftScreen();
