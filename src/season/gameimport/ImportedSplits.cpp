#include "season/gameimport/ImportedSplits.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <span>

#include "game/Game.h"
#include "game/stats/GameCountSteps.h"
#include "season/gameimport/LineCounts.h"

namespace {

// A count of a line, by its place and width (one or two bytes).
using SField = SLineCount;
#define VELK_FIELD(Line, field) VELK_LINE_COUNT(Line, field)

const SField kStolenBases[] = {VELK_FIELD(SplitBattingLine, StolenBases)};
// What a plate appearance adds one of at the most.
const SField kOnePerPlateAppearance[] = {
    VELK_FIELD(SplitBattingLine, AtBats),        VELK_FIELD(SplitBattingLine, Hits),
    VELK_FIELD(SplitBattingLine, Strikeouts),    VELK_FIELD(SplitBattingLine, Doubles),
    VELK_FIELD(SplitBattingLine, Triples),       VELK_FIELD(SplitBattingLine, HomeRuns),
    VELK_FIELD(SplitBattingLine, Walks),         VELK_FIELD(SplitBattingLine, SacrificeHits),
    VELK_FIELD(SplitBattingLine, SacrificeFlies), VELK_FIELD(SplitBattingLine, HitByPitch),
};
const SField kPlateAppearances = VELK_FIELD(SplitBattingLine, PlateAppearances);
const SField kPitcherRunsBattedIn[] = {VELK_FIELD(SplitPitchingLine, RunsBattedIn)};
// What a pitcher allows that only the plate appearance's own draw books by
// the batter's side; a bunt's plate appearance and the runs, wild pitches
// and balks of a play may go by the side of the last draw of the game
// (game/PitchingRecording.cpp books them by BatterHitsRight).
const SField kPitcherHanded[] = {
    VELK_FIELD(SplitPitchingLine, Walks),   VELK_FIELD(SplitPitchingLine, HitBatsmen),
    VELK_FIELD(SplitPitchingLine, Doubles), VELK_FIELD(SplitPitchingLine, Triples),
    VELK_FIELD(SplitPitchingLine, HomeRuns),
};
#undef VELK_FIELD

std::uint32_t Mask(const SField& f) { return LineCountMask(f); }

std::uint32_t Read(const void* line, const SField& f) { return ReadLineCount(line, f); }
void Write(void* line, const SField& f, std::uint32_t value) { WriteLineCount(line, f, value & Mask(f)); }
// How much a count grew, as the field wraps.
std::uint32_t Grown(const void* before, const void* after, const SField& f) {
    return (Read(after, f) - Read(before, f)) & Mask(f);
}

// to += the same fields of from.
void AddFields(void* to, const void* from, std::span<const SField> fields) {
    for (const SField& f : fields) Write(to, f, Read(to, f) + Read(from, f));
}

template <typename Line>
bool GrowthWithin(const Line& league, const Line& exported, const Line& game, std::span<const SField> fields) {
    for (const SField& f : fields)
        if (Grown(&league, &exported, f) > Read(&game, f)) return false;
    return true;
}

// A line of some of the game's plays: the file's growth when no count grows
// by more than the game line's and the game allows it, else none (so the
// file's line differs).
template <typename Line>
void AddPart(Line& derived, const Line& league, const Line& exported, const Line& game, std::span<const SField> fields,
             bool allowed = true) {
    if (!allowed || !GrowthWithin(league, exported, game, fields)) return;
    for (const SField& f : fields) Write(&derived, f, Read(&derived, f) + Grown(&league, &exported, f));
}

// Two lines that divide the game line between them (against left- and
// right-handers): the first takes the file's part when it fits within the
// game line and puts none of the handed counts on a side the game could not
// book, the second the rest, so both add up to it exactly. Else neither
// grows, so that the file's lines, which grew, differ (no division of the
// file's is taken then, the whole on one side included).
// A play of the game goes to the line of the hand that faced the player
// then, so each part is at most what the other side's players of that hand
// did or allowed in the whole game (mostFirst, mostSecond; none when null).
template <typename Line>
void AddParts(Line& first, Line& second, const Line& leagueFirst, const Line& exportedFirst, const Line& game,
              std::span<const SField> fields, SHands hands, std::span<const SField> handed,
              const Line* mostFirst = nullptr, const Line* mostSecond = nullptr) {
    bool fits = GrowthWithin(leagueFirst, exportedFirst, game, fields);
    for (const SField& f : handed) {
        const std::uint32_t part = Grown(&leagueFirst, &exportedFirst, f);
        if ((!hands.Left && part != 0) || (!hands.Right && part != Read(&game, f))) fits = false;
        if (fits && mostFirst && mostSecond &&
            (part > Read(mostFirst, f) || Read(&game, f) - part > Read(mostSecond, f)))
            fits = false;
    }
    if (!fits) return;
    for (const SField& f : fields) {
        const std::uint32_t part = Grown(&leagueFirst, &exportedFirst, f);
        Write(&first, f, Read(&first, f) + part);
        Write(&second, f, Read(&second, f) + Read(&game, f) - part);
    }
}

// A close-and-late line's growth: plate appearances within the most the
// game allows, and each count a plate appearance adds at most one of within
// them (a run batted in may come in a line without its plate appearance:
// the game line bounds those).
bool CloseLateFits(const SplitBattingLine& league, const SplitBattingLine& exported, int most) {
    const std::uint32_t appearances = Grown(&league, &exported, kPlateAppearances);
    if (appearances > static_cast<std::uint32_t>(std::max(most, 0))) return false;
    for (const SField& f : kOnePerPlateAppearance)
        if (Grown(&league, &exported, f) > appearances) return false;
    return true;
}

// Outs recorded carry into whole innings as the engine's lines carry them.
template <typename Whole, typename Thirds>
void AddOuts(Whole& innings, Thirds& thirds, long long outs) {
    const long long total = thirds + outs;
    Add(innings, static_cast<int>(total / 3));
    thirds = static_cast<Thirds>(total % 3);
}

// The season line's rates each play refreshes; the others (runs created,
// the percentages of the game's end, ...) may stand stale between plays.
double BattingLine::* const kSeasonBattingRates[] = {&BattingLine::Average, &BattingLine::SluggingPct,
                                                     &BattingLine::IsolatedPower};
double PitchingLine::* const kSeasonPitchingRates[] = {
    &PitchingLine::Era,          &PitchingLine::HitsPer9,        &PitchingLine::StrikeoutsPer9,
    &PitchingLine::HomeRunsPer9, &PitchingLine::WalksPer9,       &PitchingLine::RunnersPer9,
    &PitchingLine::OpponentAverage, &PitchingLine::OpponentSluggingPct, &PitchingLine::OpponentOnBasePct,
    &PitchingLine::ComponentEra,
};

// A count as a line's field holds it: no more than the field's largest.
void WriteAtMost(void* line, const SField& f, long long value) {
    Write(line, f, static_cast<std::uint32_t>(std::clamp<long long>(value, 0, Mask(f))));
}

// What a batter's plate appearances against the pitchers of one hand can
// hold at the most: what those pitchers allowed (the counts the pitching
// line does not keep are bounded by the game line alone).
SplitBattingLine MostAgainst(const SHandedCounts& pitchers) {
    SplitBattingLine most{};
    for (const SField& f : kBattingPlays) Write(&most, f, Mask(f));
#define VELK_MOST(field, count) WriteAtMost(&most, {offsetof(SplitBattingLine, field), sizeof(SplitBattingLine::field)}, pitchers.count)
    VELK_MOST(PlateAppearances, PlateAppearances);
    VELK_MOST(AtBats, AtBats);
    VELK_MOST(Hits, Hits);
    VELK_MOST(Doubles, Doubles);
    VELK_MOST(Triples, Triples);
    VELK_MOST(HomeRuns, HomeRuns);
    VELK_MOST(Walks, Walks);
    VELK_MOST(Strikeouts, Strikeouts);
    VELK_MOST(HitByPitch, HitByPitch);
#undef VELK_MOST
    return most;
}

// What a pitcher can have allowed to the batters of one side at the most:
// what they did.
SplitPitchingLine MostAllowedTo(const SHandedCounts& batters) {
    SplitPitchingLine most{};
    for (const SField& f : kPitchingPlays) Write(&most, f, Mask(f));
#define VELK_MOST(field, count) WriteAtMost(&most, {offsetof(SplitPitchingLine, field), sizeof(SplitPitchingLine::field)}, batters.count)
    VELK_MOST(Walks, Walks);
    VELK_MOST(HitBatsmen, HitByPitch);
    VELK_MOST(Doubles, Doubles);
    VELK_MOST(Triples, Triples);
    VELK_MOST(HomeRuns, HomeRuns);
#undef VELK_MOST
    return most;
}

SHandedCounts operator+(SHandedCounts a, const SHandedCounts& b) {
    a.PlateAppearances += b.PlateAppearances;
    a.AtBats += b.AtBats;
    a.Hits += b.Hits;
    a.Doubles += b.Doubles;
    a.Triples += b.Triples;
    a.HomeRuns += b.HomeRuns;
    a.Walks += b.Walks;
    a.Strikeouts += b.Strikeouts;
    a.HitByPitch += b.HitByPitch;
    return a;
}

void AddWholeBatting(SplitBattingLine& to, const SplitBattingLine& game, int games) {
    AddFields(&to, &game, kBattingPlays);
    AddFields(&to, &game, kRunning);
    Add(to.TotalBases, game.TotalBases);
    Add(to.Games, games);
}

void AddWholePitching(SplitPitchingLine& to, const SplitPitchingLine& added) {
    AddFields(&to, &added, kPitchingPlays);
    AddFields(&to, &added, kPitchingCredits);
    AddOuts(to.Innings, to.Thirds, 3LL * added.Innings + added.Thirds);
}

void DeriveBattingSplits(PlayerRecord& d, const PlayerRecord& l, const PlayerRecord& e, const SplitBattingLine& g,
                         const SSplitGame& game) {
    // Start from the league's lines: the file gives only the division.
    d.BattingVsLeft = l.BattingVsLeft;
    d.BattingVsRight = l.BattingVsRight;
    d.PostseasonBatting = l.PostseasonBatting;
    d.ThisWeekBatting = l.ThisWeekBatting;
    std::memcpy(d.MonthBatting, l.MonthBatting, sizeof d.MonthBatting);
    d.PinchHittingBatting = l.PinchHittingBatting;
    d.HomeBatting = l.HomeBatting;
    d.AwayBatting = l.AwayBatting;
    d.CloseLateBatting = l.CloseLateBatting;
    d.ScoringPositionBatting = l.ScoringPositionBatting;
    // A game at bat counts in the season line and the week's; in the
    // postseason in the week's, and for a starter in the postseason line
    // too (who played and who started: "Who played" in docs/FILES.md).
    const int games = game.Postseason ? static_cast<std::uint8_t>(e.ThisWeekBatting.Games - l.ThisWeekBatting.Games)
                                      : static_cast<std::uint8_t>(e.SeasonBatting.Games - l.SeasonBatting.Games);
    const int started = static_cast<std::uint8_t>(e.PostseasonBatting.Games - l.PostseasonBatting.Games);
    // A base stolen behind another runner's counts only in the game line
    // and the season's or postseason's; how many of the game line's were
    // such is the file's (within the game line), the same for every other
    // line.
    SplitBattingLine lines = g;
    lines.StolenBases = 0;
    AddPart(lines, l.ThisWeekBatting, e.ThisWeekBatting, g, kStolenBases);
    AddWholeBatting(d.ThisWeekBatting, lines, games);
    if (game.Postseason) {
        AddWholeBatting(d.PostseasonBatting, g, started <= games ? started : 0);
    } else {
        AddWholeBatting(d.MonthBatting[LeagueMonthIndex()], lines, games);
        AddWholeBatting(game.Home ? d.HomeBatting : d.AwayBatting, lines, games);
        // Every play goes by the hand of the pitcher who pitched then.
        const SplitBattingLine mostVsLeft = game.Opponents ? MostAgainst(game.Opponents->PitchersThrowing[0]) : lines;
        const SplitBattingLine mostVsRight = game.Opponents ? MostAgainst(game.Opponents->PitchersThrowing[1]) : lines;
        AddParts(d.BattingVsLeft, d.BattingVsRight, l.BattingVsLeft, e.BattingVsLeft, lines, kBattingPlays,
                 game.PitchersFaced, kBattingPlays, &mostVsLeft, &mostVsRight);
        AddParts(d.BattingVsLeft, d.BattingVsRight, l.BattingVsLeft, e.BattingVsLeft, lines, kRunning,
                 game.PitchersFaced, kRunning);
        // A starter never pinch hits; close and late only as the innings
        // from the seventh allow.
        const bool closeLate = CloseLateFits(l.CloseLateBatting, e.CloseLateBatting, game.MostCloseLatePlateAppearances);
        const bool closeLateRuns = game.MostCloseLatePlateAppearances > 0;
        AddPart(d.PinchHittingBatting, l.PinchHittingBatting, e.PinchHittingBatting, lines, kBattingPlays, !game.Started);
        AddPart(d.PinchHittingBatting, l.PinchHittingBatting, e.PinchHittingBatting, lines, kRunning, !game.Started);
        AddPart(d.CloseLateBatting, l.CloseLateBatting, e.CloseLateBatting, lines, kBattingPlays, closeLate);
        AddPart(d.CloseLateBatting, l.CloseLateBatting, e.CloseLateBatting, lines, kRunning, closeLateRuns);
        // A run or a steal is not a plate appearance with runners in scoring
        // position.
        AddPart(d.ScoringPositionBatting, l.ScoringPositionBatting, e.ScoringPositionBatting, lines, kBattingPlays);
    }
    // Each plate appearance refreshes the rates and total bases of his lines
    // from their counts (a refresh of lines whose plays did not change, as a
    // runner's, leaves them as they are).
    CPlayer refreshed;
    refreshed.Body() = d;
    RefreshBattingAverages(refreshed, game.Home);
    const BattingLine season = d.SeasonBatting;
    d = refreshed.Body();
    d.SeasonBatting = season;
}

void DerivePitchingSplits(PlayerRecord& d, const PlayerRecord& l, const PlayerRecord& e, const SplitPitchingLine& g,
                          const SSplitGame& game) {
    d.PitchingVsLeft = l.PitchingVsLeft;
    d.PitchingVsRight = l.PitchingVsRight;
    d.PostseasonPitching = l.PostseasonPitching;
    d.ThisWeekPitching = l.ThisWeekPitching;
    std::memcpy(d.MonthPitching, l.MonthPitching, sizeof d.MonthPitching);
    d.HomePitching = l.HomePitching;
    d.AwayPitching = l.AwayPitching;
    SplitPitchingLine added = g;
    const int month = LeagueMonthIndex();
    if (game.Postseason) {
        // The postseason game line counts neither the starter's game nor a
        // shutout; the postseason line (the file's "who played") and the
        // game's end do.
        added.Games = static_cast<std::uint8_t>(e.PostseasonPitching.Games - l.PostseasonPitching.Games);
        added.GamesStarted =
            static_cast<std::uint8_t>(e.PostseasonPitching.GamesStarted - l.PostseasonPitching.GamesStarted);
        added.Shutouts = g.CompleteGames > 0 && g.Runs == 0 ? 1 : 0;
        AddWholePitching(d.PostseasonPitching, added);
        // The month line takes the complete game, the shutout and the save
        // in the postseason too, the home or away line the save.
        Add(d.MonthPitching[month].CompleteGames, added.CompleteGames);
        Add(d.MonthPitching[month].Shutouts, added.Shutouts);
        Add(d.MonthPitching[month].Saves, added.Saves);
        Add((game.Home ? d.HomePitching : d.AwayPitching).Saves, added.Saves);
    } else {
        AddWholePitching(d.MonthPitching[month], added);
        AddWholePitching(game.Home ? d.HomePitching : d.AwayPitching, added);
        // A switch hitter bats left against a right-hander, right against a
        // left-hander (game/OutcomeModel.cpp).
        SplitPitchingLine mostToLeft = g, mostToRight = g;
        if (const SOpponentLines* o = game.Opponents) {
            const bool right = game.Throws == 'R';
            mostToLeft = MostAllowedTo(right ? o->BattersBatting[0] + o->SwitchHitters : o->BattersBatting[0]);
            mostToRight = MostAllowedTo(right ? o->BattersBatting[1] : o->BattersBatting[1] + o->SwitchHitters);
        }
        AddParts(d.PitchingVsLeft, d.PitchingVsRight, l.PitchingVsLeft, e.PitchingVsLeft, g, kPitchingPlays,
                 game.BattersFaced, kPitcherHanded, &mostToLeft, &mostToRight);
        // The runs the batters drove in against him, in the season line.
        SplitPitchingLine drivenIn{};
        Add(drivenIn.RunsBattedIn, e.SeasonPitching.RunsBattedIn - l.SeasonPitching.RunsBattedIn);
        AddParts(d.PitchingVsLeft, d.PitchingVsRight, l.PitchingVsLeft, e.PitchingVsLeft, drivenIn,
                 kPitcherRunsBattedIn, game.BattersDrivingIn, kPitcherRunsBattedIn);
    }
    AddWholePitching(d.ThisWeekPitching, added);
    // Every pitch of his refreshes the rates of his lines from their counts
    // (a refresh of lines that did not change leaves them as they are).
    CPlayer refreshed;
    refreshed.Body() = d;
    RefreshPitchingAverages(refreshed, game.Home);
    const PitchingLine season = d.SeasonPitching;
    d = refreshed.Body();
    d.SeasonPitching = season;
}

// Outs recorded in a fielding line.
long long OutsOf(const FieldingLine& line) { return 3LL * line.Innings + line.Thirds; }

// A count a play books in the batter's season line and, at once, in the
// pitcher's (one-byte counts both: their growth is read as they wrap).
struct SBookedTogether {
    std::uint8_t BattingLine::*Batted;
    std::uint8_t PitchingLine::*Charged;
    const char* Field;  // the pitcher's, as the field table names it
};
const SBookedTogether kBookedTogether[] = {
    {&BattingLine::IntentionalWalks, &PitchingLine::IntentionalWalks, "season pitching: counts of single plays"},
    {&BattingLine::CatcherInterference, &PitchingLine::CatcherInterference, "season pitching: counts of single plays"},
    {&BattingLine::GroundedIntoDoublePlays, &PitchingLine::DoublePlays, "season pitching: counts of single plays"},
    {&BattingLine::SacrificeHits, &PitchingLine::SacrificeHits, "season pitching: sacrifices allowed"},
    {&BattingLine::SacrificeFlies, &PitchingLine::SacrificeFlies, "season pitching: sacrifices allowed"},
    {&BattingLine::RunsBattedIn, &PitchingLine::RunsBattedIn, "season pitching: runs batted in against"},
    {&BattingLine::Singles, &PitchingLine::Singles, "season pitching: singles allowed"},
};
static_assert(std::size(kBookedTogether) == std::size(SSideFielding{}.Batted));

} // namespace

