// The input loop behind the strategy prompts of the game screen and the
// commands of its buttons: quitting, simulating ahead, the box score so far,
// the replay of the last play, the lineup screens, a player's screen and the
// box scores of the out-of-town games.
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "display/Boxes.h"
#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/Panels.h"
#include "display/Text.h"
#include "game/EventCodes.h"
#include "game/Game.h"
#include "game/boxscore/BoxScorePaths.h"
#include "game/commentary/CommentaryLines.h"
#include "game/screens/CommentaryWindow.h"
#include "game/screens/GameScreen.h"
#include "game/screens/ScreenGameView.h"
#include "game/screens/SimulateUntilDialog.h"
#include "players/screens/PlayerScreen.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/Team.h"

namespace {

// Interval for RotateScoreboard, which moves to the next out-of-town game only once more than 3500
// ms have passed since the last turn.
constexpr std::uint32_t kScoreboardMilliseconds = 3500;
constexpr int kReplayRows = 14;
constexpr int kReplayLineMilliseconds = 800;

// The clock is a function-local static that defaults to plat::Ticks. ScoreboardClockScope can swap
// it for a while, and it is read both when the first tick is taken and in RotateScoreboard.
std::function<std::uint32_t()>& ScoreboardClock() {
    static std::function<std::uint32_t()> clock = plat::Ticks;
    return clock;
}

// The inequalities are strict, so a point lying on any edge counts as outside the box.
bool InBox(int x, int y, int left, int top, int width, int height) {
    return left < x && x < left + width && top < y && y < top + height;
}

// The game has started once an out is made, the home team bats or the
// first inning is over.
bool HasStarted(const CGame& game) { return game.Outs > 0 || game.BattingSide == SIDE_HOME || game.Inning > 1; }

// The game's log, closed around a box score and opened again for the lines
// that follow (never created anew: a missing log stays missing).
void ReopenLog(CGame& game) {
    // Mode "r+" opens only a file that already exists, so a missing log is not created here.
    game.LogFile = plat::OpenTextFile(GameLogPath(game.GameKey), "r+");
    // Seeking to the end makes later commentary append after the box score instead of overwriting
    // the log.
    if (game.LogFile) std::fseek(game.LogFile.get(), 0, SEEK_END);
}

} // namespace

