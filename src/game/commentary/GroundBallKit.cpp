// The steps of a ball on the ground: the opening, where it goes and how hard
// the chance is, the fielder getting to it, his throw, and the call.
#include <vector>

#include "game/EventCodes.h"
#include "game/Game.h"
#include "game/commentary/Commentary.h"
#include "game/commentary/CommentaryLines.h"
#include "game/commentary/PhraseChoice.h"
#include "records/NameTables.h"
#include "records/Player.h"

namespace {

// Openings by batted-ball kind 0..10, each a coin-flip chain (kind 11 has
// its own rule).
const std::vector<std::vector<const char*>> kOpenings = {
    {"here`s a groundball...", "ground ball...", "he hits it on the ground...", "a bouncing ball...",
     "here's a tapper..."},
    {"it`s a ground ball...", "he slaps it on the ground...", "a one-hopper...", "a two-hopper..."},
    {"hit on the ground...", "he hits it on the ground..."},
    {"grounded...", "a bouncer..."},
    {"hit hard on the ground...", "he tags a hot grounder..."},
    {"grounded hard...", "it is a hard grounder..."},
    {"sharp grounder...", "hot grounder..."},
    {"hot smash on the ground..."},
    {"slow bouncer...", "it`s bounced slowly..."},
    {"grounded weakly...", "a weak ground ball..."},
    {"high chopper..."},
};

// Picks one phrase from a row by ChainIndex over the row size. Every row passed here is non-empty,
// since zone 5's empty row in kDirections is caught before.
std::string ChainOf(const std::vector<const char*>& phrases) {
    return phrases[static_cast<std::size_t>(ChainIndex(static_cast<int>(phrases.size())))];
}

// Directions by zone 1..9 (zone 5 has its own rule), each a coin-flip chain.
const std::vector<std::vector<const char*>> kDirections = {
    {"down the third-base line...", "toward the bag at third..."},
    {"to third...", "to the left side..."},
    {"between third and short...", "to the hole in left...", "into the hole, left side..."},
    {"to short...", "to the left side..."},
    {},
    {"to second...", "to the right side..."},
    {"between first and second...", "to the hole in right...", "into the hole, right side..."},
    {"to first...", "to the right side..."},
    {"down the first-base line...", "toward the bag at first..."},
};

// The lines for a ball up the middle that neither the pitcher nor the catcher is fielding.
constexpr const char* kMiddle[] = {"up the middle...", "straight up the middle...", "toward the bag at second...",
                                   "back up the middle..."};

// Chances for the fielder F ({}), easy (0..5) to hard (6..10).
constexpr const char* kChances[] = {
    "routine chance for {}",     "{} will have a play",      "no problem for {}",
    "easy play for {}",          "{} has an easy chance",    "{} should make the play",
    "a difficult task for {}",   "tough chance for {}",      "a difficult play for {}",
    "there is a tough play for {}", "that`s trouble for {}",
};

// Each {} gets the fielder's commentary name in AddFielderCharges.
constexpr const char* kComingIn[] = {"{} comes in fast...", "{} comes in...", "{} charges it...",
                                     "{} goes for it...", "coming in is {}..."};

constexpr const char* kFieldsIt[] = {"he fields it...", "he picks it up...",     "he has it...",
                                     "he takes it...",  "he gloves it...",       "he fields it cleanly...",
                                     "he is up with it...", "he takes it in..."};

constexpr const char* kThrowsToSecond[] = {"the throw to second...", "and he flips the ball to second...",
                                           "easy throw to second...", "throws to second...", "over to second..."};

// Zone 5 is the middle: the pitcher and catcher get their own phrases and anyone else a kMiddle
// line. Zones 1 to 9 map to row zone - 1, and any other zone gives an empty string.
std::string DirectionText(CGame& game) {
    const int zone = game.PlayDirection;
    if (zone == 5) {
        if (game.PlayFielder == POS_PITCHER)
            return Chain({"to the mound...", "left side of the mound...", "right side of the mound..."});
        if (game.PlayFielder == POS_CATCHER) return "in front of the plate...";
        return PickRandom(kMiddle);
    }
    if (zone < 1 || zone > 9) return {};
    return ChainOf(kDirections[static_cast<std::size_t>(zone - 1)]);
}

// The value v indexes kChances (0 to 10), and the trailing "..." ends the line.
std::string ChanceLine(int v, const std::string& fielder) {
    return Fill(kChances[v], [&] { return fielder; }) + "...";
}

void AddChanceLine(CGame& game, const std::string& fielder) {
    const int type = game.EventDigits[0];
    // Event types from EVT_GROUND_OUT up are treated as outs here; lower ones take the hit branch
    // below.
    if (type >= EVT_GROUND_OUT) {
        int v = RandomInt(6) - 1;
        // A nonzero difficulty moves the draw into the hard half of kChances.
        if (game.PlayDifficulty > 0) v = RandomInt(5) + 5;
        // This is set last, so a catcher's chance reads from the easy lines whatever the
        // difficulty.
        if (game.PlayFielder == POS_CATCHER) v = RandomInt(2) + 1;
        AddCommentaryLine(game, ChanceLine(v, fielder));
        return;
    }
    // A hit: the chance is told now and then, always for an infield single.
    const int v = RandomInt(5) - 1;
    const bool infieldHit = game.EventDigits[1] == 3;
    // The chance line is given when the outcome was converted, when the ball is an infield single
    // (EventDigits[1] of 3), or otherwise on a coin flip. It always uses a hard line, 6 + v.
    if (!(game.ConvertedOutcome || CoinFlip() || infieldHit)) return;
    AddCommentaryLine(game, ChanceLine(6 + v, fielder));
    // A single on kinds below 8 that is not an infield hit may add a failed dive on a TwoCoins
    // result.
    if (game.BattedBallKind < 8 && type == EVT_SINGLE && !infieldHit && TwoCoins()) {
        AddCommentaryLine(game, "he dives...");
        AddCommentaryLine(game, Chain({"but he did not get it...", "but he has no play...", "it's out of his reach..."}));
    }
}

// Backhanded plays are the shortstop in zones 1 to 3, the second baseman in zone 5 and the third
// baseman in zone 1. Case 2 of AddHardChance swaps its dive for a backhand line on these.
bool IsBackhandPlay(int fielder, int zone) {
    return (fielder == POS_SHORTSTOP && zone >= 1 && zone <= 3) || (fielder == POS_SECOND_BASE && zone == 5) ||
           (fielder == POS_THIRD_BASE && zone == 1);
}

// There are four narrations: knock-down, dive, backhand-or-dive and block. The pitcher is kept to
// the first and last, so he never dives.
void AddHardChance(CGame& game, const CPlayer* fielder) {
    int v = RandomInt(4) - 1;
    if (game.PlayFielder == POS_PITCHER) v = CoinFlip() ? 0 : 3;
    switch (v) {
    case 0:
        AddCommentaryLine(game, "he knocks it down...");
        AddCommentaryLine(game, "recovers...");
        break;
    case 1:
        AddCommentaryLine(game, "he dives...");
        AddCommentaryLine(game, LastName(fielder) + " really gloved it, ");
        AddCommentaryLine(game, CoinFlip() ? "now he gets up..." : "he is on his knees...");
        break;
    case 2:
        if (IsBackhandPlay(game.PlayFielder, game.PlayDirection)) {
            AddCommentaryLine(game, CoinFlip() ? "backhanded stop..." : "backhanded play...");
            break;
        }
        AddCommentaryLine(game, "he dives...");
        AddCommentaryLine(game, CoinFlip() ? "MAN, he knocked it down..." : "hey, he really got a glove on it...");
        AddCommentaryLine(game, CoinFlip() ? "he gets up..." : "he is on his knees...");
        break;
    default:
        AddCommentaryLine(game, CoinFlip() ? "he blocks it..." : "he knocks it down...");
        AddCommentaryLine(game, "picks it up...");
        break;
    }
}

void AddThrowToFirstBase(CGame& game) {
    const int type = game.EventDigits[0];
    const int fielder = game.PlayFielder;
    // The value v indexes kThrows (0 to 7). A bunt's draw stops one short, leaving out "over to
    // {}", and a hard play is held to "fires the ball" or "hard throw".
    int v = RandomInt(8) - 1;
    if (type > 30) v = RandomInt(7) - 1;  // a bunt
    if (game.PlayDifficulty > 0) v = CoinFlip() ? 2 : 5;

    // A first baseman fielding an event type from 8 to 29 takes the bag himself unless
    // PitcherCoversFirst is set, in which case he throws or underhands it to the pitcher. The
    // method then returns without any other throw line.
    if (fielder == POS_FIRST_BASE && type >= 8 && type <= 29) {
        if (!game.PitcherCoversFirst)
            AddCommentaryLine(game, CoinFlip() ? "he steps on the bag himself..." : "he will take it to first himself...");
        else if (CoinFlip())
            AddCommentaryLine(game, "he throws to " + LastName(game.Pitcher) + " who covers first...");
        else
            AddCommentaryLine(game, "he underhands it to the pitcher...");
        return;
    }

    // Special throws apply to a third baseman on kinds below 8 (on a RandomInt(5) of 1) and a
    // second baseman on kinds above 7 (on a RandomInt(4) of 1).
    if (fielder == POS_THIRD_BASE && RandomInt(5) == 1 && game.BattedBallKind < 8) {
        AddCommentaryLine(game, "long throw across the diamond...");
    } else if (fielder == POS_SECOND_BASE && RandomInt(4) == 1 && game.BattedBallKind > 7) {
        AddCommentaryLine(game, "snap throw to first...");
    } else {
        static constexpr const char* kThrows[] = {"the throw to first...", "and he throws to first...",
                                                  "fires the ball to first...", "easy throw to first...",
                                                  "throws to first...", "hard throw to first...",
                                                  "over to first...", "over to {}..."};
        AddCommentaryLine(game, Fill(kThrows[v], [&] { return GetCommentaryName(game.GetFielder(POS_FIRST_BASE)); }));
    }
    // On a bunt where the covering fielder is not the first baseman, the second baseman is named
    // as covering first.
    if (type > 30 && game.CoveringFielder != POS_FIRST_BASE)
        AddCommentaryLine(game, LastName(game.GetFielder(POS_SECOND_BASE)) + " is covering there...");
}

// One time in three the throw is high and the first baseman leaps for it; otherwise it is in the
// dirt and he scoops or digs it out.
void AddOffLineThrow(CGame& game) {
    const std::string firstBaseman = LastName(game.GetFielder(POS_FIRST_BASE));
    if (RandomInt(3) == 3) {
        AddCommentaryLine(game, "the throw is high...");
        AddCommentaryLine(game, firstBaseman + " leaps...");
        AddCommentaryLine(game, "he has it...");
        AddCommentaryLine(game, firstBaseman + " steps on the base...");
        return;
    }
    AddCommentaryLine(game, CoinFlip() ? "the throw is in the dirt..." : "it is in the dirt...");
    AddCommentaryLine(game, firstBaseman + (CoinFlip() ? " scoops it nicely..." : " digs it out..."));
}

void AddCallAtFirst(CGame& game) {
    // On a RandomInt(20) of 1 the call opens with an off-line throw, except when the first baseman
    // made the play himself.
    if (RandomInt(20) == 1 && game.PlayFielder != POS_FIRST_BASE) AddOffLineThrow(game);
    if (game.PlayDifficulty > 0) AddClosePlayLine(game);
    int v = RandomInt(5) - 1;
    const std::string batter = LastName(game.Batter);
    const auto batterName = [&] { return GetCommentaryName(game.Batter); };
    // For a close play v is drawn again, and a RandomInt(20) of 1 turns it to 5, the "OUT BY AN
    // INCH" case with the batter's protest.
    if (game.PlayDifficulty != 0) {
        v = RandomInt(5) - 1;
        if (RandomInt(20) == 1) v = 5;
        switch (v) {
        case 0: AddCommentaryLine(game, "IN time!"); break;
        case 1:
            AddCommentaryLine(game, CoinFlip() ? "and " + batter + " is OUT!! A very close call!"
                                               : std::string("OUT!! That was really close!"));
            break;
        case 2: AddCommentaryLine(game, "and " + batterName() + " is out by half a step!"); break;
        case 3: AddCommentaryLine(game, "and they got him!!"); break;
        case 4: AddCommentaryLine(game, "IN TIME!"); break;
        default:
            AddCommentaryLine(game, "OUT BY AN INCH!");
            AddCommentaryLine(game, batter + " really doesn`t like the call!");
            break;
        }
        if (TwoCoins()) AddExclamation(game);
        if (game.ConvertedOutcome) AddCommentaryLine(game, "Man, he took a hit away from " + batter + "!!");
    } else {
        switch (v) {
        case 0: AddCommentaryLine(game, "and " + batter + " is out at first."); break;
        case 1: AddCommentaryLine(game, "and " + batterName() + " is retired."); break;
        case 2: AddCommentaryLine(game, "and " + batter + " is out by a couple of steps."); break;
        case 3: AddCommentaryLine(game, "retiring " + batterName() + "."); break;
        default: AddCommentaryLine(game, batterName() + " is retired at first."); break;
        }
    }
    // Outs 0 announces "One down" and Outs 1 "Two down", so the out being called is not yet in
    // game.Outs. At two outs nothing is added.
    if (CoinFlip()) {
        if (game.Outs == 0) AddCommentaryLine(game, CoinFlip() ? "One down." : "That`s out number one.");
        else if (game.Outs == 1) AddCommentaryLine(game, CoinFlip() ? "Two down." : "That`s out number two.");
    }
}

} // namespace

