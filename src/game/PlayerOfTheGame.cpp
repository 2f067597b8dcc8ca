// The player of the game: every player of both teams scored from his lines
// of this game, the best named and his award counted.
#include "game/Game.h"
#include "records/Player.h"
#include "records/Team.h"

namespace {

constexpr int kPlayerOfTheGameAward = AWARD_PLAYER_OF_THE_GAME;

double GameScore(const CGame& game, const CPlayer& p, int side) {
    double bonus = game.IsLeading(side) ? 2 : 0;
    if (p.IsPitcher) {
        const SplitPitchingLine& l = p.GamePitchingLine;
        if (&p == game.WinningPitcher) bonus += 1;
        // Whole innings only; the thirds do not count.
        return l.Innings - 1.2 * l.Runs - 0.2 * l.Hits + 0.1 * l.Strikeouts + bonus;
    }
    const SplitBattingLine& l = p.GameBattingLine;
    return l.Hits + 0.5 * l.Runs + l.RunsBattedIn + 0.7 * l.HomeRuns + bonus;
}

} // namespace

void CGame::ChoosePlayerOfGame() {
    CPlayer* candidate = AwayTeam() ? AwayTeam()->GameFielders[POS_PITCHER] : nullptr;
    double best = 0;
    if (candidate) candidate->SelectionScore = 0;
    for (int side : {SIDE_AWAY, SIDE_HOME}) {
        const CTeam* team = TeamOfSide(side);
        if (!team) continue;
        for (CPlayer* p : PlayersIn(team->Players)) {
            if (!p) continue;
            p->SelectionScore = GameScore(*this, *p, side);
            // The candidate's own score may have changed since he was chosen.
            if (candidate) best = candidate->SelectionScore;
            if (p->SelectionScore > best) {
                candidate = p;
                best = p->SelectionScore;
            }
        }
    }
    PlayerOfGame = candidate;
    if (candidate) ++candidate->Awards[kPlayerOfTheGameAward];
}
