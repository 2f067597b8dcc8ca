#pragma once
// The computer's roster upkeep for the whole league at once.
class CLeague;

// Every team that no human manages gets the computer's management (roster,
// staff, depth charts, lineups) and is saved.
void UpdateComputerRosters(const CLeague& league);
