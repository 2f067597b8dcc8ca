#pragma once
// One negotiation of a human manager with a player: a new contract for a
// free agent or an extension for a player of his own team. The front
// office's contract model judges every offer; this turns its verdicts into
// the player's words and carries out the signing (in season) or records the
// best offer (in the free-agent period). The offer popup shows it.
#include <string>

#include "records/PlayerLines.h"

class CPlayer;
class CTeam;

struct ContractTalk {
    // Set up as every caller opens talks: an empty major-league offer, or a
    // minor-league one when the player only qualifies for that (extension
    // talks, or any time outside the free-agent period).
    ContractTalk(CTeam& team, CPlayer& player, bool isExtension);

    CTeam& Team;
    CPlayer& Player;
    bool IsExtension;
    bool IsMinorLeagueOffer = false;
    bool IsOfferMade = false;  // both a salary and a length entered
    bool IsAccepted = false;   // the last verdict on the offer was acceptance
    CContractDemand Offer{};

    // A typed yearly salary or length; false (the old value kept) below the
    // minimum of $100,000 or one year.
    bool SetSalary(int amount);
    bool SetYears(int years);
};

// The player's reply to the talk as it stands; may set IsAccepted and, in
// extension talks, count a round of talks in the player.
std::string ComposeContractReply(ContractTalk& talk);

// What the submit button offers: "SUBMIT OFFER", "SIGN CONTRACT",
// "SIGN EXTENTION", or nothing (empty).
std::string SubmitCaption(const ContractTalk& talk);

enum class SubmitResult {
    Done,              // signed, extension agreed, best offer recorded, or dropped
    CannotAfford,      // "You cannot afford this deal !", nothing changed
    OrganisationFull,  // no free place in the organisation, nothing changed
};
// Signs or records the offer, with the transaction lines of the team and
// the league; a signing saves the team. The player record is the caller's
// to save.
SubmitResult SubmitContractOffer(ContractTalk& talk);
