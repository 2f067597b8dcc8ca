// The rounds of the coach hiring period on a league of three hand-made
// teams and a few free coaches.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "personnel/CoachHiring.h"
#include "personnel/PeriodView.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "records/Coach.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/LeagueState.h"
#include "records/Random.h"
#include "records/LeaguePaths.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "support/TempLeagueFolder.h"
#include "teams/Contracts.h"

namespace {

// Keeps every Notice pair in call order so tests can check exactly what the period announces.
struct RecordingView : CPeriodView {
    void Notice(const std::string& a, const std::string& b) override { notices.emplace_back(a, b); }
    std::vector<std::pair<std::string, std::string>> notices;
};

// Reads the file as raw bytes; a file that cannot be opened yields an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CoachHiringTest : public TempLeagueTest {
protected:
    CoachHiringTest() : TempLeagueTest("hiring.lg", {"news"}) {}

    // Three teams in market 5, with only team 1 human. Seeding with 3 makes offer salaries and
    // contract lengths repeat between runs. Staff slots for roles 2 and up get ids that match no
    // saved coach, and slot 0 stays empty.
    void SetUp() override {
        TempLeagueTest::SetUp();
        ResetLeagueState();
        g_League.TeamCount = 3;
        g_League.CoachSystemOn = 1;
        g_League.InCoachHiring = 1;
        g_League.CoachHiringRound = 1;
        plat::SeedRandom(3);
        const char* names[] = {"Aces", "Bears", "Cubs"};
        for (int n = 1; n <= 3; ++n) {
            CTeam team;
            team.TeamNumber = static_cast<std::uint8_t>(n);
            CopyToFixedBuffer(names[n - 1], team.Name);
            team.Market = 5;
            team.IsHumanControlled = n == 1;
            // Every job filled but the hitting coach's (ids that name no one).
            for (int role = 2; role <= kStaffRoleCount; ++role) team.StaffIds[role - 1] = 900 + role;
            team.Save(n);
        }
        // The coach log starts with the period and Round 1 headers so that signings and later
        // round headers are appended after them.
        if (plat::TextFile log = plat::OpenTextFile(LeagueSubPath(fname::kNewsFolder, kCoachLogName), "wt"))
            std::fputs("6  Coach/Scout signings :\n\n6  Round 1 :\n", log.get());
    }

    void TearDown() override {
        ResetLeagueState();
        TempLeagueTest::TearDown();
    }

    // A free hitting coach of the given value (2 x his skill).
    int AddCoach(const char* first, const char* last, int skill, int job = COACH_JOB_HITTING) {
        // The new id is one past the stored coach count. The count is saved after the coach so the
        // next AddCoach continues from it.
        const int id = LoadCoachCount() + 1;
        CCoach c;
        CopyToFixedBuffer(first, c.FirstName);
        CopyToFixedBuffer(last, c.LastName);
        c.Job = job;
        c.HittingCoachSkill = c.PitchingCoachSkill = skill;
        c.Age = 50;
        c.Experience = 12;
        c.BirthYear = 1950;
        c.BirthMonth = 3;
        c.BirthDay = 4;
        c.Motivation = 2;  // money
        c.CoachId = id;
        c.Available = 1;
        // Both skills are set equal so the value does not depend on which one ComputeCoachValue
        // reads; skill 6 is noted as value 12.
        ComputeCoachValue(c);
        c.Save(id);
        SaveCoachCount(id);
        return id;
    }

    // These helpers reload from the store, so each check sees what was saved rather than a copy
    // held by the test.
    static CCoach Coach(int id) {
        CCoach c;
        c.Load(id);
        return c;
    }
    static CTeam& LoadTeam(CTeam& team, int n) {
        team.Load(n);
        return team;
    }
    static std::string CoachLog() { return ReadAll(LeagueSubPath(fname::kNewsFolder, kCoachLogName)); }
};

