#pragma once
// Stored text is Windows-1252 bytes. Conversion to UTF-8 happens only where
// text is drawn or written into a page that declares UTF-8.
#include <string>

namespace plat {

std::string Cp1252ToUtf8(const std::string& text);
// Best effort back to Windows-1252 (for typed input); unknown characters become "?".
std::string Utf8ToCp1252(const std::string& text);

} // namespace plat
