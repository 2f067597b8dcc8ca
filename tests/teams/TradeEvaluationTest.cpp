/*
 * Tests how the receiving team judges a trade. A parameterised table pins each strength-loss band
 * to its verdict, and a scripted coin flip checks the verdict phrasing. The fixture builds a
 * two-team league in which team 2 offers players to team 1. Each Evaluate call saves both teams
 * and rebuilds the proposal from scratch, so players added by Offer and fields edited beforehand
 * are in place when the proposal is judged. The single-player edge rules run as a parameterised
 * suite on the same fixture, and the last test checks how team strength treats a rotation short of
 * five.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TeamFixture.h"
#include "platform/Random.h"
#include "records/ScoutingView.h"
#include "records/TextHelpers.h"
#include "teams/RosterLevels.h"
#include "teams/TradeEvaluation.h"

namespace {

// One row of the band table: a strength loss and the verdict it must map to.
struct LossCase {
    int loss;
    int verdict;
};

class VerdictBandTest : public ::testing::TestWithParam<LossCase> {};

TEST_P(VerdictBandTest, StrengthLossGivesItsVerdict) {
    EXPECT_EQ(VerdictForStrengthLoss(GetParam().loss), GetParam().verdict);
}

// Each band is tested at both ends: 0 or less hurts, 1 to 20 is very close, 21 to 70 close, 71 to
// 120 a better offer, 121 to 200 bad, and above 200 a joke.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, VerdictBandTest,
    ::testing::Values(LossCase{-30, TRADE_VERDICT_HURTS}, LossCase{0, TRADE_VERDICT_HURTS},
                      LossCase{1, TRADE_VERDICT_VERY_CLOSE}, LossCase{20, TRADE_VERDICT_VERY_CLOSE},
                      LossCase{21, TRADE_VERDICT_CLOSE}, LossCase{70, TRADE_VERDICT_CLOSE},
                      LossCase{71, TRADE_VERDICT_BETTER_OFFER}, LossCase{120, TRADE_VERDICT_BETTER_OFFER},
                      LossCase{121, TRADE_VERDICT_BAD}, LossCase{200, TRADE_VERDICT_BAD},
                      LossCase{201, TRADE_VERDICT_JOKE}, LossCase{5000, TRADE_VERDICT_JOKE}));

TEST(TradeVerdictLineTest, TwoPhrasingsAreChosenByACoinFlip) {
    // A low draw followed by a high one makes the two calls land on opposite sides of the coin
    // flip, so the two JOKE lines must differ; HURTS has a single phrasing and GOOD has none.
    plat::ScriptRandomDraws({0, 32767});
    const std::string a = TradeVerdictLine(TRADE_VERDICT_JOKE);
    const std::string b = TradeVerdictLine(TRADE_VERDICT_JOKE);
    EXPECT_NE(a, b);
    EXPECT_TRUE((a == "This is a joke, isn't it?" || a == "Are you kidding?!"));
    EXPECT_EQ(TradeVerdictLine(TRADE_VERDICT_HURTS), "This trade would hurt our team!");
    EXPECT_EQ(TradeVerdictLine(TRADE_VERDICT_GOOD), "");
    // Clearing the script keeps unused draws from leaking into later tests.
    plat::ClearScriptedDraws();
}

// The fixture's team 1 receives; team 2 proposes.
class TradeEvaluationTest : public TeamFixture {
protected:
    void SetUp() override {
        TeamFixture::SetUp();
        g_League.TeamCount = 2;
        AddStandardActiveRoster();  // C 395, 1B 390, 2B 385, 3B 380, SS 375, ... bench C 350
        proposer_.TeamNumber = 2;
    }
    void TearDown() override {
        proposer_.Players.SetSize(0);
        TeamFixture::TearDown();
    }

    CTradeEvaluation Evaluate(std::vector<int> offered, std::vector<int> requested) {
        // Both teams are saved before each evaluation so any changes since the last call are
        // stored, and the proposal is reset so sides from an earlier call do not carry over.
        team_.Save(1);
        proposer_.Save(2);
        proposal_ = CTradeProposal{};
        proposal_.ProposingTeam = 2;
        proposal_.ReceivingTeam = 1;
        for (int id : offered) proposal_.AddToSide(id, TRADE_SIDE_OFFERED);
        for (int id : requested) proposal_.AddToSide(id, TRADE_SIDE_REQUESTED);
        return proposal_.Evaluate();
    }

    // Puts the new batter in proposer_'s first empty organisation slot, whose index is the count
    // of filled slots, and returns his id; tests index g_Players with id - 1.
    int Offer(int position, int value, int age = 27) {
        CPlayer& p = NewBatter(position, value);
        p.Age = static_cast<std::int16_t>(age);
        proposer_.PlayerSlots[CountFilledSlots(proposer_, kOrganisationSlots)] = static_cast<std::uint16_t>(p.PlayerId);
        return p.PlayerId;
    }

    // The receiving team's player at a position of the standard roster.
    int Starter(int position) const {
        // The first match wins, and players made later by Offer sit after the standard roster, so
        // the standard starter is returned whichever argument of Evaluate is evaluated first.
        for (int i = 0; i < g_Players.GetSize(); ++i)
            if (g_Players[i]->Position == position) return g_Players[i]->PlayerId;
        return 0;
    }

    CTeam proposer_;
    CTradeProposal proposal_;
};

// An offered 375 for the 375 shortstop costs no strength, which falls in the hurts band; a 590
// shortstop is accepted.
TEST_F(TradeEvaluationTest, AnEvenSwapHurtsAndAFarBetterPlayerIsAGoodOffer) {
    const CTradeEvaluation even = Evaluate({Offer(POS_SHORTSTOP, 375)}, {Starter(POS_SHORTSTOP)});
    EXPECT_EQ(even.Accepted, 0);
    EXPECT_EQ(even.Verdict, TRADE_VERDICT_HURTS);

    const CTradeEvaluation star = Evaluate({Offer(POS_SHORTSTOP, 590)}, {Starter(POS_SHORTSTOP)});
    EXPECT_EQ(star.Accepted, 1);
    EXPECT_EQ(star.Verdict, TRADE_VERDICT_GOOD);
}

TEST_F(TradeEvaluationTest, AWeakerOfferIsJudgedByTheStrengthItCosts) {
    // Shortstop 375 for one of 340: a loss of 35.
    const CTradeEvaluation e = Evaluate({Offer(POS_SHORTSTOP, 340)}, {Starter(POS_SHORTSTOP)});
    // A loss of 35 lies in the 21 to 70 band.
    EXPECT_EQ(e.Verdict, TRADE_VERDICT_CLOSE);
}

// The standard roster has two catchers, 395 and a bench 350. Giving one up is refused whatever
// comes back, and the reasons of requested players follow the offered ones, so the requested
// catcher's reason sits at kTradeSlots.
TEST_F(TradeEvaluationTest, GivingUpOneOfTwoCatchersIsRefusedEvenForAStar) {
    const CTradeEvaluation e = Evaluate({Offer(POS_SHORTSTOP, 600)}, {Starter(POS_CATCHER)});
    EXPECT_EQ(e.Accepted, 0);
    EXPECT_EQ(e.Verdict, TRADE_VERDICT_HURTS);
    EXPECT_EQ(e.Reasons[kTradeSlots], TRADE_REASON_NEEDED);
    const std::vector<std::string> lines = TradeReasonLines(e, proposal_);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "We cannot trade First1 Last1.");
}

// The same request as the previous test, with the same reason recorded, but the human-managed team
// accepts.
TEST_F(TradeEvaluationTest, AHumanManagedTeamAlwaysAcceptsAndStillGivesItsReasons) {
    team_.IsHumanControlled = 1;
    const CTradeEvaluation e = Evaluate({Offer(POS_SHORTSTOP, 600)}, {Starter(POS_CATCHER)});
    EXPECT_EQ(e.Accepted, 1);
    EXPECT_EQ(e.Verdict, TRADE_VERDICT_GOOD);
    EXPECT_EQ(e.Reasons[kTradeSlots], TRADE_REASON_NEEDED);
}

// A 36-year-old paid 4,000,000: the expected reason is too old, not eats money. The second
// evaluation, at age 40 and 1,500,000, meets the eats-money rule below, yet too old is still the
// reason recorded.
TEST_F(TradeEvaluationTest, OldExpensivePlayersAndTooOldOffersAreNamed) {
    CPlayer& old = g_Players[Offer(POS_SHORTSTOP, 330, 36) - 1][0];
    old.Contract.Salary = 4000000;
    const CTradeEvaluation e = Evaluate({old.PlayerId}, {Starter(POS_SHORTSTOP)});
    EXPECT_EQ(e.Reasons[0], TRADE_REASON_TOO_OLD);  // too old overwrites eats money
    old.Contract.Salary = 400000;
    old.Age = 40;
    old.Contract.Salary = 1500000;
    const CTradeEvaluation again = Evaluate({old.PlayerId}, {Starter(POS_SHORTSTOP)});
    EXPECT_EQ(again.Accepted, 0);
    EXPECT_EQ(again.Reasons[0], TRADE_REASON_TOO_OLD);
}

// The rules on the best offered player (valued as the receiving team sees
// him) against the best requested one: more than 200 of value better is a
// good offer at once (at 200 the strength lost decides); a player older than
// 37 paid more than 1,000,000 eats money.
// The closer asked for is 33.
struct SSingleCase {
    const char* Name;
    int Gap;  // the closer's value is the offered player's less this; 0: the closer's own 305
    int Value, Age, Salary;
    int Accepted;
    int Reason;
};

class TradeSinglePlayerRules : public TradeEvaluationTest, public ::testing::WithParamInterface<SSingleCase> {};

TEST_P(TradeSinglePlayerRules, StandOnTheirEdges) {
    const SSingleCase& c = GetParam();
    CPlayer* closer = nullptr;
    for (int i = 0; i < g_Players.GetSize(); ++i)
        if (g_Players[i]->PitcherRole == 3) closer = g_Players[i];
    ASSERT_NE(closer, nullptr);
    closer->Age = 33;
    CPlayer& offered = g_Players[Offer(POS_SHORTSTOP, c.Value, c.Age) - 1][0];
    offered.Contract.Salary = c.Salary;
    if (c.Gap) {
        // The closer's value is taken from offered.Value after ApplyScoutingView, so the gap is
        // measured against the value as seen, not the raw value from the case.
        ApplyScoutingView(offered, nullptr);
        closer->Value = static_cast<std::uint16_t>(offered.Value - c.Gap);
    }
    const CTradeEvaluation e = Evaluate({offered.PlayerId}, {closer->PlayerId});
    EXPECT_EQ(e.Accepted, c.Accepted);
    // Acceptance and a GOOD verdict must go together, and any named reason forces HURTS.
    EXPECT_EQ(e.Verdict == TRADE_VERDICT_GOOD, c.Accepted != 0);
    if (c.Reason != TRADE_REASON_NONE) {
        EXPECT_EQ(e.Verdict, TRADE_VERDICT_HURTS);
    }
    EXPECT_EQ(e.Reasons[0], c.Reason);
}

// Gaps of 200 and 201 straddle the more-than-200 edge. Ages 38 and 37 with 1,000,100 against
// 1,000,000 straddle "older than 37 paid more than 1,000,000". The lambda names each case after
// its Name field.
INSTANTIATE_TEST_SUITE_P(
    Cases, TradeSinglePlayerRules,
    ::testing::Values(SSingleCase{"ValueGapOf200", 200, 600, 27, 500000, 0, TRADE_REASON_NONE},
                      SSingleCase{"ValueGapOf201", 201, 600, 27, 500000, 1, TRADE_REASON_NONE},
                      SSingleCase{"Aged38PaidAboveAMillion", 0, 330, 38, 1000100, 0, TRADE_REASON_EATS_MONEY},
                      SSingleCase{"Aged38PaidAMillion", 0, 330, 38, 1000000, 0, TRADE_REASON_NONE},
                      SSingleCase{"Aged37PaidAboveAMillion", 0, 330, 37, 1000100, 0, TRADE_REASON_NONE}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TradeEvaluationTest, ARotationShortOfFiveCountsForNothing) {
    team_.BuildRoster();
    const int whole = ComputeTeamStrength(team_);
    // Putting one starter out for the season leaves four. Strength then counts the fielders, the
    // four middle relievers and the 305 closer, and nothing from the rotation, so the drop is all
    // five starters, 330 down to 310.
    g_Players[Starter(POS_PITCHER) - 1]->InjuryDays = kInjuryOutForSeason;
    const int fourStarters = ComputeTeamStrength(team_);
    team_.Players.SetSize(0);
    // Fielders 2..9, four middle relievers and the closer remain.
    EXPECT_EQ(fourStarters, 3020 + 1170 + 305);
    EXPECT_EQ(whole - fourStarters, 330 + 325 + 320 + 315 + 310);
}

} // namespace
