// The batter's introduction quotes the league leader ranks that the game
// computes from the season lines of every team of his sub-league.
#include "game/EventCodes.h"
#include "game/GameFixture.h"
#include "game/commentary/Commentary.h"
#include "game/commentary/CommentaryLines.h"
#include "game/screens/CommentaryWindow.h"
#include "support/ShownGames.h"
#include "game/commentary/LeagueNamesForTest.h"
#include "game/commentary/PlayTestGame.h"
#include "records/GlobalPools.h"
#include "records/Player.h"
#include "records/Team.h"

namespace {

class LeaderIntroduction : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        league_ = std::make_unique<LeagueNamesForTest>();
        g_League.SubLeagueCount = 1;
        g_League.SubLeagues[0].FirstTeam = 1;
        g_League.SubLeagues[0].LastTeam = 2;
        g_CommentaryPacing = false;
        // The ranks are drawn from the organisations: list the active players there too.
        for (int number : {1, 2}) {
            CTeam team;
            team.Load(number);
            for (int slot = kActiveSlots.First; slot < kActiveSlots.First + 25; ++slot)
                team.PlayerSlots[kOrganisationSlots.First + slot - kActiveSlots.First] = team.PlayerSlots[slot];
            team.Save(number);
        }
        // Every batter of both teams qualifies with an ordinary season.
        for (CPlayer* p : PlayersIn(g_Players))
            if (p && !p->IsPitcher) Season(*p, 100, 25, 10, 5, 20);
    }
    void TearDown() override {
        g_CommentaryPacing = true;
        league_.reset();
        GameFixture::TearDown();
    }

    static void Season(CPlayer& p, int atBats, int hits, int doubles, int homeRuns, int rbi) {
        BattingLine& s = p.SeasonBatting;
        s.AtBats = static_cast<std::uint16_t>(atBats);
        s.Hits = static_cast<std::uint16_t>(hits);
        s.Average = static_cast<double>(hits) / atBats;
        s.Doubles = static_cast<std::uint8_t>(doubles);
        s.HomeRuns = static_cast<std::uint8_t>(homeRuns);
        s.RunsBattedIn = static_cast<std::uint8_t>(rbi);
    }

    // The introduction of a home batter at his first time up: "Now up...",
    // the name line, no home figures, then the leader lines.
    std::vector<std::string> Introduce(CPlayer& batter) {
        auto game = NewGame(51);
        game->ComputeLeaderRanks();
        game->ShowOn(screenView_);
        game->BattingSide = SIDE_HOME;
        game->FieldingSide = SIDE_AWAY;
        game->Outs = 1;
        game->Batter = &batter;
        std::vector<std::string> lines;
        RunScripted(DrawScript().Int(1, 6).Coin(false).Int(1, 2).Coin(false), [&] {
            ReportToCommentary(*game, MakeEventCode(EVT_NEW_BATTER));
        });
        for (const CObject* item : CommentaryLinesOf(*game).Items())
            lines.push_back(static_cast<const CCommentaryLine*>(item)->Text);
        return {lines.begin() + 2, lines.end()};
    }

private:
    std::unique_ptr<LeagueNamesForTest> league_;
    CUnattendedGameView screenView_;
};

TEST_F(LeaderIntroduction, LeaderOfHomeRunsAndRbiSecondInAverageAndDoubles) {
    CPlayer& slugger = *g_Players.GetAt(12);  // id 13, the home team's first batter
    CPlayer& contact = *g_Players.GetAt(13);
    Season(slugger, 300, 90, 20, 30, 90);
    Season(contact, 200, 80, 35, 5, 20);
    EXPECT_EQ(Introduce(slugger),
              (std::vector<std::string>{"He is 2nd in the Coastal League in batting with .300,",
                                        "he`s 2nd in doubles with 20, too,", "he`s 1st in homeruns with 30, too,",
                                        "he`s 1st in RBI with 90, too!"}));
}

TEST_F(LeaderIntroduction, TripleCrownLeader) {
    CPlayer& slugger = *g_Players.GetAt(12);
    Season(slugger, 300, 105, 20, 30, 90);
    EXPECT_EQ(Introduce(slugger), (std::vector<std::string>{"He leads the Coastal League in all triple crown categories,",
                                                            "with .350, 30 homers and 90 RBI!! Wow, he`s hot!"}));
}

} // namespace
