/*
 * Turns a typed name into a path in the export folder, confirming before replacing anything; the
 * notices show the short folder/name form.
 */
#include "display/ExportFile.h"

#include "display/Boxes.h"
#include "platform/Files.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"
#include "records/TextJoin.h"

namespace {

std::string ShownName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    // Keeps what follows the last slash, so a path ending in "/box1.htm" shows as
    // "export/box1.htm".
    return std::string(fname::kExportFolder) + "/" + (slash == std::string::npos ? path : path.substr(slash + 1));
}

} // namespace

std::string AskExportPath(const std::string& extension) {
    const std::string typed = AskText("Enter file name :", "");
    // An empty or all-blank answer means the user gave up, so nothing is written.
    if (typed.find_first_not_of(' ') == std::string::npos) return {};
    const std::string name = ExportFileName(typed, extension);
    if (name.empty()) {
        ShowNotice(ExportFileNameTooLong(typed, extension) ? "Not saved: the file name is too long."
                                                           : "Not saved: a file name cannot hold / \\ : or ..",
                   "Type a name such as box1.");
        return {};
    }
    const std::string path = ExportPath(name);
    // A folder of that name counts as existing too, so it also needs the yes.
    if ((plat::FileExists(path) || plat::FolderExists(path)) &&
        !AskYesNoToDestroy(JoinText("\"", ShownName(path), "\" exists."), "Replace it ?"))
        return {};
    return path;
}

void ShowExportDone(const std::string& what, const std::string& path) {
    ShowNotice(what + " complete !", "Saved as " + ShownName(path) + " in the program folder.");
}
