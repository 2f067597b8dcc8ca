// Injuries during play: the injury table file, how often a play hurts a
// player (the table and the league's setting decide), who can be hurt on
// which play, how long, and what the news and the box score say.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "PostGameFixture.h"
#include "ScriptedDraws.h"
#include "game/EventCodes.h"
#include "game/InGameInjuries.h"
#include "game/InjuryTable.h"
#include "game/PostGame.h"
#include "platform/Random.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/Random.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "support/TempFolder.h"
#include "teams/DailyUpkeep.h"

namespace {

// ---- The table file ----

class InjuryTableFile : public ::testing::Test {
protected:
    void TearDown() override { g_InjuryTypes.DeleteAll(); }
    void Load(const std::string& text) {
        WriteWholeFile(folder_.File("injury.txt"), text);
        LoadInjuryTableFrom(folder_.File("injury.txt"));
    }
    TempFolder folder_;
};

TEST_F(InjuryTableFile, ReadsRecordsAfterTheHeaderUntilAnEmptyLine) {
    Load("Injury,Loss,Fewest,Most,C1,C2,C3,C4,C5,\n"
         "pulled hamstring,15,1,7,6,8,0,0,0,\n"
         "\"broken wrist\",0,40,100,1,2,8,0,0,\n"
         "\n"
         "never read,0,1,2,1,0,0,0,0,\n");
    ASSERT_EQ(g_InjuryTypes.GetSize(), 2);
    const CInjuryType& first = *g_InjuryTypes.GetAt(0);
    EXPECT_EQ(first.GetName(), "pulled hamstring");
    EXPECT_EQ(first.Number, 1);
    EXPECT_EQ(first.PlayingHurtLoss, 15);
    EXPECT_EQ(first.MinDays, 1);
    EXPECT_EQ(first.MaxDays, 7);
    EXPECT_TRUE(first.FollowsCause(6));
    EXPECT_TRUE(first.FollowsCause(8));
    EXPECT_FALSE(first.FollowsCause(1));
    EXPECT_EQ(g_InjuryTypes.GetAt(1)->GetName(), "broken wrist");
    EXPECT_EQ(FindInjuryType(2), g_InjuryTypes.GetAt(1));
    EXPECT_EQ(FindInjuryType(3), nullptr);
    EXPECT_EQ(FindInjuryType(0), nullptr);
}

TEST_F(InjuryTableFile, OddLinesReadSafely) {
    const std::string longName(60, 'x');
    const std::string fullName(50, 'y');
    Load("header only\n" + longName + ",5,1,2,3,\n" + fullName + ",junk,99999999999,3,1,2,3,4,5\n");
    ASSERT_EQ(g_InjuryTypes.GetSize(), 2);
    // A long name is cut to its field and read within it.
    EXPECT_EQ(g_InjuryTypes.GetAt(0)->GetName(), std::string(50, 'x'));
    EXPECT_EQ(g_InjuryTypes.GetAt(0)->CauseKeys[1], 0);  // missing columns read as 0
    const CInjuryType& second = *g_InjuryTypes.GetAt(1);
    EXPECT_EQ(second.GetName(), fullName);
    EXPECT_EQ(second.PlayingHurtLoss, 0);
    EXPECT_EQ(second.MinDays, 2147483647);
    // The ninth column needs its comma: without it, it reads as 0.
    EXPECT_EQ(second.CauseKeys[3], 4);
    EXPECT_EQ(second.CauseKeys[4], 0);

    Load("only the header\n");
    EXPECT_EQ(g_InjuryTypes.GetSize(), 0);
    LoadInjuryTableFrom(folder_.File("missing.txt"));
    EXPECT_EQ(g_InjuryTypes.GetSize(), 0);
}

TEST(InjuryDuration, Wording) {
    const std::pair<int, const char*> cases[] = {
        {1, "1 days"},   {6, "6 days"},          {7, "one week"},     {9, "one week"},   {10, "1-2 weeks"},
        {11, "1-2 weeks"}, {14, "2 weeks"},      {24, "3-4 weeks"},   {30, "4 weeks"},   {255, "full season"},
        {254, "career over"},
    };
    for (const auto& [days, text] : cases) EXPECT_EQ(FormatInjuryDuration(days), text) << days;
}

// ---- Rolls in a game ----

class InGameInjury : public PostGameFixture {
protected:
    void SetUp() override {
        PostGameFixture::SetUp();
        g_League.InjuriesOn() = 1;
        g_League.InjuryFrequency = 3;
        game_ = NewGame();
        ASSERT_TRUE(game_->CanBePlayed);
    }
    void TearDown() override {
        game_.reset();
        PostGameFixture::TearDown();
    }

