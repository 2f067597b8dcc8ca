#pragma once
// A player's season so far, appended to the story being written: a
// sentence on his batting or pitching line in one of several phrasings,
// for a pitcher his shutouts and complete games, and where he stands among
// his league's leaders. The caller begins and finishes the story.
#include <string>

class CPlayer;

// teamNumber: his team, whose league the rank sentences name. The leader
// ranks are computed anew first; a pitcher with fewer than 3 games or a
// batter with fewer than 20 at-bats gets nothing more.
void WriteSeasonSummary(CPlayer& player, int teamNumber);

// The hits (kind 1), doubles (2), triples (3) or home runs (4, its word
// drawn with RandomInt(4)) as a phrase: "no hits", "one double", "25 longballs".
std::string CountPhrase(int kind, int count);
