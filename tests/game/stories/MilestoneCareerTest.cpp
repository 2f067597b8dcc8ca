// The milestone stories' career sentences: power seasons, the best batting
// season and the career-high win season.
#include <gtest/gtest.h>

#include "../ScriptedDraws.h"
#include "StoryBuffer.h"
#include "game/stories/MilestoneCareer.h"
#include "records/Player.h"
#include "records/TextHelpers.h"

namespace {

class MilestoneCareer : public ::testing::Test {
protected:
    void SetUp() override {
        ClearStoryText();
        CopyToFixedBuffer("Al", p_.FirstName, sizeof p_.FirstName);
        CopyToFixedBuffer("Bat", p_.LastName, sizeof p_.LastName);
    }
    void TearDown() override {
        plat::ClearScriptedDraws();
        ClearStoryText();
    }
    BattingHistorySlot& Season(int slot, int year, int atBats, double obp, double slg, int homers) {
        BattingHistorySlot& s = p_.BattingHistory[slot];
        s.Year = static_cast<std::uint16_t>(year);
        s.AtBats = static_cast<std::uint16_t>(atBats);
        s.Average = 0.250 + slot / 100.0;
        s.OnBasePct = obp;
        s.SluggingPct = slg;
        s.HomeRuns = static_cast<std::uint8_t>(homers);
        s.RunsBattedIn = static_cast<std::uint8_t>(80 + slot);
        return s;
    }
    CPlayer p_;
};

// Slot 0 (45 homers) is the only season over 40 and both slots are over 30, so the first sentence
// reads "2 times" and "once". The second scripted draw picks the other wording.
TEST_F(MilestoneCareer, FortyHomerSeasonsReadOnceOrAsTimesAndTheSeasonCounts) {
    Season(0, 1990, 600, 0.3, 0.4, 45);
    Season(1, 1991, 600, 0.3, 0.4, 35);
    ScriptRandomInts({{2, 1}});
    AppendPowerSeasonsSentence(p_);
    EXPECT_EQ(TakeStoryText(),
              "Al has managed to hit 30+ homeruns in a season 2 times, and he topped 40 homeruns once. ");
    // At 39, 1990 drops below 40. No season tops 40 any more, and the count prints as "0 times"
    // instead of being left out.
    p_.BattingHistory[0].HomeRuns = 39;
    ScriptRandomInts({{2, 2}});
    AppendPowerSeasonsSentence(p_);
    EXPECT_EQ(TakeStoryText(), "Al hit 30+ homeruns in a season 2 times, hitting 40 bombs 0 times. ");
    // CountSeasonsWithHomeRuns also counts the current season line. With 41 this season, the 40
    // count is 1 and the 30 count is 3 (35, 39 and 41).
    p_.SeasonBatting.HomeRuns = 41;
    EXPECT_EQ(CountSeasonsWithHomeRuns(p_, 40), 1);
    EXPECT_EQ(CountSeasonsWithHomeRuns(p_, 30), 3);
}

// The best season is ranked by OBP plus SLG. 1990 sums to 1.4 but has only 450 at-bats, so it is
// skipped. 1991 and 1992 both sum to 1.0, and the earlier one is kept.
TEST_F(MilestoneCareer, TheBestSeasonNeedsMoreThan450AtBatsAndTheEarlierWinsATie) {
    Season(0, 1990, 450, 0.5, 0.9, 10);  // too few at-bats, however good
    Season(1, 1991, 451, 0.4, 0.6, 20);
    Season(2, 1992, 600, 0.5, 0.5, 30);  // the same sum as 1991: 1991 stays
    p_.SeasonBatting.AtBats = 600;
    p_.SeasonBatting.OnBasePct = 0.6;
    p_.SeasonBatting.SluggingPct = 0.9;  // the current season is never the best
    ScriptRandomInts({{3, 2}});
    AppendCareerSummaryForHits(p_);
    EXPECT_EQ(TakeStoryText(), "His best year so far was 1991 where he hit .260 with 20 homeruns and 81 RBI. ");
}

// Two history seasons tie at 24 wins, and 1980 is reported. The 20-win count of 3 is 24, 24 and
// the season's 30.
TEST_F(MilestoneCareer, TheCareerHighWinSeasonIsTheEarlierOfEqualOnesAndTheSeasonCountsForTwentyWins) {
    // Slot 0 is reset to its defaults before being filled. Slot 1 only gets Year and Wins set.
    p_.PitchingHistory[0] = {};
    p_.PitchingHistory[0].Year = 1980;
    p_.PitchingHistory[0].Wins = 24;
    p_.PitchingHistory[1].Year = 1981;
    p_.PitchingHistory[1].Wins = 24;
    p_.SeasonPitching.Wins = 30;  // counts for the 20-win seasons, not for the high
    ScriptRandomInts({{2, 1}});
    AppendCareerSummaryForWins(p_);
    EXPECT_EQ(TakeStoryText(), "He has won 20 games 3 times in his career, setting a career high with 24 wins in 1980. ");
    ScriptRandomInts({{2, 2}});
    AppendCareerSummaryForWins(p_);
    EXPECT_EQ(TakeStoryText(), "He set a career high with 24 wins in 1980. Bat won 20 or more games a season 3 times. ");
}

// The batter and pitcher quote tables get the same draw n. Only rows 3 and 9 give different text.
TEST_F(MilestoneCareer, QuotesDifferOnlyInTheirThirdAndNinth) {
    for (int n = 1; n <= 10; ++n) {
        // Each quote call takes one scripted draw, so the same n is scripted twice.
        ScriptRandomInts({{10, n}, {10, n}});
        AppendMilestoneHitQuote(p_);
        const std::string batter = TakeStoryText();
        AppendMilestoneWinQuote(p_);
        const std::string pitcher = TakeStoryText();
        EXPECT_EQ(batter != pitcher, n == 3 || n == 9) << n;
    }
}

}  // namespace