// Loops until a command above 10 is left, or until TACTIC_BACK is taken, and returns that command.
// Lower commands are acted on in place and the loop waits again.
int CScreenGameView::RunGameScreenInput(CGame& game) {
    WaitingScope scope(*this, game, EWaiting::Menu);
    // The scoreboard turns every 3.5 s of the game, whichever prompt waits.
    if (!scoreboardTick_) scoreboardTick_ = ScoreboardClock()();
    for (;;) {
        // Cleared on every pass, so only a command raised during this pass is acted on.
        g_ScreenCommand = 0;
        RotateScoreboard(game);
        // A click is tried on the buttons first, then on a player under the mouse, then on the
        // scoreboard box. Each later check runs only if nothing earlier set a command.
        const bool clicked = PollLeftClick();
        if (clicked) {
            HandleButtonsMouse(Buttons);
            if (g_ScreenCommand == 0) {
                if (CPlayer* player = PlayerAtMouse(game)) {
                    ShowPlayerScreen(*player, nullptr, 1, 1);
                    // Any command left behind by the player screen is dropped, so closing it never
                    // ends the prompt.
                    g_ScreenCommand = 0;
                    DrawGameScreen(game);
                }
            }
            const int top = LineScoreTop();
            // The scoreboard box spans x 721 to 844, strictly inside 720 and 845. The slot must be
            // in range and hold a game, because RotateScoreboard can leave the index at
            // kOutOfTownSlots.
            if (g_ScreenCommand == 0 && InBox(MouseX(), MouseY(), 720, top, 125, 67) && game.ShowScoreboard &&
                game.ScoreboardIndex >= 0 && game.ScoreboardIndex < kOutOfTownSlots &&
                game.OutOfTownGames[game.ScoreboardIndex]) {
                ShowOutOfTownBoxScore(game);
                g_ScreenCommand = 0;
                DrawGameScreen(game);
            }
        }
        // A click's command is acted on before any further message is taken.
        plat::Event e;
        if ((!clicked || g_ScreenCommand == 0) && WaitWindowMessage(e)) {
            DispatchWindowMessage(e);
            if (e.kind == plat::EventKind::KeyDown && g_ScreenCommand == 0) {
                // Escape becomes CMD_BACK only when no button claimed the key.
                if (!HandleButtonKey(Buttons, FocusIndex, e.key) && e.key == KEY_ESCAPE) g_ScreenCommand = CMD_BACK;
                plat::Event next;
                // Only a character message queued right behind the key is taken, so a typed digit
                // picks a strategy button.
                if (g_ScreenCommand == 0 && PeekWindowMessage(next) && next.kind == plat::EventKind::Character &&
                    TakeWindowMessage(next)) {
                    // A non-digit gives 0 from atoi and is rejected. For example, '3' selects
                    // button index kFixedGameButtons + 2, provided the list holds more entries
                    // than that index.
                    const int n = std::atoi(std::string(1, static_cast<char>(next.character)).c_str());
                    if (n >= 1 && n <= 10 && Buttons.GetSize() > n + kFixedGameButtons - 1)
                        g_ScreenCommand = Buttons[n + kFixedGameButtons - 1]->Command;
                }
            }
        }
        bool backToPitch = false;
        // Act returns true only for TACTIC_BACK. In that case it has already replaced the command
        // with TACTIC_NONE.
        if (g_ScreenCommand != 0) backToPitch = Act(game);
        if (g_ScreenCommand > 10 || backToPitch) {
            const int command = g_ScreenCommand;
            g_ScreenCommand = 0;
            return command;
        }
    }
}

// Reads g_ScreenCommand, carries out commands shown on this screen, and clears the ones it
// finishes. Commands above 10 are left for RunGameScreenInput to return.
bool CScreenGameView::Act(CGame& game) {
    const int command = g_ScreenCommand;
    switch (command) {
    case CMD_GAME_OFFENSIVE_ROSTER:
    case CMD_GAME_DEFENSIVE_ROSTER:
        // Cleared before the lineup screen opens, so the roster command itself never ends the
        // prompt.
        g_ScreenCommand = 0;
        // The offensive lineup uses the batting team with false; the defensive lineup uses the
        // fielding team with true.
        if (command == CMD_GAME_OFFENSIVE_ROSTER)
            OpenLineupScreen(game, *game.BattingTeam(), false);
        else
            OpenLineupScreen(game, *game.FieldingTeam(), true);
        DrawGameScreen(game);
        return false;
    case CMD_GAME_BOX_SCORE:
        g_ScreenCommand = 0;
        ShowBoxScoreSoFar(game);
        DrawGameScreen(game);
        return false;
    case CMD_GAME_REPLAY:
        g_ScreenCommand = 0;
        ReplayPlayByPlay(game);
        DrawGameScreen(game);
        return false;
    // Simulate and Quit set g_ScreenCommand themselves, for instance to TACTIC_PITCH or
    // CMD_GAME_QUIT.
    case CMD_GAME_SIMULATE: Simulate(game); return false;
    case CMD_GAME_QUIT: Quit(game, false); return false;
    case CMD_QUIT: Quit(game, true); return false;
    case TACTIC_BACK:
        // Sets the pitch-menu flag on the game, and the input loop returns TACTIC_NONE.
        game.BackToPitchMenu = true;
        g_ScreenCommand = TACTIC_NONE;
        return true;
    default:
        // 3, 4, 8, 9 and 10 have no source on this screen.
        if (command <= 10) g_ScreenCommand = 0;
        return false;
    }
}

