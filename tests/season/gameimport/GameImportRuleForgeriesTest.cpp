// The fields of an imported game that its lines fix, or that no game
// writes: a real exported game, edited one forgery a row (innings as a
// starter, the stored rates of a player without a plate appearance, the game
// position, career highs above the game's,
// a split line against a hand that could not have faced him so often, a
// stolen base claimed as a double steal's second runner, a game-log entry
// of no lineup spot), is refused naming the player or team and the field,
// with every league file as it was; the engine-shaped values beside them
// are taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/stats/GameEndSteps.h"
#include "season/gameimport/GameImportFixture.h"
#include "season/gameimport/ImportedSplits.h"

namespace {

using namespace gameimport;

const PlayerRecord& Own(int id) { return g_Players[id - 1]->Body(); }

bool PitchedIn(const CExportedGameLine& l) {
    return l.Pitching.Games > 0 || l.Pitching.BattersFaced > 0 || l.Pitching.Innings > 0 || l.Pitching.Thirds > 0;
}

SFilePlayer Starter(SGameResultFile& f) {
    return FindPlayer(f, [](const CExportedGameLine& l) { return l.Pitching.GamesStarted > 0; });
}
SFilePlayer Reliever(SGameResultFile& f) {
    return FindPlayer(f, [](const CExportedGameLine& l) { return PitchedIn(l) && l.Pitching.GamesStarted == 0; });
}
// A pitcher who never came to the plate.
SFilePlayer PitcherWhoNeverBatted(SGameResultFile& f) {
    return FindPlayer(f, [](const CExportedGameLine& l) {
        return PitchedIn(l) && l.Batting.PlateAppearances == 0 && Own(l.PlayerId).SeasonBatting.PlateAppearances == 0;
    });
}
SFilePlayer BatterWhoDidNotPitch(SGameResultFile& f) {
    return FindPlayer(f, [](const CExportedGameLine& l) { return l.Batting.PlateAppearances > 0 && !PitchedIn(l); });
}

// The runner of a stolen base the week line took (not a steal of third).
SFilePlayer RunnerWhoStoleSecond(SGameResultFile& f) {
    return FindPlayer(f, [&](const CExportedGameLine& l) {
        for (SExportedTeam* side : {&f.Away, &f.Home})
            for (std::size_t i = 0; i < side->Lines.size(); ++i)
                if (side->Lines[i].PlayerId == l.PlayerId)
                    return side->Players[i].ThisWeekBatting.StolenBases != Own(l.PlayerId).ThisWeekBatting.StolenBases;
        return false;
    });
}

// Takes one of his stolen bases out of every line but the game line and the
// season's, as if it had been a double steal's second runner's.
void AsTrailingRunner(SFilePlayer p, bool home) {
    PlayerRecord& b = p.Body;
    const PlayerRecord& own = Own(p.Line.PlayerId);
    const auto lessOne = [&](SplitBattingLine& line, const SplitBattingLine& before) {
        if (line.StolenBases != before.StolenBases) AddTo(line.StolenBases, -1);
    };
    lessOne(b.ThisWeekBatting, own.ThisWeekBatting);
    lessOne(b.MonthBatting[LeagueMonthIndex()], own.MonthBatting[LeagueMonthIndex()]);
    lessOne(home ? b.HomeBatting : b.AwayBatting, home ? own.HomeBatting : own.AwayBatting);
    if (b.BattingVsLeft.StolenBases != own.BattingVsLeft.StolenBases)
        lessOne(b.BattingVsLeft, own.BattingVsLeft);
    else
        lessOne(b.BattingVsRight, own.BattingVsRight);
    const int week = b.ThisWeekBatting.StolenBases - own.ThisWeekBatting.StolenBases;
    for (auto line : {&PlayerRecord::PinchHittingBatting, &PlayerRecord::CloseLateBatting})
        if ((b.*line).StolenBases - (own.*line).StolenBases > week) AddTo((b.*line).StolenBases, -1);
}

bool IsHome(SGameResultFile& f, int id) {
    for (const CExportedGameLine& l : f.Home.Lines)
        if (l.PlayerId == id) return true;
    return false;
}

// The counts a pitcher allows by the batter's side, summed over the other
// side's batters who take that side against his hand.
struct SSideCounts {
    int Walks = 0, HitByPitch = 0, Doubles = 0, Triples = 0, HomeRuns = 0;
};
SSideCounts BattersTaking(const SExportedTeam& batters, std::uint8_t throws, bool left) {
    SSideCounts sum;
    for (std::size_t i = 0; i < batters.Lines.size(); ++i) {
        const std::uint8_t bats = batters.Players[i].Bats;
        const bool batsLeft = bats == 'L' || (bats == 'S' && throws == 'R');
        if (batsLeft != left) continue;
        const SplitBattingLine& b = batters.Lines[i].Batting;
        sum.Walks += b.Walks;
        sum.HitByPitch += b.HitByPitch;
        sum.Doubles += b.Doubles;
        sum.Triples += b.Triples;
        sum.HomeRuns += b.HomeRuns;
    }
    return sum;
}

// A pitcher whose whole game could go to one side's line as far as the
// hands that batted go (some batter took that side), but not as far as what
// they did: he allowed more walks, hit batsmen or extra-base hits than the
// batters of that side had (the least such excess, so that a bound one too
// loose lets it through). Moves his whole game there, its rates refreshed
// as the engine refreshes them.
bool WholeGameToOneSide(SGameResultFile& f, bool left) {
    PlayerRecord* chosen = nullptr;
    const SplitPitchingLine* chosenLine = nullptr;
    bool chosenHome = false;
    int leastExcess = 0;
    for (bool homePitcher : {true, false}) {
        SExportedTeam& side = homePitcher ? f.Home : f.Away;
        const SExportedTeam& other = homePitcher ? f.Away : f.Home;
        for (std::size_t i = 0; i < side.Lines.size(); ++i) {
            const SplitPitchingLine& g = side.Lines[i].Pitching;
            if (!PitchedIn(side.Lines[i])) continue;
            PlayerRecord& b = side.Players[i];
            bool taken = false;
            for (std::size_t k = 0; k < other.Lines.size(); ++k) {
                const std::uint8_t bats = other.Players[k].Bats;
                const bool batsLeft = bats == 'L' || (bats == 'S' && b.Throws == 'R');
                taken = taken || (other.Lines[k].Batting.PlateAppearances > 0 && batsLeft == left);
            }
            const SSideCounts most = BattersTaking(other, b.Throws, left);
            const int excess = std::max({g.Walks - most.Walks, g.HitBatsmen - most.HitByPitch, g.Doubles - most.Doubles,
                                         g.Triples - most.Triples, g.HomeRuns - most.HomeRuns});
            if (!taken || excess <= 0 || (chosen && excess >= leastExcess)) continue;
            chosen = &b;
            chosenLine = &g;
            chosenHome = homePitcher;
            leastExcess = excess;
        }
    }
    if (!chosen) return false;
    PlayerRecord& b = *chosen;
    const SplitPitchingLine& g = *chosenLine;
    const PlayerRecord& own = Own(b.PlayerId);
    SplitPitchingLine& to = left ? b.PitchingVsLeft : b.PitchingVsRight;
    SplitPitchingLine& from = left ? b.PitchingVsRight : b.PitchingVsLeft;
    const SplitPitchingLine& ownTo = left ? own.PitchingVsLeft : own.PitchingVsRight;
    const SplitPitchingLine& ownFrom = left ? own.PitchingVsRight : own.PitchingVsLeft;
    const std::uint8_t drivenTo = static_cast<std::uint8_t>(to.RunsBattedIn - ownTo.RunsBattedIn);
    const std::uint8_t drivenFrom = static_cast<std::uint8_t>(from.RunsBattedIn - ownFrom.RunsBattedIn);
    to = ownTo;
    from = ownFrom;
    AddTo(to.BattersFaced, g.BattersFaced);
    AddTo(to.AtBats, g.AtBats);
    AddTo(to.Hits, g.Hits);
    AddTo(to.Doubles, g.Doubles);
    AddTo(to.Triples, g.Triples);
    AddTo(to.HomeRuns, g.HomeRuns);
    AddTo(to.Runs, g.Runs);
    AddTo(to.EarnedRuns, g.EarnedRuns);
    AddTo(to.Walks, g.Walks);
    AddTo(to.Strikeouts, g.Strikeouts);
    AddTo(to.HitBatsmen, g.HitBatsmen);
    AddTo(to.WildPitches, g.WildPitches);
    AddTo(to.Balks, g.Balks);
    AddTo(to.RunsBattedIn, drivenTo);
    AddTo(from.RunsBattedIn, drivenFrom);
    CPlayer refreshed;
    refreshed.Body() = b;
    RefreshPitchingAverages(refreshed, chosenHome);
    b = refreshed.Body();
    return true;
}

struct SRuleForgery {
    const char* Name;
    std::function<void(SGameResultFile&)> Forge;
    const char* Refusal;
};

const std::vector<SRuleForgery>& Forgeries() {
    static const std::vector<SRuleForgery> rows = {
        {"an inning as a starter more for the starter",
         [](SGameResultFile& f) { AddTo(Starter(f).Body.SeasonPitching.StarterInnings, 1); },
         "other season pitching: innings as a starter than the game"},
        {"30 innings as a starter for a reliever",
         [](SGameResultFile& f) { AddTo(Reliever(f).Body.SeasonPitching.StarterInnings, 30); },
         "other season pitching: innings as a starter than the game"},
        {"an on-base percentage of 1e300 for a pitcher who never batted",
         [](SGameResultFile& f) { PitcherWhoNeverBatted(f).Body.SeasonBatting.OnBasePct = 1e300; },
         "other season batting: on-base percentage than the game"},
        {"an OPS of NaN for a pitcher who never batted",
         [](SGameResultFile& f) {
             PitcherWhoNeverBatted(f).Body.SeasonBatting.Ops = std::numeric_limits<double>::quiet_NaN();
         },
         "other season batting: OPS than the game"},
        {"runs created per 27 outs of 1e300 for a pitcher who never batted",
         [](SGameResultFile& f) { PitcherWhoNeverBatted(f).Body.SeasonBatting.RunsCreatedPer27 = 1e300; },
         "other season batting: runs created per 27 outs than the game"},
        {"a total average of a refresh that saw 65,535 at bats",
         [](SGameResultFile& f) { PitcherWhoNeverBatted(f).Body.SeasonBatting.TotalAverage = 1.0 / 65535; },
         "other season batting: total average than the game"},
        {"a game position of 250", [](SGameResultFile& f) { Batter(f).Body.GamePosition = 250; },
         "other game position than the game"},
        {"a game position of 255", [](SGameResultFile& f) { Starter(f).Body.GamePosition = 255; },
         "other game position than the game"},
        {"a game position of 0 for a player who played", [](SGameResultFile& f) { Starter(f).Body.GamePosition = 0; },
         "other game position than the game"},
        {"a pitcher's hits in a game one above the game's",
         [](SGameResultFile& f) {
             PlayerRecord& b = PitcherWhoNeverBatted(f).Body;
             b.MostHitsInGame = static_cast<std::uint8_t>(Own(b.PlayerId).MostHitsInGame + 1);
         },
         "other career highs than the game"},
        {"a batter's strikeouts in a game one above the game's",
         [](SGameResultFile& f) {
             PlayerRecord& b = BatterWhoDidNotPitch(f).Body;
             b.MostStrikeoutsInGame = static_cast<std::uint8_t>(Own(b.PlayerId).MostStrikeoutsInGame + 1);
         },
         "other career highs than the game"},
        {"a batter's runs in a game one above the game's",
         [](SGameResultFile& f) {
             SFilePlayer p = BatterWhoDidNotPitch(f);
             p.Body.MostRunsInGame =
                 static_cast<std::uint8_t>(std::max<int>(Own(p.Line.PlayerId).MostRunsInGame, p.Line.Batting.Runs) + 1);
         },
         "other career highs than the game"},
        {"a pitcher's whole game against the side whose batters did less",
         [](SGameResultFile& f) {
             if (!WholeGameToOneSide(f, true)) throw std::runtime_error("no pitcher allowed more than lefties did");
         },
         "other pitching splits than the game"},
        {"a pitcher's whole game against right-handed batters who did less",
         [](SGameResultFile& f) {
             if (!WholeGameToOneSide(f, false)) throw std::runtime_error("no pitcher allowed more than righties did");
         },
         "other pitching splits than the game"},
        {"a stolen base of second claimed as a double steal's second runner's",
         [](SGameResultFile& f) {
             SFilePlayer p = RunnerWhoStoleSecond(f);
             AsTrailingRunner(p, IsHome(f, p.Line.PlayerId));
         },
         "other season pitching: steals against than the game"},
        {"a steal against a pitcher more than the runners' week lines took",
         [](SGameResultFile& f) { AddTo(Starter(f).Body.SeasonPitching.StolenBases, 1); },
         "other season pitching: steals against than the game"},
        {"a runner caught stealing against the starter more than the runners' week lines took",
         [](SGameResultFile& f) { AddTo(Starter(f).Body.SeasonPitching.CaughtStealing, 1); },
         "other season pitching: steals against than the game"},
        {"an intentional walk charged to the starter that no batter took",
         [](SGameResultFile& f) { AddTo(Starter(f).Body.SeasonPitching.IntentionalWalks, 1); },
         "other season pitching: counts of single plays than the game"},
        {"a double play charged to the starter that no batter grounded into",
         [](SGameResultFile& f) { AddTo(Starter(f).Body.SeasonPitching.DoublePlays, 1); },
         "other season pitching: counts of single plays than the game"},
        {"a sacrifice fly allowed that no batter hit",
         [](SGameResultFile& f) { AddTo(Starter(f).Body.SeasonPitching.SacrificeFlies, 1); },
         "other season pitching: sacrifices allowed than the game"},
        {"a run batted in against the starter that no batter drove in",
         [](SGameResultFile& f) {
             // In his season line and in the split line that took his others.
             PlayerRecord& b = Starter(f).Body;
             AddTo(b.SeasonPitching.RunsBattedIn, 1);
             const bool left = b.PitchingVsLeft.RunsBattedIn != Own(b.PlayerId).PitchingVsLeft.RunsBattedIn;
             AddTo(left ? b.PitchingVsLeft.RunsBattedIn : b.PitchingVsRight.RunsBattedIn, 1);
         },
         "other season pitching: runs batted in against than the game"},
        {"a single allowed that no batter hit",
         [](SGameResultFile& f) { AddTo(Starter(f).Body.SeasonPitching.Singles, 1); },
         "other season pitching: singles allowed than the game"},
        {"a relief appearance for the starter",
         [](SGameResultFile& f) { AddTo(Starter(f).Body.SeasonPitching.ReliefAppearances, 1); },
         "other season pitching: relief counts than the game"},
        {"a game finished for the starter",
         [](SGameResultFile& f) { AddTo(Starter(f).Body.SeasonPitching.GamesFinished, 1); },
         "other season pitching: counts of single plays than the game"},
        {"run support past his side's runs",
         [](SGameResultFile& f) {
             SFilePlayer p = Starter(f);
             int runs = 0;
             for (const CExportedGameLine& l : (IsHome(f, p.Line.PlayerId) ? f.Home : f.Away).Lines) runs += l.Batting.Runs;
             p.Body.SeasonPitching.RunSupport =
                 static_cast<std::uint16_t>(Own(p.Line.PlayerId).SeasonPitching.RunSupport + runs + 1);
         },
         "other season pitching: run support than the game"},
        {"a passed ball at a position he played other than catcher",
         [](SGameResultFile& f) {
             for (SExportedTeam* side : {&f.Away, &f.Home})
                 for (PlayerRecord& b : side->Players)
                     for (int pos = POS_FIRST_BASE; pos <= POS_RIGHT_FIELD; ++pos)
                         if (b.FieldingByPosition[pos].Games != Own(b.PlayerId).FieldingByPosition[pos].Games) {
                             AddTo(b.FieldingByPosition[pos].PassedBalls, 1);
                             return;
                         }
             throw std::runtime_error("no fielder away from the plate");
         },
         "fielding than the game"},
        {"a steal against a pitcher taken off as if it had been of third",
         [](SGameResultFile& f) {
             for (SExportedTeam* side : {&f.Away, &f.Home})
                 for (PlayerRecord& b : side->Players)
                     if (b.SeasonPitching.StolenBases != Own(b.PlayerId).SeasonPitching.StolenBases) {
                         AddTo(b.SeasonPitching.StolenBases, -1);
                         return;
                     }
             throw std::runtime_error("no steal against a pitcher");
         },
         "other season pitching: steals against than the game"},
        {"a single allowed taken off the starter",
         [](SGameResultFile& f) {
             SFilePlayer p = FindPlayer(f, [](const CExportedGameLine& l) {
                 return l.Pitching.GamesStarted > 0 && l.Pitching.Hits > l.Pitching.Doubles + l.Pitching.Triples + l.Pitching.HomeRuns;
             });
             AddTo(p.Body.SeasonPitching.Singles, -1);
         },
         "other season pitching: singles allowed than the game"},
        {"a batting game-log entry with lineup spot 10",
         [](SGameResultFile& f) {
             PlayerRecord& b = Batter(f).Body;
             b.BattingGameLog[b.BattingGameLogCount - 1].LineupSpot = 10;
         },
         "other batting game log than the game"},
    };
    return rows;
}

class GameImportRuleForgeries : public PlayedGameImportTest {
protected:
    // Imports the file: "" when taken, else the refusal.
    std::string Import(const SGameResultFile& file) {
        WriteFile(played_.Id, FileBytes(file));
        view_.notices.clear();
        if (ImportGameResult(played_.Id, g_League.CurrentDay, false, view_)) return "";
        return view_.notices.empty() ? "refused without a notice" : view_.notices.back();
    }
};

TEST_F(GameImportRuleForgeries, EachIsRefusedByNameWithTheLeagueAsItWas) {
    if (!Loaded()) return;
    WriteFile(played_.Id, played_.File);
    const auto before = LeagueFilesWithoutTheResult();
    for (const SRuleForgery& forgery : Forgeries()) {
        SGameResultFile file = honest_;
        try {
            forgery.Forge(file);
        } catch (const std::exception& e) {
            ADD_FAILURE() << forgery.Name << ": " << e.what();
            continue;
        }
        const std::string notice = Import(file);
        EXPECT_NE(notice, "") << forgery.Name << " was taken";
        EXPECT_NE(notice.find(forgery.Refusal), std::string::npos) << forgery.Name << ": " << notice;
        EXPECT_TRUE(notice.find("player ") != std::string::npos || notice.find("team ") != std::string::npos)
            << forgery.Name << ": " << notice;
        EXPECT_TRUE(LeagueFilesWithoutTheResult() == before) << forgery.Name;
    }
    // The honest file is taken after them all.
    EXPECT_EQ(Import(honest_), "");
}

// What the engine can leave there is taken, and the league holds it.
struct STakenCase {
    const char* Name;
    std::function<int(SGameResultFile&)> Edit;  // the player edited
    std::size_t Offset, Size;                   // the field the league must hold as the file's
};

TEST_F(GameImportRuleForgeries, EngineShapedValuesAreTaken) {
    if (!Loaded()) return;
    const STakenCase cases[] = {
        {"the honest file", [](SGameResultFile& f) { return Starter(f).Line.PlayerId; },
         offsetof(PlayerRecord, SeasonPitching) + offsetof(PitchingLine, StarterInnings), sizeof(std::uint16_t)},
        {"runs batted in in a game one above the game's, as a run taken back leaves it",
         [](SGameResultFile& f) {
             SFilePlayer p = FindPlayer(f, [](const CExportedGameLine& l) {
                 return l.Batting.PlateAppearances > 0 && Own(l.PlayerId).MostRbiInGame <= l.Batting.RunsBattedIn;
             });
             p.Body.MostRbiInGame = static_cast<std::uint8_t>(p.Line.Batting.RunsBattedIn + 1);
             return static_cast<int>(p.Line.PlayerId);
         },
         offsetof(PlayerRecord, MostRbiInGame), 1},
        {"a pinch runner's code as the game position",
         [](SGameResultFile& f) {
             SFilePlayer p = Batter(f);
             p.Body.GamePosition = POS_PINCH_RUNNER;
             return static_cast<int>(p.Line.PlayerId);
         },
         offsetof(PlayerRecord, GamePosition), 1},
    };
    for (const STakenCase& c : cases) {
        SGameResultFile file = honest_;
        const int id = c.Edit(file);
        const PlayerRecord* filed = nullptr;
        for (const SExportedTeam* side : {&file.Away, &file.Home})
            for (const PlayerRecord& body : side->Players)
                if (body.PlayerId == id) filed = &body;
        ASSERT_NE(filed, nullptr) << c.Name;
        EXPECT_EQ(Import(file), "") << c.Name;
        EXPECT_EQ(std::memcmp(reinterpret_cast<const char*>(&Own(id)) + c.Offset,
                              reinterpret_cast<const char*>(filed) + c.Offset, c.Size),
                  0)
            << c.Name;
        Rewind();
    }
}

} // namespace