void DeriveSplitLines(PlayerRecord& derived, const PlayerRecord& league, const PlayerRecord& exported,
                      const CExportedGameLine& line, const SSplitGame& game) {
    DeriveBattingSplits(derived, league, exported, line.Batting, game);
    if (game.Pitched) DerivePitchingSplits(derived, league, exported, line.Pitching, game);
}

void DeriveSeasonRates(PlayerRecord& derived, const PlayerRecord& league, const SSplitGame& game) {
    if (game.Postseason) return;
    // The refresh starts from the league's rates: one it does not set (no
    // at bat, no out yet) stays as it was.
    CPlayer refreshed;
    refreshed.Body() = derived;
    for (double BattingLine::*rate : kSeasonBattingRates) refreshed.SeasonBatting.*rate = league.SeasonBatting.*rate;
    for (double PitchingLine::*rate : kSeasonPitchingRates)
        refreshed.SeasonPitching.*rate = league.SeasonPitching.*rate;
    RefreshBattingAverages(refreshed, game.Home);
    for (double BattingLine::*rate : kSeasonBattingRates) derived.SeasonBatting.*rate = refreshed.SeasonBatting.*rate;
    derived.SeasonBatting.ExtraBaseHits = refreshed.SeasonBatting.ExtraBaseHits;
    if (game.Pitched) {
        RefreshPitchingAverages(refreshed, game.Home);
        for (double PitchingLine::*rate : kSeasonPitchingRates)
            derived.SeasonPitching.*rate = refreshed.SeasonPitching.*rate;
    }
}

