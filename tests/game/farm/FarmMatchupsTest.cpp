// The matchup lines a farm game keeps per player and side are the ones a
// fresh computation gives, for many more players than a game meets (the
// table grows).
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

} // namespace
