#include "shell/Program.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "display/BoxUnder.h"
#include "display/Boxes.h"
#include "display/Drawing.h"
#include "display/GraphicsIni.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/MenuBar.h"
#include "display/Pictures.h"
#include "display/Text.h"
#include "platform/Display.h"
#include "platform/FileErrors.h"
#include "platform/FileStep.h"
#include "platform/Files.h"
#include "platform/LostDisplay.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/Signals.h"
#include "records/FileNames.h"
#include "records/HeldRecordFiles.h"
#include "records/League.h"
#include "records/LeagueCheck.h"
#include "records/LeaguePaths.h"
#include "records/Random.h"
#include "records/TextHelpers.h"
#include "shell/LeagueSession.h"
#include "shell/MainScreen.h"
#include "shell/NewLeagueFolder.h"
#include "shell/ScreenCommands.h"
#include "shell/EngineViews.h"

void PrepareProgram() {
    plat::SeedRandomFromClock();
    g_ProgramDir = GetCurrentFolder();
    ChooseStartLeague();
    g_FullScreen = true;
    ReadGraphicsIni();
}

void LoadInterface() {
    LoadScreenPictures();
    LoadFonts();
    plat::SetArrowCursor();
    SetTextColourIndex(COLOUR_WHITE);
    SetFontNumber(1);
}

std::optional<std::string> MissingProgramFile() {
    for (const char* name : {fname::kLastNames, fname::kFirstNames})
        if (!plat::FileExists(ProgramPath(name))) return name;
    return std::nullopt;
}

void LoadStartLeague() {
    ResetLeagueObjects();
    // Something to look at while the players load.
    BlitSurface(g_BackgroundPicture, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 1000);
    LoadInjuryTypes();
    OpenStartLeague();
    LoadParkBackground(RandomInt(g_League.TeamCount));
}

bool SaveAndCloseLeague() {
    ShowWaitBox("Saving League");
    const bool saved = SaveOpenLeague();
    // The league is saved or stays as last saved: a display lost from here
    // on (the notice, the window's closing) has nothing left to save.
    plat::SetLostDisplayHandler([saved] { std::_Exit(saved ? plat::kLostDisplayStatus : kLeagueNotSavedStatus); });
    // The failure itself was shown; the folder keeps the league as last saved.
    if (!saved) ShowNotice(kLeagueNotSavedText, "It stays as it was last saved.");
    SaveSetupFile(LeagueIsOpen());
    ResetLeagueObjects();
    FreeInjuryTypes();
    return saved;
}

namespace {

// What an end the user did not choose (a termination signal, a lost display)
// saves: the open league and "setup.dat" naming it, as Quit does. A league
// being built is given up (the next start removes its folder): "setup.dat"
// names the league open before it, which was saved as the building began.
// True when the league named is saved.
bool SaveForAnUnchosenEnd() {
    if (const auto before = LeagueOpenBeforeTheBuild()) {
        g_LeagueFolder = *before;
        SaveSetupFile(false);  // the special events in memory are the building's
        return true;
    }
    const bool saved = SaveOpenLeague();
    SaveSetupFile(LeagueIsOpen());
    return saved;
}

} // namespace

void EndOnTerminationSignals() {
    // As Quit does: the league and "setup.dat" saved, then the program ends
    // (with a failure status when the league could not be saved). A step
    // defers the request to its end (records/LeagueCommit.h); the league in
    // memory part way otherwise (a commit under way) is not saved, as at a
    // lost display.
    SetTerminationHandler([] {
        const bool saved = LeagueInMemoryIsWhole() && SaveForAnUnchosenEnd();
        ReleaseDisplay();
        std::_Exit(saved ? 0 : kLeagueNotSavedStatus);
    });
}

bool LeagueInMemoryIsWhole() {
    return !plat::TerminationDeferred() && !RecordFilesHeld() &&
           plat::FileStep::Taking(LeaguePath(fname::kLeague)) == nullptr;
}

void SaveOnLostDisplay() {
    plat::SetLostDisplayHandler([] {
        // Nothing can be shown any more: failures go where a session's log
        // finds them.
        plat::SetFileErrorReporter(
            [](const plat::FileError& error) { std::fprintf(stderr, "%s\n", error.Message().c_str()); });
        if (!LeagueInMemoryIsWhole()) {
            std::fputs("The display was lost while the league was changing: "
                       "it stays as its last commit left it.\n",
                       stderr);
            std::_Exit(kLeagueNotSavedStatus);
        }
        const bool saved = SaveForAnUnchosenEnd();
        std::fputs(saved ? "The display was lost: the league was saved.\n"
                         : "The display was lost and the league could not be saved: "
                           "it stays as it was last saved.\n",
                   stderr);
        std::_Exit(saved ? plat::kLostDisplayStatus : kLeagueNotSavedStatus);
    });
}

void EndOnTerminationSignalsAtStartUp() {
    // Nothing has changed yet, and a league half read must not be saved.
    SetTerminationHandler([] {
        ReleaseDisplay();
        std::_Exit(0);
    });
}

void ShowFileErrors() {
    plat::SetFileErrorReporter([](const plat::FileError& error) {
        // A screen left to quit saves on its way out: the quit goes on after
        // the notice, which would otherwise take it as its answer.
        const bool quitting = g_ScreenCommand == CMD_QUIT;
        ShowNotice(error.Message(), "Check the free disk space and the folder's permissions.");
        if (quitting) g_ScreenCommand = CMD_QUIT;
    });
}

void ShowPictureRefusals() {
    SetPictureRefusalReporter([](const std::string& file, const std::string& why) {
        // A picture is read as a screen draws: the notice is laid over the
        // screen half drawn, and what lay under it put back for the drawing
        // to go on. A quit on its way goes on after it, as after a failed save.
        const bool quitting = g_ScreenCommand == CMD_QUIT;
        const bool suspended = g_PresentSuspended;
        // The path on a line of its own: shortened, it keeps its file name.
        ShowNotice3("This picture is not shown:", file, why);
        ClearFinishedBox();
        g_PresentSuspended = suspended;
        if (quitting) g_ScreenCommand = CMD_QUIT;
    });
}

int RunProgram(int, char**) {
    // Watched before anything can wait: a request while the league loads is
    // acted on when the loading is done, one while start-up waits for a
    // person (the notice of a damaged league) ends the program there.
    plat::WatchTerminationSignals();
    EndOnTerminationSignalsAtStartUp();
    PrepareProgram();
    if (const int failure = InitApp()) {
        ReleaseDisplay();
        return failure;
    }
    plat::WatchTerminationSignals();  // taken back from the window system, should it have taken them
    LoadInterface();
    const EngineViewsForTheRun views;
    if (const auto missing = MissingProgramFile()) {
        ShowNotice3("The program folder is not complete.", LeagueProblem{*missing, "is missing"}.Message(),
                    "The program ends.");
        UnloadFonts();
        ReleaseDisplay();
        return kProgramFolderIncompleteStatus;
    }
    ShowFileErrors();
    ShowPictureRefusals();
    LoadStartLeague();
    EndOnTerminationSignals();
    SaveOnLostDisplay();
    {
        CMainScreen screen;
        screen.BuildDisplaySelector();
        screen.Draw();
        screen.RunMainLoop();
    }
    delete g_MenuBar;
    g_MenuBar = nullptr;
    const bool saved = SaveAndCloseLeague();
    plat::SetFileErrorReporter({});
    SetPictureRefusalReporter({});
    UnloadFonts();
    ReleaseDisplay();
    plat::SetLostDisplayHandler({});
    return saved ? 0 : kLeagueNotSavedStatus;
}
