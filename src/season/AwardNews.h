#pragma once
// What the award passes of the week, the month and the season share: the
// names their news items use and the scan that picks a sub-league's best
// candidate.
#include <memory>
#include <string>

#include "records/Player.h"
#include "records/Team.h"
#include "season/LeagueTeams.h"

class CLeague;

// "First Last".
std::string AwardPlayerName(const CPlayer& player);
// The name of sub-league s (0 or 1), empty for any other.
std::string AwardSubLeagueName(const CLeague& league, int s);

// The best candidate so far and the team he was found in.
struct SAwardWinner {
    CPlayer* Player = nullptr;
    int Team = 0;

    // The first candidate becomes the best; a later one replaces him only
    // with a strictly higher score (ties go to the one found first).
    void Offer(CPlayer& candidate, int team, double score) {
        candidate.SelectionScore = score;
        if (!Player || score > Player->SelectionScore) {
            Player = &candidate;
            Team = team;
        }
    }
};

// Visits every player of sub-league s's organisations, team by team in
// team-number order and in each organisation's slot order, loading one team
// at a time: visit(player, team number).
template <typename Visit>
void ForEachSubLeaguePlayer(const CLeague& league, int s, Visit visit) {
    for (int n : SubLeagueTeamNumbers(league, s)) {
        const std::unique_ptr<CTeam> team = LoadLeagueTeam(n);
        team->BuildPlayerList();
        for (int i = 0; i < team->Players.GetSize(); ++i)
            if (CPlayer* p = team->Players.GetAt(i)) visit(*p, n);
    }
}
