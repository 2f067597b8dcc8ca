#include "teams/screens/TradeOfferScreen.h"

#include <memory>
#include <string>
#include <vector>

#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/Panels.h"
#include "display/PopupBackdrop.h"
#include "display/Text.h"
#include "players/screens/PlayerScreen.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "teams/RosterLevels.h"
#include "records/ScoutingView.h"
#include "teams/TeamLookups.h"
#include "teams/TradeProposal.h"
#include "teams/screens/ShortRosterNotice.h"

namespace {

constexpr int kLeft = 300;
constexpr int kWidth = 424;
constexpr int kRowStep = 21;

// Each line on a strip of the panel's own tile: the panel is translucent,
// and the screen below (the standings) must not read through its lines.
void PaintLine(int y, const std::string& text, int font = 1, int colour = COLOUR_WHITE) {
    ShadeTextStrip(1, kLeft + 20, y - 3, kWidth - 40, FontHeight(font) + 6);
    SetFontNumber(font);
    SetTextColourIndex(colour);
    SetTextAnchor(6);
    PaintShadowText(kLeft + kWidth / 2, y, text);
}

// A button's row lies on a strip too, so no text of the screen below shows
// behind its caption.
void AddButtonRow(CScreenButtonArray& buttons, int left, int right, int y, int command, const std::string& caption) {
    ShadeTextStrip(1, kLeft + 20, y - 2, kWidth - 40, 23);
    buttons.Add(new CScreenButton(left, y, right, y + 19, command, caption));
}

void AddPlayerButtons(CScreenButtonArray& buttons, const std::int32_t (&ids)[kTradeSlots], int& y) {
    for (std::int32_t id : ids) {
        const CPlayer* p = id > 0 ? LeaguePlayer(id) : nullptr;
        if (!p) continue;
        AddButtonRow(buttons, kLeft + 40, kLeft + kWidth - 40, y, OFFER_CMD_PLAYER_BASE + id,
                     GetPositionAbbreviation(p->Position) + " " + ReadFixedBuffer(p->FirstName) + " " +
                         ReadFixedBuffer(p->LastName));
        y += kRowStep;
    }
}

} // namespace

CTradeOfferScreen::~CTradeOfferScreen() { Buttons.DeleteAll(); }

void CTradeOfferScreen::Draw() {
    BeginScreenUpdate();
    Backdrop.Lay();
    SelectPanelTile(1);
    DrawFramedPanel(kLeft, 120, kWidth, 520, 240);  // the screen below does not read through
    PaintLine(132, "TRADE OFFER", 2, 6);
    Buttons.DeleteAll();
    int y = 175;
    PaintLine(y, GetTeamNameById(Proposal.ProposingTeam) + " offers ...");
    y += 25;
    {
        // The offered players as the receiving team's scout sees them.
        CTeam receiving;
        receiving.Load(Proposal.ReceivingTeam);
        receiving.LoadStaff();
        for (std::int32_t id : Proposal.Offered)
            if (CPlayer* p = id > 0 ? LeaguePlayer(id) : nullptr)
                ApplyScoutingView(*p, receiving.FindStaff(STAFF_SCOUTING_DIRECTOR));
    }
    AddPlayerButtons(Buttons, Proposal.Offered, y);
    y += 15;
    PaintLine(y, "For ...");
    y += 25;
    AddPlayerButtons(Buttons, Proposal.Requested, y);
    y += 25;
    for (auto [command, caption] : {std::pair{CMD_BACK, "Check Later Again"}, std::pair{OFFER_ACCEPT, "Accept Offer"},
                                    std::pair{OFFER_DECLINE, "Decline Offer"}}) {
        AddButtonRow(Buttons, kLeft + 112, kLeft + kWidth - 112, y, command, caption);
        y += kRowStep;
    }
    for (int i = 0; i < Buttons.GetSize(); ++i) Buttons[i]->Draw();
    FocusIndex = 0;
    if (!Buttons.IsEmpty()) Buttons[0]->Focus();
    EndScreenUpdate();
}

int CTradeOfferScreen::Run() {
    Draw();
    for (;;) {
        g_ScreenCommand = 0;
        const bool clicked = PollLeftClick();
        if (clicked) HandleButtonsMouse(Buttons);
        const int key = clicked && g_ScreenCommand != 0 ? 0 : PumpOneMessage();
        if (key == KEY_ESCAPE) g_ScreenCommand = CMD_BACK;
        else if (key != 0 && g_ScreenCommand == 0) HandleButtonKey(Buttons, FocusIndex, key);
        const int command = g_ScreenCommand;
        if (command == OFFER_ACCEPT || command == OFFER_DECLINE) return command;
        // A closed window puts the offer off like "Check Later Again".
        if (command == CMD_BACK || command == CMD_QUIT) return 0;
        // A player button opens his page; the offer stays.
        if (command > OFFER_CMD_PLAYER_BASE && command < CMD_QUIT) {
            if (CPlayer* p = LeaguePlayer(command - OFFER_CMD_PLAYER_BASE)) ShowPlayerScreen(*p, nullptr, 1, 1);
            Draw();
        }
    }
}

void ShowIncomingTradeOffers(int team) {
    // One backdrop for the whole run of offers: the next offer, and an offer
    // drawn again after a player's page, lie on the faded screen the first
    // one opened over.
    CPopupBackdrop backdrop(kWholeScreen);
    for (int n = 1; n <= ReadTradeProposalCount(); ++n) {
        CTradeProposal proposal;
        if (!proposal.Read(n)) continue;
        if (proposal.IsClosed || proposal.ReceivingTeam != team) continue;
        int answer = 0;
        {
            CTradeOfferScreen screen(proposal, backdrop);
            answer = screen.Run();
        }
        if (answer == 0) continue;
        const bool accept = answer == OFFER_ACCEPT;
        const std::vector<int> emptyBefore = RotationSpotsEmptyBefore(team);
        if (AnswerTradeOffer(n, proposal, accept) && accept) {
            backdrop.Lay();  // the notice lies on the screen, not on the offer
            TellIfTeamCannotPlay(team, emptyBefore);
        }
        g_ScreenCommand = 0;
    }
}
