#pragma once
// The block that opens a new league day in a dated news log (the league's
// and each team's): a rule, an empty line and the dated heading.
#include <string>

#include "records/League.h"

// "6 " + weekday + " " + month/day/year + " :" for the league's current date.
std::string NewsDayHeading(const CLeague& league = g_League);
// "~", an empty line and the heading, each ended by a line break.
std::string NewsDayHeader(const CLeague& league = g_League);
// The day of the year of the league's date, which the heading shows: the
// day marker a dated log keeps for its last block. A game played from
// another day's card takes that day's date while the current day stays, so
// its items open (or join) a block of their own day.
int NewsDayOf(const CLeague& league = g_League);
