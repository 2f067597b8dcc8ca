// A rule field: the file's value is taken within a rule the game's lines
// bound. A forgery changes one cell of one record; the league then holds
// the honest game's record with that one value moved. It is one the engine
// gives only when the engine's own booking, run over some plays the game's
// lines allow, reaches it (game/stats/GameCountSteps.h: Add, RaiseTo):
//  - a count a play books at once in two records (a batter's and the
//    pitcher's, a runner's week line and the pitcher's, a fielder's and the
//    team's) never moves alone: only its honest value is the engine's;
//  - a count only some of the game line's plays book (pinch hitting, close
//    and late, runners in scoring position) grows by at most the game
//    line's count of the same plays;
//  - what one event of the game books (a game position, a career high, the
//    pitches, the relief counts, the run support, passed balls) is
//    reproduced from the events the game lines allow.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>

#include "game/stats/GameCountSteps.h"
#include "season/gameimport/ForgeryJudges.h"

namespace gameimport {

namespace {

// The value of the forged cell in a record, as its width reads it.
long long CellOf(const STakenForgery& taken, const unsigned char* record) {
    std::uint64_t value = 0;
    std::memcpy(&value, record + taken.Forgery.Cell, taken.Forgery.Field->Width);
    return static_cast<long long>(value);
}

// The count from before reached by the engine's Add, one play at a time,
// within `plays` plays: the growth as the field wraps.
template <typename Count>
bool ReachedByPlays(Count before, Count after, int plays) {
    Count booked = before;
    for (int k = 0; k <= std::max(plays, 0); ++k) {
        if (booked == after) return true;
        Add(booked, 1);
    }
    return false;
}

bool PitchedIn(const CExportedGameLine& l) {
    return l.Pitching.Games > 0 || l.Pitching.BattersFaced > 0 || l.Pitching.Innings > 0 || l.Pitching.Thirds > 0;
}

// The game lines of the target's side and of the other side.
struct SSides {
    const SExportedTeam* Own = nullptr;
    const SExportedTeam* Other = nullptr;
};
SSides SidesOf(const STakenForgery& taken) {
    const SGameResultFile& g = taken.HonestGame;
    for (const SExportedTeam* side : {&g.Away, &g.Home})
        for (const CExportedGameLine& l : side->Lines)
            if (taken.Line && l.PlayerId == taken.Line->PlayerId) return {side, side == &g.Away ? &g.Home : &g.Away};
    return {};
}

// The side of the target's line won the game (one of the engine's ends no
// game tied).
bool SideWon(const STakenForgery& taken) {
    const SSides sides = SidesOf(taken);
    const CExportedTrailer& result = taken.HonestGame.Trailer;
    const bool home = sides.Own == &taken.HonestGame.Home;
    return sides.Own && (home ? result.HomeRuns > result.AwayRuns : result.AwayRuns > result.HomeRuns);
}

// A start his week line counts (a postseason start's game line counts none).
bool StartedThisWeek(const STakenForgery& taken) {
    return taken.Player(taken.Records.HonestFile).ThisWeekPitching.GamesStarted !=
           taken.Player(taken.Records.LeagueBefore).ThisWeekPitching.GamesStarted;
}

// The player record's value of one cell before the game and after the
// forged file, as a one-byte or two-byte count.
struct SCell {
    long long Before, After;
};
SCell Cell(const STakenForgery& taken) {
    return {CellOf(taken, taken.Records.LeagueBefore), CellOf(taken, taken.Records.LeagueAfter)};
}

bool Grows(const STakenForgery& taken, int plays) {
    const SCell c = Cell(taken);
    if (taken.Forgery.Field->Width == 1)
        return ReachedByPlays(static_cast<std::uint8_t>(c.Before), static_cast<std::uint8_t>(c.After), plays);
    return ReachedByPlays(static_cast<std::uint16_t>(c.Before), static_cast<std::uint16_t>(c.After), plays);
}

// A pitching-line count at this offset of the season line.
bool IsPitchingCount(const STakenForgery& taken, std::size_t member) {
    return taken.Forgery.Cell == offsetof(PlayerRecord, SeasonPitching) + member;
}

// The lines of some of the game line's plays: each count grows by at most
// the game line's same count.
bool WithinSomePlays(const STakenForgery& taken, std::string& why) {
    const SRecordField& field = *taken.Forgery.Field;
    for (std::size_t line : {offsetof(PlayerRecord, PinchHittingBatting), offsetof(PlayerRecord, CloseLateBatting),
                             offsetof(PlayerRecord, ScoringPositionBatting)}) {
        const std::size_t cell = taken.Forgery.Cell;
        if (cell < line || cell >= line + sizeof(SplitBattingLine)) continue;
        const std::size_t at = cell - line;
        // Its counts: the two-byte and one-byte fields after the rates.
        if (at < offsetof(SplitBattingLine, AtBats)) break;
        std::uint64_t inGame = 0;
        std::memcpy(&inGame, reinterpret_cast<const unsigned char*>(&taken.Line->Batting) + at, field.Width);
        if (Grows(taken, static_cast<int>(inGame))) return true;
        why = "a line of some of the game's plays grew past the game line's";
        return false;
    }
    why = "no play of the game books it alone";
    return false;
}

using Judge = std::function<bool(const STakenForgery&, std::string&)>;

struct SRuleJudge {
    std::string_view Field;  // the field table's name
    Judge Rule;
};

bool Fail(std::string& why, const char* text) {
    why = text;
    return false;
}

const SRuleJudge kJudges[] = {
    // A play books a position or a substitute's code (game/LineupSlots.cpp).
    {"game position",
     [](const STakenForgery& t, std::string& why) {
         const long long code = Cell(t).After;
         return (code >= POS_PITCHER && code <= POS_PINCH_RUNNER) || Fail(why, "the engine writes no such position");
     }},
    // Each run batted in raises the high to the game's count; one the play
    // takes back again leaves it one above (game/ApplyOutcome.cpp).
    {"career highs: runs batted in",
     [](const STakenForgery& t, std::string& why) {
         const SplitBattingLine& g = t.Line->Batting;
         std::uint8_t high = static_cast<std::uint8_t>(Cell(t).Before);
         std::uint8_t takenBack = high;
         for (int runs = 1; runs <= g.RunsBattedIn; ++runs) {
             RaiseTo(high, static_cast<std::uint8_t>(runs));
             takenBack = high;
             if (g.PlateAppearances > 0) RaiseTo(takenBack, static_cast<std::uint8_t>(runs + 1));
         }
         if (g.PlateAppearances > 0 && g.RunsBattedIn == 0) RaiseTo(takenBack, std::uint8_t{1});
         const long long after = Cell(t).After;
         return after == high || after == takenBack || Fail(why, "no run batted in reaches that high");
     }},
    // Every batter he faced took a pitch of his, a walk four balls and a
    // strikeout three strikes. A reliever's first batter may come with a
    // count: it spares him only that batter's three balls of a walk, or two
    // strikes of a strikeout, or with two strikes a bunt's pitch (a bunt
    // adds no strike past two, game/Bunts.cpp). At most a full count and the
    // deciding pitch each, a pitch more for each wild pitch and balk, and a
    // count cut off in each inning he ended, once more, and for the passed
    // balls.
    {"pitch counts of today",
     [](const STakenForgery& t, std::string& why) {
         const SplitPitchingLine& g = t.Line->Pitching;
         const bool started = g.GamesStarted > 0 || StartedThisWeek(t);
         // The end of a game keeps today's pitches only of the pitchers it used.
         if (!PitchedIn(*t.Line) && !started)
             return Cell(t).After == Cell(t).Before || Fail(why, "he threw no pitch today");
         const int takenOver = started               ? 0
                               : g.Walks > 0         ? 3
                               : g.Strikeouts > 0    ? 2
                               : g.BattersFaced > g.HitBatsmen ? 1
                                                               : 0;
         const int least = std::max(0, g.BattersFaced + 3 * g.Walks + 2 * g.Strikeouts - takenOver);
         const int outs = 3 * g.Innings + g.Thirds;
         const int most = 6 * g.BattersFaced + g.WildPitches + g.Balks + 5 * ((outs + 2) / 3 + 2);
         const long long pitches = Cell(t).After;
         return (pitches >= least && pitches <= std::min(most, 255)) || Fail(why, "no count of pitches gives it");
     }},
    // A passed ball is the catcher's then behind the plate, one a pitch at
    // the most; the other fielding counts each credit books with the team's.
    {"fielding",
     [](const STakenForgery& t, std::string& why) {
         const std::size_t catcher = offsetof(PlayerRecord, FieldingByPosition) + POS_CATCHER * sizeof(FieldingLine);
         if (t.Forgery.Cell != catcher + offsetof(FieldingLine, PassedBalls))
             return Fail(why, "a fielder's credit books the team's fielding with it");
         const FieldingLine& before = t.Player(t.Records.LeagueBefore).FieldingByPosition[POS_CATCHER];
         const FieldingLine& after = t.Player(t.Records.LeagueAfter).FieldingByPosition[POS_CATCHER];
         const bool caught = after.Games != before.Games || after.Innings != before.Innings || after.Thirds != before.Thirds;
         int pitches = 0;
         for (const CExportedGameLine& l : SidesOf(t).Own->Lines) pitches += 6 * l.Pitching.BattersFaced;
         return (caught && Grows(t, pitches)) || Fail(why, "no catcher's pitch let it go");
     }},
    // The runs his side scored while he was its only pitcher, the starter's
    // (game/PitchingRecording.cpp); runners left on base when he was
    // relieved, three at the most; as a reliever who came in: one relief
    // appearance, the runners then on base, a save opportunity and its loss,
    // the game finished for the side's last pitcher.
    {"season pitching: run support",
     [](const STakenForgery& t, std::string& why) {
         int runs = 0;
         for (const CExportedGameLine& l : SidesOf(t).Own->Lines) runs += l.Batting.Runs;
         return (t.Line->Pitching.GamesStarted > 0 && Grows(t, runs)) || Fail(why, "no run scored behind him alone");
     }},
    {"season pitching: relief counts",
     [](const STakenForgery& t, std::string& why) {
         const SplitPitchingLine& g = t.Line->Pitching;
         const bool relieved = g.CompleteGames == 0 && PitchedIn(*t.Line);
         const bool reliever = PitchedIn(*t.Line) && g.GamesStarted == 0;
         const int runnersOn = 3;
         if (IsPitchingCount(t, offsetof(PitchingLine, RunnersLeft)))
             return (relieved && Grows(t, runnersOn)) || Fail(why, "no pitching change left those runners");
         if (IsPitchingCount(t, offsetof(PitchingLine, RunnersLeftScored)))
             return (relieved && Grows(t, std::min<int>(runnersOn, g.Runs))) || Fail(why, "no runner he left scored so");
         if (IsPitchingCount(t, offsetof(PitchingLine, InheritedRunners)))
             return (reliever && Grows(t, runnersOn)) || Fail(why, "he inherited no such runners");
         if (IsPitchingCount(t, offsetof(PitchingLine, InheritedRunnersScored)))
             return (reliever && Grows(t, runnersOn)) || Fail(why, "no inherited runner scored so");
         return (reliever && Grows(t, 1)) || Fail(why, "he came in as no reliever");
     }},
    {"season pitching: counts of single plays",
     [](const STakenForgery& t, std::string& why) {
         if (IsPitchingCount(t, offsetof(PitchingLine, GamesFinished)))
             return (PitchedIn(*t.Line) && t.Line->Pitching.GamesStarted == 0 && Grows(t, 1)) ||
                    Fail(why, "a starter finishes no game as its last reliever");
         return Fail(why, "the batter's line books it with the pitcher's");
     }},
    // A hold: a reliever of the winning side who neither won nor saved it
    // (the end of a game counts holds only for the side that won).
    {"season pitching: holds",
     [](const STakenForgery& t, std::string& why) {
         const SplitPitchingLine& g = t.Line->Pitching;
         return (PitchedIn(*t.Line) && g.GamesStarted == 0 && !StartedThisWeek(t) && g.Wins == 0 && g.Saves == 0 &&
                 SideWon(t) && Grows(t, 1)) ||
                Fail(why, "no hold for him");
     }},
    {"batting splits", WithinSomePlays},
};

} // namespace

bool JudgeRuleForgery(const STakenForgery& taken, std::string& why) {
    // What the honest game gave is the engine's.
    if (taken.FieldEqual(taken.Records.LeagueAfter, taken.Records.HonestAfter)) return true;
    if (!taken.Line) {
        why = "a team's field moved alone";
        return false;
    }
    for (const SRuleJudge& judge : kJudges)
        if (judge.Field == taken.Forgery.Field->Name) return judge.Rule(taken, why);
    why = "it moves alone a count the engine books with another record's";
    return false;
}

} // namespace gameimport
