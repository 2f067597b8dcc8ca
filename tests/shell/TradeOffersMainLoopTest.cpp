// Waiting trade offers in the whole program: shown when a human-managed
// team's pages open, and only after its password.
#include <gtest/gtest.h>

#include <memory>

#include "MainLoopFixture.h"
#include "display/Input.h"
#include "records/Password.h"
#include "records/Team.h"
#include "teams/RosterLevels.h"
#include "teams/TradeProposal.h"

namespace {

class TradeOffersMainLoopTest : public MainLoopFixture {
protected:
    static constexpr int kTeamX = 100, kTeamY = 340;  // a team's name in the standings

    // Every team is human-managed, protected by the password, and has one
    // offer waiting from the next team.
    static void OfferToEveryTeam(const std::string& password) {
        const int count = g_League.ValidTeamCount();
        for (int n = 1; n <= count; ++n) {
            auto team = ReadTeam(n);
            ScramblePassword(password, team->Password);
            team->IsHumanControlled = 1;
            team->Save(n);
        }
        for (int n = 1; n <= count; ++n) {
            const int from = n % count + 1;
            auto receiving = ReadTeam(n);
            auto proposing = ReadTeam(from);
            receiving->TeamNumber = static_cast<std::uint8_t>(n);
            auto p = std::make_unique<CTradeProposal>();
            p->ProposingTeam = from;
            p->ReceivingTeam = n;
            p->Offered[0] = proposing->PlayerSlots[kOrganisationSlots.First];
            p->Requested[0] = receiving->PlayerSlots[kOrganisationSlots.First];
            SubmitTradeProposal(std::move(p), *receiving, *proposing);
        }
    }
};

TEST_F(TradeOffersMainLoopTest, AWrongPasswordShowsNoOffer) {
    HeadlessDisplay& screen = OpenWithDisplay();
    g_League.InternetLeague = 1;
    g_League.NoticeTradeOffers = 0;
    OfferToEveryTeam("secret");
    ClickAndSettle(screen, kTeamX, kTeamY);
    screen.Type("guess");
    screen.Key(KEY_ENTER);
    QuitWithEscapes(screen);
    CMainScreen main;
    RunMainScreen(main);
    EXPECT_TRUE(screen.HasText("Enter commish password or team password:"));
    EXPECT_FALSE(screen.HasText("TRADE OFFER"));
}

TEST_F(TradeOffersMainLoopTest, TheRightPasswordShowsTheOfferBeforeTheOverview) {
    HeadlessDisplay& screen = OpenWithDisplay();
    g_League.InternetLeague = 1;
    g_League.NoticeTradeOffers = 0;
    OfferToEveryTeam("secret");
    ClickAndSettle(screen, kTeamX, kTeamY);
    screen.Type("secret");
    screen.Key(KEY_ENTER);
    screen.Key(KEY_ESCAPE);  // "Check Later Again"
    screen.Key(KEY_ESCAPE);  // leaves the overview
    QuitWithEscapes(screen);
    CMainScreen main;
    RunMainScreen(main);
    EXPECT_TRUE(screen.HasText("TRADE OFFER"));
    EXPECT_TRUE(screen.HasText("Possible Free Agents:"));
    // Put off, the offer stays open.
    int open = 0;
    for (int n = 1; n <= ReadTradeProposalCount(); ++n) {
        CTradeProposal p;
        if (p.Read(n) && !p.IsClosed) ++open;
    }
    EXPECT_EQ(open, g_League.ValidTeamCount());
}

} // namespace
