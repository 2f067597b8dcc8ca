#pragma once
// Building paths. Names that come from the records are written with
// backslashes; every path here is joined with "/" and any backslash in a
// piece becomes "/".
#include <cstddef>
#include <initializer_list>
#include <string>

namespace plat {

std::string NormalizeSeparators(std::string path);
// Joins pieces with single "/" separators (empty pieces are skipped).
std::string JoinPath(std::initializer_list<std::string> pieces);

template <typename... Pieces>
std::string Join(const Pieces&... pieces) {
    return JoinPath({std::string(pieces)...});
}

// The folder part of a path ("." for a bare name, "/" for a root entry).
std::string FolderOf(const std::string& path);

// True when name is usable as one file or folder name: not empty, not "." or
// "..", no path separator, no control character, and not over 200 bytes.
inline constexpr std::size_t kMaxPlainFileName = 200;
bool IsPlainFileName(const std::string& name);

} // namespace plat
