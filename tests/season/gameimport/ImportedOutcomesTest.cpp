// The engine's outcomes an imported player may carry (season/gameimport/ImportedOutcomes.h),
// on small records: a stale rate is taken only as the league had it or as a
// refresh during or at the end of the game left it; a game status only as
// the game's own reset leaves it (game/PostGame.h: ResetGameStatus).
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "game/GameConstants.h"
#include "game/InGameInjuries.h"
#include "game/InjuryTable.h"
#include "records/Player.h"
#include "season/gameimport/ForgeryJudges.h"
#include "season/gameimport/ImportedFieldTable.h"
#include "season/gameimport/ImportedOutcomes.h"
#include "season/gameimport/ImportedStaleRates.h"

namespace {

struct SPitchingRateCase {
    const char* Name;
    int RunsBefore, InningsBefore;  // run support and innings as a starter before the game
    int Runs, Innings;              // and after it
    double Filed;                   // the file's run support per nine innings
    bool Taken;
};

TEST(ImportedOutcomes, RunSupportPerNineOnlyAsAPlayOfTheGameLeftIt) {
    const SPitchingRateCase cases[] = {
        {"as the league had it", 2, 3, 2, 4, 6.0, true},
        // No run this game, but a play at bat after his fourth inning refreshed it.
        {"the runs before the game over a later inning", 2, 3, 2, 4, 2 * 9.0 / 4, true},
        {"a run of the game over the innings then", 2, 3, 4, 5, 3 * 9.0 / 4, true},
        {"more runs than the game gave", 2, 3, 4, 5, 5 * 9.0 / 3, false},
        {"any other figure", 2, 3, 4, 5, 99.0, false},
    };
    for (const SPitchingRateCase& c : cases) {
        PitchingLine league{}, exported{};
        league.RunSupport = static_cast<std::uint16_t>(c.RunsBefore);
        league.StarterInnings = static_cast<std::uint16_t>(c.InningsBefore);
        league.RunSupportPer9 = c.RunsBefore * 9.0 / c.InningsBefore;
        exported = league;
        exported.RunSupport = static_cast<std::uint16_t>(c.Runs);
        exported.StarterInnings = static_cast<std::uint16_t>(c.Innings);
        exported.RunSupportPer9 = c.Filed;
        PitchingLine derived = exported;
        TakeStalePitchingRates(derived, league, exported);
        EXPECT_EQ(derived.RunSupportPer9 == c.Filed, c.Taken) << c.Name;
    }
}

// The end of the game refreshes the percentages of every pitcher it used
// from his counts: neither the league's old figure nor what a play set
// before it stands.
TEST(ImportedOutcomes, PercentagesOfTheGamesEndAsTheEngineRefreshesThem) {
    struct Case {
        const char* Name;
        double PitchingLine::*Rate;
        double Filed;
        bool Taken;
    };
    const Case cases[] = {
        {"a quality start in his first start, 0.0 as the league had it", &PitchingLine::QualityStartPct, 0.0, false},
        {"a quality start in his first start, refreshed", &PitchingLine::QualityStartPct, 100.0, true},
        {"a complete game in his first start, 0.0 as the league had it", &PitchingLine::CompleteGamePct, 0.0, false},
        {"a complete game in his first start, refreshed", &PitchingLine::CompleteGamePct, 100.0, true},
        {"2 of 4 inherited runners scored, as a play left it (a fraction)", &PitchingLine::InheritedRunnersScoredPct,
         0.5, false},
        {"2 of 4 inherited runners scored, refreshed", &PitchingLine::InheritedRunnersScoredPct, 50.0, true},
        {"1 of 2 runners left scored, as a play left it (a fraction)", &PitchingLine::RunnersLeftScoredPct, 0.5,
         false},
        {"1 of 2 runners left scored, refreshed", &PitchingLine::RunnersLeftScoredPct, 50.0, true},
        // No save opportunity: the refresh leaves it.
        {"no save opportunity, as the league had it", &PitchingLine::SavePct, 0.25, true},
        {"no save opportunity, any other figure", &PitchingLine::SavePct, 0.0, false},
    };
    for (const Case& c : cases) {
        PitchingLine league{};
        league.SavePct = 0.25;
        PitchingLine exported = league;
        exported.GamesStarted = exported.QualityStarts = exported.CompleteGames = 1;
        exported.InheritedRunners = 4;
        exported.InheritedRunnersScored = 2;
        exported.RunnersLeft = 2;
        exported.RunnersLeftScored = 1;
        exported.QualityStartPct = exported.CompleteGamePct = 100.0;
        exported.InheritedRunnersScoredPct = exported.RunnersLeftScoredPct = 50.0;
        exported.*c.Rate = c.Filed;
        PitchingLine derived = exported;
        TakeStalePitchingRates(derived, league, exported);
        EXPECT_EQ(derived.*c.Rate == c.Filed, c.Taken) << c.Name;
    }
}

// Runs created per 27 outs and total average: the league's or a refresh
// of the game's counts while the line has outs to divide by; without them
// (at bats not past the hits) the refresh leaves both alone, so they stay
// the league's (a sacrifice fly no longer books an at bat to take back).
TEST(ImportedOutcomes, StaleBattingRatesAsARefreshLeavesThem) {
    struct Case {
        const char* Name;
        int AtBats, Hits;
        double Filed;  // the file's runs created per 27 outs and total average
        bool Taken;
    };
    const Case cases[] = {
        {"outs, as the league had it", 3, 0, 0.5, true},
        {"outs, any other figure", 3, 0, 9.99, false},
        {"no outs: at bats equal to the hits", 1, 1, 9.99, false},
        {"no outs: no at bat", 0, 0, 4.9e-09, false},
        {"no outs: no at bat, as the league had it", 0, 0, 0.5, true},
    };
    for (const Case& c : cases) {
        BattingLine league{};
        league.PlateAppearances = static_cast<std::uint16_t>(c.AtBats + 1);
        league.AtBats = static_cast<std::uint16_t>(c.AtBats);
        league.Hits = static_cast<std::uint16_t>(c.Hits);
        league.Walks = 1;
        league.RunsCreatedPer27 = league.TotalAverage = 0.5;
        BattingLine exported = league;
        ++exported.PlateAppearances;
        ++exported.SacrificeFlies;
        exported.RunsCreatedPer27 = exported.TotalAverage = c.Filed;
        BattingLine derived = exported;
        TakeStaleBattingRates(derived, league, exported, true);
        EXPECT_EQ(derived.RunsCreatedPer27 == c.Filed, c.Taken) << c.Name;
        EXPECT_EQ(derived.TotalAverage == c.Filed, c.Taken) << c.Name;
    }
}

struct SStatusCase {
    const char* Name;
    std::uint8_t Before;
    bool Played, Pitched, Hurt, Injured;
    std::uint8_t Filed;
    bool Taken;
};

TEST(ImportedOutcomes, GameStatusOnlyAsTheGamesResetLeavesIt) {
    const SStatusCase cases[] = {
        {"idle, as he was", GAMESTATUS_TIRED, false, false, false, false, GAMESTATUS_TIRED, true},
        {"idle, tired filed as available", GAMESTATUS_TIRED, false, false, false, false, GAMESTATUS_AVAILABLE, false},
        {"idle, reset from removed", GAMESTATUS_REMOVED, false, false, false, false, GAMESTATUS_AVAILABLE, true},
        {"idle, injured from fit", GAMESTATUS_AVAILABLE, false, false, false, false, GAMESTATUS_INJURED, false},
        {"idle, ejected from fit", GAMESTATUS_AVAILABLE, false, false, false, false, GAMESTATUS_EJECTED, false},
        {"played, fit", GAMESTATUS_AVAILABLE, true, false, false, false, GAMESTATUS_AVAILABLE, true},
        {"played, ejected", GAMESTATUS_AVAILABLE, true, false, false, false, GAMESTATUS_EJECTED, false},
        {"pitched, tired", GAMESTATUS_AVAILABLE, true, true, false, false, GAMESTATUS_TIRED, true},
        {"pitched tired before the game, tired", GAMESTATUS_TIRED, true, true, false, false, GAMESTATUS_TIRED, true},
        {"batted, tired", GAMESTATUS_AVAILABLE, true, false, false, false, GAMESTATUS_TIRED, false},
        {"played, injured in the game", GAMESTATUS_AVAILABLE, true, false, false, true, GAMESTATUS_INJURED, true},
        {"played, injured without injury days", GAMESTATUS_AVAILABLE, true, false, false, false, GAMESTATUS_INJURED,
         false},
        {"played hurt, day to day", GAMESTATUS_DAY_TO_DAY, true, false, true, true, GAMESTATUS_DAY_TO_DAY, true},
        {"played hurt, fit", GAMESTATUS_DAY_TO_DAY, true, false, true, true, GAMESTATUS_AVAILABLE, false},
    };
    for (const SStatusCase& c : cases) {
        PlayerRecord league{};
        league.GameStatus = c.Before;
        league.PlayingHurt = c.Hurt ? 1 : 0;
        PlayerRecord exported = league;
        exported.GameStatus = c.Filed;
        exported.InjuryDays = c.Injured ? 10 : 0;
        std::vector<SGameEnd> ends = GameEnds(league, exported, CExportedGameLine{}, SPlayerPart{c.Played, c.Pitched, 0});
        if (c.Injured) {
            // An injury of the game as the engine leaves him: out, or day to
            // day when he plays hurt.
            SGameEnd injured{league, true, true};
            injured.Record.InjuryDays = 10;
            injured.Record.GameStatus = c.Hurt ? GAMESTATUS_DAY_TO_DAY : GAMESTATUS_INJURED;
            ends.push_back(injured);
        }
        PlayerRecord derived = league;
        TakeInjuryAndStatus(derived, exported, ends);
        EXPECT_EQ(derived.GameStatus == c.Filed, c.Taken) << c.Name;
    }
}

// The injuries of the game a file may carry are those the engine's
// InjurePlayer gives: for each play type a player at risk on it, at each
// type's fewest and most days as far as the play type's draws reach them,
// is taken with exactly the type's loss when he plays hurt; a day more than
// the type lasts, the type's loss and one more, or a play type he was not at
// risk on are not.
class ImportedInjuries : public ::testing::Test {
protected:
    void SetUp() override {
        std::string path = VELK_SOURCE_DIR;
        path.append("/data/injury.txt");
        LoadInjuryTableFrom(path);
    }
    void TearDown() override { g_InjuryTypes.DeleteAll(); }

