#pragma once
// Work of subsystems still to come that the free-agent screens call: the
// text report of the free agents and the import of one player from the
// historical database. Each call point answers false while its subsystem is
// missing; the screens then tell the user so.

// Writes "news/report.txt" with the free agents (rookies false) or the
// available rookies, as the text reports do.
bool WriteFreeAgentsReportFile(bool rookies);
// Asks for a player of the historical database and adds him to the league
// as a free agent.
bool ImportPlayerFromDatabase();
