// What comes before the pitch: introductions, the outs, the count and the
// delivery; for a balk the same, ending with the umpire's call.
#include "game/EventCodes.h"
#include "game/Game.h"
#include "game/commentary/Commentary.h"
#include "game/commentary/CommentaryLines.h"
#include "game/commentary/PhraseChoice.h"
#include "records/Player.h"
#include "records/TextHelpers.h"

namespace {

// Deliveries 12 to 15 with only a runner on first.
constexpr const char* kHoldRunnerDeliveries[] = {
    "{} looks to first, hesitates and works...",
    "{} looks to first, thinks, and lets it fly....",
    "{} keeps an eye on first, hurls...",
    "{} looks back the runner and works...",
    "{} holds the runner in check, deals...",
    "",  // glares at the batter: two names
};

// Deliveries 12 to 15 otherwise.
constexpr const char* kPlainDeliveries[] = {
    "{} nods, readies and deals...",
    "{} nods to his battery mate, and works...",
    "{} throws...",
    "{} stares the batter down, and discharges...",
    "{}, ready, set, and he unloads ...",
    "{} readies himself, looks in, and hurls...",
    "{} kicks and fires...",
    "{} kicks the mound, and fires...",
    "{} kicks the mound vehemently, fires the ball...",
};

// The caller puts "There " in front. One out gives "is 1 out.", no outs gives "are no outs." or
// "are no down.", and two outs give "are 2 outs." or "are 2 down.".
std::string OutsText(int outs) {
    const std::string o = outs == 0 ? "no" : IntToString(outs);
    if (outs == 1) return "is " + o + " out.";
    return CoinFlip() ? "are " + o + " outs." : "are " + o + " down.";
}

void AddRunningDelivery(CGame& game) {
    const auto pitcher = [&] { return GetCommentaryName(game.Pitcher); };
    // The hold-the-runner wordings are used only when first base holds the only runner.
    const bool onlyRunnerOnFirst = game.RunnerOnFirst && game.CountRunners() == 1;
    if (onlyRunnerOnFirst) {
        const int pick = RandomInt(6);
        // The lookup with pick - 1 treats the draw as 1 to 6. The draw 6 writes its own line
        // naming both players, so the table's empty last entry is never filled.
        if (pick == 6) {
            const std::string batter = GetCommentaryName(game.Batter);  // drawn before the pitcher's
            AddCommentaryLine(game, GetCommentaryName(game.Pitcher) + " glares at " + batter + ", works...");
        } else {
            AddCommentaryLine(game, Fill(kHoldRunnerDeliveries[pick - 1], pitcher));
        }
    } else {
        AddCommentaryLine(game, Fill(PickRandom(kPlainDeliveries), pitcher));
    }
}

void AddDelivery(CGame& game, const std::string& count) {
    // d runs from 0 to 15. Cases 0 to 2 and 8 to 11 start with the full count line, 3 to 7 fold
    // the count into one phrase, and 12 to 15 go to AddRunningDelivery.
    int d = RandomInt(16) - 1;
    // A balk always takes the wind-up or stretch group, so the balk call CommentNextPitch adds
    // follows the pitcher starting his motion.
    if (game.EventDigits[0] == EVT_BALK) d = 8;
    const std::string countLine = "The count is " + count + "...";
    const auto pitcher = [&] { return GetCommentaryName(game.Pitcher); };
    const auto batter = [&] { return GetCommentaryName(game.Batter); };
    switch (d) {
    case 0:
        AddCommentaryLine(game, countLine);
        // Only a 3-2 count is called the payoff pitch.
        AddCommentaryLine(game, game.Balls == 3 && game.Strikes == 2 ? "the payoff pitch..." : "the pitch...");
        break;
    case 1:
        AddCommentaryLine(game, countLine);
        AddCommentaryLine(game, pitcher() + " pitches...");
        break;
    case 2:
        AddCommentaryLine(game, countLine);
        AddCommentaryLine(game, pitcher() + " delivers...");
        break;
    case 3: AddCommentaryLine(game, "The " + count + " pitch..."); break;
    case 4: AddCommentaryLine(game, "Here is the " + count + " pitch to " + batter() + "..."); break;
    case 5: AddCommentaryLine(game, "The " + count + " pitch to " + batter() + "..."); break;
    case 6: AddCommentaryLine(game, "The " + count + " from " + pitcher() + "..."); break;
    case 7: AddCommentaryLine(game, batter() + " waits for the " + count + " pitch..."); break;
    case 8:
    case 9:
    case 10:
    case 11: {
        AddCommentaryLine(game, countLine);
        const int pick = RandomInt(3);
        if (pick == 1) {
            // With the bases empty he winds up. With anyone on base he works from the stretch.
            AddCommentaryLine(game, pitcher() + (game.AreBasesEmpty() ? " winds up..." : " from the stretch..."));
            AddCommentaryLine(game, "here it comes...");
        } else {
            AddCommentaryLine(game, pitcher() + (pick == 2 ? " winds and deals..." : " kicks and fires..."));
        }
        break;
    }
    default:
        // At 0-0 the count line is left out.
        if (game.Balls + game.Strikes > 0) AddCommentaryLine(game, countLine);
        AddRunningDelivery(game);
        break;
    }
}

} // namespace

void CommentNextPitch(CGame& game) {
    // A pitcher not yet introduced gets his introduction before his first pitch. He is introduced
    // as a reliever when his side's list of pitchers used holds more than one, otherwise as the
    // starter.
    if (game.Pitcher && !game.Pitcher->IntroducedInGame)
        IntroducePitcher(game, game.PitchersUsed[game.FieldingSide == 1 ? 1 : 0].size() > 1 ? 1 : 0);

    // The batter is always introduced when he leads off a scoreless half-inning with nobody on, or
    // at his first plate appearance. Otherwise he is introduced on a coin flip.
    const bool leadoffNoRuns = game.Outs == 0 && game.AreBasesEmpty() &&
                               game.RunsByInning[game.LineScoreRow()][game.BattingSide == 1 ? 1 : 0] == 0;
    const bool firstTimeUp = game.Batter && game.Batter->GameBattingLine.PlateAppearances == 0;
    if (CoinFlip() || leadoffNoRuns || firstTimeUp) CommentNewBatter(game);

    const std::string outs = OutsText(game.Outs);
    // The outs are mentioned only on a coin flip, and never with no outs and the bases empty.
    if (CoinFlip() && (game.Outs > 0 || !game.AreBasesEmpty())) AddCommentaryLine(game, "There " + outs);

    // For example, 3 balls and 2 strikes reads "3 and 2" or "3-2".
    const std::string count = RandomInt(2) == 1 ? IntToString(game.Balls) + " and " + IntToString(game.Strikes)
                                                : IntToString(game.Balls) + "-" + IntToString(game.Strikes);
    AddDelivery(game, count);

    // At a full count with two outs and a runner on first, the runners go with the pitch. With
    // second also occupied the line speaks of all the runners.
    if (game.Outs == 2 && game.Balls == 3 && game.Strikes == 2 && game.RunnerOnFirst) {
        if (game.RunnerOnSecond) AddCommentaryLine(game, "the runners are going...");
        else AddCommentaryLine(game, GetCommentaryName(game.RunnerOnFirst) + " is going...");
    }
    if (game.EventDigits[0] == EVT_BALK)
        AddCommentaryLine(game, CoinFlip() ? "but the ump calls a balk!" : "hey, the ump called a balk!");
    if (game.PitchingTactic == TACTIC_PITCH_OUT) AddCommentaryLine(game, "it's a pitchout!");
}
