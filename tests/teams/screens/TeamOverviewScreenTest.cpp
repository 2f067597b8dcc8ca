#include <gtest/gtest.h>

#include "TeamScreenFixture.h"
#include "display/PlayerList.h"
#include "records/PlayerFiles.h"
#include "support/FileErrorLog.h"
#include "records/ScheduleDay.h"
#include "records/TextHelpers.h"
#include "teams/TeamLookups.h"
#include "teams/screens/TeamOverviewScreen.h"

namespace {

struct GbCase {
    double gamesBehind;
    const char* text;
};
class GamesBehindTest : public ::testing::TestWithParam<GbCase> {};
TEST_P(GamesBehindTest, Text) { EXPECT_EQ(GamesBehindText(GetParam().gamesBehind), GetParam().text); }
INSTANTIATE_TEST_SUITE_P(Cases, GamesBehindTest,
                         ::testing::Values(GbCase{0, "-"}, GbCase{3.0, "3"}, GbCase{2.5, "2.5"}, GbCase{0.5, ".5"},
                                           GbCase{10.0, "10"}));

TEST(StandingTexts, Streaks) {
    EXPECT_EQ(StreakText(0), " ");
    EXPECT_EQ(StreakText(3), "W3");
    EXPECT_EQ(StreakText(-2), "L2");
}

class TeamOverviewScreenTest : public TeamScreenTest {
protected:
    // Today's day with one unplayed game of the team, and yesterday with a
    // played one whose winning pitcher is not recorded.
    void WriteGames() {
        g_League.CurrentDay = 120;
        CScheduleDay today;
        today.Load(120);
        for (CGameSlot& g : today.Games) g = CGameSlot{};
        today.Games[0].GameId = 901;
        today.Games[0].HomeTeam = kTeam;
        today.Games[0].AwayTeam = 2;
        today.Save(120);
        CScheduleDay yesterday;
        yesterday.Load(119);
        for (CGameSlot& g : yesterday.Games) g = CGameSlot{};
        CGameSlot& played = yesterday.Games[3];
        played.GameId = 880;
        played.HomeTeam = 2;
        played.AwayTeam = kTeam;
        played.HomeRuns = 4;
        played.AwayRuns = 5;
        played.Innings = 10;
        played.Played = 1;
        played.WinningPitcher = 0;
        played.LosingPitcher = 0;
        yesterday.Save(119);
    }
};

TEST_F(TeamOverviewScreenTest, TodaysAndLastGame) {
    if (!Loaded()) return;
    WriteGames();
    CTeamOverviewScreen page(Team());
    Screen().Key(KEY_ESCAPE);
    page.Run();
    EXPECT_TRUE(Screen().HasText("TODAYS GAME:"));
    EXPECT_TRUE(Screen().HasText("LAST GAME:"));
    EXPECT_TRUE(Screen().HasText("(10)"));
    // Only the line of the week (centred at 798) may be empty.
    for (const DrawnText& t : Screen().Texts())
        if (t.Text == "NONE") {
            EXPECT_EQ(t.X, 798);
        }
    bool box = false;
    for (int i = 0; i < page.Buttons.GetSize(); ++i) box |= page.Buttons[i]->Command == CMD_OVERVIEW_BOX_SCORE_BASE + 880;
    EXPECT_TRUE(box);
    EXPECT_EQ(DecisionText(0, true), "");
    page.Draw();
    Screen().SaveScreen("team-overview");
}

TEST_F(TeamOverviewScreenTest, NoGamesInTheOffSeason) {
    if (!Loaded()) return;
    g_League.CurrentDay = 360;
    for (int d = 300; d <= 360; ++d) {
        CScheduleDay day;
        day.Save(d);
    }
    CTeamOverviewScreen page(Team());
    Screen().Key(KEY_ESCAPE);
    page.Run();
    int nones = 0;
    for (const DrawnText& t : Screen().Texts()) nones += t.Text == "NONE";
    EXPECT_GE(nones, 2);
}

// A farm team's long name keeps its roster title clear of the tabs beside
// it ("Active" at x 325), drawn whole in a smaller font where it must.
TEST_F(TeamOverviewScreenTest, AFarmTeamsLongNameStaysClearOfTheTabs) {
    if (!Loaded()) return;
    for (const char* name : {"Bellmont Fields Reapers", "Greater Bellmont Fields Reapers"}) {
        SCOPED_TRACE(name);
        CopyToFixedBuffer(name, Team().LevelAAAName);
        CTeamOverviewScreen page(Team());
        Screen().ClearTexts();
        Screen().Click(400, 130);  // "AAA"
        Screen().Key(KEY_ESCAPE);
        page.Run();
        Screen().SaveScreen("team-overview-long-farm-name");
        const std::string title = "AAA " + std::string(name) + " Roster (" + std::to_string(page.Lists[1]->Count()) + ")";
        bool drawn = false;
        for (const auto& t : Screen().VisibleTexts())
            if (t.Drawn.Text == title) {
                drawn = true;
                EXPECT_LE(t.Left + t.Width, 325);
                EXPECT_GE(t.Left, 25);
            }
        EXPECT_TRUE(drawn) << "the title is not drawn whole";
        EXPECT_EQ(Screen().TextOverlaps(), std::vector<std::string>{});
    }
}

TEST_F(TeamOverviewScreenTest, TabsSwitchTheRosterList) {
    if (!Loaded()) return;
    CTeamOverviewScreen page(Team());
    Screen().Click(400, 130);  // "AAA"
    Screen().Key(KEY_ESCAPE);
    page.Run();
    EXPECT_EQ(page.Tab, 1);
    EXPECT_TRUE(Screen().HasText("AAA " + ReadFixedBuffer(Team().LevelAAAName) + " Roster (" +
                                 std::to_string(page.Lists[1]->Count()) + ")"));
}

} // namespace

