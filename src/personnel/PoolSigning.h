#pragma once
// A free agent signed from the pool screen ("SIGN FREE AGENTS", outside the
// free-agent period), as one small league step of the records it changes
// (teams/TeamSteps.h): without finances "Sign ... ?" puts him into the
// signing team's organisation (his record, the team's two); with them the
// contract offer's talks do (a signing saves his team and the team's and
// the league's transaction lines), and his record is saved after them.
#include <functional>

class CPlayer;
class CTeam;

enum class PoolSigning {
    Signed,
    OrganisationFull,  // no place for him: nothing changed
    NotSaved,          // the step's commit failed (told by the file layer): the league read back from its folder
};

// The team as it was loaded (its record number). After NotSaved the team
// is read back too, and the player is no longer the league's.
PoolSigning SignFromPool(CTeam& team, CPlayer& player);

// The talks (the offer popup, for the team) and then the player's record,
// within one step; talks answer false when the window was closed in them,
// and nothing of them is written (true). False when the commit failed (told
// by the file layer): the league and the team were read back from the
// folder, and the player is no longer the league's.
bool OfferContractAsOneStep(CTeam& team, CPlayer& player, const std::function<bool()>& talks);
