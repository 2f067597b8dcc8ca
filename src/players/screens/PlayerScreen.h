#pragma once
// Opening a player from any screen: his player screen on a page and
// sub-page, with the editor on or off, with the team he was opened from.
class CPlayer;
class CTeam;

void ShowPlayerScreen(CPlayer& player, CTeam* team, int page, int subPage, bool editor);
