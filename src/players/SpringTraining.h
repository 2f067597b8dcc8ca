#pragma once
// What a spring-training plan does to a player: a new position or pitcher
// role, the trained areas (more than 5 points train an area up, fewer let it
// decline, 5 is neutral) with their news lines, and a general growth pass
// driven by the quality of the team's hitting or pitching coach.

class CPlayer;
class CTeam;
class CTrainingPlan;

// The player and the plan change in place (the young bonus adds points to
// the plan); the team gives the coach and the development news. A plan
// naming a position (batters, 1..9) or role (pitchers, 1..3) out of range is
// refused whole, with a news line.
void TrainBatterInSpring(CPlayer& player, CTeam& team, CTrainingPlan& plan);
void TrainPitcherInSpring(CPlayer& player, CTeam& team, CTrainingPlan& plan);
// The routine that fits the player.
void TrainPlayerInSpring(CPlayer& player, CTeam& team, CTrainingPlan& plan);

// 1..10: the team's hitting coach's (batters) or pitching coach's skill, 1
// without one, 5 for everybody with the coach system off.
int SpringCoachQuality(const CPlayer& player, const CTeam& team);
