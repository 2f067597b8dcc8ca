// Some hundred games between the teams of the shipped league, managed by the
// computer on both sides, played once and checked throughout: the manager's
// moves come at rates a fan of the modern game would believe, injured players
// leave the game for legal substitutes, every pitcher in a team's list of
// pitchers used pitched, and the batting comes out near the league's norms.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <utility>

#include "GameSummary.h"
#include "ShippedLeagueGames.h"
#include "game/EventCodes.h"
#include "game/Game.h"
#include "game/GameView.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/Team.h"

namespace {

struct SRates {
    int Games = 0;
    int Relievers = 0;
    int CompleteGames = 0;
    int CloseWinsByBullpen = 0;  // wins by 1-3 runs that the starter did not finish
    int ClosedByCloser = 0;      // ... whose last pitcher is one of the team's closers
    int PinchHitters = 0;
    int PinchRunners = 0;
    int StealAttempts = 0;
    int StolenBases = 0;
    int SacrificeBunts = 0;
    int BuntAttempts = 0;
    int Injuries = 0;
    int ExtraInningGames = 0;
    int HomeWins = 0;
};

// The batting of both sides over the run, against the league's norms.
struct SBattingTotals {
    long PlateAppearances = 0;
    long AtBats = 0;
    long Hits = 0;
    long Doubles = 0;
    long Triples = 0;
    long HomeRuns = 0;
    long Walks = 0;
    long Strikeouts = 0;
    long HitByPitch = 0;
    long Runs = 0;

