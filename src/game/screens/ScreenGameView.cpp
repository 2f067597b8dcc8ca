/*
 * Implements the screen view's set-up screens, waits, strategy prompts, runner questions,
 * commentary calls and boxes. Each wait opens a WaitingScope. The scope marks on the view, and in
 * the file-wide g_WaitingScreen, what is awaited and for which game. It restores the outer marks
 * when it ends, so nested waits unwind in order. A prompt sets the game's MenuMode, redraws the
 * game screen and runs its input loop. The command that ends the loop is stored in the tactic
 * field the prompt names. Key, click and Escape waits clear g_ScreenCommand first, so an old
 * command cannot end them.
 */
#include "game/screens/ScreenGameView.h"

#include "display/Boxes.h"
#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/Pictures.h"
#include "display/ScreenPictures.h"
#include "game/Game.h"
#include "game/commentary/CommentaryLines.h"
#include "game/screens/BoxScoreViewer.h"
#include "game/screens/CommentaryWindow.h"
#include "game/screens/GameOptionsScreen.h"
#include "game/screens/LineupScreen.h"
#include "game/screens/PregameScreen.h"
#include "game/screens/GameScreenMenus.h"
#include "platform/Paths.h"
#include "records/Player.h"
#include "records/TextHelpers.h"

namespace {

constexpr int kRunnerQuestionColour = 7;  // cyan

// For a tag-up only the base is named. Otherwise the runner on second or third is named, and an
// empty runner gives an empty name.
std::string RunnerQuestion(const CGame& game, int base, bool isTagUp) {
    if (isTagUp) return base == 2 ? "Tag up at 2nd base ? (Y/N)" : "Tag up at 3rd base ? (Y/N)";
    const CPlayer* runner = base == 2 ? game.RunnerOnSecond : game.RunnerOnThird;
    const std::string name = runner ? CGame::FullName(*runner) : std::string();
    return base == 2 ? "Send " + name + " to third base ? (Y/N)" : "Send " + name + " home ? (Y/N)";
}

// The innermost waiting view across the whole program; WaitingScope sets it and puts back the one
// before.
const CScreenGameView* g_WaitingScreen = nullptr;

} // namespace

// Saves the view's state, game and the global waiting screen before replacing them, so the
// destructor can restore them exactly.
CScreenGameView::WaitingScope::WaitingScope(CScreenGameView& view, const CGame& game, EWaiting now)
    : view_(view), previousState_(view.waiting_), previousGame_(view.waitingGame_), previousScreen_(g_WaitingScreen) {
    view.waiting_ = now;
    view.waitingGame_ = &game;
    g_WaitingScreen = &view;
}

// Restores in the reverse of the constructor, so a wait opened inside another leaves the outer
// wait marked again.
CScreenGameView::WaitingScope::~WaitingScope() {
    view_.waiting_ = previousState_;
    view_.waitingGame_ = previousGame_;
    g_WaitingScreen = previousScreen_;
}

const CScreenGameView* WaitingGameScreen() { return g_WaitingScreen; }

CScreenGameView::CScreenGameView() = default;
// The view owns its buttons, so they are deleted with it.
CScreenGameView::~CScreenGameView() { Buttons.DeleteAll(); }

// ---- Set-up ----

void CScreenGameView::LoadParkPictures(CGame& game) {
    // Clearing the tick makes the out-of-town scoreboard start its timing again for this park.
    scoreboardTick_.reset();
    if (!game.Park) return;
    const CPark& park = *game.Park;
    // The names come from a league file: only plain file names of the
    // picture folder are read.
    const std::string field = plat::NormalizeSeparators(ReadFixedBuffer(park.FieldPictureFile));
    // Entry 17 of the park's points gives the field picture's size. It must be positive and no
    // larger than the screen; otherwise no picture is made.
    const int width = park.PointX[17], height = park.PointY[17];
    fieldPicture_ = {};
    if (plat::IsPlainFileName(field) && width > 0 && height > 0 && width <= SCREEN_WIDTH && height <= SCREEN_HEIGHT) {
        fieldPicture_ = CreateSystemSurface(width, height);
        // A failed load leaves an empty surface rather than a half-filled one.
        if (!LoadPictureFile(fieldPicture_, GraphicsPath(field))) fieldPicture_ = {};
    }
    const std::string background = plat::NormalizeSeparators(ReadFixedBuffer(park.PictureFile));
    // A background name that is not a plain file name keeps the background already loaded.
    if (plat::IsPlainFileName(background)) LoadPictureFile(g_BackgroundPicture, GraphicsPath(background));
}

void CScreenGameView::RunGameOptionsScreen(CGame& game) {
    WaitingScope scope(*this, game, EWaiting::GameOptions);
    CGameOptionsScreen options(game);
    options.Draw();
    options.Run();
}

void CScreenGameView::RunLineupScreen(CGame& game, int side) {
    // Opened for the given side's team without its pitchers.
    OpenLineupScreen(game, *game.TeamOfSide(side), false);
}

void CScreenGameView::OpenLineupScreen(CGame& game, CTeam& team, bool showPitchers) {
    WaitingScope scope(*this, game, EWaiting::Lineup);
    CLineupScreen screen(game, team, showPitchers);
    screen.Draw();
    screen.Run();
    // A close is passed on to the game screen, which asks as Quit does.
    ClearScreenCommand();
}

bool CScreenGameView::RunPregameScreen(CGame& game) {
    WaitingScope scope(*this, game, EWaiting::Pregame);
    CPregameScreen screen(game);
    screen.Draw();
    // True only when the manager chose "Back to Lineups".
    return screen.Run();
}