void AddOpponentLine(SOpponentLines& lines, const PlayerRecord& player, const CExportedGameLine& line) {
    const SplitPitchingLine& p = line.Pitching;
    SHandedCounts& allowed = lines.PitchersThrowing[player.Throws == 'R' ? 1 : 0];
    allowed.PlateAppearances += p.BattersFaced;
    allowed.AtBats += p.AtBats;
    allowed.Hits += p.Hits;
    allowed.Doubles += p.Doubles;
    allowed.Triples += p.Triples;
    allowed.HomeRuns += p.HomeRuns;
    allowed.Walks += p.Walks;
    allowed.Strikeouts += p.Strikeouts;
    allowed.HitByPitch += p.HitBatsmen;
    const SplitBattingLine& b = line.Batting;
    // A batter of no known side counts as a right-handed one (SidesOfPlays).
    SHandedCounts& did = player.Bats == 'S'   ? lines.SwitchHitters
                         : player.Bats == 'L' ? lines.BattersBatting[0]
                                              : lines.BattersBatting[1];
    did.PlateAppearances += b.PlateAppearances;
    did.AtBats += b.AtBats;
    did.Hits += b.Hits;
    did.Doubles += b.Doubles;
    did.Triples += b.Triples;
    did.HomeRuns += b.HomeRuns;
    did.Walks += b.Walks;
    did.Strikeouts += b.Strikeouts;
    did.HitByPitch += b.HitByPitch;
}

