#pragma once
// Value texts of the leader columns, read from a line of the player (a
// pointer to the line member, then to its field) or from a field of the
// player himself:
//
//   LeaderColumn{3, LeaderCount<&CPlayer::SeasonBatting, &BattingLine::AtBats>}
//   LeaderColumn{5, LeaderDecimal<&CPlayer::SeasonBatting, &BattingLine::Average, 3>}
//   LeaderColumn{3, LeaderOwnCount<&CPlayer::LongestHittingStreak>}
#include <string>

#include "history/LeaderLists.h"
#include "records/Player.h"
#include "records/TextHelpers.h"

template <auto Line, auto Field>
std::string LeaderCount(const CPlayer& player) {
    return IntToString(static_cast<int>((player.*Line).*Field));
}

// FormatDecimal: below 1 no "0" before the point, except with two decimals.
template <auto Line, auto Field, int Decimals>
std::string LeaderDecimal(const CPlayer& player) {
    return FormatDecimal((player.*Line).*Field, Decimals);
}

template <auto Field>
std::string LeaderOwnCount(const CPlayer& player) {
    return IntToString(static_cast<int>(player.*Field));
}

// Section fills: the split or period line copied over the scratch line.
template <auto Line>
void LeaderFillBatting(CPlayer& player) {
    player.SplitBatting = player.*Line;
}
template <int Month>
void LeaderFillMonthBatting(CPlayer& player) {
    player.SplitBatting = player.MonthBatting[Month];
}
template <auto Line>
void LeaderFillPitching(CPlayer& player) {
    player.SplitPitching = player.*Line;
}
template <int Month>
void LeaderFillMonthPitching(CPlayer& player) {
    player.SplitPitching = player.MonthPitching[Month];
}
