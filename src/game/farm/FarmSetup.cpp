// Building a farm game: the two scratch teams of the level, their temporary
// players, starting pitchers and lineups; and the clean-up that leaves only
// the statistics, the pitches of the day and the availability behind.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "game/farm/MinorLeagueGame.h"
#include "players/PlayerGeneration.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/Random.h"
#include "records/Team.h"
#include "teams/AutoLineups.h"
#include "teams/RosterLevels.h"

namespace {

// Any level other than AAA or AA reads the A-level slots.
CSlotRange LevelSlots(int level) {
    switch (level) {
        case MINOR_LEVEL_AAA: return kLevelAAASlots;
        case MINOR_LEVEL_AA: return kLevelAASlots;
        default: return kLevelASlots;
    }
}

// Minimum squad by roster position, in the order the fill-ins are made.
struct SMinimum {
    // A roster-position code, used as an index into the counts of 14 in SetUpTeams.
    int Code;
    // The fewest players of that code the squad must hold before the random fill-ins begin.
    int Count;
};
constexpr SMinimum kMinimumSquad[] = {
    {POS_SP, 5}, {POS_MR, 5}, {POS_CL, 1}, {POS_CATCHER, 2}, {POS_FIRST_BASE, 1}, {POS_SECOND_BASE, 1},
    {POS_THIRD_BASE, 1}, {POS_SHORTSTOP, 1}, {POS_LEFT_FIELD, 1}, {POS_CENTER_FIELD, 1}, {POS_RIGHT_FIELD, 1},
};
constexpr int kSquadSize = 25;

// Maps a team tendency from -2 to 2 onto a hit-and-run frequency. Any value outside that range
// gets the Normal figure of 4.
int HitAndRunFrequency(int tendency) {
    switch (tendency) {
        case -2: return 1;
        case -1: return 3;
        case 1: return 6;
        case 2: return 10;
        default: return 4;
    }
}

// Every farm game makes dozens of fill-in players of 12 KB each; their
// storage is kept for the next game rather than allocated (and its pages
// faulted in) anew. A player taken from here is made fresh, as a new one is.
constexpr std::size_t kSparePlayersKept = 64;

std::vector<std::unique_ptr<CPlayer>>& SparePlayers() {
    // The pool is thread_local, so games played on different threads each keep their own spares
    // without any locking.
    thread_local std::vector<std::unique_ptr<CPlayer>> spare;
    return spare;
}

std::unique_ptr<CPlayer> NewFillInStorage() {
    std::vector<std::unique_ptr<CPlayer>>& spare = SparePlayers();
    if (spare.empty()) return std::make_unique<CPlayer>();
    std::unique_ptr<CPlayer> player = std::move(spare.back());
    spare.pop_back();
    // The old object is destroyed and a default one built in the same storage, so no field of an
    // earlier game's player survives.
    std::destroy_at(player.get());
    std::construct_at(player.get());
    return player;
}

} // namespace

// The cleanup, and the saving when savePlayers is set, happen in the game's destructor when this
// function returns.
void PlayMinorLeagueGame(int homeTeam, int awayTeam, int level, bool savePlayers, std::span<const int> leftOut) {
    CMinorLeagueGame game(homeTeam, awayTeam, level, leftOut);
    game.SavePlayersAtEnd = savePlayers;
    game.Play();
}

void PlayFarmGames(int homeTeam, int awayTeam, bool savePlayers, std::span<const int> leftOut) {
    // The three levels are played in turn, AAA first, all with the same left-out players.
    for (const int level : {MINOR_LEVEL_AAA, MINOR_LEVEL_AA, MINOR_LEVEL_A})
        PlayMinorLeagueGame(homeTeam, awayTeam, level, savePlayers, leftOut);
}

