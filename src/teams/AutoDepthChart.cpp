// The computer's four depth charts: per position a starter, a defensive
// replacement and up to three utility players with their share of starts.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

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

// What the builder asks of a candidate, read from the player once: the
// builder's scans ask it of every candidate for every row of four variants,
// and these few bytes in one small record keep the scans off the big player
// records.
struct Candidate {
    CPlayer* player = nullptr;
    std::uint16_t valueVsRight = 0;                   // the key of ValueOrderVsRight
    std::uint16_t valueVsLeft = 0;                    // the key of ValueOrderVsLeft
    std::array<std::uint8_t, kDhRow + 1> range{};     // FieldingRangeAt for each row
    std::array<bool, kDhRow + 1> natural{};           // IsNaturalStarterAt for each row
    bool infielder = false;
};

void ReadCandidates(const CPlayerArray& players, std::vector<Candidate>& candidates) {
    const PlayerValueField vsRight = ValueFieldVsRight();
    const PlayerValueField vsLeft = ValueFieldVsLeft();
    candidates.clear();
    for (int i = 0; i < players.GetSize(); ++i) {
        Candidate c;
        c.player = players.GetAt(i);
        c.valueVsRight = c.player->*vsRight;
        c.valueVsLeft = c.player->*vsLeft;
        for (int row = kFirstFieldRow; row <= kDhRow; ++row) {
            c.range[static_cast<std::size_t>(row)] = static_cast<std::uint8_t>(FieldingRangeAt(*c.player, row));
            c.natural[static_cast<std::size_t>(row)] = IsNaturalStarterAt(*c.player, row);
        }
        c.infielder = IsInfielder(*c.player);
        candidates.push_back(c);
    }
}

// The candidates in the order SortLargestFirst would leave the player list
// in: the same passes over the same keys, from the order the list had.
void SortCandidates(std::vector<Candidate>& candidates, bool vsLeft) {
    g_SortDescending = 1;
    const auto key = [vsLeft](const Candidate& c) { return vsLeft ? c.valueVsLeft : c.valueVsRight; };
    ShellSortValues(candidates.data(), static_cast<int>(candidates.size()),
                    [&](const Candidate& later, const Candidate& earlier) {
                        return CompareSortKeys(key(later), key(earlier)) < 0;
                    });
}

// Sets of candidates, one bit per place in the value order, all kept in one
// block: the builder's scans ("the first non-starter who fields the row")
// become a few word operations instead of a walk over every candidate.
class CandidateSets {
public:
    // The sets by number: a fielding range at each row, a natural starter at
    // each row, the infielders, everybody and the starters chosen so far.
    static constexpr int kRange = 0;
    static constexpr int kNatural = kRange + kDepthChartPositions;
    static constexpr int kInfielders = kNatural + kDepthChartPositions;
    static constexpr int kEverybody = kInfielders + 1;
    static constexpr int kStarters = kEverybody + 1;
    static constexpr int kSetCount = kStarters + 1;

    explicit CandidateSets(const std::vector<Candidate>& candidates)
        : words_((candidates.size() + 63) / 64), bits_(words_ * kSetCount, 0) {
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            const Candidate& c = candidates[i];
            for (int row = kFirstFieldRow; row <= kDhRow; ++row) {
                const auto r = static_cast<std::size_t>(row);
                if (c.range[r] != 0) Add(kRange + row, i);
                if (c.natural[r]) Add(kNatural + row, i);
            }
            if (c.infielder) Add(kInfielders, i);
            Add(kEverybody, i);
        }
    }

    void Add(int set, std::size_t index) { Word(set, index / 64) |= std::uint64_t{1} << (index % 64); }

    // The first place from `from` on in set `in` (or in either of `in` and
    // `orIn`, when orIn is not kNoSet) that is not a starter; -1 for none.
    static constexpr int kNoSet = -1;
    int FirstNonStarter(int in, int orIn = kNoSet, int from = 0) const {
        if (from < 0) return -1;
        for (std::size_t w = static_cast<std::size_t>(from) / 64; w < words_; ++w) {
            std::uint64_t m = Word(in, w);
            if (orIn != kNoSet) m |= Word(orIn, w);
            m &= ~Word(kStarters, w);
            if (w == static_cast<std::size_t>(from) / 64) m &= ~std::uint64_t{0} << (from % 64);
            if (m != 0) return static_cast<int>(w * 64 + static_cast<std::size_t>(std::countr_zero(m)));
        }
        return -1;
    }

private:
    std::uint64_t& Word(int set, std::size_t w) { return bits_[static_cast<std::size_t>(set) * words_ + w]; }
    std::uint64_t Word(int set, std::size_t w) const { return bits_[static_cast<std::size_t>(set) * words_ + w]; }

    std::size_t words_;
    std::vector<std::uint64_t> bits_;
};

// Builds one variant from the candidates in their value order.
class DepthChartBuilder {
public:
    DepthChartBuilder(std::vector<Candidate>& candidates, int lastRow)
        : candidates_(candidates), sets_(candidates), lastRow_(lastRow) {}

    CDepthChart Build() {
        ChooseNaturalStarters();
        FillOpenPositions();
        if (lastRow_ == kDhRow) {
            SwapBetterFieldingDh();
            SwapBetterFieldingDh();
        }
        for (int row = kFirstFieldRow; row <= lastRow_; ++row) {
            if (starters_[row] != kNone) {
                chart_.Positions[row][kStarterEntry].PlayerId = Id(At(starters_[row]).player);
                if (row != kDhRow) ChooseReplacement(row);
            }
            ChooseUtilityPlayers(row);
        }
        return chart_;
    }

private:
    static constexpr int kNone = -1;

