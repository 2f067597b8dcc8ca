// The computer's four depth charts: per position a starter, a defensive
// replacement and up to three utility players with their share of starts.
#include <array>

#include "records/League.h"
#include "records/Player.h"
#include "records/Random.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "teams/RosterLevels.h"
#include "teams/ValueOrder.h"

namespace {

constexpr int kFirstFieldRow = POS_CATCHER;
constexpr int kLastFieldRow = POS_RIGHT_FIELD;
constexpr int kDhRow = POS_DESIGNATED_HITTER;
constexpr int kStarterEntry = 0;
constexpr int kReplacementEntry = 1;
constexpr int kFirstUtilityEntry = 2;
// Attempts at filling open positions: from the 11th an infielder may take
// any infield spot, from the 21st anybody may take any spot.
constexpr int kInfieldFallbackAttempt = 11;
constexpr int kAnybodyAttempt = 21;
constexpr int kMaxFillAttempts = 200;

bool IsDhVariant(int variant) { return variant == DEPTH_VS_RHP_DH || variant == DEPTH_VS_LHP_DH; }

bool IsInfielder(const CPlayer& p) {
    return p.Position == POS_SECOND_BASE || p.Position == POS_THIRD_BASE || p.Position == POS_SHORTSTOP;
}

// Builds one variant from the candidates in their value order.
class DepthChartBuilder {
public:
    DepthChartBuilder(const CPlayerArray& candidates, int lastRow) : candidates_(candidates), lastRow_(lastRow) {}

    CDepthChart Build() {
        ChooseNaturalStarters();
        FillOpenPositions();
        if (lastRow_ == kDhRow) {
            SwapBetterFieldingDh();
            SwapBetterFieldingDh();
        }
        for (int row = kFirstFieldRow; row <= lastRow_; ++row) {
            if (starters_[row]) {
                chart_.Positions[row][kStarterEntry].PlayerId = Id(starters_[row]);
                if (row != kDhRow) ChooseReplacement(row);
            }
            ChooseUtilityPlayers(row);
        }
        return chart_;
    }

private:
    static std::uint16_t Id(const CPlayer* p) { return static_cast<std::uint16_t>(p->PlayerId); }

    bool IsStarter(const CPlayer* p) const {
        for (int row = kFirstFieldRow; row <= lastRow_; ++row)
            if (starters_[row] == p) return true;
        return false;
    }

    int LowestOpenRow() const {
        for (int row = kFirstFieldRow; row <= lastRow_; ++row)
            if (!starters_[row]) return row;
        return 0;
    }

    void ChooseNaturalStarters() {
        for (int row = kFirstFieldRow; row <= lastRow_; ++row) {
            for (int i = 0; i < candidates_.GetSize(); ++i) {
                CPlayer* p = candidates_.GetAt(i);
                if (!IsStarter(p) && IsNaturalStarterAt(*p, row)) {
                    starters_[row] = p;
                    break;
                }
            }
        }
    }

    bool IsAcceptable(const CPlayer& p, int row, int attempt) const {
        if (row == kDhRow || attempt >= kAnybodyAttempt) return true;
        if (FieldingRangeAt(p, row) != 0) return true;
        return attempt >= kInfieldFallbackAttempt && IsInfielder(p) &&
               (row == POS_SECOND_BASE || row == POS_THIRD_BASE || row == POS_SHORTSTOP);
    }

    // The attempts are capped, so a roster too small for every position ends
    // with the positions it cannot fill left open.
    void FillOpenPositions() {
        for (int attempt = 1; attempt <= kMaxFillAttempts; ++attempt) {
            const int row = LowestOpenRow();
            if (row == 0) return;
            bool anyLeft = false;
            bool taken = false;
            for (int i = 0; i < candidates_.GetSize(); ++i) {
                CPlayer* p = candidates_.GetAt(i);
                if (IsStarter(p)) continue;
                anyLeft = true;
                if (IsAcceptable(*p, row, attempt)) {
                    starters_[row] = p;
                    taken = true;
                    break;
                }
            }
            // Nobody is left to take a position: later attempts cannot do better.
            if (!anyLeft) return;
            // Nobody taken: nothing changed, and the attempts before the next
            // fallback would repeat this scan with this answer.
            if (!taken) attempt = LastAttemptBeforeFallback(attempt);
        }
    }

