#pragma once
// What player development works on: six rating groups per player, each with
// a true talent grade 1..5 whose band of per-550 rates the group's rates are
// pulled towards; the tests that say whether a group may still rise or fall;
// a player's development type and peak age; and the two sudden events that
// move several grades at once.

class CPlayer;
class CTeam;

// Rating groups; the same numbers serve batters and pitchers. Raising a group
// always makes the player better in it.
enum RatingGroup : int {
    RATING_GROUP_HITS = 1,
    RATING_GROUP_DOUBLES = 2,
    RATING_GROUP_TRIPLES = 3,
    RATING_GROUP_HOMERS = 4,
    RATING_GROUP_WALKS = 5,
    RATING_GROUP_STRIKEOUTS = 6,
};
inline constexpr int kRatingGroupCount = 6;

// Index of a group's grade in the talent arrays, which are ordered hits,
// doubles, triples, homers, strikeouts, walks; -1 outside 1..6.
int TalentIndex(int group);
// The true talent grade of the group on the player's side (pitching for a
// pitcher); a reference into the player. The group must be 1..6.
unsigned char& TrueTalent(CPlayer& player, int group);
int TrueTalentOf(const CPlayer& player, int group);

// Band ends of grade 1..5 in group 1..6, in per-550 units (group 1 as an
// average); 0 for a grade or group out of range.
double BatterBandHigh(int group, int grade);
double BatterBandLow(int group, int grade);
double PitcherBandHigh(int group, int grade);
double PitcherBandLow(int group, int grade);

// The group's overall rate (group 1 the average) on the player's side.
double OverallRate(const CPlayer& player, int group);

// The overall rate lies beyond the band of the true grade on its weak side
// (may still rise) or on its strong side (may still fall); strict tests.
bool CanRaiseRatingGroup(const CPlayer& player, int group);
bool CanLowerRatingGroup(const CPlayer& player, int group);

// 1..4 from the birth date; fixes the age a decline may begin.
int DevelopmentType(const CPlayer& player);
// The age at which decline may begin for each development type 1..4.
int DeclineAge(int developmentType);
// The player's peak age, fixed for his life.
int PeakAge(const CPlayer& player);

// Sudden talent changes, with their news lines to the team's development
// news; both end by recomputing the derived ratings and values.
void TalentBreakthrough(CPlayer& player, CTeam& team);
void TalentSlump(CPlayer& player, CTeam& team);
