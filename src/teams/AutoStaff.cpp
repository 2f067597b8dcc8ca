// The computer's pitching staff: rotation, spot starter, closer, set-up,
// middle and mop-up relievers, chosen from the healthy pitchers in value order.
#include "teams/AutoStaff.h"

#include <algorithm>
#include <functional>

#include "records/Player.h"
#include "records/PlayerSortPredicates.h"
#include "records/Random.h"
#include "records/Team.h"
#include "teams/RosterLevels.h"
#include "teams/ValueOrder.h"

namespace {

constexpr int kRotationSlots = 5;
constexpr int kMiddleRelieversFilled = 3;
constexpr int kMopupRelieversFilled = 2;

using PitcherTest = std::function<bool(const CPlayer&)>;

template <std::size_t N>
void ClearGroup(std::uint16_t (&group)[N], std::size_t count = N) {
    std::fill_n(group, std::min(count, N), std::uint16_t{0});
}

// Walks the candidates from `start` and returns the index of the first that
// passes, or -1.
int FindFrom(const CPlayerArray& list, int start, const PitcherTest& test) {
    for (int i = std::max(start, 0); i < list.GetSize(); ++i)
        if (const CPlayer* p = list.GetAt(i); p && test(*p)) return i;
    return -1;
}

bool InGroupOrStaffSlot(const CTeam& team, int id) {
    return !IsNotCloser(team, id) || !IsNotSetUpReliever(team, id) || !IsNotInRotation(team, id);
}

// Fills rotation slots from `filled` on with candidates passing the test, in
// list order. Returns the index at which the pass stopped (the candidate that
// filled the last slot), or -1 when it ran to the end.
int FillRotation(CTeam& team, int size, int& filled, const PitcherTest& test) {
    const CPlayerArray& list = team.WorkList;
    for (int i = 0; i < list.GetSize() && filled < size; ++i) {
        const CPlayer* p = list.GetAt(i);
        if (!p || !test(*p) || !IsNotInRotation(team, p->PlayerId)) continue;
        team.Rotation[filled++] = static_cast<std::uint16_t>(p->PlayerId);
        if (filled == size) return i;
    }
    return -1;
}

} // namespace

bool IsStaffCandidate(const CPlayer& player) { return player.IsPitcher && player.GameStatus != GAMESTATUS_INJURED; }

bool CanTakeRotationSpot(const CPlayer& player) { return player.PitcherRole == 1 || player.DurationAsStarter != 0; }

int RotationSpotsAutoStaffFills(const CTeam& team) {
    int candidates = 0;
    for (int slot = kActiveSlots.First; slot < kActiveSlots.End; ++slot)
        if (const CPlayer* p = LeaguePlayer(team.PlayerSlots[slot]); p && IsStaffCandidate(*p) && CanTakeRotationSpot(*p))
            ++candidates;
    return std::min({candidates, int{team.RotationSize}, kRotationSlots});
}