void AddPitcherHand(SHands& hands, std::uint8_t throws) { (throws == 'R' ? hands.Right : hands.Left) = true; }

void AddBatterSide(SBatterSides& sides, std::uint8_t bats) {
    (bats == 'L' ? sides.Left : bats == 'S' ? sides.Switch : bats == 'R' ? sides.Right : sides.Other) = true;
}

SHands SidesOfPlays(const SBatterSides& b, std::uint8_t throws) {
    return {b.Left || (b.Switch && throws == 'R'), b.Right || b.Other || (b.Switch && throws != 'R')};
}

SHands SidesOfRunsBattedIn(const SBatterSides& b, std::uint8_t throws) {
    return {b.Left || b.Other || (b.Switch && throws != 'L'), b.Right || (b.Switch && throws == 'L')};
}

int MostCloseLatePlateAppearances(int innings, int sidePlateAppearances) {
    constexpr int kFirstLateInning = 7;
    constexpr int kLeastBeforeLate = 3 * (kFirstLateInning - 1);
    constexpr int kSpots = 9;
    if (innings < kFirstLateInning) return 0;
    const int late = std::max(sidePlateAppearances - kLeastBeforeLate, 0);
    return (late + kSpots - 1) / kSpots;
}

namespace {
constexpr int kMostInCount = 3 + 2;
constexpr int kMostPerBatter = kMostInCount + 1;
constexpr int kLeastPerBatter = 1;
constexpr int kBallsBeforeWalk = 3;
constexpr int kStrikesBeforeStrikeout = 2;
// A bunt with two strikes adds none (game/Bunts.cpp): with a count taken
// over, its batter cost the reliever nothing.
constexpr int kBuntPitchTakenOver = 1;

// What a count a reliever took over saved him: the balls of his first
// batter's walk, else the strikes of his strikeout, else, when that batter
// may have bunted (he neither walked, struck out nor was hit), the bunt's
// pitch.
int MostTakenOver(const SplitPitchingLine& game) {
    if (game.Walks > 0) return kBallsBeforeWalk;
    if (game.Strikeouts > 0) return kStrikesBeforeStrikeout;
    return game.BattersFaced > game.HitBatsmen ? kBuntPitchTakenOver : 0;
}
} // namespace

