// The steps of a ball in the air: the opening, the direction and depth, the
// fielder going for it, and the catch.
#include <vector>

#include "game/EventCodes.h"
#include "game/Game.h"
#include "game/commentary/Commentary.h"
#include "game/commentary/CommentaryLines.h"
#include "game/commentary/PhraseChoice.h"
#include "records/NameTables.h"
#include "records/Player.h"

namespace {

// Openings by batted-ball kind 0..9, each a coin-flip chain (kind 5 has its own rule).
const std::vector<std::vector<const char*>> kOpenings = {
    {"hit in the air...", "this one`s lifted..."},
    {"fly ball...", "here is a flyball..."},
    {"hit hard...", "it`s ripped...", "there's a screamer...", "there's a shot..."},
    {"well hit...", "this one`s pretty well hit...", "he belts it hard...", "he put a charge on that one..."},
    {"HIGH fly ball...", "it`s skied...", "here's a very high flyball..."},
    {},
    {"lazy fly ball...", "a little flyball..."},
    {"hit softly...", "a looping liner...", "it's a little looper...", "there's a sinking liner..."},
    {"popped up..."},
    {"line drive...", "it`s lined...", "he sends it on a line...", "here's a line-shot...", "he laces a liner..."},
};

// Gives the spacer after "to" in ZoneText. Depth 0 leaves a plain space and depths 1 to 3 insert a
// word, so zone 4 at depth 3 reads "to deep center field...".
const char* DepthWord(int depth) {
    switch (depth) {
    case 0: return " ";
    case 1: return " short ";
    case 2: return " shallow ";
    case 3: return " deep ";
    default: return "";
    }
}

// Zones 2 to 6 take the "to" prefix with the depth word, while the foul lines (1, 7) and the gaps
// (8, 9) ignore depth. An unknown zone gives an empty string, which AddFlyBallDepth treats as
// nothing to say.
std::string ZoneText(int zone, int depth) {
    const std::string to = std::string("to") + DepthWord(depth);
    switch (zone) {
    case 1: return "down the left field line...";
    case 2: return to + "left field...";
    case 3: return to + "left-center...";
    case 4: return to + "center field...";
    case 5: return to + "right-center...";
    case 6: return to + "right field...";
    case 7: return "down the right field line...";
    case 8: return "to the gap in left-center...";
    case 9: return "to the gap in right-center...";
    default: return {};
    }
}

const char* GoingBack() { return Chain({" is going back...", " goes back...", " races back..."}); }

// A second outfielder for balls to the left-center and right-center zones and the gaps.
int SecondOutfielder(int zone, int position) {
    // If the center fielder makes the play, the left fielder is returned, otherwise the center
    // fielder. The right-center branch below pairs center and right the same way. A result of 0
    // means no partner, so AddHardChance skips the exchange.
    if (zone == 3 || zone == 8) return position == POS_CENTER_FIELD ? POS_LEFT_FIELD : POS_CENTER_FIELD;
    if (zone == 5 || zone == 9) return position == POS_CENTER_FIELD ? POS_RIGHT_FIELD : POS_CENTER_FIELD;
    return 0;
}

constexpr const char* kCallsForIt[] = {"also on the move is {}...", "{} is going for it as well...",
                                       "{} has an eye on it too...", "also calling for it is {}..."};

// Fielders numbered up to 6 get one line and return, and a popped-up ball (kind 8) is told as
// being waited for. Outfielders get an optional movement line for the depth, then one of five
// closing lines picked by r.
void AddRoutineChance(CGame& game, std::string label) {
    const int position = game.PlayFielder;
    if (position <= 6) {
        if (game.BattedBallKind == 8) AddCommentaryLine(game, label + " is waiting for it...");
        else AddCommentaryLine(game, CoinFlip() ? label + " is there..." : "it`s right at " + label + "...");
        return;
    }
    int r = RandomInt(5) - 1;
    // A deep ball holds r to case 0 or 3 and adds a retreat line, sometimes followed by a note
    // about room.
    if (game.FlyBallDepth == 3) {
        r = CoinFlip() ? 0 : 3;
        AddCommentaryLine(game, label + Chain({" is going back a bit...", " retreats easily...", " steps back...",
                                               " moves back..."}));
        // The name has already been said once in the movement line, so the closing line uses "he".
        label = "he";
        if (CoinFlip()) AddCommentaryLine(game, Chain({"he has room...", "plenty of room..."}));
    } else if (game.FlyBallDepth == 1 || game.FlyBallDepth == 2) {
        AddCommentaryLine(game, label + Chain({" comes in...", " drifts a bit forward..."}));
        label = "he";
    }
    switch (r) {
    case 0: AddCommentaryLine(game, label + " is there..."); break;
    case 1: AddCommentaryLine(game, label + " is right there..."); break;
    case 2: AddCommentaryLine(game, label + " will be there..."); break;
    case 3: AddCommentaryLine(game, label + Chain({" looks up...", " settles under it..."})); break;
    default: AddCommentaryLine(game, label + " has a routine chance..."); break;
    }
}

// On a deep ball only the going-back line is given, so the pursuit line and the second-fielder
// exchange never follow a deep ball.
void AddHardChance(CGame& game, const CPlayer* fielder, const std::string& label) {
    if (game.FlyBallDepth == 3) {
        AddCommentaryLine(game, label + GoingBack());
        return;
    }
    static constexpr const char* kPursuits[] = {"{} is after it...", "{} is on the run...", "{} is in pursuit...",
                                                "{} goes for it...", "{} has a bead on it...", "here comes {}..."};
    AddCommentaryLine(game, Fill(kPursuits[RandomInt(6) - 1], [&] { return label; }));
    const int other = SecondOutfielder(game.FlyBallDirection, game.PlayFielder);
    // This happens only where SecondOutfielder finds a partner, and then only on a RandomInt(4) of
    // 2. The partner calls for the ball before the named fielder claims it.
    if (other != 0 && RandomInt(4) == 2) {
        const CPlayer* second = game.GetFielder(other);
        AddCommentaryLine(game, Fill(PickRandom(kCallsForIt), [&] { return GetCommentaryName(second); }));
        if (CoinFlip()) AddCommentaryLine(game, "but " + GetCommentaryName(fielder) + " waves him off...");
        else AddCommentaryLine(game, "but " + GetCommentaryName(fielder) + " will get there first...");
    }
}

void AddVeryHardChance(CGame& game, const std::string& label) {
    static constexpr const char* kHurries[] = {"{} has to hurry...", "a long run for {}...", "that`s trouble for {}...",
                                               "very tough play for {}..."};
    AddCommentaryLine(game, Fill(PickRandom(kHurries), [&] { return label; }));
    if (game.FlyBallDepth == 3) AddCommentaryLine(game, std::string("he") + GoingBack());
    else AddCommentaryLine(game, RandomInt(2) == 1 ? "he is on the run..." : "he is running fast...");
}

// One short line of praise after an over-the-shoulder catch.
constexpr const char* kShoulderCatchPraise = "What a grab!!";

} // namespace