    static std::uint16_t Id(const CPlayer* p) { return static_cast<std::uint16_t>(p->PlayerId); }
    static int Range(const Candidate& c, int row) { return c.range[static_cast<std::size_t>(row)]; }

    Candidate& At(int i) { return candidates_[static_cast<std::size_t>(i)]; }

    // A player is a starter when he holds any row; the same player listed
    // twice is a starter in both places.
    void MakeStarter(int row, int index) {
        starters_[row] = index;
        const CPlayer* p = At(index).player;
        for (std::size_t i = 0; i < candidates_.size(); ++i)
            if (candidates_[i].player == p) sets_.Add(CandidateSets::kStarters, i);
    }

    int LowestOpenRow() const {
        for (int row = kFirstFieldRow; row <= lastRow_; ++row)
            if (starters_[row] == kNone) return row;
        return 0;
    }

    void ChooseNaturalStarters() {
        for (int row = kFirstFieldRow; row <= lastRow_; ++row)
            if (const int i = sets_.FirstNonStarter(CandidateSets::kNatural + row); i >= 0) MakeStarter(row, i);
    }

    // The first non-starter acceptable at the row in this attempt: anybody at
    // DH or from the last fallback, else one with a range at the row, or from
    // the infield fallback on also an infielder at an infield spot.
    int FirstAcceptable(int row, int attempt) const {
        if (row == kDhRow || attempt >= kAnybodyAttempt) return sets_.FirstNonStarter(CandidateSets::kEverybody);
        const bool infield = row == POS_SECOND_BASE || row == POS_THIRD_BASE || row == POS_SHORTSTOP;
        const int orIn = attempt >= kInfieldFallbackAttempt && infield ? CandidateSets::kInfielders : CandidateSets::kNoSet;
        return sets_.FirstNonStarter(CandidateSets::kRange + row, orIn);
    }

    // The attempts are capped, so a roster too small for every position ends
    // with the positions it cannot fill left open.
    void FillOpenPositions() {
        for (int attempt = 1; attempt <= kMaxFillAttempts; ++attempt) {
            const int row = LowestOpenRow();
            if (row == 0) return;
            // Nobody is left to take a position: later attempts cannot do better.
            if (sets_.FirstNonStarter(CandidateSets::kEverybody) < 0) return;
            const int chosen = FirstAcceptable(row, attempt);
            const bool taken = chosen >= 0;
            if (taken) MakeStarter(row, chosen);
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
    // the starter bats as DH (the set of starters stays the same).
    void SwapBetterFieldingDh() {
        for (int row = kFirstFieldRow; row <= kLastFieldRow; ++row) {
            int& dh = starters_[kDhRow];
            int& fielder = starters_[row];
            if (dh == kNone || fielder == kNone) continue;
            if (Range(At(dh), row) > Range(At(fielder), row)) std::swap(dh, fielder);
        }
    }

    void ChooseReplacement(int row) {
        // Only a fielder with a range can field better than the starter.
        int bestRange = Range(At(starters_[row]), row);
        const CPlayer* replacement = nullptr;
        for (int i = sets_.FirstNonStarter(CandidateSets::kRange + row); i >= 0;
             i = sets_.FirstNonStarter(CandidateSets::kRange + row, CandidateSets::kNoSet, i + 1)) {
            const Candidate& c = At(i);
            if (Range(c, row) <= bestRange) continue;
            replacement = c.player;
            bestRange = Range(c, row);
        }
        if (replacement) chart_.Positions[row][kReplacementEntry].PlayerId = Id(replacement);
    }

    void ChooseUtilityPlayers(int row) {
        const int lastEntry = row == kDhRow ? kFirstUtilityEntry : kDepthChartEntries - 1;
        // Anybody may be the DH's utility man; elsewhere he needs a range.
        const int set = row == kDhRow ? CandidateSets::kEverybody : CandidateSets::kRange + row;
        int entry = kFirstUtilityEntry;
        for (int i = sets_.FirstNonStarter(set); i >= 0 && entry <= lastEntry;
             i = sets_.FirstNonStarter(set, CandidateSets::kNoSet, i + 1)) {
            const Candidate& c = At(i);
            chart_.Positions[row][entry].PlayerId = Id(c.player);
            chart_.Positions[row][entry].StartPct = static_cast<std::uint8_t>(StartingPct(*c.player, row, entry));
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

    std::vector<Candidate>& candidates_;
    CandidateSets sets_;
    const int lastRow_;
    std::array<int, kDepthChartPositions> starters_ = NoStarters();
    CDepthChart chart_{};

    static std::array<int, kDepthChartPositions> NoStarters() {
        std::array<int, kDepthChartPositions> none{};
        none.fill(kNone);
        return none;
    }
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
    // Each variant sorts the list left by the one before, as the player list
    // itself would be sorted.
    std::vector<Candidate> candidates;
    candidates.reserve(static_cast<std::size_t>(WorkList.GetSize()));
    ReadCandidates(WorkList, candidates);
    for (int variant = 0; variant < kDepthChartCount; ++variant) {
        const bool vsLeft = variant == DEPTH_VS_LHP || variant == DEPTH_VS_LHP_DH;
        SortCandidates(candidates, vsLeft);
        const CDepthChart built = DepthChartBuilder(candidates, IsDhVariant(variant) ? kDhRow : kLastFieldRow).Build();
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
