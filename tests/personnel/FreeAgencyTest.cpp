// The rounds of the free-agent period on a copy of the shipped league: the
// computer's offers, the signings with their log and transaction lines, the
// end of the period and the offers report.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "personnel/FreeAgency.h"
#include "platform/Random.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/MoneyText.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"
#include "support/ShippedLeagueCopy.h"
#include "teams/LeaguePasses.h"
#include "teams/TeamLookups.h"
#include "teams/TradeProposal.h"

namespace {

// Stands in for the screen: each notice is kept as its two lines joined by "|", each working text
// is counted, and so are the phase changes, so the tests can compare what the free-agency code
// showed.
struct RecordingView : CFreeAgencyView {
    void Notice(const std::string& line1, const std::string& line2) override { notices.push_back(line1 + "|" + line2); }
    void Working(const std::string& text) override { ++working[text]; }
    void PhaseChanged() override { ++phaseChanges; }
    std::vector<std::string> notices;
    std::map<std::string, int> working;
    int phaseChanges = 0;
};

// Counts the offseason trade rounds that are run; incoming offers are ignored.
struct CountingTradeView : CTradeView {
    void IncomingOffer(int, int) override {}
    void OffseasonTradesRunning() override { ++rounds; }
    int rounds = 0;
};

// Reads a file line by line without the line ends; a file that cannot be opened gives an empty
// list.
std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// True when any line holds the text anywhere in it.
bool Contains(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

std::string Name(const CPlayer& p) { return ReadFixedBuffer(p.FirstName) + " " + ReadFixedBuffer(p.LastName); }

class FreeAgencyTest : public ShippedLeagueCopy {
protected:
    // Opens round 1 of the period with no computer offers and computer trades off, and makes every
    // team computer-managed, so signings bring no notice unless a test sets one. Free agents with
    // no service get 2 years. The agent log is restarted with three lines (header, blank, round 1
    // header), which later tests count and look for.
    void SetUp() override {
        ShippedLeagueCopy::SetUp();
        if (!Loaded()) GTEST_SKIP() << "no shipped league";
        plat::SeedRandom(38);
        SetFreeAgencyView(&view_);
        g_League.InFreeAgency = 1;
        g_League.FreeAgentRound = 1;
        g_League.ComputerOffersMade = 0;
        g_League.ComputerTradesOn() = 0;
        for (int n = 1; n <= g_League.ValidTeamCount(); ++n) {
            CTeam team;
            team.Load(n);
            team.IsHumanControlled = 0;
            team.Save(n);
        }
        // The shipped free agents have played, as after a season.
        for (int i = 0; i < g_Players.GetSize(); ++i)
            if (CPlayer* p = g_Players[i]; p->IsFreeAgent && p->YearsOfService == 0) p->YearsOfService = 2;
        ComputeRoleValueAverages(g_League);  // as the change of year leaves them
        std::ofstream(AgentLog()) << "6  Free agent signings :\n\n6  Round 1 :\n";
        BuildFreeAgentPool();
        ASSERT_GT(g_FreeAgentPool.GetSize(), 20);
    }
    // The view is removed and the pool emptied before the league copy goes, so no global points
    // into a finished test.
    void TearDown() override {
        SetFreeAgencyView(nullptr);
        g_FreeAgentPool.SetSize(0);
        ShippedLeagueCopy::TearDown();
    }

    static std::string AgentLog() { return LeagueSubPath(fname::kNewsFolder, "agentlog.txt"); }

    // The first free agent of the pool, given an offer by team n.
    CPlayer& OfferFrom(int n, int salary, int years) {
        CPlayer& p = *g_FreeAgentPool[0];
        // The last three fields are the years, the salary and the offering team, as the tests read
        // them back through Years, Salary and Team.
        p.BestOffer = {0, 1, {}, years, salary, n};
        return p;
    }

    RecordingView view_;
    CTeam work_;
};

// Resolving a round before the computer has offered only shows a notice: the round stays 1 and the
// log keeps its three lines. Once the period is closed, the computer offers are refused and the
// flag stays 0.
TEST_F(FreeAgencyTest, ARoundIsSettledOnlyAfterTheComputerOffers) {
    EXPECT_FALSE(ResolveRound(work_, 1));
    EXPECT_EQ(view_.notices, std::vector<std::string>{"Computer offers not made yet !|"});
    EXPECT_EQ(g_League.FreeAgentRound, 1);
    EXPECT_EQ(ReadLines(AgentLog()).size(), 3u);

    g_League.InFreeAgency = 0;
    EXPECT_FALSE(MakeComputerOffers(work_, 1));
    EXPECT_EQ(view_.notices.back(), "Free agent peroid is over !|");
    EXPECT_EQ(g_League.ComputerOffersMade, 0);
}

// The best offers are copied by player id before the round is resolved, because the pool left
// behind must hold only unsigned players with cleared offers. Each offered player must be signed
// with that salary and length, sit in the offering team's slots, and appear in the agent log, the
// league transactions and that team's own transaction file.
TEST_F(FreeAgencyTest, TheBestOffersOfARoundBecomeContractsWithTheirLines) {
    ASSERT_TRUE(MakeComputerOffers(work_, 1));
    EXPECT_EQ(g_League.ComputerOffersMade, 1);
    EXPECT_EQ(view_.working["COMPUTER OFFERS"], 1);
    // After offering for every team, the screen's team record is loaded into the work team again.
    EXPECT_EQ(work_.LoadedRecord, 1);  // the screen's own team again
    std::map<int, CContractDemand> offers;  // by player id
    for (int i = 0; i < g_FreeAgentPool.GetSize(); ++i)
        if (const CPlayer* p = g_FreeAgentPool[i]; p->BestOffer.Team != 0) offers[p->PlayerId] = p->BestOffer;
    ASSERT_FALSE(offers.empty());

    ASSERT_TRUE(ResolveRound(work_, 1));
    EXPECT_TRUE(view_.notices.empty());  // computer teams sign without a notice
    EXPECT_EQ(g_League.FreeAgentRound, 2);
    EXPECT_EQ(g_League.ComputerOffersMade, 0);
    const std::vector<std::string> log = ReadLines(AgentLog());
    const std::vector<std::string> league = ReadLines(LeagueSubPath(fname::kNewsFolder, "ltrans.txt"));
    for (const auto& [id, offer] : offers) {
        const CPlayer& p = *g_Players[id - 1];
        SCOPED_TRACE(Name(p));
        EXPECT_EQ(p.IsFreeAgent, 0);
        EXPECT_EQ(p.Contract.Salary, offer.Salary);
        EXPECT_EQ(p.Contract.Years, offer.Years);
        EXPECT_EQ(p.Contract.Team, 0);
        CTeam team;
        team.Load(offer.Team);
        EXPECT_TRUE(std::find(std::begin(team.PlayerSlots), std::end(team.PlayerSlots), id) != std::end(team.PlayerSlots));
        const std::string label = GetPositionAbbreviation(p.Position) + " " + Name(p);
        const std::string name = ReadFixedBuffer(team.Name);
        // A contract of one year ends in "year.", any longer one in "years."
        EXPECT_TRUE(Contains(log, "1     " + name + " : " + label + ", " + FormatThousands(offer.Salary) +
                                      " per year, for " + std::to_string(offer.Years) +
                                      (offer.Years < 2 ? " year." : " years.")));
        EXPECT_TRUE(Contains(league, name + ": Free agent " + label + " has been signed to a contract of"));
        EXPECT_TRUE(Contains(league, JoinText(DollarText(offer.Salary), " per year, for ",
                                              std::to_string(offer.Years), " years.")));
        EXPECT_TRUE(Contains(ReadLines(LeagueSubPath(fname::kNewsFolder, "ttrans" + std::to_string(offer.Team) + ".txt")),
                             "1     Free agent " + label + " has been signed to a contract of"));
    }
    // A resolved round closes the log with a blank line and the next round's header.
    EXPECT_EQ(log.back(), "6  Round 2 :");
    EXPECT_EQ(log[log.size() - 2], "");
    for (int i = 0; i < g_FreeAgentPool.GetSize(); ++i) {
        const CPlayer* p = g_FreeAgentPool[i];
        EXPECT_EQ(p->BestOffer.Team, 0);
        EXPECT_EQ(p->BestOffer.Salary, 0);
        EXPECT_TRUE(p->IsFreeAgent);
        EXPECT_EQ(offers.count(p->PlayerId), 0u);
    }
}

// Team 2 is managed by a person, so its signing shows a notice of position, name and club. The
// offers flag is set by hand, so the round resolves on this one offer alone.
TEST_F(FreeAgencyTest, AHumanManagedTeamIsToldOfItsSigning) {
    CTeam team;
    team.Load(2);
    team.IsHumanControlled = 1;
    team.Save(2);
    const CPlayer& p = OfferFrom(2, 750'000, 2);
    g_League.ComputerOffersMade = 1;
    ASSERT_TRUE(ResolveRound(work_, 1));
    ASSERT_EQ(view_.notices.size(), 1u);
    EXPECT_EQ(view_.notices[0], GetPositionAbbreviation(p.Position) + " " + Name(p) + "|signs with " +
                                    ReadFixedBuffer(team.Name) + ".");
    EXPECT_EQ(p.IsFreeAgent, 0);
}

// Resolving round 5 ends the period: the round becomes 6, the view hears one phase change and the
// closing notice, and with computer trades on at frequency 1 the test expects 15 offseason trade
// rounds.
TEST_F(FreeAgencyTest, AfterTheFifthRoundThePeriodIsOverAndTheTradeRoundsFollowTheFrequency) {
    CountingTradeView trades;
    SetTradeView(&trades);
    g_League.ComputerTradesOn() = 1;
    g_League.TradeFrequency = 1;
    g_League.FreeAgentRound = 5;
    g_League.ComputerOffersMade = 1;
    ASSERT_TRUE(ResolveRound(work_, 1));
    SetTradeView(nullptr);
    EXPECT_EQ(g_League.InFreeAgency, 0);
    EXPECT_EQ(g_League.FreeAgentRound, 6);
    EXPECT_EQ(view_.phaseChanges, 1);
    EXPECT_EQ(view_.notices, std::vector<std::string>{"The free agent period is over!|Please continue with the amateur draft."});
    EXPECT_EQ(trades.rounds, 15);
    EXPECT_EQ(ReadLines(AgentLog()).back(), "6  Round 1 :");  // no header for a sixth round
}

// Finishing from round 3 with its offers made settles rounds 3, 4 and 5 (three next-round steps)
// but makes computer offers only for rounds 4 and 5.
TEST_F(FreeAgencyTest, FinishingFromRoundThreeKeepsTheOffersAlreadyMade) {
    g_League.FreeAgentRound = 3;
    g_League.ComputerOffersMade = 1;
    FinishFreeAgency(work_, 1);
    EXPECT_EQ(view_.working["COMPUTER OFFERS"], 2);  // rounds 4 and 5
    EXPECT_EQ(view_.working["NEXT ROUND"], 3);
    EXPECT_EQ(g_League.InFreeAgency, 0);
}

// Of the two players with offers, Abbott must come before Zeller. The report has seven lines:
// blank, title, column header on the fourth, then one row per offer. A row is "3   ", then the
// position, first initial and last name padded to 23, then "$ " and the salary right-aligned in
// 15, then the years, then the club right-aligned in 15. For example, "400.000" takes 8 spaces
// before it.
TEST_F(FreeAgencyTest, TheOffersReportListsTheBestOffersByLastName) {
    CPlayer& a = *g_FreeAgentPool[0];
    CPlayer& b = *g_FreeAgentPool[1];
    CopyToFixedBuffer("Zeller", a.LastName);
    CopyToFixedBuffer("Abbott", b.LastName);
    CopyToFixedBuffer("John", b.FirstName);
    a.BestOffer = {0, 1, {}, 3, 2'500'000, 2};
    b.BestOffer = {0, 1, {}, 1, 400'000, 1};
    WriteOffersReport();
    const std::vector<std::string> lines = ReadLines(LeagueSubPath(fname::kNewsFolder, "creport.txt"));
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "6   Offers Report :");
    EXPECT_EQ(lines[3], "6   Name                        Salary   Years    Offering Team");
    auto expected = [](const CPlayer& p, const std::string& salary, const std::string& years, int team) {
        std::string name = GetPositionAbbreviation(p.Position) + " " + ReadFixedBuffer(p.FirstName).substr(0, 1) + " " +
                           ReadFixedBuffer(p.LastName);
        name.resize(std::max<std::size_t>(name.size(), 23), ' ');
        const std::string club = GetTeamNameById(team);
        return "3   " + name + "$ " + std::string(15 - salary.size(), ' ') + salary + "    " + years + "    " +
               std::string(club.size() < 15 ? 15 - club.size() : 0, ' ') + club;
    };
    EXPECT_EQ(lines[5], expected(b, "400.000", " 1", 1));
    EXPECT_EQ(lines[6], expected(a, "2.500.000", " 3", 2));
    // The pool is by value again.
    for (int i = 1; i < g_FreeAgentPool.GetSize(); ++i)
        EXPECT_GE(g_FreeAgentPool[i - 1]->Value, g_FreeAgentPool[i]->Value);
}

} // namespace
