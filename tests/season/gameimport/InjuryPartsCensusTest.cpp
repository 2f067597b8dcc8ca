// The engine's own plays over many seeded games of the shipped league, of
// the regular season and of the postseason, every player far more prone
// than any and injuries at their most frequent: each injury they give
// strikes a player whose game's lines (his game line, and his record's
// fielding lines' change in the game, or his game position at its end)
// show the part the injury's play type strikes (game/InGameInjuries.h:
// InjuryPartStruck), as the import of a game played elsewhere reads them.
// Should one not, the description is wrong, and the import would refuse an
// honest game. Each roll site tells its injury with its own situation
// (game/EventCodes.h), and every site is seen to strike: one that named
// another part than its play type strikes would never roll, and where
// another site rolls the same play type, the count by play type would not
// show it.
#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/EventCodes.h"
#include "game/GameConstants.h"
#include "game/GameView.h"
#include "game/Game.h"
#include "game/InGameInjuries.h"
#include "game/ResultExport.h"
#include "game/ShippedLeagueGames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/Player.h"
#include "season/gameimport/ImportedOutcomes.h"

namespace {

class InjuryPartsCensus : public ShippedLeagueGames {};

std::vector<PlayerRecord> EveryPlayer() {
    std::vector<PlayerRecord> records;
    for (int i = 0; i < g_Players.GetSize(); ++i) records.push_back(g_Players[i]->Body());
    return records;
}

TEST_F(InjuryPartsCensus, EveryInjuryOfTheEnginesPlaysStrikesAPartItsLinesShow) {
    if (!Loaded()) return;
    const int teams = g_League.ValidTeamCount();
    ASSERT_GE(teams, 2);
    g_League.InjuriesOn() = 1;
    g_League.InjuryFrequency = 5;
    // Far past the most prone (2), so each play type's roll strikes often.
    for (int i = 0; i < g_Players.GetSize(); ++i) g_Players[i]->InjuryRating = 10;

    std::array<int, kInjuryPlayTypes> injuries{};
    std::vector<PlayerRecord> before = EveryPlayer();
    // Regular-season games, then postseason games (which book no fielding
    // lines). Every injury is read both ways too: as the postseason reads
    // it, from his game position at the end, the rule is the same in any game.
    constexpr int kGames = 60;
    constexpr int kPostseasonGames = 12;
    int offTheField = 0;
    std::map<int, int> told;  // injuries told, by situation
    for (int n = 0; n < kGames + kPostseasonGames; ++n) {
        const bool postseason = n >= kGames;
        g_League.InPostseason = postseason ? 1 : 0;
        const int home = 1 + n % teams;
        const int away = 1 + (home - 1 + 1 + (n / teams) % (teams - 1)) % teams;
        auto game = std::make_unique<CGame>(home, away, NullGameView(), false, 3000 + n);
        ASSERT_TRUE(game->CanBePlayed) << game->SetupNotice[0];
        game->EventTap = [&told](int code) {
            const SEventDigits d = SplitEventCode(code);
            if (d.Type == EVT_INJURY) ++told[10 * d.Tens + d.Units];
        };
        for (int step = 0; !game->IsOver; ++step) {
            ASSERT_LT(step, 5000) << "game " << n << " does not end";
            game->PlayStep();
        }
        for (int i = 0; i < g_Players.GetSize(); ++i) {
            CPlayer& p = *g_Players[i];
            if (!p.InjuredInGame) continue;
            CExportedGameLine line{};
            line.Batting = p.GameBattingLine;
            line.Pitching = p.GamePitchingLine;
            line.InjuryCause = p.InjuryCause;
            line.InjuredInGame = p.InjuredInGame;
            const SplitPitchingLine& g = p.GamePitchingLine;
            const bool pitched = g.Games > 0 || g.BattersFaced > 0 || g.Innings > 0 || g.Thirds > 0;
            const PlayerRecord& league = before[static_cast<std::size_t>(i)];
            ASSERT_GE(p.InjuryCause, 0);
            ASSERT_LT(p.InjuryCause, kInjuryPlayTypes);
            ++injuries[static_cast<std::size_t>(p.InjuryCause)];
            if (p.GamePosition == POS_DH || p.GamePosition == POS_PINCH_HITTER || p.GamePosition == POS_PINCH_RUNNER)
                ++offTheField;
            for (const bool read : {postseason, true}) {
                const SPlayerPart part = PartInGame(league, p.Body(), line, true, pitched, read);
                EXPECT_TRUE(AtRiskOn(league, p.InjuryCause, part))
                    << "game " << n << (postseason ? " (postseason)" : "") << ": player " << p.PlayerId
                    << " at game position " << int{p.GamePosition} << " hurt on play type " << p.InjuryCause
                    << " (part " << InjuryPartStruck(p.InjuryCause) << ") that his lines do not show"
                    << (read ? ", read as the postseason reads them" : "");
            }
            // Healed for the next games, so every game has its full rosters.
            p.InjuredInGame = 0;
            p.InjuryDays = 0;
            p.InjuryType = 0;
            p.PlayingHurt = 0;
            p.EffectivenessLoss = 0;
            p.GameStatus = GAME_STATUS_AVAILABLE;
        }
        before = EveryPlayer();
    }
    g_League.InPostseason = 0;
    std::printf("injured ending off the field: %d\n", offTheField);
    std::printf("injuries by play type:");
    for (int type = 0; type < kInjuryPlayTypes; ++type)
        std::printf(" %d:%d", type, injuries[static_cast<std::size_t>(type)]);
    std::printf("\ninjuries told by situation:");
    for (const auto& [situation, count] : told) std::printf(" %d:%d", situation, count);
    std::printf("\n");
    // Every play type a play rolls is seen; none rolls the stealing injury.
    for (int type = 0; type < kInjuryPlayTypes; ++type) {
        if (InjuryPartStruck(type) == INJURY_PART_NONE) continue;
        EXPECT_GT(injuries[static_cast<std::size_t>(type)], 0) << type;
    }
    EXPECT_EQ(injuries[INJURY_STEALING], 0);
    // Every roll site rolls: two of them (the batter taking an extra base on
    // his hit, a runner going for third) roll the same play type.
    for (const int site : {INJURY_SITUATION_HIT_BY_PITCH, INJURY_SITUATION_CATCH, INJURY_SITUATION_GROUND_OUT_THROW,
                           INJURY_SITUATION_PITCHER_ON_INFIELD_HIT, INJURY_SITUATION_CATCHER_AT_PLATE,
                           INJURY_SITUATION_RUNNER_TO_THIRD, INJURY_SITUATION_PITCHER_AFTER_PA,
                           INJURY_SITUATION_BATTER_RUNNER})
        EXPECT_GT(told[site], 0) << "no injury told of situation " << site;
}

} // namespace
