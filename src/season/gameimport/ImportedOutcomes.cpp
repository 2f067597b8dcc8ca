#include "season/gameimport/ImportedOutcomes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <map>
#include <span>
#include <utility>

#include "game/GameConstants.h"
#include "game/InGameInjuries.h"
#include "game/PostGame.h"
#include "players/Development.h"
#include "records/PlayerRatings.h"
#include "records/ScoutingView.h"
#include "records/Team.h"
#include "season/gameimport/ImportedDraws.h"
#include "season/gameimport/LineCounts.h"

namespace {

// Far more runs than any of the walks below takes; a walk cut short only
// leaves an outcome unseen (the file refused), never a wrong one taken.
constexpr std::size_t kMostRuns = 20'000'000;

// For each days out an injury on the play type can last, the draws of one
// run of the engine's DrawInjuryDays that gives them (made once: they are
// the engine's, not the league's).
const std::map<int, DrawPath>& DaysDraws(int playType) {
    static std::array<std::map<int, DrawPath>, kInjuryPlayTypes> draws;
    static std::array<bool, kInjuryPlayTypes> made{};
    std::map<int, DrawPath>& paths = draws[static_cast<std::size_t>(playType)];
    if (!made[static_cast<std::size_t>(playType)]) {
        int days = 0;
        ForEveryDraw({}, [&] { days = DrawInjuryDays(playType); },
                     [&](const DrawPath& path) { paths.try_emplace(days, path); }, kMostRuns);
        made[static_cast<std::size_t>(playType)] = true;
    }
    return paths;
}

// The injury fields and the status, in the order of the record: an end
// agrees with the file up to the first byte where they differ.
struct SSpan {
    std::size_t Begin, End;
};
constexpr SSpan kOutcomeSpans[] = {
    {offsetof(PlayerRecord, InjuryDays), offsetof(PlayerRecord, YearsOfService)},
    {offsetof(PlayerRecord, PlayingHurt), offsetof(PlayerRecord, PlayingHurt) + 1},
    {offsetof(PlayerRecord, GameStatus), offsetof(PlayerRecord, GameStatus) + 1},
};

std::size_t AgreementWith(const PlayerRecord& end, const PlayerRecord& exported) {
    const auto* a = reinterpret_cast<const unsigned char*>(&end);
    const auto* b = reinterpret_cast<const unsigned char*>(&exported);
    std::size_t agreed = 0;
    for (const SSpan& span : kOutcomeSpans)
        for (std::size_t at = span.Begin; at < span.End; ++at, ++agreed)
            if (a[at] != b[at]) return agreed;
    return agreed;
}

constexpr std::size_t kOutcomeBytes = [] {
    std::size_t bytes = 0;
    for (const SSpan& span : kOutcomeSpans) bytes += span.End - span.Begin;
    return bytes;
}();

// ---- The collapse ----

// The counts of a side's rate line the collapse moves (one per rating
// group), and what a run reaches of each.
constexpr SLineCount kBattingCounts[] = {
    VELK_LINE_COUNT(SplitBattingLine, Hits),     VELK_LINE_COUNT(SplitBattingLine, Doubles),
    VELK_LINE_COUNT(SplitBattingLine, Triples),  VELK_LINE_COUNT(SplitBattingLine, HomeRuns),
    VELK_LINE_COUNT(SplitBattingLine, Walks),    VELK_LINE_COUNT(SplitBattingLine, Strikeouts),
};
constexpr SLineCount kPitchingCounts[] = {
    VELK_LINE_COUNT(SplitPitchingLine, Hits),     VELK_LINE_COUNT(SplitPitchingLine, Doubles),
    VELK_LINE_COUNT(SplitPitchingLine, Triples),  VELK_LINE_COUNT(SplitPitchingLine, HomeRuns),
    VELK_LINE_COUNT(SplitPitchingLine, Walks),    VELK_LINE_COUNT(SplitPitchingLine, Strikeouts),
};

struct SRange {
    std::int64_t Low = std::numeric_limits<std::int64_t>::max();
    std::int64_t High = std::numeric_limits<std::int64_t>::min();
    void Add(std::int64_t v) {
        Low = std::min(Low, v);
        High = std::max(High, v);
    }
    bool Holds(std::int64_t v) const { return v >= Low && v <= High; }
};

// Where the side's two rate lines and the talent grades lie in a record.
struct SCollapseFields {
    std::size_t Lines[2];
    std::span<const SLineCount> Counts;
};
SCollapseFields FieldsOf(bool pitcher) {
    if (pitcher)
        return {{offsetof(PlayerRecord, PitchingRatesVsLeft), offsetof(PlayerRecord, PitchingRatesVsRight)},
                kPitchingCounts};
    return {{offsetof(PlayerRecord, BattingRatesVsLeft), offsetof(PlayerRecord, BattingRatesVsRight)},
            kBattingCounts};
}
constexpr std::size_t kTalents[2] = {offsetof(PlayerRecord, TrueBattingTalent),
                                     offsetof(PlayerRecord, TruePitchingTalent)};
constexpr std::size_t kGrades = sizeof(PlayerRecord::TrueBattingTalent);
constexpr std::size_t kCounts = std::size(kBattingCounts);

// What the runs of the collapse reach.
struct SCollapseReach {
    SRange Grades[2][kGrades];
    SRange Counts[2][kCounts];
    std::vector<std::pair<std::uint8_t, std::uint8_t>> Durations;

