#pragma once
// The newspaper story of a long injury of a valuable player, written as the
// game applies the injury: a headline, the dateline, how it happened (by
// the play that caused it), the diagnosis, his season so far and, for a
// pitcher whose career is over, his career record.
class CGame;
class CPlayer;
class CTeam;

// cause: the injury play type (game/InGameInjuries.h); team: his team as the
// game holds it. Nothing is written for a player without an injury type.
void WriteSeasonEndingInjuryStory(int cause, CPlayer& player, const CTeam& team, const CGame& game);
