#pragma once
// Report text files (lines with a style code in front) written as HTML
// pages. Text from league files is Windows-1252: it is converted to UTF-8,
// which the page declares, and escaped, so names and labels always show as
// text and link targets cannot break out of their attribute.
#include <string>
#include <vector>

// The text as UTF-8 with &, <, > and " escaped.
std::string HtmlText(const std::string& cp1252);
// A link target for an href attribute: escaped, and "#" in place of a
// script or data URL.
std::string HtmlLinkTarget(const std::string& cp1252);

// Converts a report text file into a page in the league's site colours
// (g_League). Nothing is written when the destination is empty or cannot be
// created; a missing source gives a page with an empty body.
void WriteTextFileAsHtml(const std::string& sourcePath, const std::string& destinationPath);

// Writes the stored lines of a report page (newlines kept) as a page on the
// fixed light background. False when the file could not be created.
bool WriteReportLinesAsHtml(const std::vector<std::string>& lines, const std::string& destinationPath);
