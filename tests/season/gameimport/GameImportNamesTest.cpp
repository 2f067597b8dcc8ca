// A refused game result names whom and what: each damaged section of a real
// export is refused naming the player or team and the field, with every
// league file as it was.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "season/gameimport/GameImportFixture.h"

namespace {

using namespace gameimport;

struct SDamage {
    const char* Name;
    // Damages the file; gives the text the refusal must hold.
    std::function<std::string(SGameResultFile&)> Damage;
};

std::string Id(int id) { return std::to_string(id); }

// A player of the side whose Player of the Game count the game leaves.
PlayerRecord& NotOfTheGame(SExportedTeam& side) {
    for (PlayerRecord& body : side.Players)
        if (body.Awards[AWARD_PLAYER_OF_THE_GAME] == g_Players[body.PlayerId - 1]->Body().Awards[AWARD_PLAYER_OF_THE_GAME])
            return body;
    throw std::runtime_error("every player of the side is the player of the game");
}

const SDamage kDamages[] = {
    {"TeamNumber",
     [](SGameResultFile& f) {
         const int away = f.Away.Team.TeamNumber;
         f.Away.Team.TeamNumber = f.Home.Team.TeamNumber;
         return "it gives team " + Id(away) + " the team number " + Id(f.Home.Team.TeamNumber);
     }},
    {"PlayerOfAnotherTeam",
     [](SGameResultFile& f) {
         const PlayerRecord& away = NotOfTheGame(f.Away);
         const int id = away.PlayerId;
         f.Home.Players.back() = away;
         f.Home.Lines.back().PlayerId = id;
         return "it names player " + Id(id) + ", who is not on team " + Id(f.Home.Team.TeamNumber);
     }},
    {"PlayerTwice",
     [](SGameResultFile& f) {
         const PlayerRecord& twice = NotOfTheGame(f.Away);
         const int id = twice.PlayerId;
         f.Away.Players.push_back(twice);
         CExportedGameLine line{};
         line.PlayerId = id;
         f.Away.Lines.push_back(line);
         return "it names player " + Id(id) + " twice";
     }},
    {"LineOfAnotherPlayer",
     [](SGameResultFile& f) {
         f.Away.Lines[0].PlayerId = f.Away.Lines[1].PlayerId;
         return "player " + Id(f.Away.Players[0].PlayerId) + "'s game line is player " + Id(f.Away.Lines[1].PlayerId) +
                "'s";
     }},
    {"LineInjuryFlag",
     [](SGameResultFile& f) {
         f.Away.Lines[0].InjuredInGame = 2;
         return "player " + Id(f.Away.Players[0].PlayerId) + "'s game line has a damaged injury";
     }},
    {"PlayerOfTheGameTwice",
     [](SGameResultFile& f) {
         PlayerRecord& body = Batter(f).Body;
         const PlayerRecord& own = g_Players[body.PlayerId - 1]->Body();
         body.Awards[AWARD_PLAYER_OF_THE_GAME] = static_cast<std::uint16_t>(own.Awards[AWARD_PLAYER_OF_THE_GAME] + 2);
         return "it gives player " + Id(body.PlayerId) + " other player of the game awards than the game";
     }},
};

class GameImportNamesTest : public GameImportTest, public testing::WithParamInterface<SDamage> {};

TEST_P(GameImportNamesTest, ARefusalNamesWhomAndWhat) {
    if (!Loaded()) return;
    const SPlayedGame played = PlayAndRewind();
    ASSERT_GT(played.Id, 0);
    SGameResultFile file;
    ASSERT_TRUE(ParseGameResultFile(played.File, file));
    const std::string named = GetParam().Damage(file);
    WriteFile(played.Id, FileBytes(file));
    const auto files = LeagueFiles();
    EXPECT_FALSE(ImportGameResult(played.Id, g_League.CurrentDay, false, view_));
    ASSERT_EQ(view_.notices.size(), 1u);
    EXPECT_EQ(view_.notices[0], "Invalid file !|" + GameResultFilePath(played.Id) + ": " + named);
    EXPECT_TRUE(LeagueFiles() == files);
}

INSTANTIATE_TEST_SUITE_P(Damages, GameImportNamesTest, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<SDamage>& info) { return std::string(info.param.Name); });

} // namespace
