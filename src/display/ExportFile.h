#pragma once
// The name of a single-page export (HTML, PDF or text), asked of the user.
// Exports go into the program's export folder ("export", records/
// LeaguePaths.h) under a bare file name with its extension, never anywhere
// else, and never over an existing file without a yes.
#include <string>

// Asks "Enter file name :" and gives the path in the export folder: the
// extension is added when missing; a name that is not one bare file name is
// refused with a notice saying why; an existing file is replaced only after a
// yes. Empty when nothing is to be written.
std::string AskExportPath(const std::string& extension);

// "<what> complete !" and where the file went ("export/<name>").
void ShowExportDone(const std::string& what, const std::string& path);