namespace {

TEST_F(TeamOverviewScreenTest, RightClickOnAPossibleFreeAgentOpensTheExtensionOffer) {
    if (!Loaded()) return;
    g_League.InFreeAgency = 0;
    CTeamOverviewScreen page(Team());
    CPlayerList& expiring = *page.Lists[5];
    ASSERT_GT(expiring.Count(), 0);
    const CPlayer& first = *expiring.Players[0];
    const std::string name = ReadFixedBuffer(first.FirstName) + " " + ReadFixedBuffer(first.LastName);
    Screen().RightClick(200, 635);  // the first row of the list at (25, 620)
    Screen().Key(KEY_ESCAPE);       // the offer popup
    Screen().Key(KEY_ESCAPE);       // the page
    page.Run();
    EXPECT_TRUE(Screen().HasText("MAKE CONTRACT OFFER"));
    EXPECT_TRUE(Screen().HasText(name));
}

// A player who signs his extension in the offer popup leaves the list of
// possible free agents as the page comes back.
TEST_F(TeamOverviewScreenTest, AnExtensionSignedInTheOfferLeavesThePossibleFreeAgents) {
    if (!Loaded()) return;
    g_League.InFreeAgency = 0;
    CTeamOverviewScreen page(Team());
    ASSERT_GT(page.Lists[5]->Count(), 0);
    CPlayer& signing = *Team().FindPlayer(page.Lists[5]->Players[0]->PlayerId);
    Screen().RightClick(200, 635);  // the first row of the list at (25, 620)
    bool signed_ = false;
    Screen().SetIdleInput([&] {
        if (signed_) return false;
        signed_ = true;  // the popup waits: he agrees to a minor-league deal
        signing.Extension.IsMinorLeagueDeal = 1;
        Screen().Key(KEY_ESCAPE);  // the offer popup
        Screen().Key(KEY_ESCAPE);  // the page
        return true;
    });
    page.Run();
    Screen().SetIdleInput({});
    ASSERT_TRUE(signed_);
    for (int i = 0; i < page.Lists[5]->Count(); ++i)
        EXPECT_NE(page.Lists[5]->Players[i]->PlayerId, signing.PlayerId);
    // His record holds the extension as the talks ended (one step with them).
    CPlayer stored;
    ASSERT_TRUE(ReadPlayerRecord(PlayersFilePath(), signing.PlayerId, stored.Body()));
    EXPECT_EQ(stored.Extension.IsMinorLeagueDeal, 1);
}

// The player screen opened from the page, whose close fails: told, nothing
// read back, the page's players (and its lists of them) stay as they were.
TEST_F(TeamOverviewScreenTest, APlayerScreenCloseThatFailsKeepsThePagesPlayers) {
    if (!Loaded()) return;
    g_League.InFreeAgency = 0;
    CTeamOverviewScreen page(Team());
    ASSERT_GT(page.Lists[5]->Count(), 0);
    const int id = page.Lists[5]->Players[0]->PlayerId;
    const std::filesystem::path journal = LeaguePath(fname::kCommitJournal);
    std::filesystem::create_directory(journal);
    {
        FileErrorLog errors;
        ClickAndSettle(200, 635);       // the first possible free agent: the player screen
        Screen().RightClick(500, 300);  // closed: its commit fails
        Screen().Key(KEY_ESCAPE);       // the page
        page.Run();
        EXPECT_TRUE(errors.Mentions(fname::kCommitJournal));
    }
    std::filesystem::remove(journal);
    ASSERT_NE(Team().FindPlayer(id), nullptr);
    EXPECT_EQ(page.Lists[5]->Players[0], Team().FindPlayer(id));
}

// The window closed in the talks: none of them is written, his record and
// the logs stay as they were, and the close goes on up.
TEST_F(TeamOverviewScreenTest, AWindowClosedInTheExtensionTalksWritesNothing) {
    if (!Loaded()) return;
    g_League.InFreeAgency = 0;
    CTeamOverviewScreen page(Team());
    ASSERT_GT(page.Lists[5]->Count(), 0);
    CPlayer& talking = *Team().FindPlayer(page.Lists[5]->Players[0]->PlayerId);
    const std::string players = ReadFile(PlayersFilePath());
    Screen().RightClick(200, 635);  // the first row of the list at (25, 620)
    bool closed = false;
    Screen().SetIdleInput([&] {
        if (closed) return false;
        closed = true;
        talking.Extension.IsMinorLeagueDeal = 1;  // agreed in memory, then the window closes
        Screen().CloseWindow();
        return true;
    });
    page.Run();
    Screen().SetIdleInput({});
    ASSERT_TRUE(closed);
    EXPECT_EQ(g_ScreenCommand, CMD_QUIT);
    EXPECT_EQ(ReadFile(PlayersFilePath()), players);
}

TEST_F(TeamOverviewScreenTest, NoOffersForAnotherTeamInAChallengeLeague) {
    if (!Loaded()) return;
    g_League.ChallengeLeague = 1;
    g_League.ChallengeTeam = kTeam + 1;
    CTeamOverviewScreen page(Team());
    ASSERT_GT(page.Lists[5]->Count(), 0);
    Screen().RightClick(200, 635);
    Screen().Key(KEY_ESCAPE);  // the notice
    Screen().Key(KEY_ESCAPE);  // the page
    page.Run();
    EXPECT_TRUE(Screen().HasText("a computer controlled team!"));
    EXPECT_FALSE(Screen().HasText("MAKE CONTRACT OFFER"));
}

} // namespace

