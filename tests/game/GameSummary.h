#pragma once
// Totals of a finished game read back from its lines, before the game is
// deleted (its destructor clears the players' game lines).
#include "game/Game.h"
#include "records/Player.h"
#include "records/Team.h"

struct SSideTotals {
    int PlateAppearances = 0;
    int AtBats = 0;
    int Hits = 0;
    int Doubles = 0;
    int Triples = 0;
    int HomeRuns = 0;
    int Walks = 0;
    int Strikeouts = 0;
    int HitByPitch = 0;
    int SacrificeFlies = 0;
    int RunsScored = 0;       // runs of the batters' game lines
    int BattersFaced = 0;     // by this side's pitchers
    int OutsRecorded = 0;     // by this side's pitchers
    int RunsAllowed = 0;      // charged to this side's pitchers
    int Putouts = 0;          // by this side's fielders
    int RunsByInning = 0;
    int HitsByInning = 0;
    int ErrorsByInning = 0;
    int PitchersUsed = 0;
};

inline SSideTotals SideTotals(const CGame& game, int side) {
    SSideTotals t;
    const CTeam* team = game.TeamOfSide(side);
    for (const CPlayer* p : PlayersIn(team->Players)) {
        const SplitBattingLine& b = p->GameBattingLine;
        t.PlateAppearances += b.PlateAppearances;
        t.AtBats += b.AtBats;
        t.Hits += b.Hits;
        t.Doubles += b.Doubles;
        t.Triples += b.Triples;
        t.HomeRuns += b.HomeRuns;
        t.Walks += b.Walks;
        t.Strikeouts += b.Strikeouts;
        t.HitByPitch += b.HitByPitch;
        t.SacrificeFlies += b.SacrificeFlies;
        t.RunsScored += b.Runs;
        const SplitPitchingLine& l = p->GamePitchingLine;
        t.BattersFaced += l.BattersFaced;
        t.OutsRecorded += 3 * l.Innings + l.Thirds;
        t.RunsAllowed += l.Runs;
    }
    t.Putouts = team->Fielding.PutOuts;
    for (int i = 0; i < MAX_LINE_SCORE_INNINGS; ++i) {
        t.RunsByInning += game.RunsByInning[i][side];
        t.HitsByInning += game.HitsByInning[i][side];
        t.ErrorsByInning += game.ErrorsByInning[i][side];
    }
    t.PitchersUsed = static_cast<int>(game.PitchersUsed[side].size());
    return t;
}