    void Add(const PlayerRecord& p, const SCollapseFields& fields) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&p);
        for (std::size_t t = 0; t < 2; ++t)
            for (std::size_t g = 0; g < kGrades; ++g) Grades[t][g].Add(bytes[kTalents[t] + g]);
        for (std::size_t l = 0; l < 2; ++l)
            for (std::size_t c = 0; c < kCounts; ++c)
                Counts[l][c].Add(ReadLineCount(bytes + fields.Lines[l], fields.Counts[c]));
    }
};

bool SameTalentsAndDurations(const PlayerRecord& a, const PlayerRecord& b) {
    return std::memcmp(a.TrueBattingTalent, b.TrueBattingTalent, kGrades) == 0 &&
           std::memcmp(a.TruePitchingTalent, b.TruePitchingTalent, kGrades) == 0 &&
           a.DurationAsStarter == b.DurationAsStarter && a.DurationAsReliever == b.DurationAsReliever;
}

SCollapseReach ReachOfCollapse(const PlayerRecord& before, const SCollapseFields& fields) {
    // A team of no number: the collapse's news goes nowhere.
    CTeam scratch;
    // The talent coins over every draw, each different start kept once.
    std::vector<PlayerRecord> starts;
    PlayerRecord last{};
    ForEveryDraw(
        {},
        [&] {
            CPlayer p;
            p.Body() = before;
            CollapseTalents(p, scratch);
            last = p.Body();
        },
        [&](const DrawPath&) {
            if (std::none_of(starts.begin(), starts.end(),
                             [&](const PlayerRecord& s) { return SameTalentsAndDurations(s, last); }))
                starts.push_back(last);
        },
        kMostRuns);
    SCollapseReach reach;
    for (const PlayerRecord& start : starts) {
        reach.Durations.emplace_back(start.DurationAsStarter, start.DurationAsReliever);
        // The passes over the rate lines, each draw at an end of its range.
        constexpr std::size_t kMostExtremeRuns = 1024;
        ForEveryExtremeDraw(
            [&] {
                CPlayer p;
                p.Body() = start;
                CollapseRates(p, scratch);
                reach.Add(p.Body(), fields);
            },
            kMostExtremeRuns);
    }
    return reach;
}

template <typename Line>
void TakeAverage(Line& taken, const Line& exported, double Line::*average) {
    // The passes set each line's average to its hits over the rate base.
    constexpr double kRateBase = 550.0;
    const double set = taken.Hits / kRateBase;
    if (std::memcmp(&(exported.*average), &set, sizeof set) == 0) taken.*average = exported.*average;
}

// The spans the engine recomputes from the true talent and the rate lines.
constexpr SSpan kComputedSpans[] = {
    {offsetof(PlayerRecord, BattingTalent), offsetof(PlayerRecord, PostseasonBatting)},
    {offsetof(PlayerRecord, PitchingRates), offsetof(PlayerRecord, PostseasonPitching)},
    {offsetof(PlayerRecord, Value), offsetof(PlayerRecord, MostRunsInGame)},
};

