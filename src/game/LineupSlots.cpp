// The nine lineup slots and the fielder table of each team: substitutions,
// position switches and the checks on a lineup. Every change goes through
// here so the appearances, positions and runners are kept the same way
// whoever makes it.
#include "game/Game.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/Team.h"

bool IsInGameLineup(int playerId, const CTeam& team);

// Only these three statuses may enter: injured, ejected, removed or already-in-lineup players may
// not.
bool CanEnterGame(const CPlayer& p) {
    return p.GameStatus == GAME_STATUS_AVAILABLE || p.GameStatus == GAME_STATUS_TIRED ||
           p.GameStatus == GAME_STATUS_DAY_TO_DAY;
}

// A player injured during this game, as opposed to one who arrived with an injury.
bool IsOutHurtInThisGame(const CPlayer& p) { return p.GameStatus == GAME_STATUS_INJURED && p.InjuredInGame; }

void EjectFromGame(CPlayer& p) {
    // A player already out hurt in this game keeps his injured status rather than being marked
    // ejected.
    if (!IsOutHurtInThisGame(p)) p.GameStatus = GAME_STATUS_EJECTED;
}

namespace {

// A field position may be held by one slot only, so the same position is cleared from every other
// slot. Pinch hitters and pinch runners may be in several slots at once.
void ClearPositionElsewhere(CTeam& team, int slot, int position) {
    if (position == POS_PINCH_HITTER || position == POS_PINCH_RUNNER) return;
    for (int s = 0; s < 9; ++s)
        if (s != slot && team.GameLineup[s].Position == position) team.GameLineup[s].Position = POS_NONE;
}

} // namespace

void CGame::PutPlayerInLineup(int slot, int playerId, int position, CTeam* team, int side) {
    // Any failed precondition returns without a change: slot 0..8, a nonzero id not already in the
    // lineup, a player who can enter, and DH only when the DH is used.
    if (!team || slot < 0 || slot > 8 || playerId == 0 || IsInGameLineup(playerId, *team)) return;
    CPlayer* incoming = team->FindPlayer(playerId);
    if (!incoming || !CanEnterGame(*incoming)) return;
    if (position == POS_DH && !UseDH) return;

    CPlayer* outgoing = SpotPlayer(team, slot);
    // An empty slot during an injury on a play means the injured player is a runner. If several
    // runners are injured, the one on the later base is taken.
    if (!outgoing && InjuryOnPlay) {
        for (CPlayer* runner : {RunnerOnFirst, RunnerOnSecond, RunnerOnThird})
            if (runner && runner->GameStatus == GAME_STATUS_INJURED) outgoing = runner;
    } else if (outgoing && !SettingUp && outgoing->GameStatus != GAME_STATUS_INJURED) {
        outgoing->GameStatus = GAME_STATUS_REMOVED;
    }

    incoming->GameStatus = GAME_STATUS_IN_LINEUP;
    team->GameLineup[slot].PlayerId = static_cast<std::uint16_t>(playerId);
    team->GameLineup[slot].Position = static_cast<std::uint8_t>(position);
    ClearPositionElsewhere(*team, slot, position);
    incoming->GamePosition = static_cast<std::uint8_t>(position);
    // Entry 0 of PositionsPlayed is the position he entered at, and SetSlotPosition appends later
    // switches.
    incoming->PositionsPlayed[0] = static_cast<std::uint16_t>(position);

    // Postseason games count only in the weekly totals, not in the season, home/away, month or
    // fielding games.
    const bool postseason = IsPostseason();
    if (!postseason && position >= POS_PITCHER && position <= POS_RIGHT_FIELD)
        ++incoming->FieldingByPosition[position].Games;
    ++incoming->ThisWeekBatting.Games;
    if (!postseason) {
        ++incoming->SeasonBatting.Games;
        ++(side == SIDE_HOME ? incoming->HomeBatting : incoming->AwayBatting).Games;
        ++incoming->MonthBatting[MonthIndex].Games;
    }
    if (position >= POS_PITCHER && position <= POS_DH) team->GameFielders[position] = incoming;

    // The incoming player takes over every base held by the outgoing player or by an injured
    // runner, keeping that runner's responsible pitcher.
    if (!SettingUp && (position == POS_PINCH_RUNNER || (InjuryOnPlay && outgoing))) {
        for (CPlayer** base : {&RunnerOnFirst, &RunnerOnSecond, &RunnerOnThird}) {
            CPlayer* runner = *base;
            if (!runner || (runner != outgoing && runner->GameStatus != GAME_STATUS_INJURED)) continue;
            incoming->ResponsiblePitcher = runner->ResponsiblePitcher;
            *base = incoming;
        }
    }
    // Outside set-up an entering pitcher is added to PitchersUsed, and becomes the current Pitcher
    // only if his side is in the field.
    if (!SettingUp && position == POS_PITCHER) {
        if (side == FieldingSide) Pitcher = incoming;
        StartingPitcher[side] = incoming;
        PitchersUsed[side].push_back(incoming);
    }
    // SpotPlayers keeps, for each slot, every player who has filled it, in order.
    if (!SettingUp) SpotPlayers[side][slot].push_back(incoming);
    // A pinch hitter put into the slot now at bat becomes the batter at once.
    if (side == BattingSide && position == POS_PINCH_HITTER && slot == BattingOrderIndex[side]) Batter = incoming;
}

