#pragma once
// The reports of the league's long memory. Each rewrites the report file
// (ReportFile.h) and returns false, leaving the file as it was, when the file
// cannot be written.

// The record book as "records.dat" holds it (not a book held in memory): each
// sub-league's season batting, season pitching and single-game records, then
// each team's batting and pitching records. A damaged "records.dat" (not one
// whole book) is named instead, with no records.
bool WriteRecordBookReport();

// The top 25 of the league's players, retired ("retired.dat") and active
// ("*"), in nine batting and six pitching career categories. Leaves
// g_SortDescending at 1. A damaged "retired.dat" (its count beyond its
// records) counts as no retired players, and is named first.
bool WriteCareerLeadersReport();
