#pragma once
// The two coach reports of the hiring screen, each rewriting "news/report.txt"
// of the league folder for the text viewer.
#include <string>

std::string CoachReportPath();
// The available coaches by job: name, age, experience and the job's skills.
bool WriteAvailableCoachesReport();
// The standing offers of the round: coach, offering team, role, salary, years.
bool WriteCoachOffersReport();