void AddGroundBallLine(CGame& game) {
    const int kind = game.BattedBallKind;
    std::string phrase;
    // Kinds 0 to 10 use their row in kOpenings and kind 11 has its rule below. Any other kind
    // passes an empty phrase to AddOpeningPhrase.
    if (kind >= 0 && kind <= 10) {
        phrase = ChainOf(kOpenings[static_cast<std::size_t>(kind)]);
    } else if (kind == 11) {
        // A pitcher's kind 11 is always a dribbler. For other fielders a RandomInt(5) up to 4
        // gives a slow roller, and the rest split between a checked-swing roller and a broken-bat
        // grounder.
        if (game.PlayFielder == POS_PITCHER) phrase = "a dribbler...";
        else if (RandomInt(5) <= 4) phrase = "slow roller...";
        else phrase = RandomInt(3) <= 2 ? "checked-swing roller..." : "a brocken-bat grounder...";
    }
    AddOpeningPhrase(game, phrase);
}

void AddGroundBallDirection(CGame& game) {
    AddJoinedDirection(game, DirectionText(game));
    const CPlayer* fielder = game.GetFielder(game.PlayFielder);
    // The fielder is named by full name or PositionAndName, and a TwoCoins result overrides that
    // with the commentary name for the chance line.
    std::string name = CoinFlip() ? FullName(fielder) : PositionAndName(game.PlayFielder, fielder);
    if (TwoCoins()) name = GetCommentaryName(fielder);
    AddChanceLine(game, name);
}

