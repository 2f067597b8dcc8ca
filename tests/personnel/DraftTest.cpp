// The draft state, its file and log, and the recording of picks, on a small
// league of hand-made teams and players.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "personnel/DraftPicks.h"
#include "personnel/DraftState.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/LeagueState.h"
#include "records/Player.h"
#include "records/PlayerFiles.h"
#include "records/RecordIo.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "support/TempFolder.h"
#include "support/TempLeagueFolder.h"
#include "teams/RosterLevels.h"

namespace {

class DraftTest : public TempLeagueTest {
protected:
    DraftTest() : TempLeagueTest("draft.lg", {"news"}) {}

    void SetUp() override {
        TempLeagueTest::SetUp();
        ResetLeagueState();
        g_League.TeamCount = 3;
        g_League.RosterLimit = 25;
        g_League.InDraft = 1;
        plat::SeedRandom(11);
        const char* names[] = {"Aces", "Bears", "Cubs"};
        for (int n = 1; n <= 3; ++n) {
            CTeam team;
            team.TeamNumber = static_cast<std::uint8_t>(n);
            CopyToFixedBuffer(names[n - 1], team.Name);
            CopyToFixedBuffer(std::string(names[n - 1]).substr(0, 3), team.Abbreviation, 3);
            team.Save(n);
        }
        for (int i = 0; i < 20; ++i) NewAmateur(POS_SHORTSTOP, 300 - i);
        // Players made up by the draft's end take the next records.
        SavePlayerCount(g_Players.GetSize());
    }

    void TearDown() override {
        ResetLeagueState();
        TempLeagueTest::TearDown();
    }

    // Signs players of a position and pitcher role (0 for a batter) into a
    // team's organisation, slot after slot.
    struct OrganisationSigner {
        DraftTest& test;
        CTeam& team;
        int slot = kOrganisationSlots.First;
        void operator()(int position, int role, int count) {
            for (int i = 0; i < count; ++i) {
                CPlayer& p = test.NewAmateur(position, 100);
                p.IsFreeAgent = 0;
                p.PitcherRole = static_cast<std::uint8_t>(role);
                p.IsPitcher = role != 0;
                team.PlayerSlots[slot++] = static_cast<std::uint16_t>(p.PlayerId);
            }
        }
    };

    CPlayer& NewAmateur(int position, int potential) {
        auto* p = new CPlayer();
        g_Players.Add(p);
        p->PlayerId = static_cast<std::int16_t>(g_Players.GetSize());
        CopyToFixedBuffer("Jim", p->FirstName);
        CopyToFixedBuffer("Prospect" + std::to_string(p->PlayerId), p->LastName);
        p->Position = static_cast<std::int16_t>(position);
        p->IsFreeAgent = 1;
        p->Age = 21;
        p->Value = 200;
        p->PotentialValue = static_cast<std::uint16_t>(potential);
        return *p;
    }

    static CDraftState ThreeTeamDraft(bool serpentine) {
        CDraftState state;
        state.Order[0] = 1;
        state.Order[1] = 2;
        state.Order[2] = 3;
        state.Round = 1;
        state.PickIndex = 1;
        state.Rounds = 3;
        state.IsSerpentine = serpentine ? 1 : 0;
        state.IsAmateur = 1;
        return state;
    }

    static std::string DraftLog() { return ReadWholeFile(LeagueSubPath("news", "draftlog.txt")); }
};

struct OrderCase {
    bool serpentine;
    std::vector<int> picks;
};

class DraftOrderTest : public DraftTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DraftOrderTest, RoundsRunInTheirDirectionAndLogTheirHeaders) {
    CDraftState state = ThreeTeamDraft(GetParam().serpentine);
    CDraftState::StartLog();
    std::vector<int> picks;
    while (!state.IsOver) {
        picks.push_back(state.TeamOnTheClock());
        state.AdvancePick();
    }
    EXPECT_EQ(picks, GetParam().picks);
    EXPECT_EQ(state.Round, 4);
    EXPECT_EQ(DraftLog(), "6  Round 1:\n\n6 Round 2 :\n\n6 Round 3 :\n");
    EXPECT_EQ(g_League.InDraft, 0);  // the amateur draft phase is over
}

INSTANTIATE_TEST_SUITE_P(Modes, DraftOrderTest,
                         ::testing::Values(OrderCase{true, {1, 2, 3, 3, 2, 1, 1, 2, 3}},
                                           OrderCase{false, {1, 2, 3, 1, 2, 3, 1, 2, 3}}));