// The file ends him at designated hitter, pinch hitter or pinch runner.
bool EndsOffTheField(const PlayerRecord& exported) {
    return exported.GamePosition == POS_DH || exported.GamePosition == POS_PINCH_HITTER ||
           exported.GamePosition == POS_PINCH_RUNNER;
}

} // namespace

SPlayerPart PartInGame(const PlayerRecord& league, const PlayerRecord& exported, const CExportedGameLine& line,
                       bool played, bool pitched, bool postseason) {
    SPlayerPart part{played, pitched, 0};
    if (!played) return part;
    const auto show = [&](EInjuryPart p, bool shown) {
        if (shown) part.Shown |= 1u << p;
    };
    // What his fielding lines gained in the game.
    bool putout = false, assist = false, caught = false, fielded = false, started = false;
    for (int pos = POS_PITCHER; pos <= POS_RIGHT_FIELD; ++pos) {
        const FieldingLine& a = league.FieldingByPosition[pos];
        const FieldingLine& b = exported.FieldingByPosition[pos];
        const bool outs = b.Innings != a.Innings || b.Thirds != a.Thirds;
        const bool chances = b.Putouts != a.Putouts || b.Assists != a.Assists || b.Errors != a.Errors ||
                             b.TotalChances != a.TotalChances;
        if (pos != POS_PITCHER && b.Putouts != a.Putouts) putout = true;
        if (pos != POS_PITCHER && pos != POS_FIRST_BASE && b.Assists != a.Assists) assist = true;
        if (pos == POS_CATCHER && (b.Games != a.Games || outs || chances)) caught = true;
        if (outs || chances) fielded = true;
        if (b.GamesStarted != a.GamesStarted) started = true;
    }
    if (exported.SeasonBatting.GamesStarted != league.SeasonBatting.GamesStarted) started = true;
    // A runner on base reached it at bat, or came in to run for another
    // (and, hurt, left before he could start or field).
    const bool mayHaveComeInToRun = postseason || (!started && !fielded);
    // A postseason game books no fielding lines: any fielder may have made
    // a play in the field. A player the file ends off the field (designated
    // hitter, pinch hitter or runner) and not playing hurt did not: an
    // injury that is not playing hurt took him out where the play struck
    // him, and the play struck the fielder at his position.
    const bool mayHaveFielded = postseason && (exported.PlayingHurt != 0 || !EndsOffTheField(exported));
    show(INJURY_PART_HIT_BATTER, line.Batting.HitByPitch > 0);
    show(INJURY_PART_CATCHING_FIELDER, mayHaveFielded || putout);
    show(INJURY_PART_THROWING_FIELDER, mayHaveFielded || assist);
    // The line drive back at the pitcher is an infield single: only a line
    // with a single (a hit that is not for extra bases) shows it.
    const SplitPitchingLine& allowed = line.Pitching;
    show(INJURY_PART_PITCHER_HIT_BACK, allowed.Hits > allowed.Doubles + allowed.Triples + allowed.HomeRuns);
    show(INJURY_PART_CATCHER, mayHaveFielded || caught);
    show(INJURY_PART_RUNNER, line.Batting.PlateAppearances > 0 || mayHaveComeInToRun);
    show(INJURY_PART_PITCHER, pitched);
    return part;
}

bool AtRiskOn(const PlayerRecord& league, int playType, const SPlayerPart& part) {
    if (!part.Played || !CanBeInjuredOn(league, playType)) return false;
    // No line shows the part of no play (the stealing injury's).
    return part.Shows(InjuryPartStruck(playType));
}

