// The computer's moves between the levels of an organisation: the active
// roster rebuilt from scratch by position and role, then the farm levels by
// potential, with a transaction line for every player whose level changed.
#include "teams/RosterMoves.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <unordered_map>

#include "records/League.h"
#include "records/Player.h"
#include "records/PlayerSortPredicates.h"
#include "records/Random.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "teams/AutoStaff.h"
#include "teams/RosterLevels.h"
#include "teams/ValueOrder.h"

namespace {

constexpr int kSeptemberRosterLimit = 40;
constexpr int kStartersKept = 5;
constexpr int kMaxStarterSteps = 100;
constexpr int kMaxExpensiveStarters = 3;
constexpr int kMaxBenchInfielders = 3;
constexpr std::int32_t kExpensiveSalary = 3000000;
constexpr int kFarmPromotionAge = 25;
constexpr std::int32_t kCallUpSalary = 100000;

// Player id -> roster level for the ids one organisation's level slots hold
// (at most 220): an open-addressed table with room for every slot, so a
// rebuild neither allocates nor hashes through a node map for its many
// questions. Ids are the slots' 1..65535; any other id is never held.
class LevelTable {
public:
    void Clear() { ids_.fill(0); }

    // Adds the id with the level unless it is held already; the entry.
    std::uint8_t& Emplace(int id, int level, bool& added) {
        std::size_t at = Home(id);
        while (ids_[at] != 0 && ids_[at] != id) at = (at + 1) % kCapacity;
        added = ids_[at] == 0;
        if (added) {
            ids_[at] = static_cast<std::uint16_t>(id);
            levels_[at] = static_cast<std::uint8_t>(level);
        }
        return levels_[at];
    }

    int Find(int id) const {
        if (id <= 0 || id > 0xFFFF) return ROSTER_LEVEL_NONE;
        for (std::size_t at = Home(id); ids_[at] != 0; at = (at + 1) % kCapacity)
            if (ids_[at] == id) return levels_[at];
        return ROSTER_LEVEL_NONE;
    }

private:
    // Twice the slots of the levels (470 - 250), so probes stay short.
    static constexpr std::size_t kCapacity = 512;
    static std::size_t Home(int id) { return (static_cast<std::size_t>(id) * 40503u) % kCapacity; }

    std::array<std::uint16_t, kCapacity> ids_{};
    std::array<std::uint8_t, kCapacity> levels_{};
};

// Whether a farm level is full at a roster position, kept per position until
// forgotten. The roster positions are 1..13; any other number read from a
// damaged file is kept aside.
class FullPositions {
public:
    template <typename Ask>
    bool Answer(int position, Ask ask) {
        if (position < 0 || position >= kKnown) {
            const auto [it, added] = others_.emplace(position, false);
            if (added) it->second = ask();
            return it->second;
        }
        std::int8_t& known = known_[static_cast<std::size_t>(position)];
        if (known < 0) known = ask() ? 1 : 0;
        return known == 1;
    }
    void Forget(int position) {
        if (position < 0 || position >= kKnown)
            others_.erase(position);
        else
            known_[static_cast<std::size_t>(position)] = -1;
    }

private:
    static constexpr int kKnown = 16;
    std::array<std::int8_t, kKnown> known_ = [] {
        std::array<std::int8_t, kKnown> unknown{};
        unknown.fill(-1);
        return unknown;
    }();
    std::unordered_map<int, bool> others_;
};

class RosterRebuild {
public:
    explicit RosterRebuild(CTeam& team) : team_(team) {}

    // Lists the organisation and notes every player's level; false when the
    // organisation is empty.
    bool Start() {
        if (team_.BuildRoster() == 0) return false;
        NoteLevels();
        previous_ = levels_;
        return true;
    }

    // Empties the given levels of the roster before they are chosen again.
    void Clear(std::initializer_list<CSlotRange> levels) {
        for (CSlotRange level : levels) ClearSlots(team_, level);
        NoteLevels();
    }

    void MoveActiveRoster() {
        const int limit = std::clamp<int>(g_League.RosterLimit, 0, kActiveSlots.End - kActiveSlots.First);
        activeLimit_ = limit;
        const bool september = g_League.RosterLimit == kSeptemberRosterLimit;
        int bench = september ? 12 : 4;
        int relievers = september ? 13 : 6;

        ChoosePositionPlayers(bench);
        ChoosePitchers(relievers);

        // Fill-up by value.
        ListEligible(ValueOrder(), [&](const CPlayer& p) { return !OnDisabledList(p); });
        for (int i = 0; i < team_.WorkList.GetSize() && team_.CountActive() < limit; ++i)
            AddActive(team_.WorkList.GetAt(i));
    }

