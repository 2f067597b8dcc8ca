#include "reports/CoachReports.h"

#include <vector>

#include "records/Coach.h"
#include "records/NameTables.h"
#include "records/TextHelpers.h"
#include "reports/ReportFile.h"
#include "teams/TeamLookups.h"

namespace {

// Coaches without a team, in record order; free records are no coaches.
std::vector<CCoach> AvailableCoaches() {
    std::vector<CCoach> coaches;
    const int count = LoadCoachCount();
    for (int n = 1; n <= count; ++n) {
        CCoach coach;
        coach.Load(n);
        if (coach.Available && !coach.Deleted) coaches.push_back(coach);
    }
    return coaches;
}

std::string CoachNameCell(const CCoach& c) {
    return PadRight("3   " + ReadFixedBuffer(c.FirstName).substr(0, 1) + "." + ReadFixedBuffer(c.LastName), 23);
}

std::string Skill(int level, std::size_t width) { return PadLeft(GetTenStepWord(level), width); }

struct MarketSection {
    int Job;
    const char* Heading;
    const char* Columns;
    std::string (*Skills)(const CCoach&);
};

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

} // namespace

bool WriteCoachOffersReport() {
    CReportText report;
    report.Line();
    report.Line("6   Offers Report :");
    report.Line();
    report.Line("6   Name                        Salary   Years    Offering Team");
    report.Line();
    for (const CCoach& c : AvailableCoaches()) {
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
    bool first = true;
    for (const MarketSection& section : kSections) {
        if (!first) report.Line();
        first = false;
        report.Rule();
        report.Line(section.Heading);
        report.Line(section.Columns);
        report.Line();
        for (const CCoach& c : coaches)
            if (c.Job == section.Job)
                report.Line(CoachNameCell(c) + PadLeft(Count(c.Age), 3) + "  " + PadLeft(Count(c.Experience), 3) +
                            "   " + section.Skills(c));
    }
    return report.Save();
}
