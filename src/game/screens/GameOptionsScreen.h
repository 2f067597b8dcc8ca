#pragma once
// "GAME OPTIONS": the first screen of a game shown on the screen. It decides
// for this game who manages each side's offense, defense, substitutions and
// base running (the computer or the team's manager), the park, the DH rule,
// the warm-up rule and the out-of-town scoreboard; the play-by-play speed is
// the league's and is saved with it. In a challenge league a computer team's
// roles stay with the computer. The dialog cannot be cancelled: Escape and
// "CONTINUE" both keep every choice.
//
//   CGameOptionsScreen options(game);
//   options.Draw();
//   options.Run();
#include <string>

#include "display/ButtonPage.h"
#include "display/PopupBackdrop.h"

class CGame;

// "Very Slow" (1) .. "Very Fast" (5); a value outside 1..5 reads as the
// nearest of them.
std::string PlayByPlaySpeedName(int speed);
// The next speed: 1..5 in turn, 5 wraps to 1 (an odd value is held to 1..5 first).
int NextPlayByPlaySpeed(int speed);
// "Computer", or the team's manager name ("Human" when it has none).
std::string RoleHolderText(const CGame& game, int side, bool human);

constexpr int CMD_GAME_OPTIONS_SCOREBOARD = 13;

class CGameOptionsScreen : public CButtonPage {
public:
    explicit CGameOptionsScreen(CGame& game);

    void Draw();
    void Run();

    CGame& Game;

private:
    void Act(int command);
    CPopupBackdrop backdrop_;
};
