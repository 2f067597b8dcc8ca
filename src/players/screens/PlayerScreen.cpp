#include "players/screens/PlayerScreen.h"

// The player screen itself is still to come; the screens that open a player
// already call here.
void ShowPlayerScreen(CPlayer& /*player*/, CTeam* /*team*/, int /*page*/, int /*subPage*/, bool /*editor*/) {}