// Kind 5 picks "an easy pop-up..." on a RandomInt(4) of 4 and "easy fly ball..." otherwise, so its
// empty row in kOpenings is never indexed. A kind outside 0 to 9 passes an empty phrase to
// AddOpeningPhrase.
void AddFlyBallLine(CGame& game) {
    const int kind = game.BattedBallKind;
    std::string phrase;
    if (kind == 5) {
        phrase = RandomInt(4) == 4 ? "an easy pop-up..." : "easy fly ball...";
    } else if (kind >= 0 && kind <= 9) {
        const auto& phrases = kOpenings[static_cast<std::size_t>(kind)];
        phrase = phrases[static_cast<std::size_t>(ChainIndex(static_cast<int>(phrases.size())))];
    }
    AddOpeningPhrase(game, phrase);
}

void AddFlyBallDepth(CGame& game) {
    std::string text = ZoneText(game.FlyBallDirection, game.FlyBallDepth);
    // A popped-up air out (kind 8) handled by a fielder numbered below 7 replaces the zone text:
    // "behind the plate..." for the catcher, "on the infield..." for anyone else.
    if (game.EventDigits[0] == EVT_AIR_OUT && game.BattedBallKind == 8 && game.PlayFielder < 7)
        text = game.PlayFielder == POS_CATCHER ? "behind the plate..." : "on the infield...";
    // Nothing to say: a held opening stays held.
    if (text.empty()) return;
    AddJoinedDirection(game, text);
}

void AddFielderUnderIt(CGame& game) {
    const int position = game.PlayFielder;
    const CPlayer* fielder = game.GetFielder(position);
    // The label is the full name or the position plus last name, and a TwoCoins result swaps in
    // the commentary name. Difficulty then picks the narration, and a negative value adds nothing.
    std::string label = CoinFlip() ? FullName(fielder) : GetPositionAbbreviation(position) + " " + LastName(fielder);
    if (TwoCoins()) label = GetCommentaryName(fielder);
    if (game.PlayDifficulty == 0) AddRoutineChance(game, label);
    else if (game.PlayDifficulty == 1) AddHardChance(game, fielder, label);
    else if (game.PlayDifficulty >= 2) AddVeryHardChance(game, label);
}

