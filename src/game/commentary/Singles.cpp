// Singles: a ground ball through the infield, a ball in the air that drops
// in, and the infield hit.
#include "game/Game.h"
#include "game/commentary/Commentary.h"
#include "game/commentary/CommentaryLines.h"
#include "game/commentary/PhraseChoice.h"
#include "records/Player.h"

namespace {

// Openers for the hard-hit telling of a ground single.
constexpr const char* kBaseHits[] = {"there is a base-hit...", "it`s a base-hit...", "there`s a single...",
                                     "here is a single..."};

// {} is the infielder's last name.
constexpr const char* kMissedIt[] = {
    "{} dove but had no play...",   "{} didn`t have a chance...",           "no chance there for {}...",
    "{} couldn`t reach that one...", "that one was out of the reach of {}...", "{} couldn't quite get it...",
    "{} had no chance to come up with it...", "{} JUST missed it...",
};

// Direction 5 is center. Lower values are left and higher values are right, so 3 gives "left
// field" and 7 gives "right field".
std::string FieldFor(int direction) {
    if (direction == 5) return "center field";
    return direction < 5 ? "left field" : "right field";
}

// One roll in four, when RandomInt(4) is 1, gives the hard-hit telling and returns early. That
// path skips the ConvertedOutcome and cut-off lines below.
void TellGroundSingle(CGame& game) {
    if (RandomInt(4) == 1) {
        AddCommentaryLine(game, PickRandom(kBaseHits));
        AddHardHitLine(game);
        const std::string infielder = LastName(game.GetFielder(game.PlayFielder));
        // Fill puts the infielder's last name, from PlayFielder, in place of {}.
        AddCommentaryLine(game, Fill(PickRandom(kMissedIt), [&] { return infielder; }));
        return;
    }
    AddGroundBallLine(game);
    AddGroundBallDirection(game);
    switch (RandomInt(4)) {
    case 1: AddCommentaryLine(game, "it goes through for a single."); break;
    case 2: AddCommentaryLine(game, "that is through for a hit."); break;
    case 3: {
        const std::string field = FieldFor(game.PlayDirection);
        AddCommentaryLine(game, CoinFlip() ? "it`s into " + field + " for a single."
                                           : "it bounces into " + field + " for a base-hit.");
        break;
    }
    default: AddCommentaryLine(game, "that's gonna be a single."); break;
    }
    // When game.ConvertedOutcome is set, a range remark follows the single.
    if (game.ConvertedOutcome)
        AddCommentaryLine(game, CoinFlip() ? "Maybe a better fielder would have made that play."
                                           : "A fielder with more range would have made that play!");
    // Direction 1 always gets the cut-off line; direction 9 gets it half the time.
    if (game.PlayDirection == 1 || (game.PlayDirection == 9 && CoinFlip()))
        AddCommentaryLine(game, LastName(game.GetFielder(game.CoveringFielder)) + " cut that one off nicely.");
}

// The order is always the fly-ball line, then its depth, then optionally the fielder under it.
void AddFlyBallSteps(CGame& game, bool withFielder) {
    AddFlyBallLine(game);
    AddFlyBallDepth(game);
    if (withFielder) AddFielderUnderIt(game);
}

// Telling A: a ball that drops in.
void TellDropsIn(CGame& game, const CPlayer* fielder) {
    // ChainIndex(3) picks one of the three kinds.
    static constexpr int kKinds[] = {9, 6, 7};
    // BattedBallKind is written before the fly-ball lines are added, so it is already set when
    // those helpers run.
    game.BattedBallKind = kKinds[ChainIndex(3)];
    AddFlyBallSteps(game, true);
    AddCommentaryLine(game, CoinFlip() ? "it drops in for a hit." : "it falls in for a single.");
    const int zone = game.FlyBallDirection;
    // The cut-off line fires for zone 1, or for zone 7 and up but only when the kind drawn was 9.
    if (zone == 1 || (zone >= 7 && game.BattedBallKind == 9))
        AddCommentaryLine(game, LastName(fielder) + " cuts it off nicely...");
}

// Telling B: a ball that falls in front of a diving fielder.
void TellInFrontOfFielder(CGame& game, const CPlayer* fielder) {
    game.BattedBallKind = 9;
    game.PlayDifficulty = 2;
    AddFlyBallSteps(game, true);
    // One roll in ten tells a dive or slide that misses. Otherwise the ball drops in front of him
    // or is played on a hop.
    if (RandomInt(10) == 1) {
        const bool dives = CoinFlip();
        AddCommentaryLine(game, GetCommentaryName(fielder) + (dives ? " dives..." : " slides..."));
        AddCommentaryLine(game, CoinFlip() ? "but he can't get it..." : "but that ball is out of his reach...");
    } else {
        AddCommentaryLine(game, CoinFlip() ? "but it drops in front of " + FullName(fielder) + "."
                                           : std::string("but he has to play it on a hop."));
    }
    AddCommentaryLine(game, CoinFlip() ? "it's a single!" : "that's a single!");
}

// Telling C: a ball that nobody will reach.
void TellNobodyGetsIt(CGame& game) {
    game.BattedBallKind = CoinFlip() ? 6 : 7;
    AddFlyBallSteps(game, false);
    // Chain picks one of the three lines.
    AddCommentaryLine(game, Chain({"it looks like a hit...", "this one might fall in...", "looks like nobody will get it..."}));
    AddCommentaryLine(game, "and it drops in for a single.");
}

// Telling D: it drops in, the batter turns at first and goes back.
void TellBatterHolds(CGame& game, const CPlayer* fielder) {
    game.BattedBallKind = CoinFlip() ? 9 : 2;
    AddFlyBallSteps(game, false);
    AddCommentaryLine(game, CoinFlip() ? "it drops in..." : "it falls in...");
    const int zone = game.FlyBallDirection;
    // Zone 1 and zones 7 and up get the cut-off line before the batter's turn at first.
    if (zone == 1 || zone >= 7) AddCommentaryLine(game, GetCommentaryName(fielder) + " cuts it off nicely...");
    AddCommentaryLine(game, LastName(game.Batter) + " is around first...");
    AddCommentaryLine(game, "but he returns to the bag...");
}

// Telling E: a looper over the infield.
void TellLooper(CGame& game) {
    game.BattedBallKind = 9;
    g_NoPendingCommentary = true;
    AddFlyBallLine(game);
    const int zone = game.FlyBallDirection;
    int infielder = 0;
    // Each zone names the infielder the ball goes over or between. Zones 3 and 8 both mean the
    // shortstop, and 5 and 9 both mean the second baseman. Any other zone adds no line and leaves
    // infielder at 0.
    switch (zone) {
    case 1: AddCommentaryLine(game, "over the bag at third..."); infielder = POS_THIRD_BASE; break;
    case 2:
        AddCommentaryLine(game, "between third and short...");
        infielder = CoinFlip() ? POS_THIRD_BASE : POS_SHORTSTOP;
        break;
    case 3:
    case 8: AddCommentaryLine(game, "over the shortstop..."); infielder = POS_SHORTSTOP; break;
    case 4:
        AddCommentaryLine(game, "up the middle...");
        infielder = CoinFlip() ? POS_SECOND_BASE : POS_SHORTSTOP;
        break;
    case 5:
    case 9: AddCommentaryLine(game, "over the second baseman..."); infielder = POS_SECOND_BASE; break;
    case 6:
        AddCommentaryLine(game, "between first and second...");
        infielder = CoinFlip() ? POS_SECOND_BASE : POS_FIRST_BASE;
        break;
    case 7: AddCommentaryLine(game, "over the bag at first..."); infielder = POS_FIRST_BASE; break;
    default: break;
    }
    // For an unmatched zone this is GetFielder(0).
    const CPlayer* fielder = game.GetFielder(infielder);
    // Leap zones are the "over the fielder" spots; dive zones are the bags and the gaps. A zone
    // outside 1 to 9 is in neither, so no fielder line is told.
    const bool leapZone = zone == 3 || zone == 5 || zone == 8 || zone == 9;
    const bool diveZone = zone == 1 || zone == 2 || zone == 4 || zone == 6 || zone == 7;
    // The leap check comes first. The dive branch also requires a matched infielder.
    if (RandomInt(3) == 1 && leapZone) {
        const bool leaps = CoinFlip();
        AddCommentaryLine(game, GetCommentaryName(fielder) + (leaps ? " leaps..." : " jumps..."));
        AddCommentaryLine(game, CoinFlip() ? "but it is out of his reach..." : "he cannot get it...");
    } else if (CoinFlip() && infielder != 0 && diveZone) {
        if (CoinFlip()) AddCommentaryLine(game, GetCommentaryName(fielder) + " dives...");
        else AddCommentaryLine(game, LastName(fielder) + " reaches out...");
        AddCommentaryLine(game, CoinFlip() ? "but it is out of his reach..." : "he cannot get it...");
    }
    // "it falls in..." is told only half the time. A closing line always follows.
    if (CoinFlip()) AddCommentaryLine(game, "it falls in...");
    if (CoinFlip()) AddCommentaryLine(game, "it is a clean single.");
    else AddCommentaryLine(game, "a good hit for " + GetCommentaryName(game.Batter) + ".");
}

void TellAirSingle(CGame& game) {
    const CPlayer* fielder = game.GetFielder(game.PlayFielder);
    // The roll splits into bands: up to 15 is A, 16 to 30 is B, 31 to 40 is C, 41 to 55 is D, and
    // the rest is E.
    const int value = RandomInt(100);
    if (value <= 15) TellDropsIn(game, fielder);
    else if (value <= 30) TellInFrontOfFielder(game, fielder);
    else if (value <= 40) TellNobodyGetsIt(game);
    else if (value <= 55) TellBatterHolds(game, fielder);
    else TellLooper(game);
}

void TellInfieldHit(CGame& game) {
    const std::string batter = LastName(game.Batter);
    // Taken on a one-in-300 roll or whenever EventDigits[4] is 9.
    if (RandomInt(300) == 1 || game.EventDigits[4] == 9) {
        // The ball hits the pitcher (the injury, when there is one, is told next).
        game.BattedBallKind = 9;
        g_NoPendingCommentary = true;
        AddFlyBallLine(game);
        AddCommentaryLine(game, "it hits " + LastName(game.Pitcher) + "!!");
        AddCommentaryLine(game, "it bounces to " + LastName(game.GetFielder(RandomInt(3) + 3)) + "...");
        AddCommentaryLine(game, "he picks it up...");
        AddCommentaryLine(game, "but he has no play.");
        AddCommentaryLine(game, "An infield-hit for " + batter + "!");
        return;
    }
    // These game fields are set before the ground-ball and throw helpers run.
    game.PlayDifficulty = 1;
    AddGroundBallLine(game);
    AddGroundBallDirection(game);
    AddFielderCharges(game);
    game.ThrowTarget = 3;
    // Two of the three roll values tell a throw and a close play. The third has no throw at all.
    if (RandomInt(3) <= 2) {
        AddThrowToFirst(game);
        AddClosePlayLine(game);
        AddCommentaryLine(game, CoinFlip() ? "SAFE!!!" : "He is safe!!!");
    } else {
        AddCommentaryLine(game, CoinFlip() ? "but there is no throw." : "but he will not risk a bad throw.");
    }
    AddCommentaryLine(game, CoinFlip() ? "An infield-hit for " + batter + "." : std::string("That is a single."));
}

} // namespace

