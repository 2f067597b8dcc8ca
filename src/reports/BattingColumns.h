#pragma once
// The batting columns that the team batting and minor league reports share,
// for a season line (BattingLine) or a split line (SplitBattingLine).
#include <vector>

#include "records/TextHelpers.h"
#include "reports/ReportFile.h"

inline constexpr const char* kBattingHeaderWithGames =
    "6   Name            G  AB   H 2B 3B HR RBI   R  BB   K  AVG  OBP  SLG";
inline constexpr const char* kBattingHeaderWithoutGames =
    "6   Name           AB   H 2B 3B HR RBI   R  BB   K  AVG  OBP  SLG";

// G AB H 2B 3B HR RBI R BB K AVG OBP SLG; without G when games is false.
template <typename L>
std::vector<ReportColumn<L>> StandardBattingColumns(bool games) {
    std::vector<ReportColumn<L>> columns;
    if (games) columns.push_back({3, [](const L& l) { return Count(l.Games); }});
    const ReportColumn<L> rest[] = {
        {3, [](const L& l) { return Count(l.AtBats); }},
        {3, [](const L& l) { return Count(l.Hits); }},
        {2, [](const L& l) { return Count(l.Doubles); }},
        {2, [](const L& l) { return Count(l.Triples); }},
        {2, [](const L& l) { return Count(l.HomeRuns); }},
        {3, [](const L& l) { return Count(l.RunsBattedIn); }},
        {3, [](const L& l) { return Count(l.Runs); }},
        {3, [](const L& l) { return Count(l.Walks); }},
        {3, [](const L& l) { return Count(l.Strikeouts); }},
        {4, [](const L& l) { return FormatDecimal(l.Average, 3); }},
        {4, [](const L& l) { return FormatDecimal(l.OnBasePct, 3); }},
        {4, [](const L& l) { return FormatDecimal(l.SluggingPct, 3); }},
    };
    columns.insert(columns.end(), std::begin(rest), std::end(rest));
    return columns;
}

template <typename L>
bool HasPlateAppearances(const L& line) {
    return line.PlateAppearances > 0;
}
