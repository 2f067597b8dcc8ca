#include "season/gameimport/ImportedRebase.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "game/Game.h"
#include "game/GameConstants.h"
#include "game/InGameInjuries.h"
#include "game/PostGame.h"
#include "season/gameimport/ImportedDerivation.h"
#include "season/gameimport/ImportedFieldTable.h"
#include "season/gameimport/LineCounts.h"

namespace {

void CopyBytes(void* to, const void* from, std::size_t begin, std::size_t end) {
    std::memcpy(static_cast<unsigned char*>(to) + begin, static_cast<const unsigned char*>(from) + begin,
                end - begin);
}

void KeepUnchangedFields(std::span<const SRecordField> table, void* exported, const void* league) {
    for (const SRecordField& field : table)
        if (field.Class == EFieldClass::Unchanged) CopyBytes(exported, league, field.Begin, field.End);
}

// ---- The week ----

// A week line's counts, in lists of counts.
using SCountLists = std::span<const std::span<const SLineCount>>;

template <typename Each>
void ForEachCount(SCountLists lists, Each each) {
    for (const std::span<const SLineCount> list : lists)
        for (const SLineCount& c : list) each(c);
}

// The runner's counts a week line takes exactly as the game line holds
// them (a base stolen behind another runner's is not in it).
constexpr SLineCount kRunsAndCaught[] = {VELK_LINE_COUNT(SplitBattingLine, Runs),
                                         VELK_LINE_COUNT(SplitBattingLine, CaughtStealing)};
constexpr SLineCount kTotalBasesAndGames[] = {VELK_LINE_COUNT(SplitBattingLine, TotalBases),
                                              VELK_LINE_COUNT(SplitBattingLine, Games)};
// What a week line takes exactly as the game line holds it, and every count
// it has (the innings apart), which move with the game's part.
constexpr std::span<const SLineCount> kWeekBattingExact[] = {kBattingPlays, kRunsAndCaught};
constexpr std::span<const SLineCount> kWeekPitchingExact[] = {kPitchingPlays};
constexpr std::span<const SLineCount> kWeekBattingCounts[] = {kBattingPlays, kRunning, kTotalBasesAndGames};
constexpr std::span<const SLineCount> kWeekPitchingCounts[] = {kPitchingPlays, kPitchingCredits};

// The games a week line counts: one more for a player who came into the
// game, none for one who did not. The game line does not tell them apart;
// in the regular season the season line, which counts the same games, does
// (its growth is given, else up to one).
struct SGamesCounted {
    SLineCount Count;
    int Growth;
};
constexpr int kUpToOneGame = -1;

// Whether the exported week line is the one before plus the game line's
// plays and the games it counts.
bool GrewByTheGame(const void* before, const void* exported, const void* game, SCountLists plays,
                   std::span<const SGamesCounted> games) {
    const auto grown = [&](const SLineCount& c) {
        return (ReadLineCount(exported, c) - ReadLineCount(before, c)) & LineCountMask(c);
    };
    bool same = true;
    ForEachCount(plays, [&](const SLineCount& c) { same = same && grown(c) == ReadLineCount(game, c); });
    return same && std::all_of(games.begin(), games.end(), [&](const SGamesCounted& g) {
               return g.Growth == kUpToOneGame ? grown(g.Count) <= 1
                                               : grown(g.Count) == static_cast<std::uint32_t>(g.Growth);
           });
}

long long OutsOf(const SplitPitchingLine& line) { return 3LL * line.Innings + line.Thirds; }

// A line of counts added to another, as the fields wrap.
template <typename Line>
Line Sum(const Line& a, const Line& b, SCountLists counts) {
    Line sum = a;
    ForEachCount(counts, [&](const SLineCount& c) {
        WriteLineCount(&sum, c, (ReadLineCount(&a, c) + ReadLineCount(&b, c)) & LineCountMask(c));
    });
    return sum;
}

// The copy's week line without the league's last week: what the league's
// week begun since holds of it, and the game.
template <typename Line>
void TakeOffLastWeek(Line& exported, const Line& lastWeek, const Line& thisWeek, SCountLists counts) {
    Line moved = thisWeek;
    ForEachCount(counts, [&](const SLineCount& c) {
        WriteLineCount(&moved, c, (ReadLineCount(&exported, c) - ReadLineCount(&lastWeek, c)) & LineCountMask(c));
    });
    exported = moved;
}

// The league's end of day began a new week that the copy, playing ahead,
// has not begun: the copy's week line holds the league's last week, what
// the league's new week holds so far and the game. The game's part is put
// on the league's new week; the rates follow the counts as the engine
// refreshes them.
void RebaseWeek(PlayerRecord& e, const PlayerRecord& league, const CExportedGameLine& line, bool postseason) {
    // The refresh of the week lines does not depend on where the game was.
    constexpr bool home = false;
    const auto inSeason = [&](std::uint8_t after, std::uint8_t before) {
        return postseason ? kUpToOneGame : (after - before) & 0xFF;
    };
    const std::array<SGamesCounted, 1> battingGames = {
        {{VELK_LINE_COUNT(SplitBattingLine, Games), inSeason(e.SeasonBatting.Games, league.SeasonBatting.Games)}}};
    const std::array<SGamesCounted, 2> pitchingGames = {
        {{VELK_LINE_COUNT(SplitPitchingLine, Games), inSeason(e.SeasonPitching.Games, league.SeasonPitching.Games)},
         {VELK_LINE_COUNT(SplitPitchingLine, GamesStarted),
          inSeason(e.SeasonPitching.GamesStarted, league.SeasonPitching.GamesStarted)}}};
    const SplitBattingLine battingBoth = Sum(league.LastWeekBatting, league.ThisWeekBatting, kWeekBattingCounts);
    const SplitPitchingLine pitchingBoth = Sum(league.LastWeekPitching, league.ThisWeekPitching, kWeekPitchingCounts);
    const long long outsBoth = OutsOf(league.LastWeekPitching) + OutsOf(league.ThisWeekPitching);
    const bool battingInStep = GrewByTheGame(&league.ThisWeekBatting, &e.ThisWeekBatting, &line.Batting,
                                             kWeekBattingExact, battingGames);
    const bool pitchingInStep =
        GrewByTheGame(&league.ThisWeekPitching, &e.ThisWeekPitching, &line.Pitching, kWeekPitchingExact,
                      pitchingGames) &&
        OutsOf(e.ThisWeekPitching) - OutsOf(league.ThisWeekPitching) == OutsOf(line.Pitching);
    const bool battingRolled = !battingInStep && GrewByTheGame(&battingBoth, &e.ThisWeekBatting, &line.Batting,
                                                               kWeekBattingExact, battingGames);
    const bool pitchingRolled =
        !pitchingInStep &&
        GrewByTheGame(&pitchingBoth, &e.ThisWeekPitching, &line.Pitching, kWeekPitchingExact, pitchingGames) &&
        OutsOf(e.ThisWeekPitching) - outsBoth == OutsOf(line.Pitching);
    if (!battingRolled && !pitchingRolled) return;
    CPlayer refreshed;
    refreshed.Body() = league;
    if (battingRolled) {
        TakeOffLastWeek(e.ThisWeekBatting, league.LastWeekBatting, league.ThisWeekBatting, kWeekBattingCounts);
        refreshed.ThisWeekBatting = e.ThisWeekBatting;
        RefreshBattingAverages(refreshed, home);
        e.ThisWeekBatting = refreshed.ThisWeekBatting;
    }
    if (pitchingRolled) {
        const long long outs = OutsOf(e.ThisWeekPitching) - OutsOf(league.LastWeekPitching);
        TakeOffLastWeek(e.ThisWeekPitching, league.LastWeekPitching, league.ThisWeekPitching, kWeekPitchingCounts);
        e.ThisWeekPitching.Innings = static_cast<std::uint16_t>(outs / 3);
        e.ThisWeekPitching.Thirds = static_cast<std::uint8_t>(outs % 3);
        // Only a pitcher's lines are refreshed by his pitches.
        if (std::memcmp(&e.ThisWeekPitching, &league.ThisWeekPitching, sizeof e.ThisWeekPitching) != 0) {
            refreshed.ThisWeekPitching = e.ThisWeekPitching;
            RefreshPitchingAverages(refreshed, home);
            e.ThisWeekPitching = refreshed.ThisWeekPitching;
        }
    }
}

// ---- The outcomes ----

constexpr std::size_t kInjuryBegin = offsetof(PlayerRecord, InjuryDays);
constexpr std::size_t kInjuryEnd = offsetof(PlayerRecord, YearsOfService);

bool PitchedInLine(const SplitPitchingLine& g) {
    return g.Games > 0 || g.GamesStarted > 0 || g.BattersFaced > 0 || g.Innings > 0 || g.Thirds > 0;
}

// The injury: the league's own unless the game line records one; then the
// fields InjurePlayer sets are the file's (the days, the type, and for one
// left playing hurt his loss), the others stay the league's.
void RebaseInjury(PlayerRecord& e, const PlayerRecord& league, const CExportedGameLine& line) {
    const PlayerRecord file = e;
    CopyBytes(&e, &league, kInjuryBegin, kInjuryEnd);
    e.PlayingHurt = league.PlayingHurt;
    if (line.InjuredInGame == 0) return;
    e.InjuryDays = file.InjuryDays;
    e.InjuryType = file.InjuryType;
    if (file.GameStatus == GAME_STATUS_DAY_TO_DAY && file.PlayingHurt != 0) {
        e.PlayingHurt = file.PlayingHurt;
        e.EffectivenessLoss = file.EffectivenessLoss;
    }
}

// The game status after the game's end of a player who played and was not
// hurt in it: the game's end leaves him available, or day-to-day while he
// plays hurt (game/PostGame.h: ResetGameStatus). A copy that has not yet
// counted down his injury as the league has (or the other way round) shows
// its own playing hurt through it: the league's is taken then.
void RebaseStatus(PlayerRecord& e, const PlayerRecord& league, bool filePlayingHurt) {
    if (filePlayingHurt == (league.PlayingHurt != 0)) return;
    if (e.GameStatus != GAME_STATUS_AVAILABLE && e.GameStatus != GAME_STATUS_DAY_TO_DAY) return;
    e.GameStatus = league.PlayingHurt != 0 ? GAME_STATUS_DAY_TO_DAY : GAME_STATUS_AVAILABLE;
}

} // namespace

