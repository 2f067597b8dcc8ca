#pragma once
// Where the commissioner's resets reach the change of season, the draft and
// spring training. Each call point answers whether the work was done; until
// its subsystem lands it does nothing and answers false, and the caller
// tells the user that the command is not available yet.

// CLeague::ResetSeason (new-season flag, computer-manager flag): the season
// restarts in place (flag 0) or for a new year (flag 1).
bool CallResetSeason(bool newSeason, bool rosterUpkeep);
// CLeague::StartOffseason: every organisation released and an initial draft
// prepared.
bool CallStartOffseason();
// CLeague::ResetSpringPlans: a default spring-training plan for every player.
bool CallResetSpringPlans();