    void MoveFarmLevels() {
        FillFarmLevel(ROSTER_LEVEL_AAA);
        FillFarmLevel(ROSTER_LEVEL_AA);
        ListEligible(ComparePlayersByPotentialValue, [&](const CPlayer& p) { return LevelOf(p) == ROSTER_LEVEL_NONE; });
        for (int i = 0; i < team_.WorkList.GetSize() && team_.CountLevelA() < kFarmLevelCapacity; ++i)
            Place(kLevelASlots, ROSTER_LEVEL_A, team_.WorkList.GetAt(i)->PlayerId);
    }

    void WriteTransactions() {
        if (g_League.OffseasonRosterRun) return;
        // One append of all the lines: the same log text as one line at a time.
        std::string lines;
        for (int i = 0; i < team_.Players.GetSize(); ++i) {
            const CPlayer* p = team_.Players.GetAt(i);
            if (!p) continue;
            const int before = previous_.Find(p->PlayerId);
            const int now = LevelOf(*p);
            // A player left without a level (every level full) has no level to
            // name; he keeps his organisation slot and is placed on a later run.
            if (before == ROSTER_LEVEL_NONE || now == ROSTER_LEVEL_NONE || now == before) continue;
            const char* move = before > now ? " was promoted from " : " was sent down from ";
            if (!lines.empty()) lines += '\n';
            lines += "1    " + ReadFixedBuffer(p->FirstName) + " " + ReadFixedBuffer(p->LastName) + move +
                     GetRosterLevelName(before, team_) + " to " + GetRosterLevelName(now, team_) + ".";
        }
        if (!lines.empty()) team_.AppendTransaction(lines);
    }

    void GiveCallUpsMajorContracts() {
        for (int i = 0; i < team_.Players.GetSize(); ++i) {
            CPlayer* p = team_.Players.GetAt(i);
            if (!p || !IsActive(*p) || p->HasMajorContract()) continue;
            p->HasMajorContract() = 1;
            p->Salary() = kCallUpSalary;
            p->YearsLeft() = 1;
        }
    }

    void Finish() {
        team_.WorkList.SetSize(0);
        team_.Players.SetSize(0);
    }

private:
    bool IsActive(const CPlayer& p) const { return LevelOf(p) == ROSTER_LEVEL_ACTIVE; }
    // The level a player had when the rebuild started.
    bool OnDisabledList(const CPlayer& p) const { return previous_.Find(p.PlayerId) == ROSTER_LEVEL_DL; }
    // The rebuild asks every player's level many times over while it fills
    // the levels; each answer is kept (as CTeam::GetRosterLevel would give it)
    // and changed only by the rebuild's own moves.
    // GetRosterLevel searches the levels from the active roster down to the
    // disabled list (codes 1..5) and answers with the first that holds the
    // player: one pass over the slots in that order notes every answer.
    void NoteLevels() {
        levels_.Clear();
        bool added = false;
        for (int level = ROSTER_LEVEL_ACTIVE; level <= ROSTER_LEVEL_DL; ++level) {
            const CSlotRange slots = RosterLevelSlots(level);
            for (int slot = slots.First; slot < slots.End; ++slot)
                if (const int id = team_.PlayerSlots[slot]; id != 0) levels_.Emplace(id, level, added);
        }
    }
    int LevelOf(const CPlayer& p) const { return levels_.Find(p.PlayerId); }
    bool Place(CSlotRange slots, int level, int playerId) {
        if (!PutInFirstEmptySlot(team_, slots, playerId)) return false;
        // An id the slots cannot hold as given is not found there afterwards.
        if (playerId == 0 || static_cast<std::uint16_t>(playerId) != playerId) return true;
        bool added = false;
        std::uint8_t& held = levels_.Emplace(playerId, level, added);
        if (!added && level < held) held = static_cast<std::uint8_t>(level);
        return true;
    }

    // Never past the roster limit, whatever the passes above would add (a
    // game refuses a roster over it, which would stop a simulated season).
    bool AddActive(CPlayer* p) {
        if (!p || IsActive(*p) || team_.CountActive() >= activeLimit_) return false;
        return Place(kActiveSlots, ROSTER_LEVEL_ACTIVE, p->PlayerId);
    }

