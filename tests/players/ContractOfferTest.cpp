/*
 * Runs contract talks between team 1 and a player on a copy of the shipped league. The tests check
 * typed terms against the minimums, the player's spoken reply, the caption of the submit button,
 * and what submitting does: signing a free agent, refusing a deal the team cannot pay, agreeing to
 * a minor-league extension, and handling an offer during the free-agency period. SetUp creates the
 * news folder the transaction logs go to, turns the free-agency period off, loads teams 1 and 2
 * with their rosters, and gives team 1 ample cash. Each test returns early when the shipped league
 * did not load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "players/ContractOffer.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "support/ShippedLeagueCopy.h"
#include "teams/Contracts.h"

namespace {

class ContractOfferTest : public ShippedLeagueCopy {
protected:
    void SetUp() override {
        ShippedLeagueCopy::SetUp();
        // Returning here does not stop the test body, so every test repeats the Loaded check.
        if (!Loaded()) return;
        std::filesystem::create_directories(LeagueSubPath(fname::kNewsFolder, ""));
        g_League.InFreeAgency = 0;
        team_.Load(1);
        team_.BuildRoster();
        team_.Cash = 100'000'000;  // room for the deals below
        other_.Load(2);
        other_.BuildRoster();
    }

    // The best player of team 2, released: a free agent who does not take a
    // minor-league contract.
    CPlayer& ReleasedStar() {
        // The strict comparison keeps the first of several players with equal value. The returned
        // reference is the object found in team 2's list.
        CPlayer* best = nullptr;
        for (int i = 0; i < other_.Players.GetSize(); ++i) {
            CPlayer* p = other_.Players.GetAt(i);
            if (p && (!best || p->Value > best->Value)) best = p;
        }
        other_.ReleasePlayer(best->PlayerId, true);
        return *best;
    }
    // A listed player of team 1 who only qualifies for a minor-league deal.
    CPlayer* MinorLeaguer() {
        // Returns the first qualifying player, or nullptr when there is none, in which case the
        // test that uses it skips.
        for (int i = 0; i < team_.Players.GetSize(); ++i)
            if (CPlayer* p = team_.Players.GetAt(i); p && QualifiesForMinorLeagueContract(*p)) return p;
        return nullptr;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static std::string News(const std::string& name) { return Read(LeagueSubPath(fname::kNewsFolder, name)); }
    // Scans all 250 organisation slots for the id.
    static bool InOrganisation(const CTeam& team, int id) {
        for (int slot = 0; slot < 250; ++slot)
            if (team.PlayerSlots[slot] == id) return true;
        return false;
    }

    CTeam team_, other_;
};

// Offers below 100000 or for 0 years are refused, and a refused salary leaves the offer at 0.
TEST_F(ContractOfferTest, TypedTermsBelowTheMinimumAreRefused) {
    if (!Loaded()) return;
    ContractTalk talk(team_, ReleasedStar(), false);
    EXPECT_FALSE(talk.SetSalary(99'999));
    EXPECT_EQ(talk.Offer.Salary, 0);
    EXPECT_TRUE(talk.SetSalary(100'000));
    EXPECT_FALSE(talk.IsOfferMade);
    EXPECT_FALSE(talk.SetYears(0));
    EXPECT_TRUE(talk.SetYears(2));
    EXPECT_TRUE(talk.IsOfferMade);  // only once both are set
}

TEST_F(ContractOfferTest, FreeAgentNamesHisDemandOutsideThePeriod) {
    if (!Loaded()) return;
    CPlayer& star = ReleasedStar();
    ContractTalk talk(team_, star, false);
    ASSERT_FALSE(talk.IsMinorLeagueOffer);
    // Outside the free-agency period the reply states exactly the demand ComputeSalaryDemand gives
    // with 0 as its second argument, and the submit caption is empty.
    const CContractDemand demand = ComputeSalaryDemand(star, 0);
    EXPECT_EQ(ComposeContractReply(talk), "I would like $" + FormatThousands(demand.Salary) + " per year, for " +
                                              IntToString(demand.Years) + " years.");
    EXPECT_EQ(SubmitCaption(talk), "");
}

TEST_F(ContractOfferTest, SigningAFreeAgentPlacesHimAndWritesTheTransactions) {
    if (!Loaded()) return;
    CPlayer& star = ReleasedStar();
    ContractTalk talk(team_, star, false);
    // Contracts that are signed are logged twice: once in the team's log, ttrans1.txt, and once in
    // the league log, ltrans.txt. The salary in these logs uses dots between thousands, as in
    // $1.500.000.
    talk.SetSalary(1'500'000);
    talk.SetYears(3);
    ASSERT_EQ(SubmitContractOffer(talk), SubmitResult::Done);
    EXPECT_EQ(star.IsFreeAgent, 0);
    EXPECT_EQ(star.Salary(), 1'500'000);
    EXPECT_EQ(star.YearsLeft(), 3);
    EXPECT_EQ(star.HasMajorContract(), 1);
    EXPECT_TRUE(InOrganisation(team_, star.PlayerId));
    const std::string name = ReadFixedBuffer(star.FirstName) + " " + ReadFixedBuffer(star.LastName);
    const std::string teamLog = News("ttrans1.txt");
    EXPECT_NE(teamLog.find("Free agent " + name + " has been signed to a contract of"), std::string::npos) << teamLog;
    EXPECT_NE(teamLog.find("$1.500.000 per year, for 3 years."), std::string::npos);
    const std::string leagueLog = News("ltrans.txt");
    EXPECT_NE(leagueLog.find(ReadFixedBuffer(team_.Name) + " : Free agent " + name), std::string::npos) << leagueLog;
    // The team was saved with him.
    CTeam saved;
    saved.Load(1);
    EXPECT_TRUE(InOrganisation(saved, star.PlayerId));
}

// The salary of 2 billion exceeds the 100 million in cash. The deal is refused with CannotAfford,
// and the teams file stays byte for byte as it was, with no log written.
TEST_F(ContractOfferTest, AnUnaffordableDealChangesNothing) {
    if (!Loaded()) return;
    CPlayer& star = ReleasedStar();
    const std::string teams = Read(LeaguePath(fname::kTeams));
    ContractTalk talk(team_, star, false);
    talk.SetSalary(2'000'000'000);
    talk.SetYears(1);
    EXPECT_EQ(SubmitContractOffer(talk), SubmitResult::CannotAfford);
    EXPECT_EQ(star.IsFreeAgent, 1);
    EXPECT_EQ(star.Salary(), 0);
    EXPECT_FALSE(InOrganisation(team_, star.PlayerId));
    EXPECT_EQ(Read(LeaguePath(fname::kTeams)), teams);
    EXPECT_EQ(News("ttrans1.txt"), "");
}

TEST_F(ContractOfferTest, MinorLeagueExtensionIsAgreedAtOnce) {
    if (!Loaded()) return;
    CPlayer* p = MinorLeaguer();
    if (!p) GTEST_SKIP() << "no minor-league player on team 1";
    ContractTalk talk(team_, *p, true);
    ASSERT_TRUE(talk.IsMinorLeagueOffer);
    EXPECT_EQ(ComposeContractReply(talk), "I will agree to a minor league contract.");
    // The caption is spelled as the code produces it. The extension is marked as a minor-league
    // deal, not a major contract, and is logged at $0 for 0 years.
    EXPECT_EQ(SubmitCaption(talk), "SIGN EXTENTION");
    EXPECT_EQ(SubmitContractOffer(talk), SubmitResult::Done);
    EXPECT_EQ(p->Extension.IsMinorLeagueDeal, 1);
    EXPECT_EQ(p->Extension.IsMajorContract, 0);
    EXPECT_NE(News("ttrans1.txt").find("has been signed to a contract extention,"), std::string::npos);
    EXPECT_NE(News("ttrans1.txt").find("$0 per year, for 0 years."), std::string::npos);
}

// In round 2 of the period the caption is "SUBMIT OFFER" whatever the reply. This minimum one-year
// offer is dropped: his best offer stays at 0, he stays a free agent, and nothing is logged.
TEST_F(ContractOfferTest, InThePeriodARefusedOfferIsDropped) {
    if (!Loaded()) return;
    CPlayer& star = ReleasedStar();
    g_League.InFreeAgency = 1;
    g_League.FreeAgentRound = 2;
    ContractTalk talk(team_, star, false);
    talk.SetSalary(100'000);
    talk.SetYears(1);
    EXPECT_EQ(SubmitCaption(talk), "SUBMIT OFFER");  // whatever his reply
    EXPECT_EQ(SubmitContractOffer(talk), SubmitResult::Done);
    EXPECT_EQ(star.BestOffer.Salary, 0);
    EXPECT_EQ(star.IsFreeAgent, 1);
    EXPECT_EQ(News("ttrans1.txt"), "");
}

} // namespace
