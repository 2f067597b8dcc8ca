// Changes of the people on the field: an injury, a pitching change, a new
// fielder, a pinch hitter and a pinch runner. The engine has made the change
// before it reports it, so each writer names the player now in place; the
// team of a substitution is the one the engine was working on (WorkTeam).
#include "game/Game.h"
#include "game/commentary/Commentary.h"
#include "game/commentary/CommentaryLines.h"
#include "game/commentary/CommentaryWriters.h"
#include "game/commentary/PhraseChoice.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"

namespace {

constexpr int kInjuryCollisionAtHome = 4;
constexpr int kInjuryPitching = 6;

// The player of a lineup spot of the team being changed, with his position
// code; null when the spot or its player cannot be found.
const CPlayer* SpotOfActingTeam(const CGame& game, int& position) {
    const CTeam* team = game.WorkTeam;
    const int spot = game.EventDigits[4];
    if (!team || spot > 8) return nullptr;
    position = team->GameLineup[spot].Position;
    return team->FindPlayer(team->GameLineup[spot].PlayerId);
}

} // namespace

void CommentOnInjury(CGame& game) {
    const CPlayer* player = game.InjuredPlayer;
    if (!player) return;
    const std::string name = LastName(player);
    switch (game.EventDigits[4]) {
    case kInjuryPitching:
        AddCommentaryLine(game, CoinFlip() ? "Looks like if " + name + " is in pain..." : name + " signals that he is not OK...");
        AddCommentaryLine(game, "the trainer is talking to him...");
        break;
    case kInjuryCollisionAtHome:
        AddCommentaryLine(game, name + (CoinFlip() ? " is still laying on the ground..." : " signals that he is not OK..."));
        AddCommentaryLine(game, "the trainer is coming on...");
        break;
    default:
        AddCommentaryLine(game, CoinFlip() ? "Looks like if " + name + " is really in pain..."
                                           : "It seems like " + name + " has been hurt...");
        AddCommentaryLine(game, "the trainer is talking to him...");
        break;
    }
    AddCommentaryLine(game, "and they have to take him out!");
    if (CoinFlip()) AddCommentaryLine(game, "Let`s hope he`s not seriously hurt.");
}

void CommentOnPitchingChange(CGame& game) {
    const CPlayer* pitcher = game.Pitcher;
    if (!pitcher) return;
    AddCommentaryLine(game, "There is a pitching change for " + ReadFixedBuffer(game.FieldingTeam()->Name) + ":");
    AddCommentaryLine(game, std::string("The new pitcher is ") + (pitcher->Throws == 'L' ? "LHP" : "RHP") + " " +
                                FullName(pitcher) + ".");
}

void CommentOnDefensiveChange(CGame& game) {
    int position = 0;
    const CPlayer* player = SpotOfActingTeam(game, position);
    // A new pitcher is told by the pitching change.
    if (!player || position == POS_PITCHER) return;
    AddCommentaryLine(game, "There is a new " + GetPositionAbbreviation(position) + ": " + FullName(player));
}

void CommentOnPinchHitter(CGame& game) {
    game.CommentaryRow = 1;
    int position = 0;
    const CPlayer* player = SpotOfActingTeam(game, position);
    if (!player) return;
    AddCommentaryLine(game, "There is a pinch hitter: " + FullName(player));
    WaitForContinue(game);
}

void CommentOnPinchRunner(CGame& game) {
    const bool second = game.EventDigits[4] == 0;
    const CPlayer* runner = second ? game.RunnerOnSecond : game.RunnerOnFirst;
    if (!runner) return;
    AddCommentaryLine(game, (second ? "There is pinch runner at 2nd: " : "There is pinch runner at 1st: ") + FullName(runner));
    WaitForContinue(game);
}
