// The story of a long injury of a valuable player, written as the game
// applies the injury.
#include <gtest/gtest.h>

#include <string>

#include "StoryFixture.h"
#include "game/InGameInjuries.h"
#include "game/InjuryTable.h"
#include "game/stories/InjuryStory.h"
#include "news/StoryStore.h"
#include "news/StoryText.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"

namespace {

// The home pitcher "Pitcher Number1" (Averagetown, slot 0 of its rotation)
// or one of its batters gets hurt against Mediancity, on a Friday in the
// 7th inning with "Batter Number40" at bat; his team has played 10 games.
class InjuryStory : public StoryFixture {
protected:
    // Registers one injury type, torn labrum, which Hurt's type 1 names. Inning 7, Batter Number40
    // at bat and Friday all appear in the texts.
    void SetUp() override {
        StoryFixture::SetUp();
        ClearStoryText();
        auto* type = new CInjuryType;
        CopyToFixedBuffer("torn labrum", type->Name);
        g_InjuryTypes.Add(type);
        CGame& game = Game();
        game.Inning = 7;
        game.Batter = &Player(40);
        game.Pitcher = &Pitcher();
        Team().GamesPlayed = 10;
    }
    void TearDown() override {
        // Removes the registered type so the next test starts again with a single type.
        g_InjuryTypes.DeleteAll();
        ClearStoryText();
        StoryFixture::TearDown();
    }
    CTeam& Team() { return *Game().HomeTeam(); }
    // Sets the days out and type 1. Callers also pass the special day values kInjuryCareerOver and
    // kInjuryOutForSeason.
    CPlayer& Hurt(CPlayer& p, int days) {
        p.InjuryDays = static_cast<std::int16_t>(days);
        p.InjuryType = 1;
        return p;
    }
    void Write(int cause, CPlayer& p, std::initializer_list<std::pair<int, int>> draws) {
        ScriptRandomInts(draws);
        WriteSeasonEndingInjuryStory(cause, p, Team(), Game());
    }
    static std::string Headline(int n) { return StoryLines(n).empty() ? "" : StoryLines(n)[0]; }
};

TEST_F(InjuryStory, TheDurationInWeeks) {
    // Days map to weeks as 30 → 4 weeks, 31 → 4-5 weeks and 35 → 5 weeks. Each write adds a story,
    // so the newest is read by its number.
    for (const auto& [days, text] : {std::pair{30, "4 weeks"}, std::pair{31, "4-5 weeks"}, std::pair{35, "5 weeks"}}) {
        Write(INJURY_LINE_DRIVE, Hurt(Pitcher(), days), {{4, 2}, {7, 1}});
        const int n = StoryCount();
        EXPECT_EQ(Headline(n), JoinText("Pitcher Number1 out for ", text));
        EXPECT_EQ(Body(n, 1),
                  JoinText("AVERAGETOWN - Averagetown's pitcher Pitcher Number1 was part of a scary incident that saw "
                           "the right-hander being hit by a line drive in the 7th inning of the game between "
                           "Averagetown and Mediancity. Team trainers immediately rushed onto the field after the "
                           "frightening scene. Number1 will miss about ",
                           text,
                           ". torn labrum was the diagnosis after x-rays were taken in a near by hospital. The "
                           "message shocked team mates and team officials. "));
    }
}

// A career-ending injury gets its own headline and farewell ending. Its stored entry is tied to no
// player and no team.
TEST_F(InjuryStory, ACareerEndingPitchingInjury) {
    Write(INJURY_PITCHING, Hurt(Pitcher(), kInjuryCareerOver), {{7, 4}});
    EXPECT_EQ(Headline(1), "Huge blow for Averagetown's Number1, career over");
    const std::string body = Body(1, 1);
    EXPECT_EQ(body.rfind("AVERAGETOWN - It was one of baseball sadest days. Averagetown's right-hander Pitcher "
                         "Number1 fell victim to a career ending injury in a game against Mediancity on Friday. He "
                         "complained about pain after throwing a pitch to Batter Number40, then suddenly collapsed. "
                         "After being examined by several specialists the diagnosis is clear: torn labrum. His "
                         "career featured a record of ",
                         0),
              0u)
        << body;
    EXPECT_TRUE(body.ends_with(" Baseball will certainly miss this great player. ")) << body;
    CStoryEntry entry{};
    entry.Read(1);
    EXPECT_EQ(entry.PlayerId, 0);
    EXPECT_EQ(entry.TeamNumber, 0);
}

// 40 days read as 5 weeks, and kInjuryOutForSeason switches to the season-ending headline and
// surgery text. The loop then writes an out-for-season story of Player 20 for each play cause,
// with unscripted draws, and checks that none says full season.
TEST_F(InjuryStory, TheAceAndTheSeasonTexts) {
    Write(INJURY_PITCHING, Hurt(Pitcher(), 40), {{4, 1}, {3, 3}, {7, 3}});
    EXPECT_EQ(Headline(1), "Averagetown's Number1 out for 5 weeks");
    EXPECT_NE(Body(1, 1).find("AVERAGETOWN - Averagetown is without its ace Pitcher Number1 for at least 5 weeks."),
              std::string::npos)
        << Body(1, 1);
    Write(INJURY_PITCHING, Hurt(Pitcher(), kInjuryOutForSeason), {{3, 3}, {2, 2}, {7, 3}});
    EXPECT_EQ(Headline(2), "Season ending injury strikes Averagetown's Number1");
    EXPECT_EQ(Body(2, 1),
              "AVERAGETOWN - Averagetown's ace Pitcher Number1 will not pitch again this year, suffering a serious "
              "injury in the game against Mediancity on Friday. Doctors examined him after the game and diagnosed "
              "a torn labrum which will require surgery. ");
    for (int cause = 0; cause < kInjuryPlayTypes; ++cause) {
        Write(cause, Hurt(Player(20), kInjuryOutForSeason), {});
        EXPECT_EQ(Body(StoryCount(), 1).find("full season"), std::string::npos) << cause;
    }
}

// The body gains a season summary only once the team has played more than 10 games. With injury
// type 0 no story is written, so the count stays at 2.
TEST_F(InjuryStory, TheSeasonSummaryAfterTenGamesAndNoStoryWithoutAnInjuryType) {
    CPlayer& p = Hurt(Pitcher(), 40);
    p.SeasonPitching.Games = 10;
    p.SeasonPitching.Innings = 60;
    Write(INJURY_LINE_DRIVE, p, {{4, 1}, {7, 1}});
    const std::string without = Body(1, 1);
    Team().GamesPlayed = 11;
    Write(INJURY_LINE_DRIVE, p, {{4, 1}, {7, 1}});
    EXPECT_TRUE(Body(2, 1).starts_with(without));
    EXPECT_GT(Body(2, 1).size(), without.size());
    p.InjuryType = 0;
    Write(INJURY_LINE_DRIVE, p, {});
    EXPECT_EQ(StoryCount(), 2);
}

// A pitcher role and value, the days out, and whether ApplyInjury should write a story.
struct SValueCase {
    int Role;
    int Value;
    int Days;
    bool Story;
};
class InjuryStoryValue : public InjuryStory, public ::testing::WithParamInterface<SValueCase> {};

// Goes through ApplyInjury, which decides whether the injury is worth a story before writing it.
TEST_P(InjuryStoryValue, OnlyALongInjuryOfAValuablePlayerMakesAStory) {
    CPlayer& p = Pitcher();
    p.PitcherRole = static_cast<std::uint8_t>(GetParam().Role);
    p.Value = static_cast<std::uint16_t>(GetParam().Value);
    Hurt(p, GetParam().Days);
    ApplyInjury(Game(), p, Team(), INJURY_PITCHING, *g_InjuryTypes.GetAt(0));
    EXPECT_EQ(StoryCount(), GetParam().Story ? 1 : 0);
}

// Each pair sits on a threshold: roles 0 and 3 need a value of at least 376, role 1 at least 338
// and role 2 at least 282. Even a value of 900 needs at least 30 days.
INSTANTIATE_TEST_SUITE_P(Thresholds, InjuryStoryValue,
                         ::testing::Values(SValueCase{0, 375, 40, false}, SValueCase{0, 376, 40, true},
                                           SValueCase{3, 375, 40, false}, SValueCase{3, 376, 40, true},
                                           SValueCase{1, 337, 40, false}, SValueCase{1, 338, 40, true},
                                           SValueCase{2, 281, 40, false}, SValueCase{2, 282, 40, true},
                                           SValueCase{0, 900, 29, false}, SValueCase{0, 900, 30, true}));

}  // namespace
