// The game result file of an internet league: read back by its own reader
// it gives the teams, the organisations and every player's lines of the
// game; it carries no team password; it replaces an older file whole; a
// failed write says so and leaves nothing behind.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "PostGameFixture.h"
#include "display/Boxes.h"
#include "display/Input.h"
#include "game/GameView.h"
#include "game/ResultExport.h"
#include "records/Password.h"
#include "records/PlayerFiles.h"
#include "support/Headless.h"
#include "support/TempFolder.h"

namespace {

// A hidden game whose questions are put on the screen, as a season run
// that must still ask does it.
class AskingView : public CNullGameView {
public:
    bool AskYesNo(const std::string& first, const std::string& second) override { return ::AskYesNo(first, second); }
    void ShowNotice(const std::string& first, const std::string& second) override { ::ShowNotice(first, second); }
};

class ResultExport : public PostGameFixture {
protected:
    static std::unique_ptr<CGame> AskedGame(int key) {
        static AskingView view;
        auto game = PlayedGame(key);
        game->ShowOn(view);
        return game;
    }
    void SetUp() override {
        PostGameFixture::SetUp();
        // A minor leaguer of team 1, who plays no game.
        g_Players.Add(average_league::MakePlayer(kMinorLeaguer, false, POS_SHORTSTOP));
        WritePlayerRecord(PlayersFilePath(), kMinorLeaguer, Player(kMinorLeaguer).Body());
        WritePlayerFileCount(PlayersFilePath(), kMinorLeaguer);
        // Both teams have a password; team 1's organisation is its 25 and the
        // minor leaguer, team 2 lists nobody in its organisation slots.
        for (int number : {1, 2}) {
            auto team = LoadTeam(number);
            ScramblePassword("secret" + std::to_string(number), team->Password);
            std::memcpy(scrambled_[number - 1], team->Password, sizeof team->Password);
            if (number == 1) {
                for (int i = 0; i < 25; ++i) team->PlayerSlots[i] = static_cast<std::uint16_t>(i + 1);
                team->PlayerSlots[25] = kMinorLeaguer;
            }
            team->Save(number);
        }
    }
    static constexpr int kMinorLeaguer = 51;
    unsigned char scrambled_[2][kPasswordFieldSize] = {};
};

TEST_F(ResultExport, FileReadsBackAndHoldsNoPassword) {
    auto game = PlayedGame(417);
    ASSERT_TRUE(game->IsOver);
    game->IsRestarted = true;
    Player(20).InjuredInGame = 1;
    Player(20).InjuryCause = 5;
    std::vector<SplitBattingLine> batting;
    std::vector<SplitPitchingLine> pitching;
    for (int id = 1; id <= 25; ++id) {
        batting.push_back(Player(id).GameBattingLine);
        pitching.push_back(Player(id).GamePitchingLine);
    }
    const std::string bytes = BuildGameResultFile(*game);
    const std::string path = GameResultFilePath(417);
    EXPECT_EQ(path.substr(path.size() - 18), "EXPIMP/GAME417.EXP");
    ASSERT_TRUE(WriteGameResultFile(path, bytes));

    SGameResultFile file;
    ASSERT_TRUE(ReadGameResultFile(path, file));
    EXPECT_EQ(bytes.size(), 2 * (3000u + 4) + 26 * (11736u + 128) + 24);
    EXPECT_EQ(file.Away.Team.TeamNumber, 2);
    EXPECT_TRUE(file.Away.Players.empty());
    EXPECT_EQ(file.Home.Team.TeamNumber, 1);
    ASSERT_EQ(file.Home.Players.size(), 26u);
    int plateAppearances = 0;
    for (int i = 0; i < 25; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(file.Home.Players[i].PlayerId, i + 1);
        EXPECT_EQ(file.Home.Lines[i].PlayerId, i + 1);
        EXPECT_EQ(std::memcmp(&file.Home.Lines[i].Batting, &batting[i], sizeof(SplitBattingLine)), 0);
        EXPECT_EQ(std::memcmp(&file.Home.Lines[i].Pitching, &pitching[i], sizeof(SplitPitchingLine)), 0);
        EXPECT_EQ(file.Home.Lines[i].InjuredInGame, i == 19 ? 1 : 0);
        EXPECT_EQ(file.Home.Lines[i].InjuryCause, i == 19 ? 5 : 0);
        plateAppearances += file.Home.Lines[i].Batting.PlateAppearances;
    }
    EXPECT_GE(plateAppearances, 27);
    // The minor leaguer comes with empty lines.
    EXPECT_EQ(file.Home.Players[25].PlayerId, kMinorLeaguer);
    const CExportedGameLine empty{.Batting = {}, .Pitching = {}, .PlayerId = kMinorLeaguer, .InjuryCause = 0,
                                  .InjuredInGame = 0, .Reserved121 = {}};
    EXPECT_EQ(std::memcmp(&file.Home.Lines[25], &empty, sizeof empty), 0);

    EXPECT_EQ(file.Trailer.HomeRuns, game->HomeRuns);
    EXPECT_EQ(file.Trailer.AwayRuns, game->AwayRuns);
    EXPECT_EQ(file.Trailer.WinningPitcherId, game->WinningPitcher->PlayerId);
    EXPECT_EQ(file.Trailer.LosingPitcherId, game->LosingPitcher->PlayerId);
    EXPECT_EQ(file.Trailer.InningsPlayed, game->InningsPlayed);
    EXPECT_EQ(file.Trailer.IsRestarted, 1);

    for (const CTeamRecord* team : {&file.Away.Team, &file.Home.Team})
        for (unsigned char b : team->Password) EXPECT_EQ(b, 0);
    for (const auto& scrambled : scrambled_)
        EXPECT_EQ(bytes.find(std::string(reinterpret_cast<const char*>(scrambled), kPasswordFieldSize)),
                  std::string::npos);
    // The game keeps its teams' passwords; only the file goes without them.
    EXPECT_EQ(UnscramblePassword(game->HomeTeam()->Password), "secret1");
}

TEST_F(ResultExport, AShorterFileReplacesALongerOneWhole) {
    const std::string path = GameResultFilePath(9);
    WriteWholeFile(path, std::string(500000, '\x7f'));
    auto game = PlayedGame(9);
    const std::string bytes = BuildGameResultFile(*game);
    ASSERT_TRUE(WriteGameResultFile(path, bytes));
    EXPECT_EQ(ReadWholeFile(path), bytes);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(ResultExport, AFailedWriteLeavesNothing) {
    std::filesystem::remove_all(LeagueSubPath(fname::kExchangeFolder, ""));
    auto game = PlayedGame(10);
    EXPECT_FALSE(WriteGameResultFile(GameResultFilePath(10), BuildGameResultFile(*game)));
    EXPECT_FALSE(std::filesystem::exists(LeagueSubPath(fname::kExchangeFolder, "")));
}

TEST_F(ResultExport, TruncatedOrForeignFilesAreRefused) {
    auto game = PlayedGame(11);
    const std::string bytes = BuildGameResultFile(*game);
    SGameResultFile file;
    EXPECT_FALSE(ParseGameResultFile(bytes.substr(0, bytes.size() - 1), file));
    EXPECT_FALSE(ParseGameResultFile(bytes + "x", file));
    EXPECT_FALSE(ParseGameResultFile("", file));
    std::string huge = bytes;
    const std::int32_t count = 100000;
    std::memcpy(huge.data() + 3000, &count, sizeof count);
    EXPECT_FALSE(ParseGameResultFile(huge, file));
    EXPECT_FALSE(ReadGameResultFile(GameResultFilePath(12345), file));
}

// In an internet league the finished game asks, exports on Yes and says
// where the file went; on No it writes nothing; a failure is told as such.
TEST_F(ResultExport, AskedAfterTheGameInAnInternetLeague) {
    const std::string programDir = g_ProgramDir;
    HeadlessDisplay screen;
    g_ProgramDir = programDir;  // the league stays the test's; the screen has its pictures and fonts
    g_League.InternetLeague = 1;

    // A hidden game asks nobody: it answers No and writes no file.
    PlayedGame(20).reset();
    EXPECT_FALSE(screen.HasText("Export the results to a file ?"));
    EXPECT_FALSE(std::filesystem::exists(GameResultFilePath(20)));

    screen.Key(KEY_ENTER);  // Yes
    screen.Key(KEY_ENTER);  // OK
    AskedGame(21).reset();
    EXPECT_TRUE(screen.HasText("Export the results to a file ?"));
    EXPECT_TRUE(screen.HasText("Results saved to"));
    SGameResultFile file;
    EXPECT_TRUE(ReadGameResultFile(GameResultFilePath(21), file));
    // Saved after the export: the team records include the game.
    EXPECT_EQ(LoadTeam(1)->GamesPlayed, 2);  // the hidden game 20 and this one

    screen.ClearTexts();
    screen.Click(585, 460);  // No
    AskedGame(22).reset();
    EXPECT_FALSE(std::filesystem::exists(GameResultFilePath(22)));
    EXPECT_FALSE(screen.HasText("Results saved to"));

    std::filesystem::remove_all(LeagueSubPath(fname::kExchangeFolder, ""));
    screen.ClearTexts();
    screen.Key(KEY_ENTER);
    screen.Key(KEY_ENTER);
    AskedGame(23).reset();
    EXPECT_FALSE(screen.HasText("Results saved to"));
    EXPECT_TRUE(screen.HasText("Results could not be saved to"));
}

} // namespace
