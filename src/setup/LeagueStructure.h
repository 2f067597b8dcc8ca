#pragma once
// The league's structure as the structure editor changes it: one list of
// loaded teams per division, and the changes (add, delete or exchange teams,
// add or delete a division). After every change of teams the teams are
// numbered again 1, 2, 3 ... division by division in name order, and
// everything stored under a team number follows its team (TeamRenumbering.h).
// Each change of teams is one league step (`CommitAsOneStep`, records/LeagueCommit.h): when its
// commit fails (reported, naming the file) the league folder and the league
// in memory are as before, the lists read again from the league.
#include "records/ItemArray.h"
#include "records/League.h"

// The editor offers up to three divisions of up to ten teams per sub-league.
constexpr int kStructureDivisions = 3;

struct CLeagueStructure {
    CLeagueStructure() = default;
    ~CLeagueStructure() { Clear(); }
    CLeagueStructure(const CLeagueStructure&) = delete;
    CLeagueStructure& operator=(const CLeagueStructure&) = delete;

    // Deletes the teams and loads every team named in the league's division
    // slots, division by division.
    void LoadFromLeague();
    void Clear();
    int CountTeams() const;
    // The team of that number, with its sub-league, division and place;
    // null when no list holds it.
    CTeam* Find(int teamNumber, int* subLeague = nullptr, int* division = nullptr, int* index = nullptr) const;

    CTeamList Lists[kMaxSubLeagues][kStructureDivisions];  // owned
};

enum class AddTeamResult { Added, DivisionFull, LeagueFull, NotSaved };

// "New Team" joins division d of sub-league s (DH rule of the sub-league,
// park 31, five starters); refused for a full division or a league of 40;
// NotSaved when its commit failed.
AddTeamResult AddTeam(CLeagueStructure& structure, int s, int d);
// Releases the team's players (contracts cleared) and dismisses its staff,
// then drops it. False when no list holds it or the commit failed.
bool DeleteTeam(CLeagueStructure& structure, int teamNumber);
// The two teams trade places: their "Teams.dat" parts change over, the staff
// stays with each place. False (nothing changes) for one team twice, a
// team not in the lists or a failed commit.
bool ExchangeTeams(CLeagueStructure& structure, int a, int b);
// Releases every player and the staff of the division's teams, drops the
// teams and moves the later divisions up one place. False for a division
// that does not exist or a failed commit.
bool DeleteDivision(CLeagueStructure& structure, int s, int d);
// "New Division" after the sub-league's divisions; false at three.
bool AddDivision(CLeague& league, int s);
// The postseason rounds the structure calls for: their number, lengths and
// names; the series are emptied. The caller saves the league.
void SetPlayoffRoundNames(CLeague& league);
// Numbers the teams again and moves their records and files with them,
// then saves the league: within a league step (records/LeagueCommit.h),
// whose commit puts it all in place.
void RenumberTeamFiles(CLeagueStructure& structure);
