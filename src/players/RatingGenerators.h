#pragma once
// The ratings a new player is born with, drawn by position into his overall
// rate lines (counts per 550) and his fielding, running and pitching ratings.
// Every draw goes through RandomInt and CoinFlip in a fixed order, so a seed
// gives the same player every time. The split lines are filled afterwards by
// the split step (RateSplits.h).
#include <cstdint>

class CPlayer;

// Generation switches, set by the player generators before each player.
// No-star: the draws that could make a batter or pitcher exceptional come
// from the ordinary end of their range. Star: batting average, home runs and
// walks come from the top of their range, and middle infielders get no
// outfield ranges.
extern std::uint8_t g_NoStarTalent;
extern std::uint8_t g_StarProspect;

inline constexpr int kPitcherRoleStarter = 1;
inline constexpr int kPitcherRoleMiddleReliever = 2;
inline constexpr int kPitcherRoleCloser = 3;

// Position 1 draws a pitcher's role (55 in 120 starters, 50 middle relievers,
// the rest closers); 2..9 run the position generators; anything else does
// nothing.
void GeneratePositionRatings(CPlayer& player, int position);
void GeneratePitcher(CPlayer& player, int role);
void GenerateCatcher(CPlayer& player);
void GenerateFirstBaseman(CPlayer& player);
void GenerateSecondBaseman(CPlayer& player);
void GenerateThirdBaseman(CPlayer& player);
void GenerateShortstop(CPlayer& player);
void GenerateLeftFielder(CPlayer& player);
void GenerateCenterFielder(CPlayer& player);
void GenerateRightFielder(CPlayer& player);

// The six batting draws, each shifted by the position's modifier m.
void GenerateBattingAverage(CPlayer& player, int m);
void GenerateDoubles(CPlayer& player, int m);
void GenerateTriples(CPlayer& player, int m);
void GenerateHomeRuns(CPlayer& player, int m);
void GenerateWalks(CPlayer& player, int m);
void GenerateStrikeouts(CPlayer& player, int m);

// Fielding percentage at every position (defaults, then `fieldingPct` at
// `position`) and the ranges: the player's own range for middle infielders
// and outfielders from his speed, and the secondary positions he can cover.
void GenerateFieldingRatings(CPlayer& player, int position, double fieldingPct);
// Bunting, and triples and stealing made to fit the player's speed.
void FinishBatterRatings(CPlayer& player);
