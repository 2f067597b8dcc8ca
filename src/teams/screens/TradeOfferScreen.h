#pragma once
// The "TRADE OFFER" screen: a proposal waiting for a human-managed team,
// answered with "Accept Offer", "Decline Offer" or "Check Later Again".
#include "display/ScreenButton.h"
#include "records/ItemArray.h"

class CPopupBackdrop;
class CTradeProposal;

inline constexpr int OFFER_ACCEPT = 1;
inline constexpr int OFFER_DECLINE = 2;
inline constexpr int OFFER_CMD_PLAYER_BASE = 100;  // + player id

class CTradeOfferScreen : public CObject {
public:
    // The backdrop is the chain's: every offer of a run of offers lies on
    // the screen they were opened over, never on the offer before.
    CTradeOfferScreen(const CTradeProposal& proposal, CPopupBackdrop& backdrop)
        : Proposal(proposal), Backdrop(backdrop) {}
    ~CTradeOfferScreen() override;
    CTradeOfferScreen(const CTradeOfferScreen&) = delete;
    CTradeOfferScreen& operator=(const CTradeOfferScreen&) = delete;

    void Draw();
    // OFFER_ACCEPT, OFFER_DECLINE, or 0 to check later (also Escape and a
    // closed window).
    int Run();

    CScreenButtonArray Buttons;  // owned
    const CTradeProposal& Proposal;
    CPopupBackdrop& Backdrop;
    int FocusIndex = 0;
};

// Shows, one after another, every open proposal waiting for the team;
// accepting one carries it out. The caller has checked that the person at
// the screen manages the team.
void ShowIncomingTradeOffers(int team);
