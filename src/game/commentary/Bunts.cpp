// Bunts put in play (the sacrifice, the fielder's choice, the bunt for a
// hit, the squeeze), the bunts fouled off and the missed hit-and-run. A bunt
// in play opens with the attempt and hands the fielding to the ground-ball
// kit, whose inputs the writers set first.
#include "game/Game.h"
#include "game/commentary/Commentary.h"
#include "game/commentary/CommentaryLines.h"
#include "game/commentary/CommentaryWriters.h"
#include "game/commentary/PhraseChoice.h"
#include "records/Player.h"

namespace {

// The batted-ball kind stored for every bunt that rolls, both in play and foul along a line.
constexpr int kWeakBall = 9;
// ThrowTarget values: 3 for the throw to first on ordinary bunts, 4 for the squeeze.
constexpr int kThrowToFirst = 3;
constexpr int kThrowHome = 4;

// Only the squeeze changes the opening's case; sacrifice or not changes one phrase of case 2.
enum BuntKind { BUNT_SACRIFICE = 0, BUNT_FOR_HIT = 1, BUNT_SQUEEZE = 2 };

// The zone a bunt rolls to, by the fielder who takes it.
void SetBuntDirection(CGame& game) {
    // Pitcher and catcher give zone 5; third base gives 1 with difficulty 1, else 2; first base 9
    // or 8 likewise; any other fielder keeps the direction already set.
    switch (game.PlayFielder) {
    case POS_PITCHER:
    case POS_CATCHER: game.PlayDirection = 5; break;
    case POS_THIRD_BASE: game.PlayDirection = game.PlayDifficulty == 1 ? 1 : 2; break;
    case POS_FIRST_BASE: game.PlayDirection = game.PlayDifficulty == 1 ? 9 : 8; break;
    default: break;
    }
}

// The attempt, the fielder charging and the throw to first.
void OpenBuntToFirst(CGame& game, int kind, int target) {
    // The attempt, with its direction lines, comes first; the target is set after it and before
    // the charge and throw lines.
    AddBuntAttemptLine(game, kind);
    game.ThrowTarget = target;
    AddFielderCharges(game);
    AddThrowToFirst(game);
}

void AddBuntSafe(CGame& game) {
    AddClosePlayLine(game);
    AddCommentaryLine(game, CoinFlip() ? "SAFE!!" : "He is SAFE!!");
    AddCommentaryLine(game, CoinFlip() ? "Outstanding bunt!" : "Excellent bunt!");
}

void AddSafeAtFirstAnyway(CGame& game) {
    if (CoinFlip()) AddCommentaryLine(game, "Nevertheless he`s safe at first.");
}

} // namespace

void AddBuntAttemptLine(CGame& game, int kind) {
    CommentNextPitch(game);
    const std::string batter = LastName(game.Batter);
    // j is 0 to 2, but a squeeze always takes 3, the default case with the runner going home.
    int j = RandomInt(3) - 1;
    if (kind == BUNT_SQUEEZE) j = 3;
    switch (j) {
    case 0: AddCommentaryLine(game, batter + " will lay one down..."); break;
    case 1: AddCommentaryLine(game, batter + " opens to bunt..."); break;
    case 2:
        AddCommentaryLine(game, kind == BUNT_SACRIFICE ? "the sacrifice is on..." : batter + " tries to bunt his way on...");
        break;
    default:
        AddCommentaryLine(game, "the squeeze-play is on...");
        // With third base empty the runner line is skipped, and only the squeeze call and the bunt
        // are told.
        if (game.RunnerOnThird) AddCommentaryLine(game, LastName(game.RunnerOnThird) + " is going home...");
        AddCommentaryLine(game, batter + " opens to bunt...");
        break;
    }
    AddCommentaryLine(game, CoinFlip() ? "he bunts it..." : "he puts it in play...");
    // Direction and weak-ball kind are set just before AddGroundBallDirection and stay on the game
    // for the fielding lines the callers add next.
    SetBuntDirection(game);
    game.BattedBallKind = kWeakBall;
    AddGroundBallDirection(game);
}

