// Waiting trade offers in the whole program: shown when a human-managed
// team's pages open, and only after its password; an announced offer stops
// a simulation run and opens its team's offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "MainLoopFixture.h"
#include "display/Input.h"
#include "personnel/DraftState.h"
#include "personnel/FreeAgency.h"
#include "game/InjuryTable.h"
#include "records/League.h"
#include "records/Password.h"
#include "records/ScheduleDay.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "shell/EngineViews.h"
#include "teams/RosterLevels.h"
#include "teams/TradeProposal.h"

namespace {

class TradeOffersMainLoopTest : public PlayingMainLoopFixture {
protected:
    void TearDown() override {
        // The screen views tell on a display the next tests lack.
        RemoveEngineViews();
        PlayingMainLoopFixture::TearDown();
    }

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

// A season run with the offers announced and one human-managed team, from
// a trade deadline day (every search runs in every round): the run stops
// after the day of the first offer, the main loop asks the team's password
// and shows its offers, then its overview.
TEST_F(TradeOffersMainLoopTest, ASeasonRunStopsOnTheFirstOfferAndShowsItAfterThePassword) {
    HeadlessDisplay& screen = OpenWithDisplay();
    LoadInjuryTable();
    TurnOffJumpIns();
    InstallEngineViews();  // the offer's notice
    g_League.InternetLeague = 1;
    g_League.NoticeTradeOffers = 1;
    g_League.NoticeInjuries = 0;
    g_League.ComputerTradesOn() = 1;
    g_League.TradeFrequency = 1;
    int start = 0;
    for (int d = 1; d <= kDaysPerYear && start == 0; ++d) {
        CScheduleDay day;
        day.Load(d);
        if (day.Month == 7 && day.Day == 29) {
            start = d;
            g_League.CurrentDay = static_cast<std::int16_t>(d);
            g_League.Month = 7;
            g_League.Day = 29;
            g_League.Weekday = day.Weekday;
        }
    }
    ASSERT_GT(start, 0);
    auto human = ReadTeam(1);
    ScramblePassword("secret", human->Password);
    human->IsHumanControlled = 1;
    human->Save(1);
    const std::string told = "Incoming Trade Proposal for " + ReadFixedBuffer(human->Name);

    ChooseMenuItem(screen, 1, 1);      // League > Schedule
    ChooseMenuItem(screen, 3, 3);      // Simulate > Simulate SEASON
    ClickAndSettle(screen, 585, 460);  // "Stop before playoffs ?" No
    screen.SetIdleLimit(std::chrono::minutes(10), 1 << 30);
    std::vector<std::string> seen;
    int stoppedOn = 0;
    bool leaving = false;
    screen.SetIdleInput([&] {
        if (leaving) return false;
        if (screen.HasText(told)) {
            seen.push_back("notice");
            screen.ClearTexts();
            screen.Key(KEY_ENTER);
        } else if (screen.HasText("Enter commish password or team password:")) {
            seen.push_back("password");
            stoppedOn = g_League.CurrentDay;
            screen.ClearTexts();
            screen.Type("secret");
            screen.Key(KEY_ENTER);
        } else if (screen.HasText("TRADE OFFER")) {
            seen.push_back("offer");
            screen.ClearTexts();
            screen.Key(KEY_ESCAPE);  // "Check Later Again"
        } else if (screen.HasText("Possible Free Agents:")) {
            seen.push_back("overview");
            leaving = true;
            screen.Key(KEY_ESCAPE);  // leaves the overview
            QuitWithEscapes(screen);
        } else if (g_League.CurrentDay > start + 2) {
            leaving = true;  // no stop: a key ends the run, the loops are left
            for (int i = 0; i < 5; ++i) screen.Key(KEY_ESCAPE);
        } else {
            return false;
        }
        return true;
    });
    CMainScreen main;
    RunMainScreen(main);
    screen.SetIdleInput({});
    EXPECT_EQ(g_ScreenCommand, CMD_QUIT);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "notice");
    // The run stops within the days the test lets it go on.
    EXPECT_GT(stoppedOn, start);
    EXPECT_LE(stoppedOn, start + 2);
    const auto password = std::find(seen.begin(), seen.end(), "password");
    ASSERT_NE(password, seen.end());
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "password"), 1);
    EXPECT_NE(std::find(password, seen.end(), "offer"), seen.end());
    EXPECT_EQ(seen.back(), "overview");
    for (int n = 1; n <= ReadTradeProposalCount(); ++n) {
        CTradeProposal p;
        ASSERT_TRUE(p.Read(n));
        EXPECT_EQ(p.ReceivingTeam, 1);
        // Every offer is of the day the run ended with: it went on past none.
        EXPECT_EQ(p.DayStamp, stoppedOn);
    }
}

} // namespace
