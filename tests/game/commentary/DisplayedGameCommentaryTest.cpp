// Whole displayed games on the headless screen: every event code the engine
// reports reaches its writer, and every writer that has something to tell
// draws its lines.
#include <algorithm>
#include <map>
#include <set>

#include "display/Input.h"
#include "game/EventCodes.h"
#include "game/GameFixture.h"
#include "game/commentary/CommentaryDispatch.h"
#include "game/commentary/CommentaryLines.h"
#include "game/screens/CommentaryWindow.h"
#include "support/ShownGames.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/Team.h"
#include "support/Headless.h"

namespace {

class DisplayedGame : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        g_League.GenerateGameLogs = 1;
        g_CommentaryPacing = false;
    }
    void TearDown() override {
        g_CommentaryPacing = true;
        GameFixture::TearDown();
    }
};

// One report as the tap saw it, before the engine handed it on.
struct Report {
    int Code = 0;
    std::size_t TextsBefore = 0;
    bool MayBeSilent = false;  // a writer with nothing to tell in this situation
};

// A report whose writer may rightly say nothing: a hit that drove in no run
// (no line about the hit itself), a new man in the pitcher's spot (told by
// the pitching change).
bool MayBeSilent(const CGame& game, int code) {
    const SEventDigits d = SplitEventCode(code);
    if (d.Type == EVT_SCORING) return d.Units != 4 && game.RunsThisPlateAppearance == 0;
    if (d.Type == EVT_DEFENSIVE_CHANGE)
        return game.WorkTeam && d.Units < 9 && game.WorkTeam->GameLineup[d.Units].Position == POS_PITCHER;
    return false;
}

TEST_F(DisplayedGame, EveryReportedCodeReachesItsWriterAndIsTold) {
    const std::string programDir = g_ProgramDir;
    HeadlessDisplay screen;
    g_ProgramDir = programDir;  // the league stays in the test's folder
    screen.QuitWhenIdle();

    std::set<int> typesTold;
    for (int key : {41, 42}) {
        SCOPED_TRACE(key);
        screen.ClearTexts();
        CUnattendedGameView screenView;
        auto game = NewGame(key);  // built hidden: no set-up screens
        ASSERT_TRUE(game->CanBePlayed);
        game->ShowOn(screenView);
        std::vector<Report> reports;
        game->EventTap = [&](int code) {
            reports.push_back({code, screen.Texts().size(), MayBeSilent(*game, code)});
        };
        for (int step = 0; step < 400 && !game->IsOver && !game->QuitRequested; ++step) game->PlayStep();
        ASSERT_TRUE(game->IsOver) << "the game runs to its final out";

        const auto& texts = screen.Texts();
        for (std::size_t i = 0; i < reports.size(); ++i) {
            const Report& r = reports[i];
            if (r.Code == EVT_PAUSE) continue;
            const int type = r.Code / 10000;
            EXPECT_NE(FindCommentaryWriter(type), nullptr) << "code " << r.Code << " falls through the dispatch";
            const std::size_t end = i + 1 < reports.size() ? reports[i + 1].TextsBefore : texts.size();
            const auto lines = std::count_if(texts.begin() + static_cast<std::ptrdiff_t>(r.TextsBefore),
                                             texts.begin() + static_cast<std::ptrdiff_t>(end), [](const DrawnText& t) {
                                                 return t.X == COMMENTARY_TEXT_X && t.Y > COMMENTARY_ROW_TOP && t.Y < COMMENTARY_PROMPT_Y;
                                             });
            if (!r.MayBeSilent) {
                EXPECT_GT(lines, 0) << "code " << r.Code << " told nothing";
            }
            if (lines > 0) typesTold.insert(type);
        }
        // The last report closes the game with its result.
        const auto last = std::find_if(reports.rbegin(), reports.rend(), [](const Report& r) { return r.Code != EVT_PAUSE; });
        ASSERT_NE(last, reports.rend());
        EXPECT_EQ(last->Code, MakeEventCode(EVT_GAME_END));
        const std::string winner = ReadFixedBuffer(game->TeamOfSide(game->IsLeading(SIDE_AWAY) ? SIDE_AWAY : SIDE_HOME)->Name);
        EXPECT_TRUE(std::any_of(texts.begin() + static_cast<std::ptrdiff_t>(last->TextsBefore), texts.end(),
                                [&](const DrawnText& t) { return t.Text.rfind(winner + " ", 0) == 0; }))
            << "the result names the winner";
        // Every pitcher who pitched was introduced, with the prompt after his numbers.
        for (int side : {SIDE_AWAY, SIDE_HOME})
            for (const CPlayer* p : game->PitchersUsed[side]) EXPECT_TRUE(p->IntroducedInGame);
        screen.Key(KEY_ESCAPE);  // closes the box score shown when the game is put away
    }
    // The writers of the course of the game were all heard from.
    for (int type : {EVT_HALF_INNING_END, EVT_GAME_END, EVT_FREE_BASE, EVT_SCORING})
        EXPECT_TRUE(typesTold.count(type)) << type;
}

} // namespace
