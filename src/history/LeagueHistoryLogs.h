#pragma once
// The league's long memory in its "news" folder: the league history and the
// six lists of feats, one line per entry, never emptied. The writers append
// a line as given; the composers below own each list's line format (a date
// is "month/day/year", a name "first last").
#include <string>

void AppendNoHitterLog(const std::string& line);          // news/lnohit.txt
void AppendThreeHomerLog(const std::string& line);        // news/l3hr.txt
void AppendSixHitLog(const std::string& line);            // news/l6h.txt
void AppendFifteenStrikeoutLog(const std::string& line);  // news/l15k.txt
void AppendFiftyHomerLog(const std::string& line);        // news/l50hr.txt
void AppendTwentyWinLog(const std::string& line);         // news/l20w.txt
// CLeague::AppendHistory writes news/lhistory.txt.

// The game lists name the team by its abbreviation.
std::string NoHitterLine(const std::string& date, const std::string& name, const std::string& team,
                         int strikeouts, int walks, bool perfect);
std::string ThreeHomerLine(const std::string& date, int homeRuns, const std::string& name,
                           const std::string& team, int runsBattedIn);
std::string SixHitLine(const std::string& date, int hits, int atBats, const std::string& name,
                       const std::string& team, int homeRuns, int runsBattedIn);
std::string FifteenStrikeoutLine(const std::string& date, int strikeouts, const std::string& name,
                                 const std::string& team, int innings, int thirds, int hitsAllowed,
                                 int earnedRuns, int walks);
// The season lists name the team by its full name.
std::string FiftyHomerLine(int year, const std::string& name, const std::string& teamName, int homeRuns,
                           int runsBattedIn, double average);
std::string TwentyWinLine(int year, const std::string& name, const std::string& teamName, int wins, int losses,
                          double era);
