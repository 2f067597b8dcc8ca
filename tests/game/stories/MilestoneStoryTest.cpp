// The milestone stories: the 2000th and 3000th hit, the 500th home run and
// the 300th win as their tables give them, and where the game writes them.
#include <gtest/gtest.h>

#include "StoryFixture.h"
#include "game/stories/MilestoneStory.h"
#include "records/PlayerStats.h"
#include "records/TextHelpers.h"

namespace {

// Player 13 has position 10, which the stories call the designated hitter, and 15 years of
// service, which the stories print. Two equal history seasons each give 150 RBI, which is the 300
// RBI the stories report.
class MilestoneStory : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        CPlayer& b = Batter();
        b.Position = 10;
        b.YearsOfService = 15;
        // The season line is cleared, so career totals come only from the history slots plus
        // whatever a test puts in this season.
        b.SeasonBatting = {};
        for (int slot : {0, 1}) {
            BattingHistorySlot& s = b.BattingHistory[slot];
            s.Year = static_cast<std::uint16_t>(1995 + slot);
            s.AtBats = 600;
            s.Average = 0.310;
            s.OnBasePct = 0.400;
            s.SluggingPct = 0.700;
            s.RunsBattedIn = 150;
        }
    }
    static CPlayer& Batter() { return Player(13); }
    // Career hits and home runs before this at-bat, kept in the history.
    static void Career(int hits, int homeRuns) {
        CPlayer& b = Batter();
        b.BattingHistory[0].Hits = static_cast<std::uint16_t>(hits);
        // Slots 0 and 1 already hold 600 at-bats each, so slot 2 brings the history total to about
        // hits*10/3. For 2999 hits that is 8796 + 1200 = 9996 at-bats, near a .300 average.
        b.BattingHistory[2].AtBats = static_cast<std::uint16_t>(hits * 10 / 3 - 1200);
        // Each slot holds a uint8_t, so home runs are split, with at most 250 in slot 0. For
        // example, 499 becomes 250 + 249.
        b.BattingHistory[0].HomeRuns = static_cast<std::uint8_t>(std::min(homeRuns, 250));
        b.BattingHistory[1].HomeRuns = static_cast<std::uint8_t>(std::max(homeRuns - 250, 0));
    }
    // This at-bat's hit in the season line.
    static void SeasonHit(bool homeRun) {
        BattingLine& s = Batter().SeasonBatting;
        s.AtBats = 1;
        s.Hits = 1;
        s.HomeRuns = homeRun ? 1 : 0;
    }
    // Scripts the draws in the order the story takes them, writes one milestone story, and returns
    // the first story's body after checking that exactly one story was made.
    std::string Story(int kind, CPlayer& player, CPlayer* pitcher, std::initializer_list<std::pair<int, int>> draws) {
        ScriptRandomInts(draws);
        WriteMilestoneStory(kind, Game(), player, pitcher);
        EXPECT_EQ(StoryCount(), 1);
        return Body(1, 1);
    }
};

// 2999 history hits plus the season hit make the 3000th. The home run also brings the total to 101
// homers, and the story prints that.
TEST_F(MilestoneStory, The3000thHitAsAGrandSlam) {
    Career(2999, 100);
    SeasonHit(true);
    // In MilestoneHit, index 1 is read as the inning (7th), index 3 as the runs scored (4, a grand
    // slam), and index 4 as the opposing pitcher's number (26).
    const std::int32_t hit[5] = {4, 7, 2, 4, 26};
    std::copy(hit, hit + 5, Batter().MilestoneHit);
    const std::string body =
        Story(MILESTONE_STORY_HITS, Batter(), &Player(26), {{6, 4}, {6, 1}, {3, 1}, {2, 2}, {3, 3}, {10, 10}, {2, 1}});
    EXPECT_EQ(StoryLines(1)[0], "Batter Number13 has 3000th career hits");
    EXPECT_EQ(body,
              "AVERAGETOWN - Averagetown's designated hitter Batter Number13 joined some elite company today, "
              "collecting his 3000th career hit! He hit a grand slam in the 7th off Pitcher Number26 for number 3000. "
              "Along with his 3000 hits, Batter collected 101 homeruns and 300 RBI in 15 seasons. 'Wow. That is all "
              "I can say now. I'm thrilled.' The VELK Hall of Fame has already reserved a place for this great "
              "player. ");
}

