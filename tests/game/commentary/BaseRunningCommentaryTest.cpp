// Steals, bunts, the missed hit-and-run, wild pitches and passed balls, the
// rare outs of a runner, walks and hit batsmen, and pickoffs.
#include <gtest/gtest.h>

#include "game/EventCodes.h"
#include "game/commentary/Commentary.h"
#include "game/commentary/CommentaryWriters.h"
#include "game/commentary/PlayTestGame.h"

namespace {

using Setup = std::function<void(PlayTestGame&)>;

// Puts the pre-pitch line ahead of a row's own lines, for rows whose draws start with
// PrePitchDraws.
std::vector<std::string> Pitched(std::initializer_list<const char*> lines) {
    std::vector<std::string> all = {kPrePitchLine};
    all.insert(all.end(), lines.begin(), lines.end());
    return all;
}

// Runners on the bases (1 first, 2 second, 3 third) and more set-up.
Setup On(std::initializer_list<int> bases, Setup more = nullptr) {
    // Places runner1, runner2 and runner3 on the bases listed and ignores any other number; the
    // extra step runs after the runners are set, so it can change their speed or records.
    return [=](PlayTestGame& t) {
        for (int base : bases) {
            if (base == 1) t.game->RunnerOnFirst = t.runner1.get();
            if (base == 2) t.game->RunnerOnSecond = t.runner2.get();
            if (base == 3) t.game->RunnerOnThird = t.runner3.get();
        }
        if (more) more(t);
    };
}

// Gives the catcher 4 runners thrown out in 12 attempts and a stored rate of 4 / 12, about 0.333;
// the first pitchout row quotes it as "4 of 12" and "33.3 %".
void CatcherRecord(PlayTestGame& t) {
    FieldingLine& line = t.fielders[POS_CATCHER]->FieldingByPosition[POS_CATCHER];
    line.RunnersThrownOut = 4;
    line.StolenBaseAttempts = 12;
    line.ThrowOutPct = 4.0 / 12.0;
}

TEST(StealCommentary, StealsOfSecond) {
    // The code 281000 with a runner on first names him, while the last row shows the same code
    // saying nothing with nobody on first.
    RunWriterCases({
        {"stolen in a close play; a runner left over from an earlier play is not named",
         On({1}, [](PlayTestGame& t) {
             // LastMovedRunner points at the runner on third, but only Ames, the runner on first,
             // appears in the expected lines.
             t.game->LastMovedRunner = t.runner3.get();
             t.game->CoveringFielder = POS_SHORTSTOP;
             // With a ball in the count the rows expect "the pitch is a ball..."; rows that leave
             // PitchBalls unset expect a strike.
             t.game->PitchBalls = 1;
             t.runner1->Speed = 2;
             // The stored 12 steals are quoted unchanged as steal no. 12, so the count already
             // includes this one.
             t.runner1->SeasonBatting.StolenBases = 12;
         }),
         Report(281000),
         PrePitchDraws().Coin(true).Coin(false).Int(1, 3).Coins({true, true, true, false, true, true}).Int(2, 5)
             .Coins({false, true, true}).Int(2, 3),
         Pitched({"Ames is going...", "the pitch is a ball...", "F2 Cobb fires to second...", "Short takes it on a hop...",
                  "the slide...", "F6 Short puts on the tag...", "OHH, a very close play...", "he is SAFE!!!",
                  "Good slide.", "That`s steal no. 12 for Ames."})},
        {"an easy steal in the postseason quotes the postseason count",
         On({1}, [](PlayTestGame& t) {
             // In a postseason game the line quotes the postseason count, 3, as "3rd", and the
             // season count is not used.
             t.game->IsPostseasonGame = true;
             t.runner1->Speed = 4;
             t.runner1->PostseasonBatting.StolenBases = 3;
         }),
         Report(281000), PrePitchDraws().Coin(false).Coin(true).Int(1, 3).Coin(true).Coin(false).Int(2, 3),
         Pitched({"Ames is going for second...", "the pitch is a strike...", "the throw down to second...",
                  "but too late...", "Al Ames steals it easily...", "That`s his 3rd steal of the postseason."})},
        {"caught on a pitchout: no pitch line, the catcher's record with its percentage",
         On({1}, [](PlayTestGame& t) {
             // A pitchout adds "it's a pitchout!" after the pre-pitch line, and this steal of
             // second has no "the pitch is..." line.
             t.game->PitchingTactic = TACTIC_PITCH_OUT;
             // The second baseman covering is what makes the line read "F4 Sims takes it...".
             t.game->CoveringFielder = POS_SECOND_BASE;
             t.runner1->Speed = 5;
             // With the catcher's record set, this row's out ends with the count and the
             // percentage.
             CatcherRecord(t);
         }),
         Report(282000),
         PrePitchDraws().Coin(true).Coin(true).Coins({true, false, true, true, false, false, true, false}).Int(1, 2)
             .Coin(false).Coin(true),
         {kPrePitchLine, "it's a pitchout!", "Ames is going...", "the throw down to second...", "F4 Sims takes it...",
          "Al Ames slides...", "the tag...", "OUT!!!", "Cobb gunned down 4 of 12 base stealers.", "That`s 33.3 %"}},
        {"no jump on a hit-and-run: the line stands alone",
         On({1}, [](PlayTestGame& t) { t.game->OffensiveTactic = TACTIC_HIT_AND_RUN; }), Report(280000), PrePitchDraws(),
         Pitched({"Ames will not get a good jump here."})},
        {"the throw into center field: no count", On({1}), Report(281001),
         PrePitchDraws().Coin(true).Coin(true).Coin(true).Coin(false),
         Pitched({"Ames is going...", "the pitch is a strike...", "the throw down to second...", "terrible throw!!",
                  "It`s into center field...", "and Ames goes over to third.", "That is an error by Cobb."})},
        {"nobody on first: nobody is named", nullptr, Report(281000), DrawScript(), {}},
    });
}

TEST(StealCommentary, StealsOfThird) {
    // Codes in the 300000s cover third; 301010 and 301011 are double steals and 302000 a runner
    // caught at third.
    RunWriterCases({
        {"double steal, easy, and the trailing runner takes second",
         On({1, 2}, [](PlayTestGame& t) {
             // A runner on second with 7 stored steals; "He has stolen 7 bases this year." quotes
             // the count unchanged.
             t.game->PitchBalls = 1;
             t.runner2->Speed = 5;
             t.runner2->SeasonBatting.StolenBases = 7;
         }),
         Report(301010), PrePitchDraws().Coin(false).Int(1, 3).Coins({true, true, true}).Int(1, 3),
         Pitched({"the runners are going...", "the pitch is a ball...", "F2 Cobb fires to third...", "but too late...",
                  "Bo Boyd slides safely into third...", "He has stolen 7 bases this year.", "Ames takes second."})},
        {"caught at third on a pitchout, which keeps its pitch line",
         On({2}, [](PlayTestGame& t) {
             // This pitchout keeps its "the pitch is a strike..." line, and the catcher's record
             // is quoted as a count only, with no percentage.
             t.game->PitchingTactic = TACTIC_PITCH_OUT;
             CatcherRecord(t);
         }),
         Report(302000),
         PrePitchDraws().Coins({false, true, false, false, false, true, true}).Int(1, 5).Coins({false, true, true})
             .Int(2, 2).Coin(true),
         {kPrePitchLine, "it's a pitchout!", "Boyd is going for third...", "the pitch is a strike...",
          "the throw down to third...", "F5 Thorne has it...", "the slide...", "F5 Thorne puts on the tag...",
          "close play...", "he is OUT!!!", "Good throw.", "Cobb has thrown out 4 base stealers this season."}},
        {"the throw into left field on a double steal: no takes-second line", On({1, 2}), Report(301011),
         PrePitchDraws().Coin(true).Coin(false).Coin(true),
         Pitched({"the runners are going...", "the pitch is a strike...", "the throw down to third...", "wild throw!!",
                  "It`s into left field...", "and Boyd will score.", "Charge an error to Cobb."})},
    });
}

TEST(BuntCommentary, Bunts) {
    // Sacrifice, bunt single, fielder's choice, bunt for a hit and squeeze rows, and then the
    // misses and two-strike bunts.
    RunWriterCases({
        {"sacrifice fielded by the catcher",
         On({1}, [](PlayTestGame& t) {
             // The catcher fields the sacrifice with the first baseman covering; its draw script
             // takes one draw before the pre-pitch draws.
             t.game->PlayFielder = POS_CATCHER;
             t.game->CoveringFielder = POS_FIRST_BASE;
         }),
         Report(320000),
         DrawScript().Int(2, 5).Append(PrePitchDraws()).Int(3, 3).Coin(true).Coin(true).Coin(false).Int(1, 6).Int(1, 2)
             .Int(1, 8).Int(1, 8).Int(1, 7).Int(2, 20).Int(1, 5).Coin(false).Coin(true),
         Pitched({"the sacrifice is on...", "he bunts it...", "in front of the plate...", "no problem for F2 Cobb...",
                  "he fields it...", "the throw to first...", "and Baker is out at first.", "Ames moves along to second."})},
        {"bunt single down the third-base line moves both runners",
         On({1, 2}, [](PlayTestGame& t) {
             // The third baseman fields and the second baseman covers first, so "Sims is covering
             // there..." appears; code 320012 moves both runners.
             t.game->PlayFielder = POS_THIRD_BASE;
             t.game->CoveringFielder = POS_SECOND_BASE;
         }),
         Report(320012),
         PrePitchDraws().Int(1, 3).Coin(false).Coin(true).Coin(false).Coin(false).Int(1, 6).Int(1, 5).Int(3, 5)
             .LastNameForm().Int(7, 8).Int(1, 8).Int(1, 7).Coin(false).Int(2, 5).Int(4, 5).Coin(true).Coin(false)
             .Coin(false).Coin(false),
         Pitched({"Baker will lay one down...", "he puts it in play...", "down the third-base line...",
                  "a difficult task for 3B Thorne...", "Thorne charges it...", "he is up with it...",
                  "hard throw to first...", "Sims is covering there...", "it'll be close...", "SAFE!!", "Excellent bunt!",
                  "Boyd gets to third on the play.", "Ames goes to second."})},
        {"fielder's choice at third with runners on first and second: no tag",
         On({1, 2}, [](PlayTestGame& t) { t.game->PlayFielder = POS_PITCHER; }), Report(330002),
         PrePitchDraws().Int(2, 3).Coin(true).Coin(true).Coin(true).Coin(false).Int(3, 6).Int(2, 8)
             .Coins({false, false, true, false, true}),
         Pitched({"Baker opens to bunt...", "he bunts it...", "to the mound...", "no problem for F1 Pitts...",
                  "he picks it up...", "hard throw to third...", "IN time! Good play.",
                  "Baker failed to move the lead-runner over to thrid.", "Nevertheless he`s safe at first.",
                  "Ames goes over to second."})},
        {"bunt for a hit thrown out",
         [](PlayTestGame& t) {
             // Nobody is on base and the first baseman fields while the second baseman covers;
             // this script also takes one leading draw before the pre-pitch draws.
             t.game->PlayFielder = POS_FIRST_BASE;
             t.game->CoveringFielder = POS_SECOND_BASE;
         },
         Report(340001),
         DrawScript().Coin(false).Append(PrePitchDraws()).Int(3, 3).Coin(true).Coin(false).Coin(false).Coin(true)
             .Coin(true).LastNameForm().Int(6, 6).Int(1, 5).LastNameForm().Int(1, 8).Int(1, 8).Int(1, 7).Int(5, 20)
             .Int(4, 5).LastNameForm().Coin(true).Coin(true),
         Pitched({"Baker tries to bunt his way on...", "he bunts it...", "to the right side...",
                  "Foster should make the play...", "Foster comes in fast...", "he fields it...", "the throw to first...",
                  "Sims is covering there...", "retiring Baker.", "Two down."})},
        {"squeeze out at home in a close play: the three squeeze lines open it",
         On({3}, [](PlayTestGame& t) {
             // The squeeze sends the runner from third, the third baseman fields it and the
             // catcher covers home for the close play.
             t.game->PlayFielder = POS_THIRD_BASE;
             t.game->CoveringFielder = POS_CATCHER;
         }),
         Report(350001),
         DrawScript().Coin(true).Append(PrePitchDraws()).Int(1, 3).Coin(true).Coin(false).Coin(true).Coin(false)
             .Int(1, 6).Int(2, 5).Int(2, 5).LastNameForm().Int(4, 8).Coin(false).Int(5, 5),
         Pitched({"the squeeze-play is on...", "Cole is going home...", "Baker opens to bunt...", "he bunts it...",
                  "toward the bag at third...", "tough chance for F5 Thorne...", "Thorne comes in...", "he takes it...",
                  "he is going home with it...", "Cobb takes it...", "the slide...", "the tag...", "REAL close call...",
                  "OUT!!"})},
        {"missed squeeze: no bunt opening and no next-pitch line", On({3}), Report(350002), DrawScript().Int(1, 5),
         {"Cole is going for home...", "the batter tries to lay one down...", "but he misses it...",
          "Cobb tags the runner...", "OUT!!", "What a play!!", "The squeeze didn't work this time!", "Holy Cow!!"}},
        {"missed hit-and-run", On({2, 3}), Report(360000), PrePitchDraws(),
         Pitched({"Baker swings and misses!", "Cole is a dead duck...", "Cobb tags him for the out! Weird play."})},
        {"two bunts fouled off, without a next-pitch line", nullptr, Report(410000), DrawScript().Coin(false).LastNameForm(),
         {"Baker fouled off two bunt attempts..."}},
        {"two-strike bunt in the air", nullptr, Report(720000), PrePitchDraws().Int(2, 2).Int(5, 10).Int(2, 5).Coin(false),
         Pitched({"Baker opens to bunt...", "but he doesn't even get the bat on the ball...", "Score it a K!"})},
        {"two-strike bunt blown foul",
         nullptr, Report(720000),
         PrePitchDraws().Int(1, 2).Int(8, 10).Coin(true).Coin(true).Coin(true).Coin(false).Int(1, 6).Int(2, 10000)
             .LastNameForm().Coin(true),
         Pitched({"Baker will lay one down...", "down the third-base line...", "routine chance for F5 Thorne...",
                  "it's rolling on the line...", "what's that?! Thorne gets on his knees...", "AND HE BLOWS IT FOUL!!!",
                  "What a bizarre play!", "That's a strikeout!"})},
    });
}

TEST(WildPitchCommentary, WildPitchesAndPassedBalls) {
    // Code 370000 gives wild pitches, and the two rows differ only in their draws; 380000 gives a
    // passed ball and names the catcher.
    RunWriterCases({
        {"too high", nullptr, Report(370000), PrePitchDraws().Int(4, 7).Int(2, 100).Coins({false, true, false, false}),
         Pitched({"it`s WAY too high...", "Cobb had no chance to get it...", "it bounces to the screen...",
                  "a wild pitch by Pitts."})},
        {"behind the batter, whatever was drawn first", nullptr, Report(370000),
         PrePitchDraws().Int(1, 7).Int(1, 100).Coins({false, true, true}),
         Pitched({"MAN, he throws it behind the batter...", "Cobb couldn`t get it...", "it rolls to the backstop...",
                  "score it a wild pitch."})},
        {"passed ball names the catcher", nullptr, Report(380000), PrePitchDraws().Int(3, 4).Coins({true, true, false}),
         Pitched({"it`s low...", "Cobb can`t handle it...", "it rolls to the backstop...", "a passed ball by Cobb."})},
    });
}

// The air-out of a liner back at the pitcher, which opens the doubled-off plays.
DrawScript BackAtThePitcher() { return PitchAndSwingDraws().Chain(0, 5).Coin(false).Coin(false).Int(2, 5); }
// The opening lines shared by the liner-back-at-the-pitcher rows, with the row's own lines added
// after them.
std::vector<std::string> BackAtThePitcherLines(std::initializer_list<const char*> more) {
    std::vector<std::string> all = {kPrePitchLine, kSwingLine, "line drive...", "right at the pitcher...",
                                    "Pitts just got the glove up to catch it.", "Nice reaction."};
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

TEST(RarePlayCommentary, RunnerHitAndDoubledOff) {
    // Rare outs: a ground ball that hits a runner, and runners doubled off after a caught liner.
    RunWriterCases({
        {"ground ball hits the runner from second",
         On({2}, [](PlayTestGame& t) {
             // Ground ball kind 4 to the shortstop in direction 3 reads as "hit hard on the
             // ground..." toward the hole in left, and code 190000 makes it hit the runner from
             // second.
             t.game->PlayFielder = POS_SHORTSTOP;
             t.game->PlayDirection = 3;
             t.game->BattedBallKind = 4;
         }),
         Report(190000),
         PitchAndSwingDraws().Coins({true, false, false, true, true, false}).Int(1, 6).Coins({false, true}).Int(2, 5),
         {kPrePitchLine, kSwingLine, "hit hard on the ground...", "to the hole in left...", "routine chance for F6 Short...",
          "and it hits Boyd!!", "Bo Boyd is OUT! Rare play!", "WOW!"}},
        {"the pitcher doubles off the runner at first",
         On({1}, [](PlayTestGame& t) {
             // The pitcher fields a kind 9 ball, the caught liner back at him; off first, the one
             // extra coin settles it as a tag.
             t.game->PlayFielder = POS_PITCHER;
             t.game->BattedBallKind = 9;
         }),
         Report(291000), BackAtThePitcher().Coin(true),
         BackAtThePitcherLines({"Ames is too far off the base...", "and Pitts tags him out!!", "Double play!"})},
        {"off third it is always the step on the base",
         On({3}, [](PlayTestGame& t) {
             // Off third the script takes no extra coin, and the line is the step on the base.
             t.game->PlayFielder = POS_PITCHER;
             t.game->BattedBallKind = 9;
         }),
         Report(293000), BackAtThePitcher(),
         BackAtThePitcherLines(
             {"Cole is too far off the base...", "and Pitts just steps on the base for the out!", "Double play!"})},
        {"the center fielder throws to second",
         On({2}, [](PlayTestGame& t) {
             // The center fielder catches a kind 9 ball in fly direction 4, read as center field,
             // and doubles the runner off second.
             t.game->PlayFielder = POS_CENTER_FIELD;
             t.game->BattedBallKind = 9;
             t.game->FlyBallDirection = 4;
         }),
         Report(292003),
         PitchAndSwingDraws().Chain(0, 5).Coins({false, true, false}).Int(1, 5).Int(1, 8).Coins({false, false}),
         {kPrePitchLine, kSwingLine, "line drive...", "to center field...", "F8 Cruz is there...", "he puts it away.",
          "Boyd was already on his way to third base...", "and Cruz fires it to second...", "Double play!"}},
    });
}

// The new batter's lines of a leadoff batter who has been up before.
DrawScript LeadoffPrePitchDraws() {
    // Used in place of PrePitchDraws in the leadoff walk row, whose expected lines open with two
    // "Leading off" lines before the pre-pitch line.
    return DrawScript().Coin(false).Int(1, 6).Coin(true).Coin(false).Int(1, 2).Coin(true).Coin(false).Int(1, 2).Int(4, 16);
}

TEST(FreeBaseCommentary, Awards) {
    // Code 10001 is the intentional walk, 10002 a hit batsman, 10003 catcher's interference and
    // 10000 a walk; only the walks with five and nine prior walks quote a count.
    RunWriterCases({
        {"intentional walk: two lines, no pitch", nullptr, Report(10001), DrawScript().Int(3, 3),
         {"Looks like as if Baker won\xB4t get a chance to swing...", "Intentional walk."}},
        {"intentional walk by name", nullptr, Report(10001), DrawScript().Int(1, 3).LastNameForm(),
         {"They will not pitch to Baker...", "Intentional walk."}},
        {"hit by pitch", nullptr, Report(10002), PrePitchDraws().Coin(false),
         Pitched({"it got a piece of him!!", "Baker trots down to first."})},
        {"catcher's interference", nullptr, Report(10003), PitchAndSwingDraws(),
         {kPrePitchLine, kSwingLine, "Fouled off...", "wait a minute, the ump signals...",
          "Catchers interference. WOW, that is a rare play."}},
        {"ball four off the corner with no prefix",
         [](PlayTestGame& t) { t.game->Pitcher->GamePitchingLine.Walks = 4; }, Report(10000),
         PrePitchDraws().Int(3, 15).Int(45, 100).Int(1, 3).Coin(true).Int(1, 6),
         Pitched({"off the inside corner...", "That is ball four.", "Pitts lost him."})},
        {"checked swing, and the sixth walk on a coin",
         [](PlayTestGame& t) { t.game->Pitcher->GamePitchingLine.Walks = 5; }, Report(10000),
         PrePitchDraws().Int(15, 15).Int(4, 4).Int(3, 3).Coin(false).Int(4, 6).Coin(true).Int(1, 3),
         Pitched({"Tom checks his swing...", "and the ump calls a ball.", "Baker takes his base.",
                  "F1 Pitts has walked 6 today."})},
        {"leadoff walk, the tenth of the game",
         [](PlayTestGame& t) {
             // No outs makes the batter a leadoff batter, so the leadoff walk lines apply.
             t.game->Outs = 0;
             // Nine walks before this one are quoted as "BB number 10", and the row with five
             // expects "walked 6 today", so the game line does not yet count this walk.
             t.game->Pitcher->GamePitchingLine.Walks = 9;
         },
         Report(10000),
         LeadoffPrePitchDraws().Int(12, 15).Int(1, 100).Int(2, 2).Coin(false).Int(2, 6).Coin(false).LastNameForm()
             .Int(2, 3).Int(5, 5),
         {"Leading off for Rivertown...", "Leading off for Rivertown... Tom Baker.", kPrePitchLine,
          "Pitts just misses the outside corner...", "A leadoff-walk for Baker.", "That`s BB number 10 for F1.",
          "Oh Man!"}},
    });
}

TEST(PickoffCommentary, Throws) {
    // Codes 400000 to 404000 are the pitcher's throws over, and 405000 and 406000 are the
    // catcher's throws after a strike or a ball; with nobody on first, 400000 says nothing.
    RunWriterCases({
        {"to first, back before the throw", On({1}), Report(400000), DrawScript().Coin(true).Int(2, 5).Int(1, 3),
         {"Pitts with a quick move to first...", "But Ames gets to the bag before the throw..."}},
        {"picked off first", On({1}), Report(401000), DrawScript().Coin(false).Coin(true).Int(1, 5),
         {"Pitts throws over to first...", "Ames slides back head-first...", "Foster puts the tag on...", "close play...",
          "OUT!! And he`s picked off!!"}},
        {"to second, close but safe", On({2}), Report(404000), DrawScript().Coin(true).Int(1, 3).Coins({false, false, false}),
         {"Pitts with a quick move to second...", "Boyd slides back head-first...", "the tag...", "SAFE! That was close!"}},
        {"the catcher picks off the runner after a strike", On({1}), Report(405000),
         PrePitchDraws().Coin(false).Int(2, 5).Int(1, 5),
         Pitched({"in there for a strike...", "Cobb fires to first...", "Ames slides back head-first...", "the tag...",
                  "OHH, a very close play...", "OUT!! And he`s picked off!!", "Holy Cow!!"})},
        {"the catcher's throw after a ball, back standing up", On({1}, [](PlayTestGame& t) { t.game->PitchBalls = 1; }),
         Report(406000), PrePitchDraws().Int(3, 5),
         Pitched({"the pitch is a ball...", "Cobb fires to first...", "But Ames is back standing up."})},
        {"nobody on first: nothing", nullptr, Report(400000), DrawScript(), {}},
    });
}

} // namespace