void CGame::SetSlotPosition(int slot, int position, CTeam* team, int side) {
    if (!team || slot < 0 || slot > 8) return;
    // If the slot already has the position, or the position is DH without the DH rule, nothing
    // changes.
    if (team->GameLineup[slot].Position == position || (position == POS_DH && !UseDH)) return;
    team->GameLineup[slot].Position = static_cast<std::uint8_t>(position);
    ClearPositionElsewhere(*team, slot, position);
    CPlayer* player = SpotPlayer(team, slot);
    // The slot's position is set even when the slot has no player; only the player records are
    // skipped.
    if (!player) return;
    if (position >= POS_PITCHER && position <= POS_DH) team->GameFielders[position] = player;
    if (side == FieldingSide && !SettingUp && position == POS_PITCHER) {
        Pitcher = player;
        StartingPitcher[side] = player;
        PitchersUsed[side].push_back(player);
    }
    // A pinch hitter or runner taking a field position has entry 0 replaced. Anyone else has the
    // position appended in the first free entry 1..4, unless it equals the entry before it. When
    // all four entries are used, nothing is recorded.
    if (player->GamePosition == POS_PINCH_HITTER || player->GamePosition == POS_PINCH_RUNNER) {
        player->PositionsPlayed[0] = static_cast<std::uint16_t>(position);
    } else {
        for (int i = 1; i < 5; ++i) {
            if (player->PositionsPlayed[i] != 0) continue;
            if (player->PositionsPlayed[i - 1] != position) player->PositionsPlayed[i] = static_cast<std::uint16_t>(position);
            break;
        }
    }
    if (!IsPostseason() && position >= POS_PITCHER && position <= POS_RIGHT_FIELD)
        ++player->FieldingByPosition[position].Games;
    player->GamePosition = static_cast<std::uint8_t>(position);
}

bool CGame::IsLineupComplete(const CTeam* team, bool strict) const {
    if (!team) return false;
    for (const CLineupSpot& spot : team->GameLineup) {
        // Every one of the nine slots needs a player and a position. In strict mode, a pinch
        // hitter or runner still without a field position also fails.
        if (spot.PlayerId == 0 || spot.Position == POS_NONE) return false;
        if (strict && (spot.Position == POS_PINCH_HITTER || spot.Position == POS_PINCH_RUNNER)) return false;
    }
    return true;
}

void CGame::MarkLineupStatuses(CTeam* team) {
    for (int s = 0; s < 9; ++s) {
        CPlayer* p = SpotPlayer(team, s);
        // Players with injury days left are marked injured and the rest in the lineup; empty slots
        // are skipped.
        if (p) p->GameStatus = p->InjuryDays > 0 ? GAME_STATUS_INJURED : GAME_STATUS_IN_LINEUP;
    }
}

bool CGame::IsSubstituteAvailable(int position) const {
    const CTeam* team = WorkTeam;
    if (!team) return false;
    // No catcher can come in before the ninth inning.
    if (position == POS_CATCHER && Inning <= 8) return false;
    bool relaxed = false;
    if (position == POS_PITCHER) {
        const CPlayer* current = team->GameFielders[POS_PITCHER];
        // A pitching change is relaxed after the current pitcher has allowed six runs, or from the
        // seventh inning when the score is not lopsided. A relaxed change also admits tired or
        // day-to-day relievers outside the rotation.
        relaxed = (current && current->GamePitchingLine.Runs >= 6) || (!IsLopsidedScore() && Inning >= 7);
    }
    for (const CPlayer* p : PlayersIn(team->Players)) {
        if (!p) continue;
        const bool available = p->GameStatus == GAME_STATUS_AVAILABLE;
        if (position == POS_PITCHER && p->IsPitcher && IsNotInRotation(*team, p->PlayerId) &&
            (relaxed ? CanEnterGame(*p) : available))
            return true;
        // For DH through pinch runner, any available non-pitcher will do. A field position also
        // needs a fielding range above 0 at that position.
        if (position >= POS_DH && position <= POS_PINCH_RUNNER && !p->IsPitcher && available) return true;
        if (position >= POS_PITCHER && position <= POS_RIGHT_FIELD && !p->IsPitcher && available &&
            p->FieldingRange[position] > 0)
            return true;
    }
    return false;
}
