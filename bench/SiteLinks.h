#pragma once
// Walks a folder of HTML pages: every href of every page must name a page of
// the same folder. For the site export's benchmark and tests.
#include <sys/wait.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

struct SSiteLinkCheck {
    std::size_t Pages = 0;
    std::size_t Links = 0;
    std::set<std::string> Missing;  // "page -> target" for each link leading nowhere
};

// The pages of the folder that tidy finds errors in (warnings pass), each
// with tidy's report; nothing when tidy is not installed.
inline bool TidyInstalled() { return std::system("tidy -v >/dev/null 2>&1") == 0; }
// tidy finds errors in the page (0 clean, 1 warnings, 2 errors).
inline bool TidyRefuses(const std::string& path) {
    const std::string command = "tidy -q -e '" + path + "' >/dev/null 2>&1";
    return WEXITSTATUS(std::system(command.c_str())) > 1;
}
inline std::set<std::string> PagesTidyRefuses(const std::string& folder) {
    namespace fs = std::filesystem;
    std::set<std::string> refused;
    if (!TidyInstalled()) return refused;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".htm" && TidyRefuses(entry.path().string()))
            refused.insert(entry.path().filename().string());
    return refused;
}

inline SSiteLinkCheck CheckSiteLinks(const std::string& folder) {
    namespace fs = std::filesystem;
    SSiteLinkCheck check;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".htm") continue;
        ++check.Pages;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string mark = "href=\"";
        for (std::size_t at = page.find(mark); at != std::string::npos; at = page.find(mark, at)) {
            at += mark.size();
            const std::string target = page.substr(at, page.find('"', at) - at);
            ++check.Links;
            if (!fs::exists(fs::path(folder) / target))
                check.Missing.insert(entry.path().filename().string() + " -> " + target);
        }
    }
    return check;
}
