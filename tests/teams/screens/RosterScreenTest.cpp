#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "TeamScreenFixture.h"
#include "records/GlobalPools.h"
#include "records/PlayerFiles.h"
#include "support/FileErrorLog.h"
#include "support/LeagueFolderCrash.h"
#include "teams/RosterLevels.h"
#include "teams/RosterMoves.h"
#include "teams/TeamReadiness.h"
#include "teams/screens/RosterScreen.h"

namespace {

class RosterScreenTest : public TeamScreenTest {
protected:
    static int ListX(int list) { return 80 + 200 * list; }
    static constexpr int kRow0Y = 165;
    static constexpr int kReleaseX = 500, kReleaseY = 720;

    // The first player of a level's block.
    CPlayer& FirstAt(CSlotRange range) {
        for (int i = range.First; i < range.End; ++i)
            if (CPlayer* p = Team().FindPlayer(Team().PlayerSlots[i])) return *p;
        ADD_FAILURE() << "no player on the level";
        static CPlayer none;
        return none;
    }
    static void FillBlock(CTeam& team, CSlotRange range) {
        for (int i = range.First; i < range.End; ++i)
            if (team.PlayerSlots[i] == 0) team.PlayerSlots[i] = 30000;
    }
};

struct RefusalCase {
    const char* name;
    int from, to;
    std::function<void(CTeam&, CPlayer&)> arrange;
    const char* line1Suffix;  // after the last name, or the whole line when the name is not in it
    const char* line2;
    bool namesPlayer;
};

TEST_F(RosterScreenTest, RefusalsInTheirOrder) {
    if (!Loaded()) return;
    CPlayer& player = FirstAt(kLevelAAASlots);
    const RefusalCase cases[] = {
        {"active roster at its limit", ROSTER_LIST_AAA, ROSTER_LIST_ACTIVE,
         [](CTeam& t, CPlayer&) { g_League.RosterLimit = static_cast<std::int16_t>(t.CountActive()); },
         "Selected Roster is full !", "", false},
        {"a farm level holds 50", ROSTER_LIST_AAA, ROSTER_LIST_AA,
         [](CTeam& t, CPlayer&) { FillBlock(t, kLevelAASlots); }, "Selected Roster is full !", "", false},
        {"disabled list holds 20", ROSTER_LIST_AAA, ROSTER_LIST_DL,
         [](CTeam& t, CPlayer& p) { p.InjuryDays = 20; FillBlock(t, kDisabledSlots); }, "DL is full !", "", false},
        {"not injured", ROSTER_LIST_AAA, ROSTER_LIST_DL, [](CTeam&, CPlayer& p) { p.InjuryDays = 0; },
         " is not injured ! ", "", true},
        {"days left on the DL", ROSTER_LIST_DL, ROSTER_LIST_A, [](CTeam&, CPlayer& p) { p.DlDaysLeft = 5; },
         " cannot be ", "activated yet.", true},
        {"days left, even for a release", ROSTER_LIST_DL, ROSTER_DROP_RELEASE,
         [](CTeam&, CPlayer& p) { p.DlDaysLeft = 5; }, " cannot be ", "activated yet.", true},
        {"promotion once the round has a win", ROSTER_LIST_A, ROSTER_LIST_AAA,
         [](CTeam&, CPlayer&) { g_League.PlayoffRound = 2; g_League.PlayoffWins[3][1][1] = 1; },
         "No promotions are allowed", "in postseason!", false},
    };
    const std::string last = ReadFixedBuffer(player.LastName);
    for (const RefusalCase& c : cases) {
        auto team = LoadTeam(kTeam);
        CPlayer saved = player;
        const CLeague league = [] { CLeague l; l.Record() = g_League.Record(); return l; }();
        c.arrange(*team, player);
        const RosterRefusal r = CheckRosterMove(*team, player, c.from, c.to);
        EXPECT_TRUE(r.Refused) << c.name;
        EXPECT_EQ(r.Line1, c.namesPlayer ? last + c.line1Suffix : std::string(c.line1Suffix)) << c.name;
        EXPECT_EQ(r.Line2, c.line2) << c.name;
        player.Body() = saved.Body();
        g_League.Record() = league.Record();
    }
}

TEST_F(RosterScreenTest, AllowedMoves) {
    if (!Loaded()) return;
    CPlayer& player = FirstAt(kLevelAAASlots);
    player.DlDaysLeft = 0;
    g_League.RosterLimit = 40;
    EXPECT_FALSE(CheckRosterMove(Team(), player, ROSTER_LIST_AAA, ROSTER_LIST_AAA).Refused);
    EXPECT_FALSE(CheckRosterMove(Team(), player, ROSTER_LIST_AAA, ROSTER_LIST_ACTIVE).Refused);
    // In the postseason moves downwards and releases stay allowed, and so
    // does a promotion before the round's first win.
    g_League.PlayoffRound = 1;
    EXPECT_FALSE(CheckRosterMove(Team(), player, ROSTER_LIST_AAA, ROSTER_LIST_ACTIVE).Refused);
    g_League.PlayoffWins[0][0][0] = 1;
    EXPECT_TRUE(CheckRosterMove(Team(), player, ROSTER_LIST_AAA, ROSTER_LIST_ACTIVE).Refused);
    EXPECT_FALSE(CheckRosterMove(Team(), player, ROSTER_LIST_AAA, ROSTER_LIST_A).Refused);
    EXPECT_FALSE(CheckRosterMove(Team(), player, ROSTER_LIST_AAA, ROSTER_DROP_RELEASE).Refused);
}

// The rotation's notice counts the room the page refuses a move up by
// (ActiveRosterRoom): on a whole roster its way sends a player down first,
// and so taken, the starter's move up is allowed.
TEST_F(RosterScreenTest, AMoveUpIsRefusedJustWhenTheNoticeSendsAPlayerDownFirst) {
    if (!Loaded()) return;
    CPlayer& up = FirstAt(kLevelAAASlots);
    up.DlDaysLeft = 0;
    for (int spare : {-1, 0, 1, 15}) {
        SCOPED_TRACE(spare);
        g_League.RosterLimit = static_cast<std::int16_t>(Team().CountActive() + spare);
        const bool refused = CheckRosterMove(Team(), up, ROSTER_LIST_AAA, ROSTER_LIST_ACTIVE).Refused;
        EXPECT_EQ(refused, spare <= 0);
        EXPECT_EQ(RotationFillingWay(5, 4, ActiveRosterRoom(Team())).starts_with("Send a player down and move "),
                  refused);
    }
    // The way as it reads on a whole roster: a player down, then the starter up.
    g_League.RosterLimit = static_cast<std::int16_t>(Team().CountActive());
    CPlayer& down = FirstAt(kActiveSlots);
    ASSERT_FALSE(CheckRosterMove(Team(), down, ROSTER_LIST_ACTIVE, ROSTER_LIST_AAA).Refused);
    RemoveFromSlots(Team(), kActiveSlots, down.PlayerId);
    ASSERT_TRUE(PutInFirstEmptySlot(Team(), kLevelAAASlots, down.PlayerId));
    EXPECT_FALSE(CheckRosterMove(Team(), up, ROSTER_LIST_AAA, ROSTER_LIST_ACTIVE).Refused);
}

struct CostCase {
    int games, played, salary, years, cost;
};
class ReleaseCostTest : public ::testing::TestWithParam<CostCase> {};
TEST_P(ReleaseCostTest, RestOfTheSeasonAndFurtherYears) {
    const CostCase& c = GetParam();
    EXPECT_EQ(ReleaseCost(c.games, c.played, c.salary, c.years), c.cost);
}
INSTANTIATE_TEST_SUITE_P(Cases, ReleaseCostTest,
                         ::testing::Values(CostCase{162, 0, 1000000, 1, 1000000}, CostCase{162, 81, 1000000, 1, 500000},
                                           CostCase{162, 81, 1000000, 3, 2500000},
                                           CostCase{162, 162, 1000000, 2, 1000000},  // after the last game
                                           CostCase{162, 1, 100, 1, 99},            // 99.38 rounds to 99
                                           CostCase{162, 170, 500000, 1, 0},        // never negative
                                           CostCase{162, 0, 500000, 0, 500000},
                                           CostCase{0, 0, 500000, 2, 500000},       // no schedule: no divisor
                                           CostCase{162, 0, 2000000000, 5, 2147483647}));

TEST_F(RosterScreenTest, PromotionWritesTheTransactionAndGivesAContract) {
    if (!Loaded()) return;
    g_League.RosterLimit = 40;
    CRosterScreen page(Team());
    CPlayer& player = *page.Lists[ROSTER_LIST_AAA]->Players[0];
    player.HasMajorContract() = 0;
    player.Salary() = 0;
    const int activeBefore = Team().CountActive();
    Drag(ListX(ROSTER_LIST_AAA), kRow0Y, ListX(ROSTER_LIST_ACTIVE), 400);
    Screen().Key(KEY_ESCAPE);
    page.Run();
    EXPECT_EQ(Team().CountActive(), activeBefore + 1);
    EXPECT_TRUE(SlotsHold(Team(), kActiveSlots, player.PlayerId));
    EXPECT_FALSE(SlotsHold(Team(), kLevelAAASlots, player.PlayerId));
    EXPECT_EQ(player.Salary(), 100000);
    EXPECT_EQ(player.YearsLeft(), 1);
    EXPECT_EQ(player.HasMajorContract(), 1);
    const std::string line = "1    " + ReadFixedBuffer(player.FirstName) + " " + ReadFixedBuffer(player.LastName) +
                             " was promoted from AAA " + ReadFixedBuffer(Team().LevelAAAName) + " to the active roster.";
    EXPECT_NE(TransactionLog().find(line), std::string::npos) << TransactionLog();
    EXPECT_TRUE(LoadTeam(kTeam)->CountActive() == activeBefore + 1);  // saved on leaving
    page.Draw();
    Screen().SaveScreen("team-roster");
}

TEST_F(RosterScreenTest, RefusedMoveShowsWhyAndChangesNoFile) {
    if (!Loaded()) return;
    g_League.RosterLimit = static_cast<std::int16_t>(Team().CountActive());
    const std::string teams = TeamsFile();
    const std::string log = TransactionLog();
    for (int i = 0; i < g_Players.GetSize(); ++i)
        if (g_Players[i]) g_Players[i]->InjuryDays = 0;  // nobody may go on the disabled list
    CRosterScreen page(Team());
    Drag(ListX(ROSTER_LIST_AAA), kRow0Y, ListX(ROSTER_LIST_ACTIVE), 400);
    ClickOk();
    Drag(ListX(ROSTER_LIST_ACTIVE), kRow0Y, ListX(ROSTER_LIST_DL), 300);  // not injured
    ClickOk();
    Screen().Key(KEY_ESCAPE);
    page.Run();
    EXPECT_TRUE(Screen().HasText("Selected Roster is full !"));
    const CPlayer& active = *page.Lists[ROSTER_LIST_ACTIVE]->Players[0];
    ASSERT_EQ(active.InjuryDays, 0);
    EXPECT_TRUE(Screen().HasText(ReadFixedBuffer(active.LastName) + " is not injured ! "));
    EXPECT_EQ(TeamsFile(), teams);
    EXPECT_EQ(TransactionLog(), log);
}

TEST_F(RosterScreenTest, ReleaseAsksTwiceAndChargesTheCost) {
    if (!Loaded()) return;
    g_League.FinancesOn = 1;
    g_League.GamesPerTeam = 162;
    Team().GamesPlayed = 81;
    const int expenses = Team().PlayerExpenses;
    CRosterScreen page(Team());
    CPlayer& player = *page.Lists[ROSTER_LIST_ACTIVE]->Players[0];
    player.Salary() = 1000000;
    player.YearsLeft() = 2;
    const int id = player.PlayerId;
    const std::string name = ReadFixedBuffer(player.FirstName) + " " + ReadFixedBuffer(player.LastName);
    // First No to the cost: nothing happens; then Yes to both.
    Drag(ListX(ROSTER_LIST_ACTIVE), kRow0Y, kReleaseX, kReleaseY);
    AnswerYes();
    AnswerNo();
    Drag(ListX(ROSTER_LIST_ACTIVE), kRow0Y, kReleaseX, kReleaseY);
    AnswerYes();
    AnswerYes();
    Screen().Key(KEY_ESCAPE);
    page.Run();
    EXPECT_TRUE(Screen().HasText("release " + name + " ?"));
    EXPECT_TRUE(Screen().HasText("An amount of $1.500.000 will be added"));
    EXPECT_TRUE(Screen().HasText("to you player expenses ! Proceed ?"));
    EXPECT_EQ(Team().PlayerExpenses, expenses + 1500000);
    EXPECT_FALSE(SlotsHold(Team(), kActiveSlots, id));
    EXPECT_FALSE(SlotsHold(Team(), kOrganisationSlots, id));
    EXPECT_EQ(player.IsFreeAgent, 1);
    const std::string log = TransactionLog();
    EXPECT_NE(log.find("1    " + name + " has been released."), std::string::npos);
    EXPECT_EQ(log.find("1    " + name + " has been released."), log.rfind("1    " + name + " has been released."));
}

// Escape is No to either question of a release: the player stays on the
// roster, nothing is booked and no line is written.
TEST_F(RosterScreenTest, EscapeOnAReleaseQuestionKeepsThePlayerAndTheMoney) {
    if (!Loaded()) return;
    g_League.FinancesOn = 1;
    const struct {
        const char* Question;  // the one Escape answers
        int YesBefore;         // questions answered Yes before it
    } cases[] = {{"Do you want to", 0}, {"to you player expenses ! Proceed ?", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Question);
        const int expenses = Team().PlayerExpenses;
        const std::string log = TransactionLog();
        CRosterScreen page(Team());
        const int id = page.Lists[ROSTER_LIST_ACTIVE]->Players[0]->PlayerId;
        Screen().ClearTexts();
        Drag(ListX(ROSTER_LIST_ACTIVE), kRow0Y, kReleaseX, kReleaseY);
        for (int i = 0; i < c.YesBefore; ++i) AnswerYes();
        Screen().Key(KEY_ESCAPE);  // the question
        Screen().Key(KEY_ESCAPE);  // leaves the page
        page.Run();
        EXPECT_TRUE(Screen().HasText(c.Question));
        EXPECT_TRUE(SlotsHold(Team(), kActiveSlots, id));
        EXPECT_TRUE(SlotsHold(*LoadTeam(kTeam), kActiveSlots, id));
        EXPECT_EQ(g_Players[id - 1]->IsFreeAgent, 0);
        EXPECT_EQ(Team().PlayerExpenses, expenses);
        EXPECT_EQ(LoadTeam(kTeam)->PlayerExpenses, expenses);
        EXPECT_EQ(TransactionLog(), log);
    }
}

// "Fill Minors with fictional Players" makes players for the team's farm
// levels only on a click on Yes: Escape, or Enter at once, leaves the team
// and the folder byte for byte as they were.
TEST_F(RosterScreenTest, FillMinorsTakesOnlyAClickOnYes) {
    if (!Loaded()) return;
    const auto organisation = [] {
        const auto team = LoadTeam(kTeam);
        int filled = 0;
        for (std::uint16_t id : team->PlayerSlots) filled += id != 0;
        return filled;
    };
    const int before = organisation();
    const FolderFiles files = FolderFilesOf(LeagueFolderPath(), CrashScope::EveryFile);
    for (const int key : {KEY_ESCAPE, KEY_ENTER}) {
        SCOPED_TRACE(key);
        CRosterScreen page(Team());
        ClickAndSettle(105, 750);  // "Fill Minors with fictional Players"
        Screen().Key(key);
        Screen().Key(KEY_ESCAPE);  // leaves the page
        page.Run();
        EXPECT_TRUE(Screen().HasText("Are you sure ?"));
        EXPECT_EQ(organisation(), before);
        EXPECT_TRUE(FolderFilesOf(LeagueFolderPath(), CrashScope::EveryFile) == files);
    }
    CRosterScreen page(Team());
    ClickAndSettle(105, 750);
    AnswerYes();
    Screen().Key(KEY_ESCAPE);
    page.Run();
    EXPECT_GT(organisation(), before);
}

// A move is one step at once: the moved player's record (his days on the
// disabled list) and the team's records (off the lineups, on the list)
// reach the folder while the page is still open.
TEST_F(RosterScreenTest, AMoveStoresThePlayerAndTheTeamAtOnce) {
    if (!Loaded()) return;
    CRosterScreen page(Team());
    CPlayer& player = *page.Lists[ROSTER_LIST_ACTIVE]->Players[0];
    const int id = player.PlayerId;
    player.InjuryDays = 10;
    player.DlDaysLeft = 0;
    const auto inALineup = [id](const CTeam& team) {
        for (const CLineup& lineup : team.Lineups)
            for (const CLineupSpot& spot : lineup.Spots)
                if (spot.PlayerId == id) return true;
        return false;
    };
    Team().Lineups[0].Spots[0].PlayerId = static_cast<decltype(Team().Lineups[0].Spots[0].PlayerId)>(id);
    const bool wasInALineup = inALineup(Team());
    Drag(ListX(ROSTER_LIST_ACTIVE), kRow0Y, ListX(ROSTER_LIST_DL), 300);
    bool checked = false;
    Screen().SetIdleInput([&] {
        if (checked) return false;
        checked = true;
        CPlayer stored;
        EXPECT_TRUE(ReadPlayerRecord(PlayersFilePath(), id, stored.Body()));
        EXPECT_EQ(stored.DlDaysLeft, 15);
        const auto saved = LoadTeam(kTeam);
        EXPECT_TRUE(SlotsHold(*saved, kDisabledSlots, id));
        EXPECT_FALSE(SlotsHold(*saved, kActiveSlots, id));
        if (wasInALineup) {
            EXPECT_FALSE(inALineup(*saved));
        }
        Screen().Key(KEY_ESCAPE);  // a notice of a short roster, if any
        Screen().Key(KEY_ESCAPE);  // the page
        return true;
    });
    page.Run();
    Screen().SetIdleInput({});
    EXPECT_TRUE(checked);
}

// A move whose commit fails (a folder at the journal) is told naming it,
// leaves the team's and the players' files as they were, and the page shows
// the team as the folder holds it again.
TEST_F(RosterScreenTest, AMoveWhoseCommitFailsIsToldAndThePageShowsTheFoldersTeam) {
    if (!Loaded()) return;
    g_League.RosterLimit = 40;
    CRosterScreen page(Team());
    const int id = page.Lists[ROSTER_LIST_AAA]->Players[0]->PlayerId;
    const std::string teams = TeamsFile();
    const std::string players = ReadFile(PlayersFilePath());
    const std::filesystem::path journal = LeaguePath(fname::kCommitJournal);
    std::filesystem::create_directory(journal);
    {
        FileErrorLog errors;
        Drag(ListX(ROSTER_LIST_AAA), kRow0Y, ListX(ROSTER_LIST_ACTIVE), 400);
        Screen().Key(KEY_ESCAPE);
        page.Run();
        EXPECT_TRUE(errors.Mentions(fname::kCommitJournal));
    }
    std::filesystem::remove(journal);
    EXPECT_EQ(TeamsFile(), teams);
    EXPECT_EQ(ReadFile(PlayersFilePath()), players);
    EXPECT_TRUE(SlotsHold(Team(), kLevelAAASlots, id));
    EXPECT_FALSE(SlotsHold(Team(), kActiveSlots, id));
    ASSERT_GT(page.Lists[ROSTER_LIST_AAA]->Count(), 0);
    EXPECT_EQ(page.Lists[ROSTER_LIST_AAA]->Players[0]->PlayerId, id);
}

// The player screen opened from the page, whose close fails: told, nothing
// read back, the page's players (and its lists of them) stay as they were.
TEST_F(RosterScreenTest, APlayerScreenCloseThatFailsKeepsThePagesPlayers) {
    if (!Loaded()) return;
    CRosterScreen page(Team());
    const int id = page.Lists[ROSTER_LIST_ACTIVE]->Players[0]->PlayerId;
    const std::filesystem::path journal = LeaguePath(fname::kCommitJournal);
    std::filesystem::create_directory(journal);
    {
        FileErrorLog errors;
        ClickAndSettle(ListX(ROSTER_LIST_ACTIVE), kRow0Y);  // the player screen
        Screen().RightClick(500, 300);                      // closed: its commit fails
        Screen().Key(KEY_ESCAPE);                           // the page
        page.Run();
        EXPECT_TRUE(errors.Mentions(fname::kCommitJournal));
    }
    std::filesystem::remove(journal);
    ASSERT_NE(Team().FindPlayer(id), nullptr);
    EXPECT_EQ(page.Lists[ROSTER_LIST_ACTIVE]->Players[0], Team().FindPlayer(id));
}

// A move off a whole active roster (a player sent down, a release) tells
// the manager at once that his team cannot play, with the page where he
// fixes it; the move of a spare player says nothing of the roster. A
// starter of the rotation moved is told after it.
struct ShortRosterCase {
    const char* Name;
    int Spare;     // active players beyond a whole roster
    bool Release;  // else sent down to AAA
    bool Told;
};

class RosterShortTest : public RosterScreenTest, public ::testing::WithParamInterface<ShortRosterCase> {};

TEST_P(RosterShortTest, AMoveThatLeavesTheRosterShortSaysWhereToFixIt) {
    if (!Loaded()) return;
    const ShortRosterCase& c = GetParam();
    Team().IsHumanControlled = 1;
    g_League.RosterLimit = 40;
    g_League.FinancesOn = 0;
    for (int slot = kActiveSlots.End - 1; slot >= kActiveSlots.First; --slot)
        if (const int id = Team().PlayerSlots[slot]; id != 0 && Team().CountActive() > kPlayingRosterSize + c.Spare) {
            RemoveFromSlots(Team(), kActiveSlots, id);
            ASSERT_TRUE(PutInFirstEmptySlot(Team(), kLevelAAASlots, id));
        }
    for (int slot = kLevelAAASlots.First; slot < kLevelAAASlots.End; ++slot)
        if (const int id = Team().PlayerSlots[slot]; id != 0 && Team().CountActive() < kPlayingRosterSize + c.Spare) {
            RemoveFromSlots(Team(), kLevelAAASlots, id);
            ASSERT_TRUE(PutInFirstEmptySlot(Team(), kActiveSlots, id));
        }
    ASSERT_EQ(Team().CountActive(), kPlayingRosterSize + c.Spare);
    CRosterScreen page(Team());
    // The player moved is not the next starter: only the roster falls short.
    const int moved = page.Lists[ROSTER_LIST_ACTIVE]->Players[0]->PlayerId;
    for (int spot = 1; spot <= 5 && Team().Rotation[Team().NextStarter - 1] == moved; ++spot)
        Team().NextStarter = static_cast<decltype(Team().NextStarter)>(spot);
    if (c.Release) {
        Drag(ListX(ROSTER_LIST_ACTIVE), kRow0Y, kReleaseX, kReleaseY);
        AnswerYes();
    } else {
        Drag(ListX(ROSTER_LIST_ACTIVE), kRow0Y, ListX(ROSTER_LIST_AAA), 400);
    }
    // A starter of the rotation moved leaves his spot empty: told after.
    const bool starter =
        std::find(std::begin(Team().Rotation), std::end(Team().Rotation), moved) != std::end(Team().Rotation);
    if (c.Told) ClickOk();
    if (starter) ClickOk();
    Screen().Key(KEY_ESCAPE);
    page.Run();
    Screen().SaveScreen(std::string("team-roster-short-") + c.Name);
    EXPECT_EQ(Screen().HasText(ReadFixedBuffer(Team().Name) + "'s rotation lacks starters:"), starter);
    EXPECT_FALSE(SlotsHold(Team(), kActiveSlots, moved));
    const std::string name = ReadFixedBuffer(Team().Name);
    EXPECT_EQ(Screen().HasText(name + " cannot play:"), c.Told);
    EXPECT_EQ(Screen().HasText(std::to_string(kPlayingRosterSize - 1) + " of 25 active players!"), c.Told);
    EXPECT_EQ(Screen().HasTextOverRows("Move a player up on the team menu's \"Transactions\" page."), c.Told);
}

INSTANTIATE_TEST_SUITE_P(Moves, RosterShortTest,
                         ::testing::Values(ShortRosterCase{"SentDown", 0, false, true},
                                           ShortRosterCase{"Released", 0, true, true},
                                           ShortRosterCase{"SpareSentDown", 1, false, false},
                                           ShortRosterCase{"SpareReleased", 1, true, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A starter sent down or released beside a rotation spot already empty:
// the notice names his spot alone.
class RosterEmptiesSpot : public RosterScreenTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RosterEmptiesSpot, TheNoticeNamesOnlyTheSpotTheMoveEmptied) {
    if (!Loaded()) return;
    const bool release = GetParam();
    Team().IsHumanControlled = 1;
    g_League.FinancesOn = 0;
    // A roster with a spare player: the move leaves it whole.
    for (int slot = kLevelAAASlots.First; slot < kLevelAAASlots.End; ++slot)
        if (const int id = Team().PlayerSlots[slot]; id != 0 && Team().CountActive() <= kPlayingRosterSize) {
            RemoveFromSlots(Team(), kLevelAAASlots, id);
            ASSERT_TRUE(PutInFirstEmptySlot(Team(), kActiveSlots, id));
        }
    Team().NextStarter = 1;
    Team().Rotation[4] = 0;  // empty before
    const int moved = Team().Rotation[1];
    CRosterScreen page(Team());
    const CPlayerList& active = *page.Lists[ROSTER_LIST_ACTIVE];
    int row = 0;
    while (row < active.Count() && active.Players[row]->PlayerId != moved) ++row;
    ASSERT_LT(row, 25);
    if (release) {
        Drag(ListX(ROSTER_LIST_ACTIVE), kRow0Y + 20 * row, kReleaseX, kReleaseY);
        AnswerYes();
    } else {
        Drag(ListX(ROSTER_LIST_ACTIVE), kRow0Y + 20 * row, ListX(ROSTER_LIST_AAA), 400);
    }
    // At the notice: its picture, OK, then the page is left.
    bool told = false;
    Screen().SetIdleInput([&] {
        if (std::exchange(told, true)) return false;
        Screen().SaveScreen(std::string("team-roster-rotation-notice-") + (release ? "released" : "sent-down"));
        ClickOk();
        Screen().Key(KEY_ESCAPE);
        return true;
    });
    page.Run();
    Screen().SetIdleInput({});
    EXPECT_FALSE(SlotsHold(Team(), kActiveSlots, moved));
    EXPECT_TRUE(Screen().HasText("no pitcher in spot 2!"));
    EXPECT_FALSE(Screen().HasText("no pitcher in spots 2 and 5!"));
}

INSTANTIATE_TEST_SUITE_P(Moves, RosterEmptiesSpot, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Released" : "SentDown"); });

TEST_F(RosterScreenTest, ChallengeLeagueBrowsesAnotherTeamWithoutMoves) {
    if (!Loaded()) return;
    g_League.ChallengeLeague = 1;
    g_League.ChallengeTeam = kTeam + 1;
    g_League.RosterLimit = 40;
    const std::string teams = TeamsFile();
    CRosterScreen page(Team());
    // No move: the press on the player opens his player screen instead.
    Drag(ListX(ROSTER_LIST_AAA), kRow0Y, ListX(ROSTER_LIST_ACTIVE), 400);
    Screen().Key(KEY_ESCAPE);  // the player screen
    Screen().Click(100, 725);  // "Auto-Manage Minor Leagues": refused too
    Screen().Key(KEY_ESCAPE);
    page.Run();
    EXPECT_EQ(TeamsFile(), teams);
    EXPECT_TRUE(Screen().HasText("(Right-Click closes Viewer)"));
}

} // namespace