// ---- The percentages of the game's end, a reliever's pitches, the innings as a starter ----

namespace {

bool StartedAtHome(SGameResultFile& f, const SFilePlayer& p) { return IsHome(f, p.Line.PlayerId); }

// A league line of the starter on which this game moves the percentage
// `rate` of `count`: none of his starts of that kind before when the game
// was one, else every one of them; the file's line the same plus the game,
// its percentages as the end of the game refreshes them, and `rate` filed
// as the league had it when `stale`.
void MovedByTheGame(SFilePlayer p, std::uint8_t PitchingLine::*count, double PitchingLine::*rate, bool stale) {
    PitchingLine& own = g_Players[p.Line.PlayerId - 1]->Body().SeasonPitching;
    PitchingLine& filed = p.Body.SeasonPitching;
    const int inGame = filed.*count - own.*count;
    const int starts = std::max<int>(own.GamesStarted, 1);
    own.GamesStarted = static_cast<std::uint8_t>(starts);
    own.*count = static_cast<std::uint8_t>(inGame > 0 ? 0 : starts);
    own.*rate = own.*count * 100.0 / starts;
    filed.GamesStarted = static_cast<std::uint8_t>(starts + 1);
    filed.*count = static_cast<std::uint8_t>(own.*count + inGame);
    RefreshPercentages(filed);
    if (stale) filed.*rate = own.*rate;
}

// A reliever without a walk who struck a batter out or faced two.
SFilePlayer RelieverWithoutWalks(SGameResultFile& f) {
    return FindPlayer(f, [](const CExportedGameLine& l) {
        const SplitPitchingLine& g = l.Pitching;
        return PitchedIn(l) && g.GamesStarted == 0 && g.Walks == 0 && (g.Strikeouts > 0 || g.BattersFaced >= 2);
    });
}

// A starter who left in the middle of an inning, given two thirds of an
// inning on the league's record before the game: the game's thirds carry
// one inning more, as a starter too, into his season line.
int StarterWithThirdsBefore(SGameResultFile& f) {
    SFilePlayer p = FindPlayer(f, [](const CExportedGameLine& l) {
        return l.Pitching.GamesStarted > 0 && l.Pitching.Thirds > 0;
    });
    PitchingLine& own = g_Players[p.Line.PlayerId - 1]->Body().SeasonPitching;
    PitchingLine& filed = p.Body.SeasonPitching;
    const int outs = 3 * p.Line.Pitching.Innings + p.Line.Pitching.Thirds;
    own.Thirds = 2;
    const int carried = (own.Thirds + outs) / 3;
    filed.Innings = static_cast<std::uint16_t>(own.Innings + carried);
    filed.Thirds = static_cast<std::uint16_t>((own.Thirds + outs) % 3);
    filed.StarterInnings = static_cast<std::uint16_t>(own.StarterInnings + carried);
    // Its rates as the engine refreshes them from those counts.
    CPlayer refreshed;
    refreshed.Body() = p.Body;
    RefreshPitchingAverages(refreshed, StartedAtHome(f, p));
    p.Body = refreshed.Body();
    return p.Line.PlayerId;
}

struct SGameEndCase {
    const char* Name;
    std::function<int(SGameResultFile&)> Edit;  // the file and the league; the player edited
    const char* Refusal;                        // "" when taken
    std::size_t Offset = 0, Size = 0;           // a field the league then holds as the file's
};

constexpr std::size_t kSeasonPitching = offsetof(PlayerRecord, SeasonPitching);

// The end of the game refreshes the quality-start, complete-game and save
// percentages of every pitcher it used, a reliever's too; a reliever's every
// batter costs him a pitch but a bunt's with two strikes he took over; a
// starter's innings carry the thirds on his record. Each forgery is refused by name with
// every league file as it was; each engine value beside it is taken.
TEST_F(GameImportRuleForgeries, TheGamesEndPercentagesAPitchABatterAndTheStartersThirds) {
    if (!Loaded()) return;
    WriteFile(played_.Id, played_.File);
    const auto before = LeagueFilesWithoutTheResult();
    const auto starter = [](bool stale, std::uint8_t PitchingLine::*count, double PitchingLine::*rate) {
        return [=](SGameResultFile& f) {
            SFilePlayer p = Starter(f);
            MovedByTheGame(p, count, rate, stale);
            return static_cast<int>(p.Line.PlayerId);
        };
    };
    // A reliever of two chances to save before the game, one saved, his
    // save percentage left stale at 0; the file's as the end of the game
    // refreshes it from his counts then, or the league's when `stale`.
    const auto relieverSaves = [](bool stale) {
        return [=](SGameResultFile& f) {
            SFilePlayer p = Reliever(f);
            PitchingLine& own = g_Players[p.Line.PlayerId - 1]->Body().SeasonPitching;
            PitchingLine& filed = p.Body.SeasonPitching;
            const int chances = filed.SaveOpportunities - own.SaveOpportunities, saves = filed.Saves - own.Saves;
            own.SaveOpportunities = 2;
            own.Saves = 1;
            own.SavePct = 0.0;
            filed.SaveOpportunities = static_cast<std::uint8_t>(own.SaveOpportunities + chances);
            filed.Saves = static_cast<std::uint8_t>(own.Saves + saves);
            RefreshPercentages(filed);
            if (stale) filed.SavePct = own.SavePct;
            return static_cast<int>(p.Line.PlayerId);
        };
    };
    const auto relieverThrew = [](bool batterShort) {
        return [=](SGameResultFile& f) {
            SFilePlayer p = RelieverWithoutWalks(f);
            // A pitch a batter and two strikes more a strikeout; one batter
            // short of his pitch beside the two strikes of a count he took
            // over (a count taken over spares one batter's strikes, or a
            // bunt's pitch, never both).
            const int own = p.Line.Pitching.BattersFaced + 2 * p.Line.Pitching.Strikeouts;
            p.Body.PitchesToday = static_cast<std::uint8_t>(batterShort ? std::max(own - 3, 0) : own);
            return static_cast<int>(p.Line.PlayerId);
        };
    };
    const SGameEndCase cases[] = {
        {"the league's quality-start percentage", starter(true, &PitchingLine::QualityStarts, &PitchingLine::QualityStartPct),
         "other season pitching: quality-start percentage than the game"},
        {"the quality-start percentage refreshed",
         starter(false, &PitchingLine::QualityStarts, &PitchingLine::QualityStartPct), "",
         kSeasonPitching + offsetof(PitchingLine, QualityStartPct), sizeof(double)},
        {"the league's complete-game percentage",
         starter(true, &PitchingLine::CompleteGames, &PitchingLine::CompleteGamePct),
         "other season pitching: complete-game percentage than the game"},
        {"the complete-game percentage refreshed",
         starter(false, &PitchingLine::CompleteGames, &PitchingLine::CompleteGamePct), "",
         kSeasonPitching + offsetof(PitchingLine, CompleteGamePct), sizeof(double)},
        {"a reliever's stale save percentage", relieverSaves(true),
         "other season pitching: save percentage than the game"},
        {"a reliever's save percentage refreshed", relieverSaves(false), "",
         kSeasonPitching + offsetof(PitchingLine, SavePct), sizeof(double)},
        {"a reliever's pitches a batter short", relieverThrew(true), "other pitch counts of today than the game"},
        {"a reliever's pitches of his own batters", relieverThrew(false), "", offsetof(PlayerRecord, PitchesToday),
         1},
        {"a starter with two thirds of an inning on his record", StarterWithThirdsBefore, "",
         kSeasonPitching + offsetof(PitchingLine, StarterInnings), sizeof(std::uint16_t)},
    };
    for (const SGameEndCase& c : cases) {
        SGameResultFile file = honest_;
        int id = 0;
        try {
            id = c.Edit(file);
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.Name << ": " << e.what();
            Rewind();
            continue;
        }
        const std::string notice = Import(file);
        if (*c.Refusal != '\0') {
            EXPECT_NE(notice.find("player " + std::to_string(id) + " " + c.Refusal), std::string::npos)
                << c.Name << ": " << notice;
            EXPECT_TRUE(LeagueFilesWithoutTheResult() == before) << c.Name;
        } else {
            EXPECT_EQ(notice, "") << c.Name;
            const PlayerRecord* filed = nullptr;
            for (const SExportedTeam* side : {&file.Away, &file.Home})
                for (const PlayerRecord& body : side->Players)
                    if (body.PlayerId == id) filed = &body;
            ASSERT_NE(filed, nullptr) << c.Name;
            EXPECT_EQ(std::memcmp(reinterpret_cast<const char*>(&Own(id)) + c.Offset,
                                  reinterpret_cast<const char*>(filed) + c.Offset, c.Size),
                      0)
                << c.Name;
        }
        Rewind();
    }
}

// A postseason game leaves the season counts alone, but its end refreshes
// the season percentages of every pitcher it used, beside the rates each of
// his plays refreshes: a league whose complete-game percentages (one of two
// starts, 0.0) and earned run averages stand stale takes the engine's
// refreshed ones from a postseason game.
TEST_F(GameImportTest, APostseasonGameRefreshesTheSeasonPercentagesOfItsPitchers) {
    if (!Loaded()) return;
    ASSERT_NO_FATAL_FAILURE(PlayOnToThePostseason());
    for (int id = 1; id <= g_Players.GetSize(); ++id) {
        PitchingLine& season = g_Players[id - 1]->SeasonPitching;
        season.GamesStarted = 2;
        season.CompleteGames = 1;
        season.CompleteGamePct = 0.0;
        season.Innings = static_cast<std::uint16_t>(season.Innings + 9);
        season.Era = 99.0;
    }
    ASSERT_TRUE(CommitLeague());
    KeepAsRewindPoint();
    const SPlayedGame played = PlayAndRewind();
    ASSERT_GT(played.Id, 0);
    SGameResultFile file;
    ASSERT_TRUE(ParseGameResultFile(played.File, file));
    const SFilePlayer pitcher = FindPlayer(file, [](const CExportedGameLine& l) { return PitchedIn(l); });
    ASSERT_EQ(pitcher.Body.SeasonPitching.CompleteGamePct, 50.0);
    ASSERT_NE(pitcher.Body.SeasonPitching.Era, 99.0);
    WriteFile(played.Id, played.File);
    view_.notices.clear();
    EXPECT_TRUE(ImportGameResult(played.Id, g_League.CurrentDay, false, view_))
        << (view_.notices.empty() ? "" : view_.notices.back());
    EXPECT_EQ(Own(pitcher.Line.PlayerId).SeasonPitching.CompleteGamePct, 50.0);
}

} // namespace
