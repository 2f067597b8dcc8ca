// A batter hurt by a pitch and then thrown out in the brawl that follows:
// the game leaves him injured, the end of the day keeps him out, he does
// not play the next day, and the manager's file of the game imports.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/EventCodes.h"
#include "game/Game.h"
#include "game/ScriptedDraws.h"
#include "season/gameimport/GameImportFixture.h"

namespace {

using namespace gameimport;

// A hidden game in which the first hit batsman whom the pitch can hurt is
// hurt and then thrown out in a brawl: the batter before him is taken to
// have homered, and the draws from his plate appearance's injury roll to
// the brawl's pause are chosen (game/ScriptedDraws.h).
class BrawlingGameView : public ExportingGameView {
public:
    void DrawLineScore(CGame& game) override {
        // The next plate appearance: the chosen draws are over.
        Disarm();
        CPlayer* batter = game.Batter;
        if (BatterId != 0 || game.Outcome != PA_HIT_BY_PITCH || !batter || batter->IsPitcher) return;
        // The roll (its least value, 1) must be below the batter's threshold.
        if (50 * batter->InjuryRating + 10 - batter->BattingRates.HitByPitch < 2) return;
        BatterId = batter->PlayerId;
        game.LastOutcome = PA_HOME_RUN;
        game.EventTap = [this](int code) { Brawled = Brawled || code == MakeEventCode(EVT_BRAWL); };
        draws_.emplace(HurtByPitchThenBrawl(HitByPitchInjuryOdds(g_League.InjuryFrequency)));
        source_.emplace(*draws_);
        waits_ = 0;
    }
    // The injury's pause, then the brawl's.
    void WaitForKeyOrClick(CGame&) override {
        if (source_ && ++waits_ == 2) Disarm();
    }

    int BatterId = 0;
    bool Brawled = false;

private:
    void Disarm() {
        source_.reset();
        draws_.reset();
    }
    std::optional<CDrawsByRange> draws_;
    std::optional<plat::ScopedDrawSource> source_;
    int waits_ = 0;
};

class BrawlingRecordingView : public RecordingView {
public:
    CGameView& GameView(bool) override { return brawling; }
    BrawlingGameView brawling;
};

class InjuredInABrawl : public GameImportTest {};

TEST_F(InjuredInABrawl, TheBatterStaysInjuredAndTheGameImports) {
    if (!Loaded()) return;
    g_League.InjuriesOn() = 1;
    ASSERT_TRUE(CommitLeague());
    KeepAsRewindPoint();
    // Today's games are played, each from the start of the day, until one
    // has a hit batsman whom the pitch can hurt; days without one are played.
    BrawlingRecordingView view;
    int id = 0;
    for (int day = 0; day < 5 && view.brawling.BatterId == 0; ++day) {
        for (const int slot : GameSlotsOfToday()) {
            CScheduleDay schedule;
            schedule.Load(g_League.CurrentDay);
            id = schedule.Games[slot].GameId;
            CDaySimulation(view).PlayGame(slot, true);
            if (view.brawling.BatterId != 0) break;
            Rewind();
        }
        if (view.brawling.BatterId != 0) break;
        CDaySimulation(view_).SimulateDay();
        KeepAsRewindPoint();
    }
    const int batterId = view.brawling.BatterId;
    ASSERT_NE(batterId, 0) << "no hit batsman in five days";
    ASSERT_TRUE(view.brawling.Brawled);
    const CPlayer& batter = *g_Players[batterId - 1];
    // The game's own end has reset the statuses.
    EXPECT_EQ(batter.GameStatus, GAMESTATUS_INJURED);
    EXPECT_EQ(batter.InjuryDays, 22);
    const std::string file = ReadWholeFile(GameResultFilePath(id));
    SGameResultFile parsed;
    ASSERT_TRUE(ParseGameResultFile(file, parsed));
    const SFilePlayer inFile = FindPlayer(parsed, [&](const CExportedGameLine& l) { return l.PlayerId == batterId; });
    EXPECT_EQ(inFile.Line.InjuredInGame, 1);
    EXPECT_EQ(inFile.Body.GameStatus, GAMESTATUS_INJURED);

    Rewind();
    WriteFile(id, file);
    view_.notices.clear();
    ASSERT_TRUE(ImportGameResult(id, g_League.CurrentDay, false, view_))
        << (view_.notices.empty() ? "" : view_.notices.back());
    const CPlayer& imported = *g_Players[batterId - 1];
    EXPECT_EQ(imported.GameStatus, GAMESTATUS_INJURED);
    EXPECT_EQ(imported.InjuryDays, 22);

    // The end of the day counts a day off, and the next day he does not play.
    CDaySimulation(view_).SimulateDay();
    const CPlayer& nextDay = *g_Players[batterId - 1];
    EXPECT_EQ(nextDay.GameStatus, GAMESTATUS_INJURED);
    EXPECT_EQ(nextDay.InjuryDays, 21);
    const int appearances = nextDay.SeasonBatting.PlateAppearances;
    CDaySimulation(view_).SimulateDay();
    EXPECT_EQ(g_Players[batterId - 1]->SeasonBatting.PlateAppearances, appearances);
}

} // namespace
