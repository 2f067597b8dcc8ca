#include "platform/WebBrowser.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string_view>
#include <utility>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace plat {

namespace {

WebOpener& Opener() {
    static WebOpener opener;
    return opener;
}

bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char p, char c) { return p == std::tolower(static_cast<unsigned char>(c)); });
}

// The opener runs in a grandchild, so the program never waits on the
// browser and leaves no finished child behind: the child that forks it
// ends at once and is reaped here.
bool RunDesktopOpener(const std::string& address) {
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        if (::fork() == 0) {
            const char* argv[] = {"xdg-open", address.c_str(), nullptr};
            ::execvp(argv[0], const_cast<char* const*>(argv));
        }
        ::_exit(0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return true;
}

} // namespace

bool IsWebAddress(const std::string& address) {
    std::size_t start = 0;
    if (StartsWithNoCase(address, "http://")) start = 7;
    else if (StartsWithNoCase(address, "https://")) start = 8;
    else return false;
    if (address.size() == start) return false;
    return std::none_of(address.begin(), address.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= ' ' || u == 0x7f;
    });
}

bool OpenWebAddress(const std::string& address) {
    if (!IsWebAddress(address)) return false;
    if (Opener()) return Opener()(address);
    return RunDesktopOpener(address);
}

WebOpener SetWebOpener(WebOpener opener) { return std::exchange(Opener(), std::move(opener)); }

} // namespace plat
