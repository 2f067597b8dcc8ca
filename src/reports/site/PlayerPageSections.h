#pragma once
// The statistics sections of a player's page on the league web site, which
// WritePlayerPage writes after the ratings.
class CPlayer;
class CReportText;

// The season's pitching or batting table: the season line ("Overall"),
// then the split lines, as many as the league's month has filled.
void WritePitchingSeasonSection(CReportText& page, const CPlayer& player);
void WriteBattingSeasonSection(CReportText& page, const CPlayer& player);

// The past seasons one row each (the teams of the season behind them), then
// the career totals, which count the current season too.
void WritePitchingCareerSection(CReportText& page, const CPlayer& player);
void WriteBattingCareerSection(CReportText& page, const CPlayer& player);
