/*
 * Makes a unique directory under the system temporary directory with mkdtemp and removes it
 * recursively on destruction. It also has helpers that read a file whole as bytes, split a file
 * into lines and write a file whole. FileLines reads through ReadWholeFile, so a missing file
 * gives no lines.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velk-test-XXXXXX").string();
    // mkdtemp fills in the trailing XXXXXX in place. On failure path_ stays empty, so File() gives
    // "/name" and the destructor removes nothing.
    if (char* made = mkdtemp(pattern.data())) path_ = made;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // This uses the error_code overload, so a failed removal cannot throw out of the destructor.
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

std::string ReadWholeFile(const std::string& path) {
    // In one read where the size is known: players.dat is 36 MB.
    std::error_code ec;
    // size is 0 when the path is not a regular file or cannot be examined, which sends the read to
    // the streaming fallback.
    const auto size = std::filesystem::is_regular_file(path, ec) ? std::filesystem::file_size(path, ec) : 0;
    std::ifstream in(path, std::ios::binary);
    if (!ec && size > 0) {
        std::string bytes(size, '\0');
        in.read(bytes.data(), static_cast<std::streamsize>(size));
        // gcount trims the buffer if the file held fewer bytes than its reported size.
        bytes.resize(static_cast<std::size_t>(in.gcount()));
        return bytes;
    }
    std::ostringstream bytes;
    if (in) bytes << in.rdbuf();
    // A missing file leaves `in` failed, so the result is the empty string.
    return std::move(bytes).str();
}

std::vector<std::string> FileLines(const std::string& path) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : ReadWholeFile(path)) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    // A last line without '\n' is kept, but a final '\n' adds no empty line: "a\nb" and "a\nb\n"
    // both give {"a","b"}, while "a\n\n" gives {"a",""}.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

void WriteWholeFile(const std::string& path, const std::string& bytes) {
    // trunc replaces any earlier contents, and a file that fails to open is silently not written.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