namespace {

// The first position player of the team, his log filled with 8 recent
// games of 3 hits in 4 at-bats.
CPlayer* GiveHotBatter(CTeam& team) {
    team.BuildRoster();
    for (int i = 0; i < team.Players.GetSize(); ++i) {
        CPlayer& p = *team.Players[i];
        if (p.IsPitcher) continue;
        p.BattingGameLogCount = 0;
        for (int g = 0; g < 8; ++g) {
            BattingGameLogEntry& e = p.BattingGameLog[p.BattingGameLogCount++];
            e = BattingGameLogEntry{};
            e.AtBats = 4;
            e.Hits = 3;
            e.RunsBattedIn = g == 7 ? 5 : 1;
            e.Opponent = 2;
            e.Month = 4;
            e.Day = static_cast<std::uint8_t>(22 + g);  // April 22..29, days 112..119
        }
        return &p;
    }
    return nullptr;
}

} // namespace

TEST_F(TeamOverviewScreenTest, HotPlayersAndTheLineOfTheWeek) {
    if (!Loaded()) return;
    WriteGames();  // today is day 120, April 30
    CPlayer* hot = GiveHotBatter(Team());
    ASSERT_NE(hot, nullptr);
    CTeamOverviewScreen page(Team());
    Screen().Key(KEY_ESCAPE);
    page.Run();
    const std::string name = ReadFixedBuffer(hot->FirstName) + " " + ReadFixedBuffer(hot->LastName);
    EXPECT_TRUE(Screen().HasText("Last 8 games: 24-32, .750, 0 HR, 12 RBI."));
    EXPECT_TRUE(Screen().HasText("LINE OF THE WEEK:"));
    // His newest game (5 RBI) is the best line of the organisation.
    EXPECT_TRUE(Screen().HasText(name + " against " + GetTeamNameById(2) + ", 4/29/" + std::to_string(g_League.Year)));
    page.Draw();
    Screen().SaveScreen("team-overview-hot");
}