    // WorkList = the listed players passing the test, sorted larger first.
    template <typename Test>
    void ListEligible(PlayerPredicate order, Test test) {
        team_.WorkList.SetSize(0);
        for (int i = 0; i < team_.Players.GetSize(); ++i)
            if (CPlayer* p = team_.Players.GetAt(i); p && test(*p)) team_.WorkList.Add(p);
        SortLargestFirst(team_.WorkList, order);
    }

    void ChoosePositionPlayers(int bench) {
        ListEligible(ValueOrder(), [&](const CPlayer& p) { return !p.IsPitcher && !OnDisabledList(p); });
        CPlayerArray& list = team_.WorkList;

        // Injured players stay up, each in a bench place.
        for (int i = 0; i < list.GetSize(); ++i) {
            CPlayer* p = list.GetAt(i);
            if (p->GameStatus == GAMESTATUS_INJURED && AddActive(p)) --bench;
        }

        // Two catchers and a starter at every position (and the DH).
        const bool dh = team_.UsesDh != 0;
        for (int position : {POS_CATCHER, POS_CATCHER, POS_FIRST_BASE, POS_SECOND_BASE, POS_THIRD_BASE, POS_SHORTSTOP,
                             POS_LEFT_FIELD, POS_CENTER_FIELD, POS_RIGHT_FIELD})
            AddActive(FindCandidateForPosition(position, team_));
        if (dh)
            AddActive(FindCandidateForPosition(POS_DESIGNATED_HITTER, team_));
        else
            ++bench;

        // Expensive good hitters are not sent down.
        if (g_League.FinancesOn) {
            for (int i = 0; i < list.GetSize() && bench > 0; ++i) {
                CPlayer* p = list.GetAt(i);
                if (p->Salary() > kExpensiveSalary && p->BattingRatings[0] > 3 && AddActive(p)) --bench;
            }
        }

        const int infield = bench > 0 ? std::min(kMaxBenchInfielders, RoundToInt(bench / 2.0)) : 0;
        FillBench(infield, {POS_SECOND_BASE, POS_SHORTSTOP}, POS_FIRST_BASE, POS_THIRD_BASE);
        FillBench(std::max(bench - infield, 0), {POS_CENTER_FIELD}, POS_LEFT_FIELD, POS_RIGHT_FIELD);
    }

    // Bench picks in turn: the middle positions, a corner player by primary
    // position, then a candidate for the other corner (anybody when no corner
    // player was found). A round that finds nobody ends the filling, so a
    // short roster leaves places open.
    void FillBench(int places, std::initializer_list<int> middles, int cornerA, int cornerB) {
        while (places > 0) {
            bool found = false;
            const auto take = [&](CPlayer* p) {
                if (places > 0 && AddActive(p)) {
                    --places;
                    found = true;
                }
            };
            for (int position : middles) take(FindCandidateForPosition(position, team_));
            CPlayer* corner = FirstWithPrimaryPosition(cornerA, cornerB);
            const int otherCorner = !corner ? 0 : corner->Position == cornerA ? cornerB : cornerA;
            take(corner);
            take(FindCandidateForPosition(otherCorner, team_));
            if (!found) return;
        }
    }

    CPlayer* FirstWithPrimaryPosition(int a, int b) const {
        for (int i = 0; i < team_.WorkList.GetSize(); ++i) {
            CPlayer* p = team_.WorkList.GetAt(i);
            if (!p->IsPitcher && (p->Position == a || p->Position == b) && !IsActive(*p)) return p;
        }
        return nullptr;
    }