std::vector<SGameEnd> GameEnds(const PlayerRecord& league, const PlayerRecord& exported,
                               const CExportedGameLine& line, const SPlayerPart& part) {
    std::vector<SGameEnd> ends;
    const auto with = [&](std::uint8_t status, bool reset) {
        SGameEnd end{league, reset, false};
        end.Record.GameStatus = status;
        ends.push_back(end);
    };
    if (!part.Played) {
        // Off his team's game roster the end of the game leaves him alone.
        with(league.GameStatus, false);
        with(league.GameStatus, true);
        return ends;
    }
    // In the lineup, taken out or thrown out; only the pitcher tires.
    for (const int status : {GAME_STATUS_IN_LINEUP, GAME_STATUS_REMOVED, GAME_STATUS_EJECTED})
        with(static_cast<std::uint8_t>(status), true);
    if (part.Pitched) with(GAME_STATUS_TIRED, true);
    const int cause = line.InjuryCause;
    if (line.InjuredInGame == 0 || !AtRiskOn(league, cause, part)) return ends;
    const std::map<int, DrawPath>& days = DaysDraws(cause);
    const auto drawn = days.find(exported.InjuryDays);
    if (drawn == days.end()) return ends;
    ForEveryDraw(
        drawn->second,
        [&] {
            CPlayer p;
            p.Body() = league;
            if (InjurePlayer(p, cause)) ends.push_back(SGameEnd{p.Body(), true, true});
        },
        [](const DrawPath&) {}, kMostRuns);
    return ends;
}

bool TakeInjuryAndStatus(PlayerRecord& derived, const PlayerRecord& exported, const std::vector<SGameEnd>& ends) {
    const SGameEnd* nearest = nullptr;
    PlayerRecord taken{};
    std::size_t best = 0;
    for (const SGameEnd& end : ends) {
        PlayerRecord after = end.Record;
        if (end.ResetAtEnd) ResetGameStatus(after);
        const std::size_t agreed = AgreementWith(after, exported);
        if (!nearest || agreed > best) {
            nearest = &end;
            taken = after;
            best = agreed;
        }
        if (agreed == kOutcomeBytes) break;
    }
    if (!nearest) return false;
    for (const SSpan& span : kOutcomeSpans)
        std::memcpy(reinterpret_cast<unsigned char*>(&derived) + span.Begin,
                    reinterpret_cast<const unsigned char*>(&taken) + span.Begin, span.End - span.Begin);
    return nearest->Injured && InjuryMayCollapse(taken);
}

void DeriveCollapsedRatings(PlayerRecord& derived, const PlayerRecord& exported, const SRatingsView& view) {
    CPlayer player;
    PlayerRecord& p = player.Body();
    p = derived;
    const bool pitcher = p.IsPitcher != 0;
    const SCollapseFields fields = FieldsOf(pitcher);
    const SCollapseReach reach = ReachOfCollapse(derived, fields);
    auto* to = reinterpret_cast<unsigned char*>(&p);
    const auto* from = reinterpret_cast<const unsigned char*>(&exported);
    for (std::size_t t = 0; t < 2; ++t)
        for (std::size_t g = 0; g < kGrades; ++g)
            if (reach.Grades[t][g].Holds(from[kTalents[t] + g])) to[kTalents[t] + g] = from[kTalents[t] + g];
    const std::pair<std::uint8_t, std::uint8_t> durations{exported.DurationAsStarter, exported.DurationAsReliever};
    if (std::find(reach.Durations.begin(), reach.Durations.end(), durations) != reach.Durations.end()) {
        p.DurationAsStarter = exported.DurationAsStarter;
        p.DurationAsReliever = exported.DurationAsReliever;
    }
    for (std::size_t l = 0; l < 2; ++l)
        for (std::size_t c = 0; c < kCounts; ++c) {
            const SLineCount& count = fields.Counts[c];
            if (reach.Counts[l][c].Holds(ReadLineCount(from + fields.Lines[l], count)))
                std::memcpy(to + fields.Lines[l] + count.Offset, from + fields.Lines[l] + count.Offset, count.Size);
        }
    if (pitcher) {
        TakeAverage(p.PitchingRatesVsLeft, exported.PitchingRatesVsLeft, &SplitPitchingLine::OpponentAverage);
        TakeAverage(p.PitchingRatesVsRight, exported.PitchingRatesVsRight, &SplitPitchingLine::OpponentAverage);
    } else {
        TakeAverage(p.BattingRatesVsLeft, exported.BattingRatesVsLeft, &SplitBattingLine::Average);
        TakeAverage(p.BattingRatesVsRight, exported.BattingRatesVsRight, &SplitBattingLine::Average);
    }
    // What follows from them, as the collapse ends and the export shows it.
    ComputeDisplayRatings(player);
    ComputePlayerValues(player);
    if (view.Scouted) {
        // A copy without an id: the memo of each player's last view is of
        // the league's own.
        player.PlayerId = 0;
        ApplyScoutingView(player, view.Scout);
    }
    auto* out = reinterpret_cast<unsigned char*>(&derived);
    for (const SSpan& span : kComputedSpans) std::memcpy(out + span.Begin, to + span.Begin, span.End - span.Begin);
}

