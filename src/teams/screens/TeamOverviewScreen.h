#pragma once
// The team's first page ("Roster"): name, logos and control mode, record
// and standing, the roster by level under tabs and the players who may
// become free agents after the season, the organisation's hot and cold
// players and its best single-game line of the week.
#include <array>
#include <memory>
#include <string>

#include "display/PlayerList.h"
#include "teams/screens/TeamPage.h"

// The standing texts of the header.
std::string GamesBehindText(double gamesBehind);  // "-", "3", "2.5", ".5"
std::string StreakText(int streak);               // "W3", "L2", " "
// "W : First Last" / "L : First Last" of a played game from one side; empty
// when the pitcher's id is 0 or names no player.
std::string DecisionText(int pitcherId, bool won);

constexpr int CMD_OVERVIEW_BOX_SCORE_BASE = 30000;  // + game id

// The "HOT" and "NOT" pictures (300 x 100) at the tops of their panels; the
// lists of hot and cold players start below them, never on them.
inline constexpr int kFormPictureX = 635, kHotPictureY = 215, kColdPictureY = 420;
inline constexpr int kFormPictureWidth = 300, kFormPictureHeight = 100;

class CTeamOverviewScreen : public CTeamPage {
public:
    // Builds the lists and draws the page; the caller has loaded the park
    // background and the menus.
    explicit CTeamOverviewScreen(CTeam& team);

    void Draw() override;
    void OpenPlayerViewer(int playerId);
    void RebuildLists();
    CPlayerList& CurrentList() { return *Lists[Tab]; }

    static constexpr int kFreeAgentList = 5;
    std::array<std::unique_ptr<CPlayerList>, 6> Lists;
    int Tab = 0;

protected:
    bool ClearsCommandAtPassStart() override;
    void BeforeLeftClick() override;
    void OnKey(int key) override;
    void HandleClick() override;
    void OnCommand(int command) override;
    bool EndsLoop(int command) const override;

private:
    void DrawHeader();
    void DrawRosterArea();
    void DrawFreeAgentArea();
    void DrawGamePanels();
    void DrawTodaysGames();
    void DrawLastGames();
    void MarkHotAndCold();
    void DrawHotAndCold();
    void DrawLineOfTheWeek();
};
