#pragma once
// A free agent signed from the pool screen ("SIGN FREE AGENTS", outside the
// free-agent period), as one league step that writes the records it
// changes, not every player (records/LeagueCommit.h, AsRecords). Without
// finances "Sign ... ?" puts him into the signing team's organisation: his
// record and the team's two. With them the contract offer's talks do (a
// signing saves his team and the team's and the league's transaction
// lines), and his record is saved after them.
#include <functional>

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

// The talks (the offer popup) and then the player's record, within one
// step, committed also when the window was closed in them. False when the
// commit failed (told by the file layer): the league was read back from its
// folder, and the player and his talks' team in memory are no longer the
// league's.
bool OfferContractAsOneStep(CPlayer& player, const std::function<void()>& talks);