// Salary bounds: with a demand of 200000 the offer must lie between 202000 and 240000, each bound
// rounded to hundreds. The coach stays available until the round is resolved.
TEST_F(CoachHiringTest, AComputerTeamFillsItsEmptyHittingCoachJob) {
    const int id = AddCoach("Joe", "Smith", 6);  // value 12
    const int demand = GetCoachDemandSalary(Coach(id));
    MakeComputerCoachOffers();
    EXPECT_EQ(g_League.ComputerOffersMade, 1);
    const CCoach offered = Coach(id);
    ASSERT_GE(offered.OfferingTeam, 2);  // never the human team 1
    EXPECT_EQ(offered.OfferedRole, STAFF_HITTING_COACH);
    EXPECT_GE(offered.Salary, demand + RoundToHundred(demand * 0.01));
    EXPECT_LE(offered.Salary, demand + RoundToHundred(demand * 0.20));
    EXPECT_EQ(offered.Available, 1);

    RecordingView view;
    // Resolving the round puts the coach in the offering team's hitting slot and clears his
    // availability and offer. It logs the terms followed by the Round 2 header, advances the
    // round, and resets the offer counter.
    ResolveCoachSigningRound(view);
    const CCoach signed_ = Coach(id);
    CTeam team;
    EXPECT_EQ(LoadTeam(team, offered.OfferingTeam).StaffIds[STAFF_HITTING_COACH - 1], id);
    EXPECT_EQ(signed_.Available, 0);
    EXPECT_EQ(signed_.OfferingTeam, 0);
    EXPECT_TRUE(view.notices.empty());  // a computer team's signing is not announced
    const std::string club = ReadFixedBuffer(team.Name);
    // One year reads "year."; any other length reads "years.".
    const std::string terms = "Hitting Coach Joe Smith, " + FormatThousands(offered.Salary) + " per year, for " +
                              std::to_string(offered.ContractYears) + (offered.ContractYears < 2 ? " year." : " years.");
    EXPECT_NE(CoachLog().find("1     " + club + ": " + terms + "\n\n6  Round 2 :\n"), std::string::npos) << CoachLog();
    EXPECT_EQ(g_League.CoachHiringRound, 2);
    EXPECT_EQ(g_League.ComputerOffersMade, 0);
}

// A value-8 coach gets no computer offer in rounds 1 and 2 and first gets one in round 3.
TEST_F(CoachHiringTest, ALesserCoachWaitsForTheThirdRound) {
    const int id = AddCoach("Lou", "Minor", 4);  // value 8
    for (int round = 1; round <= 2; ++round) {
        MakeComputerCoachOffers();
        EXPECT_EQ(Coach(id).OfferingTeam, 0) << "round " << round;
        ResolveCoachSigningRound(NullPeriodView());
    }
    MakeComputerCoachOffers();
    EXPECT_GE(Coach(id).OfferingTeam, 2);
}

// With every team human, no team can make a computer offer.
TEST_F(CoachHiringTest, HumanTeamsGetNoComputerOffers) {
    for (int n = 2; n <= 3; ++n) {
        CTeam team;
        team.Load(n);
        team.IsHumanControlled = 1;
        team.Save(n);
    }
    const int id = AddCoach("Joe", "Smith", 8);
    MakeComputerCoachOffers();
    EXPECT_EQ(Coach(id).OfferingTeam, 0);
}

TEST_F(CoachHiringTest, TheFifthCloseEndsThePeriodWithoutASixthRound) {
    // Each pass restarts at round 5. Closing it ends the period with the round at 6 and one
    // notice, whose second line depends on InitialDraft. No Round 6 header is written.
    for (const bool initialDraft : {false, true}) {
        g_League.InCoachHiring = 1;
        g_League.CoachHiringRound = 5;
        g_League.ComputerOffersMade = 1;
        g_League.InitialDraft = initialDraft;
        RecordingView view;
        ResolveCoachSigningRound(view);
        EXPECT_EQ(g_League.InCoachHiring, 0);
        EXPECT_EQ(g_League.CoachHiringRound, 6);
        ASSERT_EQ(view.notices.size(), 1u);
        EXPECT_EQ(view.notices[0].first, "The coaches hiring period is over!");
        EXPECT_EQ(view.notices[0].second, initialDraft ? "Please continue with the initial draft."
                                                       : "Please continue with the free agent signings.");
        EXPECT_EQ(CoachLog().find("Round 6"), std::string::npos);
    }
}

