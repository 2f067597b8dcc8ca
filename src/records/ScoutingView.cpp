#include "records/ScoutingView.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "records/Coach.h"
#include "records/League.h"
#include "records/MatchupRates.h"
#include "records/Player.h"
#include "records/PlayerRatings.h"
#include "records/Random.h"

namespace {

// Indexes of the rating and talent arrays.
constexpr int kAvg = 0, kDoubles = 1, kTriples = 2, kHomers = 3, kStrikeouts = 4, kWalks = 5;
// Pitching elements a scout reads (the triples one he leaves alone).
constexpr std::array<int, 5> kScoutedPitching{kAvg, kDoubles, kHomers, kStrikeouts, kWalks};

using Errors = std::array<int, 6>;

void Shift(std::uint8_t& value, int by, int ceiling = 255) {
    value = static_cast<std::uint8_t>(std::clamp(value + by, 0, ceiling));
}

void ShiftGrade(std::uint8_t& grade, int by) { grade = static_cast<std::uint8_t>(std::clamp(grade + by, 1, 5)); }

int Clamp1(int e) { return std::clamp(e, -1, 1); }

void ShowNothing(CPlayer& p) {
    for (std::uint8_t* side : {p.BattingRatings, p.BattingRatingsVsLeft, p.BattingRatingsVsRight})
        std::fill_n(side, 6, std::uint8_t{0});
    p.EraRating = 0;
    for (std::uint8_t* side : {p.PitchingRatings, p.PitchingRatingsVsLeft, p.PitchingRatingsVsRight})
        for (const int i : kScoutedPitching) side[i] = 0;
    std::fill_n(p.BattingTalent, 6, std::uint8_t{0});
    for (const int i : kScoutedPitching) p.PitchingTalent[i] = 0;
}

// How far off the scout is on each element, by the seed of both birth dates.
Errors ScoutErrors(long long h, int skill, bool pitcher, bool seasoned) {
    const int bonus = seasoned ? 5 : 0;
    const int m1 = bonus + skill + 6;
    const int m2 = bonus + 2 * skill + 10;
    Errors e{};
    for (int i = pitcher ? 1 : 0; i < 6; ++i) {
        h -= i;
        e[i] = h % m1 < 3 ? 1 : (h % m2 < 3 ? 2 : 0);
        if (h % 2 != 0) e[i] = -e[i];
    }
    return e;
}

void ShiftHitter(CPlayer& p, Errors e) {
    e[0] = Clamp1(e[0]);
    for (std::uint8_t* side : {p.BattingRatings, p.BattingRatingsVsLeft, p.BattingRatingsVsRight}) {
        Shift(side[kAvg], e[0]);
        Shift(side[kDoubles], e[1]);
        Shift(side[kTriples], e[2]);
        Shift(side[kHomers], e[3]);
        Shift(side[kWalks], e[4]);
        Shift(side[kStrikeouts], e[5]);
    }
    for (int& x : e) x = Clamp1(x);
    ShiftGrade(p.BattingTalent[kAvg], e[0]);
    ShiftGrade(p.BattingTalent[kDoubles], e[1]);
    ShiftGrade(p.BattingTalent[kTriples], e[2]);
    ShiftGrade(p.BattingTalent[kHomers], e[3]);
    ShiftGrade(p.BattingTalent[kWalks], e[4]);
    ShiftGrade(p.BattingTalent[kStrikeouts], e[5]);
}

void ShiftPitcher(CPlayer& p, Errors e) {
    ComputeMatchupRates(p, 1, 1, nullptr);
    RateSplitEra(p);
    e[0] = Clamp1(e[1] + e[3] + e[4]);
    Shift(p.EraRating, e[0], 10);
    for (std::uint8_t* side : {p.PitchingRatings, p.PitchingRatingsVsLeft, p.PitchingRatingsVsRight}) {
        Shift(side[kAvg], e[1]);
        Shift(side[kDoubles], e[2]);
        Shift(side[kHomers], e[3]);
        Shift(side[kWalks], e[4]);
        Shift(side[kStrikeouts], e[5]);
    }
    for (int& x : e) x = Clamp1(x);
    ShiftGrade(p.PitchingTalent[kAvg], e[1]);
    ShiftGrade(p.PitchingTalent[kDoubles], e[2]);
    ShiftGrade(p.PitchingTalent[kHomers], e[3]);
    ShiftGrade(p.PitchingTalent[kWalks], e[4]);
    ShiftGrade(p.PitchingTalent[kStrikeouts], e[5]);
}

double PositionFactor(int position) {
    switch (position) {
    case POS_CATCHER: return 1.02;
    case POS_FIRST_BASE: return 0.98;
    case POS_SECOND_BASE: return 1.02;
    case POS_THIRD_BASE: return 0.99;
    case POS_SHORTSTOP: return 1.03;
    case POS_LEFT_FIELD: return 0.98;
    case POS_CENTER_FIELD: return 1.02;
    case POS_RIGHT_FIELD: return 0.98;
    case POS_DESIGNATED_HITTER: return 0.98;
    default: return 1.0;
    }
}

// The potential value from the grades as the scout sees them.
int SeenPotential(const CPlayer& p) {
    int value;
    if (p.IsPitcher) {
        const std::uint8_t* g = p.PitchingTalent;
        value = 22 * g[kAvg] + 4 * g[kDoubles] + 8 * g[kHomers] + 10 * g[kWalks] + 5 * g[kStrikeouts];
        if (p.PitcherRole == 2) value = RoundToInt(value * 0.7);
        else if (p.PitcherRole == 3) value = RoundToInt(value * 0.8);
    } else {
        const std::uint8_t* g = p.BattingTalent;
        value = 20 * g[kAvg] + 5 * g[kDoubles] + g[kTriples] + 16 * g[kHomers] + 10 * g[kWalks] +
                3 * g[kStrikeouts];
        if (const double f = PositionFactor(p.Position); f != 1.0) value = RoundToInt(value * f);
    }
    value *= 2;
    if (p.Age > 25) value = RoundToInt(value * 0.9);
    if (p.Age > 35) value = RoundToInt(value * 0.85);
    if (p.Age >= 39) value = RoundToInt(value * 0.7);
    return value;
}

// A view is a function of a few fields of the player and of the scout. It
// writes the shown ratings, grades and values, and the scratch lines, which
// it overwrites whole before reading them. The state a view leaves is noted
// per player: when the player and the scout are as then (the scratch lines
// aside), the view would write the same bytes, and only the noted scratch
// lines are put back. A team that looks at its organisation several times a
// day pays once for every player whose ratings nothing touched in between.
struct SByteRange {
    std::size_t From, To;
};
template <typename Field>
constexpr SByteRange FieldRange(std::size_t offset) {
    return {offset, offset + sizeof(Field)};
}
// What the view reads and writes in the record, the scratch lines aside, in
// the record's order: of last season's pitching the innings and the starts
// (the rest of that line is never read); handedness, age, position and birth
// date; service, talents, ratings, speed, role and fielding ranges (the
// fielding percentages after them are never read); the rate lines; the
// values; the regular's flag. The injury fields between the birth date and
// the service (changed daily while a player is hurt) are neither read nor
// written. Every byte left out is one fewer to compare on each look.
constexpr SByteRange kViewedRecordRanges[] = {
    FieldRange<std::uint16_t>(offsetof(PlayerRecord, LastYearPitching) + offsetof(PitchingLine, Innings)),
    FieldRange<std::uint8_t>(offsetof(PlayerRecord, LastYearPitching) + offsetof(PitchingLine, GamesStarted)),
    {offsetof(PlayerRecord, Bats), offsetof(PlayerRecord, InjuryRating)},
    {offsetof(PlayerRecord, YearsOfService), offsetof(PlayerRecord, FieldingPct)},
    {offsetof(PlayerRecord, BattingRates), offsetof(PlayerRecord, PostseasonBatting)},
    {offsetof(PlayerRecord, PitchingRates), offsetof(PlayerRecord, PostseasonPitching)},
    {offsetof(PlayerRecord, Value), offsetof(PlayerRecord, MostRunsInGame)},
    FieldRange<std::uint8_t>(offsetof(PlayerRecord, IsRegular)),
};
constexpr std::size_t kViewedRecordBytes = [] {
    std::size_t bytes = 0;
    for (const SByteRange& range : kViewedRecordRanges) bytes += range.To - range.From;
    return bytes;
}();

// The bytes a view left, laid end to end in one flat block (no padding to
// compare); a player is compared in place, range by range.
class CViewState {
public:
    // Whether the player (the scratch lines aside) and the scout are as
    // when this state was noted.
    bool Matches(const CPlayer& p, const CCoach* scout) const {
        std::size_t at = 0;
        bool same = true;
        ForEachCompared(p, scout, [&](const void* from, std::size_t size) {
            same = same && std::memcmp(compared_.data() + at, from, size) == 0;
            at += size;
        });
        return same;
    }
    void Note(const CPlayer& p, const CCoach* scout) {
        std::size_t at = 0;
        ForEachCompared(p, scout, [&](const void* from, std::size_t size) {
            std::memcpy(compared_.data() + at, from, size);
            at += size;
        });
        splitBatting_ = p.SplitBatting;
        splitPitching_ = p.SplitPitching;
    }
    void Prefetch() const {
        const auto* bytes = reinterpret_cast<const char*>(this);
        for (std::size_t at = 0; at < sizeof(CViewState); at += 64) __builtin_prefetch(bytes + at);
    }
    void RestoreScratchLines(CPlayer& p) const {
        p.SplitBatting = splitBatting_;
        p.SplitPitching = splitPitching_;
    }

private:
    static constexpr std::size_t kScoutFields = 7;
    static constexpr std::size_t kComparedBytes = kViewedRecordBytes + kScoutFields * sizeof(std::int32_t);

