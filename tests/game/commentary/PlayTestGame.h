#pragma once
// A game object for commentary and game-log tests: built hidden from an empty
// temporary league (so it cannot be played), then given named players at
// every position, a batter, runners and a state the tests change. Random
// draws are scripted with DrawScript, which knows how RandomInt maps a
// 15-bit draw to 1..n.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/commentary/CommentaryLines.h"
#include "game/screens/CommentaryWindow.h"
#include "support/ShownGames.h"
#include "platform/Random.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"
#include "support/TempLeagueFolder.h"

// Raw draws that make RandomInt and CoinFlip return chosen values.
class DrawScript {
public:
    // RandomInt(n) returns v.
    DrawScript& Int(int v, int n) {
        raw_.push_back(n <= 1 ? 0 : static_cast<int>((v - 1) * 32767.0 / (n - 1) + 0.5));
        return *this;
    }
    DrawScript& Coin(bool value) { return Int(value ? 1 : 2, 2); }
    DrawScript& Coins(std::initializer_list<bool> values) {
        for (bool v : values) Coin(v);
        return *this;
    }
    // A coin-flip chain of n phrases landing on index i (0-based).
    DrawScript& Chain(int i, int n) {
        for (int k = 0; k < i && k < n - 1; ++k) Coin(false);
        if (i < n - 1) Coin(true);
        return *this;
    }
    // GetCommentaryName of a player without a nickname giving the last name.
    DrawScript& LastNameForm() { return Int(2, 10).Int(5, 10); }
    // ... giving first and last name.
    DrawScript& FullNameForm() { return Int(2, 10).Int(1, 10); }
    DrawScript& Append(const DrawScript& other) {
        raw_.insert(raw_.end(), other.raw_.begin(), other.raw_.end());
        return *this;
    }
    const std::vector<int>& Raw() const { return raw_; }
    std::size_t Size() const { return raw_.size(); }

private:
    std::vector<int> raw_;
};

// Names of the test players.
inline constexpr const char* kFielderLastNames[10] = {"",      "Pitts", "Cobb",  "Foster", "Sims",
                                                      "Thorne", "Short", "Lane", "Cruz",   "Reyes"};

class PlayTestGame {
public:
    PlayTestGame() {
        savedGameLogs_ = g_League.GenerateGameLogs;
        savedSpeed_ = g_League.PlayByPlaySpeed;
        savedPostseason_ = g_League.InPostseason;
        g_League.InPostseason = 0;
        g_League.GenerateGameLogs = 0;
        g_League.PlayByPlaySpeed = 5;
        g_CommentaryPacing = false;
        g_HasPendingCommentary = false;
        g_NoPendingCommentary = false;
        plat::ClearScriptedDraws();
        game = std::make_unique<CGame>(2, 1, NullGameView(), false, 7);
        game->ShowOn(screenView);
        CopyToFixedBuffer("Rivertown", game->AwayTeam()->Name);
        CopyToFixedBuffer("Lakeside", game->HomeTeam()->Name);
        for (int pos = 1; pos <= 9; ++pos) {
            fielders[pos] = MakePlayer(JoinText("F", std::to_string(pos)), kFielderLastNames[pos], pos);
            game->HomeTeam()->GameFielders[pos] = fielders[pos].get();
        }
        batter = MakePlayer("Tom", "Baker", POS_CENTER_FIELD);
        runner1 = MakePlayer("Al", "Ames", POS_LEFT_FIELD);
        runner2 = MakePlayer("Bo", "Boyd", POS_SHORTSTOP);
        runner3 = MakePlayer("Cy", "Cole", POS_CATCHER);
        game->Batter = batter.get();
        game->Pitcher = fielders[POS_PITCHER].get();
        game->Pitcher->IntroducedInGame = 1;
        game->PitchersUsed[SIDE_HOME] = {game->Pitcher};
        game->BattingSide = SIDE_AWAY;
        game->FieldingSide = SIDE_HOME;
        game->Outs = 1;
        // The batter has been up before: no introduction is due.
        batter->GameBattingLine.PlateAppearances = 2;
    }

