// Names, exclamations, the swing line, the pre-pitch lines and the balk.
#include <gtest/gtest.h>

#include "game/EventCodes.h"
#include "game/commentary/Commentary.h"
#include "game/commentary/PlayTestGame.h"

namespace {

struct NameCase {
    const char* Name;
    const char* Nickname;
    DrawScript Draws;
    const char* Expected;
};

// Each row checks a form of GetCommentaryName against its draws: with an empty nickname a ten-way
// draw of 1 gives "Tom", while 2 leads to a second ten-way draw where 2 gives "Tom Baker" and 3
// gives "Baker"; with a nickname a coin comes first, and true takes the nickname.
TEST(CommentaryNames, FormsAndTheirDraws) {
    const std::vector<NameCase> cases = {
        {"first name", "", DrawScript().Int(1, 10), "Tom"},
        {"full name", "", DrawScript().Int(2, 10).Int(2, 10), "Tom Baker"},
        {"last name", "", DrawScript().Int(2, 10).Int(3, 10), "Baker"},
        {"nickname", "Ace", DrawScript().Coin(true), "Ace"},
        {"nickname passed over", "Ace", DrawScript().Coin(false).Int(1, 10), "Tom"},
    };
    // A fresh player per case keeps one case's nickname from reaching the next, and RunScripted
    // fails the case if GetCommentaryName uses more or fewer draws than its script holds.
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Position 8 only fills GamePosition and gives PlayerId 108; the name checks depend on the
        // first and last names alone.
        auto player = PlayTestGame::MakePlayer("Tom", "Baker", 8);
        CopyToFixedBuffer(c.Nickname, player->Nickname);
        std::string name;
        RunScripted(c.Draws, [&] { name = GetCommentaryName(player.get()); });
        EXPECT_EQ(name, c.Expected);
    }
    // A missing player has no name and costs nothing.
    RunScripted(DrawScript(), [] { EXPECT_EQ(GetCommentaryName(nullptr), ""); });
}

TEST(CommentaryKit, ExclamationsAndSwings) {
    // Wraps a writer that takes a CGame& into the PlayTestGame& callable that WriterCase::Act
    // expects; the function pointer is captured by value, so the lambda stays valid after `call`
    // returns.
    const auto call = [](void (*f)(CGame&)) { return [f](PlayTestGame& t) { f(*t.game); }; };
    // Chain(i, 5) scripts i false coins and then one true coin, except for the last index 4, which
    // takes four false coins and no true one: Chain(2, 5) is false, false, true. A row adds
    // name-form draws only where the chosen phrase names the batter.
    RunWriterCases({
        {"exclamation", nullptr, call(AddExclamation), DrawScript().Int(3, 5), {"My, oh my!"}},
        {"batter swings", nullptr, call(AddSwingLine), DrawScript().Chain(0, 5).LastNameForm(), {"Baker swings..."}},
        {"third link names him again", nullptr, call(AddSwingLine), DrawScript().Chain(2, 5).FullNameForm(),
         {"Tom Baker swings..."}},
        {"a swing", nullptr, call(AddSwingLine), DrawScript().Chain(3, 5), {"a swing..."}},
        {"all coins false", nullptr, call(AddSwingLine), DrawScript().Chain(4, 5).LastNameForm(),
         {"Baker swings at it..."}},
    });
}

// Each row starts from the fixture: the away side batting, one out, a batter already up twice and
// an introduced pitcher, so any extra line comes from the row's own setup.
TEST(PrePitchCommentary, OutsCountDeliveryAndBalk) {
    const auto nextPitch = [](PlayTestGame& t) { CommentNextPitch(*t.game); };
    RunWriterCases({
        {"balk from the stretch",
         [](PlayTestGame& t) { t.game->RunnerOnFirst = t.runner1.get(); },
         Report(MakeEventCode(EVT_BALK)),
         // no introduction; "There" + one out; count "0-0"; any delivery (a balk
         // takes 8); wind-up 1 from the stretch; the call
         DrawScript().Coin(false).Coin(true).Int(2, 2).Int(16, 16).Int(1, 3).LastNameForm().Coin(true),
         {"There is 1 out.", "The count is 0-0...", "Pitts from the stretch...", "here it comes...",
          "but the ump calls a balk!"}},
        {"full count, two down, pitchout, only a runner on first",
         [](PlayTestGame& t) {
             // Two outs and a 3-2 count give "2 down" and "3-2", and the pitchout tactic with only
             // a runner on first brings out the runner-going and pitchout lines.
             t.game->Outs = 2;
             t.game->Balls = 3;
             t.game->Strikes = 2;
             t.game->RunnerOnFirst = t.runner1.get();
             t.game->PitchingTactic = TACTIC_PITCH_OUT;
         },
         Report(MakeEventCode(EVT_RUNNERS_HELD)),
         // "down"; "There"; "3-2"; delivery 12; glare: the batter's name
         // drawn before the pitcher's; the runner goes; then "nobody moved" 2
         DrawScript().Coin(false).Coin(false).Coin(true).Int(2, 2).Int(13, 16).Int(6, 6).LastNameForm().FullNameForm()
             .LastNameForm().Int(2, 4),
         {"There are 2 down.", "The count is 3-2...", "F1 Pitts glares at Baker, works...", "Ames is going...",
          "it's a pitchout!", "But it doesn't work this time."}},
        {"leadoff batter, nobody out: introduced, no outs line, count to the batter",
         [](PlayTestGame& t) {
             // No outs means no outs line is written, and 1-2 is quoted in the count line
             // addressed to the batter.
             t.game->Outs = 0;
             t.game->Balls = 1;
             t.game->Strikes = 2;
         },
         nextPitch,
         // the introduction: opening replaced by the leadoff phrase, the name
         // line with the prefix of an empty lineup spot
         DrawScript().Coin(false).Int(1, 6).Coin(true).Coin(false).Int(1, 2).Coin(true).Coin(true).Int(1, 2).Int(5, 16)
             .LastNameForm(),
         {"Leading off for Rivertown...", "Leading off for Rivertown... Tom Baker.", "Here is the 1 and 2 pitch to Baker..."}},
        {"no count line on 0-0 for deliveries 12 to 15", nullptr, nextPitch,
         DrawScript().Coin(false).Coin(false).Int(1, 2).Int(16, 16).Int(3, 9).LastNameForm(),
         {"Pitts throws..."}},
        {"payoff pitch", [](PlayTestGame& t) { t.game->Balls = 3; t.game->Strikes = 2; }, nextPitch,
         DrawScript().Coin(false).Coin(false).Int(1, 2).Int(1, 16),
         {"The count is 3 and 2...", "the payoff pitch..."}},
    });
}

} // namespace