void CommentSacrificeBunt(CGame& game) {
    // EventDigits[3] of 0 takes the throw-received ending and anything else the safe ending;
    // EventDigits[4] picks who advances: 1 the runner on second, 0 the runner on first, 2 both.
    const int units = game.EventDigits[4];
    if (game.EventDigits[3] == 0) {
        // Difficulty 1 here comes one value in five and is set before the attempt, so it also
        // chooses the bunt's zone.
        game.PlayDifficulty = RandomInt(5) == 1 ? 1 : 0;
        OpenBuntToFirst(game, BUNT_SACRIFICE, kThrowToFirst);
        AddThrowReceived(game, 1);
    } else {
        game.PlayDifficulty = 1;
        OpenBuntToFirst(game, BUNT_SACRIFICE, kThrowToFirst);
        AddBuntSafe(game);
    }
    // Runner lines are told only for occupied bases: units 2 with runners on first and second
    // tells third first, then second.
    if ((units == 1 || units == 2) && game.RunnerOnSecond) {
        const std::string runner = LastName(game.RunnerOnSecond);
        AddCommentaryLine(game, CoinFlip() ? runner + " advances to third." : runner + " gets to third on the play.");
    }
    if ((units == 0 || units == 2) && game.RunnerOnFirst) {
        const std::string runner = LastName(game.RunnerOnFirst);
        AddCommentaryLine(game, CoinFlip() ? runner + " moves along to second." : runner + " goes to second.");
    }
}

void CommentBuntFieldersChoice(CGame& game) {
    // EventDigits[4] 0 is the force at second; 1 and 2 are at third, with the shortstop's tag told
    // only for 1 and the runner from first moving up only for 2.
    const int units = game.EventDigits[4];
    const std::string shortstop = LastName(game.GetFielder(POS_SHORTSTOP));
    const std::string batter = LastName(game.Batter);
    // Difficulty is fixed at 0 before the attempt, so a bunt to third or first rolls to zone 2 or
    // 8.
    game.PlayDifficulty = 0;
    AddBuntAttemptLine(game, BUNT_SACRIFICE);
    game.ThrowTarget = kThrowToFirst;
    AddFielderCharges(game);

    if (units == 0) {
        AddCommentaryLine(game, CoinFlip() ? "he fires to second..." : "hard throw to second...");
        AddCommentaryLine(game, shortstop + " is there...");
        if (CoinFlip()) AddClosePlayLine(game);
        AddCommentaryLine(game, CoinFlip() ? "OUT! Good play." : "He`s out! Good throw.");
        AddCommentaryLine(game, batter + (CoinFlip() ? " failed to bunt him along." : " failed to move him over to second."));
        AddSafeAtFirstAnyway(game);
        return;
    }

    AddCommentaryLine(game, CoinFlip() ? "he fires to third..." : "hard throw to third...");
    if (units == 1) {
        AddCommentaryLine(game, shortstop + " is there...");
        AddCommentaryLine(game, "the tag...");
    }
    if (CoinFlip()) AddClosePlayLine(game);
    AddCommentaryLine(game, CoinFlip() ? "IN time! Good play." : "He`s out! Good throw.");
    // Without a runner on second the lead-runner line is told whatever the coin.
    if (CoinFlip() && game.RunnerOnSecond)
        AddCommentaryLine(game, batter + " failed to bunt " + LastName(game.RunnerOnSecond) + " to third.");
    else
        AddCommentaryLine(game, batter + " failed to move the lead-runner over to thrid.");
    AddSafeAtFirstAnyway(game);
    if (units == 2 && game.RunnerOnFirst) AddCommentaryLine(game, LastName(game.RunnerOnFirst) + " goes over to second.");
}

void CommentBuntForHit(CGame& game) {
    // EventDigits[4] 0 is the bunt hit, always difficulty 1; anything else is the out at first
    // with a coin-flipped difficulty.
    if (game.EventDigits[4] == 0) {
        game.PlayDifficulty = 1;
        OpenBuntToFirst(game, BUNT_FOR_HIT, kThrowToFirst);
        AddBuntSafe(game);
        return;
    }
    game.PlayDifficulty = CoinFlip() ? 1 : 0;
    OpenBuntToFirst(game, BUNT_FOR_HIT, kThrowToFirst);
    AddThrowReceived(game, 1);
}

