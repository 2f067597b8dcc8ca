#pragma once
// Start-up, the main loop and shut-down of the program.
#include <optional>
#include <string>

// The exit status of a program that ended without saving its league (the
// disk full, say): the league folder keeps what was last saved.
inline constexpr int kLeagueNotSavedStatus = 1;
inline constexpr const char* kLeagueNotSavedText = "THE LEAGUE COULD NOT BE SAVED";
// The exit status of a start refused for a file missing from the program
// folder (MissingProgramFile); nothing was read or written.
inline constexpr int kProgramFolderIncompleteStatus = 2;

// The whole run: 0 after a normal end, kLeagueNotSavedStatus when the
// league could not be saved at the end, kProgramFolderIncompleteStatus after
// the notice that names a missing file, plat::kLostDisplayStatus when the
// display was lost (SaveOnLostDisplay), else the display's start-up error.
// The arguments are not used.
int RunProgram(int argc, char** argv);

// The steps of the run, for the program and its tests and benchmarks.
// Seeds the random numbers, takes the current folder as the program folder
// and chooses the league to open; reads "Graphics.INI".
void PrepareProgram();
// The pictures, fonts, cursor and text defaults (after InitApp).
void LoadInterface();
// The first file of the program folder that the program cannot do without
// and that is not there: the name lists ("names.dat", "fnames.dat"), without
// which every generated player and coach would be nameless.
std::optional<std::string> MissingProgramFile();
// The league objects with their defaults, the league's files, the injury
// table, every player and a random ballpark background. A damaged league is
// refused with a message (shell/LeagueSession.h, OpenStartLeague).
void LoadStartLeague();
// Failed saves and record writes are shown in a notice from here on.
void ShowFileErrors();
// A picture refused (a league's logo or park picture damaged, or of more
// pixels than the program reads) is named in a notice from here on, once
// per picture.
void ShowPictureRefusals();
// SIGTERM, SIGINT and SIGHUP (watched from start-up on) save the league and
// end the program as Quit does, the next time a loop waits for input (a run
// of simulated days ends at a game boundary and commits first; a step that
// changes the league hears the request as a window close, runs to its end
// and commits first). While a new league is built, "setup.dat" names the
// league open before it and nothing of the building is saved.
void EndOnTerminationSignals();
// Until the league is loaded they end the program where it waits (a notice
// of start-up), saving nothing.
void EndOnTerminationSignalsAtStartUp();
// A lost display (platform/LostDisplay.h) ends the session: the league and
// "setup.dat" are saved as a termination signal saves them, and the program
// ends with kLostDisplayStatus, or kLeagueNotSavedStatus when the save
// failed or could not be made safely (the display lost within a run, a day
// or a commit: the league stays as its last commit left it), said on stderr.
void SaveOnLostDisplay();
// False within a step, a run of simulated days or a day (record files
// held), a game played from its card, or a commit of the league's files: the league
// in memory is then part way between two commits.
bool LeagueInMemoryIsWhole();
// Saves the league, every player, "setup.dat" and the special events, then
// empties the league objects ("Saving League"). False, after a notice that
// says so, when the league could not be saved.
bool SaveAndCloseLeague();
