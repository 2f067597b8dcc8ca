// Whole games with the game log and the commentary: the log file of a hidden
// game, a displayed game's window, and hidden games untouched by commentary.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "game/EventCodes.h"
#include "game/GameFixture.h"
#include "game/commentary/CommentaryLines.h"
#include "game/screens/CommentaryWindow.h"
#include "support/ShownGames.h"
#include "game/gamelog/GameLog.h"
#include "records/TextJoin.h"
#include "support/Headless.h"

namespace {

class GamePlayByPlay : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        g_CommentaryPacing = false;
        ProbeHooks();
        plat::SeedRandom(20240611u);
    }
    void TearDown() override {
        g_CommentaryPacing = true;
        GameFixture::TearDown();
    }

    // Until the engine hands its events to the game log and the commentary
    // itself, a test feeds them through the game's event tap.
    void ProbeHooks() {
        g_League.GenerateGameLogs = 1;
        {
            CUnattendedGameView screenView;
            CGame probe(1, 2, NullGameView(), false, 999);
            probe.Batter = CGame::SpotPlayer(probe.AwayTeam(), 0);
            probe.ReportEvent(MakeEventCode(EVT_WILD_PITCH));
            probe.ShowOn(screenView);
            probe.CommentaryWindowOpen = true;
            probe.LastMovedRunner = probe.Batter;
            probe.ReportEvent(MakeEventCode(EVT_RUNNER_ADVANCE, 1));
            engineComments_ = CommentaryLinesOf(probe).GetSize() > 0;
            DeleteCommentaryLines(probe);
        }
        const std::string log = ReadWholeFile(LeagueSubPath("box", "log999.txt"));
        engineLogs_ = log.find("Wild pitch.") != std::string::npos;
        engineHeaders_ = log.find("5  Batting: ") != std::string::npos;
    }

    void Feed(CGame& game) {
        if (engineLogs_ && engineComments_) return;
        game.EventTap = [this, &game](int code) {
            codes.push_back(code);
            if (!engineLogs_) WriteGameLogEvent(game, code);
            if (!engineComments_) ReportToCommentary(game, code);
        };
    }

    int Count(int type) const {
        return static_cast<int>(
            std::count_if(codes.begin(), codes.end(), [type](int c) { return c != EVT_PAUSE && c / 10000 == type; }));
    }

    std::vector<int> codes;
    bool engineLogs_ = false, engineComments_ = false, engineHeaders_ = false;
};

int CountStarting(const std::vector<std::string>& lines, std::initializer_list<const char*> starts) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return std::any_of(starts.begin(), starts.end(), [&](const char* s) { return line.rfind(s, 0) == 0; });
    }));
}

TEST_F(GamePlayByPlay, HiddenGameWritesOneLogLinePerEvent) {
    g_League.GenerateGameLogs = 1;
    int away = 0, home = 0;
    {
        auto game = NewGame(31);
        ASSERT_TRUE(game->CanBePlayed);
        Feed(*game);
        if (!game->EventTap) game->EventTap = [this](int code) { codes.push_back(code); };
        game->Play();
        ASSERT_TRUE(game->IsOver);
        away = game->AwayRuns;
        home = game->HomeRuns;
    }
    const std::vector<std::string> lines = FileLines(LeagueSubPath("box", "log31.txt"));
    if (std::getenv("VELK_PRINT_LOG"))
        for (const std::string& line : lines) std::printf("%s\n", line.c_str());
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines.front(), "~");
    if (engineHeaders_) {
        EXPECT_EQ(lines[1].rfind("5  Batting: ", 0), 0u) << lines[1];
    }
    for (const std::string& line : lines)
        EXPECT_TRUE(line.empty() || line == "~" || line.rfind("1   ", 0) == 0 || line.rfind("5  ", 0) == 0) << line;

    EXPECT_EQ(CountStarting(lines, {"1   Strikes out"}), Count(EVT_STRIKEOUT));
    EXPECT_EQ(CountStarting(lines, {"1   Base on balls.", "1   Intentional walk.", "1   Hit by pitch.",
                                    "1   Catchers interference."}),
              Count(EVT_FREE_BASE));
    // A misplayed single logs its single first.
    const int misplayedSingles = static_cast<int>(std::count(codes.begin(), codes.end(), 311000));
    EXPECT_EQ(CountStarting(lines, {"1   SINGLES ", "1   Reaches on INFIELD-HIT."}), Count(EVT_SINGLE) + misplayedSingles);
    EXPECT_EQ(CountStarting(lines, {"1   DOUBLES ", "1   GROUND RULE DOUBLE "}), Count(EVT_DOUBLE));
    EXPECT_EQ(CountStarting(lines, {"1   TRIPLES "}), Count(EVT_TRIPLE));
    EXPECT_EQ(CountStarting(lines, {"1   SOLO HOMERUN", "1   2-RUN HOMERUN", "1   3-RUN HOMERUN",
                                    "1   GRAND SLAM HOMERUN"}),
              Count(EVT_HOME_RUN));
    EXPECT_EQ(CountStarting(lines, {"1   Grounds out to ", "1   Hits into fielders choice"}), Count(EVT_GROUND_OUT));
    EXPECT_EQ(CountStarting(lines, {"1   Flies out ", "1   Lines out to ", "1   Popped out to "}), Count(EVT_AIR_OUT));
    EXPECT_EQ(CountStarting(lines, {"5  Inning over... "}), Count(EVT_HALF_INNING_END));

    // The game ends with its score, the leading team first.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[lines.size() - 4], "");
    EXPECT_EQ(lines[lines.size() - 3], "~");
    EXPECT_EQ(lines[lines.size() - 2].rfind("5  Game over. Score: ", 0), 0u);
    EXPECT_NE(lines[lines.size() - 2].find(JoinText(" ", std::to_string(std::max(away, home)), ", ")), std::string::npos);
    EXPECT_EQ(lines.back(), "~");
}