// 1999 plus a non-homer season hit makes 2000, and the career stays at 100 home runs.
TEST_F(MilestoneStory, The2000thHitHasNoHallOfFameSentence) {
    Career(1999, 100);
    SeasonHit(false);
    const std::int32_t hit[5] = {1, 3, 1, 0, 26};
    std::copy(hit, hit + 5, Batter().MilestoneHit);
    // The average is built with the same helper and formatting the story uses. The expected text
    // therefore does not depend on the exact at-bat total.
    const std::string average = FormatDecimal(GetCareerBattingAverage(Batter()), 3);
    const std::string body =
        Story(MILESTONE_STORY_HITS, Batter(), &Player(26), {{6, 1}, {6, 6}, {3, 3}, {2, 1}, {3, 1}, {10, 1}});
    EXPECT_EQ(StoryLines(1)[0], "Batter Number13 collects 2000th hit against Mediancity");
    EXPECT_EQ(body, "AVERAGETOWN - Averagetown's Batter Number13 showed a smile on his face after he got his 2000th "
                    "career hit against Mediancity on Friday. In 15 years of big league action so far, Batter has "
                    "compiled a batting average of " +
                        average +
                        ", along with 100 homeruns and 300 RBI. 'You dream about that as a kid, but when you reach "
                        "such a milestone it's hard to believe. Fantastic.' With one out in the 3rd inning, Batter "
                        "drilled a single, causing a standing ovation from the crowd. ");
}

// 499 history homers plus the season homer make 500. The game has 3 at-bats, so the log entry at
// index 3 is the one the story describes.
TEST_F(MilestoneStory, The500thHomeRun) {
    Career(1500, 499);
    SeasonHit(true);
    Batter().GameBattingLine.AtBats = 3;
    SAtBatLogEntry& e = Game().AtBatLogs[13][3];
    e.HitKind = PA_HOME_RUN;
    e.Inning = 9;
    e.HomeRunZone = 4;
    e.HomeRunDistance = 430;
    // One run scoring means only the batter scored, which the story words as a solo homerun.
    e.RunnersScored = 1;
    // The best year is 1995 because both history seasons have the same OBP+SLG and the earlier one
    // wins the tie. With 250 and 249 homers in them, both slots count for 30+ and for 40.
    const std::string body = Story(MILESTONE_STORY_HOME_RUNS, Batter(), &Player(26),
                                   {{6, 3}, {6, 5}, {2, 2}, {7, 1}, {3, 2}, {2, 2}, {10, 3}, {2, 2}});
    EXPECT_EQ(StoryLines(1)[0], "Averagetown's Batter Number13 crushes homerun #500");
    EXPECT_EQ(body,
              "AVERAGETOWN - Batter Number13 got a standing ovation from 30000 fans in Averagetown, who witnessed his "
              "historic 500th career homerun. The historic drive, a solo homerun off Pitcher Number26 in the 9th "
              "inning, landed an estimated 430 feet from home plate. Perhaps his best year so far was 1995 where he "
              "hit .310 with 250 homeruns and 150 RBI. Batter hit 30+ homeruns in a season 2 times, hitting 40 bombs "
              "2 times. 'I still remember my first hit. But the one today is something special. I'll definitely keep "
              "that ball!' It's no secret that he will once be in the VELK Hall of Fame! ");
}

// History wins of 150 and 149 plus this season's 1 make 300. The career high is 150 in 1990, and
// both history seasons count as 20-win seasons.
TEST_F(MilestoneStory, The300thWin) {
    CPlayer& p = Pitcher();
    for (int slot : {0, 1}) {
        PitchingHistorySlot& s = p.PitchingHistory[slot];
        s.Year = static_cast<std::uint16_t>(1990 + slot);
        s.Wins = static_cast<std::uint8_t>(150 - slot);
        s.Innings = 1500;
        s.EarnedRuns = 200;
        s.Strikeouts = 1000;
    }
    p.SeasonPitching = {};
    p.SeasonPitching.Wins = 1;
    p.SeasonPitching.Innings = 7;
    p.SeasonPitching.EarnedRuns = 1;
    SplitPitchingLine& g = p.GamePitchingLine;
    // 7 innings and 2 thirds are printed as "7.2".
    g.Innings = 7;
    g.Thirds = 2;
    g.EarnedRuns = 1;
    g.Strikeouts = 6;
    g.Walks = 2;
    // The ERA comes from the same helper the story uses. The size check pins it to one digit, a
    // point and two decimals, so the concatenated expectation stays well formed.
    const std::string era = FormatDecimal(GetCareerEarnedRunAverage(p), 2);
    ASSERT_EQ(era.size(), 4u);
    const std::string body =
        Story(MILESTONE_STORY_WINS, p, nullptr, {{4, 1}, {3, 2}, {5, 1}, {2, 1}, {2, 1}, {10, 9}, {2, 2}, {2, 1}});
    EXPECT_EQ(StoryLines(1)[0], "Pitcher Number1 celebrates 300th win");
    EXPECT_EQ(body, "AVERAGETOWN - Averagetown's players had every reason to congratulate Pitcher Number1, who "
                    "reached a milestone today, winning his 300th game! Number1 went 7.2 innings. He allowed one "
                    "earned run while striking out 6 and walking 2. His career features a " +
                        era + " ERA, along with " + IntToString(GetCareerPitcherStrikeouts(p)) + " K's in " +
                        IntToString(GetCareerInningsPitched(p)) +
                        " innings. 'Good things happen when you throw strikes. I'm happy I could do it for most of "
                        "my career.' He set a career high with 150 wins in 1990. Number1 won 20 or more games a "
                        "season 2 times. The VELK Hall of Fame is already waiting for this great player. ");
}

