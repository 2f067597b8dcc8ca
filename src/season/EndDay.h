#pragma once
// The daily chain of the season: after the last game of the current day it
// moves the league one day forward (team upkeep, date, monthly and weekly
// passes, standings, season phase, trades, player and coach upkeep, the
// all-star squads) and saves "league.dat". Notices go to the current season
// view (season/SeasonView.h).
class CLeague;

void EndDay(CLeague& league);

// True when no game is scheduled from the current day to the end of the
// schedule and the league has played games. A league without a schedule
// answers false; it is told "CREATE A SCHEDULE!" once per opening of the league.
bool IsRegularSeasonOver(CLeague& league);

// Whether any slot from the day to the schedule's last day holds a game
// (played or not); one read of "schedule.dat".
bool AnyGameScheduledFrom(int day);

// The coaches whose birthday the league's date is grow a year older (a step
// of the chain): one read of the coach file, only they are written.
void AgeCoachesOnBirthday(const CLeague& league);

// The computer trade pass of one day (step 7 of the chain).
void RunComputerTrades(CLeague& league);
