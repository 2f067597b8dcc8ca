#pragma once
// File > Open League: the league chooser lists the "*.lg" folders of the
// program folder; the chosen one becomes the open league after the league
// that was open has been saved. "Cancel" changes nothing.
void OpenLeagueFromList();