CMinorLeagueGame::CMinorLeagueGame(int homeTeam, int awayTeam, int level, std::span<const int> leftOut)
    : Level(level) {
    // The norms are set before the level is checked. An out-of-range level then returns with no
    // teams built.
    norms_ = MakeNormsPlayable(SLeagueNorms{g_League.NormAverage, g_League.NormAtBats, g_League.NormPlateAppearances,
                                            g_League.NormHits, g_League.NormDoubles, g_League.NormTriples,
                                            g_League.NormHomeRuns, g_League.NormWalks, g_League.NormStrikeouts,
                                            g_League.NormHitByPitch});
    if (Level < MINOR_LEVEL_AAA || Level > MINOR_LEVEL_A) return;
    SetUpTeams(homeTeam, awayTeam, leftOut);
    if (!IsPlayable) return;

    UseDH = true;
    Inning = 1;
    LeadState = 2;
    BattingSide = 0;
    FieldingSide = 1;
    // Both starters are chosen before either lineup is set, because SetUpSide reads the opposing
    // starter's throwing hand. Side 1 fields first, so its starter becomes the first pitcher.
    for (int side : {1, 0}) {
        ChooseStartingPitcher(side);
        CPlayer* starter = Teams[side]->GameFielders[POS_PITCHER];
        if (!starter) continue;
        PitchersUsed[side].push_back(starter);
        PitcherOfSide[side] = starter;
        starter->GameStatus = GAMESTATUS_IN_GAME;
    }
    for (int side : {1, 0}) SetUpSide(side);
    // Side 0 bats first, so its first lineup slot leads off against side 1's starter.
    Batter = PlayerInSlot(0, 0);
    CurrentPitcher = Teams[1]->GameFielders[POS_PITCHER];
}

void CMinorLeagueGame::SetUpTeams(int homeTeam, int awayTeam, std::span<const int> leftOut) {
    const CSlotRange slots = LevelSlots(Level);
    // Decided before any fill-in is made: both sides empty means no game.
    CTeam loaded[2];
    // Counts, for each side, the slot ids that are non-zero and within the player table's size.
    int real[2] = {};
    for (int side : {0, 1}) {
        loaded[side].Load(side == 0 ? awayTeam : homeTeam);
        for (int s = slots.First; s < slots.End; ++s) {
            // A player left out is an empty slot of the level's roster.
            std::uint16_t& id = loaded[side].PlayerSlots[s];
            // Left-out players are cleared in this loaded copy only, before anything is counted or
            // copied.
            if (std::find(leftOut.begin(), leftOut.end(), id) != leftOut.end()) id = 0;
            if (id != 0 && id <= g_Players.GetSize()) ++real[side];
        }
    }
    // When neither side has a real player, the function returns before IsPlayable is set and
    // before any fill-in is made.
    if (real[0] == 0 && real[1] == 0) return;
    IsPlayable = true;
    // Fill-in ids never meet a real player's id within the game.
    nextFillInId_ = std::max(kFirstFillInId, g_Players.GetSize() + 1);

    for (int side : {0, 1}) {
        Teams[side] = std::make_unique<CTeam>();
        CTeam& team = *Teams[side];
        team.TeamNumber = loaded[side].TeamNumber;
        // The level's occupied slots are packed in order into the active slots, leaving no gaps.
        int to = kActiveSlots.First;
        for (int s = slots.First; s < slots.End; ++s)
            if (loaded[side].PlayerSlots[s] != 0) team.PlayerSlots[to++] = loaded[side].PlayerSlots[s];
        team.BuildActiveList();
        // The count is taken before any fill-in is added. The destructor relies on the real
        // players coming first in the list.
        RealPlayers[side] = team.Players.GetSize();

        int counts[14] = {};
        for (int i = 0; i < team.Players.GetSize(); ++i) {
            const int code = GetRosterPosition(*team.Players[i]);
            // Codes outside 0 to 13 are not counted and so never satisfy a minimum.
            if (code >= 0 && code < 14) ++counts[code];
        }
        for (const SMinimum& m : kMinimumSquad)
            while (counts[m.Code] < m.Count) {
                AddFillIn(team, m.Code);
                ++counts[m.Code];
            }
        while (team.Players.GetSize() < kSquadSize) AddFillIn(team, RandomInt(8) + 1);

        team.GenerateAutoStaff(false);
        team.GenerateAutoDepthChart(false);
        GenerateAutoDhLineups(team, [this](CPlayer& player, bool vsLeft) { matchups_.Compute(player, vsLeft); });

        // A new team's tendencies are all Normal.
        StealTendency[side] = BuntTendency[side] = HookTendency[side] = 0;
        PitchAroundTendency[side] = IntentionalWalkTendency[side] = 0;
        HitAndRunTendency[side] = HitAndRunFrequency(team.Tendencies[TENDENCY_HIT_AND_RUN]);
        // The index is built after the fill-ins, so lookups cover the whole squad.
        IndexSquad(side);
    }
}

