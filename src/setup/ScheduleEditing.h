#pragma once
// The commissioner's edits of "schedule.dat": single games and series, the
// season's starting date, the all-star date and the weekday of January 1.
// Every edit writes the day records at once; league fields change in memory
// (only the starting date saves "league.dat").
#include <string>

class CLeague;

// "MM/DD" as the date prompts read it: the day of the year, or 0 when the
// text names no day of the calendar (February has 28 days).
int ParseMonthDay(const std::string& text);

// The season starts on day D and the league's date moves there; the league
// record is saved.
void SetSeasonStartDay(CLeague& league, int day);
// Moves the all-star game to day D: every all-star entry of the old day is
// removed, and the first free slot of day D takes it. Day 0 only removes it.
void SetAllStarDay(CLeague& league, int day);

// One game into the first free slot of the day, with the league's next game
// number; false (nothing written) when the day is full or not of the year.
bool AddScheduledGame(CLeague& league, int day, int home, int away);
enum class SeriesResult { Added, PastYearEnd, NoGames };
// One game on each of `games` days from the first day on. A series that
// would run past the last day of the year is refused and writes nothing.
SeriesResult AddScheduledSeries(CLeague& league, int firstDay, int games, int home, int away);
// Empties the slot entirely, result included.
void DeleteScheduledGame(int day, int slot);

// The next weekday (7 wraps to 1) for January 1; every day of the year gets
// its weekday in turn from it, and the league's weekday follows its day.
// Returns the new weekday of January 1.
int CycleYearStartWeekday(CLeague& league, int currentWeekday);
