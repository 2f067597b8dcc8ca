// The forgery sweep's judges (ForgeryJudges.h) on small records: each flags
// a record no game of the engine leaves and passes the engine's own beside
// it. A judge looser than the import would let the sweep call a forgery
// the import took fine.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

#include "game/GameConstants.h"
#include "game/GameFinances.h"
#include "game/InGameInjuries.h"
#include "game/InjuryTable.h"
#include "game/PostGame.h"
#include "platform/Random.h"
#include "season/gameimport/ForgeryJudges.h"
#include "season/gameimport/ImportedFieldTable.h"
#include "support/TempFolder.h"

namespace {

using namespace gameimport;

const SRecordField& FieldAt(std::span<const SRecordField> table, std::size_t at) {
    for (const SRecordField& field : table)
        if (at >= field.Begin && at < field.End) return field;
    throw std::runtime_error("no field there");
}

// One forged player and the game around him: the league's record before
// the game, what the honest file gave the league, and what the league took.
struct SPlayerCase {
    const char* Name;
    std::size_t Cell;                                // the forged value's offset in the record
    std::function<void(PlayerRecord&)> Before;       // the league's before the game
    std::function<void(CExportedGameLine&)> Game;    // his game line
    std::function<void(PlayerRecord&)> Taken;        // what the league took (from the honest end)
    bool HomeWon;                                    // he plays for the home side
    bool Passed;
};

bool Judge(const SPlayerCase& c, ForgeryJudge judge, std::string& why) {
    auto before = std::make_unique<PlayerRecord>();
    c.Before(*before);
    SGameResultFile game;
    CExportedGameLine line{};
    line.PlayerId = 7;
    c.Game(line);
    game.Home.Lines.push_back(line);
    game.Trailer.HomeRuns = c.HomeWon ? 3 : 2;
    game.Trailer.AwayRuns = 1 + (c.HomeWon ? 1 : 2);
    auto taken = std::make_unique<PlayerRecord>(*before);
    c.Taken(*taken);
    // The honest file's record and what it gave the league: the forged
    // field another value, so that the judge rules on the value taken.
    const SRecordField& field = FieldAt(PlayerFieldTable(), c.Cell);
    auto honest = std::make_unique<PlayerRecord>(*taken);
    auto* flipped = reinterpret_cast<unsigned char*>(honest.get());
    for (std::size_t at = field.Begin; at < field.End; ++at) flipped[at] = static_cast<unsigned char>(~flipped[at]);
    honest->ThisWeekPitching = before->ThisWeekPitching;
    const auto bytes = [](const std::unique_ptr<PlayerRecord>& r) { return reinterpret_cast<const unsigned char*>(r.get()); };
    const SForgery forgery{false, 0, &field, c.Cell, 0};
    const STakenForgery judged{forgery,
                               {bytes(before), bytes(honest), bytes(taken), bytes(honest), bytes(taken)},
                               game,
                               game,
                               &game.Home.Lines[0]};
    return judge(judged, why);
}

constexpr std::size_t kSeasonPitching = offsetof(PlayerRecord, SeasonPitching);

void AStart(CExportedGameLine& l) {
    l.Pitching.Games = l.Pitching.GamesStarted = 1;
    l.Pitching.BattersFaced = 30;
    l.Pitching.Innings = 9;
}
void ThreeBatters(CExportedGameLine& l) {
    l.Pitching.Games = 1;
    l.Pitching.BattersFaced = 3;
    l.Pitching.Innings = 1;
}
void Batted(CExportedGameLine& l) { l.Batting.PlateAppearances = 4; }
void NoneBefore(PlayerRecord&) {}
// A complete game of quality: his first start.
PlayerRecord& FirstStartWent9(PlayerRecord& r) {
    r.SeasonPitching.GamesStarted = r.SeasonPitching.QualityStarts = r.SeasonPitching.CompleteGames = 1;
    return r;
}

TEST(ForgeryJudges, TheOutcomeJudgeTakesTheGamesEndPercentagesOnlyAsItsRefreshLeavesThem) {
    const std::size_t qs = kSeasonPitching + offsetof(PitchingLine, QualityStartPct);
    const std::size_t cg = kSeasonPitching + offsetof(PitchingLine, CompleteGamePct);
    const SPlayerCase cases[] = {
        {"a quality start in his first start, 0.0 as the league had it", qs, NoneBefore, AStart,
         [](PlayerRecord& r) { FirstStartWent9(r).SeasonPitching.CompleteGamePct = 100.0; }, true, false},
        {"a quality start in his first start, 100.0", qs, NoneBefore, AStart,
         [](PlayerRecord& r) {
             FirstStartWent9(r).SeasonPitching.QualityStartPct = 100.0;
             r.SeasonPitching.CompleteGamePct = 100.0;
         },
         true, true},
        {"a complete game in his first start, 0.0 as the league had it", cg, NoneBefore, AStart,
         [](PlayerRecord& r) { FirstStartWent9(r).SeasonPitching.QualityStartPct = 100.0; }, true, false},
        {"a complete game in his first start, 100.0", cg, NoneBefore, AStart,
         [](PlayerRecord& r) {
             FirstStartWent9(r).SeasonPitching.CompleteGamePct = 100.0;
             r.SeasonPitching.QualityStartPct = 100.0;
         },
         true, true},
        {"a batter's quality-start percentage as it stood", qs,
         [](PlayerRecord& r) {
             r.SeasonPitching.GamesStarted = 2;
             r.SeasonPitching.QualityStartPct = 0.0;  // stale: no game of his refreshed it yet
         },
         Batted, [](PlayerRecord&) {}, true, true},
        {"a batter's quality-start percentage refreshed", qs,
         [](PlayerRecord& r) { r.SeasonPitching.GamesStarted = 2; }, Batted,
         [](PlayerRecord& r) { r.SeasonPitching.QualityStartPct = 0.5; }, true, false},
    };
    for (const SPlayerCase& c : cases) {
        std::string why;
        EXPECT_EQ(Judge(c, JudgeOutcomeForgery, why), c.Passed) << c.Name << ": " << why;
    }
}

TEST(ForgeryJudges, TheRuleJudgeHoldsPitchesAndHoldsToTheEnginesRules) {
    const std::size_t pitches = offsetof(PlayerRecord, PitchesToday);
    const std::size_t holds = kSeasonPitching + offsetof(PitchingLine, Holds);
    const auto pitched = [](int count) {
        return [count](PlayerRecord& r) { r.PitchesToday = static_cast<std::uint8_t>(count); };
    };
    const auto held = [](PlayerRecord& r) { ++r.SeasonPitching.Holds; };
    const SPlayerCase cases[] = {
        {"a reliever's 0 pitches to 3 batters, no walk, no strikeout", pitches, NoneBefore, ThreeBatters,
         pitched(0), true, false},
        {"a reliever's 1 pitch to 3 batters, no walk, no strikeout", pitches, NoneBefore, ThreeBatters, pitched(1),
         true, false},
        // His first batter came with two strikes and bunted.
        {"a reliever's 2 pitches to 3 batters, no walk, no strikeout", pitches, NoneBefore, ThreeBatters, pitched(2),
         true, true},
        {"a reliever's 2 pitches to 3 batters, one of them hit", pitches, NoneBefore,
         [](CExportedGameLine& l) {
             ThreeBatters(l);
             l.Pitching.HitBatsmen = 1;
         },
         pitched(2), true, true},
        {"a reliever's 2 pitches to 3 batters, all hit by a pitch", pitches, NoneBefore,
         [](CExportedGameLine& l) {
             ThreeBatters(l);
             l.Pitching.HitBatsmen = 3;
         },
         pitched(2), true, false},
        // Three balls taken over: the walk's fourth and the others' one each.
        {"a reliever's 3 pitches to 3 batters, one walked", pitches, NoneBefore,
         [](CExportedGameLine& l) {
             ThreeBatters(l);
             l.Pitching.Walks = 1;
         },
         pitched(3), true, true},
        {"a reliever's 2 pitches to 3 batters, one walked", pitches, NoneBefore,
         [](CExportedGameLine& l) {
             ThreeBatters(l);
             l.Pitching.Walks = 1;
         },
         pitched(2), true, false},
        // Two strikes taken over: the strikeout's third and the others' one each.
        {"a reliever's 3 pitches to 3 batters, one struck out", pitches, NoneBefore,
         [](CExportedGameLine& l) {
             ThreeBatters(l);
             l.Pitching.Strikeouts = 1;
         },
         pitched(3), true, true},
        {"a reliever's 2 pitches to 3 batters, one struck out", pitches, NoneBefore,
         [](CExportedGameLine& l) {
             ThreeBatters(l);
             l.Pitching.Strikeouts = 1;
         },
         pitched(2), true, false},
        {"a batter's pitches today", pitches, NoneBefore, Batted, pitched(1), true, false},
        {"a hold for a reliever of the winning side", holds, NoneBefore, ThreeBatters, held, true, true},
        {"a hold for a reliever of the losing side", holds, NoneBefore, ThreeBatters, held, false, false},
    };
    for (const SPlayerCase& c : cases) {
        std::string why;
        EXPECT_EQ(Judge(c, JudgeRuleForgery, why), c.Passed) << c.Name << ": " << why;
    }
}

// An injury of the game is the engine's only for one whose part in the game
// (his game line, his record's change) the play type strikes: in the
// regular season his fielding lines show a catch, a throw and the catcher's
// play; in the postseason, which books none, one who ends the game off the
// field without playing hurt made no play in the field.
class ForgeryJudgesInjury : public ::testing::Test {
protected:
    // Two types, out (no loss) for any days, that follow every cause, and
    // one of a catch that may be played hurt.
    void SetUp() override {
        WriteWholeFile(folder_.File("injury.txt"), "Injury,Loss,Fewest,Most,C1,C2,C3,C4,C5,\n"
                                                   "strain,0,1,255,1,2,3,4,5,\n"
                                                   "sprain,0,1,255,6,7,8,0,0,\n"
                                                   "bruise,10,1,255,2,0,0,0,0,\n");
        LoadInjuryTableFrom(folder_.File("injury.txt"));
        ASSERT_EQ(g_InjuryTypes.GetSize(), 3);
    }
    void TearDown() override { g_InjuryTypes.DeleteAll(); }
    TempFolder folder_;
};

TEST_F(ForgeryJudgesInjury, TheOutcomeJudgeTakesAnInjuryOnlyForAPartItsPlayStrikes) {
    const std::size_t days = offsetof(PlayerRecord, InjuryDays);
    const auto pitcher = [](PlayerRecord& r) { r.IsPitcher = 1; };
    // His record as the game leaves it, hurt on the play type (out, or
    // playing hurt).
    const auto hurt = [](int playType, std::function<void(PlayerRecord&)> game, bool playingHurt = false) {
        return [=](PlayerRecord& r) {
            game(r);
            // Every draw at one value, its lowest first (the judge's walk
            // through the draws meets it first): the generator's stay as they were.
            for (const int draw : {0, plat::kRandomMax / 4, plat::kRandomMax / 2, plat::kRandomMax}) {
                CPlayer p;
                p.Body() = r;
                CConstantDraws draws(draw);
                const plat::ScopedDrawSource source(draws);
                if (!InjurePlayer(p, playType)) continue;
                if ((p.PlayingHurt != 0) != playingHurt) continue;
                r = p.Body();
                ResetGameStatus(r);
                return;
            }
            throw std::runtime_error("no draw gives it");
        };
    };
    // The regular season's lines: a game in his season line, and what his
    // fielding lines gained.
    const auto season = [](std::function<void(PlayerRecord&)> fielding) {
        return [=](PlayerRecord& r) {
            ++r.SeasonBatting.Games;
            fielding(r);
        };
    };
    const auto startedAt = [](int pos) {
        return [=](PlayerRecord& r) {
            ++r.SeasonBatting.GamesStarted;
            FieldingLine& f = r.FieldingByPosition[pos];
            ++f.Games;
            ++f.GamesStarted;
            f.Innings = 9;
            ++f.Putouts;
            ++f.TotalChances;
            r.GamePosition = static_cast<std::uint8_t>(pos);
        };
    };
    const auto assistAt = [](int pos) {
        return [=](PlayerRecord& r) {
            FieldingLine& f = r.FieldingByPosition[pos];
            ++f.Games;
            f.Innings = 9;
            ++f.Assists;
            ++f.TotalChances;
            r.GamePosition = static_cast<std::uint8_t>(pos);
        };
    };
    const auto cameInToField = [](PlayerRecord& r) {
        FieldingLine& f = r.FieldingByPosition[POS_SHORTSTOP];
        ++f.Games;
        f.Innings = 1;
        r.GamePosition = POS_SHORTSTOP;
    };
    const auto pinchHit = [](PlayerRecord& r) { r.GamePosition = POS_PINCH_HITTER; };
    // The postseason's: no fielding lines, his end position.
    const auto postseasonAt = [](int pos) {
        return [=](PlayerRecord& r) { r.GamePosition = static_cast<std::uint8_t>(pos); };
    };
    const auto hitAllowed = [](int hits) {
        return [=](CExportedGameLine& l) {
            ThreeBatters(l);
            l.Pitching.Hits = static_cast<std::uint16_t>(hits);
        };
    };
    // Hits allowed, each for extra bases: a double and a home run.
    const auto extraBaseHitsAllowed = [](CExportedGameLine& l) {
        ThreeBatters(l);
        l.Pitching.Hits = 2;
        l.Pitching.Doubles = 1;
        l.Pitching.HomeRuns = 1;
    };
    const auto asPitcher = [](PlayerRecord& r) {
        ++r.SeasonBatting.Games;
        ++r.SeasonPitching.Games;
        r.GamePosition = POS_PITCHER;
    };
    const auto noLine = [](CExportedGameLine&) {};
    // His game line, which records the injury of the play type.
    const auto injuredOn = [](int playType, std::function<void(CExportedGameLine&)> game) {
        return [=](CExportedGameLine& l) {
            game(l);
            l.InjuredInGame = 1;
            l.InjuryCause = playType;
        };
    };
    const auto hitByPitch = [](CExportedGameLine& l) {
        Batted(l);
        l.Batting.HitByPitch = 1;
    };
    const SPlayerCase cases[] = {
        {"a throw injury to a first baseman with an assist", days, NoneBefore, injuredOn(INJURY_THROWING, Batted),
         hurt(INJURY_THROWING, season(assistAt(POS_FIRST_BASE))), true, false},
        {"a throw injury to a shortstop with an assist", days, NoneBefore, injuredOn(INJURY_THROWING, Batted),
         hurt(INJURY_THROWING, season(assistAt(POS_SHORTSTOP))), true, true},
        {"a hit-by-pitch injury to a batter not hit", days, NoneBefore, injuredOn(INJURY_HIT_BY_PITCH, Batted),
         hurt(INJURY_HIT_BY_PITCH, season(startedAt(POS_SHORTSTOP))), true, false},
        {"a hit-by-pitch injury to a batter hit", days, NoneBefore, injuredOn(INJURY_HIT_BY_PITCH, hitByPitch),
         hurt(INJURY_HIT_BY_PITCH, season(startedAt(POS_SHORTSTOP))), true, true},
        {"a running injury to a starter who batted", days, NoneBefore, injuredOn(INJURY_RUNNING_BASES, Batted),
         hurt(INJURY_RUNNING_BASES, season(startedAt(POS_SHORTSTOP))), true, true},
        {"a postseason catch injury played hurt by the designated hitter", days, NoneBefore,
         injuredOn(INJURY_MAKING_CATCH, Batted), hurt(INJURY_MAKING_CATCH, postseasonAt(POS_DH), true), true, true},
        {"a catch injury to a pinch hitter who never took the field", days, NoneBefore, injuredOn(INJURY_MAKING_CATCH, Batted), hurt(INJURY_MAKING_CATCH, season(pinchHit)), true, false},
        {"a catch injury to a fielder who made a putout", days, NoneBefore, injuredOn(INJURY_MAKING_CATCH, Batted), hurt(INJURY_MAKING_CATCH, season(startedAt(POS_LEFT_FIELD))), true, true},
        {"a running injury to a defensive substitute without a plate appearance", days, NoneBefore, injuredOn(INJURY_RUNNING_BASES, noLine), hurt(INJURY_RUNNING_BASES, season(cameInToField)), true, false},
        {"a running injury to one who came in to run", days, NoneBefore, injuredOn(INJURY_RUNNING_BASES, noLine), hurt(INJURY_RUNNING_BASES, season([](PlayerRecord& r) { r.GamePosition = POS_PINCH_RUNNER; })), true, true},
        {"a line drive at a reliever who allowed no hit", days, pitcher, injuredOn(INJURY_LINE_DRIVE, hitAllowed(0)), hurt(INJURY_LINE_DRIVE, asPitcher), true, false},
        {"a line drive at a reliever who allowed a hit", days, pitcher, injuredOn(INJURY_LINE_DRIVE, hitAllowed(1)), hurt(INJURY_LINE_DRIVE, asPitcher), true, true},
        {"a line drive at a reliever whose hits allowed all went for extra bases", days, pitcher, injuredOn(INJURY_LINE_DRIVE, extraBaseHitsAllowed), hurt(INJURY_LINE_DRIVE, asPitcher), true, false},
        {"a collision at home for a fielder who is not the catcher", days, NoneBefore, injuredOn(INJURY_HOME_COLLISION, Batted), hurt(INJURY_HOME_COLLISION, season(startedAt(POS_SHORTSTOP))), true, false},
        {"a collision at home for the catcher", days, NoneBefore, injuredOn(INJURY_HOME_COLLISION, Batted), hurt(INJURY_HOME_COLLISION, season(startedAt(POS_CATCHER))), true, true},
        {"a stealing injury", days, NoneBefore, injuredOn(INJURY_STEALING, Batted), hurt(INJURY_STEALING, season(startedAt(POS_SHORTSTOP))), true, false},
        {"a pitching injury to a pitcher who only batted", days, pitcher, injuredOn(INJURY_PITCHING, Batted),
         hurt(INJURY_PITCHING, season(pinchHit)), true, false},
        {"a pitcher's injury pitching", days, pitcher, injuredOn(INJURY_PITCHING, hitAllowed(0)), hurt(INJURY_PITCHING, asPitcher), true, true},
        {"a postseason catch injury to the designated hitter", days, NoneBefore, injuredOn(INJURY_MAKING_CATCH, Batted), hurt(INJURY_MAKING_CATCH, postseasonAt(POS_DH)), true, false},
        {"a postseason catch injury to a pinch hitter", days, NoneBefore, injuredOn(INJURY_MAKING_CATCH, Batted), hurt(INJURY_MAKING_CATCH, postseasonAt(POS_PINCH_HITTER)), true, false},
        {"a postseason catch injury to a left fielder", days, NoneBefore, injuredOn(INJURY_MAKING_CATCH, Batted), hurt(INJURY_MAKING_CATCH, postseasonAt(POS_LEFT_FIELD)), true, true},
        {"a postseason collision at home for a shortstop", days, NoneBefore, injuredOn(INJURY_HOME_COLLISION, Batted), hurt(INJURY_HOME_COLLISION, postseasonAt(POS_SHORTSTOP)), true, true},
    };
    for (const SPlayerCase& c : cases) {
        std::string why;
        EXPECT_EQ(Judge(c, JudgeOutcomeForgery, why), c.Passed) << c.Name << ": " << why;
    }
}

// Each of the game's money fields is one draw's share of it: broadcasting
// as much as merchandising.
TEST(ForgeryJudges, TheOutcomeJudgeTakesEachFieldOfMoneyOnlyAsADrawGivesIt) {
    struct SCase {
        const char* Name;
        std::size_t Cell;
        std::int32_t Taken;
        bool Passed;
    };
    // Last year's revenues of 0: a share is 2500 less the draw, 1..5000.
    const SCase cases[] = {
        {"merchandising of draw 500", offsetof(CTeamRecord, MerchandisingRevenue), 2000, true},
        {"merchandising no draw gives", offsetof(CTeamRecord, MerchandisingRevenue), 9000, false},
        {"broadcasting of draw 500", offsetof(CTeamRecord, BroadcastingRevenue), 2000, true},
        {"broadcasting no draw gives", offsetof(CTeamRecord, BroadcastingRevenue), 9000, false},
    };
    for (const SCase& c : cases) {
        auto before = std::make_unique<CTeamRecord>();
        auto honest = std::make_unique<CTeamRecord>();
        honest->MerchandisingRevenue = MerchandisingShare(*before, 1);
        honest->BroadcastingRevenue = BroadcastingShare(*before, 1);
        auto taken = std::make_unique<CTeamRecord>(*honest);
        std::memcpy(reinterpret_cast<unsigned char*>(taken.get()) + c.Cell, &c.Taken, sizeof c.Taken);
        const auto bytes = [](const std::unique_ptr<CTeamRecord>& r) { return reinterpret_cast<const unsigned char*>(r.get()); };
        const SForgery forgery{true, 0, &FieldAt(TeamFieldTable(), c.Cell), c.Cell, 0};
        const SGameResultFile game;
        const STakenForgery judged{
            forgery, {bytes(before), bytes(honest), bytes(taken), bytes(honest), bytes(taken)}, game, game, nullptr};
        std::string why;
        EXPECT_EQ(JudgeOutcomeForgery(judged, why), c.Passed) << c.Name << ": " << why;
    }
}

} // namespace
