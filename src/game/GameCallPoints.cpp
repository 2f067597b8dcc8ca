// The call points of GameCallPoints.h.
#include "game/GameCallPoints.h"

#include "game/stories/InjuryStory.h"

void CallWriteLongInjuryStory(int playType, CPlayer& player, CTeam& team, CGame& game) {
    WriteSeasonEndingInjuryStory(playType, player, team, game);
}
