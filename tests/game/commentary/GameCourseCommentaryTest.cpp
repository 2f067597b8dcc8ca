// The course of a game: substitutions and injuries, half-innings, the end of
// the game and of a series, misplayed hits and brawls.
#include <gtest/gtest.h>

#include "game/EventCodes.h"
#include "game/commentary/Commentary.h"
#include "game/commentary/CommentaryWriters.h"
#include "game/commentary/DrawnCommentary.h"
#include "game/commentary/LeagueNamesForTest.h"
#include "game/commentary/PlayTestGame.h"
#include "records/Team.h"

namespace {

using Setup = std::function<void(PlayTestGame&)>;

// Returns a setup that names the injured player: 0 selects the batter, and any other value indexes
// the fielders by position. It also gives the catcher the nickname "Doc", so the collision case
// can show that the report uses his last name, Cobb, even when he has a nickname.
Setup Injured(int which) {
    return [which](PlayTestGame& t) {
        t.game->InjuredPlayer = which == 0 ? t.batter.get() : t.fielders[which].get();
        CopyToFixedBuffer("Doc", t.fielders[POS_CATCHER]->Nickname);
    };
}

// The home team's lineup spot 3 holds a fielder; the engine works on that team.
Setup Changed(int position) {
    // The fielder joins the home team's players, and lineup spot 3 gets the id 100 plus his
    // position with his position beside it. Reports 510003 then find him, while the case that
    // reports 510004 for the same setup draws nothing.
    return [position](PlayTestGame& t) {
        CTeam* team = t.game->HomeTeam();
        team->Players.Add(t.fielders[position].get());
        team->GameLineup[3] = CLineupSpot{static_cast<std::uint16_t>(100 + position), static_cast<std::uint8_t>(position), 0};
        t.game->WorkTeam = team;
    };
}

// Each case gives a name, a setup, the report, the scripted draws and the expected lines. The
// coins choose among wordings, so the collision case's second true coin adds the closing hope,
// while the pitching case's false coin leaves it out. Without an injured player the writer draws
// nothing, so its script is empty. Throws 'L' turns "RHP" into "LHP", and a changed pitcher is
// left to the pitching-change report, so the spot report draws nothing for him.
TEST(SubstitutionCommentary, InjuriesAndChanges) {
    RunWriterCases({
        {"collision at home: the last name, never the nickname", Injured(POS_CATCHER), Report(700004),
         DrawScript().Coin(true).Coin(true),
         {"Cobb is still laying on the ground...", "the trainer is coming on...", "and they have to take him out!",
          "Let`s hope he`s not seriously hurt."}},
        {"pitching", Injured(POS_PITCHER), Report(700006), DrawScript().Coin(true).Coin(false),
         {"Looks like if Pitts is in pain...", "the trainer is talking to him...", "and they have to take him out!"}},
        {"running the bases", Injured(0), Report(700015), DrawScript().Coin(false).Coin(false),
         {"It seems like Baker has been hurt...", "the trainer is talking to him...", "and they have to take him out!"}},
        {"no injured player: nothing", nullptr, Report(700001), DrawScript(), {}},
        {"a left-handed new pitcher", [](PlayTestGame& t) { t.game->Pitcher->Throws = 'L'; }, Report(500000),
         DrawScript(), {"There is a pitching change for Lakeside:", "The new pitcher is LHP F1 Pitts."}},
        {"a right-handed new pitcher", nullptr, Report(500000), DrawScript(),
         {"There is a pitching change for Lakeside:", "The new pitcher is RHP F1 Pitts."}},
        {"a new catcher keeps the blank of his abbreviation", Changed(POS_CATCHER), Report(510003), DrawScript(),
         {"There is a new C : F2 Cobb"}},
        {"a new pitcher in the spot is told by the pitching change", Changed(POS_PITCHER), Report(510003), DrawScript(), {}},
        {"a spot whose player is not found", Changed(POS_CATCHER), Report(510004), DrawScript(), {}},
    });
}

// The pinch hitter and pinch runner lines end with a key prompt, which clears the window and its
// stored lines. These cases are therefore read from what was drawn, with kPromptMark standing for
// the prompt. When no player is found, neither a line nor a prompt is drawn.
TEST(SubstitutionCommentary, PinchHittersAndRunnersWait) {
    RunDrawnCases({
        {"pinch hitter on the first row, then the prompt",
         [](PlayTestGame& t) {
             // The batter joins the away team and fills spot 5 as a pinch hitter under his own
             // player id, so the report can find him there.
             CTeam* team = t.game->AwayTeam();
             team->Players.Add(t.batter.get());
             team->GameLineup[5] = CLineupSpot{static_cast<std::uint16_t>(t.batter->PlayerId), POS_PINCH_HITTER, 0};
             t.game->WorkTeam = team;
             // Row 6 puts the window part way down before the report. The expected lines still
             // show only the pinch hitter's line and then the prompt.
             t.game->CommentaryRow = 6;
         },
         Report(520005), DrawScript(), {"There is a pinch hitter: Tom Baker", kPromptMark}},
        {"no pinch hitter found: no line and no wait",
         [](PlayTestGame& t) { t.game->WorkTeam = t.game->AwayTeam(); }, Report(520005), DrawScript(), {}},
        {"pinch runner at first", [](PlayTestGame& t) { t.game->RunnerOnFirst = t.runner1.get(); }, Report(530001),
         DrawScript(), {"There is pinch runner at 1st: Al Ames", kPromptMark}},
        {"pinch runner at second", [](PlayTestGame& t) { t.game->RunnerOnSecond = t.runner2.get(); }, Report(530000),
         DrawScript(), {"There is pinch runner at 2nd: Bo Boyd", kPromptMark}},
        {"nobody on first: no line and no wait", nullptr, Report(530001), DrawScript(), {}},
    });
    // The prompt leaves an empty window for the play that follows.
    PlayTestGame t;
    // Same report as the pinch runner at first. After the prompt, no stored lines remain and the
    // row is back at 1, so the next play starts an empty window.
    t.game->RunnerOnFirst = t.runner1.get();
    RunScripted(DrawScript(), [&] { ReportToCommentary(*t.game, 530001); });
    EXPECT_TRUE(t.Lines().empty());
    EXPECT_EQ(t.game->CommentaryRow, 1);
}

// The half-inning that just ended: runs, hits and the fielding side's errors.
Setup HalfInning(int inning, int battingSide, int runs, int hits, int errors, std::initializer_list<int> bases = {}) {
    // Writes the ended half-inning into the current line-score row. Runs and hits go to the
    // batting side and errors to the fielding side. The game total of the batting side is set to
    // this inning's runs, so one run with the other side still at 0 is the game's first run.
    return [=](PlayTestGame& t) {
        CGame& g = *t.game;
        g.Inning = inning;
        g.BattingSide = battingSide;
        g.FieldingSide = 1 - battingSide;
        g.RunsByInning[g.LineScoreRow()][battingSide] = runs;
        g.HitsByInning[g.LineScoreRow()][battingSide] = hits;
        g.ErrorsByInning[g.LineScoreRow()][1 - battingSide] = errors;
        g.ErrorsByInning[g.LineScoreRow()][battingSide] = 5;  // the batting side's own errors do not count
        g.RunsOf(battingSide) = runs;
        // These runners are the ones left on base: none gives "nobody left on", {2} gives one
        // runner, {1, 3} two, and {1, 2, 3} "the bases loaded".
        for (int base : bases) {
            if (base == 1) g.RunnerOnFirst = t.runner1.get();
            if (base == 2) g.RunnerOnSecond = t.runner2.get();
            if (base == 3) g.RunnerOnThird = t.runner3.get();
        }
    };
}

// One hit is spelled out while 2 errors stay digits, and only the fielding side's 2 errors are
// quoted, not the 5 of the batting side. Five runs add "BIG inning!" and seven add "WOW, what a
// huge inning!". Under the same false coin, the 11th inning's opening names its half and number,
// where the 4th inning's does not.
TEST(HalfInningCommentary, Summaries) {
    const int code = MakeEventCode(EVT_HALF_INNING_END);
    RunWriterCases({
        {"three up, three down in the bottom", HalfInning(4, SIDE_HOME, 0, 0, 0), Report(code),
         DrawScript().Coin(false).Coin(false), {"The inning is over...", "No runs, no hits, no errors.", "nobody left on..."}},
        {"the top of the 11th with the bases loaded", HalfInning(11, SIDE_AWAY, 0, 1, 2, {1, 2, 3}), Report(code),
         DrawScript().Coin(false).Coin(false),
         {"The top of the 11th is over...", "No runs, one hit, 2 errors.", "they leave the bases loaded...",
          "Pitts gets out of a jam nicely..."}},
        {"the first run of the game", HalfInning(2, SIDE_AWAY, 1, 2, 0, {2}), Report(code), DrawScript().Coin(true),
         {"That`s three down...", "a runner left on...", "Rivertown scores the first run of this game."}},
        {"a later run",
         [](PlayTestGame& t) {
             // The home total is raised to 2 after HalfInning, so Rivertown's run is no longer the
             // game's first and the line changes to "scores a run".
             HalfInning(5, SIDE_AWAY, 1, 1, 1, {1, 3})(t);
             t.game->HomeRuns = 2;
         },
         Report(code),
         DrawScript().Coin(false).Coin(true).Coin(false),
         {"That retires the side...", "two runners left on...", "Rivertown scores a run"}},
        {"a later run, the other form",
         [](PlayTestGame& t) {
             // The same for the home side: with the away total at 3, Lakeside's run is reported as
             // "but Lakeside gets a run."
             HalfInning(5, SIDE_HOME, 1, 1, 0)(t);
             t.game->AwayRuns = 3;
         },
         Report(code), DrawScript().Coin(true).Coin(true), {"That`s three down...", "nobody left on...", "but Lakeside gets a run."}},
        {"two runs without a hit", HalfInning(3, SIDE_AWAY, 2, 0, 1, {1}), Report(code), DrawScript().Coin(true),
         {"That`s three down...", "they score 2 runs on 0 hits."}},
        {"five runs: a big inning", HalfInning(3, SIDE_AWAY, 5, 1, 0), Report(code), DrawScript().Coin(true),
         {"That`s three down...", "BIG inning!", "they score 5 runs on one hit."}},
        {"seven runs: a huge one", HalfInning(3, SIDE_AWAY, 7, 6, 0), Report(code), DrawScript().Coin(true),
         {"That`s three down...", "WOW, what a huge inning!", "they score 7 runs on 6 hits."}},
    });
}

// The final score and hits; pitchers of the winning side (0 away, 1 home).
Setup Final(int away, int home, int awayHits, int homeHits, int winnerPitchers = 2) {
    // Sets the final runs and hits. The winner is the away side only when away is greater than
    // home, so a tie counts as a home win. The winner's pitcher list is refilled with runner3
    // winnerPitchers times. One entry makes a complete game, and the default of two makes the
    // shutout name no pitcher.
    return [=](PlayTestGame& t) {
        CGame& g = *t.game;
        g.AwayRuns = away;
        g.HomeRuns = home;
        g.AwayHits = awayHits;
        g.HomeHits = homeHits;
        const int winner = away > home ? SIDE_AWAY : SIDE_HOME;
        g.PitchersUsed[winner].clear();
        for (int i = 0; i < winnerPitchers; ++i) g.PitchersUsed[winner].push_back(t.runner3.get());
    };
}

// A complete-game shutout of the away team by Cy Cole.
Setup CompleteGame(int hits, int strikeouts, Setup more = nullptr) {
    // The away side wins 2 to 0, the home side gets `hits` hits, and runner3 is the winner's only
    // pitcher, with his hits and strikeouts set to match. `more` runs last, so it can change the
    // batting order or the errors on top of this.
    return [=](PlayTestGame& t) {
        Final(2, 0, 7, hits, 1)(t);
        SplitPitchingLine& line = t.runner3->GamePitchingLine;
        line.Hits = static_cast<std::uint16_t>(hits);
        line.Strikeouts = static_cast<std::uint16_t>(strikeouts);
        if (more) more(t);
    };
}

// The first Int picks the opening line: 1 "That`s the ballgame", 5 "in the books", 4, 2 and 3 the
// others. Being out-hit 18 to 9 makes a "destroys" line even in a 12-to-11 game, but a 7-hit
// margin does not. A 5-hitter with 11 strikeouts and a 6-hitter with 3 give different shutout
// lines.
TEST(GameEndCommentary, Results) {
    const int code = MakeEventCode(EVT_GAME_END);
    RunWriterCases({
        {"a plain win, nothing more outside the postseason", Final(3, 2, 8, 7), Report(code),
         DrawScript().Int(1, 5).Coin(true), {"That`s the ballgame...", "Rivertown wins it, 3 to 2."}},
        {"out-hit by eight: destroyed, whatever the score", Final(11, 12, 9, 18), Report(code), DrawScript().Int(5, 5),
         {"The game is in the books...", "Lakeside destroys Rivertown, 12 to 11."}},
        {"12 to 1 on 12 hits to 5 is no rout", Final(12, 1, 12, 5), Report(code), DrawScript().Int(4, 5).Coin(false),
         {"That`s the end of the game...", "Rivertown beats Lakeside, 12 to 1."}},
        {"a shutout by two pitchers names no pitcher", Final(4, 0, 9, 3), Report(code), DrawScript().Int(2, 5),
         {"The game is over...", "Rivertown shuts out Lakeside, 4 to 0."}},
        {"a five-hitter with eleven strikeouts", CompleteGame(5, 11), Report(code),
         DrawScript().Int(3, 5).Coin(false).Coin(true),
         {"That`s your ballgame...", "Rivertown beats Lakeside, 2 to 0.", "Cy Cole has a 5-hit shutout,",
          "striking out 11!", "What a game he`s had!"}},
        {"a six-hitter", CompleteGame(6, 3), Report(code), DrawScript().Int(3, 5).Coin(true),
         {"That`s your ballgame...", "Rivertown wins it, 2 to 0.", "Cy Cole shuts out Lakeside on 6 hits ,",
          "striking out 3!"}},
        {"a perfect game: nobody on, 27 up, no error of the winners",
         CompleteGame(0, 9, [](PlayTestGame& t) {
             // With nobody reaching base, 27 batters through a nine-man order bring the home order
             // back to spot 0, so 27 mod 9 is 0. Ten innings, 30 batters, leave it at 3, and the
             // later case reports a no-hitter instead of a perfect game.
             t.game->BattingOrderIndex[SIDE_HOME] = 0;
             t.game->HomeErrors = 2;  // the losers' errors do not matter
         }),
         Report(code), DrawScript().Int(3, 5).Coin(true),
         {"That`s your ballgame...", "Rivertown wins it, 2 to 0.", "Cy Cole HAS PITCHED A PERFECT GAME!!!!",
          "UNBELIEVABLE!!!", "His teammates jump around...", "now they carry him off the field...",
          "but not before he waived to the crowd!", "WHAT A GAME!!!"}},
        {"a no-hitter with an error of the winners",
         CompleteGame(0, 12, [](PlayTestGame& t) { t.game->AwayErrors = 1; }), Report(code),
         DrawScript().Int(3, 5).Coin(true),
         {"That`s your ballgame...", "Rivertown wins it, 2 to 0.", "Cy Cole HAS PITCHED A NO-HITTER!!",
          "WOW! I DON`T BELIEVE IT!!", "He was really untouchable today..."}},
        {"ten perfect innings leave the order off its first spot: a no-hitter",
         CompleteGame(0, 9, [](PlayTestGame& t) { t.game->BattingOrderIndex[SIDE_HOME] = 3; }), Report(code),
         DrawScript().Int(3, 5).Coin(true),
         {"That`s your ballgame...", "Rivertown wins it, 2 to 0.", "Cy Cole HAS PITCHED A NO-HITTER!!",
          "WOW! I DON`T BELIEVE IT!!", "He was really untouchable today..."}},
    });
}

// A postseason game with the series standing before it.
Setup Series(int round, int awayWins, int homeWins, Setup final) {
    // Sets the series standing before this game, with 4 wins needed, then applies the final score
    // last. The cases cover a 0-0 lead, 0-2 becoming 1-2, and 1-2 tied at 2. They also cover a 3-1
    // winner in round 2, which brings the champion's lines, and round 1 won by the home side,
    // which brings the semifinal line.
    return [=](PlayTestGame& t) {
        t.game->IsPostseasonGame = true;
        t.game->PlayoffRound = round;
        t.game->AwaySeriesWins = awayWins;
        t.game->HomeSeriesWins = homeWins;
        t.game->SeriesWinsNeeded = 4;
        final(t);
    };
}

TEST(GameEndCommentary, Series) {
    LeagueNamesForTest league;
    const int code = MakeEventCode(EVT_GAME_END);
    RunWriterCases({
        {"after game one", Series(1, 0, 0, Final(3, 2, 8, 7)), Report(code), DrawScript().Int(1, 5).Coin(true),
         {"That`s the ballgame...", "Rivertown wins it, 3 to 2.", "Rivertown now leads the series 1-0!"}},
        {"the trailing side pulls one back", Series(1, 0, 2, Final(3, 2, 8, 7)), Report(code),
         DrawScript().Int(1, 5).Coin(true),
         {"That`s the ballgame...", "Rivertown wins it, 3 to 2.", "Rivertown pulls one game back, but",
          "Lakeside still leads the series 2-1!"}},
        {"tied at two", Series(1, 1, 2, Final(3, 2, 8, 7)), Report(code),
         DrawScript().Int(1, 5).Coin(true).Coin(false).Int(2, 5),
         {"That`s the ballgame...", "Rivertown wins it, 3 to 2.", "They have tied the series at 2.", "WOW!"}},
        {"the last win of the final round", Series(2, 3, 1, Final(3, 2, 8, 7)), Report(code),
         DrawScript().Int(1, 5).Coin(true).Int(1, 5).Int(2, 5),
         {"That`s the ballgame...", "Rivertown wins it, 3 to 2.", "Rivertown wins the World Series!!",
          "Rivertown wins the World Series!!", "Rivertown wins the World Series!!", "Holy Cow!!", "WOW!",
          "And they are going crazy for joy!", "That's it... 2001 comes to a close...",
          "Rivertown adds another chapter to the VELK history!!", "C U next year!"}},
        {"an earlier round won by the home side", Series(1, 1, 3, Final(2, 3, 8, 7)), Report(code),
         DrawScript().Int(1, 5).Coin(false).Int(5, 5),
         {"That`s the ballgame...", "Lakeside beats Rivertown, 3 to 2.", "Lakeside has won the Semifinals 4-1!!",
          "Oh Man!"}},
    });
}

// A 2-1 standing and an away win leave the series at 3-1 after the report, so the writer adds the
// win to the count exactly once.
TEST(GameEndCommentary, SeriesWinIsCountedOnce) {
    LeagueNamesForTest league;
    PlayTestGame t;
    Series(1, 2, 1, Final(3, 2, 8, 7))(t);
    RunScripted(DrawScript().Int(1, 5).Coin(true), [&] { ReportToCommentary(*t.game, 620000); });
    EXPECT_EQ(t.game->AwaySeriesWins, 3);
    EXPECT_EQ(t.game->HomeSeriesWins, 1);
}

// A misplayed fly to the left fielder at direction 2 and depth 2. In the first case these give "to
// shallow left field". `more` runs after these settings.
Setup Misplayed(Setup more = nullptr) {
    return [=](PlayTestGame& t) {
        t.game->PlayFielder = POS_LEFT_FIELD;
        t.game->FlyBallDirection = 2;
        t.game->FlyBallDepth = 2;
        if (more) more(t);
    };
}

// Report 311000 tells the drop and the ball rolling past, and 312000 tells the result and the
// error. The batter alone on first gives the extra base line, while a runner on third as well
// gives "The runners will advance a base." The left fielder's 10 earlier errors make this his
// 11th, and a postseason game quotes no season count.
TEST(MisplayedHitCommentary, DropAndError) {
    RunWriterCases({
        {"it drops in and gets past him", Misplayed(), Report(311000),
         PitchAndSwingDraws().Coins({false, true, true, false, false, false}).Int(2, 5).Coin(true).Coin(true)
             .Int(3, 4).LastNameForm(),
         {kPrePitchLine, kSwingLine, "lazy fly ball...", "to shallow left field...", "LF Lane comes in...",
          "he is right there...", "it drops in for a hit.", "Lane cannot pick it up! The ball rolls past him!"}},
        {"the batter alone on base: the extra base for the runner; his 11th error",
         Misplayed([](PlayTestGame& t) {
             // The batter stands on first, and the left fielder's season errors at LF start at 10.
             t.game->RunnerOnFirst = t.batter.get();
             t.fielders[POS_LEFT_FIELD]->FieldingByPosition[POS_LEFT_FIELD].Errors = 10;
         }),
         Report(312000), DrawScript().Int(3, 4).LastNameForm(),
         {"That will be an extra base for the runner!", "Lane commits his 11th error at LF this year."}},
        {"a catcher's error keeps the blank of his abbreviation",
         [](PlayTestGame& t) {
             // With the catcher as the fielder, his abbreviation keeps its blank ("C  for Cobb").
             // The batter on first and runner3 on third make this a play with several runners.
             t.game->PlayFielder = POS_CATCHER;
             t.game->RunnerOnFirst = t.batter.get();
             t.game->RunnerOnThird = t.runner3.get();
         },
         Report(312000), DrawScript().Int(4, 4).LastNameForm(),
         {"The runners will advance a base.", "That is error no. 1 at C  for Cobb."}},
        {"the postseason quotes no season count",
         Misplayed([](PlayTestGame& t) {
             // In a postseason game the error line names only the fielder, drawn with Int(2, 2).
             t.game->IsPostseasonGame = true;
             t.game->RunnerOnFirst = t.batter.get();
         }),
         Report(312000), DrawScript().Int(2, 2), {"That will be an extra base for the runner!", "That is an error by Lane."}},
    });
}

// No setup is needed, since the default batter Baker and pitcher Pitts fill the thirteen lines,
// ending with both being ejected.
TEST(BrawlCommentary, ThirteenLines) {
    RunWriterCases({
        {"the brawl", nullptr, Report(650000),
         DrawScript().Coin(false).LastNameForm().Coin(true).Coin(true).LastNameForm().Int(1, 5).Int(4, 5),
         {"Wow, now he goes after Pitts...", "let's get ready to rumble...", "Baker throws a punch at the pitcher...",
          "both benches empty...", "Holy Cow!!", "and they really get into each other...", "a punch here, a knock there...",
          "two minutes later...", "the dust slowly begins to settle...", "that's it...", "and the ump doesn't hesitate...",
          "he ejects both the batter and the pitcher.", "Unbelievable!"}},
    });
}

} // namespace
