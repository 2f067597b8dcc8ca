// The batting record rows run after each batting event of a regular-season
// league game: eleven season rows, then ten single-game rows.
#include <iterator>

#include "game/Game.h"
#include "game/stats/RecordRowFactories.h"
#include "records/Player.h"
#include "records/Team.h"

namespace {

using namespace record_rows;

// Which part of the game an event must fall in for a row to run.
enum class Innings { Any, Regulation, Extra };

// One record check: which event count triggers it, which innings it applies to, and how the
// compared value is read from the batter.
struct SBattingRecordRow {
    // A pointer to a member of SBattingEvent, read through e.*Trigger for each event.
    int SBattingEvent::*Trigger;  // the row runs when this count of the event is above 0
    Innings When;
    // Reads the batter's current season or game total that the record row compares.
    int (*Value)(const CPlayer&);
    SRecordRow Row;
};

// Short names for the flags and rookie test passed to the row factories in the table below.
constexpr auto F = RecordFlag::EveryChange;
constexpr auto N = RecordFlag::WithNews;
constexpr auto X = RecordFlag::Never;
constexpr auto Rookie = RookieTest::Batter;

// Rows run in table order, eleven season rows and then ten single-game rows. One trigger can run
// several rows: a home run with homer above 0 runs the team season, rookie season and single-game
// homer rows. For at-bats and hits, the single-game rows come in pairs, one for innings 1-9 and
// one for extra innings. FallsIn lets only one row of each pair run for an event.
const SBattingRecordRow kBattingRows[] = {
    {&SBattingEvent::ab, Innings::Any, [](const CPlayer& p) -> int { return p.SeasonBatting.AtBats; },
     SeasonRow(REC_AT_BATS, 300, kNoLeagueNews, "-Record for At-Bats with ",
               " sets a new season Team-Record for At-Bats with ", "!!!", X, X)},
    {&SBattingEvent::h, Innings::Any, [](const CPlayer& p) -> int { return p.SeasonBatting.Hits; },
     SeasonRow(REC_HITS, 100, 100, "-Record for Hits with ", " sets a new season Team-Record for Hits with ", "!!!", N,
               F)},
    {&SBattingEvent::h, Innings::Any, [](const CPlayer& p) -> int { return p.SeasonBatting.Hits; },
     SubLeagueSeasonRow(REC_ROOKIE_HITS, 100, 100, " Rookie-Record for Hits with ", "!!!", N, Rookie)},
    {&SBattingEvent::dbl, Innings::Any, [](const CPlayer& p) -> int { return p.SeasonBatting.Doubles; },
     SeasonRow(REC_DOUBLES, 30, 30, "-Record for Doubles with ", " sets a new season Team-Record for Doubles with ",
               "!!!", F, F)},
    {&SBattingEvent::triple, Innings::Any, [](const CPlayer& p) -> int { return p.SeasonBatting.Triples; },
     SeasonRow(REC_TRIPLES, 10, 10, "-Record for Triples with ", " sets a new season Team-Record for Triples with ",
               "!!!", F, F)},
    {&SBattingEvent::homer, Innings::Any, [](const CPlayer& p) -> int { return p.SeasonBatting.HomeRuns; },
     SeasonRow(REC_HOME_RUNS, 20, 20, "-Record for Homeruns with ",
               " sets a new season Team-Record for Homeruns with ", "!!!", F, F)},
    {&SBattingEvent::homer, Innings::Any, [](const CPlayer& p) -> int { return p.SeasonBatting.HomeRuns; },
     SeasonRow(REC_ROOKIE_HOME_RUNS, 20, 20, " Rookie-Record for Homeruns with ",
               " sets a new season Team Rookie-Record for Homeruns with ", "!!!", F, F, Rookie)},
    {&SBattingEvent::bb, Innings::Any, [](const CPlayer& p) -> int { return p.SeasonBatting.Walks; },
     SeasonRow(REC_WALKS, 100, 100, "-Record for Bases on Balls with ",
               " sets a new season Team-Record for Bases on Balls with ", "!!!", F, F)},
    {&SBattingEvent::k, Innings::Any, [](const CPlayer& p) -> int { return p.SeasonBatting.Strikeouts; },
     SeasonRow(REC_STRIKEOUTS, 100, kNoLeagueNews, "-Record for Strikeouts with ",
               " sets a new season Team-Record for Strikeouts with ", ".", F, F)},
    {&SBattingEvent::rbi, Innings::Any, [](const CPlayer& p) -> int { return p.SeasonBatting.RunsBattedIn; },
     SeasonRow(REC_RBI, 100, 100, "-Record for RBI with ", " sets a new season Team-Record for RBI with ", "!!!", F,
               F)},
    {&SBattingEvent::rbi, Innings::Any, [](const CPlayer& p) -> int { return p.SeasonBatting.RunsBattedIn; },
     SubLeagueSeasonRow(REC_ROOKIE_RBI, 80, 80, " Rookie-Record for RBI with ", "!!!", F, Rookie)},

    {&SBattingEvent::ab, Innings::Regulation, [](const CPlayer& p) -> int { return p.GameBattingLine.AtBats; },
     GameRow(REC_AT_BATS_IN_GAME, kGamePrefix, 6, kNoLeagueNews, "-Record for At-Bats with ", ".", X)},
    {&SBattingEvent::ab, Innings::Extra, [](const CPlayer& p) -> int { return p.GameBattingLine.AtBats; },
     GameRow(REC_AT_BATS_IN_EXTRA_INNING_GAME, kExtraInningPrefix, 6, kNoLeagueNews, "-Record for At-Bats with ", ".",
             X)},
    {&SBattingEvent::h, Innings::Regulation, [](const CPlayer& p) -> int { return p.GameBattingLine.Hits; },
     GameRow(REC_HITS_IN_GAME, kGamePrefix, 5, 5, "-Record for Hits with ", "!!!", N)},
    {&SBattingEvent::h, Innings::Extra, [](const CPlayer& p) -> int { return p.GameBattingLine.Hits; },
     GameRow(REC_HITS_IN_EXTRA_INNING_GAME, kExtraInningPrefix, 5, 6, "-Record for Hits with ", "!!!", N)},
    {&SBattingEvent::dbl, Innings::Any, [](const CPlayer& p) -> int { return p.GameBattingLine.Doubles; },
     GameRow(REC_DOUBLES_IN_GAME, kGamePrefix, 4, 4, "-Record for Doubles with ", "!!!", F)},
    {&SBattingEvent::triple, Innings::Any, [](const CPlayer& p) -> int { return p.GameBattingLine.Triples; },
     GameRow(REC_TRIPLES_IN_GAME, kGamePrefix, 2, kNoLeagueNews, "-Record for Triples with ", "!!!", F)},
    {&SBattingEvent::homer, Innings::Any, [](const CPlayer& p) -> int { return p.GameBattingLine.HomeRuns; },
     GameRow(REC_HOME_RUNS_IN_GAME, kGamePrefix, 3, 4, "-Record for Homeruns with ", "!!!", F)},
    {&SBattingEvent::bb, Innings::Any, [](const CPlayer& p) -> int { return p.GameBattingLine.Walks; },
     GameRow(REC_BATTER_WALKS_IN_GAME, kGamePrefix, 4, 4, "-Record for Bases on Balls with ", "!!!", F)},
    {&SBattingEvent::k, Innings::Any, [](const CPlayer& p) -> int { return p.GameBattingLine.Strikeouts; },
     GameRow(REC_BATTER_STRIKEOUTS_IN_GAME, kGamePrefix, 5, kNoLeagueNews, "-Record for Strikeouts with ", ".", F)},
    {&SBattingEvent::rbi, Innings::Any, [](const CPlayer& p) -> int { return p.GameBattingLine.RunsBattedIn; },
     GameRow(REC_RBI_IN_GAME, kGamePrefix, 7, 7, "-Record for RBI with ", "!!!", F)},
};

// For example, inning 9 is regulation and inning 10 is extra. Any, or a value not listed, is true.
bool FallsIn(Innings when, int inning) {
    switch (when) {
        case Innings::Regulation: return inning <= 9;
        case Innings::Extra: return inning >= 10;
        case Innings::Any: break;
    }
    return true;
}

} // namespace

void CGame::CheckBattingRecords(const SBattingEvent& e) {
    CTeam* team = BattingTeam();
    // With no batter or no batting team there is no player to credit, so nothing runs.
    if (!Batter || !team) return;
    // A row runs only when its event count is above 0 and the current inning falls in its range.
    // The value passed is the batter's total as it stands at the call.
    for (const SBattingRecordRow& r : kBattingRows)
        if (e.*r.Trigger > 0 && FallsIn(r.When, Inning)) RunRecordRow(*this, r.Row, *Batter, *team, r.Value(*Batter));
}
