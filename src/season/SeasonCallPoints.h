#pragma once
// Where the end of day hands work to the subsystems that fill it: the front
// office's daily upkeep and trades, the weekly upkeep, the awards, the
// postseason, the all-star squads and the season passes of September.
// Each call point is one function in SeasonCallPoints.cpp that does the
// least a league needs until its subsystem lands; wiring a
// subsystem means putting its call in the body (or calling it directly from
// the end of day and dropping the call point).

class CLeagueTeamSet;
class CPlayer;
class CTeam;

// ---- Team daily upkeep ----
// CTeam::ManageInjuredPlayers: a computer team's disabled-list moves.
void CallManageInjuredPlayers(CTeam& team);

// ---- Daily player upkeep, for every player in g_Players ----
// AdvancePlayerAgeOnBirthday: one year older on his birthday (the new date).
void CallAdvancePlayerAgeOnBirthday(CPlayer& player);
// UpdatePlayerInjuryDay: one day of injury and disabled-list countdown.
void CallUpdatePlayerInjuryDay(CPlayer& player);
// UpdatePitcherRest: one day of a pitcher's fatigue window.
void CallUpdatePitcherRest(CPlayer& player);

// ---- Weekly and monthly passes ----
// CLeague::RunWeeklyUpkeep, when a new week starts on Monday.
void CallRunWeeklyUpkeep();
// CLeague::AwardPlayerOfWeek, outside the postseason.
void CallAwardPlayerOfWeek();
// CLeague::AwardPlayersOfMonth for the month that has just ended (4..9).
void CallAwardPlayersOfMonth(int endedMonth);

// ---- September 1 (outside the postseason) ----
// CLeague::OfferSeptemberExtensions: computer contract extensions.
void CallOfferSeptemberExtensions();
// CLeague::UpdateComputerRosters: the computer teams' roster passes (also
// when the postseason starts).
void CallUpdateComputerRosters();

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
// CLeague::ComputeRoleValueAverages: the league value scale of the trade pass.
void CallComputeRoleValueAverages();
// The computer trade generators on the loaded league; each answers whether
// it made a proposal.
bool CallProposeFillEmptyPositionTrade(CLeagueTeamSet& set);
bool CallProposeSellOffTrade(CLeagueTeamSet& set);
bool CallProposeStarSwapTrade(CLeagueTeamSet& set);
bool CallProposePitcherTrade(CLeagueTeamSet& set);
bool CallProposeSurplusSwapTrade(CLeagueTeamSet& set);

// ---- The change of year ----
// CLeague::ReleaseExpiringContracts: contracts that run out make free agents.
void CallReleaseExpiringContracts();
// The real rookies of the new year from the historical database; false, with
// a notice on the view, while this program has no historical import (the
// change of year then generates its rookies).
bool CallImportHistoricalRookies();