void CommentSqueeze(CGame& game) {
    const std::string catcher = LastName(game.GetFielder(POS_CATCHER));
    // EventDigits[4] 2 is the missed bunt, with no pitch line; 0 the runner scores; 1 he is out at
    // home.
    const int units = game.EventDigits[4];
    if (units == 2) {
        // The batter misses: no bunt is put in play.
        if (game.RunnerOnThird) AddCommentaryLine(game, LastName(game.RunnerOnThird) + " is going for home...");
        AddCommentaryLine(game, "the batter tries to lay one down...");
        AddCommentaryLine(game, "but he misses it...");
        AddCommentaryLine(game, catcher + " tags the runner...");
        AddCommentaryLine(game, "OUT!!");
        AddCommentaryLine(game, "What a play!!");
        AddCommentaryLine(game, "The squeeze didn't work this time!");
        AddExclamation(game);
        return;
    }
    // A safe squeeze is always difficulty 1; for an out, the coin-flipped difficulty later chooses
    // between the close-play line and "It wasn`t even close."
    if (units == 0) game.PlayDifficulty = 1;
    else game.PlayDifficulty = CoinFlip() ? 1 : 0;
    // ThrowTarget 4 marks the throw home for this bunt.
    OpenBuntToFirst(game, BUNT_SQUEEZE, kThrowHome);
    AddCommentaryLine(game, catcher + " takes it...");
    AddCommentaryLine(game, "the slide...");
    AddCommentaryLine(game, "the tag...");
    if (units == 0) {
        AddClosePlayLine(game);
        AddCommentaryLine(game, "Safe!!");
        AddCommentaryLine(game, "What a play!!");
        AddExclamation(game);
        return;
    }
    if (game.PlayDifficulty == 1) AddClosePlayLine(game);
    AddCommentaryLine(game, "OUT!!");
    if (game.PlayDifficulty == 0) AddCommentaryLine(game, "It wasn`t even close.");
}

void CommentHitAndRunMissed(CGame& game) {
    CommentNextPitch(game);
    AddCommentaryLine(game, LastName(game.Batter) + " swings and misses!");
    // With third base empty no runner is named, but the catcher's tag line is still told.
    if (game.RunnerOnThird) AddCommentaryLine(game, LastName(game.RunnerOnThird) + " is a dead duck...");
    AddCommentaryLine(game, LastName(game.GetFielder(POS_CATCHER)) + " tags him for the out! Weird play.");
}

// Sums up two fouled bunts without telling a pitch, in one line or two.
void CommentBuntFouls(CGame& game) {
    if (CoinFlip()) {
        AddCommentaryLine(game, GetCommentaryName(game.Batter) + " wasn't able to put the ball in play.");
        AddCommentaryLine(game, "Two strikes on the batter...");
    } else {
        AddCommentaryLine(game, GetCommentaryName(game.Batter) + " fouled off two bunt attempts...");
    }
}

void CommentBuntStrikeout(CGame& game) {
    CommentNextPitch(game);
    const std::string batter = LastName(game.Batter);
    // RandomInt(2) == 1 takes one of its two values, so the two openings share the draws.
    AddCommentaryLine(game, batter + (RandomInt(2) == 1 ? " will lay one down..." : " opens to bunt..."));
    // RandomInt(10) below 6, values 1 to 5, tells one of the listed fouls; values 6 to 10 roll the
    // ball along a line.
    if (RandomInt(10) < 6) {
        static constexpr const char* kFouls[] = {
            "but he bunts it way foul to left...", "but he doesn't even get the bat on the ball...",
            "it's bunted foul down the first base line...", "it's bunted foul down the third base line...",
            "he tips it foul behind the batters box..."};
        AddCommentaryLine(game, PickRandom(kFouls));
    } else {
        // It rolls along a line: third base (zone 1) or first base (zone 9).
        const bool thirdBaseLine = CoinFlip();
        game.BattedBallKind = kWeakBall;
        game.PlayDirection = thirdBaseLine ? 1 : 9;
        game.PlayFielder = thirdBaseLine ? POS_THIRD_BASE : POS_FIRST_BASE;
        const CPlayer* fielder = game.GetFielder(game.PlayFielder);
        AddGroundBallDirection(game);
        // One value in 10000 has the fielder blow it foul; otherwise the first coin gives the
        // plain foul, and the second chooses between the two fielder lines.
        if (RandomInt(10000) == 2) {
            AddCommentaryLine(game, "it's rolling on the line...");
            AddCommentaryLine(game, "what's that?! " + GetCommentaryName(fielder) + " gets on his knees...");
            AddCommentaryLine(game, "AND HE BLOWS IT FOUL!!!");
            AddCommentaryLine(game, "What a bizarre play!");
        } else if (CoinFlip()) {
            AddCommentaryLine(game, "but it rolls foul...");
        } else if (CoinFlip()) {
            AddCommentaryLine(game, GetCommentaryName(fielder) + " let's it roll into foul ground...");
        } else {
            AddCommentaryLine(game, "but " + GetCommentaryName(fielder) + " watches it roll foul.");
        }
    }
    // Every path, listed foul or rolled foul, ends with the strikeout call.
    AddCommentaryLine(game, CoinFlip() ? "That's a strikeout!" : "Score it a K!");
}