int LeastPitchesInGame(const SplitPitchingLine& game, bool started) {
    const int least = kLeastPerBatter * game.BattersFaced + kBallsBeforeWalk * game.Walks +
                      kStrikesBeforeStrikeout * game.Strikeouts - (started ? 0 : MostTakenOver(game));
    return std::max(least, 0);
}

int MostPitchesInGame(const SplitPitchingLine& game) {
    const int outs = 3 * game.Innings + game.Thirds;
    const int inningsEnded = (outs + 2) / 3;
    // A passed ball takes back a ball as a wild pitch does, but it is the
    // catcher's: one count more is room for those.
    constexpr int kCountsBeyondInnings = 2;
    return kMostPerBatter * game.BattersFaced + game.WildPitches + game.Balks +
           kMostInCount * (inningsEnded + kCountsBeyondInnings);
}

int PitchesInGame(int pitches, const SplitPitchingLine& game, bool started) {
    // Today's pitches are kept in one byte (game/PostGame.cpp).
    constexpr int kMostKept = 255;
    const int least = std::min(LeastPitchesInGame(game, started), kMostKept);
    return std::clamp(pitches, least, std::max(least, MostPitchesInGame(game)));
}

void DeriveFielding(PlayerRecord& derived, const PlayerRecord& league, const PlayerRecord& exported, bool postseason) {
    for (int pos = 1; pos <= 9; ++pos) {
        const FieldingLine& before = league.FieldingByPosition[pos];
        FieldingLine& d = derived.FieldingByPosition[pos];
        d = before;
        if (postseason) continue;
        const FieldingLine& e = exported.FieldingByPosition[pos];
        // The counts are the file's (which play went to whom); the rates
        // follow them as each credit refreshes them (the line's unused
        // bytes are the field table's "unchanged", checked with the others).
        d = e;
        d.FieldingPct = before.FieldingPct;
        d.ThrowOutPct = before.ThrowOutPct;
        if (d.TotalChances != 0) d.FieldingPct = static_cast<double>(d.Putouts + d.Assists) / d.TotalChances;
        if (d.StolenBaseAttempts != 0)
            d.ThrowOutPct = static_cast<double>(d.RunnersThrownOut) / d.StolenBaseAttempts;
    }
}

