/*
 * Writes three coach reports: a team's coaching staff by role, the pending offers to free coaches,
 * and the free coaches grouped by job. The two market reports read every coach record from disk
 * through AvailableCoaches, while the staff report looks up each role on the team. Rows join
 * padded name, number and skill cells, and each skill level is printed as text through
 * GetTenStepWord.
 */
#include "reports/CoachReports.h"

#include <vector>

#include "records/Coach.h"
#include "records/League.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "records/NameTables.h"
#include "records/NameText.h"
#include "records/TextHelpers.h"
#include "reports/ReportFile.h"
#include "teams/TeamLookups.h"

namespace {

// Coaches without a team, in record order; free records are no coaches.
std::vector<CCoach> AvailableCoaches() {
    std::vector<CCoach> coaches;
    // Records run from 1 to the stored count, and each one is loaded into a fresh CCoach so no
    // field carries over from the record before it.
    const int count = LoadCoachCount();
    for (int n = 1; n <= count; ++n) {
        CCoach coach;
        coach.Load(n);
        if (coach.Available && !coach.Deleted) coaches.push_back(coach);
    }
    return coaches;
}

std::string CoachNameCell(const CCoach& c) {
    // First initial, a point and the last name, padded to 23 characters; an empty first name
    // leaves only the point before the last name.
    return PadRight("3   " + ReadNameField(c.FirstName).substr(0, 1) + "." + ReadNameField(c.LastName), 23);
}

// Right-aligns a skill word in width columns so that the two scout columns or the two development
// columns line up.
std::string Skill(int level, std::size_t width) { return PadLeft(GetTenStepWord(level), width); }

// One block of the market report: the job it lists, its heading and column line, and how a coach's
// skills are printed.
struct MarketSection {
    int Job;
    const char* Heading;
    const char* Columns;
    std::string (*Skills)(const CCoach&);
};

// The blocks print in this order; a coach whose job matches none of the four is never listed.
const MarketSection kSections[] = {
    {COACH_JOB_HITTING, "6   Hitting Coaches:", "6   Name               Age  Exp   Hitting Coach Skills",
     [](const CCoach& c) { return GetTenStepWord(c.HittingCoachSkill) + "    "; }},
    {COACH_JOB_PITCHING, "6   Pitching Coaches:", "6   Name               Age  Exp   Pitching Coach Skills",
     [](const CCoach& c) { return GetTenStepWord(c.PitchingCoachSkill) + "    "; }},
    {COACH_JOB_SCOUT, "6   Scouts:", "6   Name               Age  Exp    Scout-Hitting   Scout-Pitching",
     [](const CCoach& c) { return Skill(c.ScoutHittersSkill, 14) + "   " + Skill(c.ScoutPitchersSkill, 14) + "   "; }},
    {COACH_JOB_MINORS_MANAGER, "6   Minor League Managers:",
     "6   Name               Age  Exp   Develop-Hitting  Develop-Pitching",
     [](const CCoach& c) {
         return Skill(c.DevelopHittersSkill, 15) + "   " + Skill(c.DevelopPitchersSkill, 15) + "   ";
     }},
};

// A staff role: its heading and the skill lines of its job.
struct StaffRole {
    // Each role shows up to two skill lines; an unused slot has a null label and is skipped.
    const char* Heading;
    struct SkillLine {
        const char* Label;
        std::int32_t CCoachRecord::*Skill;
    } Skills[2];
};

constexpr StaffRole::SkillLine kNoSkill{nullptr, nullptr};
constexpr StaffRole::SkillLine kDevelopHitting{"3   SKILLS IN DEVELOPING HITTING: ", &CCoachRecord::DevelopHittersSkill};
constexpr StaffRole::SkillLine kDevelopPitching{"3   SKILLS IN DEVELOPING PITCHING: ",
                                                &CCoachRecord::DevelopPitchersSkill};

// Roles 1 to 6, in order.
const StaffRole kStaffRoles[] = {
    {"6  HITTING COACH:", {{"3   SKILLS AS HITTING COACH: ", &CCoachRecord::HittingCoachSkill}, kNoSkill}},
    {"6  PITCHING COACH:", {{"3   SKILLS AS PITCHING COACH: ", &CCoachRecord::PitchingCoachSkill}, kNoSkill}},
    {"6  SCOUTING DIRECTOR:",
     {{"3   SKILLS IN SCOUTING HITTING: ", &CCoachRecord::ScoutHittersSkill},
      {"3   SKILLS IN SCOUTING PITCHING: ", &CCoachRecord::ScoutPitchersSkill}}},
    {"6  AAA MINORS COACH:", {kDevelopHitting, kDevelopPitching}},
    {"6  AA MINORS COACH:", {kDevelopHitting, kDevelopPitching}},
    {"6  A MINORS COACH:", {kDevelopHitting, kDevelopPitching}},
};

void WriteStaffMember(CReportText& report, const CCoach& c, const StaffRole& role) {
    report.Line("3   NAME:           " + ReadNameField(c.FirstName) + " " + ReadNameField(c.LastName));
    report.Line("3   AGE:            " + Count(c.Age));
    report.Line("3   EXPERIENCE:     " + Count(c.Experience) + " years");
    report.Line("3   SALARY:         " + Count(c.Salary));
    // A contract runs through its first season plus the years minus one: with Year 100 and three
    // years it shows 102.
    report.Line("3   SIGNED THROUGH: " + Count(g_League.Year + c.ContractYears - 1));
    for (const StaffRole::SkillLine& skill : role.Skills)
        if (skill.Label) report.Line(skill.Label + GetTenStepWord(c.*skill.Skill));
}

} // namespace

