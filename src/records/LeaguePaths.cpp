/*
 * Builds the program, league and export paths by joining the program folder, the open league's
 * folder name and the given parts, and turns a name the user typed into a bare export file name.
 * ExportNameOnDisk does the shaping: it trims spaces, refuses "..", converts the text to UTF-8 and
 * appends the extension. ExportFileName then keeps the result only if the platform accepts it as a
 * plain file name. ExportFileNameTooLong measures that same result against the platform's length
 * limit.
 */
#include "records/LeaguePaths.h"

#include <algorithm>
#include <cctype>

#include "platform/Encoding.h"
#include "platform/Files.h"
#include "records/FileNames.h"

std::string g_ProgramDir = ".";
std::string g_LeagueFolder = fname::kDefaultLeague;

std::string ProgramPath(const std::string& name) { return plat::Join(g_ProgramDir, name); }
std::string LeagueFolderPath() { return plat::Join(g_ProgramDir, g_LeagueFolder); }
std::string LeaguePath(const std::string& name) { return plat::Join(g_ProgramDir, g_LeagueFolder, name); }
std::string LeagueSubPath(const std::string& folder, const std::string& name) {
    return plat::Join(g_ProgramDir, g_LeagueFolder, folder, name);
}

std::string LeagueFolderLabel(const std::string& folder) { return plat::Utf8ToCp1252(folder); }

namespace {

// The typed name as the file system would get it: without surrounding
// spaces, in UTF-8 (names on disk are), with the extension. Empty for
// nothing typed or a name with "..".
std::string ExportNameOnDisk(const std::string& typed, const std::string& extension) {
    const auto first = typed.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    // Trims spaces at both ends only: "  Stats  " gives first 2 and last 6, so substr(2, 5) is
    // "Stats"; tabs and inner spaces stay.
    std::string name = typed.substr(first, typed.find_last_not_of(' ') - first + 1);
    // Checked on the typed bytes before conversion; any run of two dots is refused, even inside a
    // name such as "a..b".
    if (name.find("..") != std::string::npos) return {};
    name = plat::Cp1252ToUtf8(name);
    auto lower = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    };
    // The comparison ignores case: "Report.HTM" with ".htm" stays as it is, and "report" becomes
    // "report.htm". Because it runs after conversion, a Windows-1252 letter outside ASCII counts
    // as more than one byte toward the length limit.
    if (!lower(name).ends_with(lower(extension))) name += extension;
    return name;
}

} // namespace

std::string ExportFileName(const std::string& typed, const std::string& extension) {
    std::string name = ExportNameOnDisk(typed, extension);
    return plat::IsPlainFileName(name) ? name : std::string{};
}

// An empty result (nothing typed, or "..") has size 0, so it is never reported as too long, only
// as refused.
bool ExportFileNameTooLong(const std::string& typed, const std::string& extension) {
    return ExportNameOnDisk(typed, extension).size() > plat::kMaxPlainFileName;
}

std::string ExportFolderPath() {
    const std::string folder = ProgramPath(fname::kExportFolder);
    // Checked on every call, so each ExportPath also makes the export folder when it is missing.
    if (!plat::FolderExists(folder)) plat::CreateFolder(folder);
    return folder;
}

std::string ExportPath(const std::string& fileName) { return plat::Join(ExportFolderPath(), fileName); }