// windowClosed is true when a window close, not the quit button, led here.
void CScreenGameView::Quit(CGame& game, bool windowClosed) {
    // Quit already (a close asked during a play): the close goes on up.
    if (game.QuitRequested) {
        g_ScreenCommand = CMD_GAME_QUIT;
        return;
    }
    // The close asks this question, so its boxes wait for an answer.
    if (windowClosed) TakeCloseRequest();
    g_ScreenCommand = 0;
    // Challenge leagues refuse a quit only once the game has started, while internet leagues
    // always refuse. Otherwise the player is asked, and a close arriving during the question
    // counts as yes.
    if (g_League.ChallengeLeague && HasStarted(game)) {
        ::ShowNotice("This game has already started.", "It cannot be quit in challenge mode!");
    } else if (g_League.InternetLeague) {
        ::ShowNotice("An online league game", "cannot be quit!");
    } else if (::AskYesNo("Are you sure?", "") || CloseRequested()) {
        game.QuitRequested = true;
        game.IsOver = false;
        // The program's own question follows once the game is left.
        if (windowClosed) RequestClose();
        g_ScreenCommand = CMD_GAME_QUIT;
        return;
    }
    // Reached after a refusal or a "no", so the notice is painted over and play continues.
    DrawGameScreen(game);
}

// Returns true only when a close is pending and the quit was confirmed. The command is cleared
// because the caller learns the outcome from the return value.
bool CScreenGameView::QuitOnClose(CGame& game) {
    if (!CloseRequested()) return false;
    Quit(game, true);
    g_ScreenCommand = 0;
    return game.QuitRequested;
}

void CScreenGameView::Simulate(CGame& game) {
    // From the ninth inning on, no dialog is shown and SimulateUntilInning becomes 0.
    if (game.Inning >= 9) {
        game.SimulateUntilInning = 0;
    } else {
        CSimulateUntilDialog dialog(game.Inning);
        dialog.Draw();
        const int inning = dialog.Run();
        // A close is no choice: it asks as Quit does, and simulates nothing.
        if (CloseRequested()) {
            Quit(game, true);
            return;
        }
        game.SimulateUntilInning = inning;
    }
    // For each side, the four control flags are stored at indexes 0 to 3 in the order offense,
    // defense, substitutions, baserunning.
    for (int side : {SIDE_AWAY, SIDE_HOME}) {
        game.SavedHumanFlags[side][0] = game.HumanOffense[side];
        game.SavedHumanFlags[side][1] = game.HumanDefense[side];
        game.SavedHumanFlags[side][2] = game.HumanSubstitutions[side];
        game.SavedHumanFlags[side][3] = game.HumanBaserunning[side];
    }
    game.SimulatingUntil = true;
    g_ScreenCommand = TACTIC_PITCH;
}

void CScreenGameView::ShowBoxScoreSoFar(CGame& game) {
    // The log is closed while the box score is written, then reopened for appending by ReopenLog.
    // Exhibition games pass false to WriteBoxScore.
    game.LogFile.reset();
    game.WriteBoxScore(!game.IsExhibition);
    ReopenLog(game);
}

void CScreenGameView::ShowOutOfTownBoxScore(CGame& game) {
    // The caller has already checked that ScoreboardIndex is in range and holds a game.
    CGame& other = *game.OutOfTownGames[game.ScoreboardIndex];
    other.LogFile.reset();
    // The hidden game shows its box score on this screen, once.
    CGameView* hidden = other.OwnView;
    other.OwnView = this;
    other.WriteBoxScore(!game.IsExhibition);
    other.OwnView = hidden;
    ReopenLog(other);
}

