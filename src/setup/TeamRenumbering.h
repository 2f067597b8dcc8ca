#pragma once
// Moves everything the league stores under a team number from the old
// numbers to the new: the team files (history, news, injury, transaction and
// development logs, logo, exported team), the record book's team sections,
// the schedule, the postseason series and the champion, the trade proposals,
// the coaches' and the players' open offers and the head-to-head records of
// every team. The team records themselves are saved by the caller. All of it
// within one league step (records/LeagueCommit.h): the files and records
// reach the folder with the step's commit.
#include <array>

#include "records/League.h"

// NewNumber[o] is the new number of old team o, 0 when the team is gone.
struct TeamNumberMap {
    std::array<int, kMaxTeams + 1> NewNumber{};
    // The old number of each new team, 0 for a team that had none.
    std::array<int, kMaxTeams + 1> OldNumber{};
    int NewCount = 0;
    int OldCount = 0;

    int Map(int old) const { return old >= 1 && old <= kMaxTeams ? NewNumber[static_cast<std::size_t>(old)] : 0; }
};

// The per-team files: new team n gets the files of its old number; a new
// team, or a team without such a file, ends with none; files beyond the new
// count are removed. Each file whose team changes number is copied to its
// new name and each file left without a team removed within the open step
// (plat::FileStep::CopyInStep, RemoveInStep), so its journal holds the moves
// and a crash leaves every file under its old number or every one under its
// new. Outside a step nothing is moved.
void MoveTeamFiles(const TeamNumberMap& map);
// "records.dat": the team sections follow their teams, a new team's is empty.
void MoveRecordBookSections(const TeamNumberMap& map);
// The games of "schedule.dat" (a game of a team that is gone is dropped),
// the postseason series and champion of the league, "Trade.dat" (a proposal
// of a team that is gone is closed), the coaches' and players' offers (the
// players in memory: the step's commit writes them).
void RemapStoredTeamNumbers(CLeague& league, const TeamNumberMap& map);
// A team record's wins and losses against each opponent.
void RemapHeadToHead(class CTeam& team, const TeamNumberMap& map);
