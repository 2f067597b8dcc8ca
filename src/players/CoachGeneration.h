#pragma once
// New coaches and scouts: the six staff members of every team and a pool of
// free coaches for a new league, a replacement for each one who retires and
// one on request from the hiring screen. Each is a record of "coaches.dat";
// a new coach takes the record of the first retired one, so the file does
// not grow while coaches retire.
#include <functional>
#include <string>

class CCoach;

// Staff role 1..6 (hitting coach, pitching coach, scouting director, AAA, AA
// and A manager) to the job that fills it.
int JobOfStaffRole(int role);

// The skills (by job and experience) and the value of a coach.
void GenerateCoachSkills(CCoach& coach);

// An employed coach of job 1..4 with a contract, written to his record; not
// placed on any team. Returns his id. The name lists must be loaded.
int GenerateStaffMember(int job);

// Shows the name of a coach made on request ("Generated " + name).
using CoachNotice = std::function<void(const std::string& line1, const std::string& line2)>;

// A coach without a team and without a contract. With a notice, his name is
// shown. Returns his id. The name lists must be loaded.
int GenerateFreeCoach(int job, const CoachNotice& announce = {});

// The six staff members of every team (the team's staff ids name them) and
// 24 free coaches: 4 hitting coaches, 4 pitching coaches, 4 scouts and 12
// minors managers. The progress callback gets the per cent done.
void GenerateAllCoaches(const std::function<void(int percent, const char* text)>& progress = {});

// One free coach for one who retires, never announced.
int GenerateReplacementCoach(int job);
// "Create Coach" of the hiring screen: a free coach, announced.
int GenerateCoachOnRequest(int job, const std::function<void(const char* text)>& showWaitBox = {},
                           const CoachNotice& announce = {});