void AddFielderCharges(CGame& game) {
    const CPlayer* fielder = game.GetFielder(game.PlayFielder);
    const int position = game.PlayFielder;
    // A hard chance on kinds below 8 not fielded by the catcher goes to AddHardChance and returns,
    // with no fields-it line.
    if (game.PlayDifficulty != 0 && game.BattedBallKind < 8 && position != POS_CATCHER) {
        AddHardChance(game, fielder);
        return;
    }
    // Slower kinds above 7 add a charging line for fielders other than the pitcher and catcher
    // before the pickup line.
    if (game.BattedBallKind > 7 && position != POS_PITCHER && position != POS_CATCHER)
        AddCommentaryLine(game, Fill(PickRandom(kComingIn), [&] { return GetCommentaryName(fielder); }));
    AddCommentaryLine(game, PickRandom(kFieldsIt));
}

void AddThrowToFirst(CGame& game) {
    // Dispatches on ThrowTarget: 3 throws to first, 2 to second and 4 home, while any other value
    // adds nothing. These codes differ from the base numbers of AddThrowReceived, where first base
    // is 1.
    switch (game.ThrowTarget) {
    case 3: AddThrowToFirstBase(game); break;
    case 2: {
        int v = RandomInt(5) - 1;
        // A first baseman's throw to second is kept to "the throw to second..." or "throws to
        // second...".
        if (game.PlayFielder == POS_FIRST_BASE) v = CoinFlip() ? 0 : 3;
        AddCommentaryLine(game, kThrowsToSecond[v]);
        break;
    }
    case 4: AddCommentaryLine(game, CoinFlip() ? "he throws home..." : "he is going home with it..."); break;
    default: break;
    }
}

// Base 1 is the call at first on the batter. Bases 2, 3 and 4 put out the runner who was on first,
// second and third, and any other value says nothing.
void AddThrowReceived(CGame& game, int base) {
    switch (base) {
    case 1: AddCallAtFirst(game); break;
    case 2:
        AddCommentaryLine(game, LastName(game.RunnerOnFirst) +
                                    (CoinFlip() ? " is out at second." : " is retired at second base"));
        break;
    case 3:
        AddCommentaryLine(game, LastName(game.RunnerOnSecond) +
                                    (CoinFlip() ? " is out at third." : " is retired at third."));
        break;
    case 4: AddCommentaryLine(game, LastName(game.RunnerOnThird) + " is out at home!!!"); break;
    default: break;
    }
}
