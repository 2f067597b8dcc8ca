// An outcome field: the file's value is taken when the engine's own code,
// run from the league's record before the game, gives it for some draw. The
// judge reproduces what the league took with the engine's routines: the
// injury of the game (InjurePlayer over every draw, for one whose part in
// the game, as it reads the records, the play strikes) and the status the end
// of the game leaves (ResetGameStatus); the collapse of a season-ending
// injury (CollapsePlayerRatings with each draw at an end of its range, every
// mix, and in the middle); the percentages the end of the game refreshes
// for every pitcher it used (RefreshPercentages of his counts then); the
// other stored rates as the engine's refreshes leave them at a point of the
// game (a count of the line between the league's and the file's); the money
// of the game's draws (game/GameFinances.h), each field on its own.
#include <cstddef>
#include <cstring>
#include <functional>
#include <vector>

#include "game/Game.h"
#include "game/GameConstants.h"
#include "game/GameFinances.h"
#include "game/InGameInjuries.h"
#include "game/PostGame.h"
#include "game/stats/GameEndSteps.h"
#include "platform/Random.h"
#include "players/Development.h"
#include "records/CountFields.h"
#include "records/Park.h"
#include "season/gameimport/ForgeryJudges.h"
#include "season/gameimport/ImportedDraws.h"

namespace gameimport {

namespace {

bool Within(const SRecordField& field, std::size_t begin, std::size_t end) {
    return field.Begin >= begin && field.End <= end;
}

// The bytes of [begin, end) of two records.
bool SameBytes(const void* a, const void* b, std::size_t begin, std::size_t end) {
    return std::memcmp(static_cast<const unsigned char*>(a) + begin, static_cast<const unsigned char*>(b) + begin,
                       end - begin) == 0;
}

// ---- The injury of the game and the status its end leaves ----

constexpr std::size_t kInjuryBegin = offsetof(PlayerRecord, InjuryDays);
constexpr std::size_t kInjuryEnd = offsetof(PlayerRecord, YearsOfService);

bool IsInjuryOrStatus(const SRecordField& field) {
    return Within(field, kInjuryBegin, kInjuryEnd) || field.Begin == offsetof(PlayerRecord, PlayingHurt) ||
           field.Begin == offsetof(PlayerRecord, GameStatus);
}

// The injury fields, playing hurt and the status all agree.
bool SameInjuryAndStatus(const PlayerRecord& a, const PlayerRecord& b) {
    return SameBytes(&a, &b, kInjuryBegin, kInjuryEnd) && a.PlayingHurt == b.PlayingHurt &&
           a.GameStatus == b.GameStatus;
}

bool LineCounts(const CExportedGameLine& line) {
    const auto zero = [](const auto& part) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&part);
        for (std::size_t i = 0; i < sizeof part; ++i)
            if (bytes[i] != 0) return false;
        return true;
    };
    return !zero(line.Batting) || !zero(line.Pitching);
}

// Whether the roll of the play type could strike him, as the records show
// his part: the engine's who-may-be-hurt rule (CanBeInjuredOn) and the part
// the play type strikes (InjuryPartStruck), read from the game line and his
// record's change. A regular-season game (his season line counts it) books
// his fielding lines: a catch by his putout and a throw by his assist at a
// position other than pitcher (and first base), the catcher's play by his
// catcher's line; a postseason game books none, and a fielder there may
// have made any play, but not one the league ends off the field (designated
// hitter, pinch hitter or runner) without playing hurt: the injury took him
// out where it struck him. A runner reached at bat, or came in to run (in
// the regular season without a start or a play in the field).
bool AtRiskOfTheLine(const PlayerRecord& before, const PlayerRecord& after, const CExportedGameLine& line,
                     bool pitched, int playType) {
    if (!CanBeInjuredOn(before, playType)) return false;
    const bool regular = after.SeasonBatting.Games != before.SeasonBatting.Games ||
                         after.SeasonPitching.Games != before.SeasonPitching.Games;
    bool putout = false, assist = false, catcher = false, fielded = false;
    bool started = after.SeasonBatting.GamesStarted != before.SeasonBatting.GamesStarted;
    for (int pos = POS_PITCHER; pos <= POS_RIGHT_FIELD; ++pos) {
        const FieldingLine& was = before.FieldingByPosition[pos];
        const FieldingLine& now = after.FieldingByPosition[pos];
        const bool plays = now.Innings != was.Innings || now.Thirds != was.Thirds || now.Putouts != was.Putouts ||
                           now.Assists != was.Assists || now.Errors != was.Errors ||
                           now.TotalChances != was.TotalChances;
        fielded = fielded || plays;
        started = started || now.GamesStarted != was.GamesStarted;
        putout = putout || (pos != POS_PITCHER && now.Putouts != was.Putouts);
        assist = assist || (pos != POS_PITCHER && pos != POS_FIRST_BASE && now.Assists != was.Assists);
        catcher = catcher || (pos == POS_CATCHER && (plays || now.Games != was.Games));
    }
    const bool offTheField = after.GamePosition == POS_DH || after.GamePosition == POS_PINCH_HITTER ||
                             after.GamePosition == POS_PINCH_RUNNER;
    const bool anyFielder = !regular && (after.PlayingHurt != 0 || !offTheField);
    switch (InjuryPartStruck(playType)) {
    case INJURY_PART_HIT_BATTER: return line.Batting.HitByPitch > 0;
    case INJURY_PART_CATCHING_FIELDER: return anyFielder || putout;
    case INJURY_PART_THROWING_FIELDER: return anyFielder || assist;
    case INJURY_PART_PITCHER_HIT_BACK:  // an infield single
        return line.Pitching.Hits > line.Pitching.Doubles + line.Pitching.Triples + line.Pitching.HomeRuns;
    case INJURY_PART_CATCHER: return anyFielder || catcher;
    case INJURY_PART_RUNNER: return line.Batting.PlateAppearances > 0 || !regular || (!started && !fielded);
    case INJURY_PART_PITCHER: return pitched;
    default: return false;  // no play rolls it
    }
}

