#pragma once
// Picks one player of a team for the trade page: the team's organisation in
// a player list, seen by another team's scouting director, with position
// filters. A right click on a row chooses the player. A popup over the
// faded trade screen, laid anew at every drawing and lifted as it closes.
#include <memory>

#include "display/PlayerList.h"
#include "display/PopupBackdrop.h"
#include "display/ScreenButton.h"
#include "records/ItemArray.h"

class CTeam;

inline constexpr int PICKER_CMD_FILTER_BASE = 300;  // + roster position code; 300 all players

class CTradePlayerPicker : public CObject {
public:
    // The popup's frame: its buttons, list and scrollbar lie inside.
    static constexpr plat::Rect kArea{200, 130, 624, 545};

    CTradePlayerPicker(CTeam& team, CTeam& scoutTeam);
    ~CTradePlayerPicker() override;
    CTradePlayerPicker(const CTradePlayerPicker&) = delete;
    CTradePlayerPicker& operator=(const CTradePlayerPicker&) = delete;

    void Draw();
    // The chosen player's id, or 0 for Cancel, Escape or a closed window.
    int Run();
    void Rebuild();

    CScreenButtonArray Buttons;  // owned
    CTeam& Team;
    CTeam& ScoutTeam;
    int FocusIndex = 0;
    int Filter = 0;  // 0 all players, else a roster position code 2..13
    std::unique_ptr<CPlayerList> List;

private:
    int Choose();

    CPopupBackdrop Backdrop{kWholeScreen};
    int lastSortCommand_ = kFirstSortCommand;
};