// Builds parallel lists of ids and players. If one id appears twice, the index is left unusable
// and FindInSquad falls back to the team's own lookup.
void CMinorLeagueGame::IndexSquad(int side) {
    const CTeam& team = *Teams[side];
    SSquadIndex& index = squad_[side];
    index.usable = false;
    index.ids.clear();
    index.players.clear();
    for (int i = 0; i < team.Players.GetSize(); ++i) {
        CPlayer* player = team.Players.GetAt(i);
        if (!player) continue;
        const int id = player->PlayerId;
        if (std::find(index.ids.begin(), index.ids.end(), id) != index.ids.end()) return;
        index.ids.push_back(id);
        index.players.push_back(player);
    }
    index.usable = true;
}

// A linear search of the index; an id not found gives nullptr.
CPlayer* CMinorLeagueGame::FindInSquad(int side, int playerId) const {
    const SSquadIndex& index = squad_[side];
    if (!index.usable) return Teams[side]->FindPlayer(playerId);
    const std::size_t count = index.ids.size();
    for (std::size_t i = 0; i < count; ++i)
        if (index.ids[i] == playerId) return index.players[i];
    return nullptr;
}

void CMinorLeagueGame::AddFillIn(CTeam& team, int code) {
    std::unique_ptr<CPlayer> player = NewFillInStorage();
    GenerateFillInPlayer(Level, code, nextFillInId_++, *player);
    // The team holds only a raw pointer. FillInPlayers owns the player until the destructor moves
    // it to the spare pool.
    team.Players.Add(player.get());
    FillInPlayers.push_back(std::move(player));
}

void CMinorLeagueGame::SetUpSide(int side) {
    CTeam& team = *Teams[side];
    const CPlayer* opposing = Teams[1 - side]->GameFielders[POS_PITCHER];
    // When the opponent has no starter, the lineup against right-handers is used.
    const bool facingRight = !opposing || opposing->Throws == 'R';
    const int kind = facingRight ? DEPTH_VS_RHP_DH : DEPTH_VS_LHP_DH;

    for (int slot = 0; slot < 9; ++slot) {
        team.GameLineup[slot] = team.Lineups[kind].Spots[slot];
        // A stored id that is not in the squad is an empty slot.
        if (team.GameLineup[slot].PlayerId != 0 && !FindInSquad(side, team.GameLineup[slot].PlayerId))
            team.GameLineup[slot] = CLineupSpot{};
    }
    // Depth-chart starts: the utility men of the chart may take a start.
    const CDepthChart& chart = team.DepthCharts[kind];
    // Each starter's spot may go to a depth-chart entry from the third entry on. An entry takes it
    // on a roll within its StartPct, or on a coin flip when the starter is playing hurt. The first
    // such entry not already in the lineup keeps the spot's position.
    for (CLineupSpot& spot : team.GameLineup) {
        if (spot.PlayerId == 0 || spot.Position >= kDepthChartPositions) continue;
        const CPlayer* holder = FindInSquad(side, spot.PlayerId);
        for (int e = 2; e < kDepthChartEntries; ++e) {
            const CDepthChartEntry& entry = chart.Positions[spot.Position][e];
            if (entry.PlayerId == 0 || !FindInSquad(side, entry.PlayerId)) continue;
            const bool starts = RandomInt(100) + 1 <= entry.StartPct || (holder && holder->PlayingHurt && CoinFlip());
            if (starts && !IsInGameLineup(entry.PlayerId, team)) {
                spot.PlayerId = entry.PlayerId;
                break;
            }
        }
    }
    FillLineup(side);
    for (const CLineupSpot& spot : team.GameLineup) {
        CPlayer* p = FindInSquad(side, spot.PlayerId);
        // Only spots from catcher to DH are placed in GameFielders, and each player placed is
        // given that game position.
        if (p && spot.Position >= POS_CATCHER && spot.Position <= POS_DH) {
            team.GameFielders[spot.Position] = p;
            p->GamePosition = spot.Position;
        }
    }
    // The starter's game is counted on both his game line and his season line for the level.
    if (CPlayer* starter = team.GameFielders[POS_PITCHER]) {
        starter->GamePosition = POS_PITCHER;
        ++starter->GamePitchingLine.Games;
        ++starter->GamePitchingLine.GamesStarted;
        ++starter->MinorLeaguePitching[Level - 1].Games;
        ++starter->MinorLeaguePitching[Level - 1].GamesStarted;
    }
    for (int i = 0; i < team.Players.GetSize(); ++i)
        if (team.Players[i]->IsPitcher) SetPitchLimit(*team.Players[i]);
    PitcherBattingSpot[side] = 100;
    for (int slot = 0; slot < 9; ++slot)
        if (CPlayer* p = PlayerInSlot(side, slot)) SpotHistory[side][slot].push_back(p);
    InitLineupStatuses(side);
    for (int slot = 0; slot < 9; ++slot)
        if (CPlayer* p = PlayerInSlot(side, slot)) ++p->MinorLeagueBatting[Level - 1].Games;
}