TEST_F(DraftTest, TheStateFileIsThreeHundredBytesAndADamagedOneIsRefused) {
    CDraftState state = ThreeTeamDraft(true);
    ASSERT_TRUE(state.Save());
    EXPECT_EQ(RecordFileSize(LeaguePath(fname::kDraft)), kDraftFileSize);
    CDraftState read;
    ASSERT_TRUE(read.Load());
    EXPECT_EQ(read.Order[2], 3);
    EXPECT_EQ(read.IsSerpentine, 1);

    const std::int32_t badPick = 500;
    WriteRecordAt(LeaguePath(fname::kDraft), 284, &badPick, sizeof badPick);
    CDraftState refused;
    std::string error;
    EXPECT_FALSE(refused.Load(&error));
    EXPECT_NE(error.find("draft.dat"), std::string::npos);
    EXPECT_EQ(refused.PickIndex, 0);  // untouched

    CDraftState missing;
    std::filesystem::remove(plat::ResolvePath(LeaguePath(fname::kDraft)));
    error.clear();
    EXPECT_FALSE(missing.Load(&error));
    EXPECT_TRUE(error.empty());
}

TEST_F(DraftTest, ARandomOrderPlacesEveryTeamOnce) {
    CDraftState state;
    state.Order[50] = 9;
    state.RandomizeOrder();
    std::vector<int> order(state.Order, state.Order + 3);
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(state.Order[50], 0);
}

TEST_F(DraftTest, APickGoesToTheTeamTheLogAndTheTeamHistory) {
    CDraftState state = ThreeTeamDraft(false);
    CDraftPicks picks(state);
    picks.BuildPool();
    CPlayer* first = picks.MakePick();  // round 1: the best potential
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->PlayerId, 1);
    EXPECT_EQ(first->IsFreeAgent, 0);
    CTeam aces;
    aces.Load(1);
    EXPECT_TRUE(SlotsHold(aces, kOrganisationSlots, 1));
    EXPECT_TRUE(SlotsHold(aces, kLevelASlots, 1));  // draftees start at the bottom
    EXPECT_NE(DraftLog().find("1    Aces pick:  SS Jim Prospect1\n"), std::string::npos);
    EXPECT_EQ(ReadWholeFile(LeagueSubPath("news", "this1.txt")), "6 Draft Picks :\n1    Round 1 pick:  SS Jim Prospect1\n");
    EXPECT_EQ(state.TeamOnTheClock(), 2);

    picks.RecordHumanPick(*g_Players[4]);
    EXPECT_NE(DraftLog().find("1    Bears pick:  SS Jim Prospect5\n"), std::string::npos);
    EXPECT_EQ(state.TeamOnTheClock(), 3);
}

// A team whose 250 organisation slots are full takes nobody: the player
// stays a free agent in the pool and no pick is logged for him; the
// manager's pick leaves the team on the clock, the computer's is lost.
TEST_F(DraftTest, AFullOrganisationTakesNobody) {
    CTeam aces;
    aces.Load(1);
    for (int slot = kOrganisationSlots.First; slot < kOrganisationSlots.End; ++slot)
        aces.PlayerSlots[slot] = static_cast<std::uint16_t>(1000 + slot);
    aces.Save(1);
    CDraftState state = ThreeTeamDraft(false);
    CDraftPicks picks(state);
    picks.BuildPool();
    EXPECT_FALSE(picks.RecordHumanPick(*g_Players[0]));
    EXPECT_EQ(state.TeamOnTheClock(), 1);
    EXPECT_EQ(picks.MakePick(), nullptr);
    EXPECT_EQ(state.TeamOnTheClock(), 2);
    for (int i = 0; i < g_Players.GetSize(); ++i) EXPECT_EQ(g_Players[i]->IsFreeAgent, 1) << i;
    EXPECT_EQ(DraftLog().find("Aces pick"), std::string::npos);
    EXPECT_NE(DraftLog().find("1    NO PICK !!!"), std::string::npos);
}

TEST_F(DraftTest, AnEmptyPoolEndsTheDraftWithALostPick) {
    for (int i = 0; i < g_Players.GetSize(); ++i) g_Players[i]->IsFreeAgent = 0;
    CDraftState state = ThreeTeamDraft(false);
    CDraftPicks picks(state);
    picks.BuildPool();
    EXPECT_EQ(picks.MakePick(), nullptr);
    EXPECT_TRUE(state.IsOver);
    EXPECT_NE(DraftLog().find("1    NO PICK !!!"), std::string::npos);
    picks.DraftToEnd();  // nothing left to do, and no endless loop
}

