// The points where the game hands over to the parts that come later: the
// game log and commentary, the game screens, the computer manager's
// decisions, the plays before the pitch, injuries, the end-of-game records,
// stories and the post-game work. Each does today what a side that does
// nothing does: no tactic beyond the plain one, no change, no injury, no
// screen. The parts that arrive replace the bodies here, not the callers.
#include "game/EventCodes.h"
#include "game/Game.h"
#include "game/commentary/CommentaryDispatch.h"
#include "game/commentary/CommentaryWindow.h"
#include "game/gamelog/GameLog.h"
#include "records/Player.h"
#include "records/Team.h"

// ---- Game log and commentary ----

void CGame::WriteEventLog(int code) { WriteGameLogEvent(*this, code); }
void CGame::ShowEventCommentary(int code) { ReportToCommentary(*this, code); }
void CGame::LogInningHeader(int /*mode*/) { WriteLogInningHeader(*this); }

// ---- Screens and waits of a displayed game ----

void CGame::ShowSetupNotice(const std::string& first, const std::string& second) {
    SetupNotice[0] = first;
    SetupNotice[1] = second;
}
void CGame::LoadParkPictures() {}
void CGame::RunGameOptionsScreen() {}
void CGame::ResumeDisplay() {}
void CGame::DrawGameScreen() {}
void CGame::DrawLineScore() {}
void CGame::WaitForKeyOrClick() {}
void CGame::PromptPitchingStrategy() { PitchingTactic = TACTIC_NONE; }
void CGame::PromptDefensiveAlignment() { DefensiveAlignment = TACTIC_NONE; }
void CGame::PromptOffensiveStrategy() { OffensiveTactic = TACTIC_NONE; }
void CGame::PromptContinuePlay() {}
bool CGame::RunPregameScreen() { return false; }
void CGame::RunLineupScreen(int /*side*/) {}
void CGame::ComputeHotColdForm() {}
void CGame::ComputeLeaderRanks() {}
void CGame::CreateOutOfTownGames() {}
void CGame::CheckJumpIn() {}
bool CGame::AskHumanRunnerDecision(int /*base*/, bool /*isTagUp*/) { return true; }

// ---- Computer manager ----

void CGame::MakeComputerTacticChoice(int kind) {
    if (kind == 1 && !HumanDefense[FieldingSide]) PitchingTactic = TACTIC_PITCH;
    if (kind == 2 && !HumanDefense[FieldingSide]) DefensiveAlignment = TACTIC_NORMAL_DEFENSE;
    if (kind == 3 && !HumanOffense[BattingSide]) OffensiveTactic = TACTIC_SWING_AWAY;
}
bool CGame::ShouldChangePitcher(int /*side*/) { return false; }
void CGame::ChangePitcher(int /*side*/) {}
void CGame::AnnounceChanges() {}
bool CGame::ShouldPinchHit(int /*side*/) { return false; }
void CGame::MakePinchHitter(int /*side*/) {}
bool CGame::ShouldPinchRun(int /*side*/) { return false; }
void CGame::MakePinchRunner(int /*side*/) {}
void CGame::RepairLineup() {}
void CGame::MakeDefensiveReplacements(int /*side*/) {}

// ---- Plays before the pitch and bunts ----

bool CGame::StealSecond() { return false; }
bool CGame::StealThird(bool /*doubleSteal*/) { return false; }
bool CGame::HitAndRun() { return false; }
bool CGame::TryComputerPrePitchPlay(int /*kind*/) { return false; }
bool CGame::Bunt(int /*kind*/) { return false; }

// ---- Injuries and replacements ----

bool CGame::RollInjury(CPlayer* /*player*/, int /*situation*/) { return false; }
void CGame::ReplaceInjuredRunner() {}
void CGame::ReplaceRunnerOnFirst() {}
void CGame::ReplaceEjectedBatter(int /*slot*/) {}
void CGame::ReplaceInjuredFielder() {}
void CGame::ReplaceInjuredPitcher() {}

// ---- End of the game, records and stories ----

void CGame::ChoosePlayerOfGame() {}
void CGame::WriteMilestoneStory(int /*kind*/, CPlayer* /*batter*/, CPlayer* /*pitcher*/) {}

// The post-game work of the destructor, so far: the players' statuses for
// the next game and the clearing of their per-game data. Box score, team
// records, money, saving and the minor leagues come with their parts.
void CGame::RunPostGameWork() {
    LogFile.reset();
    for (const auto& team : Teams) {
        if (!team) continue;
        for (CPlayer* p : PlayersIn(team->Players)) {
            if (!p) continue;
            if (p->GameStatus < GAME_STATUS_TIRED) p->GameStatus = GAME_STATUS_AVAILABLE;
            if (p->PlayingHurt) p->GameStatus = GAME_STATUS_DAY_TO_DAY;
        }
        team->ClearPlayerGameData();
    }
    for (auto& side : SpotPlayers)
        for (auto& spot : side) spot.clear();
    for (auto& pitchers : PitchersUsed) pitchers.clear();
}