// Unsigned subtraction keeps the elapsed time correct when the tick counter wraps. If no tick is
// stored yet, value_or gives 0 elapsed.
void CScreenGameView::RotateScoreboard(CGame& game) {
    if (!game.ShowScoreboard) return;
    const std::uint32_t now = ScoreboardClock()();
    if (now - scoreboardTick_.value_or(now) <= kScoreboardMilliseconds) return;
    int slot = game.ScoreboardIndex;
    for (int tries = 0; tries < 42; ++tries) {
        // Slots run from 0 to kOutOfTownSlots and then wrap to 0. The search stops at the first
        // occupied slot; for example, from slot 3 with slot 4 empty and slot 5 filled, it lands on
        // 5. If no game is found after 42 tries, the search ends wherever it stands.
        slot = slot + 1 >= kOutOfTownSlots + 1 ? 0 : slot + 1;
        if (slot < kOutOfTownSlots && game.OutOfTownGames[slot]) break;
    }
    game.ScoreboardIndex = slot;
    DrawOutOfTownScoreboard(game);
    // The tick is reset only when the scoreboard actually turns.
    scoreboardTick_ = now;
}

// Installs the given clock and keeps the previous one, which the destructor puts back.
ScoreboardClockScope::ScoreboardClockScope(std::function<std::uint32_t()> clock)
    : previous_(std::exchange(ScoreboardClock(), std::move(clock))) {}

ScoreboardClockScope::~ScoreboardClockScope() { ScoreboardClock() = std::move(previous_); }

// The batting order is checked first, as nine rows of 25 px from y 535; for example, y 600 falls
// in row 2, spot index 2. Fielders are checked at park points 1 to 9, then runners at points 11 to
// 13. Each of these uses a 200 by 45 box.
CPlayer* CScreenGameView::PlayerAtMouse(CGame& game) const {
    const int x = MouseX(), y = MouseY();
    if (const CTeam* batting = game.BattingTeam())
        for (int i = 0; i < 9; ++i)
            if (InBox(x, y, 7, 535 + 25 * i, 328, 25)) return CGame::SpotPlayer(batting, i);
    if (!game.Park) return nullptr;
    const CPark& park = *game.Park;
    for (int pos = 1; pos <= 9; ++pos)
        if (InBox(x, y, park.PointX[pos], park.PointY[pos], 200, 45)) return game.GetFielder(pos);
    CPlayer* runners[] = {game.RunnerOnFirst, game.RunnerOnSecond, game.RunnerOnThird};
    for (int base = 0; base < 3; ++base)
        if (runners[base] && InBox(x, y, park.PointX[11 + base], park.PointY[11 + base], 200, 45)) return runners[base];
    return nullptr;
}

void CScreenGameView::ReplayPlayByPlay(CGame& game) {
    SetFontNumber(1);
    SetTextColourIndex(COLOUR_WHITE);
    SetTextAnchor(0);
    ClearCommentaryBox(game);
    const CCommentaryLineArray& lines = CommentaryLinesOf(game);
    // Lines are numbered from 1. A missing entry paints an empty string.
    const auto lineText = [&](int j) {
        const CCommentaryLine* line = lines.GetAt(j - 1);
        return line ? line->Text : std::string();
    };
    for (int j = 1; j <= lines.GetSize(); ++j) {
        game.CommentaryRow = j;
        if (j < kReplayRows) {
            PaintShadowText(COMMENTARY_TEXT_X, COMMENTARY_ROW_TOP + COMMENTARY_ROW_HEIGHT * j, lineText(j));
        } else {
            ClearCommentaryBox(game);
            for (int k = 1; k <= kReplayRows; ++k)
                PaintShadowText(COMMENTARY_TEXT_X, COMMENTARY_ROW_TOP + COMMENTARY_ROW_HEIGHT * k,
                                lineText(j - kReplayRows + k));
        }
        PresentBackBuffer();
        if (g_CommentaryPacing) WaitMilliseconds(kReplayLineMilliseconds);
    }
    // CommentaryRow goes back to 1 after the replay, before the pause prompt waits for a key or a
    // click.
    game.CommentaryRow = 1;
    ShowPausePrompt(game);
    WaitForKeyOrClick(game);
}
