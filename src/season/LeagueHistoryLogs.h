#pragma once
// The league's lists of feats in its "news" folder, one line per feat,
// never emptied. The callers compose each line, style digit included.
#include <string>

void AppendNoHitterLog(const std::string& line);          // news/lnohit.txt
void AppendThreeHomerLog(const std::string& line);        // news/l3hr.txt
void AppendSixHitLog(const std::string& line);            // news/l6h.txt
void AppendFifteenStrikeoutLog(const std::string& line);  // news/l15k.txt
void AppendFiftyHomerLog(const std::string& line);        // news/l50hr.txt
void AppendTwentyWinLog(const std::string& line);         // news/l20w.txt
