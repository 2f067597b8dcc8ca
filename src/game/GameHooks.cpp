// The points where the game hands over to the parts that come later: the
// game log and commentary, the game screens, the computer manager's
// decisions, the plays before the pitch, injuries, the end-of-game records,
// stories and the post-game work. Each does today what a side that does
// nothing does: no tactic beyond the plain one, no change, no injury, no
// screen. The parts that arrive replace the bodies here, not the callers.
#include "game/EventCodes.h"
#include "game/Game.h"
#include "game/GameView.h"
#include "game/commentary/CommentaryDispatch.h"
#include "game/commentary/CommentaryLines.h"
#include "game/gamelog/GameLog.h"
#include "records/Player.h"
#include "records/Team.h"

// ---- Game log and commentary ----

void CGame::WriteEventLog(int code) { WriteGameLogEvent(*this, code); }
void CGame::ShowEventCommentary(int code) { ReportToCommentary(*this, code); }
void CGame::LogInningHeader(int /*mode*/) { WriteLogInningHeader(*this); }

// ---- The view and set-up ----

bool CGame::IsDisplayed() const { return View->ShowsPlay(); }

// Kept for the season run, and told to a person watching (a hidden game's
// view says nothing).
void CGame::ShowSetupNotice(const std::string& first, const std::string& second) {
    SetupNotice[0] = first;
    SetupNotice[1] = second;
    View->ShowNotice(first, second);
}
void CGame::ComputeHotColdForm() {}

// ---- The null view ----

void CNullGameView::PromptPitchingStrategy(CGame& game) { game.PitchingTactic = TACTIC_NONE; }
void CNullGameView::PromptDefensiveAlignment(CGame& game) { game.DefensiveAlignment = TACTIC_NONE; }
void CNullGameView::PromptOffensiveStrategy(CGame& game) { game.OffensiveTactic = TACTIC_NONE; }

CGameView& NullGameView() {
    static CNullGameView view;
    return view;
}

// ---- End of the game, records and stories ----

void CGame::WriteMilestoneStory(int /*kind*/, CPlayer* /*batter*/, CPlayer* /*pitcher*/) {}
