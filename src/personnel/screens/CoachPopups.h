#pragma once
// The small popups of the coach and spring-training screens: the staff job
// of a coach, and the position or role a player is to learn.
#include <string>

class CCoach;

// One of the six staff jobs (1 hitting coach .. 6 A manager), titled with
// the coach's name when there is one. It has no cancel: only a closed
// window ends it without a job, with 0.
int ChooseCoachJob(const CCoach* coach);
// "SELECT POSITION FOR J. SMITH" or "SELECT POSITION".
std::string CoachJobPopupTitle(const CCoach* coach);

inline constexpr int kChoosePosition = 0;
inline constexpr int kChooseRole = 1;
// A position 2..9 (kind 0) or a role 1..3 (kind 1); 0 for "NONE". Escape and
// a closed window give no answer: the chooser waits for one of its buttons.
int ChoosePositionOrRole(int kind);
