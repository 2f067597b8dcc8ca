#include "season/gameimport/GameImportLines.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

struct SSideSums {
    int PlateAppearances = 0;
    int Runs = 0;
    int RunsBattedIn = 0;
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
        sums.RunsBattedIn += line.Batting.RunsBattedIn;
        sums.Hits += line.Batting.Hits;
        sums.OutsPitched += 3 * line.Pitching.Innings + line.Pitching.Thirds;
        sums.RunsAllowed += line.Pitching.Runs;
        sums.HitsAllowed += line.Pitching.Hits;
    }
    return sums;
}

std::string PlayerText(int id) { return "player " + std::to_string(id); }
std::string TeamText(const SExportedTeam& side) { return "team " + std::to_string(side.Team.TeamNumber); }

// One decision of the game ("win" or "loss"): exactly one line holds it, the
// one of the trailer's pitcher, on the side the result gives it to (side),
// who came in. (He may have faced no batter and got no out: a loss to a wild
// pitch before any batter, a win to a reliever whose half inning ended on the
// bases.) "" when it fits, else whose decision is wrong.
std::string DecisionProblem(std::uint8_t SplitPitchingLine::*decision, const char* name, int pitcherId,
                            const SExportedTeam& side, const SExportedTeam& other) {
    const std::string a = std::string("a ") + name + " for ";
    for (const CExportedGameLine& line : other.Lines)
        if (line.Pitching.*decision != 0)
            return a + PlayerText(line.PlayerId) + " of " + TeamText(other) + ", the other side";
    int holders = 0;
    for (const CExportedGameLine& line : side.Lines) {
        const int flag = line.Pitching.*decision;
        if (flag == 0) continue;
        holders += flag;
        if (line.PlayerId != pitcherId)
            return a + PlayerText(line.PlayerId) + ", not the result's " + PlayerText(pitcherId);
        const SplitPitchingLine& p = line.Pitching;
        const bool cameIn = p.Games > 0 || p.BattersFaced > 0 || p.Innings > 0 || p.Thirds > 0;
        if (!cameIn) return a + PlayerText(pitcherId) + ", who did not pitch";
    }
    if (holders == 0) return std::string("no ") + name + " for the result's " + PlayerText(pitcherId);
    if (holders > 1) return a + PlayerText(pitcherId) + " counted " + std::to_string(holders) + " times";
    return "";
}

// At most one save, to a pitcher of the winning side who did not win.
std::string SaveProblem(const SExportedTeam& winners, const SExportedTeam& losers) {
    int saves = 0;
    for (const CExportedGameLine& line : winners.Lines) {
        if (line.Pitching.Saves == 0) continue;
        if (line.Pitching.Wins != 0) return "a save and the win for " + PlayerText(line.PlayerId);
        saves += line.Pitching.Saves;
        if (saves > 1) return "a second save for " + PlayerText(line.PlayerId);
    }
    for (const CExportedGameLine& line : losers.Lines)
        if (line.Pitching.Saves != 0)
            return "a save for " + PlayerText(line.PlayerId) + " of " + TeamText(losers) + ", the losing side";
    return "";
}

} // namespace

int MostTeamPlateAppearances(int innings, int runs) { return 6 * std::max(innings, 0) + std::max(runs, 0); }

std::string BattingGameLineProblem(const CExportedGameLine& line) {
    const SplitBattingLine& l = line.Batting;
    // The home runs are among the extra-base hits, so within the hits too.
    const struct {
        bool Fits;
        const char* Wrong;
    } checks[] = {
        {l.Doubles + l.Triples + l.HomeRuns <= l.Hits, "more extra-base hits than hits"},
        {l.Hits <= l.AtBats, "more hits than at bats"},
        {l.AtBats <= l.PlateAppearances, "more at bats than plate appearances"},
        {l.TotalBases == l.Hits + l.Doubles + 2 * l.Triples + 3 * l.HomeRuns, "other total bases than his hits give"},
    };
    for (const auto& check : checks)
        if (!check.Fits) return PlayerText(line.PlayerId) + "'s game line is impossible: " + check.Wrong;
    return "";
}