TEST_F(DraftTest, TheComputerFinishesADraftWithEveryPickMadeAndNoEmptyRecordTaken) {
    // The three best prospects' records are empty (players who retired as
    // free agents in an older league still carry the flag).
    for (int i = 0; i < 3; ++i) g_Players[i]->IsEmptySlot = 1;
    CDraftState state = ThreeTeamDraft(true);
    CDraftPicks picks(state);  // the draft builds its own pool
    const int candidates = g_Players.GetSize();
    picks.DraftToEnd();
    EXPECT_TRUE(state.IsOver);
    // The computer teams' farm levels are topped up at the end, and the new
    // farm players may take the empty records: the draftees are counted
    // among the other candidates.
    int drafted = 0;
    for (int i = 0; i < candidates; ++i) {
        drafted += i >= 3 && g_Players[i]->IsFreeAgent == 0;
        if (g_Players[i]->IsEmptySlot) {
            EXPECT_EQ(g_Players[i]->IsFreeAgent, 1) << "empty record " << i + 1 << " drafted";
        }
    }
    EXPECT_EQ(drafted, 9);
    EXPECT_EQ(DraftLog().find("NO PICK"), std::string::npos);
}

// In a replay a player without playing time is passed over for a position
// need until round 18.
TEST_F(DraftTest, InAReplayPlayersWithoutPlayingTimeWaitForRound18) {
    g_League.ReplayMode = 1;
    for (int round : {17, 18}) {
        CDraftState state = ThreeTeamDraft(false);
        state.Round = static_cast<decltype(state.Round)>(round);
        CDraftPicks picks(state);
        picks.BuildPool();
        EXPECT_EQ(picks.ChooseComputerPick(POS_SHORTSTOP) != nullptr, round == 18) << round;
    }
    g_Players[3]->IsRegular = 1;
    CDraftState state = ThreeTeamDraft(false);
    CDraftPicks picks(state);
    picks.BuildPool();
    CPlayer* pick = picks.ChooseComputerPick(POS_SHORTSTOP);
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(pick->PlayerId, 4);
}

// After the last pick of the amateur draft the computer teams top up their
// farm levels and arrange their levels (the draftees start at the bottom); a
// human-managed team is left as its manager drafted it. In a replay league
// nobody is made up.
TEST_F(DraftTest, TheEndOfTheAmateurDraftFillsAndArrangesTheComputerTeams) {
    CTeam cubs;
    cubs.Load(3);
    cubs.IsHumanControlled = 1;
    cubs.Save(3);
    CDraftState state = ThreeTeamDraft(false);
    CDraftPicks picks(state);
    picks.BuildPool();
    picks.DraftToEnd();
    ASSERT_TRUE(state.IsOver);
    for (int n = 1; n <= 3; ++n) {
        CTeam team;
        team.Load(n);
        if (n == 3) {
            EXPECT_EQ(CountFilledSlots(team, kOrganisationSlots), 3);
            EXPECT_EQ(team.CountActive(), 0);
        } else {
            // Each farm level: 5 starters, 5 middle relievers, a closer, two
            // catchers and one at each other field position; the three
            // shortstops drafted onto level A fill its one shortstop's place.
            EXPECT_EQ(CountFilledSlots(team, kOrganisationSlots), 3 * 20 - 1 + 3) << n;
            EXPECT_GT(team.CountActive(), 0) << n;
        }
    }

    g_League.ReplayMode = 1;
    CTeam emptied;
    emptied.Load(1);
    std::fill(std::begin(emptied.PlayerSlots), std::end(emptied.PlayerSlots), std::uint16_t{0});
    emptied.Save(1);
    CDraftState replay = ThreeTeamDraft(false);
    CDraftPicks(replay).DraftToEnd();
    EXPECT_TRUE(replay.IsOver);
    CTeam after;
    after.Load(1);
    EXPECT_LE(CountFilledSlots(after, kOrganisationSlots), 3);
}

// Fantasy rounds from 4 on: up to round 19 (18 without the DH) a team wants
// one player of each position, four starters and five middle relievers;
// after it three catchers, one DH, seven starters, eight middle relievers and
// two of the rest; from round 35 (34 without the DH) it takes one of the top
// of the ranking. The team here has all the early numbers and lacks only a
// third catcher; the pool's one catcher ranks below twenty shortstops.
struct SFantasyRoundCase {
    const char* Name;
    bool UsesDh;
    int Round;
    bool TakesTheCatcher;
};

