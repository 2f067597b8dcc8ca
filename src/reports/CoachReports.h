#pragma once
// The reports of the coach market, for the coach and scout hiring screen.
// Both rewrite the report file (ReportFile.h) and return false when it
// cannot be written.

// The coaches and scouts without a team who hold an offer: salary, years and
// the offering club ("Offers").
bool WriteCoachOffersReport();
// The coaches and scouts without a team by occupation, with age, experience
// and the skills of their job ("Coaches/Scouts").
bool WriteAvailableCoachesReport();
