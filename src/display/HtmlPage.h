#pragma once
// Report text files (lines with a style code in front) written as HTML
// pages. Text from league files is Windows-1252: it is converted to UTF-8,
// which the page declares, and escaped, so names and labels always show as
// text and link targets cannot break out of their attribute.
#include <cstddef>
#include <string>
#include <vector>

// The text as UTF-8 with &, <, > and " escaped.
std::string HtmlText(const std::string& cp1252);
// The target of a link line as an href when it is one of the program's own
// pages: after trimming the spaces around it, a bare name of letters, digits,
// "_" and "-" ending in ".htm". Anything else (a scheme such as
// "java\tscript:", a folder, "..", control characters) gives the empty text,
// and the link is written as plain text.
std::string OwnPageLink(const std::string& target);

// Reports bigger than this are not read into a page.
inline constexpr std::size_t kMaxReportFileSize = 16 * 1024 * 1024;

// Converts a report text file into a page in the league's site colours
// (g_League), saved atomically. Nothing is written when the destination is
// empty; a missing source gives a page with an empty body. False (reported)
// when the page could not be saved.
bool WriteTextFileAsHtml(const std::string& sourcePath, const std::string& destinationPath);

// The same page made from report text in memory, saved whole (a rename)
// without waiting for the disk: the pages of a site are many and can be
// written again any time.
bool WriteReportTextAsHtml(const std::string& text, const std::string& destinationPath);

// Writes the stored lines of a report page (newlines kept) as a page on the
// fixed light background, saved atomically. A link becomes an anchor only
// when its page exists beside the page written. False (reported) when the
// file could not be saved.
bool WriteReportLinesAsHtml(const std::vector<std::string>& lines, const std::string& destinationPath);
