#pragma once
// Sort predicates over players, for ShellSortArray (records/Sorting.h): each
// compares two players on one key and returns -1 when the first goes first,
// else 0, in the direction of g_SortDescending. The full list, with the key
// of each, is the table in records/PlayerSortKeys.inc.
//
// Keys of the scratch lines (CPlayer::SplitBatting, SplitPitching) and of
// CPlayer::SelectionScore are read as the caller left them; the fielding
// predicates read the line of position g_SortPosition; the career predicates
// add up both players' history at every comparison.

class CPlayer;
struct FieldingLine;

// The fielding line of position g_SortPosition that the fielding predicates
// read; a position outside the player's lines reads as an empty line.
const FieldingLine& FieldingLineAtSortPosition(const CPlayer& player);

// The tie-break chain: position, then pitcher role, then last name, every
// link in the direction of g_SortDescending.
int ComparePlayersByPosition(const CPlayer* first, const CPlayer* second);
int ComparePlayersByPitcherRole(const CPlayer* first, const CPlayer* second);
// Byte order of the last names (upper case before lower case).
int ComparePlayersByLastName(const CPlayer* first, const CPlayer* second);

#define PLAYER_SORT_KEY(name, ...) int name(const CPlayer* first, const CPlayer* second);
#define PITCHER_SORT_KEY(name, ...) int name(const CPlayer* first, const CPlayer* second);
#include "records/PlayerSortKeys.inc"
#undef PLAYER_SORT_KEY
#undef PITCHER_SORT_KEY
