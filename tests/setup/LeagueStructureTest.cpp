/*
 * Exercises the league-structure editor against a five-team league folder built in SetUp: adding,
 * deleting and exchanging teams, adding and deleting divisions, naming postseason rounds and
 * restarting a draft. Each edit is made through a CLeagueStructure filled by LoadFromLeague() and
 * changes both the folder and g_League. Every team's history, news, logo file and record-book
 * section is marked with its name or its starting number. After a renumbering, ExpectTeamFollows
 * reads those marks at the new number to show which team's data landed there.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "personnel/DraftState.h"
#include "platform/Files.h"
#include "players/LeagueFolderFixture.h"
#include "records/Coach.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/PlayerFiles.h"
#include "records/RecordBook.h"
#include "records/ScheduleDay.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "setup/LeagueStructure.h"
#include "support/MinimalLeague.h"
#include "teams/TradeProposal.h"

namespace {

// Two sub-leagues: "Alpha" and "Delta" in division 0 and "Golf" in division 1
// of the first, "Kilo" and "Mike" in the second's only division. Every team
// has its own files, record-book section, one player and one coach.
class LeagueStructureTest : public LeagueFolderFixture {
protected:
    // Indexed by team number minus one, in the division order SetUp gives the teams.
    static constexpr const char* kNames[] = {"Alpha", "Delta", "Golf", "Kilo", "Mike"};

    void SetUp() override {
        LeagueFolderFixture::SetUp();
        // The minimal league is written first; the g_League fields set below are only in memory
        // until g_League.Save() at the end of SetUp.
        WriteMinimalLeague(LeagueFolderPath(), "Structure", 5, 0);
        g_League.TeamCount = 5;
        g_League.SubLeagueCount = 2;
        g_League.GamesPerTeam = 162;
        CSubLeague& first = g_League.SubLeagues[0];
        CSubLeague& second = g_League.SubLeagues[1];
        CopyToFixedBuffer("East", first.DivisionNames[0]);
        CopyToFixedBuffer("West", first.DivisionNames[1]);
        CopyToFixedBuffer("Only", second.DivisionNames[0]);
        first.DivisionCount = 2;
        second.DivisionCount = 1;
        // Team numbers run in division order (1 and 2 in East, 3 in West, then 4 and 5), and
        // FirstTeam/LastTeam give each sub-league's matching contiguous range.
        first.DivisionTeams[0][0] = 1;
        first.DivisionTeams[0][1] = 2;
        first.DivisionTeams[1][0] = 3;
        second.DivisionTeams[0][0] = 4;
        second.DivisionTeams[0][1] = 5;
        first.FirstTeam = 1;
        first.LastTeam = 3;
        second.FirstTeam = 4;
        second.LastTeam = 5;
        // Only the second sub-league uses the designated hitter, so a team moved into it can be
        // seen to take it on (the exchange and add tests read UsesDh).
        second.UsesDh = 1;
        plat::CreateFolder(LeagueSubPath(fname::kNewsFolder, ""));
        plat::CreateFolder(LeagueSubPath(fname::kLogosFolder, ""));

        auto book = std::make_unique<CRecordBook>();
        // A marker in every sub-league section, so the add test can check at index 0 that writing
        // a fresh team section leaves these bytes alone.
        std::memset(book->SubLeagueSections, 0x5A, sizeof book->SubLeagueSections);
        SaveCoachCount(5);
        for (int n = 1; n <= 5; ++n) {
            // Players join g_Players in team order with id n, so g_Players[n - 1] is team n's only
            // player; the delete tests read g_Players[1] as Delta's.
            auto* p = new CPlayer();
            p->PlayerId = static_cast<std::int16_t>(n);
            CopyToFixedBuffer(std::string("Player") + kNames[n - 1], p->LastName);
            p->Contract.Salary = 1000000;
            p->Contract.Years = 3;
            g_Players.Add(p);

            CCoach coach;
            coach.CoachId = n;
            coach.Job = 1;
            coach.Save(n);

            CTeam team;
            CopyToFixedBuffer(kNames[n - 1], team.Name);
            team.TeamNumber = static_cast<std::uint8_t>(n);
            team.SubLeague = n <= 3 ? 0 : 1;
            // Slot 0 holds player n and staff slot 0 holds coach n, so a team's roster and staff
            // show which old team a record came from.
            team.PlayerSlots[0] = static_cast<std::uint16_t>(n);
            team.StaffIds[0] = n;
            // Each head-to-head count is 10 times the team plus the opponent: Golf (3) against
            // Kilo (4) stores 34, which after an add must appear under Kilo's new number 5.
            for (int o = 1; o <= 5; ++o) *team.WinsAgainstTeam(o) = static_cast<std::uint8_t>(10 * n + o);
            team.Save(n);

            // The file names carry the team number and the contents carry the name, so reading at
            // a number tells which team's file is there.
            WriteFile(TeamFile("this", n, ".txt"), std::string("history of ") + kNames[n - 1]);
            WriteFile(TeamFile("tnews", n, ".txt"), std::string("news of ") + kNames[n - 1]);
            WriteFile(LeagueSubPath(fname::kLogosFolder, "logo" + std::to_string(n) + ".bmp"),
                      std::string("BMlogo") + kNames[n - 1]);
            // Each team's record-book section is filled with its starting number, the byte
            // ExpectTeamFollows compares against oldNumber.
            std::memset(book->TeamSections[n - 1], n, sizeof book->TeamSections[0]);
        }
        // Only Golf has an injury log.
        WriteFile(TeamFile("tinj", 3, ".txt"), "injuries of Golf");
        // The record book, players and league are saved last, after every team's files exist.
        book->Save();
        ASSERT_TRUE(SaveAllPlayers());
        g_League.Save();
    }

    // Value-initialised, so every field but the id and the two teams is zero.
    static CGameSlot Game(int id, int home, int away) {
        CGameSlot game{};
        game.GameId = id;
        game.HomeTeam = static_cast<std::uint8_t>(home);
        game.AwayTeam = static_cast<std::uint8_t>(away);
        return game;
    }
    static std::string TeamFile(const std::string& log, int n, const std::string& extension) {
        return LeagueSubPath(fname::kNewsFolder, log + std::to_string(n) + extension);
    }
    static void WriteFile(const std::string& path, const std::string& text) {
        std::ofstream(plat::ResolvePath(path), std::ios::binary) << text;
    }
    static std::string ReadFile(const std::string& path) {
        std::string bytes;
        // A failed read yields "<missing>", the text the tests expect for files that must not
        // exist.
        if (!plat::ReadSmallFile(path, 1 << 20, bytes)) return "<missing>";
        return bytes;
    }
    static std::string TeamName(int n) {
        CTeam team;
        team.Load(n);
        return ReadFixedBuffer(team.Name);
    }
    static CTeamRecord TeamRecord(int n) {
        CTeam team;
        team.Load(n);
        return team.Record();
    }
    // Each team's files, record section and head-to-head record belong to
    // the team the new number names.
    static void ExpectTeamFollows(const std::string& name, int n, int oldNumber) {
        SCOPED_TRACE(name + " now " + std::to_string(n));
        EXPECT_EQ(TeamName(n), name);
        EXPECT_EQ(ReadFile(TeamFile("this", n, ".txt")), "history of " + name);
        EXPECT_EQ(ReadFile(TeamFile("tnews", n, ".txt")), "news of " + name);
        EXPECT_EQ(ReadFile(LeagueSubPath(fname::kLogosFolder, "logo" + std::to_string(n) + ".bmp")), "BMlogo" + name);
        auto book = std::make_unique<CRecordBook>();
        book->Load();
        // Every byte of the section now at number n must equal the old number; the loop stops at
        // the first mismatch so a wrong section adds one failure, not thousands.
        const auto* section = reinterpret_cast<const unsigned char*>(book->TeamSections[n - 1]);
        for (std::size_t i = 0; i < sizeof book->TeamSections[0]; ++i)
            if (section[i] != oldNumber) {
                ADD_FAILURE() << "record-book byte " << i;
                break;
            }
    }
};

// A player's game logs against these opponents, batting and pitching.
void PlayAgainst(CPlayer& p, const std::vector<int>& batting, const std::vector<int>& pitching) {
    // Only the opponent of each log entry is set; the counts are taken from the vectors.
    p.BattingGameLogCount = static_cast<std::int32_t>(batting.size());
    for (std::size_t i = 0; i < batting.size(); ++i) p.BattingGameLog[i].Opponent = static_cast<std::uint8_t>(batting[i]);
    p.PitchingGameLogCount = static_cast<std::int32_t>(pitching.size());
    for (std::size_t i = 0; i < pitching.size(); ++i)
        p.PitchingGameLog[i].Opponent = static_cast<std::uint8_t>(pitching[i]);
}

void ExpectOpponents(const CPlayer& p, const std::vector<int>& batting, const std::vector<int>& pitching) {
    std::vector<int> b, q;
    // Reads back through the size accessors, so the check covers what the player reports as his
    // logs.
    for (int i = 0; i < p.BattingGameLogSize(); ++i) b.push_back(p.BattingGameLog[i].Opponent);
    for (int i = 0; i < p.PitchingGameLogSize(); ++i) q.push_back(p.PitchingGameLog[i].Opponent);
    EXPECT_EQ(b, batting);
    EXPECT_EQ(q, pitching);
}

// Adding to division 0 of the first sub-league places the new team after Delta as number 3. Every
// stored team number of 3 or more must rise by one: the schedule, the trade proposal, a coach's
// offer, a player's best offer, the champion, the challenge team and game-log opponents.
TEST_F(LeagueStructureTest, ANewTeamTakesItsPlaceByNameAndEveryLaterTeamKeepsItsFilesRecordsAndGames) {
    // Golf at Kilo on day 100; a proposal between Golf and Mike; Mike's
    // offer to a coach and Kilo's to a player.
    CScheduleDay day;
    // Kilo (4) hosts Golf (3); after the add, the game must read home 5, away 4.
    day.Games[0] = Game(7, 4, 3);
    day.Save(100);
    CTradeProposal proposal;
    proposal.ProposingTeam = 3;
    proposal.ReceivingTeam = 5;
    proposal.Offered[0] = 3;
    proposal.Requested[0] = 5;
    ASSERT_TRUE(proposal.Write(1));
    ASSERT_TRUE(WriteTradeProposalCount(1));
    CCoach coach;
    coach.Load(2);
    coach.OfferingTeam = 5;
    coach.Save(2);
    g_Players[0]->BestOffer.Team = 4;
    g_League.ChampionTeam = 5;
    g_League.ChallengeTeam = 3;
    // Batting against 4 and 1 becomes 5 and 1, since team 1 sits before the new place; pitching
    // against 5 becomes 6.
    PlayAgainst(*g_Players[0], {4, 1}, {5});

    CLeagueStructure structure;
    structure.LoadFromLeague();
    ASSERT_EQ(AddTeam(structure, 0, 0), AddTeamResult::Added);

    // Alpha 1, Delta 2, New Team 3, Golf 4, Kilo 5, Mike 6.
    EXPECT_EQ(g_League.TeamCount, 6);
    ExpectTeamFollows("Alpha", 1, 1);
    ExpectTeamFollows("Delta", 2, 2);
    ExpectTeamFollows("Golf", 4, 3);
    ExpectTeamFollows("Kilo", 5, 4);
    ExpectTeamFollows("Mike", 6, 5);
    EXPECT_EQ(TeamName(3), "New Team");
    // A new team starts with no history or injury log and leaves no backup file behind.
    EXPECT_EQ(ReadFile(TeamFile("this", 3, ".txt")), "<missing>");
    EXPECT_EQ(ReadFile(TeamFile("tinj", 4, ".txt")), "injuries of Golf");
    EXPECT_EQ(ReadFile(TeamFile("tinj", 3, ".txt")), "<missing>");
    EXPECT_FALSE(plat::FileExists(TeamFile("this", 3, ".bak")));
    auto book = std::make_unique<CRecordBook>();
    book->Load();
    const auto* fresh = reinterpret_cast<const unsigned char*>(book->TeamSections[2]);
    // The new team's section, at index 2, is blank rather than a shifted copy of Golf's.
    EXPECT_EQ(fresh[0], 0);
    EXPECT_EQ(reinterpret_cast<const unsigned char*>(book->SubLeagueSections)[0], 0x5A);

    const CTeamRecord golf = TeamRecord(4);
    EXPECT_EQ(golf.TeamNumber, 4);
    EXPECT_EQ(golf.PlayerSlots[0], 3);
    EXPECT_EQ(golf.WinsAgainst[5], 34);  // its record against Kilo, now team 5
    EXPECT_EQ(golf.WinsAgainst[3], 0);   // nothing against the new team
    const CTeamRecord mike = TeamRecord(6);
    EXPECT_EQ(mike.SubLeague, 1);
    EXPECT_EQ(mike.UsesDh, 1);

    const CSubLeague& first = g_League.SubLeagues[0];
    EXPECT_EQ(first.DivisionTeams[0][0], 1);
    // The new team is appended at the end of division 0, behind Alpha and Delta.
    EXPECT_EQ(first.DivisionTeams[0][2], 3);
    EXPECT_EQ(first.DivisionTeams[1][0], 4);
    EXPECT_EQ(first.FirstTeam, 1);
    // The first sub-league's range grows to 1-4 and the second's shifts to 5-6.
    EXPECT_EQ(first.LastTeam, 4);
    EXPECT_EQ(g_League.SubLeagues[1].FirstTeam, 5);
    EXPECT_EQ(g_League.SubLeagues[1].LastTeam, 6);
    EXPECT_EQ(g_League.ChampionTeam, 6);

    day.Load(100);
    EXPECT_EQ(day.Games[0].AwayTeam, 4);
    EXPECT_EQ(day.Games[0].HomeTeam, 5);
    CTradeProposal stored;
    ASSERT_TRUE(stored.Read(1));
    EXPECT_EQ(stored.ProposingTeam, 4);
    EXPECT_EQ(stored.ReceivingTeam, 6);
    coach.Load(2);
    EXPECT_EQ(coach.OfferingTeam, 6);
    EXPECT_EQ(g_Players[0]->BestOffer.Team, 5);
    EXPECT_EQ(g_League.ChallengeTeam, 4);
    ExpectOpponents(*g_Players[0], {5, 1}, {6});
}

// Deleting Delta (2) moves every later team down one. Delta's games leave the schedule, and its
// player and coach are released. Game 8 (Mike 5 hosting Golf 3) must read home 4, away 2. Opponent
// 2 in the logs becomes 0, while 3, 4 and 5 become 2, 3 and 4.
TEST_F(LeagueStructureTest, DeletingATeamReleasesItsPlayersAndStaffAndLeavesNoFilesBehindTheLastTeam) {
    CScheduleDay day;
    day.Games[0] = Game(7, 2, 3);
    day.Games[1] = Game(8, 5, 3);
    day.Save(100);
    g_League.CoachSystemOn = 1;
    PlayAgainst(*g_Players[0], {2, 3, 5}, {2, 4});
    CLeagueStructure structure;
    structure.LoadFromLeague();
    ASSERT_TRUE(DeleteTeam(structure, 2));  // Delta
    ExpectOpponents(*g_Players[0], {0, 2, 4}, {0, 3});  // no team in place of Delta

    EXPECT_EQ(g_League.TeamCount, 4);
    ExpectTeamFollows("Alpha", 1, 1);
    ExpectTeamFollows("Golf", 2, 3);
    ExpectTeamFollows("Kilo", 3, 4);
    ExpectTeamFollows("Mike", 4, 5);
    // Files at number 5 are removed, since no team 5 remains.
    EXPECT_FALSE(plat::FileExists(TeamFile("this", 5, ".txt")));
    EXPECT_FALSE(plat::FileExists(LeagueSubPath(fname::kLogosFolder, "logo5.bmp")));
    // Delta's player, id 2.
    const CPlayer& released = *g_Players[1];
    EXPECT_EQ(released.IsFreeAgent, 1);
    EXPECT_EQ(released.Contract.Salary, 0);
    CCoach coach;
    coach.Load(2);
    EXPECT_EQ(coach.Available, 1);
    day.Load(100);
    EXPECT_EQ(day.Games[0].GameId, 0);  // Golf at Delta is gone
    EXPECT_EQ(day.Games[1].GameId, 8);
    EXPECT_EQ(day.Games[1].AwayTeam, 2);
    EXPECT_EQ(day.Games[1].HomeTeam, 4);
}

// Alpha moves to Kilo's place in the second sub-league and Kilo to the first, and numbers are
// reassigned in the new division order, so every team but Golf and Mike is renumbered.
TEST_F(LeagueStructureTest, ExchangedTeamsTakeTheSubLeagueAndDesignatedHitterOfTheirNewPlaceAndItsStaff) {
    CLeagueStructure structure;
    structure.LoadFromLeague();
    ASSERT_TRUE(ExchangeTeams(structure, 1, 4));  // Alpha <-> Kilo
    // Division 0: Delta, Kilo; division 1: Golf; then Alpha, Mike.
    ExpectTeamFollows("Delta", 1, 2);
    ExpectTeamFollows("Kilo", 2, 4);
    ExpectTeamFollows("Golf", 3, 3);
    ExpectTeamFollows("Alpha", 4, 1);
    ExpectTeamFollows("Mike", 5, 5);
    const CTeamRecord alpha = TeamRecord(4);
    EXPECT_EQ(alpha.SubLeague, 1);
    EXPECT_EQ(alpha.UsesDh, 1);
    // Kilo, now in the first sub-league, takes its sub-league number 0.
    EXPECT_EQ(TeamRecord(2).SubLeague, 0);
    CTeam kilo;
    kilo.Load(2);
    EXPECT_EQ(kilo.StaffIds[0], 1);  // Alpha's place kept its staff
}

// Exchanging a team with itself or with 0, and deleting a number past the last team, are refused
// and change neither the folder nor g_League.
TEST_F(LeagueStructureTest, RefusedChangesLeaveEverythingAsItWas) {
    CLeagueStructure structure;
    structure.LoadFromLeague();
    EXPECT_FALSE(ExchangeTeams(structure, 2, 2));
    EXPECT_FALSE(ExchangeTeams(structure, 2, 0));
    EXPECT_FALSE(DeleteTeam(structure, 9));
    EXPECT_EQ(g_League.TeamCount, 5);
    EXPECT_EQ(TeamName(2), "Delta");
    EXPECT_TRUE(plat::FileExists(TeamFile("this", 5, ".txt")));

    // Division 0 starts with Alpha and Delta, so eight adds fill it to ten; the eleventh is
    // refused and the league stays at 5 + 8 = 13.
    for (int i = 0; i < 8; ++i) ASSERT_EQ(AddTeam(structure, 0, 0), AddTeamResult::Added);
    EXPECT_EQ(AddTeam(structure, 0, 0), AddTeamResult::DivisionFull);  // the eleventh
    EXPECT_EQ(g_League.TeamCount, 13);

    // Fill the league to 40: a 41st team is refused.
    ASSERT_TRUE(AddDivision(g_League, 0));
    ASSERT_TRUE(AddDivision(g_League, 1));
    ASSERT_TRUE(AddDivision(g_League, 1));
    EXPECT_FALSE(AddDivision(g_League, 0));
    // From 13 teams: the first sub-league's divisions 1 and 2 grow to ten each (13 + 9 + 10 = 32),
    // then the second's division 0 takes eight (40) and the loop stops. Division 2 of the second
    // sub-league, still empty, is then refused with LeagueFull rather than DivisionFull.
    for (int s = 0; s < 2; ++s)
        for (int d = 0; d < 3; ++d)
            while (structure.Lists[s][d].GetSize() < 10 && structure.CountTeams() < 40)
                ASSERT_EQ(AddTeam(structure, s, d), AddTeamResult::Added);
    EXPECT_EQ(g_League.TeamCount, 40);
    EXPECT_EQ(AddTeam(structure, 1, 2), AddTeamResult::LeagueFull);
    EXPECT_EQ(g_League.TeamCount, 40);
}

// The empty "New Division" becomes the first sub-league's third division before the editor lists
// are loaded. Deleting East removes Alpha and Delta, moves West and the new division up, blanks
// the third name, and leaves Golf 1, Kilo 2 and Mike 3.
TEST_F(LeagueStructureTest, DeletingTheFirstDivisionMovesTheOthersUpAndReleasesItsStaff) {
    g_League.CoachSystemOn = 1;
    ASSERT_TRUE(AddDivision(g_League, 0));  // "New Division", empty
    CLeagueStructure structure;
    structure.LoadFromLeague();
    ASSERT_TRUE(DeleteDivision(structure, 0, 0));
    const CSubLeague& first = g_League.SubLeagues[0];
    EXPECT_EQ(first.DivisionCount, 2);
    EXPECT_EQ(ReadFixedBuffer(first.DivisionNames[0]), "West");
    EXPECT_EQ(ReadFixedBuffer(first.DivisionNames[1]), "New Division");
    EXPECT_EQ(ReadFixedBuffer(first.DivisionNames[2]), "");
    EXPECT_EQ(first.DivisionTeams[0][0], 1);
    EXPECT_EQ(first.DivisionTeams[1][0], 0);
    ExpectTeamFollows("Golf", 1, 3);
    ExpectTeamFollows("Kilo", 2, 4);
    EXPECT_EQ(g_League.TeamCount, 3);
    EXPECT_EQ(g_Players[0]->IsFreeAgent, 1);
    EXPECT_EQ(g_Players[1]->IsFreeAgent, 1);
    CCoach coach;
    coach.Load(1);
    EXPECT_EQ(coach.Available, 1);
}

// Each case sets the sub-league count and both division counts. One sub-league with two divisions
// gives one round and three give two rounds. Two sub-leagues give as many rounds as their smaller
// division count allows: 1 and 3 divisions give one round, 3 and 3 give three with a best-of-5
// first round.
TEST_F(LeagueStructureTest, PostseasonRoundsFollowTheSubLeaguesAndTheirSmallerDivisionCount) {
    struct Case {
        int subLeagues, divisions0, divisions1, rounds;
        const char* names[3];
        int bestOf[3];
    };
    const Case cases[] = {
        {1, 1, 0, 0, {}, {}},
        {1, 2, 2, 1, {"World Championship"}, {7}},
        {1, 3, 0, 2, {"League Series", "World Championship"}, {7, 7}},
        {1, 2, 0, 1, {"World Championship"}, {7}},
        {2, 1, 3, 1, {"World Championship"}, {7}},
        {2, 2, 2, 2, {"League Series", "World Championship"}, {7, 7}},
        {2, 3, 3, 3, {"Divisional Series", "League Series", "World Championship"}, {5, 7, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.subLeagues) + " x " + std::to_string(c.divisions0));
        g_League.SubLeagueCount = static_cast<std::int16_t>(c.subLeagues);
        g_League.SubLeagues[0].DivisionCount = static_cast<std::uint8_t>(c.divisions0);
        g_League.SubLeagues[1].DivisionCount = static_cast<std::uint8_t>(c.divisions1);
        // A leftover playoff entry is planted before each call to show that SetPlayoffRoundNames
        // clears the playoff teams.
        g_League.PlayoffTeams[0][0][0] = 3;
        SetPlayoffRoundNames(g_League);
        EXPECT_EQ(g_League.PlayoffRoundCount, c.rounds);
        EXPECT_EQ(g_League.PlayoffTeams[0][0][0], 0);
        for (int r = 0; r < c.rounds; ++r) {
            EXPECT_EQ(ReadFixedBuffer(g_League.PlayoffRoundNames[r]), c.names[r]);
            EXPECT_EQ(g_League.PlayoffBestOf[r], c.bestOf[r]);
        }
    }
}

// A draft saved at round 12, pick 3, during the league's initial draft. Adding a sixth team must
// restart it at round 1, pick 1, keep its round count and place every team, the new one included.
TEST_F(LeagueStructureTest, AChangeDuringTheDraftStartsItOverWithItsRoundsKept) {
    CDraftState state;
    state.Rounds = kFantasyDraftRounds;
    state.Round = 12;
    state.PickIndex = 3;
    state.IsStarted = 1;
    ASSERT_TRUE(state.Save());
    g_League.InitialDraft = 1;
    CLeagueStructure structure;
    structure.LoadFromLeague();
    ASSERT_EQ(AddTeam(structure, 1, 0), AddTeamResult::Added);
    CDraftState restarted;
    ASSERT_TRUE(restarted.Load());
    EXPECT_EQ(restarted.Round, 1);
    EXPECT_EQ(restarted.PickIndex, 1);
    EXPECT_EQ(restarted.Rounds, kFantasyDraftRounds);
    for (int t = 1; t <= 6; ++t) EXPECT_FALSE(restarted.IsTeamUnplaced(t)) << t;
}

} // namespace
