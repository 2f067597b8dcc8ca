#pragma once
// "Pitching staff": the active roster's pitchers beside the staff in six
// panels (rotation, spot starter, mop-up, middle, set-up, closers), seventeen
// spots in all, filled by drag and drop; the rotation size, the next starter
// and the computer's staff on buttons.
#include "teams/screens/TeamTablePage.h"

constexpr int kStaffSpotCount = 17;
constexpr int kSpotStarterSpot = 6;

// The top of a spot's row (0 outside 1..17).
int GetStaffSpotTop(int spot);

class CPitchingStaffScreen : public CTeamTablePage {
public:
    // Builds the list and draws the page.
    explicit CPitchingStaffScreen(CTeam& team);

    void Draw() override;
    void DrawStaff();

    int GetSpotPlayer(int spot) const override;
    // Spot 6 then asks for the spot starter's share of starts.
    void SetSpotPlayer(int spot, int playerId) override;
    // Spot 6 also clears the share.
    void ClearSpot(int spot) override;
    // Exchanges with an occupied target, else moves.
    void MoveSpot(int from, int to) override;
    int HitTestSpot(int x, int y) const override;

protected:
    void OnPageCommand(int command) override;

private:
    std::uint16_t* Slot(int spot);
};