bool WriteCoachingStaffReport(CTeam& team) {
    team.BuildRoster();
    g_SortDescending = 1;
    CReportText report;
    report.Line();
    report.Line("2  " + ReadNameField(team.Name) + " Coaching Staff :");
    report.Line();
    report.Line();
    // Role numbers start at 1 to match FindStaff, so the table index is role - 1; an unfilled role
    // still prints its heading and a blank line.
    for (int role = 1; role <= static_cast<int>(std::size(kStaffRoles)); ++role) {
        const StaffRole& staffRole = kStaffRoles[role - 1];
        report.Line(staffRole.Heading);
        if (const CCoach* member = team.FindStaff(role)) WriteStaffMember(report, *member, staffRole);
        report.Line();
    }
    return report.Save();
}

bool WriteCoachOffersReport() {
    CReportText report;
    report.Line();
    report.Line("6   Offers Report :");
    report.Line();
    report.Line("6   Name                        Salary   Years    Offering Team");
    report.Line();
    for (const CCoach& c : AvailableCoaches()) {
        // Only coaches with a nonzero offering team appear, and that team is shown by the name
        // GetTeamNameById returns.
        if (c.OfferingTeam == 0) continue;
        report.Line(CoachNameCell(c) + PadLeft("$ " + FormatThousands(c.Salary), 15) + "    " +
                    PadLeft(Count(c.ContractYears), 2) + "    " + PadLeft(GetTeamNameById(c.OfferingTeam), 15));
    }
    return report.Save();
}

bool WriteAvailableCoachesReport() {
    const std::vector<CCoach> coaches = AvailableCoaches();
    CReportText report;
    report.Line();
    report.Line("6   Available Coaches/Scouts :");
    report.Line();
    // first keeps a blank line off the top of the first block, and each later block is set apart
    // by one.
    bool first = true;
    for (const MarketSection& section : kSections) {
        if (!first) report.Line();
        first = false;
        report.Rule();
        report.Line(section.Heading);
        report.Line(section.Columns);
        report.Line();
        // The coach list is read once and scanned for each block, so a coach appears only under
        // his own job.
        for (const CCoach& c : coaches)
            if (c.Job == section.Job)
                report.Line(CoachNameCell(c) + PadLeft(Count(c.Age), 3) + "  " + PadLeft(Count(c.Experience), 3) +
                            "   " + section.Skills(c));
    }
    return report.Save();
}
