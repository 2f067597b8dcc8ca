#pragma once
// The upkeep of players at the end of every simulated day: birthdays, the
// countdown of injuries and disabled-list stays, positions learned by
// playing, pitchers' rest and pitch limits; and, per computer-managed team,
// the moves of injured players to and from the disabled list.
#include <cstdint>

class CPlayer;
class CTeam;

// Run for every player of the league after the date has advanced, in this order.
void AdvancePlayerAgeOnBirthday(CPlayer& player);
void UpdatePlayerInjuryDay(CPlayer& player);
void UpdatePitcherRest(CPlayer& player);
// All three for one player (empty slots excepted).
void RunDailyPlayerUpkeep(CPlayer& player);

// The five-day pitch limit of a pitcher: by role and duration rating, scaled
// by the era's pitcher endurance (-2 "Weak" .. 2 "Very Good") where the
// rating's limit is not fixed.
int DailyPitchLimit(const CPlayer& pitcher, int pitcherEndurance);

// Players of team.Players with the injured status.
int CountInjuredPlayers(const CTeam& team);
// Another player of team.Players has the same primary position.
bool HasPositionMate(const CPlayer& player, const CTeam& team);
// ManageInjuredPlayers would release a player of team.Players (an injury
// that ends his career): the one move it makes that takes a player, as the
// team's scout saw him, out of the organisation.
bool ReleasesInjuredPlayers(const CTeam& team);
