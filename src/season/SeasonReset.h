#pragma once
// Back to the opening day of a season: the league's state, its news files,
// every team, coach and player, and the schedule. A plain reset throws the
// season in progress away and replays it; the new-year reset starts the
// season after it (only the change of year passes newYear).
class CLeague;
class CPlayer;

// False when the plain reset's step did not reach the folder (reported by
// the file layer; the league is then read again from its folder, as before).
bool ResetSeason(CLeague& league, bool newYear, bool updateRosters);

// The Hall of Fame test of a retiring player over his 25 history seasons
// (this season's line not added), against the league's thresholds.
bool IsHallOfFamer(const CPlayer& player, const CLeague& league);

// Age on the league's current date from a birth year above 1800 (less one
// while the birthday is still to come this year); the age as it stands for
// an unknown birth year.
int AgeOnCurrentDate(const CLeague& league, int birthYear, int birthMonth, int birthDay, int age);

// The award counts and the 16 bytes of single-game bests (from
// MostRunsInGame on) into their season-start copies, taken at the change of
// year, and back, when a plain reset discards the season.
void TakeSeasonStartCopies(CPlayer& player);
void RestoreSeasonStartCopies(CPlayer& player);