TEST_F(GamePlayByPlay, LogsOffLeaveAnEmptyLog) {
    g_League.GenerateGameLogs = 0;
    WriteWholeFile(LeagueSubPath("box", "log32.txt"), "an earlier game\n");
    {
        auto game = NewGame(32);
        ASSERT_TRUE(game->CanBePlayed);
        Feed(*game);
        game->Play();
        ASSERT_TRUE(game->IsOver);
    }
    EXPECT_EQ(ReadWholeFile(LeagueSubPath("box", "log32.txt")), "");
}

TEST_F(GamePlayByPlay, HiddenGameDrawsNothingForCommentary) {
    struct Run {
        std::vector<int> Codes;
        std::uint64_t Draws = 0;
        int Away = 0, Home = 0;
    };
    const auto play = [this](bool playByPlay) {
        plat::SeedRandom(777u);
        g_League.GenerateGameLogs = playByPlay ? 1 : 0;
        auto game = NewGame(33);
        Run run;
        const std::uint64_t before = plat::RandomDrawCount();
        if (playByPlay) {
            // Logs on, and the commentary reached for every event.
            game->EventTap = [&](int code) {
                run.Codes.push_back(code);
                if (!engineLogs_) WriteGameLogEvent(*game, code);
                ReportToCommentary(*game, code);
            };
        } else {
            game->EventTap = [&](int code) { run.Codes.push_back(code); };
        }
        game->Play();
        run.Draws = plat::RandomDrawCount() - before;
        run.Away = game->AwayRuns;
        run.Home = game->HomeRuns;
        EXPECT_TRUE(CommentaryLinesOf(*game).IsEmpty());
        return run;
    };
    const Run plain = play(false);
    const Run told = play(true);
    EXPECT_EQ(told.Codes, plain.Codes);
    EXPECT_EQ(told.Draws, plain.Draws);
    EXPECT_EQ(told.Away, plain.Away);
    EXPECT_EQ(told.Home, plain.Home);
}

// The newest line of each drawn commentary line: a plain draw at its row, or
// the last of a scroll that redraws rows 1 to 14.
std::vector<std::string> NewestLines(const std::vector<DrawnText>& drawn) {
    std::vector<DrawnText> texts;
    for (const DrawnText& t : drawn)
        if (t.X == COMMENTARY_TEXT_X && t.Y > COMMENTARY_ROW_TOP && t.Y < COMMENTARY_PROMPT_Y) texts.push_back(t);
    std::vector<std::string> newest;
    for (std::size_t i = 0; i < texts.size();) {
        bool scroll = i + 14 <= texts.size();
        for (std::size_t r = 0; scroll && r < 14; ++r) scroll = texts[i + r].Y == 507 + 17 * static_cast<int>(r);
        if (scroll) {
            newest.push_back(texts[i + 13].Text);
            i += 14;
        } else {
            newest.push_back(texts[i].Text);
            ++i;
        }
    }
    return newest;
}

TEST_F(GamePlayByPlay, DisplayedGameShowsItsCommentaryInOrderWithNames) {
    const std::string programDir = g_ProgramDir;
    HeadlessDisplay screen;
    g_ProgramDir = programDir;  // the league stays in the test's folder
    screen.QuitWhenIdle();
    g_League.GenerateGameLogs = 0;
    CUnattendedGameView screenView;
    auto game = NewGame(34);  // built hidden: no set-up screens
    ASSERT_TRUE(game->CanBePlayed);
    game->ShowOn(screenView);
    // A pitcher's introduction ends with a key prompt that empties the window
    // and its stored lines; the introductions have tests of their own.
    for (int side : {SIDE_AWAY, SIDE_HOME})
        for (CPlayer* p : PlayersIn(game->TeamOfSide(side)->Players))
            if (p) p->IntroducedInGame = 1;
    // What each report added to the window, in order. The tap runs before
    // the engine's own report, so the lines of report N are collected at tap
    // N+1 (and after the last step), from the row the window was on before it.
    std::vector<std::string> told;
    int rowBeforeReport = 0;  // 0: no report pending
    auto collect = [&] {
        if (rowBeforeReport == 0) return;
        const CCommentaryLineArray& lines = CommentaryLinesOf(*game);
        for (int i = rowBeforeReport - 1; i < lines.GetSize(); ++i) told.push_back(lines.GetAt(i)->Text);
        rowBeforeReport = 0;
    };
    game->EventTap = [&](int code) {
        collect();
        rowBeforeReport = game->CommentaryWindowOpen ? game->CommentaryRow : 1;
        if (!engineComments_) {
            ReportToCommentary(*game, code);
            collect();
        }
    };
    for (int step = 0; step < 40 && !game->IsOver && !game->QuitRequested; ++step) game->PlayStep();
    collect();
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(NewestLines(screen.Texts()), told);

    // The batters of the lineups are named.
    bool named = false;
    for (int side : {SIDE_AWAY, SIDE_HOME})
        for (int spot = 0; spot < 9; ++spot)
            if (const CPlayer* p = CGame::SpotPlayer(game->TeamOfSide(side), spot)) {
                const std::string last = ReadFixedBuffer(p->LastName);
                named = named || std::any_of(told.begin(), told.end(), [&](const std::string& line) {
                    return line.find(last) != std::string::npos;
                });
            }
    EXPECT_TRUE(named);
}

} // namespace
