#include "shell/OpenLeague.h"

#include <memory>

#include "display/Choosers.h"
#include "shell/LeagueSession.h"

void OpenLeagueFromList() {
    auto chooser = std::make_unique<CLeagueChooser>();
    const int choice = chooser->Run();
    // Anything but a listed folder (Cancel, or another command) changes nothing.
    if (choice < 1 || choice > static_cast<int>(chooser->FolderNames.size())) return;
    const std::string folder = chooser->FolderNames[static_cast<std::size_t>(choice - 1)];
    chooser.reset();
    SwitchToLeague(folder);
}
