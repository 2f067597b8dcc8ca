#pragma once
// A player's batting side from his rows of "batting.csv": the last-year
// line of the import year and its platoon splits, the seasons before it as
// history, the position written in the row, the batting talent of the
// season and rookie imports, and the per-550 rates the games use.
#include <string>

class CPlayer;
struct SDatabaseRows;

// The one-player import: history of the seasons before the import year,
// the last-year line of that year, his position and seasons of service.
void ImportBatting(int importYear, const std::string& id, CPlayer& player, const SDatabaseRows& rows);
// The season and rookie imports: every season of his rows in the history,
// the position of his first row of the import year, and the batting talent.
void ImportBattingWithTalent(int importYear, const std::string& id, CPlayer& player, const SDatabaseRows& rows);
// "P" 1, "C" 2, "1" 3, "2" 4, "3" 5, "S" 6, "L" 7, "O" 8, "R" 9, "D" 10; else 0.
int ParsePositionLetter(char letter);
// The position of the row's position text; -1 leaves the position as it
// is (a text of "/" and "*" only). Empty: 10, the designated hitter.
int PositionOfText(const std::string& text);
// The three per-550 batting rate blocks from the last-year line and splits.
void RateImportedBatting(CPlayer& player);
// The platoon blocks become scaled copies of the overall block.
void ApplyBattingPlatoonSplit(CPlayer& player);
// Last year's at-bats against right-handers (two thirds) and left-handers
// (one third), rounded half up: 100 gives 67 and 33, 2 gives 1 and 1.
int RightHandedShare(int atBats);
int LeftHandedShare(int atBats);