void AddSideFielding(const PlayerRecord& league, const PlayerRecord& exported, SSideFielding& sum) {
    for (int pos = 1; pos <= 9; ++pos) {
        const FieldingLine& a = league.FieldingByPosition[pos];
        const FieldingLine& b = exported.FieldingByPosition[pos];
        sum.OutsAt[pos] += OutsOf(b) - OutsOf(a);
        sum.StartsAt[pos] += b.GamesStarted - a.GamesStarted;
        sum.Putouts += b.Putouts - a.Putouts;
        sum.StealAttempts += b.StolenBaseAttempts - a.StolenBaseAttempts;
        sum.RunnersThrownOut += b.RunnersThrownOut - a.RunnersThrownOut;
    }
    for (std::size_t k = 0; k < std::size(kBookedTogether); ++k) {
        const SBookedTogether& pair = kBookedTogether[k];
        sum.Batted[k] += static_cast<std::uint8_t>(exported.SeasonBatting.*pair.Batted - league.SeasonBatting.*pair.Batted);
        sum.Charged[k] +=
            static_cast<std::uint8_t>(exported.SeasonPitching.*pair.Charged - league.SeasonPitching.*pair.Charged);
    }
    sum.WeekSteals += Grown(&league.ThisWeekBatting, &exported.ThisWeekBatting, kRunning[1]);
    sum.WeekCaught += Grown(&league.ThisWeekBatting, &exported.ThisWeekBatting, kRunning[2]);
    sum.StealsAgainst += static_cast<std::uint8_t>(exported.SeasonPitching.StolenBases - league.SeasonPitching.StolenBases);
    sum.CaughtAgainst +=
        static_cast<std::uint8_t>(exported.SeasonPitching.CaughtStealing - league.SeasonPitching.CaughtStealing);
}