    // The share of the 15-bit draws for which RandomInt(n) is below threshold.
    static double ChanceBelow(int n, int threshold) {
        int hits = 0;
        for (int r = 0; r <= 32767; ++r) hits += 1 + RoundToInt(r / 32767.0 * (n - 1)) < threshold ? 1 : 0;
        return hits / 32768.0;
    }

    // Rolls repeatedly and returns the share of rolls that hurt the player,
    // rolled for the part the play type strikes unless told another.
    double RollRate(CPlayer& player, int playType, int rolls, std::optional<EInjuryPart> part = std::nullopt) {
        int injured = 0;
        for (int i = 0; i < rolls; ++i) {
            player.PlayingHurt = 0;
            if (game_->RollInjury(&player, playType, part.value_or(InjuryPartStruck(playType)))) ++injured;
        }
        return static_cast<double>(injured) / rolls;
    }

    CPlayer& Batter() { return Player(20); }   // a position player of team 1 (the home side)
    CPlayer& Starter() { return Player(1); }   // team 1's first starter, on the mound at the top of the first

    std::unique_ptr<CGame> game_;
};

// The table covers every day count each play can draw, so the rate is the
// chance of the draw alone: the league's setting and the player's
// proneness make it.
TEST_F(InGameInjury, RateFollowsTheSettingAndTheProneness) {
    struct SCase {
        int PlayType;
        int Setting;
        int Proneness;
        int Odds;
        int Threshold;
    };
    // Threshold: 50 x proneness + 10 (minus the hit-by-pitch rate of 5 for a hit by pitch).
    const SCase cases[] = {
        {INJURY_RUNNING_BASES, 1, 2, 6200, 110},  // factor 0.25
        {INJURY_RUNNING_BASES, 5, 2, 6200, 110},  // factor 1.05
        {INJURY_HIT_BY_PITCH, 3, 1, 2000, 55},    // factor 0.65
        {INJURY_THROWING, 5, 2, 38000, 110},
    };
    for (const SCase& c : cases) {
        g_League.InjuryFrequency = c.Setting;
        CPlayer& batter = Batter();
        batter.InjuryRating = static_cast<std::int16_t>(c.Proneness);
        batter.BattingRates.HitByPitch = 5;
        const double factor = (c.Setting - 3) / 5.0 + 0.65;
        const double expected = ChanceBelow(RoundToInt(c.Odds / factor), c.Threshold);
        const int rolls = static_cast<int>(600 / expected);
        const double rate = RollRate(batter, c.PlayType, rolls);
        EXPECT_NEAR(rate, expected, 0.15 * expected) << "play type " << c.PlayType << " setting " << c.Setting;
    }
    // A starter on the mound is judged by the starter's odds, whatever the setting.
    Starter().InjuryRating = 2;
    const double expected = ChanceBelow(35000, 70);
    EXPECT_NEAR(RollRate(Starter(), INJURY_PITCHING, static_cast<int>(600 / expected)), expected, 0.15 * expected);
}

TEST_F(InGameInjury, WhoCanBeHurtOnWhichPlay) {
    // Odds of a sure injury: a prone player and the most frequent setting
    // still leave most rolls clean, so look for any injury in many rolls.
    g_League.InjuryFrequency = 5;
    Batter().InjuryRating = 2;
    Starter().InjuryRating = 2;
    for (int type : {INJURY_HIT_BY_PITCH, INJURY_MAKING_CATCH, INJURY_THROWING, INJURY_HOME_COLLISION,
                     INJURY_RUNNING_BASES, INJURY_STEALING})
        EXPECT_EQ(RollRate(Starter(), type, 3000), 0.0) << "a pitcher is hurt on play type " << type;
    EXPECT_EQ(RollRate(Batter(), INJURY_LINE_DRIVE, 3000), 0.0);
    EXPECT_GT(RollRate(Starter(), INJURY_LINE_DRIVE, 30000), 0.0);
    // No play rolls the stealing injury; a roll for a part the play type
    // does not strike hurts nobody.
    EXPECT_EQ(InjuryPartStruck(INJURY_STEALING), INJURY_PART_NONE);
    EXPECT_EQ(RollRate(Batter(), INJURY_STEALING, 30000), 0.0);
    EXPECT_EQ(RollRate(Batter(), INJURY_RUNNING_BASES, 30000, INJURY_PART_CATCHER), 0.0);
    EXPECT_EQ(RollRate(Batter(), INJURY_RUNNING_BASES, 30000, INJURY_PART_NONE), 0.0);
    EXPECT_GT(RollRate(Batter(), INJURY_RUNNING_BASES, 30000), 0.0);

    game_->IsExhibition = true;
    EXPECT_EQ(RollRate(Batter(), INJURY_RUNNING_BASES, 30000), 0.0);
    game_->IsExhibition = false;
    g_League.InjuriesOn() = 0;
    EXPECT_EQ(RollRate(Batter(), INJURY_RUNNING_BASES, 30000), 0.0);
}

TEST_F(InGameInjury, AnInjuryIsAppliedAndNoted) {
    std::filesystem::create_directory(LeagueSubPath(fname::kNewsFolder, ""));
    g_League.InjuryFrequency = 5;
    CPlayer& batter = Batter();
    batter.InjuryRating = 2;
    bool hurt = false;
    for (int i = 0; i < 100000 && !hurt; ++i) hurt = game_->RollInjury(&batter, INJURY_RUNNING_BASES, INJURY_PART_RUNNER);
    ASSERT_TRUE(hurt);
    EXPECT_EQ(game_->InjuredPlayer, &batter);
    EXPECT_TRUE(game_->InjuryInGame[game_->BattingSide]);
    EXPECT_EQ(batter.InjuredInGame, 1);
    EXPECT_EQ(batter.InjuryCause, INJURY_RUNNING_BASES);
    EXPECT_GT(batter.InjuryDays, 0);
    const CInjuryType* type = FindInjuryType(batter.InjuryType);
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(type->FollowsCause(INJURY_RUNNING_BASES + 1));
    EXPECT_LE(type->MinDays, batter.InjuryDays);
    EXPECT_GE(type->MaxDays, batter.InjuryDays);
    if (batter.GameStatus == GAME_STATUS_DAY_TO_DAY) {
        EXPECT_EQ(batter.PlayingHurt, 1);
        EXPECT_EQ(batter.EffectivenessLoss, type->PlayingHurtLoss);
    } else {
        EXPECT_EQ(batter.GameStatus, GAME_STATUS_INJURED);
    }
    ASSERT_NE(game_->CurrentNoteLine, nullptr);
    EXPECT_NE(game_->CurrentNoteLine->Text.find("Batter Number20 was injured while running the bases."),
              std::string::npos);
    // The diagnosis goes to the team's injury log and the league's injury news.
    const std::string diagnosis = "Diagnosis: " + type->GetName();
    const std::string teamLog = "tinj" + std::to_string(game_->TeamOfSide(game_->BattingSide)->TeamNumber) + ".txt";
    for (const std::string& file : {teamLog, std::string("linj.txt")}) {
        const std::string news = ReadWholeFile(LeagueSubPath(fname::kNewsFolder, file));
        EXPECT_NE(news.find("Batter Number20 was injured while running the bases."), std::string::npos) << file;
        EXPECT_NE(news.find(diagnosis), std::string::npos) << file;
    }
}

// ---- Ejections ----

// A batter hit by a pitch right after a home run may be hurt by it and then
// thrown out in the brawl, with the pitcher: whoever of the two the game
// hurt stays injured through the game's end and the next day (a pitcher
// hurt earlier stays on the mound when nobody is left to relieve him); the
// one unhurt is free again after the game.
TEST_F(StartedGameFixture, APlayerHurtInTheGameStaysInjuredThroughTheBrawl) {
    struct SCase {
        const char* Name;
        bool BatterHurtByThePitch, PitcherHurtBefore;
    };
    for (const SCase c : {SCase{"the batter hurt by the pitch", true, false},
                          SCase{"the pitcher hurt before", false, true}}) {
        SCOPED_TRACE(c.Name);
        game_.reset();  // the last game's end puts its players back first
        game_ = NewGame();
        ASSERT_TRUE(game_->CanBePlayed);
        game_->Started = true;
        events_.clear();
        game_->EventTap = [this](int code) { events_.push_back(code); };
        g_League.InjuriesOn() = 1;
        g_League.InjuryFrequency = 3;
        game_->PitchingTactic = TACTIC_PITCH;
        game_->OffensiveTactic = TACTIC_SWING_AWAY;
        game_->LastOutcome = PA_HOME_RUN;
        CPlayer* batter = nullptr;
        for (int spot = 0; spot < 9 && !batter; ++spot)
            if (CPlayer* p = CGame::SpotPlayer(game_->BattingTeam(), spot); p && !p->IsPitcher) batter = p;
        ASSERT_NE(batter, nullptr);
        batter->InjuryRating = 0;
        // The roll's threshold 10 less the rate: the least roll, 1, hurts below 10 only.
        batter->BattingRates.HitByPitch = c.BatterHurtByThePitch ? 0 : 9;
        game_->Batter = batter;
        CPlayer& pitcher = *game_->Pitcher;
        if (c.PitcherHurtBefore) {
            pitcher.GameStatus = GAME_STATUS_INJURED;
            pitcher.InjuredInGame = 1;
            pitcher.InjuryDays = 22;
        }
        {
            CDrawsByRange draws(HurtByPitchThenBrawl(HitByPitchInjuryOdds(3)));
            const plat::ScopedDrawSource source(draws);
            game_->ApplyOutcome(PA_HIT_BY_PITCH);
        }
        ASSERT_NE(std::find(events_.begin(), events_.end(), MakeEventCode(EVT_BRAWL)), events_.end());
        EXPECT_NE(game_->RunnerOnFirst, batter);
        EXPECT_NE(game_->Pitcher, &pitcher);
        for (CPlayer* p : {batter, &pitcher}) {
            const bool hurt = p == batter ? c.BatterHurtByThePitch : c.PitcherHurtBefore;
            SCOPED_TRACE(p == batter ? "batter" : "pitcher");
            EXPECT_FALSE(CanEnterGame(*p));
            if (hurt) {
                EXPECT_EQ(p->InjuredInGame, 1);
                EXPECT_EQ(p->InjuryDays, 22);
                EXPECT_EQ(p->GameStatus, GAME_STATUS_INJURED);
            }
            ResetGameStatus(*p);
            EXPECT_EQ(p->GameStatus, hurt ? GAME_STATUS_INJURED : GAME_STATUS_AVAILABLE);
            if (!hurt) continue;
            UpdatePlayerInjuryDay(*p);
            EXPECT_EQ(p->InjuryDays, 21);
            EXPECT_EQ(p->GameStatus, GAME_STATUS_INJURED);
            EXPECT_FALSE(CanEnterGame(*p));
        }
    }
}

// With nobody on the bench to run for him a batter hurt on the bases stays
// in the lineup; thrown out later for arguing a strike, he stays injured.
TEST_F(StartedGameFixture, ABatterHurtInTheGameAndThrownOutForArguingStaysInjured) {
    CPlayer* batter = CGame::SpotPlayer(game_->BattingTeam(), 3);
    ASSERT_NE(batter, nullptr);
    batter->GameStatus = GAME_STATUS_INJURED;
    batter->InjuredInGame = 1;
    batter->InjuryDays = 12;
    game_->ReplaceEjectedBatter(3);
    EXPECT_EQ(batter->GameStatus, GAME_STATUS_INJURED);
    ResetGameStatus(*batter);
    EXPECT_EQ(batter->GameStatus, GAME_STATUS_INJURED);
}

// An ejection takes the place of every status of the game but an injury
// of this game that took the player out; the end of the game then frees
// the ejected player, or leaves him day-to-day when he plays hurt.
TEST(Ejection, NeverTakesThePlaceOfAnInjuryOfTheGame) {
    struct SCase {
        const char* Name;
        std::uint8_t Status;
        std::uint8_t InjuredInGame, PlayingHurt;
        int InGame, AfterTheGame;
    };
    const SCase cases[] = {
        {"in the lineup", GAME_STATUS_IN_LINEUP, 0, 0, GAME_STATUS_EJECTED, GAME_STATUS_AVAILABLE},
        {"out hurt in this game", GAME_STATUS_INJURED, 1, 0, GAME_STATUS_INJURED, GAME_STATUS_INJURED},
        {"hurt in this game, playing on", GAME_STATUS_DAY_TO_DAY, 1, 1, GAME_STATUS_EJECTED, GAME_STATUS_DAY_TO_DAY},
        // The lineup marks a player who plays hurt as injured.
        {"playing hurt from before", GAME_STATUS_INJURED, 0, 1, GAME_STATUS_EJECTED, GAME_STATUS_DAY_TO_DAY},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.Name);
        CPlayer p;
        p.GameStatus = c.Status;
        p.InjuredInGame = c.InjuredInGame;
        p.PlayingHurt = c.PlayingHurt;
        EjectFromGame(p);
        EXPECT_EQ(p.GameStatus, c.InGame);
        ResetGameStatus(p);
        EXPECT_EQ(p.GameStatus, c.AfterTheGame);
    }
}

