#pragma once
// Where the end of day hands work to the subsystems that fill it: the
// postseason, the all-star squads and the trades. Each call point is one
// function in SeasonCallPoints.cpp that does the least a league needs until
// its subsystem lands; wiring a subsystem means putting its call in the body
// (or calling it directly from the end of day and dropping the call point).
// The front office's daily upkeep, the weekly upkeep, the awards of the week
// and the month and the September passes are called directly.

class CLeagueTeamSet;

// ---- Season phase ----
// CLeague::SetUpPlayoffs, once the regular season is over.
void CallSetUpPlayoffs();
// CLeague::IsPlayoffRoundOver and CLeague::AdvancePlayoffRound.
bool CallIsPlayoffRoundOver();
void CallAdvancePlayoffRound();
// CLeague::PrepareAllStarGame, at the end of the eve of the all-star day.
void CallPrepareAllStarGame();

// ---- Trades ----
// ExpireTradeProposals: closes stale proposals (all of them from August on).
void CallExpireTradeProposals();
// The computer trade generators on the loaded league; each answers whether
// it made a proposal.
bool CallProposeFillEmptyPositionTrade(CLeagueTeamSet& set);
bool CallProposeSellOffTrade(CLeagueTeamSet& set);
bool CallProposeStarSwapTrade(CLeagueTeamSet& set);
bool CallProposePitcherTrade(CLeagueTeamSet& set);
bool CallProposeSurplusSwapTrade(CLeagueTeamSet& set);