// 2999 hits and 499 homers let one home run reach both milestones. The hit story has to be written
// before the home run story.
TEST_F(MilestoneStory, AHomeRunThatIsBothMilestonesGivesTwoStoriesTheHitFirst) {
    Career(2999, 499);
    HomeBats(Batter());
    Game().ApplyOutcome(PA_HOME_RUN);
    ASSERT_EQ(StoryCount(), 2);
    EXPECT_NE(Body(1, 1).find("3000th career hit"), std::string::npos) << Body(1, 1);
    EXPECT_NE(Body(2, 1).find("500th career"), std::string::npos) << Body(2, 1);
}

// The milestone hit played as a home run with 0 to 3 runners on: the batter
// is one of the runs that scored, counted once.
TEST_F(MilestoneStory, APlayedMilestoneHomeRunIsToldByItsRuns) {
    struct SCase {
        int RunnersOn;
        const char* HitWord;
    };
    for (const SCase& c : {SCase{0, "solo homerun"}, SCase{1, "two run homerun"}, SCase{2, "three run homerun"},
                           SCase{3, "grand slam"}}) {
        SCOPED_TRACE(c.HitWord);
        // Each case starts from a fresh game with no stories, so the count check sees only this
        // home run's story.
        PrepareGame();
        WriteStoryCount(0);
        Career(2999, 100);
        // Clearing the season line leaves 2999 career hits, so the home run played here is the
        // 3000th.
        Batter().SeasonBatting = {};
        HomeBats(Batter());
        CPlayer** bases[3] = {&Game().RunnerOnFirst, &Game().RunnerOnSecond, &Game().RunnerOnThird};
        // Bases are filled from first upward with players 14, 15 and 16, one for each runner in
        // the case.
        for (int base = 0; base < c.RunnersOn; ++base) *bases[base] = &Player(14 + base);
        Game().ApplyOutcome(PA_HOME_RUN);
        ASSERT_EQ(StoryCount(), 1);
        // Index 3 of MilestoneHit holds the runs scored: the runners plus the batter, so a grand
        // slam stores 4.
        EXPECT_EQ(Batter().MilestoneHit[3], c.RunnersOn + 1);
        const std::string body = Body(1, 1);
        // Each of the three descriptions reads "a <hit word>".
        EXPECT_NE(body.find(std::string("a ") + c.HitWord), std::string::npos) << body;
    }
}

// A regular-season league game writes the 500th home run story. An exhibition or a postseason game
// writes none.
TEST_F(MilestoneStory, NoMilestoneStoryOutsideTheRegularSeasonsLeagueGames) {
    struct SCase {
        const char* Name;
        bool Exhibition, Postseason, Story;
    };
    for (const SCase& c : {SCase{"league game", false, false, true}, SCase{"exhibition", true, false, false},
                           SCase{"postseason", false, true, false}}) {
        SCOPED_TRACE(c.Name);
        PrepareGame();
        WriteStoryCount(0);
        // A postseason home run leaves the career total where it stood: at 500.
        Career(1500, c.Postseason ? 500 : 499);
        Batter().SeasonBatting = {};
        Game().IsExhibition = c.Exhibition;
        // g_League is global, so the postseason flag is reset at the end of each case to keep it
        // from leaking into later cases or tests.
        g_League.InPostseason = c.Postseason ? 1 : 0;
        HomeBats(Batter());
        Game().ApplyOutcome(PA_HOME_RUN);
        EXPECT_EQ(StoryCount(), c.Story ? 1 : 0);
        g_League.InPostseason = 0;
    }
}

// History holds 255 + 40 wins and the season holds 4. The game's win is added at the game's end,
// and the 300th win story must come first, with the 1-hit shutout's pitching story second.
TEST_F(MilestoneStory, The300thWinIsWrittenAtTheGamesEndBeforeThePitchingStory) {
    CPlayer& p = Pitcher();
    p.PitchingHistory[0].Wins = 255;
    p.PitchingHistory[1].Wins = 40;
    p.SeasonPitching.Wins = 4;  // this game makes 300 (and the 1-hit shutout a story)
    Game().RecordGameEnd();
    ASSERT_EQ(StoryCount(), 2);
    EXPECT_NE(Body(1, 1).find("300th"), std::string::npos) << Body(1, 1);
    // The second story's second line is a single space, the same layout the multi-homer story's
    // line check expects.
    EXPECT_EQ(StoryLines(2)[1], " ");
}

}  // namespace