CMinorLeagueGame::~CMinorLeagueGame() {
    // The rates are recomputed before the players are cleared and the teams released.
    RecomputeChangedRates();
    ScoredCount = CreditedCount = 0;
    for (int side : {0, 1}) {
        if (!Teams[side]) continue;
        CTeam& team = *Teams[side];
        for (CPlayer* p : PitchersUsed[side])
            p->PitchesToday = static_cast<std::uint8_t>(std::min<int>(p->PitchesThrown, 255));
        // The real players lead the list; the temporary ones follow them and
        // are thrown away (or made afresh before their storage is used again)
        // below, so only the real ones are put back.
        for (int i = 0; i < RealPlayers[side]; ++i) {
            CPlayer* p = team.Players[i];
            // A status below tired goes back to available, and playing hurt then overrides it with
            // day-to-day.
            if (p->GameStatus < GAMESTATUS_TIRED) p->GameStatus = GAMESTATUS_AVAILABLE;
            if (p->PlayingHurt) p->GameStatus = GAMESTATUS_DAY_TO_DAY;
            p->ClearGameData();
        }
        PitchersUsed[side].clear();
        for (auto& spot : SpotHistory[side]) spot.clear();
        // The list is cut back to the real players, so only they can be saved. The save happens
        // only for a finished game when saving was asked for.
        team.Players.SetSize(RealPlayers[side]);
        if (SavePlayersAtEnd && GameOver) team.SavePlayers();
        team.Players.RemoveAll();
        Teams[side].reset();
    }
    std::vector<std::unique_ptr<CPlayer>>& spare = SparePlayers();
    for (std::unique_ptr<CPlayer>& player : FillInPlayers)
        if (spare.size() < kSparePlayersKept) spare.push_back(std::move(player));
    FillInPlayers.clear();
}

CPlayer* CMinorLeagueGame::PlayerInSlot(int side, int slot) const {
    // Returns nullptr for a missing team, a slot outside 0 to 8, or an empty slot.
    if (!Teams[side] || slot < 0 || slot > 8) return nullptr;
    const int id = Teams[side]->GameLineup[slot].PlayerId;
    return id ? FindInSquad(side, id) : nullptr;
}

CPlayer* CMinorLeagueGame::GetFielder(int position) const {
    if (position < 1 || position > 9 || !Teams[FieldingSide]) return nullptr;
    CPlayer* p = Teams[FieldingSide]->GameFielders[position];
    // An empty position falls back to the fielding side's pitcher, which may itself be nullptr.
    return p ? p : Teams[FieldingSide]->GameFielders[POS_PITCHER];
}

bool CMinorLeagueGame::IsOnDeckBatterWeaker() const {
    // The slot after the batter wraps from 8 back to 0. The two batters are compared on their
    // value against the current pitcher's throwing hand.
    const CPlayer* next = PlayerInSlot(BattingSide, (BatterIndex[BattingSide] + 1) % 9);
    if (!next || !Batter || !CurrentPitcher) return false;
    if (CurrentPitcher->Throws == 'R') return next->ValueVsRight < Batter->ValueVsRight;
    return next->ValueVsLeft < Batter->ValueVsLeft;
}

void CMinorLeagueGame::CountMinorGame(CPlayer& player) { ++player.MinorLeagueBatting[Level - 1].Games; }
