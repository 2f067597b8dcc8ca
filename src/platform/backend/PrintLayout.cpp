// Breaking a document into printed lines, the same for every back end.
#include <algorithm>

#include "platform/Printing.h"

namespace plat {

namespace {

// One source line with tabs expanded and control characters blanked,
// without its trailing blanks (they print as nothing and must not wrap).
std::string ExpandLine(const std::string& line, int tabWidth) {
    std::string out;
    for (const char c : line) {
        if (c == '\t') {
            const std::size_t next = (out.size() / static_cast<std::size_t>(tabWidth) + 1) *
                                     static_cast<std::size_t>(tabWidth);
            out.append(next - out.size(), ' ');
        } else if (static_cast<unsigned char>(c) < 32 || c == 127) {
            out += ' ';
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

void WrapLine(std::string line, std::size_t columns, std::vector<std::string>& out) {
    while (line.size() > columns) {
        // The last blank whose left part fits; a blank at `columns` lets the
        // whole first `columns` characters stay on the line.
        const std::size_t blank = line.rfind(' ', columns);
        if (blank == std::string::npos || blank == 0) {
            out.push_back(line.substr(0, columns));
            line.erase(0, columns);
        } else {
            std::string head = line.substr(0, blank);
            while (!head.empty() && head.back() == ' ') head.pop_back();
            out.push_back(std::move(head));
            line.erase(0, blank + 1);
        }
    }
    out.push_back(std::move(line));
}

} // namespace

std::vector<std::string> WrapPrintText(const std::string& text, int columns, int tabWidth) {
    std::vector<std::string> out;
    const std::size_t width = static_cast<std::size_t>(std::max(columns, 1));
    tabWidth = std::max(tabWidth, 1);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        WrapLine(ExpandLine(text.substr(start, end - start), tabWidth), width, out);
        start = end + 1;
    }
    return out;
}

} // namespace plat