void DeriveGameOutcomes(PlayerRecord& derived, const PlayerRecord& league, const PlayerRecord& exported,
                        const CExportedGameLine& line, const SPlayerPart& part, const SRatingsView& view) {
    if (TakeInjuryAndStatus(derived, exported, GameEnds(league, exported, line, part)))
        DeriveCollapsedRatings(derived, exported, view);
}

void CopyRatingFields(PlayerRecord& to, const PlayerRecord& from) {
    for (const SSpan& span : kComputedSpans)
        std::memcpy(reinterpret_cast<unsigned char*>(&to) + span.Begin,
                    reinterpret_cast<const unsigned char*>(&from) + span.Begin, span.End - span.Begin);
}

bool SameRatingFields(const PlayerRecord& a, const PlayerRecord& b) {
    return std::all_of(std::begin(kComputedSpans), std::end(kComputedSpans), [&](const SSpan& span) {
        return std::memcmp(reinterpret_cast<const unsigned char*>(&a) + span.Begin,
                           reinterpret_cast<const unsigned char*>(&b) + span.Begin, span.End - span.Begin) == 0;
    });
}

bool CollapseReaches(const PlayerRecord& before, const PlayerRecord& exported, const SRatingsView& view) {
    PlayerRecord derived = before;
    DeriveCollapsedRatings(derived, exported, view);
    return SameRatingFields(derived, exported);
}

bool NearerToCollapse(const PlayerRecord& before, const PlayerRecord& exported) {
    const SCollapseFields fields = FieldsOf(before.IsPitcher != 0);
    const SCollapseReach reach = ReachOfCollapse(before, fields);
    const auto* was = reinterpret_cast<const unsigned char*>(&before);
    const auto* file = reinterpret_cast<const unsigned char*>(&exported);
    // How far the file's talent grades and rate counts lie from the record's
    // own, and from what the collapse reaches.
    const auto beyond = [](const SRange& range, std::int64_t v) {
        return v < range.Low ? range.Low - v : v > range.High ? v - range.High : std::int64_t{0};
    };
    std::int64_t fromOwn = 0, fromCollapse = 0;
    for (std::size_t t = 0; t < 2; ++t)
        for (std::size_t g = 0; g < kGrades; ++g) {
            const std::int64_t v = file[kTalents[t] + g];
            fromOwn += std::llabs(v - was[kTalents[t] + g]);
            fromCollapse += beyond(reach.Grades[t][g], v);
        }
    for (std::size_t l = 0; l < 2; ++l)
        for (std::size_t c = 0; c < kCounts; ++c) {
            const std::int64_t v = ReadLineCount(file + fields.Lines[l], fields.Counts[c]);
            fromOwn += std::llabs(v - static_cast<std::int64_t>(ReadLineCount(was + fields.Lines[l], fields.Counts[c])));
            fromCollapse += beyond(reach.Counts[l][c], v);
        }
    return fromCollapse < fromOwn;
}

PlayerRecord DrawnCollapse(const PlayerRecord& raw, const SRatingsView& view) {
    // A team of no number: the collapse's news goes nowhere.
    CTeam scratch;
    CPlayer player;
    player.Body() = raw;
    CollapsePlayerRatings(player, scratch);
    ComputeDisplayRatings(player);
    ComputePlayerValues(player);
    if (view.Scouted) {
        player.PlayerId = 0;
        ApplyScoutingView(player, view.Scout);
        player.PlayerId = raw.PlayerId;
    }
    return player.Body();
}
