#pragma once
// The ratings tables of the free-agent, team ratings and top prospects
// reports: actual ratings or talent, each in a batter and a pitcher form.
#include <cstddef>
#include <string>

#include "records/ItemArray.h"

class CReportText;
class CTeam;

enum class RatingsKind { Actual, Talent };

// The group and column lines that the free agents' and rookies' sections
// share with the team ratings report.
inline constexpr const char* kActualBatterGroup = "6                                   ACTUAL RATINGS  RUNNING  DEF.";
inline constexpr const char* kActualBatterColumns = "6  Name                Age Pos  AVG 2B 3B HR BB  K  SP  STA RANGE";
inline constexpr const char* kActualPitcherGroup = "6                                  ACTUAL RATINGS  DURATION";
inline constexpr const char* kActualPitcherColumns = "6  Name                Age Role  ERA AVG HR BB  K  STA  REL";
inline constexpr const char* kTalentBatterGroup =
    "6                               TALENT RATINGS          RUNNING  DEF.";
inline constexpr const char* kTalentBatterColumns =
    "6  Name         Age Pos       HITS    HOMERS     WALKS  SP  STA RANGE";
inline constexpr const char* kTalentPitcherGroup = "6                                          TALENT RATINGS          ";
inline constexpr const char* kTalentPitcherColumns =
    "6  Name         Age Role       HITS    HOMERS     WALKS STRIKEOUT DUR";

struct RatingsSection {
    const char* Title;    // "6  BATTERS : "
    const char* Group;    // the line over the rating columns
    const char* Columns;  // the column heads
};

struct RatingsLayout {
    RatingsKind Kind;
    std::size_t NameWidth;       // 35 actual, 28 talent, 33 top prospects
    std::size_t RangeWidth = 5;  // 2 in the possible free agents report
    bool Ranked = false;         // the place in the list stands before the name
    int MaxEntries = -1;         // only the first entries of the list (-1: all)
};

// The section's three head lines, then a row for each listed pitcher (or
// batter) in list order.
void WriteRatingsSection(CReportText& report, const RatingsSection& section, const RatingsLayout& layout,
                         const CPlayerArray& players, bool pitchers);

// Refills the team's player list with its organisation, each player shown as
// the team's scouting director sees him when the coach system is on (the
// ratings as they stand when it is off); the view stays on the players.
void BuildScoutedRoster(CTeam& team);
