#pragma once
// "Transactions": the five levels of an organisation side by side (active
// roster, AAA, AA, A, disabled list); players move between them by drag and
// drop under the roster rules, and a drop on the release box releases one.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "display/PlayerList.h"
#include "teams/screens/TeamPage.h"

class CPlayer;

enum RosterListIndex : int {
    ROSTER_LIST_ACTIVE = 0,
    ROSTER_LIST_AAA = 1,
    ROSTER_LIST_AA = 2,
    ROSTER_LIST_A = 3,
    ROSTER_LIST_DL = 4,
    ROSTER_DROP_RELEASE = 6,
};
constexpr int kRosterListCount = 5;

// Why a move from list a to zone b is refused (two lines), or nothing.
struct RosterRefusal {
    bool Refused = false;
    std::string Line1, Line2;
};
RosterRefusal CheckRosterMove(const CTeam& team, const CPlayer& player, int from, int to);
// What a release costs the team: the rest of this season's salary and the
// further contract years. Never negative; nothing while the season has no
// games.
int ReleaseCost(int gamesPerTeam, int gamesPlayed, int salary, int yearsLeft);

class CRosterScreen : public CTeamPage {
public:
    explicit CRosterScreen(CTeam& team);
    ~CRosterScreen() override;

    void Draw() override;
    bool DragAndDrop();
    void OpenPlayerViewer(int playerId);
    // The list (0..4) or release box (6) at the point, or -1.
    static int GetDropZone(int x, int y);
    // Moves under the rules, or shows why not; a move off the active roster
    // that leaves the team unable to play says so at once.
    void MovePlayer(int playerId, int from, int to);
    // True when the player was released.
    bool ReleaseWithCost(int playerId);
    // False when the block is full.
    bool AddToList(int playerId, int list);
    void RemoveFromList(int playerId, int list);
    void RebuildLists();

    std::array<std::unique_ptr<CPlayerList>, kRosterListCount> Lists;

protected:
    void TellIfShort(const std::vector<int>& emptyBefore);
    void HandleClick() override;
    void OnCommand(int command) override;
    void BeforeNews() override;
    void OnLeave() override;
};
