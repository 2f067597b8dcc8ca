// The matchup lines the farm games keep per player and side are the ones a
// fresh computation gives, for many more players than a game meets (the
// table grows), and again in a later game after anything the computation
// reads has changed.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "../AverageLeague.h"
#include "game/farm/FarmMatchups.h"
#include "records/MatchupRates.h"
#include "records/Player.h"

namespace {

TEST(FarmMatchupsTest, KeptLinesAreTheFreshOnesForEveryPlayerAndSide) {
    constexpr int kPlayers = 300;
    std::vector<std::unique_ptr<CPlayer>> players;
    for (int i = 0; i < kPlayers; ++i) {
        // Lines of their own, so that another player's kept lines would show.
        CPlayer* p = average_league::MakePlayer(i + 1, i % 3 == 0, POS_SHORTSTOP);
        p->Throws = i % 2 ? 'L' : 'R';
        p->PitcherRole = static_cast<std::uint8_t>(i % 4);
        p->BattingRatesVsLeft.Average += i * 0.0005;
        p->PitchingRatesVsRight.OpponentAverage -= i * 0.0003;
        p->PitchingRatesVsLeft.Walks = static_cast<std::uint8_t>(20 + i % 40);
        players.emplace_back(p);
    }
    CFarmMatchups matchups;
    for (int round = 0; round < 2; ++round)
        for (const auto& p : players)
            for (const bool vsLeft : {false, true}) {
                CPlayer fresh = *p;
                ComputeMatchupRates(fresh, vsLeft ? 1 : 0, 0, nullptr);
                p->SplitBatting = SplitBattingLine{};
                p->SplitPitching = SplitPitchingLine{};
                matchups.Compute(*p, vsLeft);
                SCOPED_TRACE("player " + std::to_string(p->PlayerId) + (vsLeft ? " vs left" : " vs right"));
                EXPECT_EQ(std::memcmp(&p->Body(), &fresh.Body(), sizeof(PlayerRecord)), 0);
                EXPECT_EQ(std::memcmp(&p->SplitBatting, &fresh.SplitBatting, sizeof p->SplitBatting), 0);
                EXPECT_EQ(std::memcmp(&p->SplitPitching, &fresh.SplitPitching, sizeof p->SplitPitching), 0);
            }
}

// Each change is one input of the computation a player may have changed
// between two farm games (development, the editor, or another player made in
// the same storage).
struct SInputChange {
    const char* name;
    void (*apply)(CPlayer&);
};

const SInputChange kInputChanges[] = {
    {"batting vs left", [](CPlayer& p) { p.BattingRatesVsLeft.Average += 0.021; }},
    {"batting vs right", [](CPlayer& p) { p.BattingRatesVsRight.HomeRuns += 9; }},
    {"overall batting", [](CPlayer& p) { p.BattingRates.Average += 0.05; }},
    {"pitching vs left", [](CPlayer& p) { p.PitchingRatesVsLeft.OpponentAverage += 0.019; }},
    {"pitching vs right", [](CPlayer& p) { p.PitchingRatesVsRight.Walks += 11; }},
    {"overall pitching", [](CPlayer& p) { p.PitchingRates.HitBatsmen += 5; }},
    {"throwing hand", [](CPlayer& p) { p.Throws = p.Throws == 'L' ? 'R' : 'L'; }},
    {"pitcher flag", [](CPlayer& p) { p.IsPitcher = p.IsPitcher ? 0 : 1; }},
    {"pitcher role", [](CPlayer& p) { p.PitcherRole = 3; }},
    {"another player", [](CPlayer& p) {
         std::unique_ptr<CPlayer> other(average_league::MakePlayer(77, false, POS_CATCHER));
         other->BattingRatesVsLeft.Walks = 70;
         other->PitchingRatesVsRight.OpponentAverage = 0.301;
         p = *other;
     }},
};

TEST(FarmMatchupsTest, ALaterGameComputesAfreshWhatChangedSinceTheLinesWereKept) {
    for (const SInputChange& change : kInputChanges) {
        SCOPED_TRACE(change.name);
        std::unique_ptr<CPlayer> player(average_league::MakePlayer(5, true, POS_PITCHER));
        player->Throws = 'R';
        player->PitcherRole = 1;
        CFarmMatchups matchups;
        matchups.BeginGame();
        for (const bool vsLeft : {false, true}) matchups.Compute(*player, vsLeft);

        change.apply(*player);
        matchups.BeginGame();
        for (const bool vsLeft : {false, true}) {
            SCOPED_TRACE(vsLeft ? "vs left" : "vs right");
            CPlayer fresh = *player;
            ComputeMatchupRates(fresh, vsLeft ? 1 : 0, 0, nullptr);
            player->SplitBatting = SplitBattingLine{};
            player->SplitPitching = SplitPitchingLine{};
            matchups.Compute(*player, vsLeft);
            EXPECT_EQ(std::memcmp(&player->Body(), &fresh.Body(), sizeof(PlayerRecord)), 0);
            EXPECT_EQ(std::memcmp(&player->SplitBatting, &fresh.SplitBatting, sizeof player->SplitBatting), 0);
            EXPECT_EQ(std::memcmp(&player->SplitPitching, &fresh.SplitPitching, sizeof player->SplitPitching), 0);
        }
    }
}

} // namespace
