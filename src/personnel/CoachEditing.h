#pragma once
// The field changes of the coach editor, one per command, without the
// display: typed names and birthday, and the cycles of job, skills and
// work preference.
#include <cstddef>
#include <string>

class CCoach;

enum CoachEditField : int {
    COACH_EDIT_LAST_NAME = 1,
    COACH_EDIT_FIRST_NAME = 2,
    COACH_EDIT_BIRTHDAY = 3,
    COACH_EDIT_JOB = 4,
    COACH_EDIT_HITTING_COACH = 5,
    COACH_EDIT_PITCHING_COACH = 6,
    COACH_EDIT_SCOUT_HITTING = 7,
    COACH_EDIT_SCOUT_PITCHING = 8,
    COACH_EDIT_DEVELOP_HITTING = 9,
    COACH_EDIT_DEVELOP_PITCHING = 10,
    COACH_EDIT_PREFERENCE = 11,
};

// "MM,DD,YYYY": month, day and year as typed (a year below 1800 other than
// 0 gets 1900 added), and the age on the given date. An empty answer (the
// prompt left with Escape) changes nothing.
void SetCoachBirthday(CCoach& coach, const std::string& typed, int year, int month, int day);
// A typed name into the 15-character field; empty keeps the old name.
void SetCoachName(CCoach& coach, bool lastName, const std::string& typed);
// The most characters either name holds (the prompts refuse more).
inline constexpr std::size_t kCoachNameLength = 15;
// One step of a cycle field (job 1..4, skills 1..10, preference 1..4).
void StepCoachField(CCoach& coach, int field);