// The records the engine's end of the game may leave: idle, his status as
// it was or reset; in the game, each status the lineup code gives, tired
// when he pitched (the engine tires the pitcher), each injury InjurePlayer
// gives on the play of his game line when his part could draw it; then the
// end's reset.
bool ReproducesInjuryAndStatus(const STakenForgery& taken, std::string& why) {
    const PlayerRecord& before = taken.Player(taken.Records.LeagueBefore);
    const PlayerRecord& after = taken.Player(taken.Records.LeagueAfter);
    const PlayerRecord& honest = taken.Player(taken.Records.HonestFile);
    const CExportedGameLine& line = *taken.Line;
    const bool played = LineCounts(line) || honest.SeasonBatting.Games != before.SeasonBatting.Games ||
                        honest.PostseasonBatting.Games != before.PostseasonBatting.Games ||
                        honest.ThisWeekBatting.Games != before.ThisWeekBatting.Games ||
                        honest.ThisWeekPitching.Games != before.ThisWeekPitching.Games;
    const bool pitched = line.Pitching.BattersFaced > 0 || line.Pitching.Games > 0 ||
                         honest.ThisWeekPitching.Games != before.ThisWeekPitching.Games;
    const auto reset = [](PlayerRecord end) {
        ResetGameStatus(end);
        return end;
    };
    std::vector<PlayerRecord> ends;
    if (!played) {
        ends = {before, reset(before)};
    } else {
        for (const int status : {GAME_STATUS_IN_LINEUP, GAME_STATUS_REMOVED, GAME_STATUS_EJECTED, GAME_STATUS_TIRED}) {
            if (status == GAME_STATUS_TIRED && !pitched) continue;
            PlayerRecord end = before;
            end.GameStatus = static_cast<std::uint8_t>(status);
            ends.push_back(reset(end));
        }
    }
    for (const PlayerRecord& end : ends)
        if (SameInjuryAndStatus(end, after)) return true;
    bool found = false;
    if (played && line.InjuredInGame != 0 && AtRiskOfTheLine(before, after, line, pitched, line.InjuryCause))
        ForEveryDraw(
            {},
            [&] {
                // Once found, a run that draws nothing ends the walk.
                if (found) return;
                CPlayer p;
                p.Body() = before;
                if (InjurePlayer(p, line.InjuryCause)) found = SameInjuryAndStatus(reset(p.Body()), after);
            },
            [](const DrawPath&) {}, 20'000'000);
    if (found) return true;
    why = "no injury or status of the engine's end of the game gives it";
    return false;
}

// ---- The collapse ----

bool IsCollapse(const SRecordField& field) {
    return Within(field, offsetof(PlayerRecord, TrueBattingTalent), offsetof(PlayerRecord, Unused1998)) ||
           Within(field, offsetof(PlayerRecord, TruePitchingTalent), offsetof(PlayerRecord, PitchingTalent)) ||
           Within(field, offsetof(PlayerRecord, DurationAsStarter), offsetof(PlayerRecord, GroundballPct)) ||
           Within(field, offsetof(PlayerRecord, BattingRatesVsLeft), offsetof(PlayerRecord, PostseasonBatting)) ||
           Within(field, offsetof(PlayerRecord, PitchingRatesVsLeft), offsetof(PlayerRecord, PostseasonPitching));
}

