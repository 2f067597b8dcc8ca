#pragma once
// What the contract offer popups share, for players (ContractOfferScreen)
// and coaches alike: the frame with its "MAKE CONTRACT OFFER" band, and the
// offer's panel with the two terms as buttons beside their values.
#include <string>

#include "display/ScreenButton.h"

// Commands of the offer popups.
constexpr int CMD_OFFER_SALARY = 1;
constexpr int CMD_OFFER_YEARS = 2;
constexpr int CMD_OFFER_SUBMIT = 3;

// The framed popup at (210, 180), 600 wide, and its title band.
void DrawOfferFrame(int height, int alpha);

struct OfferTerms {
    std::string TeamName;
    int SpendingRoom = 0;
    std::string Title;  // "CONTRACT OFFER", "EXTENTION OFFER"
    int Salary = 0;
    int Years = 0;
};
// The offer's panel (320, top), 380 x 120, in the selected tile: the team's
// money and the title, then "Yearly Salary:" and "Contract Length:" with
// the terms. The texts are shadowed or not as the popup draws its texts.
void DrawOfferTerms(CScreenButtonArray& buttons, int top, const OfferTerms& terms, bool shadowed);
