#pragma once
// Where the end of day hands work to the subsystems that fill it: the
// postseason and the all-star squads. Each call point is one function in
// SeasonCallPoints.cpp. The front office's daily upkeep, the weekly upkeep,
// the awards of the week and the month, the September passes and the trades
// are called directly.

// ---- Season phase ----
// CLeague::SetUpPlayoffs, once the regular season is over.
void CallSetUpPlayoffs();
// CLeague::IsPlayoffRoundOver and CLeague::AdvancePlayoffRound.
bool CallIsPlayoffRoundOver();
void CallAdvancePlayoffRound();
// CLeague::PrepareAllStarGame, at the end of the eve of the all-star day.
void CallPrepareAllStarGame();

// ---- The change of year ----
// The real rookies of the new year from the historical database, run by the
// season view (the import sits above the season engine); false when it
// ended before reading the database (the change of year then generates its
// rookies).
bool CallImportHistoricalRookies();