PlayerRecord RebasePlayer(const PlayerRecord& league, const PlayerRecord& raw, const PlayerRecord& exported,
                            const CExportedGameLine& line, const SRatingsView& view, bool otherRatings,
                            bool postseason) {
    PlayerRecord e = exported;
    KeepUnchangedFields(PlayerFieldTable(), &e, &league);
    RebaseWeek(e, league, line, postseason);
    const bool played = PlayedInGame(league, e, line);
    const bool pitched =
        played && (PitchedInLine(line.Pitching) || e.ThisWeekPitching.Games != league.ThisWeekPitching.Games);
    if (!pitched) e.PitchesToday = league.PitchesToday;
    const bool filePlayingHurt = e.PlayingHurt != 0;
    RebaseInjury(e, league, line);
    if (!played) {
        // The game leaves him where he stood, but for the status its end
        // may reset (he was on his team's game roster or not).
        PlayerRecord reset = league;
        ResetGameStatus(reset);
        e.GameStatus = e.GameStatus == reset.GameStatus ? reset.GameStatus : league.GameStatus;
        e.GamePosition = league.GamePosition;
    } else if (line.InjuredInGame == 0) {
        // An injury of the game sets its own status; else the game's end.
        RebaseStatus(e, league, filePlayingHurt);
    }
    // A copy that holds the league's ratings shows them as they are: only
    // the game's collapse may change them, as the derivation judges. One
    // whose own days developed its players otherwise holds the league's,
    // unless the game's season-ending injury collapsed them.
    if (!otherRatings) return e;
    PlayerRecord before = league;
    CopyBytes(&before, &e, kInjuryBegin, kInjuryEnd);
    before.PlayingHurt = e.PlayingHurt;
    const bool mayCollapse = line.InjuredInGame != 0 && InjuryMayCollapse(e) && !SameRatingFields(e, league);
    if (mayCollapse && CollapseReaches(before, e, view)) return e;
    if (mayCollapse && NearerToCollapse(before, e)) {
        PlayerRecord injured = raw;
        CopyBytes(&injured, &e, kInjuryBegin, kInjuryEnd);
        injured.PlayingHurt = e.PlayingHurt;
        CopyRatingFields(e, DrawnCollapse(injured, view));
        return e;
    }
    CopyRatingFields(e, league);
    return e;
}

CTeamRecord RebaseTeam(const CTeamRecord& league, const CTeamRecord& exported) {
    CTeamRecord e = exported;
    KeepUnchangedFields(TeamFieldTable(), &e, &league);
    // The places the end of a day sets from the whole league's standings.
    e.DivisionPosition = league.DivisionPosition;
    e.GamesBehind = league.GamesBehind;
    e.MagicNumber = league.MagicNumber;
    return e;
}