    template <typename Visit>
    static void ForEachCompared(const CPlayer& p, const CCoach* scout, Visit visit) {
        const auto* body = reinterpret_cast<const unsigned char*>(static_cast<const PlayerRecord*>(&p));
        for (const SByteRange& range : kViewedRecordRanges) visit(body + range.From, range.To - range.From);
        // The switch, whether there is a scout, his dates and skills.
        std::array<std::int32_t, kScoutFields> seen{g_League.CoachSystemOn, scout != nullptr, 0, 0, 0, 0, 0};
        if (scout)
            seen = {g_League.CoachSystemOn, 1, scout->BirthYear, scout->BirthMonth, scout->BirthDay,
                    scout->ScoutHittersSkill, scout->ScoutPitchersSkill};
        visit(seen.data(), sizeof seen);
    }

    std::array<unsigned char, kComparedBytes> compared_{};
    SplitBattingLine splitBatting_{};
    SplitPitchingLine splitPitching_{};
};

// The state each player id's last view left. Keyed by id alone: a copy of a
// player viewed elsewhere only makes the next view of the other run in full.
std::vector<std::unique_ptr<CViewState>>& LastViews() {
    static std::vector<std::unique_ptr<CViewState>> views(kMaxPlayerRecords + 1);
    return views;
}

void ApplyView(CPlayer& player, const CCoach* scout);

} // namespace

