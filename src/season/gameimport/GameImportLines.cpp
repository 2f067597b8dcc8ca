#include "season/gameimport/GameImportLines.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

struct SSideSums {
    int PlateAppearances = 0;
    int Runs = 0;
    int Hits = 0;
    int OutsPitched = 0;
    int RunsAllowed = 0;
    int HitsAllowed = 0;
};

SSideSums SumSide(const std::vector<CExportedGameLine>& lines) {
    SSideSums sums;
    for (const CExportedGameLine& line : lines) {
        sums.PlateAppearances += line.Batting.PlateAppearances;
        sums.Runs += line.Batting.Runs;
        sums.Hits += line.Batting.Hits;
        sums.OutsPitched += 3 * line.Pitching.Innings + line.Pitching.Thirds;
        sums.RunsAllowed += line.Pitching.Runs;
        sums.HitsAllowed += line.Pitching.Hits;
    }
    return sums;
}

// One decision of the game: exactly one line holds it, the one of the
// trailer's pitcher, on the side the result gives it to, who came in. (He
// may have faced no batter and got no out: a loss to a wild pitch before
// any batter, a win to a reliever whose half inning ended on the bases.)
bool DecisionFits(std::uint8_t SplitPitchingLine::*decision, int pitcherId, const std::vector<CExportedGameLine>& side,
                  const std::vector<CExportedGameLine>& other) {
    int holders = 0;
    bool heldByPitcher = false;
    for (const CExportedGameLine& line : side) {
        const int flag = line.Pitching.*decision;
        holders += flag;
        const SplitPitchingLine& p = line.Pitching;
        const bool cameIn = p.Games > 0 || p.BattersFaced > 0 || p.Innings > 0 || p.Thirds > 0;
        heldByPitcher = heldByPitcher || (flag == 1 && line.PlayerId == pitcherId && cameIn);
    }
    const bool otherHasNone = std::all_of(other.begin(), other.end(),
                                          [&](const CExportedGameLine& line) { return line.Pitching.*decision == 0; });
    return holders == 1 && heldByPitcher && otherHasNone;
}

// At most one save, to a pitcher of the winning side who did not win.
bool SaveFits(const std::vector<CExportedGameLine>& winners, const std::vector<CExportedGameLine>& losers) {
    int saves = 0;
    for (const CExportedGameLine& line : winners) {
        if (line.Pitching.Saves != 0 && line.Pitching.Wins != 0) return false;
        saves += line.Pitching.Saves;
    }
    return saves <= 1 && std::all_of(losers.begin(), losers.end(),
                                     [](const CExportedGameLine& line) { return line.Pitching.Saves == 0; });
}

} // namespace

int MostTeamPlateAppearances(int innings, int runs) { return 6 * std::max(innings, 0) + std::max(runs, 0); }

std::string BattingGameLineProblem(const SplitBattingLine& l) {
    // The home runs are among the extra-base hits, so within the hits too.
    const int extraBaseHits = l.Doubles + l.Triples + l.HomeRuns;
    const bool possible = extraBaseHits <= l.Hits && l.Hits <= l.AtBats && l.AtBats <= l.PlateAppearances &&
                          l.TotalBases == l.Hits + l.Doubles + 2 * l.Triples + 3 * l.HomeRuns;
    if (!possible) return "a batter's game line is impossible";
    return "";
}

std::string GameLinesProblem(const SGameResultFile& file) {
    const CExportedTrailer& t = file.Trailer;
    const SExportedTeam* sides[2] = {&file.Away, &file.Home};
    const int scores[2] = {t.AwayRuns, t.HomeRuns};
    SSideSums sums[2];
    for (int s = 0; s < 2; ++s) {
        sums[s] = SumSide(sides[s]->Lines);
        if (sums[s].PlateAppearances > MostTeamPlateAppearances(t.InningsPlayed, scores[s]))
            return "a side's game lines have more plate appearances than the game";
        for (const CExportedGameLine& line : sides[s]->Lines) {
            if (std::string problem = BattingGameLineProblem(line.Batting); !problem.empty())
                return problem;
            if (line.Pitching.Thirds > 2) return "a pitcher's game line is impossible";
        }
    }
    for (int s = 0; s < 2; ++s) {
        const SSideSums& batting = sums[s];
        const SSideSums& fielding = sums[1 - s];
        if (batting.Runs != scores[s] || fielding.RunsAllowed != scores[s] || fielding.HitsAllowed != batting.Hits)
            return "its game lines do not add up to the score";
    }
    // The home side is in the field for every top half; the away side for
    // every bottom half but the last when the home side wins: that one is not
    // played, or ends on the winning run, which may score on the play of its
    // third out (a runner thrown out after the run crossed the plate).
    const bool awayWon = t.AwayRuns > t.HomeRuns;
    const int fullGame = 3 * t.InningsPlayed;
    const int awayOuts = sums[0].OutsPitched;
    const bool awayOutsFit = awayWon ? awayOuts == fullGame : awayOuts >= fullGame - 3 && awayOuts <= fullGame;
    if (sums[1].OutsPitched != fullGame || !awayOutsFit) return "its innings pitched do not add up to the game's";
    // A tie goes to the home side, as the import credits it.
    const auto& winners = awayWon ? file.Away.Lines : file.Home.Lines;
    const auto& losers = awayWon ? file.Home.Lines : file.Away.Lines;
    if (!DecisionFits(&SplitPitchingLine::Wins, t.WinningPitcherId, winners, losers) ||
        !DecisionFits(&SplitPitchingLine::Losses, t.LosingPitcherId, losers, winners) || !SaveFits(winners, losers))
        return "its decisions do not fit the result";
    return "";
}
