#pragma once
// The team numbers of a sub-league or a division, bounded by the league's
// team count, and loading them into team lists that own their teams.
#include <memory>
#include <vector>

#include "records/ItemArray.h"

class CLeague;
class CTeam;

// Divisions of sub-league s (0 or 1) in use: 0..4.
int DivisionCountOf(const CLeague& league, int s);
// The division's teams in slot order; empty slots and numbers outside
// 1..TeamCount are skipped.
std::vector<int> DivisionTeamNumbers(const CLeague& league, int s, int division);
// The sub-league's first to last team number, within 1..TeamCount.
std::vector<int> SubLeagueTeamNumbers(const CLeague& league, int s);

// Team record n, numbered n whatever the record says.
std::unique_ptr<CTeam> LoadLeagueTeam(int n);

// A team list that deletes its teams when emptied or destroyed.
class COwnedTeamList {
public:
    COwnedTeamList() = default;
    ~COwnedTeamList() { List.DeleteAll(); }
    COwnedTeamList(const COwnedTeamList&) = delete;
    COwnedTeamList& operator=(const COwnedTeamList&) = delete;

    void Clear() { List.DeleteAll(); }
    void Add(std::unique_ptr<CTeam> team) { List.Add(team.release()); }
    void AddNumbers(const std::vector<int>& numbers) {
        for (int n : numbers) Add(LoadLeagueTeam(n));
    }
    int Size() const { return List.GetSize(); }
    CTeam* operator[](int i) const { return List[i]; }

    CTeamList List;
};
