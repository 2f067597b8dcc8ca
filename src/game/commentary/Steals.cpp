// A stolen-base attempt: the pitch, the runner's jump, the catcher's throw,
// the tag and the call, then the runner's steals or the catcher's record.
// The steals of second and third are told by one routine; the table below
// holds where they differ.
#include "game/Game.h"
#include "game/commentary/Commentary.h"
#include "game/commentary/CommentaryLines.h"
#include "game/commentary/CommentaryWriters.h"
#include "game/commentary/PhraseChoice.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/TextHelpers.h"

namespace {

// Holds the phrases in which a steal of second and a steal of third differ. Third also chooses the
// runner (the man on second rather than first), puts the third baseman on the tag and adds the
// trailing-runner line.
struct StealBase {
    bool Third;
    const char* GoingFor;     // " is going for second..."
    const char* ThrowDown;    // "the throw down to second..."
    const char* FiresTo;      // " fires to second..."
    const char* ErrorInto;    // where the wild throw goes
    const char* ErrorRunner;  // what the runner does on it
    // Used only on the easy steal, and only when the coin flip passes over " steals it easily...".
    const char* SlidesSafely;
};

constexpr StealBase kSecond = {false,
                               " is going for second...",
                               "the throw down to second...",
                               " fires to second...",
                               "It`s into center field...",
                               " goes over to third.",
                               " slides safely into second..."};
constexpr StealBase kThird = {true,
                              " is going for third...",
                              "the throw down to third...",
                              " fires to third...",
                              "It`s into left field...",
                              " will score.",
                              " slides safely into third..."};

// Only a PitchBalls of exactly 1 reads as a ball; any other value, 0 or 2 alike, is told as a
// strike.
void AddPitchLine(CGame& game) {
    AddCommentaryLine(game, game.PitchBalls == 1 ? "the pitch is a ball..." : "the pitch is a strike...");
}

// The tagger takes the throw, the slide, the tag and the call.
void AddClosePlay(CGame& game, const CPlayer* runner, const CPlayer* tagger, bool safe) {
    // It takes three coin flips in a row to tell the catch as taken on a hop, by last name;
    // otherwise the tagger is named in full.
    if (CoinFlip() && CoinFlip() && CoinFlip())
        AddCommentaryLine(game, LastName(tagger) + " takes it on a hop...");
    else
        AddCommentaryLine(game, FullName(tagger) + (CoinFlip() ? " takes it..." : " has it..."));
    AddCommentaryLine(game, CoinFlip() ? FullName(runner) + " slides..." : std::string("the slide..."));
    AddCommentaryLine(game, CoinFlip() ? FullName(tagger) + " puts on the tag..." : std::string("the tag..."));
    // On a coin flip, a close-play line goes between the tag and the call.
    if (CoinFlip()) AddClosePlayLine(game);
    if (safe) AddCommentaryLine(game, CoinFlip() ? "SAFE!!!" : "he is SAFE!!!");
    else AddCommentaryLine(game, CoinFlip() ? "OUT!!!" : "he is OUT!!!");
    // After the call, TwoCoins may add praise for the side that won it: the slide when the runner
    // is safe, the throw when he is out.
    if (TwoCoins()) AddCommentaryLine(game, safe ? "Good slide." : "Good throw.");
}

// Reads the steal total from the postseason or the season line, as IsPostseasonGame chooses, and
// prints it as it stands.
void AddStealCount(CGame& game, const CPlayer* runner) {
    const bool postseason = game.IsPostseasonGame;
    const int n = postseason ? runner->PostseasonBatting.StolenBases : runner->SeasonBatting.StolenBases;
    const std::string count = IntToString(n);
    // RandomInt(3) - 1 gives 0, 1 or 2, one of the three season lines. A postseason game forces 3,
    // which only the default case takes: with n = 4 it builds "That`s his 4", then
    // GetOrdinalSuffix(4), then " steal of the postseason.".
    int j = RandomInt(3) - 1;
    if (postseason) j = 3;
    switch (j) {
    case 0: AddCommentaryLine(game, "He has stolen " + count + " bases this year."); break;
    case 1: AddCommentaryLine(game, "That`s steal no. " + count + " for " + LastName(runner) + "."); break;
    case 2: AddCommentaryLine(game, "That`s his " + count + GetOrdinalSuffix(n) + " steal on the year."); break;
    default: AddCommentaryLine(game, "That`s his " + count + GetOrdinalSuffix(n) + " steal of the postseason."); break;
    }
}

// Told after a runner is thrown out. The line is the catcher's fielding at catcher, or a
// default-constructed FieldingLine when no catcher is found, so the counts then come from that
// blank line.
void AddCatcherRecord(CGame& game, const CPlayer* catcher) {
    const FieldingLine blank{};
    const FieldingLine& line = catcher ? catcher->FieldingByPosition[POS_CATCHER] : blank;
    const std::string name = LastName(catcher);
    const std::string out = IntToString(line.RunnersThrownOut);
    // When RandomInt(2) is 1, the line gives thrown out of attempts, e.g. " 5 of 12 base
    // stealers."; otherwise it gives only the thrown-out count.
    if (RandomInt(2) == 1) {
        const std::string of = " " + out + " of " + IntToString(line.StolenBaseAttempts) + " base stealers.";
        AddCommentaryLine(game, name + (CoinFlip() ? " has thrown out" : " gunned down") + of);
        // The percentage needs more than 2 attempts and a coin flip. ThrowOutPct is scaled by 100
        // before FormatDecimal, so 0.4167 is passed as 41.67 with precision 1.
        if (CoinFlip() && line.StolenBaseAttempts > 2)
            AddCommentaryLine(game, "That`s " + FormatDecimal(line.ThrowOutPct * 100.0, 1) + " %");
    } else {
        AddCommentaryLine(game, CoinFlip() ? name + " has thrown out " + out + " base stealers this season."
                                           : name + " gunned down " + out + " base stealers this year.");
    }
}

// Used on a steal of third. When EventDigits[3] is 1, the digit that also chooses "the runners are
// going...", the man on first is told taking second, provided RunnerOnFirst is set.
void AddTrailingRunner(CGame& game) {
    if (game.EventDigits[3] == 1 && game.RunnerOnFirst)
        AddCommentaryLine(game, LastName(game.RunnerOnFirst) + " takes second.");
}

void CommentSteal(CGame& game, const StealBase& base) {
    // EventDigits[1] picks the outcome: 0 is no jump and no attempt, 1 a successful steal, any
    // other value the runner thrown out.
    const int result = game.EventDigits[1];
    const bool hitAndRun = game.OffensiveTactic == TACTIC_HIT_AND_RUN;
    // The handler reports before it moves the runners: the runner still
    // stands on the base he leaves.
    const CPlayer* runner = base.Third ? game.RunnerOnSecond : game.RunnerOnFirst;
    // With no runner on the base he leaves, nothing is told, not even the next pitch.
    if (!runner) return;

    CommentNextPitch(game);
    // With no jump, only the pitch is told, and on a hit-and-run not even that.
    if (result == 0) {
        AddCommentaryLine(game, LastName(runner) + " will not get a good jump here.");
        if (!hitAndRun) AddPitchLine(game);
        return;
    }

    // On a hit-and-run the batter's missed swing stands for the pitch, so the pitch line below is
    // skipped.
    if (hitAndRun) AddCommentaryLine(game, LastName(game.Batter) + " swings and misses...");
    else if (base.Third && game.EventDigits[3] == 1) AddCommentaryLine(game, "the runners are going...");
    else AddCommentaryLine(game, LastName(runner) + (CoinFlip() ? " is going..." : base.GoingFor));
    // A pitchout has already been told by the next-pitch lines (at second only).
    if (!hitAndRun && (base.Third || game.PitchingTactic != TACTIC_PITCH_OUT)) AddPitchLine(game);

    const CPlayer* catcher = game.GetFielder(POS_CATCHER);
    // On a coin flip the neutral throw phrase, otherwise the catcher's full name followed by
    // FiresTo.
    AddCommentaryLine(game, CoinFlip() ? std::string(base.ThrowDown) : FullName(catcher) + base.FiresTo);

    // EventDigits[4] == 1 is a wild throw. The runner goes on (from second over to third, from
    // third to score) and the catcher is charged; no tag, no steal count and no catcher record
    // follow.
    if (game.EventDigits[4] == 1) {
        AddCommentaryLine(game, CoinFlip() ? "terrible throw!!" : "wild throw!!");
        AddCommentaryLine(game, base.ErrorInto);
        AddCommentaryLine(game, "and " + LastName(runner) + base.ErrorRunner);
        const std::string name = LastName(catcher);
        AddCommentaryLine(game, CoinFlip() ? "Charge an error to " + name + "." : "That is an error by " + name + ".");
        return;
    }

    // At third the third baseman always takes the tag; at second it is whoever CoveringFielder
    // names.
    const CPlayer* tagger = game.GetFielder(base.Third ? POS_THIRD_BASE : game.CoveringFielder);
    if (result == 1) {
        const int k = RandomInt(3) - 1;
        // An easy steal needs k == 0 (one draw in three) and Speed above 3; at third a coin flip
        // as well, at second no pitchout. E.g. a Speed 5 runner stealing second against no
        // pitchout is easy one time in three.
        const bool easy = base.Third ? k == 0 && runner->Speed > 3 && CoinFlip()
                                     : k == 0 && runner->Speed > 3 && game.PitchingTactic != TACTIC_PITCH_OUT;
        if (easy) {
            AddCommentaryLine(game, CoinFlip() ? "but too late..." : "it`s late...");
            AddCommentaryLine(game, FullName(runner) + (CoinFlip() ? base.SlidesSafely : " steals it easily..."));
        } else {
            AddClosePlay(game, runner, tagger, true);
        }
        // A successful steal gets the steal count, then at third the trailing runner's line.
        AddStealCount(game, runner);
        if (base.Third) AddTrailingRunner(game);
        return;
    }

    // A runner caught stealing gets the trailing runner's line first (third only), then the
    // catcher's record.
    AddClosePlay(game, runner, tagger, false);
    if (base.Third) AddTrailingRunner(game);
    AddCatcherRecord(game, catcher);
}

} // namespace

void CommentStealSecond(CGame& game) { CommentSteal(game, kSecond); }

void CommentStealThird(CGame& game) { CommentSteal(game, kThird); }
