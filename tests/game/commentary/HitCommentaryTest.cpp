// Singles, doubles, triples, home runs and the plays of runners and throws.
#include <gtest/gtest.h>

#include "game/EventCodes.h"
#include "game/commentary/Commentary.h"
#include "game/commentary/PlayTestGame.h"

namespace {

// The play description the engine leaves before it reports a hit.
struct Play {
    int Fielder = 0, Direction = 0, Zone = 0, Depth = 0, Kind = 0, Difficulty = 0, Covering = 0;
};

// Returns a setup that copies every field of p onto the game: Zone goes to FlyBallDirection and
// Depth to FlyBallDepth. p and more are captured by value, so the setup stays usable after Set
// returns.
std::function<void(PlayTestGame&)> Set(Play p, std::function<void(PlayTestGame&)> more = nullptr) {
    return [=](PlayTestGame& t) {
        t.game->PlayFielder = p.Fielder;
        t.game->PlayDirection = p.Direction;
        t.game->FlyBallDirection = p.Zone;
        t.game->FlyBallDepth = p.Depth;
        t.game->BattedBallKind = p.Kind;
        t.game->PlayDifficulty = p.Difficulty;
        t.game->CoveringFielder = p.Covering;
        // ThrowTarget is 3 in every case built with Set. A case that needs another target has to
        // change it inside more.
        t.game->ThrowTarget = 3;
        // more runs last, so it can add to or overwrite anything assigned above; the
        // pitcher-batter and runner cases rely on this. A null more leaves the setup unchanged.
        if (more) more(t);
    };
}

// Cases whose draws begin with PitchAndSwingDraws expect the pre-pitch and swing lines first, so
// this puts kPrePitchLine and kSwingLine ahead of the given lines. Cases built on a bare
// DrawScript list their lines directly and do not use it.
std::vector<std::string> Pitched(std::initializer_list<const char*> lines) {
    std::vector<std::string> all = {kPrePitchLine, kSwingLine};
    all.insert(all.end(), lines.begin(), lines.end());
    return all;
}

// The singles cases cover the hard grounder, the converted ground ball and the looper with no
// zone. They also cover the ball dropping in front of the fielder, the ball hitting the pitcher
// and the beaten throw. The report codes in this test run from 41050 to 43040.
TEST(SingleCommentary, Tellings) {
    // Each case gives, in order, a name, a setup, the action under test (here a Report with an
    // event code), the scripted draws, and the exact lines expected. The draws are listed in the
    // sequence the telling consumes them, so adding or removing a line usually means changing the
    // script too.
    RunWriterCases({
        {"hard-hit ground single: three lines and no more", Set({.Fielder = 6, .Direction = 3, .Covering = 7}),
         Report(41060),
         PitchAndSwingDraws().Int(1, 4).Int(2, 4).Int(2, 5).Coin(false).Chain(1, 3).Int(5, 8),
         Pitched({"it`s a base-hit...", "a hard grounder to the hole in left...",
                  "that one was out of the reach of Short..."})},
        {"ground single a better fielder would have had, cut off",
         Set({.Fielder = 5, .Direction = 1, .Kind = 4, .Covering = 7}, [](PlayTestGame& t) { t.game->ConvertedOutcome = true; }),
         Report(41050),
         PitchAndSwingDraws().Int(3, 4).Coin(true).Coin(false).Coin(true).Coin(true).Coin(false).Int(2, 5)
             .Coin(true).Coin(false).Int(3, 4).Coin(false).Coin(false),
         Pitched({"hit hard on the ground...", "down the third-base line...", "tough chance for F5 Thorne...",
                  "it bounces into left field for a base-hit.", "A fielder with more range would have made that play!",
                  "Lane cut that one off nicely."})},
        {"looper without a zone: no direction, no fielder", Set({.Fielder = 8}), Report(42000),
         PitchAndSwingDraws().Int(80, 100).Coin(true).Coin(true).Int(1, 3).Coin(true).Coin(true).Coin(false)
             .LastNameForm(),
         Pitched({"line drive...", "it falls in...", "a good hit for Baker."})},
        {"falls in front of the fielder", Set({.Fielder = 7, .Zone = 3, .Depth = 2}), Report(42000),
         PitchAndSwingDraws().Int(20, 100).Chain(1, 5).Coin(false).Coin(true).Coin(false).Int(3, 4).Int(2, 2)
             .Int(2, 10).Coin(true).Coin(false),
         Pitched({"it`s lined...", "to shallow left-center...", "that`s trouble for F7 Lane...", "he is running fast...",
                  "but it drops in front of F7 Lane.", "that's a single!"})},
        {"the ball that hurts the pitcher is always told", Set({.Fielder = 1}), Report(43009),
         PitchAndSwingDraws().Int(2, 300).Chain(4, 5).Coin(true).Int(1, 3),
         Pitched({"he laces a liner...", "it hits Pitts!!", "it bounces to Sims...", "he picks it up...",
                  "but he has no play.", "An infield-hit for Baker!"})},
        {"infield hit beats the throw", Set({.Fielder = 4, .Direction = 6, .Kind = 8}), Report(43040),
         PitchAndSwingDraws().Int(2, 300).Coins({false, false, false, false, false}).Int(1, 5).Coin(false).Int(3, 5)
             .LastNameForm().Int(7, 8).Int(1, 3).Int(1, 8).Coin(true).Int(1, 4).Int(5, 5).Coin(true).Coin(false),
         Pitched({"it`s bounced slowly...", "to the right side...", "a difficult task for 2B Sims...",
                  "Sims charges it...", "he is up with it...", "snap throw to first...", "REAL close call...", "SAFE!!!",
                  "That is a single."})},
    });
}

// The two throw-to-second cases both use report 420000 with Fielder 9. They start from a bare
// DrawScript, so their expected lines carry no pitch or swing prefix.
TEST(ExtraBaseHitCommentary, DoublesTriplesAndTheThrowIn) {
    RunWriterCases({
        {"ground-rule double ends the telling", Set({.Fielder = 8, .Zone = 4, .Depth = 3, .Kind = 2, .Difficulty = 4}),
         Report(51000),
         PitchAndSwingDraws().Coin(true).Coin(true).Coin(true).Coin(false).Int(2, 4).Coin(true).Coin(false),
         Pitched({"hit hard to deep center field...", "a long run for F8 Cruz...", "he is going back...",
                  "it is over his head...", "and it bounces over the wall...", "man, a ground-rule double!!"})},
        {"double down the first-base line", Set({.Fielder = 9, .Kind = 5}), Report(52200),
         PitchAndSwingDraws().Int(2, 3).Coin(false).Coin(true).Coin(false).Coin(false).Coin(true).Coin(false)
             .LastNameForm(),
         Pitched({"it is a hard grounder...", "down the first-base line...", "it`s out of the reach of Foster...",
                  "it is down into the corner...", "Baker is going for two..."})},
        {"close play on the throw to second", Set({.Fielder = 9}), Report(420000),
         DrawScript().Int(1, 10).Coin(false).Coin(false).LastNameForm().Coin(true).Coin(true).Int(1, 5).Coin(true),
         {"Reyes with a long throw to second...", "Baker with a head-first slide...", "the tag...", "close play...",
          "Safe!!"}},
        {"no throw to second", Set({.Fielder = 9}), Report(420000), DrawScript().Int(8, 10).Coin(false).Coin(true),
         {"F9 Reyes just brings it back in...", "Baker coasts into second standing up."}},
        {"triple down the right-field line: relay and a close play", Set({.Fielder = 9, .Kind = 6}), Report(62200),
         PitchAndSwingDraws().Coins({true, false, false, false, true, true, false, true, false}).Int(2, 5),
         Pitched({"sharp grounder...", "down the first-base line...", "it is out of the reach of Foster...",
                  "it rolls all the way into the corner...", "Baker is around second...", "he is going for three...",
                  "Reyes gets it and throws it in...", "Sims with the relay...", "Baker slides...", "the tag...",
                  "OHH, a very close play...", "SAFE!!! Triple!"})},
        {"triple into the left-center gap", Set({.Fielder = 8, .Zone = 8, .Depth = 3, .Kind = 9, .Difficulty = 2}),
         Report(61883),
         PitchAndSwingDraws().Chain(2, 5).Coins({false, false, false}).Int(4, 4).Chain(1, 3).Coins({true, true, true})
             .LastNameForm().Coins({false, true, true, true, false, false}),
         Pitched({"he sends it on a line...", "to the gap in left-center...", "very tough play for CF Cruz...",
                  "he goes back...", "but he has no play...", "it rolls to the wall...", "Baker is around second...",
                  "he is heading for third...", "Cruz throws it to third...", "Short with the relay...",
                  "it will be late...", "and Baker has a triple!!!"})},
    });
}

// In the first case, more marks the batter as a pitcher after Set has run, so the pitcher remark
// is expected as the final line.
TEST(HomeRunCommentary, Tellings) {
    RunWriterCases({
        {"over the fence by a pitcher, with a leap",
         Set({.Fielder = 8, .Zone = 4, .Kind = 1}, [](PlayTestGame& t) { t.batter->IsPitcher = 1; }), Report(74080),
         PitchAndSwingDraws().Coins({false, false, true, false, false}).Chain(2, 3).Int(2, 10000).Int(3, 10)
             .Coins({true, true, false}),
         Pitched({"here is a flyball...", "to deep center field...", "CF Cruz races back...", "Cruz is at the track...",
                  "he leaps...", "but it is over the wall!!", "HOMERUN!!", "Hey, pitchers aren`t supposed to do this!"})},
        {"blast 8 ends without an exclamation", Set({.Fielder = 7, .Zone = 1, .Depth = 3, .Kind = 2}), Report(71170),
         PitchAndSwingDraws().Int(8, 14),
         Pitched({"there is a drive...", "down the left field line...", "oh man, lets watch this one...", "going...",
                  "going...", "GONE!!!"})},
        {"inside the park", Set({.Fielder = 8, .Zone = 3, .Kind = 2}), Report(73081),
         PitchAndSwingDraws().Coins({true, false, false, true, false}).Int(1, 4).Chain(0, 3).Int(5, 5),
         Pitched({"hit hard...", "to deep left-center...", "F8 Cruz has to hurry...", "he is going back...",
                  "he dives...", "but he has no play...", "Baker is on his way to third...",
                  "the ball takes a tricky hop at the wall...", "Baker is around third...",
                  "Cruz finally gets it and throws home...", "but it is late!!! Inside-the-park-homer!!", "Oh Man!"})},
    });
}

// The cases sit on both sides of the thresholds 400/401, 430/431 and 450/451. At 400 feet with a
// false coin nothing is written, and 401 gets a line even on a false coin. The exclamation line
// appears from 431. At 451 the tape-measure line is added before the exclamation.
TEST(HomeRunCommentary, DistanceLine) {
    // distance(feet) returns a setup that stores feet as HomeRunDistance. Each case gets its own
    // lambda with its value captured.
    const auto distance = [](int feet) {
        return [feet](PlayTestGame& t) { t.game->HomeRunDistance = feet; };
    };
    // The action here is a direct call to AddHomeRunDistance rather than a Report, so only the
    // distance lines are expected.
    const auto add = [](PlayTestGame& t) { AddHomeRunDistance(*t.game); };
    RunWriterCases({
        {"400 feet on a false coin: nothing", distance(400), add, DrawScript().Coin(false), {}},
        {"401 feet always", distance(401), add, DrawScript().Coin(false).Int(4, 5), {"How far did it go ? 401 feet!"}},
        {"430 feet: no exclamation", distance(430), add, DrawScript().Coin(true).Int(3, 5),
         {"This one is measured at 430 feet."}},
        {"431 feet: an exclamation", distance(431), add, DrawScript().Coin(false).Int(1, 5).Int(2, 5),
         {"That ball landed about 431 feet from home plate!", "WOW!"}},
        {"450 feet: no tape-measure line", distance(450), add, DrawScript().Coin(false).Int(5, 5).Int(5, 5),
         {"The distance on that one is 450 feet.", "Oh Man!"}},
        {"451 feet: tape measure, then the exclamation", distance(451), add,
         DrawScript().Coin(true).Int(2, 5).Chain(1, 3).Int(3, 5),
         {"That one travelled 451 feet.", "MAN, that is a loooong way!", "My, oh my!"}},
    });
}

// Runner plays are told from a bare DrawScript. The two stretching cases at the end are whole
// hits, so they use the pitched draws and Pitched.
TEST(RunnerThrowCommentary, TagUpsThrowsAndStretches) {
    // runner(base, p) builds the play with Set and then names the runner who moved. Because this
    // is done in Set's more step, it happens after the play fields are written.
    const auto runner = [](int base, Play p) {
        return Set(p, [base](PlayTestGame& t) {
            // Only base 2 selects runner2; any other value selects runner3.
            t.game->LastMovedRunner = base == 2 ? t.runner2.get() : t.runner3.get();
        });
    };
    RunWriterCases({
        {"an injury on the play makes the collision", [&](PlayTestGame& t) {
             // The runner setup is applied first and InjuryOnPlay is set afterwards. The expected
             // telling for this flag has the catcher knocked down and the ball loose.
             runner(3, {.Fielder = 9})(t);
             t.game->InjuryOnPlay = true;
         },
         Report(201010), DrawScript().Coin(true).Int(3, 3).Int(50, 100).Coins({false, true, false}).Int(1, 5),
         {"Cole is tagging up...", "Reyes throws home...", "the throw is there in plenty of time...", "Cobb has it...",
          "Cole knocks him down...", "and the ball is loose!!!", "he is SAFE!!!", "Holy Cow!!"}},
        {"thrown out at third: no relay line", runner(2, {.Fielder = 9, .Covering = 6}), Report(202001),
         DrawScript().Coins({false, true, true, false, true, false, true, true, false}),
         {"they are sending Boyd to third...", "Reyes throws to third...", "Thorne takes it...", "Boyd slides...",
          "the tag...", "Out!!!", "Good throw there by F9 Reyes!"}},
        {"scores without a throw", runner(3, {.Fielder = 7}), Report(200000), DrawScript().Coins({true, false}),
         {"Cole is going home...", "he will score without a throw."}},
        {"relay home, too late", runner(3, {.Fielder = 9, .Covering = 4}), Report(201000),
         DrawScript().Coins({false, false}).Int(2, 3).Int(2, 100).Coins({true, false}),
         {"they are sending Cole home...", "Reyes is throwing home...", "Sims with the relay...", "Cobb takes it...",
          "but too late, the runner is already by him...", "Cole crosses the plate..."}},
        {"runner from first safe at second on the throw home", [&](PlayTestGame& t) {
             // The runner on third is set up first, and the runner on first is added afterwards.
             // That runner is the source of the lines about going for second on the throw home.
             runner(3, {.Fielder = 7, .Covering = 6})(t);
             t.game->RunnerOnFirst = t.runner1.get();
         },
         Report(240041), DrawScript().Coins({true, false, true, true}).Chain(2, 3).Coins({false, true, false, true})
             .Int(3, 5).Coins({true, true}),
         {"Cole is going home...", "Lane is throwing home...", "There`s no chance to get him.",
          "Ames is going for second...", "Short cuts it off...", "off-balance throw to second...", "Sims has it...",
          "the slide...", "Sims put the tag on...", "here is a close call...", "SAFE!!!", "That was close..."}},
        {"stretching a single: two blanks in the call", Set({.Fielder = 9, .Zone = 6, .Kind = 1}), Report(212000),
         PitchAndSwingDraws().Coins({true, false, true, false}).Int(1, 5)
             .Coins({true, false, true, false, true, false, false}),
         Pitched({"fly ball...", "to right field...", "F9 Reyes is there...", "it drops in...",
                  "Reyes cuts it off nicely...", "Baker is going for two...", "Reyes picks it up...",
                  "long throw to second...", "Baker slides...", "the tag...", "He is  OUT!! Hell of throw!"})},
        {"stretching a double down the line", Set({.Fielder = 7, .Kind = 5}), Report(213000),
         PitchAndSwingDraws().Coins({true, true, true, true}).LastNameForm().Coins({false, true}).LastNameForm()
             .Coins({false, true, false}),
         Pitched({"grounded hard...", "down the third-base line...", "Thorne cannot reach it...",
                  "it rolls all the way into the corner...", "Baker is around second...", "he is heading for third...",
                  "Lane throws it to third...", "Baker slides...", "the tag...", "Out!!! Great play!"})},
    });
}

} // namespace
