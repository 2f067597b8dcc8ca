#pragma once
// The blocks of the team roster report, which the team's home page of the
// league web site shows too with its own title and statistics columns.
#include <string>

#include "records/ItemArray.h"

class CPlayer;
class CReportText;
class CTeam;

// What a row adds behind the player's Throws column (null: nothing).
using SRosterRowEnd = std::string (*)(const CPlayer&);
struct SRosterColumns {
    const char* BatterHead;
    const char* PitcherHead;
    SRosterRowEnd Batter;
    SRosterRowEnd Starter;
    SRosterRowEnd Bullpen;
};

// The team's active roster in its player list, by position.
void SortActiveRosterByPosition(CTeam& team);
// The title ("2  <name> <nickname>" and titleEnd), manager, record and splits.
void WriteRosterHeaderBlock(CReportText& report, const CTeam& team, const char* titleEnd);
// The batters by group, then the pitchers (sorted by value) as starters and
// bullpen; players is the sorted active roster.
void WriteRosterBlock(CReportText& report, CPlayerArray& players, const SRosterColumns& columns);
// The disabled list (nothing when it is empty); refills the player list.
void WriteDisabledListBlock(CReportText& report, CTeam& team);
