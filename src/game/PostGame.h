#pragma once
// The work that follows a game, run by its destructor (CGame::RunPostGameWork)
// and by the season engine for the main game's schedule slot.
#include <cstdint>
#include <string>

class CGame;
class CScheduleDay;
struct CTeamRecord;
struct SplitBattingLine;
struct SplitPitchingLine;

// True on the all-star day, whose games keep nothing (a day of 0 is none).
bool IsAllStarDayToday();

// Books a finished regular-season game into both teams' records: wins and
// losses with their splits, the last ten, the streak, the home attendance
// and the team season totals.
void UpdateTeamRecords(CGame& game);

// The same booking on two team records, for a game known by its result
// alone (the import of a game played elsewhere): one function for both.
struct STeamBooking {
    bool AwayWon = false;  // a tie goes to the home team
    int Innings = 0;
    int WinningLead = 0;   // the winner's runs less the loser's
    bool AwayStarterThrowsRight = false;
    bool HomeStarterThrowsRight = false;
    int Attendance = 0;    // the home crowd
};
void BookTeamResult(CTeamRecord& away, CTeamRecord& home, const STeamBooking& booking);
// The rotation after a league game: the next spot, the first after the
// last of its size.
void AdvanceRotation(CTeamRecord& team);
// One player's game lines in his team's season totals and averages.
void AddTeamBattingLine(CTeamRecord& team, const SplitBattingLine& line);
void AddTeamPitchingLine(CTeamRecord& team, const SplitPitchingLine& line);
// Each team's per-game share of salaries and revenues (when the league's
// financial system is on).
void ProcessGameFinances(CGame& game);

// The result of a game as its schedule slot keeps it.
struct SScheduleResult {
    int GameKey = 0;
    int HomeTeam = 0;
    int AwayTeam = 0;
    int HomeRuns = 0;
    int AwayRuns = 0;
    int Innings = 0;
    int WinningPitcherId = 0;
    int LosingPitcherId = 0;
};
SScheduleResult ScheduleResultOf(const CGame& game);
// Writes the result into every slot of the day with the game's key (counted
// once more, marked played). Runs and innings beyond a slot's byte are held
// at 255. Returns the number of slots written.
int RecordResultInScheduleDay(const SScheduleResult& result, CScheduleDay& day);
// The same on today's record of "schedule.dat".
int RecordResultInSchedule(const SScheduleResult& result);