// The opening and the direction are joined into one line. A PlayDirection outside 1 to 9 leaves
// the direction empty, so only the opening is told.
void AddHardHitLine(CGame& game) {
    std::string opening;
    switch (RandomInt(5)) {
    case 1: opening = "a sharp grounder "; break;
    case 2: opening = CoinFlip() ? "a ground-shot " : "a hard grounder "; break;
    case 3: opening = CoinFlip() ? "sharp grounder " : "a hot grounder "; break;
    case 4: opening = "a hot smash "; break;
    default: opening = CoinFlip() ? "a liner " : "line-shot "; break;
    }
    std::string direction;
    switch (game.PlayDirection) {
    case 1: direction = CoinFlip() ? "down the third-base line..." : "toward the bag at third..."; break;
    case 2:
    case 4: direction = "to the left side..."; break;
    case 3: direction = Chain({"between third and short...", "to the hole in left...", "into the hole, left side..."}); break;
    case 5: {
        static constexpr const char* kMiddle[] = {"up the middle...", "straight up the middle...",
                                                  "toward the bag at second...", "back up the middle..."};
        direction = PickRandom(kMiddle);
        break;
    }
    case 6:
    case 8: direction = "to the right side..."; break;
    case 7:
        direction = Chain({"between first and second...", "to the hole in right...", "into the hole, right side..."});
        break;
    case 9: direction = CoinFlip() ? "down the first-base line..." : "toward the bag at first..."; break;
    default: break;
    }
    AddCommentaryLine(game, opening + direction);
}

// The pitch and swing lines always come first. EventDigits[1] then picks ground, air or infield
// hit, and any other value adds nothing more.
void CommentSingle(CGame& game) {
    CommentNextPitch(game);
    AddSwingLine(game);
    switch (game.EventDigits[1]) {
    case 1: TellGroundSingle(game); break;
    case 2: TellAirSingle(game); break;
    case 3: TellInfieldHit(game); break;
    default: break;
    }
}
