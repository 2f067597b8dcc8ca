#pragma once
// Everything a user reads as a rating, and every number by which the
// computer ranks players, derived from the rate lines. Run whenever a
// player's rates change (generation, import, editing, development, contract
// demands, the player screen, the scouting view). No allocation.

class CPlayer;

// Actual batting and pitching ratings (overall and by side) from the rate
// lines, and the shown talent copied from the true talent; for every player.
void ComputeDisplayRatings(CPlayer& player);
// True talent steps 1..5 from the overall rate lines as they stand (run
// ComputeDisplayRatings first to complete them), then the shown copies.
void ComputeFiveStepRatings(CPlayer& player);
// CPlayer::EraRating 0..10 from the ERA of CPlayer::SplitPitching.
void RateSplitEra(CPlayer& player);
// The values block, in the pitcher or batter form by CPlayer::IsPitcher;
// pitchers also get their ERA rating.
void ComputePlayerValues(CPlayer& player);
// Fielding rating at position p (1..9), with the fallbacks for positions he
// has no rating at; -1 is possible for a player without a rating at his own
// position. Positions outside 1..9 give 0.
int GetFieldingRating(const CPlayer& player, int position);

// The overall value of a pitcher before his role is applied: from his
// component ERA and the walk and strikeout ratings, with the bonus of a low
// ERA, at most 500. An ERA of 0.5 or less (the formula divides by it) earns
// the full 500 that any ERA just above it reaches.
int PitcherValueFromEra(double era, int walksRating, int strikeoutsRating);
