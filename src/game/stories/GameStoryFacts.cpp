/*
 * Shared lookups for single-game stories: the dateline from the home team, a player's side found
 * by searching both rosters for his id, his position word, the winning side, and the score-closing
 * placeholders.
 */
#include "game/stories/GameStoryFacts.h"

#include "game/Game.h"
#include "news/StoryPhrases.h"
#include "records/ItemArray.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"

std::string Dateline(const CGame& game) { return JoinText(ToUpperText(GetTeamName(*game.HomeTeam())), " - "); }

int SideOfPlayer(const CGame& game, const CPlayer& player) {
    for (int side : {SIDE_AWAY, SIDE_HOME}) {
        const CTeam* team = game.TeamOfSide(side);
        // A side with no team is skipped, so -1 also results when neither team exists.
        if (!team) continue;
        for (const CPlayer* p : PlayersIn(team->Players))
            if (p && p->PlayerId == player.PlayerId) return side;
    }
    return -1;
}

std::string GamePositionWord(const CPlayer& player) {
    // A GamePosition of zero means he did not start, so the primary position is used.
    return PositionWord(player.GamePosition != 0 ? player.GamePosition : player.Position);
}

int WinningSideOf(const CGame& game) {
    if (game.IsLeading(SIDE_AWAY)) return SIDE_AWAY;
    if (game.IsLeading(SIDE_HOME)) return SIDE_HOME;
    return -1;
}

void SetScoreClosingPlaceholders(CPlaceholders& values, CGame& game, int winningSide, int wins) {
    CGame* g = &game;
    CTeam* winner = game.TeamOfSide(winningSide);
    // Each score value is a lambda over the game, read when the template is filled; the loser is
    // side 1 - winningSide.
    values.Set("W", [g, winningSide] { return IntToString(g->RunsOf(winningSide)); });
    values.Set("L", [g, winningSide] { return IntToString(g->RunsOf(1 - winningSide)); });
    values.Set("winner", [winner] { return GetTeamName(*winner); });
    values.Set("winner hits", [g, winningSide] { return IntToString(g->HitsOf(winningSide)); });
    values.Set("run or runs",
               [g, winningSide] { return std::string(g->RunsOf(winningSide) < 2 ? " run on " : " runs on "); });
    // wins is fixed when set, while losses is read from the winner's stored record at fill time.
    values.SetText("wins", IntToString(wins));
    values.Set("losses", [winner] { return IntToString(winner->Losses); });
}