std::string GameLinesProblem(const SGameResultFile& file) {
    const CExportedTrailer& t = file.Trailer;
    const SExportedTeam* sides[2] = {&file.Away, &file.Home};
    const int scores[2] = {t.AwayRuns, t.HomeRuns};
    SSideSums sums[2];
    for (int s = 0; s < 2; ++s) {
        sums[s] = SumSide(sides[s]->Lines);
        const int most = MostTeamPlateAppearances(t.InningsPlayed, scores[s]);
        if (sums[s].PlateAppearances > most)
            return TeamText(*sides[s]) + "'s game lines have more plate appearances than the game: " +
                   std::to_string(sums[s].PlateAppearances) + ", at the most " + std::to_string(most);
        for (const CExportedGameLine& line : sides[s]->Lines) {
            if (std::string problem = BattingGameLineProblem(line); !problem.empty()) return problem;
            if (line.Pitching.Thirds > 2)
                return PlayerText(line.PlayerId) + "'s game line is impossible: " +
                       std::to_string(line.Pitching.Thirds) + " thirds of an inning";
        }
    }
    for (int s = 0; s < 2; ++s) {
        const SSideSums& batting = sums[s];
        const SSideSums& fielding = sums[1 - s];
        const std::string team = TeamText(*sides[s]), other = TeamText(*sides[1 - s]);
        const std::string score = "its game lines do not add up to the score: ";
        if (batting.Runs != scores[s])
            return score + team + "'s batters score " + std::to_string(batting.Runs) + " runs, the result " +
                   std::to_string(scores[s]);
        // A run batted in is one of the side's runs: none beyond its score.
        if (batting.RunsBattedIn > scores[s])
            return score + team + "'s batters drive in " + std::to_string(batting.RunsBattedIn) + " runs, the result " +
                   std::to_string(scores[s]);
        if (fielding.RunsAllowed != scores[s])
            return score + other + "'s pitchers allow " + std::to_string(fielding.RunsAllowed) + " runs, the result " +
                   std::to_string(scores[s]);
        if (fielding.HitsAllowed != batting.Hits)
            return score + other + "'s pitchers allow " + std::to_string(fielding.HitsAllowed) + " hits, " + team +
                   "'s batters get " + std::to_string(batting.Hits);
    }
    // The home side is in the field for every top half; the away side for
    // every bottom half but the last when the home side wins: that one is not
    // played, or ends on the winning run, which may score on the play of its
    // third out (a runner thrown out after the run crossed the plate).
    const bool awayWon = t.AwayRuns > t.HomeRuns;
    const int fullGame = 3 * t.InningsPlayed;
    const int awayOuts = sums[0].OutsPitched;
    const bool outsFit[2] = {awayWon ? awayOuts == fullGame : awayOuts >= fullGame - 3 && awayOuts <= fullGame,
                             sums[1].OutsPitched == fullGame};
    for (int s = 0; s < 2; ++s)
        if (!outsFit[s])
            return TeamText(*sides[s]) + "'s innings pitched do not add up to the game's: " +
                   std::to_string(sums[s].OutsPitched) + " outs in " + std::to_string(t.InningsPlayed) + " innings";
    // A tie goes to the home side, as the import credits it.
    const SExportedTeam& winners = awayWon ? file.Away : file.Home;
    const SExportedTeam& losers = awayWon ? file.Home : file.Away;
    std::string problem = DecisionProblem(&SplitPitchingLine::Wins, "win", t.WinningPitcherId, winners, losers);
    if (problem.empty())
        problem = DecisionProblem(&SplitPitchingLine::Losses, "loss", t.LosingPitcherId, losers, winners);
    if (problem.empty()) problem = SaveProblem(winners, losers);
    return problem.empty() ? "" : "its decisions do not fit the result: " + problem;
}
