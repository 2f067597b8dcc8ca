// The lines after a base hit: runs, walk-offs, counts, milestones, the
// score, records, and the batter's streak and big game.
#include <gtest/gtest.h>

#include "game/EventCodes.h"
#include "game/commentary/Commentary.h"
#include "game/commentary/CommentaryWriters.h"
#include "game/commentary/PlayTestGame.h"
#include "records/RecordBook.h"

namespace {

using Setup = std::function<void(PlayTestGame&)>;

// These codes go straight to ReportToCommentary; each case's lines depend on which of the four is
// sent.
const int kSingle = 600001, kDouble = 600002, kTriple = 600003, kHomeRun = 600004;

// The batter's hit is recorded; the score after it; the play's runs.
Setup Hit(int runs, int away, int home, int inning, Setup more = nullptr) {
    // Captures by value because the setup runs later, inside RunWriterCases, after Hit has
    // returned. It fixes the score and the batter's lines, and `more` runs last so it can
    // overwrite any of them: Hit(1, 3, 1, 5) has the away side up 3-1 in the fifth, which gives
    // "Rivertown now leads it by 2".
    return [=](PlayTestGame& t) {
        CGame& g = *t.game;
        g.RunsThisPlateAppearance = runs;
        g.AwayRuns = away;
        g.HomeRuns = home;
        g.Inning = inning;
        // No record book means no record lines unless a case installs one through Records as
        // `more`, which runs after this line.
        g.RecordBook = nullptr;
        t.batter->SeasonBatting.Hits = 50;
        t.batter->SeasonBatting.AtBats = 200;
        // Career totals add the history slots to the season line: 300 history hits plus a season
        // of 700 make the 1000th hit in the cycle case.
        t.batter->BattingHistory[0].AtBats = 1000;
        t.batter->BattingHistory[0].Hits = 300;
        t.batter->BattingHistory[0].HomeRuns = 20;
        t.batter->GameBattingLine.Hits = 1;
        t.batter->GameBattingLine.AtBats = 2;
        if (more) more(t);
    };
}

// The home side batting.
void HomeBats(PlayTestGame& t) {
    // The fixture has the away side batting, and the walk-off cases need the home side at bat.
    t.game->BattingSide = SIDE_HOME;
    t.game->FieldingSide = SIDE_AWAY;
}

TEST(ScoringCommentary, SinglesDoublesAndTriples) {
    RunWriterCases({
        {"an RBI single, then the score", Hit(1, 3, 1, 5), Report(kSingle),
         DrawScript().Coin(true).LastNameForm().Coin(true).Coin(true),
         {"An RBI single for Baker!", "Rivertown now leads it by 2."}},
        {"an RBI single that leaves them trailing", Hit(1, 2, 4, 3), Report(kSingle),
         DrawScript().Coin(false).Coin(true).Coin(true), {"That`s an RBI single for Baker.", "Rivertown still trails by 2 runs."}},
        {"a 2-run double, the day's line and the RBI total",
         Hit(2, 4, 5, 5, [](PlayTestGame& t) {
             // Feeds the day's line "2 for 3 with 1 2B, 3 RBI, 1 R." and the season total "30
             // RBI".
             SplitBattingLine& g = t.batter->GameBattingLine;
             g.Hits = 2;
             g.AtBats = 3;
             g.Doubles = 1;
             g.RunsBattedIn = 3;
             g.Runs = 1;
             t.batter->SeasonBatting.RunsBattedIn = 30;
         }),
         Report(kDouble),
         DrawScript().Coin(false).Coin(false).LastNameForm().Coin(false).Coin(false).Coin(true).Coin(true).Coin(false),
         {"That`s a 2-run double for Baker.", "Baker is 2 for 3 with 1 2B, 3 RBI, 1 R.", "He has 30 RBI this season."}},
        {"a walk-off single", Hit(1, 4, 5, 9, HomeBats), Report(kSingle), DrawScript().Coin(false),
         {"MAN, Baker has the winner with an RBI single!!"}},
        {"a walk-off double exclaims", Hit(2, 4, 6, 10, HomeBats), Report(kDouble),
         DrawScript().Coin(true).Coin(true).Int(2, 5), {"WOW! Baker wins it with a 2-RBI double!!", "WOW!"}},
        {"the go-ahead hit in the eighth is no walk-off", Hit(1, 4, 5, 8, HomeBats), Report(kSingle),
         DrawScript().Coin(true).LastNameForm().Coin(true).Coin(true),
         {"An RBI single for Baker!", "Lakeside now leads it by 1."}},
        {"a single with nobody home: rally, streak, count",
         Hit(0, 2, 4, 9, [](PlayTestGame& t) {
             // No run scores. With no history hits the 11 season hits are career hit number 11,
             // and the streak rises from 8 to 9, still short of the career best of 12.
             t.game->RunnerOnFirst = t.batter.get();
             t.batter->SeasonBatting.Hits = 11;
             t.batter->BattingHistory[0].Hits = 0;
             t.batter->CurrentHittingStreak = 8;
             t.batter->LongestCareerHittingStreak = 12;
         }),
         Report(kSingle), DrawScript().Coin(true).Int(1, 7).Coin(true),
         {"Rivertown could start a rally here.", "Baker extends his hitting streak to 9 games.",
          "Baker collects hit number 11."}},
        {"a streak past the longest of his career",
         Hit(0, 0, 0, 2, [](PlayTestGame& t) {
             // The streak equals the career longest, so the hit makes 11 and passes it, which
             // brings the "career high" line.
             t.batter->CurrentHittingStreak = 10;
             t.batter->LongestCareerHittingStreak = 10;
         }),
         Report(kSingle), DrawScript().Coin(false).Int(1, 5).Int(2, 7),
         {"Baker now has a 11 game hitting streak.", "That's his career high!!", "Holy Cow!!"}},
        {"two for three with one run scored: two blanks after with",
         Hit(0, 0, 0, 2, [](PlayTestGame& t) {
             // Only runs sit beside the hits, so the skipped items leave two spaces after "with".
             t.batter->GameBattingLine.Hits = 2;
             t.batter->GameBattingLine.AtBats = 3;
             t.batter->GameBattingLine.Runs = 1;
         }),
         Report(kSingle), DrawScript().Coin(true).Int(2, 7), {"He`s 2 for 3 with  1 R."}},
        {"his first big-league hit is a double",
         Hit(0, 0, 0, 2, [](PlayTestGame& t) {
             // One season hit and no history hits make this the first career hit.
             t.batter->SeasonBatting.Hits = 1;
             t.batter->BattingHistory[0].Hits = 0;
             t.batter->SeasonBatting.Doubles = 1;
         }),
         Report(kDouble), DrawScript().Int(1, 5).Int(1, 3), {"That's his first big league hit!!!", "Holy Cow!!"}},
        {"a triple that completes the cycle on the fourth hit, the 1000th of his career",
         Hit(0, 0, 0, 6, [](PlayTestGame& t) {
             // The game line already holds a double and a homer, so the triple reported completes
             // the cycle; season triples of 5 give "his 5th this year".
             SplitBattingLine& g = t.batter->GameBattingLine;
             g.Hits = g.AtBats = 4;
             g.Doubles = g.Triples = g.HomeRuns = 1;
             g.RunsBattedIn = g.Runs = 2;
             t.batter->SeasonBatting.Hits = 700;
             t.batter->SeasonBatting.Triples = 5;
         }),
         Report(kTriple), DrawScript().Int(1, 3).Coin(false).Coin(true).Int(2, 4),
         {"That`s his 5th this year.", "He has hit for the cycle!!! UNBELIEVABLE!!", "That`s his 1000th career hit!!!",
          "Congratulations....", "He`s 4 for 4 with 1 2B, 1 3B, 1 HR, 2 RBI, 2 R.", "Nice game for him!"}},
    });
}

// A record book whose entries of the batting team (1) and its sub-league (0)
// hold the given values.
struct RecordValue {
    // True selects team entry 1; false selects sub-league entry 0.
    bool Team;
    int Kind;
    int Value;
};

// The initializer_list is copied into a vector because its backing array ends with this call,
// while the lambda runs later.
Setup Records(std::initializer_list<RecordValue> values, Setup more = nullptr) {
    std::vector<RecordValue> list(values);
    return [list, more](PlayTestGame& t) {
        // Static, because the game keeps only a pointer to the book, so the book must outlive each
        // PlayTestGame; Clear stops entries from leaking between cases.
        static CRecordBook book;
        book.Clear();
        for (const RecordValue& v : list)
            (v.Team ? book.TeamEntry(1, v.Kind) : book.SubLeagueEntry(0, v.Kind))->CountValue = v.Value;
        // Entries no test means to reach.
        for (int kind : {REC_HITS, REC_RBI})
            if (book.TeamEntry(1, kind)->CountValue == 0) book.TeamEntry(1, kind)->CountValue = 999;
        // Only entries still zero are raised, so a value a case sets for these kinds stands.
        for (int kind : {REC_ROOKIE_HITS, REC_ROOKIE_RBI})
            if (book.SubLeagueEntry(0, kind)->CountValue == 0) book.SubLeagueEntry(0, kind)->CountValue = 999;
        t.game->RecordBook = &book;
        // The announcements run only while this flag is set; the flag test shows when it is
        // cleared.
        t.game->RecordBroken = true;
        // The batting away team then matches the team and sub-league whose entries were filled
        // above.
        t.game->AwayTeam()->TeamNumber = 1;
        t.game->AwayTeam()->SubLeague = 0;
        if (more) more(t);
    };
}

TEST(ScoringCommentary, HomeRuns) {
    RunWriterCases({
        {"a solo homer back to back, the 500th of his career, a tie game late",
         Hit(1, 3, 3, 8, [](PlayTestGame& t) {
             // Both outcomes set to home run give the back-to-back line.
             t.game->LastOutcome = t.game->PreviousOutcome = PA_HOME_RUN;
             t.game->HomeRunDistance = 380;
             t.batter->SeasonBatting.HomeRuns = 30;
             // History slots of 200, 200 and 70 plus 30 this season make 500 career homers.
             for (int slot = 0; slot < 3; ++slot)
                 t.batter->BattingHistory[slot].HomeRuns = static_cast<std::uint8_t>(slot < 2 ? 200 : 70);
             t.batter->GameBattingLine.HomeRuns = 1;
         }),
         Report(kHomeRun),
         DrawScript().Int(4, 6).Coin(false).Coin(true).Coin(false).Int(3, 4).Coin(false).Coin(false).Coin(true),
         {"A solo-tater by Baker!!", "THEY GO DEEP BACK TO BACK!", "His 30th round-tripper of the season.",
          "That`s his 500th career homer!!!", "Congratulations....", "What a career he is having, unbelievable!",
          "And we have a tie ballgame.", "WOW, what a close game..."}},
        {"a grand slam that sets records",
         Hit(4, 6, 2, 4,
             Records({{true, REC_HOME_RUNS, 35}, {false, REC_HOME_RUNS, 40}, {true, REC_ROOKIE_HOME_RUNS, 20},
                      {false, REC_ROOKIE_HOME_RUNS, 36}, {true, REC_RBI, 150}, {false, REC_ROOKIE_RBI, 90},
                      {false, REC_RBI_IN_GAME, 10}, {true, REC_HITS, 200}, {false, REC_ROOKIE_HITS, 250}},
                     [](PlayTestGame& t) {
                         // An empty history slot 0 makes him a rookie, so his season totals are
                         // also checked against the rookie entries set above.
                         t.game->HomeRunDistance = 460;
                         BattingLine& s = t.batter->SeasonBatting;
                         s.HomeRuns = 36;
                         s.RunsBattedIn = 100;
                         s.Hits = 120;
                         s.AtBats = 400;
                         t.batter->BattingHistory[0] = BattingHistorySlot{};  // a rookie
                         t.batter->GameBattingLine.HomeRuns = 1;
                         t.batter->GameBattingLine.RunsBattedIn = 4;
                     })),
         Report(kHomeRun),
         DrawScript().Coin(true).Int(1, 6).Coin(true).Coin(false).LastNameForm().Int(2, 4).Coins({true, true, true})
             .Coin(false).Int(3, 5).Coin(true).Int(1, 5).Coin(false).Coin(true).Int(2, 5).Int(3, 5).Int(4, 5),
         {"That`s a GRAND SLAM for Baker!", "He has gone deep 36 times this year.", "He has driven in 100 runs this year.",
          "This one is measured at 460 feet.", "A tape-measure shot!!", "Holy Cow!!", "Rivertown now has a 4-run lead.",
          "He has set a new team record for homers in a season!", "WOW!",
          "He has set a new team rookie record for homers in a season!", "That is even a new league rookie record!!!",
          "My, oh my!", "That is even a new league record!!!", "Unbelievable!"}},
        {"a postseason homer quotes the postseason and announces nothing",
         Hit(2, 5, 3, 4,
             Records({{true, REC_HOME_RUNS, 0}}, [](PlayTestGame& t) {
                 // Both the game's flag and the league's are set; the homer and RBI lines then
                 // quote PostseasonBatting.
                 t.game->IsPostseasonGame = true;
                 g_League.InPostseason = 1;
                 t.game->HomeRunDistance = 380;
                 t.batter->SeasonBatting.HomeRuns = 40;
                 t.batter->BattingHistory[0].HomeRuns = 160;  // 200 career homers: no milestone in the postseason
                 t.batter->PostseasonBatting.HomeRuns = 1;
                 t.batter->PostseasonBatting.RunsBattedIn = 3;
             })),
         Report(kHomeRun),
         DrawScript().Coin(false).Int(1, 6).Coin(false).Coin(true).Coin(true).Int(2, 4).Coin(false).Coin(true).Coin(false)
             .Coin(true),
         {"A two-run homerun by Baker!!", "That`s his first homer of the postseason!",
          "He has driven in 3 runs in postseason.", "Rivertown now leads it by 2."}},
        {"a walk-off homer",
         Hit(1, 4, 5, 11, HomeBats), Report(kHomeRun), DrawScript().Int(6, 6).Coin(false).Coin(true),
         {"WOW! Baker wins it with a solo-homer!!", "UNBELIEVEABLE!! What a game!"}},
    });
}

// RecordBroken counts as spent only when the announcements are actually reached.
TEST(ScoringCommentary, RecordFlagIsSpentOnlyWhenAnnouncementsAreReached) {
    {
        // Runs scored on a single: the telling ends early and keeps the flag.
        PlayTestGame t;
        // Records is given as Hit's `more`, so the book is installed after Hit clears RecordBook.
        Hit(1, 3, 1, 5, Records({{true, REC_HITS, 10}}))(t);
        RunScripted(DrawScript().Coin(true).LastNameForm().Coin(true).Coin(true), [&] { ReportToCommentary(*t.game, kSingle); });
        EXPECT_TRUE(t.game->RecordBroken);
    }
    {
        // No run: the season-hits record tied is announced and the flag spent.
        PlayTestGame t;
        // Season hits of 50 from Hit equal the team entry of 50, which counts as a new team
        // record; the sub-league entry of 70 is not reached.
        Hit(0, 0, 0, 2, Records({{true, REC_HITS, 50}, {false, REC_HITS, 70}}))(t);
        RunScripted(DrawScript().Int(2, 7).Int(5, 5), [&] { ReportToCommentary(*t.game, kSingle); });
        EXPECT_EQ(t.Lines(), (std::vector<std::string>{"He has set a new team record for hits in a season!", "Oh Man!"}));
        EXPECT_FALSE(t.game->RecordBroken);
    }
    {
        // With the flag clear nothing is announced, even at a record value.
        PlayTestGame t;
        Hit(0, 0, 0, 2, Records({{true, REC_HITS, 50}}))(t);
        // Cleared after setup, because Records always sets the flag.
        t.game->RecordBroken = false;
        RunScripted(DrawScript().Int(2, 7), [&] { ReportToCommentary(*t.game, kSingle); });
        EXPECT_TRUE(t.Lines().empty());
    }
}

// CommentOnScore is called directly, with the runs and inning set on the fixture's game.
TEST(ScoringCommentary, ScoreSituation) {
    struct Case {
        int Away, Home, Inning;
        DrawScript Draws;
        std::vector<std::string> Lines;
    };
    // An empty script means CommentOnScore must draw nothing for that score, since RunScripted
    // checks the number of draws used.
    const Case cases[] = {
        {3, 3, 3, DrawScript().Coin(false), {"The game is tied at 3."}},
        {2, 2, 2, DrawScript(), {}},
        {5, 2, 4, DrawScript().Coin(false).Coin(false), {"And Rivertown leads it by 3."}},
        {2, 5, 4, DrawScript().Coin(false), {}},
        {2, 6, 4, DrawScript(), {}},
    };
    for (const Case& c : cases) {
        // The trace label joins both scores: 5 to 2 shows as 502.
        SCOPED_TRACE(c.Away * 100 + c.Home);
        PlayTestGame t;
        t.game->AwayRuns = c.Away;
        t.game->HomeRuns = c.Home;
        t.game->Inning = c.Inning;
        RunScripted(c.Draws, [&] { CommentOnScore(*t.game); });
        EXPECT_EQ(t.Lines(), c.Lines);
    }
}

} // namespace