TEST(InjuryReport, NewsLinesOfTheDiagnosis) {
    CPlayer player;
    CopyToFixedBuffer("Joe", player.FirstName);
    CopyToFixedBuffer("Smith", player.LastName);
    CTeam team;
    CopyToFixedBuffer("BOS", team.Abbreviation, 3);
    CInjuryType type;
    CopyToFixedBuffer("sprained ankle", type.Name);

    player.InjuryDays = 10;
    SInjuryReport r = BuildInjuryReport(player, team, INJURY_MAKING_CATCH, type, true);
    EXPECT_EQ(r.TeamNews,
              "1   Joe Smith was injured while making a catch.\n1   Diagnosis: sprained ankle\n"
              "1   He is out for about 1-2 weeks.\n ");
    EXPECT_EQ(r.LeagueNews,
              "1   BOS: Joe Smith was injured while making a catch.\n1              Diagnosis: sprained ankle\n"
              "1              He is out for about 1-2 weeks.\n ");
    EXPECT_EQ(r.GameNote, "Joe Smith was injured while making a catch.");
    EXPECT_NE(BuildInjuryReport(player, team, 0, type, false).TeamNews.find("He will be OK in about 1-2 weeks."),
              std::string::npos);
    player.InjuryDays = 255;
    EXPECT_NE(BuildInjuryReport(player, team, 6, type, false).TeamNews.find("He is definitely out for the season!"),
              std::string::npos);
    player.InjuryDays = 254;
    EXPECT_NE(BuildInjuryReport(player, team, 6, type, false).LeagueNews.find("This is a career ending injury"),
              std::string::npos);
    // Day-to-day wins over the season-long wording.
    player.InjuryDays = 255;
    player.PlayingHurt = 1;
    EXPECT_NE(BuildInjuryReport(player, team, 7, type, false)
                  .TeamNews.find("He is day-to-day, but full recovery will take full season."),
              std::string::npos);
}

} // namespace
