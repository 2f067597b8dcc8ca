#pragma once
// The strategy menus of the game screen: which items a prompt offers in the
// game's situation, their captions, numbers and places. The items' commands
// are the tactic codes the prompt stores.
#include <string>
#include <vector>

class CGame;

// What the game screen shows in its menu panel (CGame::MenuMode).
constexpr int MENU_PITCHING = 0;
constexpr int MENU_ALIGNMENT = 1;
constexpr int MENU_OFFENSE = 2;
constexpr int MENU_CONTINUE = 3;
constexpr int MENU_NONE = 4;  // a play is running

struct SGameMenuItem {
    std::string Caption;  // "3) Intentional BB"
    int Command = 0;      // the tactic code
    int Column = 0;
    int Row = 0;
};

// The items of the menu of this mode, numbered from 1 in the order shown.
std::vector<SGameMenuItem> GameMenuItems(const CGame& game, int mode);

// The heading of the menu panel (empty for the continue prompt).
std::string GameMenuHeading(const CGame& game, int mode);

// "NORMAL", "GUARD LINES", ... for an alignment code; empty for any other.
std::string AlignmentName(int alignment);
