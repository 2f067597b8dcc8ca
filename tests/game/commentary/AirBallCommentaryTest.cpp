// The fly-ball kit, air outs, errors, wild throws and runner advances.
#include <gtest/gtest.h>

#include "game/EventCodes.h"
#include "game/commentary/Commentary.h"
#include "game/commentary/PlayTestGame.h"

namespace {

// Returns a setup that stamps a fly ball onto the test game with the values captured by copy and
// marks the first event digit as an air out; the optional extra step runs last, so it can override
// anything set here.
std::function<void(PlayTestGame&)> Fly(int fielder, int zone, int depth, int kind, int difficulty,
                                       std::function<void(PlayTestGame&)> more = nullptr) {
    return [=](PlayTestGame& t) {
        t.game->PlayFielder = fielder;
        t.game->FlyBallDirection = zone;
        t.game->FlyBallDepth = depth;
        t.game->BattedBallKind = kind;
        t.game->PlayDifficulty = difficulty;
        t.game->EventDigits[0] = EVT_AIR_OUT;
        if (more) more(t);
    };
}

// Sets up a ground ball with difficulty 0 and a throw target of 3; any extra step runs afterwards,
// which is how the pitcher row switches the target to 4.
std::function<void(PlayTestGame&)> Grounder(int fielder, int zone, int kind, std::function<void(PlayTestGame&)> more = nullptr) {
    return [=](PlayTestGame& t) {
        t.game->PlayFielder = fielder;
        t.game->PlayDirection = zone;
        t.game->BattedBallKind = kind;
        t.game->PlayDifficulty = 0;
        t.game->ThrowTarget = 3;
        if (more) more(t);
    };
}

// Wraps a function on the game as a row's writer, so single line builders can be run without a
// full report.
std::function<void(PlayTestGame&)> Kit(std::function<void(CGame&)> steps) {
    return [steps](PlayTestGame& t) { steps(*t.game); };
}

// Report(kAirOut) drives the whole report for an air out, against the Kit writers that run single
// builders.
const int kAirOut = MakeEventCode(EVT_AIR_OUT);

TEST(FlyBallKit, OpeningAndDirection) {
    // Runs the opening and the depth line together, so the rows below see whether the two are
    // joined on one line or split.
    const auto openingAndDepth = Kit([](CGame& g) { AddFlyBallLine(g); AddFlyBallDepth(g); });
    // Each row gives a name, a setup, the writer, the draws it will receive in order, and the
    // lines expected; the third row expects nothing at all from direction 0.
    RunWriterCases({
        {"joined when shorter than 50", Fly(7, 2, 3, 1, 0), openingAndDepth, DrawScript().Coin(true).Coin(true),
         {"fly ball to deep left field..."}},
        {"exactly 50 makes two lines", Fly(9, 5, 2, 7, 0), openingAndDepth, DrawScript().Chain(3, 4).Coin(true),
         {"there's a sinking liner ...", "to shallow right-center..."}},
        {"a held opening without a direction is never shown", Fly(8, 0, 0, 1, 0), openingAndDepth,
         DrawScript().Coin(true).Coin(true), {}},
        {"second outfielder called off, sliding catch", Fly(8, 5, 2, 1, 1),
         Kit([](CGame& g) { AddFielderUnderIt(g); AddCatchLine(g); }),
         DrawScript().Coin(false).Coin(false).Int(6, 6).Int(2, 4).Int(4, 4).LastNameForm().Coin(true).LastNameForm()
             .Int(5, 8).Coin(true).Coin(true).Coin(false).Int(1, 10),
         {"here comes CF Cruz...", "also calling for it is Reyes...", "but Cruz waves him off...", "he slides...",
          "and a spectacular catch!", "Good hustle!"}},
    });
}

TEST(AirOutCommentary, Catches) {
    // Every full report here opens with the pre-pitch and swing lines, so their draws come first
    // through PitchAndSwingDraws.
    RunWriterCases({
        {"routine deep fly", Fly(8, 4, 3, 1, 0), Report(kAirOut),
         PitchAndSwingDraws().Coin(false).Coin(true).Coin(false).Coin(false).Int(2, 5).Coin(false).Chain(1, 4)
             .Coin(true).Chain(1, 2).Chain(0, 2).Int(8, 8),
         {kPrePitchLine, kSwingLine, "here is a flyball to deep center field...", "CF Cruz retreats easily...",
          "plenty of room...", "he looks up...", "and he pulls it down."}},
        {"pop-up behind the plate stands on its own line", Fly(2, 0, 0, 8, 0), Report(kAirOut),
         PitchAndSwingDraws().Coin(true).Coin(true).Coin(false).Int(3, 8),
         {kPrePitchLine, kSwingLine, "popped up...", "behind the plate...", "F2 Cobb is waiting for it...",
          "he has it."}},
        {"right back at the pitcher", Fly(1, 0, 0, 9, 0), Report(kAirOut),
         PitchAndSwingDraws().Chain(1, 5).Coin(false).Coin(false).Int(1, 5),
         {kPrePitchLine, kSwingLine, "it`s lined...", "right at the pitcher...",
          "Pitts just got the glove up to catch it.", "Nice reaction.", "These balls are really dangerous!"}},
        {"diving catch by the shortstop", Fly(6, 3, 0, 9, 1), Report(kAirOut),
         PitchAndSwingDraws().Int(2, 2000).Chain(0, 5).Coin(true).Coin(true).LastNameForm().Coin(false).Int(4, 10),
         {kPrePitchLine, kSwingLine, "line drive...", "between third and short...", "Short dives...",
          "and he makes a terrific catch!!", "That will make the highlight reel!"}},
        {"a home run taken away", Fly(9, 6, 3, 2, 2, [](PlayTestGame& t) {
             // Raises the right fielder's range at his own position to 5 before the play; this row
             // expects the leaping catch that robs the homer.
             t.fielders[POS_RIGHT_FIELD]->FieldingRange[POS_RIGHT_FIELD] = 5;
         }),
         Report(kAirOut),
         PitchAndSwingDraws().Chain(3, 4).Coin(false).Coin(true).Coin(false).Int(1, 4).Chain(2, 3).Int(1, 8)
             .Chain(3, 4).Coin(true).Coin(false).Coin(false).Coin(false).Int(1, 10).Coin(true),
         {kPrePitchLine, kSwingLine, "there's a shot...", "to deep right field...", "F9 Reyes has to hurry...",
          "he races back...", "Reyes is at the warning track...", "he leaps...", "WOW, HE HAS IT!",
          "He robbed Baker of a homer!!!", "That will make the highlight reel!"}},
    });
}

// Every row here reaches base on an error, and the closing line quotes the fielder's stored error
// count as it stands: 3 becomes "3rd" and 12 becomes "12th".
TEST(ErrorCommentary, ReachingOnErrors) {
    // Ground ball kind 0 to the shortstop: "ground ball to short...".
    const DrawScript toShort = PitchAndSwingDraws().Chain(1, 5).Coin(true).Coin(true).Coin(true).Coin(false).Int(1, 6);
    // The shared opening of the two shortstop rows; the draws in toShort produce exactly these
    // four lines.
    const std::vector<std::string> toShortLines = {kPrePitchLine, kSwingLine, "ground ball to short...",
                                                   "routine chance for F6 Short..."};
    // Appends a row's own lines to the shared opening; it captures toShortLines by reference,
    // which stays alive for the whole test.
    auto then = [&](std::initializer_list<const char*> tail) {
        std::vector<std::string> lines = toShortLines;
        lines.insert(lines.end(), tail.begin(), tail.end());
        return lines;
    };
    // Report codes 252003, 252014 and 252001 differ only in their last digits, and the rows tie
    // them to throws to third, home and first.
    RunWriterCases({
        {"the shortstop's third error counts this one",
         Grounder(6, 4, 0, [](PlayTestGame& t) { t.fielders[POS_SHORTSTOP]->FieldingByPosition[POS_SHORTSTOP].Errors = 3; }),
         Report(251000), DrawScript(toShort).Chain(3, 4).Int(3, 4).LastNameForm(),
         then({"he has it... but he drops it!!", "Short commits his 3rd error at SS this year."})},
        {"a throw to third gets away: the short verdict", Grounder(6, 4, 0), Report(252003),
         DrawScript(toShort).Int(1, 8).Coin(true).Coin(true),
         then({"he fields it...", "the throw to third...", "the throw is WAY off target...",
               "Charge an error to Short."})},
        {"pitcher throws it away going home",
         Grounder(1, 5, 5, [](PlayTestGame& t) {
             // Sends the throw home instead of the default target of 3.
             t.game->ThrowTarget = 4;
             // The pitcher's twelve errors reappear unchanged in the expected "12th error" line.
             t.fielders[POS_PITCHER]->FieldingByPosition[POS_PITCHER].Errors = 12;
         }),
         Report(252014),
         PitchAndSwingDraws().Coin(true).Coin(false).Chain(0, 3).Coin(false).Coin(false).Int(1, 6).Int(1, 8)
             .Coin(false).Coin(false).Int(3, 4).LastNameForm(),
         {kPrePitchLine, kSwingLine, "grounded hard...", "to the mound...", "routine chance for P  Pitts...",
          "he fields it...", "he is going home with it...", "he throws it away...", "Cobb cannot reach it...",
          "it rolls all the way to the backstop...", "that will be extra bases!",
          "Pitts commits his 12th error at P  this year."}},
        {"a bad throw to first is always safe", Grounder(5, 2, 2), Report(252001),
         PitchAndSwingDraws().Coin(true).Coin(false).Coin(true).Coin(true).Coin(false).Int(1, 6).Int(1, 8).Int(1, 8)
             .Int(2, 5).Coin(false).Int(2, 4),
         {kPrePitchLine, kSwingLine, "hit on the ground...", "to third...", "routine chance for F5 Thorne...",
          "he fields it...", "the throw to first...", "the throw is high...", "Foster leaps...", "he has it...",
          "Foster steps on the base...", "SAFE!!", "Bad throw!", "That is an error by Thorne."}},
        {"dropped fly in the postseason", Fly(7, 2, 0, 1, 0, [](PlayTestGame& t) { t.game->IsPostseasonGame = true; }),
         Report(260000),
         PitchAndSwingDraws().Coin(true).Coin(true).Coin(true).Coin(false).Int(5, 5).Coin(true).Int(4, 4).Int(2, 2),
         {kPrePitchLine, kSwingLine, "fly ball to left field...", "F7 Lane has a routine chance...",
          "and he DROPS it!! OOPS...", "That is an error by Lane."}},
    });
}

// LastMovedRunner picks which runner the throw and advance lines name.
TEST(ThrowAndAdvanceCommentary, WildThrowsAndRunners) {
    const auto runner = [](int base, int fielder) {
        return [=](PlayTestGame& t) {
            // Base 1 or 2 picks that runner and anything else picks the runner on third; the
            // fielder is set as given.
            t.game->LastMovedRunner = base == 1 ? t.runner1.get() : base == 2 ? t.runner2.get() : t.runner3.get();
            t.game->PlayFielder = fielder;
        };
    };
    // The first two rows differ in the units digit: 4 is named a throw home, and the second row's
    // name says every other digit goes to third.
    RunWriterCases({
        {"throw home", runner(3, 8), Report(270004), DrawScript().Coins({false, true, false, true}),
         {"they are sending Cole home...", "Cruz throws home...", "wild throw!!",
          "It goes all the way to the backstop...", "and the runners will advance!", "Charge an error to Cruz."}},
        {"any other units digit is a throw to third", runner(2, 9), Report(270001),
         DrawScript().Coins({true, false, true, false}),
         {"Boyd is going for third...", "Reyes is throwing to third...", "terrible throw!!",
          "It bounces into the dogout...", "and the runners will advance...", "That is an error by Reyes."}},
        {"runner scores by his nickname", [=](PlayTestGame& t) {
             // Reuses the plain runner setup and then gives him a nickname, which the single coin
             // picks over his name.
             runner(1, 0)(t);
             // The row expects "Speedy scores.", so the whole nickname fits the buffer.
             CopyToFixedBuffer("Speedy", t.runner1->Nickname);
         },
         Report(133000), DrawScript().Coin(true), {"Speedy scores."}},
        {"runner to second", runner(1, 0), Report(131000), DrawScript().LastNameForm(), {"Ames goes to second."}},
        {"thousands 0 says nothing", runner(1, 0), Report(130000), DrawScript(), {}},
        {"thousands 4 says nothing", runner(1, 0), Report(134000), DrawScript(), {}},
        {"close play", nullptr, Kit(AddClosePlayLine), DrawScript().Int(4, 5), {"it'll be close..."}},
    });
}

} // namespace
