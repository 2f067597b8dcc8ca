#pragma once
// A free agent signed from the pool screen ("SIGN FREE AGENTS", outside the
// free-agent period) in a league without finances: "Sign ... ?" puts him
// into the signing team's organisation, as one league step that writes the
// records it changes (records/LeagueCommit.h): his record and the team's
// two.
class CPlayer;
class CTeam;

enum class PoolSigning {
    Signed,
    OrganisationFull,  // no place for him: nothing changed
    NotSaved,          // the step's commit failed (told by the file layer): the league read back from its folder
};

// The team is saved as team number teamNumber. After NotSaved the player
// and the team in memory are no longer the league's: read them again.
PoolSigning SignFromPool(CTeam& team, int teamNumber, CPlayer& player);