void CScreenGameView::ResumeDisplay(CGame& game) {
    // The pictures are loaded again before drawing, since the field picture and scoreboard tick
    // belong to the park.
    LoadParkPictures(game);
    DrawGameScreen(game);
}

// ---- Waits and prompts ----

void CScreenGameView::WaitForKeyOrClick(CGame& game) {
    WaitingScope scope(*this, game, EWaiting::KeyOrClick);
    // A command left over from earlier would otherwise end the wait at once.
    g_ScreenCommand = 0;
    for (;;) {
        plat::Event e;
        if (WaitWindowMessage(e)) {
            DispatchWindowMessage(e);
            if (e.kind == plat::EventKind::KeyDown) {
                // Waiting for the release keeps this key from reaching the next wait; the click
                // below is handled the same way.
                WaitKeyUp();
                break;
            }
        }
        if (PollLeftClick()) {
            WaitLeftRelease();
            break;
        }
        // A closed window asks as Quit does; either way the wait is over.
        if (g_ScreenCommand == CMD_QUIT) {
            QuitOnClose(game);
            break;
        }
    }
}

void CScreenGameView::RunPrompt(CGame& game, int mode, int& tactic) {
    game.MenuMode = mode;
    DrawGameScreen(game);
    // Whatever command ends the input loop becomes the tactic, through the reference.
    tactic = RunGameScreenInput(game);
}

void CScreenGameView::PromptContinuePlay(CGame& game) {
    // The continue prompt has no tactic to keep, so the command is dropped.
    int dropped = 0;
    RunPrompt(game, MENU_CONTINUE, dropped);
}

void CScreenGameView::PromptPitchingStrategy(CGame& game) {
    // The tactic is reset first, so a computer-managed defense leaves TACTIC_NONE for the game to
    // fill.
    game.PitchingTactic = TACTIC_NONE;
    if (game.HumanDefense[game.FieldingSide]) RunPrompt(game, MENU_PITCHING, game.PitchingTactic);
}

void CScreenGameView::PromptDefensiveAlignment(CGame& game) {
    game.DefensiveAlignment = TACTIC_NONE;
    if (game.HumanDefense[game.FieldingSide]) RunPrompt(game, MENU_ALIGNMENT, game.DefensiveAlignment);
}

void CScreenGameView::PromptOffensiveStrategy(CGame& game) {
    game.OffensiveTactic = TACTIC_NONE;
    if (game.HumanOffense[game.BattingSide]) RunPrompt(game, MENU_OFFENSE, game.OffensiveTactic);
}

bool CScreenGameView::AskRunnerDecision(CGame& game, int base, bool isTagUp) {
    // The question is written in cyan, and the commentary colour is restored before the wait.
    SetTextColourIndex(kRunnerQuestionColour);
    AddCommentaryLine(game, RunnerQuestion(game, base, isTagUp));
    SetTextColourIndex(COMMENTARY_COLOUR);
    WaitingScope scope(*this, game, EWaiting::RunnerQuestion);
    g_ScreenCommand = 0;
    for (;;) {
        plat::Event e;
        if (WaitWindowMessage(e)) {
            DispatchWindowMessage(e);
            if (e.kind == plat::EventKind::Character) {
                // Any character other than 'y' or 'Y' is a No.
                const bool yes = e.character == 'y' || e.character == 'Y';
                WaitKeyUp();
                return yes;
            }
            // Escape answers No through CMD_BACK below.
            if (e.kind == plat::EventKind::KeyDown && e.key == KEY_ESCAPE) g_ScreenCommand = CMD_BACK;
        }
        // A close is no answer: it asks as Quit does, and the question
        // stands when the game goes on.
        if (g_ScreenCommand == CMD_QUIT) {
            // Quit answered Yes ends the question with No; answered No, the command is cleared and
            // the wait goes on.
            if (QuitOnClose(game)) return false;
            g_ScreenCommand = 0;
        }
        if (g_ScreenCommand == CMD_BACK) {
            g_ScreenCommand = 0;
            return false;
        }
    }
}

// ---- Commentary window ----

void CScreenGameView::BeginEventCommentary(CGame&) { SetTextColourIndex(COMMENTARY_COLOUR); }
void CScreenGameView::ClearCommentary(CGame& game) { ClearCommentaryBox(game); }
void CScreenGameView::ShowCommentaryLine(CGame& game, const std::string& text) { DrawCommentaryLine(game, text); }
void CScreenGameView::ShowPausePrompt(CGame&) { DrawCommentaryPrompt("Press a key or mouse button to continue...."); }
void CScreenGameView::ShowContinuePrompt(CGame&) { DrawCommentaryPrompt("Press a key or mouse button to continue..."); }

// ---- Boxes ----

void CScreenGameView::ShowBoxScore(CGame& game, int gameKey) {
    // A game simulated to its end drew nothing on the way: the scoreboard
    // under the box score shows the game as the box score tells it.
    DrawGameScreen(game);
    CBoxScoreViewer viewer(gameKey, true);
    viewer.Run();
}

// Qualified with :: so the global function is called rather than this member of the same name.
void CScreenGameView::ShowWaitBox(const std::string& text) { ::ShowWaitBox(text); }
void CScreenGameView::ShowProgressBox(const std::string& text, double percent) { ::ShowProgressBox(text, percent); }
bool CScreenGameView::AskYesNo(const std::string& first, const std::string& second) { return ::AskYesNo(first, second); }
void CScreenGameView::ShowNotice(const std::string& first, const std::string& second) { ::ShowNotice(first, second); }
