// A game of the postseason imported: it plays no farm games, as a
// postseason game played here plays none; and a copy that booked other
// postseason games for a player of the game than the league is out of step
// (his postseason line is the one the game grows), not a forgery. Its gate
// is the league's ticket price times a crowd of the league's park, whatever
// the copy's price; a copy whose park holds more or fewer is out of step too.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/GameFinances.h"
#include "records/Park.h"
#include "records/Team.h"
#include "season/gameimport/GameImportFixture.h"

namespace {

using namespace gameimport;

class GameImportPostseason : public GameImportTest {
protected:
    // A postseason game of today played with the minors on, the league
    // rewound to before it.
    void SetUp() override {
        GameImportTest::SetUp();
        if (!Loaded()) return;
        ASSERT_NO_FATAL_FAILURE(PlayOnToThePostseason());
        g_League.SimulateMinors = 1;
        ASSERT_TRUE(CommitLeague());
        KeepAsRewindPoint();
        played_ = PlayAndRewind();
        ASSERT_GT(played_.Id, 0);
        ASSERT_TRUE(ParseGameResultFile(played_.File, honest_));
    }

    bool Import(const SGameResultFile& file) {
        WriteFile(played_.Id, FileBytes(file));
        view_.notices.clear();
        return ImportGameResult(played_.Id, g_League.CurrentDay, false, view_);
    }
    std::string LastNotice() const { return view_.notices.empty() ? "" : view_.notices.back(); }