// Both offers come from human team 1 for the same job at 300000 for one year. The first signs, is
// announced, and is logged, with dots as thousands separators, in both the coach log and
// ttrans1.txt. The second is dropped.
TEST_F(CoachHiringTest, AHumanTeamsSigningIsAnnouncedAndAnOfferForAFilledJobIsDropped) {
    const int signs = AddCoach("Joe", "Smith", 6);
    const int late = AddCoach("Al", "Late", 6);
    for (const int id : {signs, late}) {
        CCoach c = Coach(id);
        c.OfferingTeam = 1;
        c.OfferedRole = STAFF_HITTING_COACH;
        c.Salary = 300000;
        c.ContractYears = 1;
        c.Save(id);
    }
    RecordingView view;
    ResolveCoachSigningRound(view);
    ASSERT_EQ(view.notices.size(), 1u);
    EXPECT_EQ(view.notices[0].first, "Hitting Coach Joe Smith");
    EXPECT_EQ(view.notices[0].second, "signs with Aces.");
    EXPECT_NE(CoachLog().find("1     Aces: Hitting Coach Joe Smith, 300.000 per year, for 1 year."), std::string::npos);
    // The second offer named a job the first signing filled: he stays free, without it.
    const CCoach free = Coach(late);
    EXPECT_EQ(free.Available, 1);
    EXPECT_EQ(free.OfferingTeam, 0);
    EXPECT_EQ(free.Salary, 0);
    EXPECT_EQ(CoachLog().find("Al Late"), std::string::npos);
    EXPECT_NE(ReadAll(LeagueSubPath(fname::kNewsFolder, "ttrans1.txt"))
                  .find("1     Coach/Scout signed: Hitting Coach Joe Smith, 300.000 per year, for 1 year."),
              std::string::npos);
}

// Setting ComputerOffersMade to 1 marks round 3's offers as already made, so finishing does not
// repeat them. The value-8 coach then signs in round 4 or 5, the Round 4 header appears once, and
// his line follows it.
TEST_F(CoachHiringTest, FinishAllRoundsSkipsTheOffersAlreadyMade) {
    const int id = AddCoach("Joe", "Smith", 4);  // value 8: only from round 3
    g_League.CoachHiringRound = 3;
    g_League.ComputerOffersMade = 1;  // round 3 without any offer to him
    FinishAllCoachRounds(NullPeriodView());
    EXPECT_EQ(g_League.InCoachHiring, 0);
    EXPECT_EQ(g_League.CoachHiringRound, 6);
    EXPECT_EQ(Coach(id).Available, 0);  // signed in round 4 or 5
    const std::string log = CoachLog();
    const std::size_t round4 = log.find("Round 4 :");
    ASSERT_NE(round4, std::string::npos) << log;
    EXPECT_EQ(round4, log.rfind("Round 4 :"));
    EXPECT_GT(log.find("Joe Smith"), round4) << log;
}

// The text starts with the job's title ("Scout") and groups 1250000 as "1.250.000".
TEST(CoachSigningText, OneYearAndMoreYears) {
    CCoach c;
    CopyToFixedBuffer("Joe", c.FirstName);
    CopyToFixedBuffer("Smith", c.LastName);
    c.Job = COACH_JOB_SCOUT;
    c.Salary = 1250000;
    c.ContractYears = 1;
    EXPECT_EQ(CoachSigningText(c), "Scout Joe Smith, 1.250.000 per year, for 1 year.");
    c.ContractYears = 2;
    EXPECT_EQ(CoachSigningText(c), "Scout Joe Smith, 1.250.000 per year, for 2 years.");
}

} // namespace
