#pragma once
// "Lineups": the active roster's position players beside one of the four
// batting lineups; spots are filled, cleared and exchanged by drag and drop,
// a right click on a spot changes the player's position, and the computer
// can generate all four lineups from the depth charts.
#include "teams/screens/TeamTablePage.h"

class CTeam;

// Every spot of the variant holding the id: player and position cleared.
void ClearLineupPlayer(CTeam& team, int variant, int playerId);
// Every spot of the variant with that position code loses the code (the
// player stays).
void ClearLineupPosition(CTeam& team, int variant, int position);

class CTeamLineupsScreen : public CTeamTablePage {
public:
    explicit CTeamLineupsScreen(CTeam& team);

    void Draw() override;
    void DrawLineup();

    // Spots 1..9 of the shown variant.
    int GetSpotPlayer(int spot) const override;
    // Moves the player into the spot and asks his position.
    void SetSpotPlayer(int spot, int playerId) override;
    // Only the player leaves; the position code stays.
    void ClearSpot(int spot) override;
    // Exchanges player and position of the two spots.
    void MoveSpot(int from, int to) override;
    int HitTestSpot(int x, int y) const override;
    int HitTestSpotForViewer(int x, int y) const override;
    // Asks the position of the spot's player (when he is on the team's list).
    void ChangeSpotPosition(int spot);

    int Variant = 0;

protected:
    void BeforeLeftClick() override;
    void OnCommand(int command) override;
    void OnPageCommand(int command) override;

private:
    void AskPosition(int spot, const CPlayer& player);
};
