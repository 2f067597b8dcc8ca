#pragma once
// The league-wide ratings reports of players on the market. Both rewrite the
// report file (ReportFile.h) and return false when it cannot be written.
class CPlayer;

// The free agents (rookies false) or the rookies not yet drafted (true), as
// an average league scout sees them in an internet league with scouts; the
// free-agent screens and the draft's "Available Players Report" show it
// titled "Free Agents".
bool WriteFreeAgentsReport(bool rookies);
// Each team's players whose contract ends with this season without an
// extension and who can then leave as free agents.
bool WritePossibleFreeAgentsReport();

// A major-league contract in its last year, no extension of either kind, and
// four seasons played or a salary above 100.000.
bool LeavesAsFreeAgentAfterSeason(const CPlayer& player);