class FantasyRounds : public DraftTest, public ::testing::WithParamInterface<SFantasyRoundCase> {};

TEST_P(FantasyRounds, TheLateNumbersStartOneRoundEarlierWithoutTheDh) {
    const SFantasyRoundCase& c = GetParam();
    CTeam aces;
    aces.Load(1);
    aces.UsesDh = c.UsesDh ? 1 : 0;
    OrganisationSigner sign{*this, aces};
    for (int position = POS_CATCHER; position <= POS_RIGHT_FIELD; ++position) sign(position, 0, 2);
    sign(POS_DESIGNATED_HITTER, 0, 1);
    sign(POS_PITCHER, 1, 7);
    sign(POS_PITCHER, 2, 8);
    sign(POS_PITCHER, 3, 2);
    aces.Save(1);
    CPlayer& catcher = NewAmateur(POS_CATCHER, 100);
    catcher.Value = 100;
    SavePlayerCount(g_Players.GetSize());

    CDraftState state = ThreeTeamDraft(false);
    state.IsAmateur = 0;
    state.Rounds = 40;
    state.Round = static_cast<decltype(state.Round)>(c.Round);
    CDraftPicks picks(state);
    picks.BuildPool();
    // In the early rounds the team wants nothing; the position drawn after
    // the last try is not the catcher's with this seed.
    plat::SeedRandom(11);
    const CPlayer* pick = picks.MakePick();
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(pick == &catcher, c.TakesTheCatcher) << "took " << pick->Position;
}

INSTANTIATE_TEST_SUITE_P(Rounds, FantasyRounds,
                         ::testing::Values(SFantasyRoundCase{"WithoutDhRound18", false, 18, false},
                                           SFantasyRoundCase{"WithoutDhRound19", false, 19, true},
                                           SFantasyRoundCase{"WithoutDhRound33", false, 33, true},
                                           SFantasyRoundCase{"WithoutDhRound34", false, 34, false},
                                           SFantasyRoundCase{"WithDhRound19", true, 19, false},
                                           SFantasyRoundCase{"WithDhRound20", true, 20, true},
                                           SFantasyRoundCase{"WithDhRound34", true, 34, true},
                                           SFantasyRoundCase{"WithDhRound35", true, 35, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// In the early rounds a team with fewer than three starters never drafts a
// closer, even one it wants: with two starters and no closer it takes a
// starter whatever the draws, though the pool ranks two closers first.
TEST_F(DraftTest, AnEarlyRoundsTeamWithTwoStartersTakesAStarterBeforeACloser) {
    CTeam aces;
    aces.Load(1);
    aces.UsesDh = 0;
    OrganisationSigner sign{*this, aces};
    for (int position = POS_CATCHER; position <= POS_RIGHT_FIELD; ++position) sign(position, 0, 1);
    sign(POS_PITCHER, 1, 2);
    sign(POS_PITCHER, 2, 5);
    for (int i = 0; i < g_Players.GetSize(); ++i) g_Players[i]->IsFreeAgent = 0;
    std::vector<CPlayer*> pool;
    for (int role : {3, 3, 1, 1}) {
        CPlayer& p = NewAmateur(POS_PITCHER, 100);
        p.PitcherRole = static_cast<std::uint8_t>(role);
        p.IsPitcher = 1;
        p.Value = static_cast<std::uint16_t>(role == 3 ? 400 : 300);
        pool.push_back(&p);
    }
    SavePlayerCount(g_Players.GetSize());
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        aces.Save(1);  // the team as it was before each pick
        for (CPlayer* p : pool) p->IsFreeAgent = 1;
        CDraftState state = ThreeTeamDraft(false);
        state.IsAmateur = 0;
        state.Rounds = 40;
        state.Round = 18;
        CDraftPicks picks(state);
        picks.BuildPool();
        plat::SeedRandom(seed);
        const CPlayer* pick = picks.MakePick();
        ASSERT_NE(pick, nullptr);
        EXPECT_EQ(pick->PitcherRole, 1) << "seed " << seed;
    }
}

TEST_F(DraftTest, TheAmateurNeedIsAnEmptyFieldPositionFirst) {
    CTeam team;
    EXPECT_EQ(FindDraftNeed(team), POS_CATCHER);
    team.UsesDh = 0;
    EXPECT_FALSE(TeamLacksPosition(POS_DESIGNATED_HITTER, team));
    EXPECT_TRUE(TeamLacksPosition(POS_SHORTSTOP, team));
}

} // namespace
