#pragma once
// The single steps every development rule is made of: moving one rating
// group of a batter or pitcher by a step, moving a true talent grade, and
// moving speed, stealing, a pitcher's durations or a fielder's ranges. Every
// grade that changes writes one line to the team's development news. None
// recomputes the derived ratings; the callers do at the end of their pass.

#include <string>

class CPlayer;
class CTeam;

// Moves group 1..6 by a step (adjusted by group and chance) in both split
// lines when the band of the true grade allows it; otherwise the true grade
// itself may move.
void RaiseBatterRatings(int group, double step, CPlayer& player, CTeam& team);
void LowerBatterRatings(int group, double step, CPlayer& player, CTeam& team);
void RaisePitcherRatings(int group, double step, CPlayer& player, CTeam& team);
void LowerPitcherRatings(int group, double step, CPlayer& player, CTeam& team);

// The true talent grade of the group by one, within 1..5, with its news line.
void RaiseTalent(CPlayer& player, int group, CTeam& team);
void LowerTalent(CPlayer& player, int group, CTeam& team);

void LowerSpeedOrStealing(CPlayer& player, CTeam& team);
void RaiseSpeedOrStealing(CPlayer& player, CTeam& team);
void LowerPitcherDuration(CPlayer& player, CTeam& team);
void RaisePitcherDuration(CPlayer& player, CTeam& team);
void LowerFieldingRange(CPlayer& player, CTeam& team);
void RaiseFieldingRange(CPlayer& player, CTeam& team);

// "1   " + first name + " " + last name + text, to the development news.
void WriteDevelopmentNews(const CPlayer& player, CTeam& team, const char* text);
void WriteDevelopmentNews(const CPlayer& player, CTeam& team, const std::string& text);
