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
#include "players/HotColdForm.h"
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

// Marks the hot and cold batters of both lineups and both starters; the
// plate-appearance model favours the hot and handicaps the cold. Every game
// does it, shown or hidden: it reads at most the runs in twenty players' logs.
void CGame::ComputeHotColdForm() {
    for (int side : {SIDE_AWAY, SIDE_HOME}) {
        const CTeam* team = TeamOfSide(side);
        for (int spot = 0; spot < 9; ++spot) {
            CPlayer* batter = SpotPlayer(team, spot);
            if (!batter) continue;
            batter->FormStatus = FORM_NORMAL;
            batter->FormGames = 0;
            if (!batter->IsPitcher) MarkBattingForm(*batter, RatedBattingAverage(*batter), kGameFormRules);
        }
        if (CPlayer* starter = team->GameFielders[POS_PITCHER])
            MarkPitchingForm(*starter, RatedEra(*starter), kGameFormRules);
    }
}

// ---- The null view ----

void CNullGameView::PromptPitchingStrategy(CGame& game) { game.PitchingTactic = TACTIC_NONE; }
void CNullGameView::PromptDefensiveAlignment(CGame& game) { game.DefensiveAlignment = TACTIC_NONE; }
void CNullGameView::PromptOffensiveStrategy(CGame& game) { game.OffensiveTactic = TACTIC_NONE; }

CGameView& NullGameView() {
    static CNullGameView view;
    return view;
}

// ---- End of the game, records and stories ----