    SPlayedGame played_;
    SGameResultFile honest_;
};

// The minor-league lines of every player of both organisations.
std::vector<std::string> FarmLines(const SGameResultFile& file) {
    std::vector<std::string> lines;
    for (const SExportedTeam* side : {&file.Away, &file.Home})
        for (const PlayerRecord& body : side->Players) {
            const CPlayer& p = *g_Players[body.PlayerId - 1];
            lines.emplace_back(reinterpret_cast<const char*>(&p.MinorLeagueBatting), sizeof p.MinorLeagueBatting);
            lines.back().append(reinterpret_cast<const char*>(&p.MinorLeaguePitching), sizeof p.MinorLeaguePitching);
        }
    return lines;
}

TEST_F(GameImportPostseason, APostseasonGameImportedPlaysNoFarmGames) {
    if (!Loaded()) return;
    const std::vector<std::string> before = FarmLines(honest_);
    ASSERT_TRUE(Import(honest_)) << LastNotice();
    EXPECT_TRUE(FarmLines(honest_) == before) << "the import played farm games";
}

TEST_F(GameImportPostseason, ACopyThatBookedOtherPostseasonGamesIsOutOfStep) {
    if (!Loaded()) return;
    struct SCase {
        const char* Name;
        std::function<SFilePlayer(SGameResultFile&)> Player;
        std::function<void(PlayerRecord&)> OtherGame;
    };
    const std::vector<SCase> cases = {
        {"another postseason game booked for a batter", Batter,
         [](PlayerRecord& body) {
             SplitBattingLine& line = body.PostseasonBatting;
             AddTo(line.Games, 1);
             AddTo(line.PlateAppearances, 4);
             AddTo(line.AtBats, 4);
             AddTo(line.Hits, 1);
         }},
        {"another postseason game booked for the winning pitcher, a walk and a hit to no out",
         [](SGameResultFile& f) { return Pitcher(f, f.Trailer.WinningPitcherId); },
         [](PlayerRecord& body) {
             SplitPitchingLine& line = body.PostseasonPitching;
             AddTo(line.Games, 1);
             AddTo(line.BattersFaced, 2);
             AddTo(line.AtBats, 1);
             AddTo(line.Hits, 1);
             AddTo(line.Walks, 1);
         }},
        {"another postseason inning booked for the winning pitcher",
         [](SGameResultFile& f) { return Pitcher(f, f.Trailer.WinningPitcherId); },
         [](PlayerRecord& body) { AddTo(body.PostseasonPitching.Innings, 1); }},
    };
    const auto before = LeagueFilesWithoutResult(played_.Id);
    for (const SCase& c : cases) {
        SGameResultFile file = honest_;
        SFilePlayer p = c.Player(file);
        const int id = p.Line.PlayerId;
        c.OtherGame(p.Body);
        EXPECT_FALSE(Import(file)) << c.Name;
        EXPECT_NE(LastNotice().find(OutOfStepWords(SideOf(file, id).Team.TeamNumber, EOutOfStep::PlayerGames, id)),
                  std::string::npos)
            << c.Name << ": " << LastNotice();
        EXPECT_TRUE(LeagueFilesWithoutResult(played_.Id) == before) << c.Name;
    }
}

// The commissioner changed the home team's ticket price after the league
// was sent: the playoff gate of the file is the copy's price times the
// crowd, and the league books its own price times a crowd its park draws,
// beside the share that goes with that crowd at the copy's price.
TEST_F(GameImportPostseason, ThePlayoffGateIsTheLeaguesTicketPriceTimesTheCrowd) {
    if (!Loaded()) return;
    ASSERT_TRUE(g_League.FinancesOn);
    const CTeamRecord before[2] = {LeagueTeam(honest_.Away), LeagueTeam(honest_.Home)};
    const int copysPrice = before[1].TicketPrice;
    const int leaguesPrice = copysPrice + 2;
    {
        CTeam home;
        home.Load(before[1].TeamNumber);
        home.TicketPrice = leaguesPrice;
        ASSERT_TRUE(home.SaveInPlace());
    }
    ASSERT_TRUE(Import(honest_)) << LastNotice();
    EXPECT_EQ(LeagueTeam(honest_.Away).PlayoffRevenue, honest_.Away.Team.PlayoffRevenue);
    const CTeamRecord after = LeagueTeam(honest_.Home);
    EXPECT_EQ(after.TicketPrice, leaguesPrice);
    const int filesMoney = honest_.Home.Team.PlayoffRevenue - before[1].PlayoffRevenue;
    const int leaguesMoney = after.PlayoffRevenue - before[1].PlayoffRevenue;
    // One crowd at both prices: the difference is the price's two dollars
    // a fan, for a crowd the park draws.
    CPark park;
    park.Load(before[1].HomePark);
    const int crowd = (leaguesMoney - filesMoney) / (leaguesPrice - copysPrice);
    EXPECT_EQ((leaguesMoney - filesMoney) % (leaguesPrice - copysPrice), 0);
    EXPECT_GE(crowd, PostseasonCrowd(park.Capacity, kPostseasonCrowdDraws));
    EXPECT_LE(crowd, park.Capacity);
    const int share = filesMoney - copysPrice * crowd;
    EXPECT_GE(share, PlayoffShare(before[1], kPlayoffDraws));
    EXPECT_LE(share, PlayoffShare(before[1], 1));
}

// A postseason game played on a copy whose park holds as many as a park may,
// or no one: its crowd, in the home side's playoff money, is none the
// league's park draws. The notice says the park differs, and nothing changes.
TEST_F(GameImportPostseason, ACopysOtherParkIsToldAsItsParkDiffering) {
    if (!Loaded()) return;
    CTeam home;
    home.Load(honest_.Home.Team.TeamNumber);
    CPark park;
    park.Load(home.HomePark);
    ASSERT_GE(park.Capacity, kPostseasonCrowdDraws);
    for (const int capacity : {kMaxParkCapacity, 0}) {
        SCOPED_TRACE(capacity);
        CPark other = park;
        other.Capacity = capacity;
        other.Save(home.HomePark);
        const SPlayedGame played = PlayAndRewind();
        ASSERT_EQ(played.Id, played_.Id);
        SGameResultFile file;
        ASSERT_TRUE(ParseGameResultFile(played.File, file));
        const auto before = LeagueFilesWithoutResult(played_.Id);
        EXPECT_FALSE(Import(file));
        EXPECT_EQ(LastNotice(), "Game " + std::to_string(played_.Id) +
                                    " is not imported.|The manager's copy of the league is " +
                                    OutOfStepWords(home.TeamNumber, EOutOfStep::TeamPark) +
                                    "|He should update his copy and replay the game.");
        EXPECT_TRUE(LeagueFilesWithoutResult(played_.Id) == before);
    }
}

} // namespace