    void ChoosePitchers(int relievers) {
        ListEligible(ValueOrder(), [&](const CPlayer& p) { return p.IsPitcher && !OnDisabledList(p); });
        CPlayerArray& list = team_.WorkList;
        const int n = list.GetSize();
        if (n == 0) return;
        const bool career = !IsReplayLeague();

        for (int i = 0; i < n; ++i) {
            CPlayer* p = list.GetAt(i);
            if (p->GameStatus == GAMESTATUS_INJURED && AddActive(p)) --relievers;
        }

        int starters = 0;
        if (career && g_League.FinancesOn) {
            int kept = 0;
            for (int i = 0; i < n && kept < kMaxExpensiveStarters; ++i) {
                CPlayer* p = list.GetAt(i);
                const bool pitchesWell =
                    p->EraRating > 1 || (p->SeasonPitching.Era < 6.0 && p->SeasonPitching.Games > 1);
                if (p->PitcherRole == 1 && p->Salary() >= kExpensiveSalary && pitchesWell && AddActive(p)) {
                    ++kept;
                    ++starters;
                }
            }
        }

        // Starters: regular ones first (any in a Career League); after one
        // pass anybody who can start.
        bool wrapped = false;
        for (int step = 0, i = 0; starters < kStartersKept && step < kMaxStarterSteps; ++step) {
            CPlayer* p = list.GetAt(i);
            const bool fits = wrapped ? CanTakeRotationSpot(*p) : p->PitcherRole == 1 && (p->IsRegular || career);
            if (fits && AddActive(p)) ++starters;
            if (++i == n) {
                if (wrapped) break;
                wrapped = true;
                i = 0;
            }
        }

        // Relievers: regular non-starters first; after one pass anybody who
        // can relieve; no third pass.
        int taken = 0;
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i < n && taken < relievers; ++i) {
                CPlayer* p = list.GetAt(i);
                const bool fits = pass == 0 ? p->PitcherRole != 1 && p->IsRegular
                                            : p->PitcherRole != 1 || p->DurationAsReliever != 0;
                if (fits && AddActive(p)) ++taken;
            }
        }
    }

    // Two passes by potential: first the young players ready for the level,
    // then anybody ready, each only while his roster position has room.
    void FillFarmLevel(int level) {
        const CSlotRange slots = RosterLevelSlots(level);
        ListEligible(ComparePlayersByPotentialValue, [&](const CPlayer& p) {
            const int now = LevelOf(p);
            return now != ROSTER_LEVEL_ACTIVE && now != ROSTER_LEVEL_DL && now != ROSTER_LEVEL_AAA;
        });
        // The level's fill and whether a roster position is full there change
        // only with the players placed here: both are counted once and kept.
        int filled = CountFilledSlots(team_, slots);
        FullPositions full;
        const auto isFull = [&](const CPlayer& p) {
            return full.Answer(GetRosterPosition(p), [&] { return IsLevelFullAtPosition(p, team_, level); });
        };
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i < team_.WorkList.GetSize(); ++i) {
                if (filled >= kFarmLevelCapacity) return;
                const CPlayer* p = team_.WorkList.GetAt(i);
                if (LevelOf(*p) == level || (pass == 0 && p->Age >= kFarmPromotionAge)) continue;
                if (IsPlayerReadyForLevel(level, *p) && !isFull(*p) && Place(slots, level, p->PlayerId)) {
                    const int stored = static_cast<std::uint16_t>(p->PlayerId);
                    if (stored != 0) ++filled;
                    full.Forget(GetRosterPosition(*p));
                    if (const CPlayer* held = LeaguePlayer(stored)) full.Forget(GetRosterPosition(*held));
                }
            }
        }
    }

    CTeam& team_;
    int activeLimit_ = 0;
    LevelTable previous_;  // the levels when the rebuild started
    LevelTable levels_;
};

} // namespace

int ActiveRosterCapacity() {
    constexpr int kBlock = kActiveSlots.End - kActiveSlots.First;
    return std::clamp<int>(g_League.RosterLimit, 0, kBlock);
}

int ActiveRosterRoom(const CTeam& team) {
    return std::max(ActiveRosterCapacity() - CountFilledSlots(team, kActiveSlots), 0);
}

void CTeam::AutoManageRoster() {
    RosterRebuild rebuild(*this);
    if (!rebuild.Start()) return;
    rebuild.Clear({kActiveSlots, kLevelASlots, kLevelAASlots, kLevelAAASlots});
    rebuild.MoveActiveRoster();
    rebuild.MoveFarmLevels();
    rebuild.WriteTransactions();
    rebuild.GiveCallUpsMajorContracts();
    rebuild.Finish();
}

void CTeam::AutoManageMinorLeagues() {
    RosterRebuild rebuild(*this);
    if (!rebuild.Start()) return;
    rebuild.Clear({kLevelASlots, kLevelAASlots, kLevelAAASlots});
    rebuild.MoveFarmLevels();
    rebuild.WriteTransactions();
    rebuild.Finish();
}