void ApplyScoutingView(CPlayer& player, const CCoach* scout) {
    if (player.PlayerId < 1) {
        ApplyView(player, scout);
        return;
    }
    std::unique_ptr<CViewState>& last = LastViews()[static_cast<std::size_t>(player.PlayerId)];
    if (last && last->Matches(player, scout)) {
        last->RestoreScratchLines(player);
        return;
    }
    ApplyView(player, scout);
    if (!last) last = std::make_unique<CViewState>();
    last->Note(player, scout);
}

void PrefetchScoutingViewRecord(const CPlayer& player) {
    const auto* body = reinterpret_cast<const char*>(static_cast<const PlayerRecord*>(&player));
    constexpr std::uintptr_t kLine = 64;
    for (const SByteRange& range : kViewedRecordRanges) {
        const auto from = reinterpret_cast<std::uintptr_t>(body + range.From) & ~(kLine - 1);
        const auto to = reinterpret_cast<std::uintptr_t>(body + range.To);
        for (std::uintptr_t line = from; line < to; line += kLine) __builtin_prefetch(reinterpret_cast<const void*>(line));
    }
}

void PrefetchScoutingViewState(const CPlayer& player) {
    if (player.PlayerId < 1) return;
    if (const CViewState* last = LastViews()[static_cast<std::size_t>(player.PlayerId)].get()) last->Prefetch();
}

namespace {

void ApplyView(CPlayer& player, const CCoach* scout) {
    ComputeDisplayRatings(player);
    ComputePlayerValues(player);
    if (!g_League.CoachSystemOn) return;
    if (!scout) {
        ShowNothing(player);
        return;
    }
    // Wide enough for any dates a damaged coach file holds.
    const long long h = static_cast<long long>(scout->BirthYear) + scout->BirthDay - scout->BirthMonth +
                        player.BirthYear - player.BirthMonth - player.BirthDay;
    const bool pitcher = player.IsPitcher != 0;
    // A skill read from a damaged file still gives usable moduli.
    const int skill = std::clamp(pitcher ? scout->ScoutPitchersSkill : scout->ScoutHittersSkill, 1, 10);
    if (skill == 10 && h % 2 == 0) return;
    const Errors e = ScoutErrors(h, skill, pitcher, player.YearsOfService >= 5);
    if (pitcher) ShiftPitcher(player, e);
    else ShiftHitter(player, e);
    player.PotentialValue = static_cast<std::uint16_t>(std::clamp(SeenPotential(player), 0, 65535));
}

} // namespace
