#pragma once
// The first steps of the change of year, while the finished season's
// statistics and standings are still in place: the season's batting-average,
// rookie-average and ERA records of each team and sub-league into
// "records.dat", and the season's recap closing its block of the league
// history (standings, playoffs, top-five lists) with each team's final
// record in its team history.
class CLeague;

void UpdateSeasonRecords(const CLeague& league);
void WriteSeasonRecap(CLeague& league);

// At-bats a batter needs for the recap's batting lists: games per team x 3.1,
// rounded. The batting records need more than this.
int RecapQualifyingAtBats(const CLeague& league);