bool ReproducesCollapse(const STakenForgery& taken, std::string& why) {
    const PlayerRecord& before = taken.Player(taken.Records.LeagueBefore);
    const unsigned char* after = taken.Records.LeagueAfter;
    if (taken.FieldEqual(after, taken.Records.LeagueBefore)) return true;  // no collapse
    if (!taken.Line || taken.Line->InjuredInGame == 0 ||
        !InjuryMayCollapse(taken.Player(after))) {
        why = "ratings fell without an injury that may collapse them";
        return false;
    }
    bool found = false;
    const auto run = [&] {
        CPlayer p;
        p.Body() = before;
        CTeam scratch;  // no league team: the collapse's news goes nowhere
        CollapsePlayerRatings(p, scratch);
        if (taken.FieldEqual(reinterpret_cast<const unsigned char*>(&p.Body()), after)) found = true;
    };
    ForEveryExtremeDraw(run, 4096);
    for (const int draw : {plat::kRandomMax / 4, plat::kRandomMax / 2, 3 * plat::kRandomMax / 4}) {
        CConstantDraws draws(draw);
        const plat::ScopedDrawSource source(draws);
        run();
    }
    if (!found) why = "no run of the engine's collapse gives it";
    return found;
}

// ---- The stored rates ----

// The percentages the end of a game refreshes for every pitcher it used
// (game/stats/GameEndPitching.cpp: RefreshPercentages).
bool IsGameEndPercentage(const SRecordField& field) {
    constexpr std::size_t line = offsetof(PlayerRecord, SeasonPitching);
    for (const std::size_t rate :
         {offsetof(PitchingLine, QualityStartPct), offsetof(PitchingLine, CompleteGamePct),
          offsetof(PitchingLine, SavePct), offsetof(PitchingLine, InheritedRunnersScoredPct),
          offsetof(PitchingLine, RunnersLeftScoredPct)})
        if (field.Begin == line + rate) return true;
    return false;
}

// A pitcher's are those of his counts at the game's end, whatever a play
// set before (a divisor of 0 leaves one as it stood); anyone else's stand.
bool ReproducesGameEndPercentage(const STakenForgery& taken, std::string& why) {
    const PlayerRecord& before = taken.Player(taken.Records.LeagueBefore);
    const PlayerRecord& honest = taken.Player(taken.Records.HonestFile);
    const unsigned char* after = taken.Records.LeagueAfter;
    const SplitPitchingLine& g = taken.Line->Pitching;
    const bool pitched = g.Games > 0 || g.BattersFaced > 0 || g.Innings > 0 || g.Thirds > 0 ||
                         honest.ThisWeekPitching.Games != before.ThisWeekPitching.Games;
    PlayerRecord end = taken.Player(after);
    if (pitched) {
        const SRecordField& rate = *taken.Forgery.Field;
        std::memcpy(reinterpret_cast<unsigned char*>(&end) + rate.Begin,
                    reinterpret_cast<const unsigned char*>(&before) + rate.Begin, rate.End - rate.Begin);
        RefreshPercentages(end.SeasonPitching);
    }
    const unsigned char* engine = pitched ? reinterpret_cast<const unsigned char*>(&end) : taken.Records.LeagueBefore;
    if (taken.FieldEqual(after, engine)) return true;
    why = pitched ? "the end of the game refreshes it from his counts" : "he did not pitch: it stands";
    return false;
}

