#pragma once
// The schedule report "news/schedule.txt": the number of games, each team's
// games with its home and away games, and each team's games by opponent.
// Lines begin with the style digit of the report viewer.
#include <string>

class CLeague;

// The report of the whole year as text.
std::string BuildScheduleReport(const CLeague& league);
// Writes it to "news/schedule.txt" of the open league (atomically) and
// returns the path, or the empty text when it could not be written.
std::string WriteScheduleReport(const CLeague& league);
