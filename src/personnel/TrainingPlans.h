#pragma once
// Spring training: the plan of every player of the league (20 points over
// four areas of his kind, 5 more for a new position or role), the coaching
// staff's proposal for a team, the run that trains every team and ends the
// preseason, and the exchange file of one team's plans between the copies
// of an internet league ("EXPIMP/TEAMST<n>.EXP": int32 count, then one
// 40-byte plan per player).
#include <string>
#include <vector>

#include "records/TrainingPlan.h"

class CPeriodView;
class CPlayer;
class CTeam;

inline constexpr int kTrainingPoints = 20;
inline constexpr int kLessonCost = 5;

// The four areas of a player's kind, in the order the screen shows them:
// batters contact, power, strike zone, defense; pitchers pure stuff,
// velocity, control, stamina.
std::int32_t* PlanArea(CTrainingPlanRecord& plan, bool pitcher, int area);
std::int32_t PlanAreaValue(const CTrainingPlanRecord& plan, bool pitcher, int area);
// 20 less the four areas, less 5 for a lesson; negative for a plan over
// its budget.
int PointsLeft(const CTrainingPlanRecord& plan, bool pitcher);
// Whether a lesson of this code can reach spring training: batters a field
// position 2..9, pitchers a role 1..3, or 0 for none.
bool IsValidLesson(int lesson, bool pitcher);

// One plan per element of g_Players: element i is the plan of player id i+1.
class CTrainingPlanSet {
public:
    // From "Spring.dat"; a missing file or record gives a plan of zeros.
    void Load();
    // "Spring.dat" written whole: record 0 unused, record i+1 the plan of
    // element i. False when the write failed (reported).
    bool Save() const;
    // The plan of player id (1-based), or null outside the set.
    CTrainingPlanRecord* GetPlan(int playerId);
    const CTrainingPlanRecord* GetPlan(int playerId) const;
    int GetPointsLeft(int playerId) const;
    int Size() const { return static_cast<int>(Plans.size()); }

    std::vector<CTrainingPlanRecord> Plans;
};

// The coaching staff's proposal for the listed players of a team whose plans
// still stand at 5 in each area; never changes a lesson.
void AskCoachingStaff(CTrainingPlanSet& plans, CTeam& team);
// Trains every team by the plans (the computer teams by their staff's
// proposal), writes each team's spring-training news, saves players and
// teams, offers each human team its news, and clears the spring-training
// flag. The plans the training raises stay in the set for the caller to save.
// A caller that saves every player of the league right after (the computer's
// whole off-season) passes PlayersSavedByCaller: each team's players are
// then not written on their own first.
enum class SpringPlayerSave { PerTeam, PlayersSavedByCaller };
void RunSpringTraining(CTrainingPlanSet& plans, CPeriodView& view,
                       SpringPlayerSave playerSave = SpringPlayerSave::PerTeam);

// "EXPIMP/TEAMST<n>.EXP" of the league folder.
std::string TrainingPlanExchangePath(int teamNumber);
// The team's organisation plans written whole; "Export done :" or "Could
// not create file :" with the path.
bool ExportTeamPlan(const CTrainingPlanSet& plans, int teamNumber, CPeriodView& view);
// Checks a whole exchange file for the team: the count against the size,
// every player id in the team's organisation (ids the set holds), lessons
// of the player's kind, areas 0..20 and no plan over its budget. Empty
// error when it is sound.
std::vector<CTrainingPlanRecord> ParseTrainingPlanExchange(const std::string& bytes, const CTeam& team,
                                                           const CTrainingPlanSet& plans, std::string& error);
// Reads the team's file into the set; a missing file gives "Could not open :",
// a damaged one is refused whole with a notice naming it and no plan changes.
bool ImportTeamPlan(CTrainingPlanSet& plans, int teamNumber, CPeriodView& view);
