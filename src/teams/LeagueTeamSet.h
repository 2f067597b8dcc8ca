#pragma once
// Every team of the league loaded with its player list, for the computer
// trade generators: they pick the proposing and the partner team from it.
// Deleting the set deletes its teams; it saves nothing itself.
#include "records/ItemArray.h"

class CTeam;

class CLeagueTeamSet {
public:
    // Loads teams 1..TeamCount and builds each one's player list.
    CLeagueTeamSet();
    ~CLeagueTeamSet();
    CLeagueTeamSet(const CLeagueTeamSet&) = delete;
    CLeagueTeamSet& operator=(const CLeagueTeamSet&) = delete;

    CTeamList Teams;
    CTeam* ProposingTeam = nullptr;
    CTeam* PartnerTeam = nullptr;
};