    // Acceptance depends on the attempt only through the fallback attempts.
    static int LastAttemptBeforeFallback(int attempt) {
        if (attempt < kInfieldFallbackAttempt) return kInfieldFallbackAttempt - 1;
        if (attempt < kAnybodyAttempt) return kAnybodyAttempt - 1;
        return attempt;
    }

    // A DH who fields a position better than its starter takes the field and
    // the starter bats as DH.
    void SwapBetterFieldingDh() {
        for (int row = kFirstFieldRow; row <= kLastFieldRow; ++row) {
            CPlayer*& dh = starters_[kDhRow];
            CPlayer*& fielder = starters_[row];
            if (!dh || !fielder) continue;
            if (FieldingRangeAt(*dh, row) > FieldingRangeAt(*fielder, row)) std::swap(dh, fielder);
        }
    }

    void ChooseReplacement(int row) {
        const CPlayer* best = starters_[row];
        int bestRange = FieldingRangeAt(*best, row);
        const CPlayer* replacement = nullptr;
        for (int i = 0; i < candidates_.GetSize(); ++i) {
            const CPlayer* p = candidates_.GetAt(i);
            if (IsStarter(p) || FieldingRangeAt(*p, row) <= bestRange) continue;
            replacement = p;
            bestRange = FieldingRangeAt(*p, row);
        }
        if (replacement) chart_.Positions[row][kReplacementEntry].PlayerId = Id(replacement);
    }

    void ChooseUtilityPlayers(int row) {
        const int lastEntry = row == kDhRow ? kFirstUtilityEntry : kDepthChartEntries - 1;
        int entry = kFirstUtilityEntry;
        for (int i = 0; i < candidates_.GetSize() && entry <= lastEntry; ++i) {
            const CPlayer* p = candidates_.GetAt(i);
            if (IsStarter(p) || (row != kDhRow && FieldingRangeAt(*p, row) == 0)) continue;
            chart_.Positions[row][entry].PlayerId = Id(p);
            chart_.Positions[row][entry].StartPct = static_cast<std::uint8_t>(StartingPct(*p, row, entry));
            ++entry;
        }
    }

    static int StartingPct(const CPlayer& p, int row, int entry) {
        if (!IsReplayLeague() || row == kDhRow) {
            if (entry != kFirstUtilityEntry) return 1;
            return RandomInt(5) + 5 + (row == POS_CATCHER ? 10 : 0);
        }
        // Replay League: last season's share of the games at the position.
        const int games = p.FieldingByPosition[row + 10].Games;
        int pct = g_League.GamesPerTeam > 0 ? RoundToInt(games * 100.0 / g_League.GamesPerTeam) : 0;
        const int cut = RandomInt(10);
        if (pct - cut > 0) pct -= cut;
        if (pct > 50) pct = RandomInt(5) + 40;
        if (pct == 0) pct = RandomInt(3);
        if (row == POS_CATCHER && entry == kFirstUtilityEntry) pct += 10;
        return pct;
    }

    const CPlayerArray& candidates_;
    const int lastRow_;
    std::array<CPlayer*, kDepthChartPositions> starters_{};
    CDepthChart chart_{};
};

} // namespace

void CTeam::GenerateAutoDepthChart(bool rebuildActiveList) {
    g_SortDescending = 1;
    WorkList.SetSize(0);
    if (rebuildActiveList) BuildActiveList();
    if (Players.IsEmpty()) return;

    for (int i = 0; i < Players.GetSize(); ++i) {
        CPlayer* p = Players.GetAt(i);
        if (p && !p->IsPitcher && p->GameStatus != GAMESTATUS_INJURED) WorkList.Add(p);
    }
    for (int variant = 0; variant < kDepthChartCount; ++variant) {
        const bool vsLeft = variant == DEPTH_VS_LHP || variant == DEPTH_VS_LHP_DH;
        SortLargestFirst(WorkList, vsLeft ? ValueOrderVsLeft() : ValueOrderVsRight());
        const CDepthChart built = DepthChartBuilder(WorkList, IsDhVariant(variant) ? kDhRow : kLastFieldRow).Build();
        // Ids and percentages only: the reserved byte of each entry stays as read.
        for (int row = 0; row < kDepthChartPositions; ++row) {
            for (int entry = 0; entry < kDepthChartEntries; ++entry) {
                CDepthChartEntry& target = DepthCharts[variant].Positions[row][entry];
                target.PlayerId = built.Positions[row][entry].PlayerId;
                target.StartPct = built.Positions[row][entry].StartPct;
            }
        }
    }

    WorkList.SetSize(0);
    if (rebuildActiveList) Players.SetSize(0);
}
