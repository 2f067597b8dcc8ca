// The coach's words on the offer page: his demand before an offer and in the
// hiring period, then one line for each answer to an offer.
#include <gtest/gtest.h>

#include <string>

#include "personnel/screens/CoachOfferScreen.h"
#include "records/Coach.h"
#include "records/League.h"
#include "records/LeagueState.h"
#include "records/Team.h"
#include "support/CaseNames.h"

namespace {

// One case of CoachReplyLine: the coach's leanings and the team's market, the offer, and the line
// and acceptance expected back.
struct SReplyCase {
    const char* Name;
    int Motivation, Market, CoachValue;
    int Salary, Years;
    // Coin chooses between two wordings of the same refusal; Hiring sets the league's coach hiring
    // period.
    bool OfferMade, Coin, Hiring;
    const char* Line;
    bool Accepted;
};

// A hitting coach of skill 5 asks for this, both before any offer and while the hiring period
// runs.
constexpr const char* kDemand = "I would like $300.000, for 3 years.";
constexpr const char* kFine = "That is a fine offer!";

// Cases come in pairs on each side of a limit: 299,900 against 300,000 dollars, 10 against 9
// years, market 7 against 6 for motivation 4, market 4 against 5 for motivation 3, and coach value
// 11 against 10 for motivation 1.
const SReplyCase kReplies[] = {
    {"his demand before an offer", 2, 5, 0, 0, 0, false, true, false, kDemand, false},
    {"his demand in the hiring period", 2, 5, 0, 300'000, 3, true, true, true, kDemand, false},
    {"the demand met", 2, 5, 0, 300'000, 3, true, true, false, kFine, true},
    {"less money, one way", 2, 5, 0, 299'900, 3, true, true, false, "I want more money!", false},
    {"less money, the other", 2, 5, 0, 299'900, 3, true, false, false, "The amount of $ is not enough!", false},
    {"ten years, one way", 2, 5, 0, 300'000, 10, true, true, false, "I don't want so many years!", false},
    {"ten years, the other", 2, 5, 0, 300'000, 10, true, false, false, "I don't want to be tied up so long!", false},
    {"nine years", 2, 5, 0, 300'000, 9, true, true, false, kFine, true},
    {"a big market to a challenger", 4, 7, 0, 300'000, 3, true, true, false,
     "I want to work for a smaller organization!", false},
    {"the smaller market he names first", 4, 7, 0, 0, 0, false, true, false,
     "I want to work for a smaller organization!", false},
    {"a market of 6 to a challenger", 4, 6, 0, 300'000, 3, true, true, false, kFine, true},
    {"a small market to a winner", 3, 4, 0, 300'000, 3, true, true, false,
     "I want to work for a winning organization!", false},
    {"a market of 5 to a winner", 3, 5, 0, 300'000, 3, true, true, false, kFine, true},
    {"a coach of value 11 who dislikes the team", 1, 5, 11, 300'000, 3, true, true, false,
     "I don't like your organization!", false},
    {"a coach of value 10", 1, 5, 10, 300'000, 3, true, true, false, kFine, true},
};

class CoachReplyLineTest : public ::testing::TestWithParam<SReplyCase> {
protected:
    // g_League is global, so each case's hiring flags are reset and cannot reach later tests.
    void TearDown() override { ResetLeagueState(); }
};

TEST_P(CoachReplyLineTest, OneLineForEachAnswer) {
    const SReplyCase& c = GetParam();
    // Resetting here as well means a case does not depend on which test ran before it.
    ResetLeagueState();
    g_League.InCoachHiring = c.Hiring ? 1 : 0;
    g_League.CoachHiringRound = 1;
    CCoach coach;
    coach.Job = COACH_JOB_HITTING;
    coach.HittingCoachSkill = 5;  // demands 300,000
    coach.Experience = 5;
    coach.Age = 50;
    coach.BirthYear = 1950;
    coach.BirthMonth = 3;
    coach.BirthDay = 1;  // years: 50 + 1950 - 1 is odd, 3; with team 1: 1951, odd and 1 modulo 3
    coach.Motivation = c.Motivation;
    coach.CoachValue = c.CoachValue;
    CTeam team;
    team.TeamNumber = 1;
    // The cast fits the table's int to whatever type Market has.
    team.Market = static_cast<decltype(team.Market)>(c.Market);
    // Stays false unless CoachReplyLine marks the offer accepted.
    bool accepted = false;
    EXPECT_EQ(CoachReplyLine(coach, team, c.Salary, c.Years, c.OfferMade, c.Coin, &accepted), c.Line);
    EXPECT_EQ(accepted, c.Accepted);
}

// CaseName turns each case's Name into the test name, so a failure shows which answer broke.
INSTANTIATE_TEST_SUITE_P(Replies, CoachReplyLineTest, ::testing::ValuesIn(kReplies), [](const auto& info) {
    return CaseName(info.param.Name);
});

} // namespace
