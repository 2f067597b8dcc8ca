#pragma once
// The screen before the first pitch of a shown game: both lineups with each
// batter's season (or postseason) line, or his hot or cold run, both
// starting pitchers, and "MATCHUPS": for every batting-order spot and for
// the pitchers, the team with the edge or "EVEN". From it the manager goes
// back to the lineups (only when a side's substitutions are his), cancels
// the game (it stays unplayed) or starts it.
//
//   CPregameScreen screen(game);
//   screen.Draw();
//   const bool backToLineups = screen.Run();
#include <string>

#include "display/ButtonPage.h"

class CGame;
class CPlayer;

// The edge of one matchup: 0 even (the larger value below 1.03 times the
// smaller; two zeros are even), else the side (1 away, 2 home) with more.
int MatchupEdge(int awayValue, int homeValue);
// A batter's value against the hand of the opposing starter (a starter's
// own value), 20 more when hot and 20 less when cold.
int MatchupValue(const CPlayer& player, const CPlayer* opposingStarter, bool isStarter);

// A batter's second line on the screen: "Season: .312, 24 HR, 88 RBI, 450 AB."
// ("Postseason: " in a postseason game) or his hot or cold run.
std::string PregameBatterLine(const CPlayer& player, bool postseason);
// A starter's: "Season: 22 GS, 12-7, 3.45 ERA." or his run.
std::string PregamePitcherLine(const CPlayer& player, bool postseason);

constexpr int CMD_PREGAME_BACK_TO_LINEUPS = 1;
constexpr int CMD_PREGAME_CANCEL = 2;

class CPregameScreen : public CButtonPage {
public:
    explicit CPregameScreen(CGame& game) : Game(game) {}

    void Draw();
    // True for "Back to Lineups"; "Cancel Game" has marked the game unplayable.
    bool Run();

    CGame& Game;

private:
    void DrawTeam(int side, int originX);
    void DrawMatchups();
};
