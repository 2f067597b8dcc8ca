#pragma once
// "Free Agents after this Season": a box over the front office page naming
// the team's players whose contracts end with this season; each name opens
// the player screen.
#include <vector>

#include "display/ScreenButton.h"
#include "records/ItemArray.h"

class CTeam;
class CPlayer;

// In list order: one contract year left, at least 4 seasons of service and
// no extension signed.
std::vector<CPlayer*> PlayersLeavingAfterThisSeason(const CTeam& team);

class CPossibleFreeAgentsPopup : public CObject {
public:
    explicit CPossibleFreeAgentsPopup(CTeam& team) : Team(team) {}
    ~CPossibleFreeAgentsPopup() override;
    CPossibleFreeAgentsPopup(const CPossibleFreeAgentsPopup&) = delete;
    CPossibleFreeAgentsPopup& operator=(const CPossibleFreeAgentsPopup&) = delete;

    void Draw();
    // 0 when closed (OK, Escape or the window closing).
    int Run();

    CScreenButtonArray Buttons;  // owned
    CTeam& Team;
    int FocusIndex = 0;
};
