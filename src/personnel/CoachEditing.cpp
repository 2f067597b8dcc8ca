/*
 * Turns the coach editor's inputs into changes of a CCoach. A typed "MM,DD,YYYY" birthday becomes
 * month, day, year and an age on the given date. Typed names go into the fixed name buffers. Each
 * cycle field moves one step and wraps back to 1.
 */
#include "personnel/CoachEditing.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "records/Coach.h"
#include "records/TextHelpers.h"

namespace {

// Typed dates are held to four digits, so the age cannot overflow.
int ReadWholeNumber(const std::string& text) {
    // strtol reads the leading digits and gives 0 for text with no number in front; "12345" is
    // clamped to 9999.
    return static_cast<int>(std::clamp(std::strtol(text.c_str(), nullptr, 10), -9999L, 9999L));
}

// Past the top or below 1 the field restarts at 1: with top 10, 9 becomes 10, 10 becomes 1 and 0
// becomes 1.
void Step(std::int32_t& field, int top) { field = field >= top || field < 1 ? 1 : field + 1; }

} // namespace

void SetCoachBirthday(CCoach& coach, const std::string& typed, int year, int month, int day) {
    if (typed.empty()) return;
    const std::string line = typed + ",";
    coach.BirthMonth = ReadWholeNumber(GetCsvField(line, 0));
    coach.BirthDay = ReadWholeNumber(GetCsvField(line, 1));
    coach.BirthYear = ReadWholeNumber(GetCsvField(line, 2));
    // A two-digit year is read as the 1900s: "5,1,65" gives month 5, day 1, year 1965.
    if (coach.BirthYear < 1800 && coach.BirthYear != 0) coach.BirthYear += 1900;
    int age = year - coach.BirthYear;
    // A birthday not yet reached this year takes one year off. Born in month 7 of 1965, in month 3
    // of year 2000 the age is 35 - 1 = 34.
    if (month < coach.BirthMonth || (month == coach.BirthMonth && day < coach.BirthDay)) --age;
    coach.Age = age;
}

void SetCoachName(CCoach& coach, bool lastName, const std::string& typed) {
    if (typed.empty()) return;
    // The last name passes the 15-character limit to the copy; the first name is cut to 15
    // characters before it.
    if (lastName) CopyToFixedBuffer(typed, coach.LastName, kCoachNameLength);
    else CopyToFixedBuffer(typed.substr(0, kCoachNameLength), coach.FirstName);
}

void StepCoachField(CCoach& c, int field) {
    switch (field) {
        // Job and preference wrap after 4, the six skills after 10; the name and birthday fields,
        // and any unknown value, change nothing here.
        case COACH_EDIT_JOB: Step(c.Job, 4); break;
        case COACH_EDIT_HITTING_COACH: Step(c.HittingCoachSkill, 10); break;
        case COACH_EDIT_PITCHING_COACH: Step(c.PitchingCoachSkill, 10); break;
        case COACH_EDIT_SCOUT_HITTING: Step(c.ScoutHittersSkill, 10); break;
        case COACH_EDIT_SCOUT_PITCHING: Step(c.ScoutPitchersSkill, 10); break;
        case COACH_EDIT_DEVELOP_HITTING: Step(c.DevelopHittersSkill, 10); break;
        case COACH_EDIT_DEVELOP_PITCHING: Step(c.DevelopPitchersSkill, 10); break;
        case COACH_EDIT_PREFERENCE: Step(c.Motivation, 4); break;
        default: break;
    }
}