void CTeam::GenerateAutoStaff(bool rebuildActiveList) {
    if (rebuildActiveList) BuildActiveList();
    const bool replay = IsReplayLeague();

    // 1. Healthy pitchers in value order.
    WorkList.SetSize(0);
    for (int i = 0; i < Players.GetSize(); ++i) {
        CPlayer* p = Players.GetAt(i);
        if (p && IsStaffCandidate(*p)) WorkList.Add(p);
    }
    SortLargestFirst(WorkList, ValueOrder());

    // 2. Rotation. Without a candidate the rest of the old staff stays.
    ClearGroup(Rotation);
    if (WorkList.IsEmpty()) {
        if (rebuildActiveList) Players.SetSize(0);
        return;
    }
    const int size = std::min<int>(RotationSize, kRotationSlots);
    int filled = 0;
    int stoppedAt = FillRotation(*this, size, filled, [&](const CPlayer& p) {
        return p.PitcherRole == 1 && (p.IsRegular || !replay);
    });
    if (filled < size) stoppedAt = FillRotation(*this, size, filled, [](const CPlayer& p) { return p.PitcherRole == 1; });
    // The starters are all in by now: the rest can start.
    if (filled < size) stoppedAt = FillRotation(*this, size, filled, CanTakeRotationSpot);

    // 3. The next turn must lie within the rotation.
    if (NextStarter > RotationSize) NextStarter = 1;

    // 4. Spot starter: the next starter after the one who completed the rotation.
    SpotStarter = 0;
    SpotStartPct = 0;
    if (filled == size) {
        const int spot = FindFrom(WorkList, stoppedAt + 1, [&](const CPlayer& p) {
            return p.PitcherRole == 1 && IsNotInRotation(*this, p.PlayerId);
        });
        if (spot >= 0) {
            SpotStarter = static_cast<std::uint16_t>(WorkList.GetAt(spot)->PlayerId);
            SpotStartPct = static_cast<std::uint8_t>(RandomInt(20) + 10);
        }
    }

    // 5. Closer: a good regular closer, else a regular middle reliever, else a
    // regular starter outside the rotation.
    ClearGroup(Closers);
    int closer = FindFrom(WorkList, 0, [&](const CPlayer& p) {
        return p.PitcherRole == 3 && p.IsRegular && (replay || p.EraRating > 2);
    });
    if (closer < 0) closer = FindFrom(WorkList, 0, [](const CPlayer& p) { return p.PitcherRole == 2 && p.IsRegular; });
    if (closer < 0)
        closer = FindFrom(WorkList, 0, [&](const CPlayer& p) {
            return p.PitcherRole == 1 && p.IsRegular && IsNotInRotation(*this, p.PlayerId);
        });
    if (closer >= 0) Closers[0] = static_cast<std::uint16_t>(WorkList.GetAt(closer)->PlayerId);

    // 6. Set-up relievers: the best remaining reliever against right-handed
    // batters, then the best against left-handed ones.
    ClearGroup(SetupRelievers, 3);
    const PitcherTest setUpTest = [&](const CPlayer& p) {
        return (p.PitcherRole == 2 || p.PitcherRole == 3) && p.IsRegular && !InGroupOrStaffSlot(*this, p.PlayerId);
    };
    SortLargestFirst(WorkList, ValueOrderVsRight());
    if (const int first = FindFrom(WorkList, 0, setUpTest); first >= 0) {
        SetupRelievers[0] = static_cast<std::uint16_t>(WorkList.GetAt(first)->PlayerId);
        SortLargestFirst(WorkList, ValueOrderVsLeft());
        if (const int second = FindFrom(WorkList, 0, setUpTest); second >= 0)
            SetupRelievers[1] = static_cast<std::uint16_t>(WorkList.GetAt(second)->PlayerId);
    }

    // 7. Middle relievers, by plain value in every league.
    SortLargestFirst(WorkList, ComparePlayersByValue);
    ClearGroup(MiddleRelievers);
    const auto freeReliever = [&](const CPlayer& p) {
        return p.DurationAsReliever != 0 && !InGroupOrStaffSlot(*this, p.PlayerId) &&
               IsNotMiddleReliever(*this, p.PlayerId);
    };
    int middle = 0;
    const auto fillMiddle = [&](const PitcherTest& test) {
        for (int i = 0; i < WorkList.GetSize() && middle < kMiddleRelieversFilled; ++i) {
            const CPlayer* p = WorkList.GetAt(i);
            if (p && test(*p)) MiddleRelievers[middle++] = static_cast<std::uint16_t>(p->PlayerId);
        }
    };
    fillMiddle([&](const CPlayer& p) {
        return freeReliever(p) && p.IsRegular && (p.PitcherRole != 1 || p.EraRating > 3);
    });
    fillMiddle(freeReliever);

    // 8. Mop-up relievers from those left.
    ClearGroup(MopupRelievers);
    int mopup = 0;
    for (int i = 0; i < WorkList.GetSize() && mopup < kMopupRelieversFilled; ++i) {
        const CPlayer* p = WorkList.GetAt(i);
        if (p && freeReliever(*p)) MopupRelievers[mopup++] = static_cast<std::uint16_t>(p->PlayerId);
    }

    // 9.
    WorkList.SetSize(0);
    if (rebuildActiveList) Players.SetSize(0);
}