bool SideFieldingFits(const SSideFielding& sum, bool postseason, int outsInField, const SOpponentRunning& running) {
    const long long outs = postseason ? 0 : outsInField;
    const long long starts = postseason ? 0 : 1;
    for (int pos = 1; pos <= 9; ++pos)
        if (sum.OutsAt[pos] != outs || sum.StartsAt[pos] != starts) return false;
    // The trailing runner of a double steal makes no attempt of his own.
    const long long caught = postseason ? 0 : running.Caught;
    const long long steals = postseason ? 0 : running.Steals;
    const long long besideTeammate = caught + steals - sum.StealAttempts;
    const long long mostBesideTeammate =
        postseason ? 0 : std::min<long long>(steals / 2, steals - running.MostStealsOfOne);
    return sum.Putouts == outs && besideTeammate >= 0 && besideTeammate <= mostBesideTeammate &&
           sum.RunnersThrownOut == caught;
}

bool StealsAgainstFit(const SSideFielding& sum, bool postseason, const SOpponentRunning& running) {
    return postseason || (sum.StealsAgainst == running.WeekSteals && sum.CaughtAgainst == running.WeekCaught);
}

std::string PlaysChargedProblem(const SSideFielding& sum, bool postseason, const SOpponentRunning& running) {
    if (postseason || !running.Batted) return "";
    for (std::size_t k = 0; k < std::size(kBookedTogether); ++k)
        if (sum.Charged[k] != running.Batted[k]) return kBookedTogether[k].Field;
    return "";
}
