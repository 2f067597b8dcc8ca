/*
 * Path helpers: joining pieces with single slashes after turning every backslash into "/", taking
 * a path's folder part, and checking that a name is one plain entry.
 */
#include "platform/Paths.h"

namespace plat {

std::string NormalizeSeparators(std::string path) {
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

std::string JoinPath(std::initializer_list<std::string> pieces) {
    std::string result;
    for (const std::string& raw : pieces) {
        if (raw.empty()) continue;
        std::string piece = NormalizeSeparators(raw);
        if (result.empty()) {
            result = piece;
            continue;
        }
        // Only one slash is dropped where both sides have one: {"a\\", "/b", "c"} gives "a/", then
        // "a/b", then "a/b/c".
        const bool endsWithSlash = result.back() == '/';
        const bool startsWithSlash = piece.front() == '/';
        if (endsWithSlash && startsWithSlash)
            result += piece.substr(1);
        else if (endsWithSlash || startsWithSlash)
            result += piece;
        else
            result += "/" + piece;
    }
    return result;
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    // "/x" gives "/" rather than an empty folder.
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool IsPlainFileName(const std::string& name) {
    // The limit counts bytes, not characters.
    if (name.empty() || name == "." || name == ".." || name.size() > kMaxPlainFileName) return false;
    for (unsigned char c : name)
        if (c < 32 || c == '/' || c == '\\' || c == ':' || c == 127) return false;
    return true;
}

} // namespace plat
