// The ground-ball kit, ground outs, force plays, double and triple plays.
#include <gtest/gtest.h>

#include "game/EventCodes.h"
#include "game/commentary/Commentary.h"
#include "game/commentary/PlayTestGame.h"

namespace {

// A ground ball to a fielder in a zone, of a kind and difficulty.
std::function<void(PlayTestGame&)> Grounder(int fielder, int zone, int kind, int difficulty,
                                            std::function<void(PlayTestGame&)> more = nullptr) {
    // Returns a setup for a ground ball. The default throw target 3 leads to a throw to first in
    // these cases, and callers set 2 for a throw to second. The event's first digit is marked as a
    // ground out. `more` runs last, so it can override any of these, add runners or set flags.
    return [=](PlayTestGame& t) {
        t.game->PlayFielder = fielder;
        t.game->PlayDirection = zone;
        t.game->BattedBallKind = kind;
        t.game->PlayDifficulty = difficulty;
        t.game->ThrowTarget = 3;
        t.game->EventDigits[0] = EVT_GROUND_OUT;
        if (more) more(t);
    };
}

// Adapts one or more kit steps on the game into a case action, so single steps can be checked
// without a whole report.
std::function<void(PlayTestGame&)> Kit(std::function<void(CGame&)> steps) {
    return [steps](PlayTestGame& t) { steps(*t.game); };
}

// Fills all three bases with runner1, runner2 and runner3, so every runner is forced.
void LoadBases(PlayTestGame& t) {
    t.game->RunnerOnFirst = t.runner1.get();
    t.game->RunnerOnSecond = t.runner2.get();
    t.game->RunnerOnThird = t.runner3.get();
}

// When the draws hold the opening, "ground ball" joins the direction into one line, "ground ball
// to short...". The longer opening in the second case stays on its own line. The catcher's chance
// reads "no problem" even at difficulty 1. A slow ball kind 9 brings the charge lines, and the
// throw target picks "covers first" or "throws to second".
TEST(GroundBallKit, Steps) {
    RunWriterCases({
        {"held opening joined with the direction", Grounder(6, 4, 0, 0),
         Kit([](CGame& g) { AddGroundBallLine(g); AddGroundBallDirection(g); }),
         DrawScript().Chain(1, 5).Coin(true).Coin(true).Coin(true).Coin(false).Int(1, 6),
         {"ground ball to short...", "routine chance for F6 Short..."}},
        {"held opening too long to join", Grounder(4, 7, 0, 0),
         Kit([](CGame& g) { AddGroundBallLine(g); AddGroundBallDirection(g); }),
         DrawScript().Chain(2, 5).Coin(true).Chain(2, 3).Coin(true).Coin(false).Int(6, 6),
         {"he hits it on the ground ...", "into the hole, right side...", "F4 Sims should make the play..."}},
        {"catcher's chance is easy even when hard", Grounder(2, 5, 11, 1),
         Kit([](CGame& g) { AddGroundBallLine(g); AddGroundBallDirection(g); }),
         DrawScript().Int(5, 5).Int(3, 3).Coin(false).Coin(false).Coin(true).Coin(false).Int(3, 6).Int(2, 5).Int(1, 2),
         {"a brocken-bat grounder...", "in front of the plate...", "no problem for C  Cobb..."}},
        {"dribbler to the pitcher", Grounder(1, 5, 11, 0), Kit(AddGroundBallLine), DrawScript().Coin(false),
         {"a dribbler..."}},
        {"backhand by the shortstop", Grounder(6, 2, 3, 1), Kit(AddFielderCharges), DrawScript().Int(3, 4).Coin(true),
         {"backhanded stop..."}},
        {"slow ball: the fielder comes in", Grounder(5, 2, 9, 0), Kit(AddFielderCharges),
         DrawScript().Int(5, 5).LastNameForm().Int(6, 8), {"coming in is Thorne...", "he fields it cleanly..."}},
        {"first baseman with the pitcher covering", Grounder(3, 8, 2, 0, [](PlayTestGame& t) {
             // With the pitcher covering, the throw line names Pitts taking it at first.
             t.game->PitcherCoversFirst = true;
         }),
         Kit(AddThrowToFirst), DrawScript().Int(1, 8).Coin(true), {"he throws to Pitts who covers first..."}},
        {"throw to second by the first baseman", Grounder(3, 8, 2, 0, [](PlayTestGame& t) { t.game->ThrowTarget = 2; }),
         Kit(AddThrowToFirst), DrawScript().Int(1, 5).Coin(false), {"throws to second..."}},
        {"a close call at first", Grounder(6, 4, 5, 1, [](PlayTestGame& t) {
             // With ConvertedOutcome set, the throw to first becomes a close call with the
             // batter's protest. With Outs at 0 before the play, the closing line counts "out
             // number one".
             t.game->ConvertedOutcome = true;
             t.game->Outs = 0;
         }),
         Kit([](CGame& g) { AddThrowReceived(g, 1); }),
         DrawScript().Int(2, 20).Int(4, 5).Int(1, 5).Int(1, 5).Int(1, 20).Coin(false).Coin(true).Coin(false),
         {"it'll be close...", "OUT BY AN INCH!", "Baker really doesn`t like the call!",
          "Man, he took a hit away from Baker!!", "That`s out number one."}},
        {"runner retired at second", Grounder(6, 4, 5, 0, [](PlayTestGame& t) { t.game->RunnerOnFirst = t.runner1.get(); }),
         Kit([](CGame& g) { AddThrowReceived(g, 2); }), DrawScript().Coin(false), {"Ames is retired at second base"}},
    });
}

// A full ground-out report: PitchAndSwingDraws supplies the draws of the pitch and swing lines,
// and the kit steps follow. Each force sends the throw to the forced base and names the runner out
// there. The catcher's force at home with the bases loaded ends with his tag and no throw to
// first.
TEST(GroundOutCommentary, OutsAndForces) {
    RunWriterCases({
        {"looks the runner back, out at first", Grounder(6, 4, 2, 0, [](PlayTestGame& t) {
             // A runner on second adds "looks the runner back to second" before the throw to
             // first.
             t.game->RunnerOnSecond = t.runner2.get();
         }),
         Report(MakeEventCode(EVT_GROUND_OUT)),
         PitchAndSwingDraws().Int(2, 2000).Coin(false).Coin(false).Coin(true).Coin(false).Coin(false).Int(2, 6)
             .Int(2, 8).Int(3, 3).Int(5, 8).Int(2, 20).Int(1, 5).Coin(true).Coin(true),
         {kPrePitchLine, kSwingLine, "he hits it on the ground...", "to short...", "SS Short will have a play...",
          "he picks it up...", "F6 looks the runner back to second...", "throws to first...",
          "and Baker is out at first.", "Two down."}},
        {"first baseman tags the batter: nothing after the tag", Grounder(3, 8, 9, 0, [](PlayTestGame& t) {
             // The first baseman's own tag ends the play: no throw and no out count follow "he
             // tags Baker for the out".
             t.game->FirstBasemanTagsBatter = true;
         }),
         Report(MakeEventCode(EVT_GROUND_OUT)),
         PitchAndSwingDraws().Int(2, 2000).Coin(true).Coin(true).Coin(true).Coin(true).Coin(true).Coin(true)
             .LastNameForm().Int(5, 6).Int(1, 5).LastNameForm().Int(8, 8),
         {kPrePitchLine, kSwingLine, "grounded weakly to first...", "Foster has an easy chance...",
          "Foster comes in fast...", "he takes it in...", "he tags Baker for the out."}},
        {"the catcher's force at home never throws to first", Grounder(2, 5, 11, 0, LoadBases),
         Report(MakeEventCode(EVT_GROUND_OUT, 0, 0, 0, 2)),
         PitchAndSwingDraws().Int(2, 2000).Int(1, 5).Coin(false).Coin(true).Coin(false).Int(1, 6).Int(1, 2).Int(1, 8)
             .Coin(false),
         {kPrePitchLine, kSwingLine, "slow roller...", "in front of the plate...", "no problem for F2 Cobb...",
          "he fields it...", "and he tags Cole for the out."}},
        {"the ball off the pitcher", Grounder(6, 4, 2, 0), Report(MakeEventCode(EVT_GROUND_OUT)),
         PitchAndSwingDraws().Int(1, 2000).Chain(0, 5).Coin(true).Int(2, 3).Int(1, 5).Int(5, 5),
         {kPrePitchLine, kSwingLine, "it hits Pitts!!", "it bounces to Thorne...", "he picks it up...",
          "fires it to first...", "close play...", "He`s OUT!! What a strange play!", "Oh Man!"}},
        {"force at third", Grounder(5, 2, 0, 0, [](PlayTestGame& t) { t.game->RunnerOnSecond = t.runner2.get(); }),
         Report(MakeEventCode(EVT_FORCE_AT_THIRD)),
         PitchAndSwingDraws().Chain(4, 5).Coin(false).Coin(false).Coin(false).Coin(false).Int(6, 6).Int(3, 8)
             .Coin(true).Coin(true),
         {kPrePitchLine, kSwingLine, "here's a tapper...", "to the left side...", "3B Thorne should make the play...",
          "he has it...", "he simply steps on third-base...", "Boyd is out at third."}},
        {"force at home", Grounder(4, 6, 1, 0, LoadBases), Report(MakeEventCode(EVT_FORCE_AT_HOME)),
         PitchAndSwingDraws().Chain(0, 4).Coin(false).Coin(true).Coin(true).Coin(false).Int(1, 6).Int(1, 8)
             .Coin(false),
         {kPrePitchLine, kSwingLine, "it`s a ground ball...", "to second...", "routine chance for F4 Sims...",
          "he fields it...", "he throws home...", "Cole is out at home!!!"}},
        {"force at second throws where the engine aimed", Grounder(3, 8, 1, 0, [](PlayTestGame& t) {
             t.game->ThrowTarget = 2;
             t.game->RunnerOnFirst = t.runner1.get();
         }),
         Report(MakeEventCode(EVT_FORCE_AT_SECOND)),
         PitchAndSwingDraws().Chain(0, 4).Coin(false).Coin(false).Coin(true).Coin(false).Int(1, 6).Int(1, 8)
             .Int(1, 5).Coin(false).Coin(true),
         {kPrePitchLine, kSwingLine, "it`s a ground ball...", "to the right side...", "routine chance for F3 Foster...",
          "he fields it...", "throws to second...", "Ames is out at second."}},
    });
}

// A double-play ball: the fielder, the pivot man at second and a throw to second.
std::function<void(PlayTestGame&)> TwoChance(int fielder, int pivot, int zone, int kind) {
    // Returns a setup for a double-play ball: the fielder and the pivot man at second, an easy
    // chance, a throw to second, and runner1 forced from first. Batter speed 5 is the fast batter
    // that beats the relay, and one case lowers it to 3.
    return [=](PlayTestGame& t) {
        t.game->PlayFielder = fielder;
        t.game->CoveringFielder = pivot;
        t.game->PlayDirection = zone;
        t.game->BattedBallKind = kind;
        t.game->PlayDifficulty = 0;
        t.game->ThrowTarget = 2;
        t.game->RunnerOnFirst = t.runner1.get();
        t.batter->Speed = 5;
    };
}

// Each double-play case reports the same opening to the shortstop and differs only in how the
// relay ends. The other cases cover 5-4-3 around the horn, 1-2-3 home to first with the bases
// loaded, and an unassisted triple play off a liner.
TEST(DoublePlayCommentary, TriesDoubleAndTriplePlays) {
    // Ground ball kind 1 to the shortstop: opening, direction, chance, "they might
    // get two", fielding, throw to second.
    const DrawScript toShort = PitchAndSwingDraws().Chain(0, 4).Coin(false).Coin(false).Coin(true).Coin(false)
                                   .Int(3, 6).Int(4, 4).Int(3, 8).Int(2, 5);
    // These are the lines that toShort produces; they are shared by the three shortstop cases,
    // which append their own outcome.
    const std::vector<std::string> toShortLines = {kPrePitchLine,        kSwingLine,
                                                   "it`s a ground ball...", "to the left side...",
                                                   "no problem for F6 Short...", "they might get two here...",
                                                   "he has it...",         "and he flips the ball to second..."};
    // Copies the shared lines and appends the outcome lines of one case.
    auto withTail = [&](std::initializer_list<const char*> tail) {
        std::vector<std::string> lines = toShortLines;
        lines.insert(lines.end(), tail.begin(), tail.end());
        return lines;
    };
    // The first Coin after toShort picks "for out no. 1" or "for one". The Int(n, 3) after it
    // picks the fast batter, the pivot that cannot turn it, or the runner's slide.
    RunWriterCases({
        {"a fast batter beats the relay", TwoChance(6, 4, 4, 1), Report(176413),
         DrawScript(toShort).Coin(false).Int(1, 3).Coin(false).Coin(false).Coin(true).Coin(false),
         withTail({"for out no. 1...", "but they have no play on Baker,", "he was flying down the basepath...",
                   "but they got one."})},
        {"a slow batter: the pivot cannot turn it", [](PlayTestGame& t) { TwoChance(6, 4, 4, 1)(t); t.batter->Speed = 3; },
         Report(176413), DrawScript(toShort).Coin(true).Int(2, 3).Coin(false).Coin(true),
         withTail({"for one...", "but Sims cannot turn it,", "So they get just one."})},
        {"the runner breaks it up", TwoChance(6, 4, 4, 1), Report(176413),
         DrawScript(toShort).Coin(true).Int(3, 3).Coin(false),
         withTail({"for one...", "but that is all they get,", "Ames took 2B Sims out with a great slide!"})},
        {"around the horn", TwoChance(5, 4, 2, 3), Report(155020),
         PitchAndSwingDraws().Coin(true).Coin(false).Coin(true).Coin(true).Coin(false).Int(1, 6).Int(1, 4).Int(1, 8)
             .Int(2, 15).Int(1, 5).Coin(true).Int(2, 300).Coin(true).Int(1, 3).Int(2, 5).Coin(false).Coin(true),
         {kPrePitchLine, kSwingLine, "grounded...", "to third...", "routine chance for F5 Thorne...",
          "could be a double play...", "he fields it...", "the throw to second...", "Ames is out at second.",
          "Sims with the throw to first...", "OHH, a very close play...", "for number two!",
          "They go around the horn!"}},
        {"home to first", [](PlayTestGame& t) { TwoChance(1, 2, 5, 4)(t); LoadBases(t); }, Report(151023),
         PitchAndSwingDraws().Coin(false).Coin(false).Chain(2, 3).Coin(false).Coin(false).Int(1, 6).Coin(true)
             .Int(5, 8).Coin(false).Coin(false).Int(3, 5).Coin(true),
         {kPrePitchLine, kSwingLine, "he tags a hot grounder...", "right side of the mound...",
          "routine chance for P  Pitts...", "this might be two...", "he gloves it...", "quick throw to home for one...",
          "Cole is out at home!!!", "hard throw to first by Cobb...", "here is a close call...", "out!!!",
          "My goodness! Great play!"}},
        {"unassisted triple play off a liner", [](PlayTestGame& t) {
             // A liner by kind 9 to the second baseman with runners on first and second. Fly
             // direction 5 and depth 0 give "over the second baseman", and the fielder steps on
             // second and tags Ames.
             TwoChance(4, 6, 5, 9)(t);
             t.game->RunnerOnSecond = t.runner2.get();
             t.game->FlyBallDirection = 5;
             t.game->FlyBallDepth = 0;
         },
         Report(140002),
         PitchAndSwingDraws().Chain(0, 5).Coin(true).Coin(true).Coin(true).Coin(false).Coin(true).Int(5, 10)
             .Coin(false),
         {kPrePitchLine, kSwingLine, "line drive...", "over the second baseman...", "Sims jumps...", "and he has it!",
          "The runners are WAY too far off the bases...", "he steps on second for number two...",
          "now he goes after Ames...", "and he tags him!!!", "TRIPLE PLAY!! Unbelievable!!",
          "An unassisted triple play by Sims!! WOW.", "What a play!?", "That will definitely make the highlight reel!"}},
    });
}

} // namespace
