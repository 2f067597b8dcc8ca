#pragma once
// The popup in which a human manager negotiates with one player: a new
// contract for a free agent or an extension for one of his own players. It
// shows the player's profile and last statistics, takes a yearly salary and
// a length, shows the player's reply to every change and signs or submits
// the offer (players/ContractOffer.h).
//
//   CContractOfferScreen offer(team, player, true);
//   offer.Draw();
//   offer.Run();   // g_ScreenCommand 0 afterwards, 9999998 when quit
#include "display/PopupBackdrop.h"
#include "display/ScreenButton.h"
#include "players/ContractOffer.h"
#include "players/screens/OfferPopup.h"
#include "records/ItemArray.h"

class CPlayer;
class CTeam;

class CContractOfferScreen : public CObject {
public:
    CContractOfferScreen(CTeam& team, CPlayer& player, bool isExtension);
    ~CContractOfferScreen() override;
    CContractOfferScreen(const CContractOfferScreen&) = delete;
    CContractOfferScreen& operator=(const CContractOfferScreen&) = delete;

    // The popup over the dimmed screen it opened on; rebuilds Buttons.
    void Draw();
    // Until Cancel, Escape, a submitted offer or the window closing.
    void Run();

    void FocusNext();
    void FocusPrevious();
    void PressFocused();
    void HitTest();

    CScreenButtonArray Buttons;  // owned; rebuilt by every draw
    ContractTalk Talk;
    int FocusIndex = 0;
    CPopupBackdrop Backdrop;

private:
    void DrawProfile();
    void DrawStatistics();
    void AskSalary();
    void AskYears();
    void Submit();
};
