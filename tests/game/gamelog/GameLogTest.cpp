// The game log: batter lines, play lines, inning headers and summaries, the
// final score, and what is written when.
#include <gtest/gtest.h>

#include <cstdio>

#include "game/EventCodes.h"
#include "game/commentary/PlayTestGame.h"
#include "game/gamelog/GameLog.h"

namespace {

// Each case holds a label for the trace, an optional setup run on the fixture, the event code to
// write and the exact log lines expected, where an empty list means nothing is written.
struct LogCase {
    const char* Name;
    std::function<void(PlayTestGame&)> Setup;
    int Code;
    std::vector<std::string> Lines;
};

// Writes the code with logs on, the batter line already written.
void RunLogCases(const std::vector<LogCase>& cases) {
    // Each case starts from a fresh PlayTestGame with logs on and the batter's plate appearance
    // marked as already logged. Because of that mark, only the play's own lines appear. The setup
    // runs after both are set, so a case can still change them.
    for (const LogCase& c : cases) {
        SCOPED_TRACE(c.Name);
        PlayTestGame t;
        g_League.GenerateGameLogs = 1;
        t.batter->PlateAppearanceLogged = 1;
        if (c.Setup) c.Setup(t);
        RunScripted(DrawScript(), [&] { WriteGameLogEvent(*t.game, c.Code); });
        EXPECT_EQ(t.LogLines(), c.Lines);
    }
}

// Every field defaults to 0. Cases name only the fields they need with designated initializers,
// and the rest stay 0.
struct Ball {
    int Fielder = 0, Covering = 0, Direction = 0, Zone = 0, Depth = 0, Kind = 0, Difficulty = 0;
};

// Both b and more are captured by value, so the returned setup still works after Set returns. It
// copies the ball into the game's play fields first and then runs more, so more can change
// anything Set wrote.
std::function<void(PlayTestGame&)> Set(Ball b, std::function<void(PlayTestGame&)> more = nullptr) {
    return [=](PlayTestGame& t) {
        t.game->PlayFielder = b.Fielder;
        t.game->CoveringFielder = b.Covering;
        t.game->PlayDirection = b.Direction;
        t.game->FlyBallDirection = b.Zone;
        t.game->FlyBallDepth = b.Depth;
        t.game->BattedBallKind = b.Kind;
        t.game->PlayDifficulty = b.Difficulty;
        if (more) more(t);
    };
}

// runner1, runner2 and runner3 are the fixture's runners for first, second and third. The expected
// lines call them Ames, Boyd and Cole.
void Runners(PlayTestGame& t, bool first, bool second, bool third) {
    t.game->RunnerOnFirst = first ? t.runner1.get() : nullptr;
    t.game->RunnerOnSecond = second ? t.runner2.get() : nullptr;
    t.game->RunnerOnThird = third ? t.runner3.get() : nullptr;
}

// The expected text is compared character for character, including a missing period, a missing
// blank and the spellings as written.
TEST(GameLogPlayLines, PlateAppearanceOutcomes) {
    RunLogCases({
        {"looking, ejected", [](PlayTestGame& t) { t.game->CalledThirdStrike = true; t.game->EjectedForArguing = true; },
         0, {"1   Strikes out looking.", "1   He gets ejected for argueing the call."}},
        {"swinging, dropped third strike", nullptr, 1, {"1   Strikes out swinging."}},
        {"intentional walk", nullptr, 10001, {"1   Intentional walk."}},
        {"catcher's interference", nullptr, 10003, {"1   Catchers interference."}},
        {"walk", nullptr, 10000, {"1   Base on balls."}},
        {"single through the hole: no period", Set({.Direction = 3}), 41060, {"1   SINGLES to left"}},
        {"single down the line", Set({.Direction = 9}), 41030, {"1   SINGLES down the first-base line."}},
        {"single to the outfield", Set({.Zone = 6, .Depth = 2}), 42000, {"1   SINGLES to shallow right field."}},
        {"infield hit", nullptr, 43040, {"1   Reaches on INFIELD-HIT."}},
        {"double down the right-field line", Set({.Fielder = 9}), 52200, {"1   DOUBLES down the right field line."}},
        {"ground-rule double", Set({.Zone = 4, .Depth = 3, .Kind = 2, .Difficulty = 4}), 51000,
         {"1   GROUND RULE DOUBLE to deep center field."}},
        {"a line drive over the fence is no ground-rule double", Set({.Zone = 4, .Depth = 3, .Kind = 9, .Difficulty = 4}),
         51000, {"1   DOUBLES to deep center field."}},
        {"triple down the left-field line", nullptr, 62100, {"1   TRIPLES down the left field line."}},
        {"three-run homer is always deep",
         Set({.Zone = 5, .Depth = 0}, [](PlayTestGame& t) {
             // Runners on first and second plus the batter make the three runs in the expected
             // line, and HomeRunDistance supplies the 437 feet it shows.
             Runners(t, true, true, false);
             t.game->HomeRunDistance = 437;
         }),
         75190, {"1   3-RUN HOMERUN to deep right-center. (437feet)"}},
        {"catcher's force at home", Set({.Fielder = 2}, [](PlayTestGame& t) { Runners(t, true, true, true); }), 80002,
         {"1   Hits into fielders choice to the catcher, Cole out at home."}},
        {"ground out", Set({.Fielder = 4}), 80000, {"1   Grounds out to the second baseman."}},
        {"fly out deep", Set({.Fielder = 9, .Zone = 6, .Depth = 3}), 90000, {"1   Flies out to deep right field."}},
        {"fly out with no depth: one blank", Set({.Fielder = 9, .Zone = 6, .Depth = 0}), 90000,
         {"1   Flies out to right field."}},
        {"depth outside the table: no blank", Set({.Fielder = 9, .Zone = 6, .Depth = 7}), 90000,
         {"1   Flies out toright field."}},
        {"line out", Set({.Fielder = 6, .Kind = 9}), 90000, {"1   Lines out to the shortstop."}},
        {"pop out", Set({.Fielder = 2, .Kind = 8}), 90000, {"1   Popped out to the catcher."}},
        {"bunt strikeout", nullptr, 720000, {"1   Strikes out for bunting the ball foul with 2 strikes."}},
    });
}

TEST(GameLogPlayLines, ForcesAndMultipleOuts) {
    // Returns a setup that only places runners. It is passed to Set as its second step, or used
    // alone when the ball fields can stay 0.
    const auto bases = [](bool a, bool b, bool c) { return [=](PlayTestGame& t) { Runners(t, a, b, c); }; };
    RunLogCases({
        {"force at second", Set({.Fielder = 6}, bases(true, false, false)), 160000,
         {"1   Grounds into fielders choice to the shortstop, Ames out at 2nd base."}},
        {"double-play try logs the force", Set({.Fielder = 6}, bases(true, false, false)), 176413,
         {"1   Grounds into fielders choice to the shortstop, Ames out at 2nd base."}},
        {"force at third", Set({.Fielder = 5}, bases(true, true, false)), 180010,
         {"1   Grounds into fielders choice to the third baseman, Boyd out at 3rd base."}},
        {"force at home", Set({.Fielder = 1}, bases(true, true, true)), 220000,
         {"1   Grounds into fielders choice to the pitcher, Cole out at home."}},
        {"relay double play", Set({.Fielder = 6, .Covering = 4}), 156020, {"1   Grounded into double play, 6-4-3."}},
        {"unassisted at second", Set({.Fielder = 4}), 154021, {"1   Grounded into double play, U4-3."}},
        {"home to first", Set({.Fielder = 1, .Covering = 2}), 151023, {"1   Grounded into double play, 1-2-3."}},
        {"outfielder doubles off the runner at second", Set({.Fielder = 8}), 292003,
         {"1   Flies into double play, 8-4!"}},
        {"infielder steps on third", Set({.Fielder = 5}), 293000, {"1   Lines into double play, U5!"}},
        {"infielder at second with units 0 writes nothing", Set({.Fielder = 4}), 292000, {}},
        {"infielder throws to second", Set({.Fielder = 6}), 292001, {"1   Lines into double play at second base!"}},
        {"ground triple play", Set({.Fielder = 5}), 140001, {"1   Grounded into TRIPLE play, 5-3-2."}},
        {"outfield triple play", Set({.Fielder = 8, .Covering = 6}), 140004, {"1   Flies into TRIPLE play, 8-6-3!"}},
        {"triple play units 0 writes nothing", nullptr, 140000, {}},
        {"runner hit by the ball in zone 7", bases(true, false, false), 190001,
         {"1   Ames called out for being hit with the batted ball!"}},
        {"thrown out stretching a double", Set({.Fielder = 7}), 213000,
         {"1   Baker thrown out at third by the leftfielder while trying to stretch a double into a triple."}},
    });
}

TEST(GameLogPlayLines, RunningErrorsBuntsAndChanges) {
    // First applies the ball, then sets LastMovedRunner to runner1 for base 1, runner2 for base 2
    // and runner3 for any other value. The runner named in the lines follows LastMovedRunner even
    // when no Runners call has put anyone on base.
    const auto moving = [](int base, Ball b = {}) {
        return Set(b, [base](PlayTestGame& t) {
            t.game->LastMovedRunner = base == 1 ? t.runner1.get() : base == 2 ? t.runner2.get() : t.runner3.get();
        });
    };
    RunLogCases({
        {"runner scores", moving(3), 133000, {"1   Cole scores."}},
        {"thrown out at third on a tag-up try", moving(2, {.Fielder = 9}), 202001,
         {"1   Boyd tries to advance to third...", "1   Reyes throws to third...", "1   OUT at third base."}},
        {"tags up and scores after a throw", moving(3, {.Fielder = 8}), 201010,
         {"1   Cole tags up at third...", "1   Cruz throws home...", "1   Cole scores!"}},
        {"safe at third, spelled as the scorer did", moving(2, {.Fielder = 7}), 201011,
         {"1   Boyd tags up at second...", "1   Lane throws to third...", "1   SAVE at third base."}},
        {"runner from first thrown out on the throw home",
         [=](PlayTestGame& t) { moving(3)(t); Runners(t, true, false, false); }, 240042,
         {"1   Cole scores.", "1   Ames thrown out at second."}},
        {"double steal with a wild throw",
         [=](PlayTestGame& t) { moving(2)(t); Runners(t, true, true, false); }, 301011,
         {"1   Boyd steals third.", "1   Throwing error by the catcher, runner scores.", "1   Ames steals second."}},
        {"caught stealing second", moving(1), 282000, {"1   Ames caught stealing at second."}},
        {"no jump writes nothing", moving(1), 280000, {}},
        {"throwing error by the infielder, extra base", Set({.Fielder = 6}), 252012,
         {"1   Reaches second base on a throwing error by the shortstop."}},
        {"fielding error", Set({.Fielder = 5}), 251000, {"1   Reaches on a fielding error by the third baseman."}},
        {"dropped ball, two bases", Set({.Fielder = 9}), 261000,
         {"1   Reaches second base on an error by the rightfielder."}},
        {"outfielder's wild throw home", Set({.Fielder = 8}), 270004, {"1   Throwing error to home by the centerfielder."}},
        {"misplayed single", Set({.Fielder = 7, .Zone = 2, .Depth = 1}), 311000, {"1   SINGLES to short left field."}},
        {"misplay gives the extra base", Set({.Fielder = 7}), 312000, {"1   Fielding error by the leftfielder!"}},
        {"bunt single with two runners moving", [](PlayTestGame& t) { Runners(t, true, true, false); }, 320012,
         {"1   BUNT SINGLE.", "1   Boyd advances to third.", "1   Ames advances to second."}},
        {"bunted into a force at third", [](PlayTestGame& t) { Runners(t, true, true, false); }, 330002,
         {"1   Bunted into fielders choice, Boyd out at third.", "1   Ames save at second."}},
        {"missed squeeze", nullptr, 350002, {"1   SQUEEZE BUNT MISSED, runner out at home!"}},
        {"new pitcher", nullptr, 500000, {"1   New pitcher: F1 Pitts."}},
        {"pinch runner at first", [](PlayTestGame& t) { Runners(t, true, false, false); }, 530001,
         {"1   Pinch runner at 1st: Al Ames."}},
        {"pinch runner for an empty base", nullptr, 530000, {}},
        {"injury without a player", nullptr, 700002, {}},
        {"injured player", [](PlayTestGame& t) { t.game->InjuredPlayer = t.batter.get(); }, 700000,
         {"1   Tom Baker was injured."}},
    });
}

// The fixture's fielders[5] is added to the home team and put into lineup spot 3 with the given
// position. WorkTeam selects the home team for the change. With position 5 the line names the new
// third baseman, and with position 1 nothing is written. Players is emptied again before t goes
// out of scope, so the team no longer lists the fixture's fielder.
TEST(GameLogPlayLines, DefensiveChangeNamesTheSpot) {
    for (int position : {5, 1}) {
        SCOPED_TRACE(position);
        PlayTestGame t;
        g_League.GenerateGameLogs = 1;
        t.batter->PlateAppearanceLogged = 1;
        CTeam* team = t.game->HomeTeam();
        team->Players.Add(t.fielders[5].get());
        team->GameLineup[3] = {static_cast<std::uint16_t>(t.fielders[5]->PlayerId), static_cast<std::uint8_t>(position), 0};
        t.game->WorkTeam = team;
        WriteGameLogEvent(*t.game, 510003);
        team->Players.RemoveAll();
        EXPECT_EQ(t.LogLines(), position == 5 ? std::vector<std::string>{"1   New 3B: F5 Thorne."}
                                              : std::vector<std::string>{});
    }
}

// The batter stands in away lineup spot 4, and no plate appearance is marked as logged. Writing
// the pause code first shows that it logs neither itself nor the batter line. The line that
// follows is a blank, then the spot line with a three-character label (CF, P or PH, padded), and
// then the play line.
TEST(GameLog, BatterLineOpensEachPlateAppearance) {
    for (int position : {8, 1, 11}) {
        SCOPED_TRACE(position);
        PlayTestGame t;
        g_League.GenerateGameLogs = 1;
        t.game->BattingOrderIndex[SIDE_AWAY] = 4;
        t.game->AwayTeam()->GameLineup[4] = {static_cast<std::uint16_t>(t.batter->PlayerId),
                                             static_cast<std::uint8_t>(position), 0};
        t.game->PlayFielder = 6;
        WriteGameLogEvent(*t.game, EVT_PAUSE);  // never logged, not even the batter line
        WriteGameLogEvent(*t.game, 410000);     // logs nothing itself, but opens the plate appearance
        WriteGameLogEvent(*t.game, 80000);
        const std::string label = position == 8 ? "CF " : position == 1 ? "P  " : "PH ";
        EXPECT_EQ(t.LogLines(),
                  (std::vector<std::string>{"", "5  " + label + "Tom Baker:", "1   Grounds out to the shortstop."}));
    }
}

// With logs off, nothing reaches the file, and the batter is not marked as logged either, so a
// later write with logs on would still open the plate appearance.
TEST(GameLog, NothingIsWrittenWithLogsOff) {
    PlayTestGame t;
    g_League.GenerateGameLogs = 0;
    t.game->PlayFielder = 6;
    WriteGameLogEvent(*t.game, 80000);
    EXPECT_TRUE(t.LogLines().empty());
    EXPECT_EQ(t.batter->PlateAppearanceLogged, 0);
}

// The first header uses the fixture's defaults, and the second comes after the test moves to the
// bottom of the 11th. The summary reads the row of LineScoreRow() for inning 11. It counts the
// batting side's runs and hits and only the fielding side's errors, so it reports one error, not
// three. The score line uses AwayRuns and HomeRuns as they stand at each write: 3-1 after the half
// inning and 3-3 at game over.
TEST(GameLog, InningHeaderSummaryAndGameOver) {
    PlayTestGame t;
    g_League.GenerateGameLogs = 1;
    t.batter->PlateAppearanceLogged = 1;
    CGame& g = *t.game;
    WriteLogInningHeader(g);
    g.Inning = 11;
    g.BattingSide = SIDE_HOME;
    g.FieldingSide = SIDE_AWAY;
    WriteLogInningHeader(g);
    g.BattingSide = SIDE_AWAY;
    g.FieldingSide = SIDE_HOME;
    g.RunsByInning[g.LineScoreRow()][SIDE_AWAY] = 1;
    g.HitsByInning[g.LineScoreRow()][SIDE_AWAY] = 2;
    g.ErrorsByInning[g.LineScoreRow()][SIDE_HOME] = 1;
    g.ErrorsByInning[g.LineScoreRow()][SIDE_AWAY] = 3;  // the batting side's own errors do not count here
    g.AwayRuns = 3;
    g.HomeRuns = 1;
    WriteGameLogEvent(g, MakeEventCode(EVT_HALF_INNING_END));
    g.HomeRuns = 3;
    WriteGameLogEvent(g, MakeEventCode(EVT_GAME_END));
    EXPECT_EQ(t.LogLines(), (std::vector<std::string>{
                                "5  Batting: Rivertown, top of 1st.", "1    Pitching: F1 Pitts",
                                "5  Batting: Lakeside, bottom of 11th.", "1    Pitching: F1 Pitts", "",
                                "5  Inning over... one run, 2 hits, one error.", "5  Score: Rivertown 3, Lakeside 1",
                                "~", "", "~", "5  Game over. Score: Lakeside 3, Rivertown 3", "~"}));
}

// A count of one is written as the word "one" and other counts as digits. Element 0 is the blank
// line that comes before the summary, which is why the test reads at(1).
TEST(GameLog, SummaryCountsInWords) {
    PlayTestGame t;
    g_League.GenerateGameLogs = 1;
    t.batter->PlateAppearanceLogged = 1;
    t.game->HitsByInning[1][SIDE_AWAY] = 1;
    t.game->RunsByInning[1][SIDE_AWAY] = 12;
    t.game->ErrorsByInning[1][SIDE_HOME] = 2;
    LogHalfInningSummary(*t.game);
    EXPECT_EQ(t.LogLines().at(1), "5  Inning over... 12 runs, one hit, 2 errors.");
}

// The fixture's game is destroyed before the file is written, so only the new CGame, built with 7
// as its last argument, can empty the file at t.LogPath().
TEST(GameLog, NewGameEmptiesTheLogOfItsKey) {
    PlayTestGame t;
    t.game.reset();
    WriteWholeFile(t.LogPath(), "an earlier game\n");
    t.game = std::make_unique<CGame>(2, 1, NullGameView(), false, 7);
    EXPECT_EQ(ReadWholeFile(t.LogPath()), "");
}

} // namespace