    void Add(const SSideTotals& t, int runs) {
        PlateAppearances += t.AtBats + t.Walks + t.HitByPitch;
        AtBats += t.AtBats;
        Hits += t.Hits;
        Doubles += t.Doubles;
        Triples += t.Triples;
        HomeRuns += t.HomeRuns;
        Walks += t.Walks;
        Strikeouts += t.Strikeouts;
        HitByPitch += t.HitByPitch;
        Runs += runs;
    }
};

double Ratio(long count, long of, double normCount, double normOf) {
    return (static_cast<double>(count) / static_cast<double>(of)) / (normCount / normOf);
}

// Places in a side's list of pitchers used of relievers who came in for a
// pitcher hurt on the last out of a half-inning: they are replaced at once,
// so the next half-inning may pinch-hit for them before they pitch.
using SInjuryReliefPlaces = std::set<std::pair<int, std::size_t>>;

// A pitcher in the list faced a batter, recorded an out (a runner caught
// stealing or picked off) or threw a pitch (a wild pitch that ends the game).
void ExpectEveryListedPitcherPitched(const CGame& game, int side, int n, const SInjuryReliefPlaces& injuryRelief) {
    const auto& pitchers = game.PitchersUsed[side];
    for (std::size_t i = 0; i < pitchers.size(); ++i) {
        const CPlayer& p = *pitchers[i];
        const SplitPitchingLine& line = p.GamePitchingLine;
        const bool pitched = line.BattersFaced > 0 || 3 * line.Innings + line.Thirds > 0 || p.PitchesThrown > 0;
        EXPECT_TRUE(pitched || injuryRelief.count({side, i}))
            << "game " << n << " side " << side << ": pitcher " << i + 1 << " of " << pitchers.size() << " (id "
            << p.PlayerId << ") did not pitch; final score " << game.AwayRuns << "-" << game.HomeRuns;
    }
}

bool IsCloserOf(const CTeam& team, const CPlayer* p) {
    return p && (team.Closers[0] == p->PlayerId || team.Closers[1] == p->PlayerId);
}

void CountEvent(SRates& rates, int code) {
    const SEventDigits d = SplitEventCode(code);
    switch (d.Type) {
        case EVT_PINCH_HITTER: ++rates.PinchHitters; break;
        case EVT_PINCH_RUNNER: ++rates.PinchRunners; break;
        case EVT_STEAL_SECOND:
        case EVT_STEAL_THIRD:
            if (d.Thousands != 0) ++rates.StealAttempts;
            if (d.Thousands == 1) ++rates.StolenBases;
            break;
        case EVT_SACRIFICE_BUNT:
            ++rates.BuntAttempts;
            if (d.Tens == 0) ++rates.SacrificeBunts;
            break;
        case EVT_BUNT_FIELDERS_CHOICE:
        case EVT_BUNT_FOR_HIT:
        case EVT_BUNT_STRIKEOUT: ++rates.BuntAttempts; break;
        case EVT_INJURY: ++rates.Injuries; break;
        default: break;
    }
}

// A pitcher past his limit is tired and still pitches; a starter who came
// into the game hurt is marked injured at set-up and plays on.
bool CanStayIn(const CPlayer* p) {
    if (!p) return false;
    switch (p->GameStatus) {
        case GAME_STATUS_IN_LINEUP:
        case GAME_STATUS_DAY_TO_DAY: return true;
        case GAME_STATUS_TIRED: return p->GamePosition == POS_PITCHER;
        case GAME_STATUS_INJURED: return !p->InjuredInGame;
        default: return false;
    }
}

// Every spot holds a different player who may be in the game; in the field
// every position is held once, by the player the fielder table names.
void ExpectLegalLineup(const CGame& game, int side) {
    const CTeam& team = *game.TeamOfSide(side);
    std::set<int> ids;
    for (int s = 0; s < 9; ++s) {
        const CLineupSpot& spot = team.GameLineup[s];
        const CPlayer* p = team.FindPlayer(spot.PlayerId);
        ASSERT_TRUE(CanStayIn(p)) << "side " << side << " spot " << s << " id " << spot.PlayerId << " status "
                                  << (p ? int(p->GameStatus) : -1);
        EXPECT_TRUE(ids.insert(spot.PlayerId).second) << "player twice in the lineup";
    }
    if (side != game.FieldingSide) return;
    const int last = game.UseDH ? POS_DH : POS_RIGHT_FIELD;
    for (int pos = POS_CATCHER; pos <= last; ++pos) {
        const int holders = static_cast<int>(std::count_if(std::begin(team.GameLineup), std::end(team.GameLineup),
                                                           [pos](const CLineupSpot& s) { return s.Position == pos; }));
        EXPECT_EQ(holders, 1) << "position " << pos;
        if (pos <= POS_RIGHT_FIELD) {
            EXPECT_TRUE(CanStayIn(team.GameFielders[pos])) << "fielder at " << pos;
        }
    }
    EXPECT_TRUE(CanStayIn(team.GameFielders[POS_PITCHER]) || game.MustChangePitcher[side]);
}

class ShippedLeagueSeason : public ShippedLeagueGames {};

TEST_F(ShippedLeagueSeason, ComputerManagersPlayBelievableGames) {
    const int teams = g_League.ValidTeamCount();
    ASSERT_GE(teams, 2);
    SRates rates;
    SBattingTotals batting;
    constexpr int kGames = 300;
    for (int n = 0; n < kGames; ++n) {
        const int home = 1 + n % teams;
        const int away = 1 + (home - 1 + 1 + (n / teams) % (teams - 1)) % teams;
        auto game = std::make_unique<CGame>(home, away, NullGameView(), false, 1000 + n);
        ASSERT_TRUE(game->CanBePlayed) << game->SetupNotice[0];
        SInjuryReliefPlaces injuryRelief;
        game->EventTap = [&rates, &injuryRelief, &game](int code) {
            CountEvent(rates, code);
            if (SplitEventCode(code).Type == EVT_INJURY && game->Outs >= 3 && game->InjuredPlayer == game->Pitcher)
                injuryRelief.insert({game->FieldingSide, game->PitchersUsed[game->FieldingSide].size()});
        };
        for (int step = 0; !game->IsOver; ++step) {
            ASSERT_LT(step, 5000) << "game " << n << " does not end";
            game->PlayStep();
            if (game->IsOver) break;
            SCOPED_TRACE("game " + std::to_string(n) + " inning " + std::to_string(game->Inning));
            ExpectLegalLineup(*game, SIDE_AWAY);
            ExpectLegalLineup(*game, SIDE_HOME);
            if (HasFatalFailure()) return;
        }
        ++rates.Games;
        if (game->InningsPlayed > 9) ++rates.ExtraInningGames;
        const int winner = game->HomeRuns > game->AwayRuns ? SIDE_HOME : SIDE_AWAY;
        if (winner == SIDE_HOME) ++rates.HomeWins;
        for (int side : {SIDE_AWAY, SIDE_HOME}) {
            ExpectEveryListedPitcherPitched(*game, side, n, injuryRelief);
            batting.Add(SideTotals(*game, side), game->RunsOf(side));
            const auto& pitchers = game->PitchersUsed[side];
            rates.Relievers += static_cast<int>(pitchers.size()) - 1;
            if (pitchers.size() == 1) ++rates.CompleteGames;
        }
        const auto& winners = game->PitchersUsed[winner];
        const int lead = game->GetLead(winner);
        if (lead <= 3 && winners.size() > 1) {
            ++rates.CloseWinsByBullpen;
            if (IsCloserOf(*game->TeamOfSide(winner), winners.back())) ++rates.ClosedByCloser;
        }
    }

    const double teamGames = 2.0 * rates.Games;
    const double relievers = rates.Relievers / teamGames;
    const double completeGames = rates.CompleteGames / teamGames;
    const double closerShare = rates.ClosedByCloser / static_cast<double>(std::max(rates.CloseWinsByBullpen, 1));
    const double pinchHitters = rates.PinchHitters / teamGames;
    const double pinchRunners = rates.PinchRunners / teamGames;
    const double steals = rates.StealAttempts / teamGames;
    const double stealSuccess = rates.StolenBases / static_cast<double>(std::max(rates.StealAttempts, 1));
    const double sacrifices = rates.SacrificeBunts / teamGames;
    const double injuries = rates.Injuries / static_cast<double>(rates.Games);
    std::printf("per team-game: relievers %.2f, complete games %.3f, pinch hitters %.2f, pinch runners %.3f, "
                "steal attempts %.2f (%.0f%% safe), sacrifices %.3f, bunts %.3f; closer finishes %.0f%% of close "
                "bullpen wins; injuries per game %.3f; extra innings %d\n",
                relievers, completeGames, pinchHitters, pinchRunners, steals, 100 * stealSuccess, sacrifices,
                rates.BuntAttempts / teamGames, 100 * closerShare, injuries, rates.ExtraInningGames);

    // The modern era of the shipped league: bullpens used very often, pinch
    // hitters often, bunts and the hit and run not often.
    EXPECT_GE(relievers, 1.2);
    EXPECT_LE(relievers, 3.5);
    EXPECT_LE(completeGames, 0.15);
    EXPECT_GE(closerShare, 0.4);
    EXPECT_GE(pinchHitters, 0.3);
    EXPECT_LE(pinchHitters, 3.0);
    EXPECT_GE(pinchRunners, 0.02);
    EXPECT_LE(pinchRunners, 0.6);
    EXPECT_GE(steals, 0.3);
    EXPECT_LE(steals, 2.0);
    EXPECT_GE(stealSuccess, 0.55);
    EXPECT_LE(stealSuccess, 0.85);
    EXPECT_GE(sacrifices, 0.03);
    EXPECT_LE(sacrifices, 0.6);
    // Injuries happened, so the lineup checks above saw hurt players leave.
    EXPECT_GT(rates.Injuries, 0);
    EXPECT_LE(injuries, 0.5);

    // The league's norms against what its real rosters do.
    const double normPa = g_League.NormPlateAppearances, normAb = g_League.NormAtBats;
    const double average = Ratio(batting.Hits, batting.AtBats, g_League.NormHits, normAb);
    const double doubles = Ratio(batting.Doubles, batting.AtBats, g_League.NormDoubles, normAb);
    const double triples = Ratio(batting.Triples, batting.AtBats, g_League.NormTriples, normAb);
    const double homeRuns = Ratio(batting.HomeRuns, batting.AtBats, g_League.NormHomeRuns, normAb);
    const double strikeouts = Ratio(batting.Strikeouts, batting.AtBats, g_League.NormStrikeouts, normAb);
    const double walks = Ratio(batting.Walks, batting.PlateAppearances, g_League.NormWalks, normPa);
    const double hitByPitch = Ratio(batting.HitByPitch, batting.PlateAppearances, g_League.NormHitByPitch, normPa);
    const double runs = batting.Runs / teamGames;
    const double homeWins = rates.HomeWins / static_cast<double>(rates.Games);
    std::printf("against the norms: AVG %.3f 2B %.3f 3B %.3f HR %.3f K %.3f BB %.3f HBP %.3f; R/G %.2f; home "
                "teams win %.3f\n",
                average, doubles, triples, homeRuns, strikeouts, walks, hitByPitch, runs, homeWins);
    // Each outcome comes out near batter rate x pitcher rate / norm averaged
    // over the plate appearances, and the league's norms are measured so that
    // this is the norm: every batter and pitcher weighted by the playing time
    // the computer managers give him (shares measured from play). What stays
    // above the norms is the game's own play outside the matchup:
    // - walks: intentional walks (about 0.007 of the plate appearances, 7 %
    //   of the norm) come on top of the matchup's walks, and the few pitched
    //   around or by tired pitchers add a little more;
    // - average: hits of balls in play (infield and bunt hits) and the count
    //   (x1.2 with two or three balls) add a few per cent; the kinds of hit
    //   are counted per at-bat, so doubles and home runs carry the same excess
    //   (the ballparks add about half a per cent to home runs per hit).
    // A few hundred games leave a few per cent of chance (home runs about 4 %,
    // triples and hit batsmen, the rarest outcomes, up to a tenth; the hot and
    // cold form of every game adds to it).
    EXPECT_NEAR(average, 1.03, 0.04);
    EXPECT_NEAR(doubles, 1.02, 0.08);
    EXPECT_NEAR(triples, 1.0, 0.17);
    EXPECT_NEAR(homeRuns, 1.05, 0.1);
    EXPECT_NEAR(strikeouts, 1.0, 0.06);
    EXPECT_NEAR(walks, 1.09, 0.06);
    EXPECT_NEAR(hitByPitch, 0.97, 0.12);
    EXPECT_GE(runs, 4.0);
    EXPECT_LE(runs, 5.8);
    // The plate-appearance model has no home advantage: home teams win about half.
    EXPECT_NEAR(homeWins, 0.5, 0.08);
}

} // namespace