    ~PlayTestGame() {
        plat::ClearScriptedDraws();
        DeleteCommentaryLines(*game);
        game.reset();
        g_CommentaryPacing = true;
        g_League.GenerateGameLogs = savedGameLogs_;
        g_League.PlayByPlaySpeed = savedSpeed_;
        g_League.InPostseason = savedPostseason_;
    }

    static std::unique_ptr<CPlayer> MakePlayer(const std::string& first, const std::string& last, int position) {
        auto player = std::make_unique<CPlayer>();
        CopyToFixedBuffer(first, player->FirstName);
        CopyToFixedBuffer(last, player->LastName);
        player->GamePosition = static_cast<std::uint8_t>(position);
        player->PlayerId = static_cast<std::int16_t>(100 + position);
        return player;
    }

    // The lines of the commentary window, oldest first.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const CObject* item : CommentaryLinesOf(*game).Items())
            lines.push_back(static_cast<const CCommentaryLine*>(item)->Text);
        return lines;
    }

    std::string LogPath() const { return LeagueFolderPath() + "/box/log7.txt"; }
    // The lines written to the game log so far.
    std::vector<std::string> LogLines() const {
        if (game->LogFile) std::fflush(game->LogFile.get());
        return FileLines(LogPath());
    }

    CUnattendedGameView screenView;  // outlives the game
    std::unique_ptr<CGame> game;
    std::unique_ptr<CPlayer> fielders[10];
    std::unique_ptr<CPlayer> batter, runner1, runner2, runner3;

private:
    TempLeagueFolder folder_{"test.lg", {"box"}};
    std::uint8_t savedGameLogs_ = 0, savedPostseason_ = 0;
    std::int32_t savedSpeed_ = 3;
};

// Runs `act` with the draws scripted and checks that it used exactly them.
template <typename Act>
void RunScripted(const DrawScript& draws, Act&& act) {
    plat::ClearScriptedDraws();
    plat::ScriptRandomDraws(draws.Raw());
    const std::uint64_t before = plat::RandomDrawCount();
    act();
    EXPECT_EQ(plat::RandomDrawCount() - before, draws.Size()) << "draws used";
    plat::ClearScriptedDraws();
}

// ---- Tables of writer cases ----

// The plainest pre-pitch lines: no introduction, no outs line, the count
// "0 and 0", delivery 3 (one line, no names). Needs one out or a runner, a
// batter who has been up, and an introduced pitcher (the fixture's state).
inline DrawScript PrePitchDraws() { return DrawScript().Coin(false).Coin(false).Int(1, 2).Int(4, 16); }
inline constexpr const char* kPrePitchLine = "The 0 and 0 pitch...";
// The swing line "swung on...".
inline DrawScript SwingDraws() { return DrawScript().Chain(1, 5); }
inline constexpr const char* kSwingLine = "swung on...";
inline DrawScript PitchAndSwingDraws() { return PrePitchDraws().Append(SwingDraws()); }

struct WriterCase {
    const char* Name;
    std::function<void(PlayTestGame&)> Setup;
    std::function<void(PlayTestGame&)> Act;
    DrawScript Draws;
    std::vector<std::string> Lines;
};

// Reports the code to the commentary of the test game (a fresh window).
inline std::function<void(PlayTestGame&)> Report(int code) {
    return [code](PlayTestGame& t) { ReportToCommentary(*t.game, code); };
}

inline void RunWriterCases(const std::vector<WriterCase>& cases) {
    for (const WriterCase& c : cases) {
        SCOPED_TRACE(c.Name);
        PlayTestGame t;
        if (c.Setup) c.Setup(t);
        RunScripted(c.Draws, [&] { c.Act(t); });
        EXPECT_EQ(t.Lines(), c.Lines);
    }
}