    // Whether an end of the game, after its reset, is the file's record.
    static bool Taken(const PlayerRecord& league, const PlayerRecord& exported, const CExportedGameLine& line,
                      const SPlayerPart& part) {
        PlayerRecord derived = league;
        TakeInjuryAndStatus(derived, exported, GameEnds(league, exported, line, part));
        return std::memcmp(&derived.InjuryDays, &exported.InjuryDays,
                           offsetof(PlayerRecord, YearsOfService) - offsetof(PlayerRecord, InjuryDays)) == 0 &&
               derived.PlayingHurt == exported.PlayingHurt && derived.GameStatus == exported.GameStatus;
    }
};

TEST_F(ImportedInjuries, EachTypeAsTheEngineDrawsItAndNoOther) {
    ASSERT_GT(g_InjuryTypes.GetSize(), 0);
    int taken = 0;
    for (int playType = 0; playType < kInjuryPlayTypes; ++playType) {
        PlayerRecord league{};
        league.IsPitcher = playType == INJURY_LINE_DRIVE || playType == INJURY_PITCHING ? 1 : 0;
        CExportedGameLine line{};
        line.Batting.PlateAppearances = 1;
        line.Batting.HitByPitch = 1;
        line.Batting.StolenBases = 1;
        line.Pitching.BattersFaced = 1;
        line.InjuredInGame = 1;
        line.InjuryCause = playType;
        const SPlayerPart part{true, true, kEveryInjuryPart};
        // Whether the engine gives the injury of the type for the days, out or
        // playing hurt, with the loss (and the status after the reset).
        const auto filed = [&](const CInjuryType& type, int days, bool hurt, int loss) {
            PlayerRecord exported = league;
            exported.InjuryDays = static_cast<std::int16_t>(days);
            exported.InjuryType = static_cast<std::int16_t>(type.Number);
            exported.PlayingHurt = hurt ? 1 : 0;
            exported.EffectivenessLoss = static_cast<std::int16_t>(hurt ? loss : 0);
            exported.GameStatus = hurt ? GAMESTATUS_DAY_TO_DAY : GAMESTATUS_INJURED;
            return Taken(league, exported, line, part);
        };
        for (int n = 1; n <= g_InjuryTypes.GetSize(); ++n) {
            const CInjuryType& type = *FindInjuryType(n);
            if (!type.FollowsCause(playType + 1)) {
                EXPECT_FALSE(filed(type, type.MinDays, false, 0)) << type.GetName() << " on play " << playType;
                continue;
            }
            const bool hurtOnly = type.PlayingHurtLoss != 0 && type.MaxDays <= 7;
            for (const int days : {type.MinDays, type.MaxDays}) {
                if (filed(type, days, hurtOnly, type.PlayingHurtLoss)) ++taken;
                if (type.PlayingHurtLoss != 0 && days <= 253) {
                    EXPECT_FALSE(filed(type, days, true, type.PlayingHurtLoss + 1)) << type.GetName();
                    EXPECT_FALSE(filed(type, days, true, -300)) << type.GetName();
                }
            }
            if (type.MaxDays < 253) {
                EXPECT_FALSE(filed(type, type.MaxDays + 1, hurtOnly, type.PlayingHurtLoss)) << type.GetName();
            }
            // Not at risk: a fielder's or runner's play for one who only pitched.
            if (!league.IsPitcher) {
                const SPlayerPart idle{false, false, 0};
                PlayerRecord exported = league;
                exported.InjuryDays = static_cast<std::int16_t>(type.MaxDays);
                exported.InjuryType = static_cast<std::int16_t>(type.Number);
                exported.GameStatus = GAMESTATUS_INJURED;
                EXPECT_FALSE(Taken(league, exported, line, idle)) << type.GetName();
            }
        }
    }
    EXPECT_GT(taken, g_InjuryTypes.GetSize());
}

// Who the roll of a play could strike: the engine's own rule of which plays
// hurt pitchers and which the others, and the part the play strikes shown
// by his game's lines (the game line, and his fielding lines' change from
// the league's; a postseason game books none, so they show every fielding
// part but for one the file ends off the field and not playing hurt).
TEST(ImportedOutcomes, OnlyOneWhoseLinesShowThePartThePlayStrikesIsAtRisk) {
    struct Case {
        const char* Name;
        bool Pitcher;
        int PlayType;
        std::function<void(CExportedGameLine&, PlayerRecord&)> Lines;  // the game's, from none
        bool AtRisk;
        bool Played = true;
        bool Postseason = false;
    };
    const auto fielding = [](int pos, std::uint16_t FieldingLine::*count) {
        return [=](CExportedGameLine&, PlayerRecord& p) {
            ++(p.FieldingByPosition[pos].*count);
            ++p.FieldingByPosition[pos].Games;
        };
    };
    const auto batted = [](CExportedGameLine& l, PlayerRecord&) { l.Batting.PlateAppearances = 3; };
    const auto none = [](CExportedGameLine&, PlayerRecord&) {};
    // A batter the file ends at the position (his game position), playing
    // hurt or not.
    const auto endsAt = [](int pos, bool playingHurt) {
        return [=](CExportedGameLine& l, PlayerRecord& p) {
            l.Batting.PlateAppearances = 3;
            p.GamePosition = static_cast<std::uint8_t>(pos);
            p.PlayingHurt = playingHurt ? 1 : 0;
        };
    };
    const Case cases[] = {
        {"a catch by a fielder with a putout", false, INJURY_MAKING_CATCH,
         fielding(POS_CENTER_FIELD, &FieldingLine::Putouts), true},
        {"a catch by a catcher with a putout", false, INJURY_MAKING_CATCH,
         fielding(POS_CATCHER, &FieldingLine::Putouts), true},
        {"a catch by one who took no part", false, INJURY_MAKING_CATCH,
         fielding(POS_CENTER_FIELD, &FieldingLine::Putouts), false, false},
        {"a catch by a pitcher", true, INJURY_MAKING_CATCH, fielding(POS_RIGHT_FIELD, &FieldingLine::Putouts), false},
        {"a catch by a fielder with only assists", false, INJURY_MAKING_CATCH,
         fielding(POS_SHORTSTOP, &FieldingLine::Assists), false},
        {"a catch by a fielder whose putout was at pitcher", false, INJURY_MAKING_CATCH,
         fielding(POS_PITCHER, &FieldingLine::Putouts), false},
        {"a catch by a pinch hitter who never took the field", false, INJURY_MAKING_CATCH, batted, false},
        {"a catch in the postseason by one it ends in the field", false, INJURY_MAKING_CATCH,
         endsAt(POS_LEFT_FIELD, false), true, true, true},
        {"a catch in the postseason by one it ends at designated hitter", false, INJURY_MAKING_CATCH,
         endsAt(POS_DH, false), false, true, true},
        {"a catch in the postseason by one it ends at pinch hitter", false, INJURY_MAKING_CATCH,
         endsAt(POS_PINCH_HITTER, false), false, true, true},
        {"a catch in the postseason by one it ends at pinch runner", false, INJURY_MAKING_CATCH,
         endsAt(POS_PINCH_RUNNER, false), false, true, true},
        {"a catch in the postseason by one it ends at designated hitter playing hurt", false, INJURY_MAKING_CATCH,
         endsAt(POS_DH, true), true, true, true},
        {"a throw in the postseason by one it ends at pinch hitter", false, INJURY_THROWING,
         endsAt(POS_PINCH_HITTER, false), false, true, true},
        {"a collision at home in the postseason for one it ends at designated hitter", false,
         INJURY_HOME_COLLISION, endsAt(POS_DH, false), false, true, true},
        {"running in the postseason by one it ends at pinch hitter", false, INJURY_RUNNING_BASES,
         endsAt(POS_PINCH_HITTER, false), true, true, true},
        {"a throw by a shortstop with an assist", false, INJURY_THROWING,
         fielding(POS_SHORTSTOP, &FieldingLine::Assists), true},
        {"a throw by a first baseman with an assist", false, INJURY_THROWING,
         fielding(POS_FIRST_BASE, &FieldingLine::Assists), false},
        {"a throw by a fielder with only putouts", false, INJURY_THROWING,
         fielding(POS_LEFT_FIELD, &FieldingLine::Putouts), false},
        {"a throw in the postseason", false, INJURY_THROWING, none, true, true, true},
        {"a collision at home for the catcher", false, INJURY_HOME_COLLISION,
         fielding(POS_CATCHER, &FieldingLine::Innings), true},
        {"a collision at home for a catcher whose line gained only the game he entered", false,
         INJURY_HOME_COLLISION, [](CExportedGameLine&, PlayerRecord& p) { ++p.FieldingByPosition[POS_CATCHER].Games; },
         true},
        {"a collision at home for a first baseman", false, INJURY_HOME_COLLISION,
         fielding(POS_FIRST_BASE, &FieldingLine::Putouts), false},
        {"a collision at home in the postseason", false, INJURY_HOME_COLLISION, batted, true, true, true},
        {"hit by a pitch", false, INJURY_HIT_BY_PITCH,
         [](CExportedGameLine& l, PlayerRecord&) { l.Batting.HitByPitch = 1; }, true},
        {"hit by a pitch that did not hit him", false, INJURY_HIT_BY_PITCH, batted, false},
        {"a line drive at a pitcher who allowed a hit", true, INJURY_LINE_DRIVE,
         [](CExportedGameLine& l, PlayerRecord&) { l.Pitching.Hits = 1; }, true},
        {"a line drive at a reliever who allowed no hit", true, INJURY_LINE_DRIVE,
         [](CExportedGameLine& l, PlayerRecord&) { l.Pitching.BattersFaced = 3; }, false},
        {"a line drive at a reliever whose every hit allowed went for extra bases", true, INJURY_LINE_DRIVE,
         [](CExportedGameLine& l, PlayerRecord&) {
             l.Pitching.Hits = 3;
             l.Pitching.Doubles = l.Pitching.Triples = l.Pitching.HomeRuns = 1;
         },
         false},
        {"a line drive at a reliever who allowed a single beside extra-base hits", true, INJURY_LINE_DRIVE,
         [](CExportedGameLine& l, PlayerRecord&) {
             l.Pitching.Hits = 4;
             l.Pitching.Doubles = l.Pitching.Triples = l.Pitching.HomeRuns = 1;
         },
         true},
        {"a line drive at a fielder", false, INJURY_LINE_DRIVE,
         [](CExportedGameLine& l, PlayerRecord&) { l.Pitching.Hits = 1; }, false},
        {"running, by a batter", false, INJURY_RUNNING_BASES, batted, true},
        {"running, by a starting fielder who batted", false, INJURY_RUNNING_BASES,
         [](CExportedGameLine& l, PlayerRecord& p) {
             l.Batting.PlateAppearances = 4;
             ++p.FieldingByPosition[POS_SHORTSTOP].GamesStarted;
             ++p.FieldingByPosition[POS_SHORTSTOP].Innings;
         },
         true},
        {"running, by a pinch runner", false, INJURY_RUNNING_BASES, none, true},
        {"running, by a defensive substitute who never batted", false, INJURY_RUNNING_BASES,
         fielding(POS_SHORTSTOP, &FieldingLine::Thirds), false},
        {"running, by a starter who never batted", false, INJURY_RUNNING_BASES,
         [](CExportedGameLine&, PlayerRecord& p) { ++p.SeasonBatting.GamesStarted; }, false},
        {"running, with no plate appearance in the postseason", false, INJURY_RUNNING_BASES,
         fielding(POS_SHORTSTOP, &FieldingLine::Thirds), true, true, true},
        {"running, by a pitcher", true, INJURY_RUNNING_BASES, batted, false},
        {"pitching, by one who pitched", false, INJURY_PITCHING,
         [](CExportedGameLine& l, PlayerRecord&) { l.Pitching.Games = 1; }, true},
        {"pitching, by one who did not", true, INJURY_PITCHING, batted, false},
        {"stealing, by one who tried", false, INJURY_STEALING,
         [](CExportedGameLine& l, PlayerRecord&) { l.Batting.StolenBases = 1; }, false},
        {"stealing, in the postseason", false, INJURY_STEALING, batted, false, true, true},
    };
    for (const Case& c : cases) {
        PlayerRecord league{};
        league.IsPitcher = c.Pitcher ? 1 : 0;
        PlayerRecord exported = league;
        CExportedGameLine line{};
        c.Lines(line, exported);
        const bool pitched = line.Pitching.Games > 0 || line.Pitching.BattersFaced > 0 || line.Pitching.Hits > 0;
        const SPlayerPart part = PartInGame(league, exported, line, c.Played, c.Played && pitched, c.Postseason);
        EXPECT_EQ(AtRiskOn(league, c.PlayType, part), c.AtRisk) << c.Name;
    }
}

// Only an injury for the season, of this game, may bring the collapse of
// the player's ratings: the engine's own rule, the import's after it takes
// the injury.
TEST(ImportedOutcomes, OnlyASeasonEndingInjuryOfTheGameMayCollapse) {
    struct Case {
        const char* Name;
        int Days;
        bool OfThisGame;
        bool MayCollapse;
    };
    const Case cases[] = {
        {"out for the season", kInjuryOutForSeason, true, true},
        {"a career over", kInjuryCareerOver, true, false},
        {"out 60 days", 60, true, false},
        {"out 5 days", 5, true, false},
        {"out for the season before the game", kInjuryOutForSeason, false, false},
    };
    for (const Case& c : cases) {
        PlayerRecord league{};
        PlayerRecord exported = league;
        exported.InjuryDays = static_cast<std::int16_t>(c.Days);
        exported.GameStatus = GAMESTATUS_INJURED;
        SGameEnd end{exported, true, c.OfThisGame};
        if (!c.OfThisGame) league = exported;
        EXPECT_EQ(InjuryMayCollapse(exported), c.Days == kInjuryOutForSeason) << c.Name;
        PlayerRecord derived = league;
        EXPECT_EQ(TakeInjuryAndStatus(derived, exported, {end}), c.MayCollapse) << c.Name;
        EXPECT_EQ(derived.InjuryDays, c.Days) << c.Name;
    }
}

// The forgery sweep's outcome judge takes a status only as the engine's end
// of the game leaves it: an idle player's as it was or reset, tired only
// for one who pitched.
TEST(ImportedOutcomes, TheSweepsJudgeReproducesAStatusOnlyAsTheGamesEndLeavesIt) {
    const SRecordField* status = nullptr;
    for (const SRecordField& field : PlayerFieldTable())
        if (field.Begin == offsetof(PlayerRecord, GameStatus)) status = &field;
    ASSERT_NE(status, nullptr);
    struct Case {
        const char* Name;
        std::uint8_t Before;
        bool Batted, Pitched;
        std::uint8_t After;
        bool Reproduced;
    };
    const Case cases[] = {
        {"idle and tired, as he was", GAMESTATUS_TIRED, false, false, GAMESTATUS_TIRED, true},
        {"idle and tired, available", GAMESTATUS_TIRED, false, false, GAMESTATUS_AVAILABLE, false},
        {"idle and removed, reset", GAMESTATUS_REMOVED, false, false, GAMESTATUS_AVAILABLE, true},
        {"batted, available", GAMESTATUS_AVAILABLE, true, false, GAMESTATUS_AVAILABLE, true},
        {"batted, tired", GAMESTATUS_AVAILABLE, true, false, GAMESTATUS_TIRED, false},
        {"pitched, tired", GAMESTATUS_AVAILABLE, false, true, GAMESTATUS_TIRED, true},
        {"batted, injured without an injury", GAMESTATUS_AVAILABLE, true, false, GAMESTATUS_INJURED, false},
    };
    for (const Case& c : cases) {
        PlayerRecord before{};
        before.GameStatus = c.Before;
        PlayerRecord after = before, elsewhere = before;
        after.GameStatus = c.After;
        elsewhere.GameStatus = GAMESTATUS_EJECTED;  // what the honest file gave, another status
        CExportedGameLine line{};
        line.Batting.PlateAppearances = c.Batted ? 1 : 0;
        line.Pitching.BattersFaced = c.Pitched ? 1 : 0;
        const auto bytes = [](const PlayerRecord& r) { return reinterpret_cast<const unsigned char*>(&r); };
        const gameimport::SForgery forgery{false, 0, status, status->Begin, 0};
        const SGameResultFile game{};
        const gameimport::STakenForgery taken{
            forgery, {bytes(before), bytes(before), bytes(after), bytes(elsewhere), bytes(after)}, game, game, &line};
        std::string why;
        EXPECT_EQ(gameimport::JudgeOutcomeForgery(taken, why), c.Reproduced) << c.Name << ": " << why;
    }
}

} // namespace
