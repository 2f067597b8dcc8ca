/*
 * Exercises the trade proposal file: filing offers, spotting repeats, expiry, reading a damaged
 * file, and carrying a trade out. The fixture puts two named teams on file, builds proposals from
 * lists of player ids, and files them from team 2 to the human-managed team 1. Each test checks
 * the record count, the records read back, whether a player is still tied to an open proposal, and
 * the league hand-off fields. The file keeps its count in the slot before record 1, so record n
 * starts at n * kTradeRecordSize.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "TeamFixture.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"
#include "records/RecordIo.h"
#include "records/TextHelpers.h"
#include "teams/RosterLevels.h"
#include "teams/TradeProposal.h"

namespace {

// Two teams on file: the fixture's team 1 ("Aces") and team 2 ("Bears").
class TradeFileTest : public TeamFixture {
protected:
    void SetUp() override {
        TeamFixture::SetUp();
        // Only team numbers 1 and 2 exist, so a record naming any other team fails to read.
        g_League.TeamCount = 2;
        CopyToFixedBuffer("Aces", team_.Name);
        other_.TeamNumber = 2;
        CopyToFixedBuffer("Bears", other_.Name);
        CopyToFixedBuffer("BRS", other_.Abbreviation, 3);
    }
    void TearDown() override {
        other_.Players.SetSize(0);
        TeamFixture::TearDown();
    }

    void SaveTeams() {
        team_.Save(1);
        other_.Save(2);
    }

    // Ids go onto each side in list order, so the first id of each list is the side's first
    // player, which the repeat check compares.
    std::unique_ptr<CTradeProposal> Proposal(int proposing, int receiving, std::vector<int> offered,
                                             std::vector<int> requested) {
        auto p = std::make_unique<CTradeProposal>();
        p->ProposingTeam = proposing;
        p->ReceivingTeam = receiving;
        for (int id : offered) p->AddToSide(id, TRADE_SIDE_OFFERED);
        for (int id : requested) p->AddToSide(id, TRADE_SIDE_REQUESTED);
        return p;
    }

    // Files a proposal of team 2 to the human-managed team 1.
    void FileToHumanTeam(std::vector<int> offered, std::vector<int> requested) {
        team_.IsHumanControlled = 1;
        SubmitTradeProposal(Proposal(2, 1, offered, requested), team_, other_);
    }

    // A failed read is reported as a test failure, but the proposal is still returned so later
    // checks run.
    CTradeProposal Record(int n) {
        CTradeProposal p;
        EXPECT_TRUE(p.Read(n));
        return p;
    }

    CTeam other_;
};

TEST_F(TradeFileTest, FirstProposalCreatesTheFileAndARepeatIsNeverFiled) {
    const int a = NewBatter(POS_SHORTSTOP, 300).PlayerId;
    const int b = NewBatter(POS_CATCHER, 300).PlayerId;
    EXPECT_EQ(ReadTradeProposalCount(), 0);
    EXPECT_TRUE(IsPlayerFreeOfTradeProposals(a));

    FileToHumanTeam({a}, {b});
    EXPECT_EQ(ReadTradeProposalCount(), 1);
    // One record plus the count slot in front of it: two record lengths.
    EXPECT_EQ(RecordFileSize(LeaguePath(fname::kTrades)), 2 * kTradeRecordSize);
    EXPECT_EQ(Record(1).Offered[0], a);
    // The stamp is the fixture's current day, 100, which the expiry test counts from.
    EXPECT_EQ(Record(1).DayStamp, 100);
    EXPECT_FALSE(IsPlayerFreeOfTradeProposals(a));
    EXPECT_FALSE(IsPlayerFreeOfTradeProposals(b));

    // Declined: closed, and the same teams with the same first players are
    // not filed again this season.
    CTradeProposal declined = Record(1);
    declined.IsClosed = 1;
    declined.Write(1);
    // Closing the record frees its players at once.
    EXPECT_TRUE(IsPlayerFreeOfTradeProposals(a));
    // The repeat is found by its teams and its first players, so the extra 0 on the offered side
    // and the closed state do not make it new, and the count stays at 1.
    FileToHumanTeam({a, 0}, {b});
    EXPECT_EQ(ReadTradeProposalCount(), 1);
}

// Within a read scope the walks read the file once; every proposal filed,
// closed or expired through the proposal record is seen at once, as a
// fresh read would see it.
TEST_F(TradeFileTest, AReadScopeSeesEveryChangeWrittenWithinIt) {
    const int a = NewBatter(POS_SHORTSTOP, 300).PlayerId;
    const int b = NewBatter(POS_CATCHER, 300).PlayerId;
    // While the scope lives, the walks below read the file once, yet each write made through a
    // proposal record must show up at once.
    const CTradeProposalReadScope scope;
    EXPECT_TRUE(IsPlayerFreeOfTradeProposals(a));
    EXPECT_TRUE(IsNewTradeProposal(*Proposal(2, 1, {a}, {b})));

    FileToHumanTeam({a}, {b});
    EXPECT_FALSE(IsPlayerFreeOfTradeProposals(a));
    EXPECT_FALSE(IsPlayerFreeOfTradeProposals(b));
    EXPECT_FALSE(IsNewTradeProposal(*Proposal(2, 1, {a}, {b})));

    // The day moves past the proposal's life, so the expiry walk closes it.
    g_League.CurrentDay += kTradeProposalLifeDays + 1;
    ExpireTradeProposals();
    EXPECT_TRUE(IsPlayerFreeOfTradeProposals(a));
    EXPECT_FALSE(IsNewTradeProposal(*Proposal(2, 1, {a}, {b})));  // closed ones count too

    CTradeProposal reopened = Record(1);
    reopened.IsClosed = 0;
    reopened.Write(1);
    EXPECT_FALSE(IsPlayerFreeOfTradeProposals(b));
}

// An offer to a human-managed team, announced, stops a running simulation
// after the day and leaves the first team told for the main loop; unannounced
// it only waits in the file.
TEST_F(TradeFileTest, AnAnnouncedOfferStopsTheRunAndHandsOnTheFirstTeamTold) {
    // Each pass files two offers, one to each team, with both teams human-managed. With notice on,
    // the run is asked to stop and the hand-off names team 1, the first team told, not team 2. Two
    // passes leave 4 records.
    for (const bool notice : {false, true}) {
        SCOPED_TRACE(notice);
        g_League.NoticeTradeOffers = notice;
        g_League.StopSimulationRequest = 0;
        g_League.HandOffCommand = g_League.HandOffTeam = 0;
        FileToHumanTeam({NewPlayer(300).PlayerId}, {NewPlayer(300).PlayerId});
        other_.IsHumanControlled = 1;
        SubmitTradeProposal(Proposal(1, 2, {NewPlayer(300).PlayerId}, {NewPlayer(300).PlayerId}), other_, team_);
        EXPECT_EQ(g_League.StopSimulationRequest, notice ? 1 : 0);
        EXPECT_EQ(g_League.HandOffCommand, notice ? kHandOffTeamOverview : 0);
        EXPECT_EQ(g_League.HandOffTeam, notice ? 1 : 0);
    }
    EXPECT_EQ(ReadTradeProposalCount(), 4);
}

TEST_F(TradeFileTest, ProposalsExpireAfterSevenDaysAndAllCloseInAugust) {
    FileToHumanTeam({NewPlayer(300).PlayerId}, {NewPlayer(300).PlayerId});
    g_League.CurrentDay = 101;
    FileToHumanTeam({NewPlayer(300).PlayerId}, {NewPlayer(300).PlayerId});

    g_League.CurrentDay = 107;
    // The day is 107 and the stamp is 100, seven days apart, so record 1 stays open. At 108 it is
    // eight days and it closes, while record 2 (stamp 101, seven days) stays open.
    ExpireTradeProposals();
    EXPECT_FALSE(Record(1).IsClosed);
    g_League.CurrentDay = 108;
    ExpireTradeProposals();
    EXPECT_TRUE(Record(1).IsClosed);
    EXPECT_FALSE(Record(2).IsClosed);

    // In month 8 every open proposal closes, whatever its age.
    g_League.Month = 8;
    ExpireTradeProposals();
    EXPECT_TRUE(Record(2).IsClosed);
}

// A day stamp from the file may be any number: the latest one never wraps
// into "long ago".
TEST_F(TradeFileTest, AStampAtItsLimitDoesNotExpire) {
    FileToHumanTeam({NewPlayer(300).PlayerId}, {NewPlayer(300).PlayerId});
    CTradeProposal stamped = Record(1);
    // With the current day at 200, subtracting this stamp would overflow an int32. The test
    // expects the largest stamp to count as recent.
    stamped.DayStamp = std::numeric_limits<std::int32_t>::max();
    stamped.Write(1);
    g_League.CurrentDay = 200;
    ExpireTradeProposals();
    EXPECT_FALSE(Record(1).IsClosed);
}

TEST_F(TradeFileTest, ADamagedFileIsReadOnlyAsFarAsItIsSound) {
    FileToHumanTeam({NewPlayer(300).PlayerId}, {NewPlayer(300).PlayerId});
    // A count beyond the records held, and a record naming a team the league
    // does not have.
    WriteTradeProposalCount(5000);
    EXPECT_EQ(ReadTradeProposalCount(), 1);
    CTradeProposal bad = Record(1);
    // Team 41 is beyond the league's two teams, so Read fails and leaves the target unchanged.
    bad.ReceivingTeam = 41;
    bad.Write(1);
    CTradeProposal read;
    read.DayStamp = 7;
    EXPECT_FALSE(read.Read(1));
    EXPECT_EQ(read.DayStamp, 7);  // untouched
    EXPECT_FALSE(read.Read(2));   // beyond the file
    ExpireTradeProposals();       // walks past it without harm
    // A short last record is refused whole.
    const std::int32_t count = 2;
    // The header is set to claim 2 records, and only four bytes are written where record 2 begins.
    // The partial record is not counted and does not read.
    WriteRecordAt(LeaguePath(fname::kTrades), 0, &count, sizeof count);
    WriteRecordAt(LeaguePath(fname::kTrades), 2 * kTradeRecordSize, &count, sizeof count);
    EXPECT_EQ(ReadTradeProposalCount(), 1);
    EXPECT_FALSE(read.Read(2));
}

TEST_F(TradeFileTest, ExecuteMovesThePlayersWritesTheLinesAndClosesOverlappingProposals) {
    // A third team lets the second filed offer come from team 3.
    g_League.TeamCount = 3;
    CPlayer& pitcher = NewPitcher(1, 320);
    CopyToFixedBuffer("Ed", pitcher.FirstName);
    CopyToFixedBuffer("Ace", pitcher.LastName);
    CPlayer& catcher = NewBatter(POS_CATCHER, 310);
    CopyToFixedBuffer("Al", catcher.FirstName);
    CopyToFixedBuffer("Mask", catcher.LastName);
    CPlayer& bystander = NewBatter(POS_LEFT_FIELD, 250);
    PutOnActive(pitcher);
    PutOnActive(bystander);
    // The catcher goes into team 2's first organisation slot and its first active slot, so he is
    // on its roster when the trade runs.
    other_.PlayerSlots[0] = static_cast<std::uint16_t>(catcher.PlayerId);
    other_.PlayerSlots[kActiveSlots.First] = static_cast<std::uint16_t>(catcher.PlayerId);
    team_.IsHumanControlled = 1;
    other_.IsHumanControlled = 1;
    SaveTeams();
    // Two open offers waiting: one shares the catcher, one does not.
    team_.IsHumanControlled = 1;
    // Record 1 shares the catcher with the trade about to run and is expected to close. Record 2
    // shares no player and stays open.
    SubmitTradeProposal(Proposal(2, 1, {catcher.PlayerId}, {bystander.PlayerId}), team_, other_);
    SubmitTradeProposal(Proposal(3, 1, {NewPlayer(200).PlayerId}, {NewPlayer(200).PlayerId}), team_, other_);

    ASSERT_TRUE(Proposal(1, 2, {pitcher.PlayerId}, {catcher.PlayerId})->Execute());

    CTeam aces, bears;
    aces.Load(1);
    bears.Load(2);
    EXPECT_TRUE(SlotsHold(aces, kOrganisationSlots, catcher.PlayerId));
    EXPECT_FALSE(SlotsHold(aces, kOrganisationSlots, pitcher.PlayerId));
    EXPECT_TRUE(SlotsHold(bears, kOrganisationSlots, pitcher.PlayerId));
    EXPECT_FALSE(SlotsHold(bears, kOrganisationSlots, catcher.PlayerId));
    EXPECT_TRUE(Record(1).IsClosed);
    EXPECT_FALSE(Record(2).IsClosed);

    // The league-wide transaction log gets a block naming both teams. Each team's own log tells
    // the same trade from its side, with "We get" for its own gain.
    const std::string league = ReadWholeFile(LeagueSubPath("news", "ltrans.txt"));
    const std::string expected =
        "1  Trade between Aces and Bears :\n1   Bears gets :\n1     P  Ed Ace\n1   Aces gets :\n1     C  Al Mask\n \n";
    EXPECT_NE(league.find(expected), std::string::npos) << league;
    const std::string acesLog = ReadWholeFile(LeagueSubPath("news", "ttrans1.txt"));
    EXPECT_NE(acesLog.find("1  Trade with Bears :\n1   Bears gets :\n1     P  Ed Ace\n1   We get :\n1     C  Al Mask\n \n"),
              std::string::npos)
        << acesLog;
    const std::string bearsLog = ReadWholeFile(LeagueSubPath("news", "ttrans2.txt"));
    EXPECT_NE(bearsLog.find("1  Trade with Aces :\n1   We get :\n1     P  Ed Ace\n1   Aces gets :\n1     C  Al Mask\n \n"),
              std::string::npos)
        << bearsLog;
}

TEST_F(TradeFileTest, ATradeWhosePlayersMovedOnOrOfOneTeamWithItselfIsNotCarriedOut) {
    CPlayer& mine = NewBatter(POS_SHORTSTOP, 300);
    CPlayer& theirs = NewBatter(POS_CATCHER, 300);
    CPlayer& gone = NewBatter(POS_CATCHER, 300);  // released since the offer was made
    PutOnActive(mine);
    other_.PlayerSlots[0] = static_cast<std::uint16_t>(theirs.PlayerId);
    SaveTeams();

    // In turn: a requested player who was never on team 2, a team trading with itself, and an
    // empty offered side. All three are refused, and team 1's organisation is left as it was.
    EXPECT_FALSE(Proposal(1, 2, {mine.PlayerId}, {gone.PlayerId})->Execute());
    EXPECT_FALSE(Proposal(1, 1, {mine.PlayerId}, {mine.PlayerId})->Execute());
    EXPECT_FALSE(Proposal(1, 2, {}, {theirs.PlayerId})->Execute());
    CTeam aces;
    aces.Load(1);
    EXPECT_TRUE(SlotsHold(aces, kOrganisationSlots, mine.PlayerId));
    EXPECT_FALSE(SlotsHold(aces, kOrganisationSlots, theirs.PlayerId));
}

} // namespace