// Difficulty 0 gets one stock line. Otherwise s starts at RandomInt(8) - 1 and may be overwritten
// by the leap, slide or running-catch steps before the switch turns it into the closing line.
void AddCatchLine(CGame& game) {
    const int position = game.PlayFielder;
    const CPlayer* fielder = game.GetFielder(position);
    const int difficulty = game.PlayDifficulty;
    const int depth = game.FlyBallDepth;
    if (difficulty == 0) {
        static constexpr const char* kCatches[] = {"he puts it away.", "and he makes the catch.", "he has it.",
                                                   "and he grabs it.", "and he has it.", "he makes the catch.",
                                                   "and he grabs it.", "and he pulls it down."};
        AddCommentaryLine(game, PickRandom(kCatches));
        return;
    }
    int s = RandomInt(8) - 1;
    if (depth == 3) {
        switch (ChainIndex(4)) {
        case 0: AddCommentaryLine(game, LastName(fielder) + " is at the track..."); break;
        case 1: AddCommentaryLine(game, GetCommentaryName(fielder) + " is near the wall..."); break;
        case 2: AddCommentaryLine(game, "he is at the wall..."); break;
        default: AddCommentaryLine(game, LastName(fielder) + " is at the warning track..."); break;
        }
        // This applies only at difficulty 2, and half the time. Either an over-the-shoulder catch
        // ends the method at once, skipping the switch and the hit-taken-away line, or he leaps
        // and s becomes 0, 1 or 3.
        if (CoinFlip() && difficulty == 2) {
            if (CoinFlip()) {
                AddCommentaryLine(game, "and he makes an over the shoulder catch!!");
                if (CoinFlip() && CoinFlip() && CoinFlip()) AddCommentaryLine(game, kShoulderCatchPraise);
                const int r = RandomInt(10) - 1;
                if (r < 2) AddCommentaryLine(game, "Good hustle!");
                else if (r == 3) AddCommentaryLine(game, "That will make the highlight reel!");
                return;
            }
            AddCommentaryLine(game, "he leaps...");
            s = CoinFlip() ? 0 : (CoinFlip() ? 1 : 3);
            // A null fielder or a position outside 1 to 9 skips the FieldingRange read and counts
            // as range 0, which never allows the robbed homer.
            const int range = fielder && position >= 1 && position <= 9 ? fielder->FieldingRange[position] : 0;
            // A robbed home run needs range above 3, a wall under 11 high in that direction and a
            // RandomInt(10) of 1. The value s = 10 has no case in the switch and is handled after
            // it.
            if (range > 3 && game.GetWallHeight(game.FlyBallDirection) < 11 && RandomInt(10) == 1) s = 10;
        }
    }
    // Short and shallow balls may end in a slide (s 0 or 3); otherwise difficulty 1 ends in a
    // running catch (s 2 or 6). A leap happens only at difficulty 2 and depth 3, so neither branch
    // replaces its s.
    if ((depth == 1 || depth == 2) && difficulty > 0 && TwoCoins()) {
        AddCommentaryLine(game, "he slides...");
        s = CoinFlip() ? 0 : 3;
    } else if (difficulty == 1) {
        s = CoinFlip() ? 2 : 6;
    }
    switch (s) {
    case 0: AddCommentaryLine(game, Chain({"he makes a brilliant catch!", "and an amazing catch!!"})); break;
    case 1: AddCommentaryLine(game, "ohh, what a catch by " + GetCommentaryName(fielder) + "!!"); break;
    case 2: AddCommentaryLine(game, "he makes a nice running catch."); break;
    case 3: AddCommentaryLine(game, "and a spectacular catch!"); break;
    case 4: AddCommentaryLine(game, "and he makes a sliding catch!"); break;
    case 5:
        AddCommentaryLine(game, "he dives...");
        AddCommentaryLine(game, "ohhh, baby, what a catch!!");
        break;
    case 6:
    case 7:
        AddCommentaryLine(game, CoinFlip() ? "a nice catch by " + LastName(fielder) + "!!" : std::string("pretty catch!"));
        break;
    default: break;
    }
    const std::string batter = LastName(game.Batter);
    // The hit-taken-away line comes first whenever ConvertedOutcome is set, before either the
    // robbed-homer lines or the closing praise.
    if (game.ConvertedOutcome) AddCommentaryLine(game, "Man, he took a hit away from " + batter + "!!");
    if (s == 10) {
        AddCommentaryLine(game, Chain({"WOW, HE HAS IT!", "WHAT A CATCH!!!"}));
        AddCommentaryLine(game, "He robbed " + batter + " of a homer!!!");
        AddCommentaryLine(game, "That will make the highlight reel!");
        return;
    }
    // For the closing praise, r of 0 or 1 gives "Good hustle!" and r of 3 gives the highlight-reel
    // line, but only at difficulty 2.
    const int r = RandomInt(10) - 1;
    if (r < 2) AddCommentaryLine(game, "Good hustle!");
    else if (r == 3 && difficulty == 2) AddCommentaryLine(game, "That will make the highlight reel!");
}
