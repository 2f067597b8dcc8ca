/*
 * Writes two plain-text reports of the coach records into the league's news report file. Each
 * report loads every coach record in id order and keeps the available, undeleted ones. It builds
 * the whole text in memory and saves it with one SaveFileAtomically call, whose result it returns.
 */
#include "personnel/CoachReports.h"

#include <string>

#include "platform/AtomicFile.h"
#include "records/Coach.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/NameTables.h"
#include "records/Team.h"
#include "records/TextHelpers.h"

namespace {

std::string PadRight(std::string text, std::size_t width) {
    // Longer text is kept whole, so a long name pushes the rest of its line to the right.
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

std::string Name(const CCoach& c) { return ReadFixedBuffer(c.FirstName) + " " + ReadFixedBuffer(c.LastName); }

std::string SkillsOf(const CCoach& c) {
    switch (c.Job) {
        case COACH_JOB_HITTING: return "Hitting Coach: " + GetTenStepWord(c.HittingCoachSkill);
        case COACH_JOB_PITCHING: return "Pitching Coach: " + GetTenStepWord(c.PitchingCoachSkill);
        case COACH_JOB_SCOUT:
            return "Scout Hitting: " + GetTenStepWord(c.ScoutHittersSkill) +
                   ", Scout Pitching: " + GetTenStepWord(c.ScoutPitchersSkill);
        // Every job other than hitting coach, pitching coach and scout shows the two development
        // skills.
        default:
            return "Devel. Hitting: " + GetTenStepWord(c.DevelopHittersSkill) +
                   ", Devel. Pitching: " + GetTenStepWord(c.DevelopPitchersSkill);
    }
}

template <class Visit>
void ForEachAvailableCoach(Visit visit) {
    const int count = LoadCoachCount();
    for (int id = 1; id <= count; ++id) {
        CCoach c;
        c.Load(id);
        if (c.Available && !c.Deleted) visit(c);
    }
}

} // namespace

std::string CoachReportPath() { return LeagueSubPath(fname::kNewsFolder, "report.txt"); }

bool WriteAvailableCoachesReport() {
    std::string text = "6  AVAILABLE COACHES AND SCOUTS\n\n";
    // Each job from hitting coach to minors manager gets a heading, even with nobody under it.
    // Each job also costs one full read of the coach records.
    for (int job = COACH_JOB_HITTING; job <= COACH_JOB_MINORS_MANAGER; ++job) {
        text += "7  " + GetCoachJobName(job) + "\n";
        ForEachAvailableCoach([&](const CCoach& c) {
            if (c.Job != job) return;
            text += "1     " + PadRight(Name(c), 32) + "Age " + std::to_string(c.Age) + ", Exp " +
                    std::to_string(c.Experience) + ", " + SkillsOf(c) + "\n";
        });
        text += "\n";
    }
    return plat::SaveFileAtomically(CoachReportPath(), text);
}

bool WriteCoachOffersReport() {
    std::string text = "6  OFFERS TO COACHES AND SCOUTS\n\n";
    ForEachAvailableCoach([&](const CCoach& c) {
        // Offers that name no valid team or carry no salary are left out.
        if (c.OfferingTeam < 1 || c.OfferingTeam > g_League.ValidTeamCount() || c.Salary <= 0) return;
        CTeam team;
        team.Load(c.OfferingTeam);
        // Exactly one year reads "year"; 0 reads "years".
        text += "1     " + PadRight(GetCoachJobName(c.Job) + " " + Name(c), 40) + ReadFixedBuffer(team.Name) + ": $" +
                FormatThousands(c.Salary) + " for " + std::to_string(c.ContractYears) +
                (c.ContractYears == 1 ? " year" : " years") + "\n";
    });
    return plat::SaveFileAtomically(CoachReportPath(), text);
}
