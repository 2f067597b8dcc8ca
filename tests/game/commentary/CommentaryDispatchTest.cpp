// Reporting events to the commentary: the split of the code, the types
// without commentary, hidden games, the shared window of a play and the
// per-event text state.
#include <gtest/gtest.h>

#include "game/EventCodes.h"
#include "game/commentary/Commentary.h"
#include "game/commentary/CommentaryDispatch.h"
#include "game/commentary/PlayTestGame.h"
#include "records/LeagueState.h"

namespace {

std::vector<int> Digits(const CGame& game) { return {game.EventDigits, game.EventDigits + 5}; }

TEST(CommentaryDispatch, KeyPromptAndSilentTypes) {
    struct Case {
        int Code;
        std::vector<int> Digits;
    };
    const std::vector<Case> cases = {
        {EVT_PAUSE, {0, 0, 0, 9, 9}},   // the key prompt, although its type part is the strikeout's
        {230000, {23, 0, 0, 0, 0}},     // unused type
        {530001, {53, 0, 0, 0, 1}},     // pinch runner with nobody on first: nothing to tell
        {640000, {64, 0, 0, 0, 0}},
        {730000, {73, 0, 0, 0, 0}},     // beyond the last type
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Code);
        PlayTestGame t;
        RunScripted(DrawScript(), [&] { ReportToCommentary(*t.game, c.Code); });
        EXPECT_TRUE(t.Lines().empty());
        EXPECT_EQ(Digits(*t.game), c.Digits);
        EXPECT_TRUE(t.game->CommentaryWindowOpen);
    }
}

TEST(CommentaryDispatch, EveryCommentedTypeHasItsWriter) {
    for (int type : {EVT_STRIKEOUT, EVT_SINGLE, EVT_DOUBLE, EVT_TRIPLE, EVT_HOME_RUN, EVT_GROUND_OUT, EVT_AIR_OUT,
                     EVT_RUNNER_ADVANCE, EVT_TRIPLE_PLAY, EVT_DOUBLE_PLAY, EVT_FORCE_AT_SECOND, EVT_DP_TRY_AT_SECOND,
                     EVT_FORCE_AT_THIRD, EVT_TAG_UP, EVT_STRETCH_OUT, EVT_FORCE_AT_HOME, EVT_RUNNERS_ON_THROW,
                     EVT_REACH_ON_ERROR, EVT_DROPPED_BALL_ERROR, EVT_THROWING_ERROR, EVT_BALK, EVT_THROW_TO_SECOND,
                     EVT_RUNNERS_HELD, EVT_FREE_BASE, EVT_RUNNER_HIT_BY_BALL, EVT_STEAL_SECOND, EVT_LINE_DOUBLE_PLAY,
                     EVT_STEAL_THIRD, EVT_MISPLAYED_HIT, EVT_SACRIFICE_BUNT, EVT_BUNT_FIELDERS_CHOICE, EVT_BUNT_FOR_HIT,
                     EVT_SQUEEZE, EVT_HIT_AND_RUN_MISSED, EVT_WILD_PITCH, EVT_PASSED_BALL, EVT_PICKOFF, EVT_BUNT_FOULS,
                     EVT_PITCHING_CHANGE, EVT_DEFENSIVE_CHANGE, EVT_PINCH_HITTER, EVT_PINCH_RUNNER, EVT_SCORING,
                     EVT_HALF_INNING_END, EVT_GAME_END, EVT_NEW_BATTER, EVT_BRAWL, EVT_INJURY, EVT_BUNT_STRIKEOUT})
        EXPECT_NE(FindCommentaryWriter(type), nullptr) << type;
    EXPECT_EQ(FindCommentaryWriter(EVT_BALK), &CommentNextPitch);
    for (int type : {-1, 2, 3, 10, 23, 64, 73, 99}) EXPECT_EQ(FindCommentaryWriter(type), nullptr) << type;
}

TEST(CommentaryDispatch, HiddenGameDrawsNothing) {
    PlayTestGame t;
    t.game->ShowOn(NullGameView());
    t.game->LastMovedRunner = t.runner1.get();
    RunScripted(DrawScript(), [&] { ReportToCommentary(*t.game, 133000); });
    EXPECT_TRUE(t.Lines().empty());
    EXPECT_FALSE(t.game->CommentaryWindowOpen);
}

TEST(CommentaryDispatch, EventsOfOnePlayShareTheWindow) {
    PlayTestGame t;
    t.game->LastMovedRunner = t.runner1.get();
    RunScripted(DrawScript().LastNameForm().LastNameForm(), [&] {
        ReportToCommentary(*t.game, 131000);
        ReportToCommentary(*t.game, 132000);
    });
    EXPECT_EQ(t.Lines(), (std::vector<std::string>{"Ames goes to second.", "Ames goes to third."}));
    EXPECT_EQ(t.game->CommentaryRow, 3);

    // The engine closes the window: the next event starts an empty one.
    t.game->CommentaryWindowOpen = false;
    t.game->CommentaryRow = 1;
    RunScripted(DrawScript().LastNameForm(), [&] { ReportToCommentary(*t.game, 133000); });
    EXPECT_EQ(t.Lines(), (std::vector<std::string>{"Ames scores."}));
}

TEST(CommentaryDispatch, HeldHalfSentenceDoesNotOutliveItsEvent) {
    PlayTestGame t;
    // An opening held back by one event...
    t.game->BattedBallKind = 1;
    RunScripted(DrawScript().Coin(true).Coin(true), [&] { AddFlyBallLine(*t.game); });
    EXPECT_TRUE(g_HasPendingCommentary);
    g_NoPendingCommentary = true;
    // ... is gone when the next event is commented.
    t.game->LastMovedRunner = t.runner1.get();
    RunScripted(DrawScript().LastNameForm(), [&] { ShowEventCommentary(*t.game, 131000); });
    EXPECT_FALSE(g_HasPendingCommentary);
    EXPECT_FALSE(g_NoPendingCommentary);
    EXPECT_EQ(t.Lines(), (std::vector<std::string>{"Ames goes to second."}));
}

TEST(CommentaryDispatch, StrikeoutWritersFollowTheCalledFlag) {
    // Called: the prefix coin comes before the pre-pitch lines; swinging has none.
    PlayTestGame t;
    t.game->RecordBook = nullptr;
    t.game->CalledThirdStrike = true;
    RunScripted(DrawScript().Coin(false).Append(PrePitchDraws()).Int(90, 100).Int(2, 20).Int(2, 30).Int(5, 6)
                    .LastNameForm(),
                [&] { ReportToCommentary(*t.game, 0); });
    EXPECT_EQ(t.Lines(), (std::vector<std::string>{kPrePitchLine, "right down the pipe...",
                                                   "and Baker heads back to the dugout..."}));
}

TEST(CommentaryPacing, PauseFollowsTheSpeed) {
    const int expected[] = {1000, 800, 600, 400, 200};
    for (int speed = 1; speed <= 5; ++speed) {
        g_League.PlayByPlaySpeed = speed;
        EXPECT_EQ(CommentaryPauseMilliseconds(), expected[speed - 1]) << speed;
    }
    // A speed from a foreign league file stays within the settings.
    g_League.PlayByPlaySpeed = -40;
    EXPECT_EQ(CommentaryPauseMilliseconds(), 1000);
    g_League.PlayByPlaySpeed = 90;
    EXPECT_EQ(CommentaryPauseMilliseconds(), 200);
    ResetLeagueState();
}

} // namespace