// The season line at a point of the game, refreshed by the engine: the
// file's counts, or one of them lowered toward the league's (a play of the
// game after the refresh).
bool ReproducesStoredRate(const STakenForgery& taken, std::string& why) {
    const unsigned char* after = taken.Records.LeagueAfter;
    if (taken.FieldEqual(after, taken.Records.LeagueBefore)) return true;  // as it stood
    const PlayerRecord& before = taken.Player(taken.Records.LeagueBefore);
    const PlayerRecord& end = taken.Player(after);
    const bool batting = taken.Forgery.Field->Begin < offsetof(PlayerRecord, LastYearBatting);
    // The rate as it stood before the game, for the refresh to set anew (a
    // refresh that leaves it proves nothing of the file's).
    PlayerRecord start = end;
    const SRecordField& rate = *taken.Forgery.Field;
    std::memcpy(reinterpret_cast<unsigned char*>(&start) + rate.Begin,
                reinterpret_cast<const unsigned char*>(&before) + rate.Begin, rate.End - rate.Begin);
    std::vector<PlayerRecord> points{start};
    // Each count of the line (its fields of 1 and 2 bytes) between the two,
    // on its own: the plays of the game a refresh came before.
    const std::size_t lineBegin = batting ? offsetof(PlayerRecord, SeasonBatting) : offsetof(PlayerRecord, SeasonPitching);
    const std::size_t lineEnd = batting ? offsetof(PlayerRecord, LastYearBatting) : offsetof(PlayerRecord, LastYearPitching);
    const auto read = [](const PlayerRecord& r, std::size_t at, std::size_t width) {
        std::uint16_t value = 0;
        std::memcpy(&value, reinterpret_cast<const unsigned char*>(&r) + at, width);
        return static_cast<int>(value);
    };
    const auto write = [](PlayerRecord& r, std::size_t at, std::size_t width, int value) {
        const auto v = static_cast<std::uint16_t>(value);
        std::memcpy(reinterpret_cast<unsigned char*>(&r) + at, &v, width);
    };
    for (const SRecordField& count : PlayerFieldTable()) {
        if (count.Begin < lineBegin || count.End > lineEnd || count.Width > 2) continue;
        for (std::size_t at = count.Begin; at < count.End; at += count.Width) {
            const int was = read(before, at, count.Width), now = read(end, at, count.Width);
            for (int value = was; value < now && now - was <= 255; ++value) {
                PlayerRecord point = start;
                write(point, at, count.Width, value);
                points.push_back(point);
            }
        }
    }
    for (const bool home : {false, true})
        for (const PlayerRecord& point : points) {
            CPlayer p;
            p.Body() = point;
            if (batting) {
                RefreshBattingAverages(p, home);
            } else {
                RefreshPitchingAverages(p, home);
                RefreshPercentages(p.SeasonPitching);
            }
            if (taken.FieldEqual(reinterpret_cast<const unsigned char*>(&p.Body()), after)) return true;
        }
    why = "no refresh of the engine at a point of the game gives it";
    return false;
}

// ---- The money of the game's draws ----

bool ReproducesMoney(const STakenForgery& taken, std::string& why) {
    const unsigned char* after = taken.Records.LeagueAfter;
    if (taken.FieldEqual(after, taken.Records.LeagueBefore)) return true;
    const CTeamRecord& before = taken.Team(taken.Records.LeagueBefore);
    const CTeamRecord& booked = taken.Team(after);
    const std::size_t at = taken.Forgery.Cell;
    struct SDrawn {
        std::size_t Offset;
        int Draws;
        std::function<int(int)> Share;
    };
    const SDrawn drawn[] = {
        {offsetof(CTeamRecord, MerchandisingRevenue), kMerchandisingDraws,
         [&](int d) { return MerchandisingShare(booked, d); }},
        {offsetof(CTeamRecord, BroadcastingRevenue), kBroadcastingDraws,
         [&](int d) { return BroadcastingShare(booked, d); }},
        {offsetof(CTeamRecord, PlayoffRevenue), kPlayoffDraws, [&](int d) { return PlayoffShare(booked, d); }},
    };
    for (const SDrawn& field : drawn) {
        std::int32_t was = 0, now = 0;
        std::memcpy(&was, reinterpret_cast<const unsigned char*>(&before) + field.Offset, sizeof was);
        std::memcpy(&now, after + field.Offset, sizeof now);
        if (was == now) continue;
        bool found = false;
        for (int draw = 1; draw <= field.Draws && !found; ++draw) {
            std::int32_t sum = was;
            AddToCount(sum, field.Share(draw));
            found = sum == now;
        }
        // The one field of the draws the forged cell is in.
        if (!found && at >= field.Offset && at < field.Offset + sizeof now) {
            why = "no draw of the game's money gives it";
            return false;
        }
    }
    return true;
}

} // namespace

bool JudgeOutcomeForgery(const STakenForgery& taken, std::string& why) {
    // What the honest file gives is what a game of the engine gave.
    if (taken.FieldEqual(taken.Records.LeagueAfter, taken.Records.HonestAfter)) return true;
    const SRecordField& field = *taken.Forgery.Field;
    if (taken.Forgery.Team) return ReproducesMoney(taken, why);
    if (IsInjuryOrStatus(field)) return ReproducesInjuryAndStatus(taken, why);
    if (IsCollapse(field)) return ReproducesCollapse(taken, why);
    if (IsGameEndPercentage(field)) return ReproducesGameEndPercentage(taken, why);
    return ReproducesStoredRate(taken, why);
}

} // namespace gameimport
