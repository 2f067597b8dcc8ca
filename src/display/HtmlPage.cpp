#include "display/HtmlPage.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "platform/AtomicFile.h"
#include "platform/Encoding.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "records/League.h"
#include "records/TextHelpers.h"

namespace {

constexpr char kLinkMark = '\xA7';  // "§" in Windows-1252
constexpr const char* kRule = "<hr WIDTH=\"100%\">\n";

// Everything up to the body's background colour.
void WritePageHead(std::string& out) {
    out += "<!doctype html public \"-//w3c//dtd html 4.0 transitional//en\">\n";
    out += "<html>\n";
    out += "<head>\n";
    out += "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n";
    out += "<title>VELK V3 REPORT</title>";
    out += "</head>\n";
}

void WriteBodyStart(std::string& out, const std::string& background) {
    out += "<body bgcolor=\"" + HtmlText(background) + "\">\n";
    out += kRule;
    out += "<pre>\n";
}

void WritePageEnd(std::string& out) {
    out += "</pre>\n";
    out += kRule;
    out += "</body>\n";
    out += "</html>\n";
}

// Splits off a trailing newline.
std::string TakeNewline(std::string& line) {
    if (!line.empty() && line.back() == '\n') {
        line.pop_back();
        return "\n";
    }
    return {};
}

// The label of a link line: the first "§" closes the anchor, a later one is
// shown as a blank (an anchor is closed once); an anchor the line never
// closes is closed at its end so it cannot swallow the page.
std::string LinkLabel(const std::string& label, const std::string& closeTags) {
    const std::size_t mark = label.find(kLinkMark);
    if (mark == std::string::npos) return HtmlText(label) + closeTags;
    std::string rest = label.substr(mark + 1);
    std::replace(rest.begin(), rest.end(), kLinkMark, ' ');
    return HtmlText(label.substr(0, mark)) + closeTags + HtmlText(rest);
}

// A link line's anchor, or its label as plain text when the target is not a
// page of the program's own (see OwnPageLink) or, with a folder given, not a
// page that exists in it.
std::string Anchor(const std::string& target, const std::string& label, const std::string& pageFolder,
                   const std::string& open, const std::string& close) {
    const std::string page = OwnPageLink(target);
    if (page.empty() || (!pageFolder.empty() && !plat::FileExists(plat::Join(pageFolder, page))))
        return LinkLabel(label, "");
    return "<a href=\"" + page + "\">" + open + LinkLabel(label, close);
}

// One stored line of a report page (its newline kept) as the page export
// writes it.
std::string ReportLineToHtml(std::string line, const std::string& pageFolder) {
    if (!line.empty() && line[0] == '8') line.erase(0, 1);
    const char code = line.empty() ? '\0' : line[0];
    if (code == '5' || code == '6') {
        line.erase(0, 1);
        if (line.empty()) return "<b></b>";
        const std::string last(1, line.back());
        line.pop_back();
        return "<b>" + HtmlText(line) + "</b>" + (last == "\n" ? last : HtmlText(last));
    }
    if (code == '~') return kRule;
    if (code == kLinkMark) {
        line.erase(0, 1);
        const std::string newline = TakeNewline(line);
        const std::size_t dollar = line.find('$');
        if (dollar == std::string::npos) return HtmlText(line) + newline;  // no label: plain text
        return Anchor(line.substr(0, dollar), line.substr(dollar + 1), pageFolder, "", "</a>") + newline;
    }
    if (code != ' ') line.erase(0, 1);
    if (line.empty()) return "<p>\n";
    return HtmlText(line);
}

// One line of a text file (without its line break) as the site page writes it.
std::string TextLineToHtml(std::string line, const std::string& linkColour) {
    if (line.empty()) line.assign(1, ' ');  // not = " ": a false -Wrestrict at -O3
    if (line[0] == '8') line.erase(0, 1);
    const char code = line.empty() ? '\0' : line[0];
    if (code == '5' || code == '6') return "<b>" + HtmlText(line.substr(1)) + "</b>\n";
    if (code == '2') return "<b><font size=\"5\">" + HtmlText(line.substr(1)) + "</font></b>\n";
    if (code == '~') return kRule;
    if (code != kLinkMark && code != '8') {
        if (code != ' ') line.erase(0, 1);
        return HtmlText(line) + "\n";
    }
    if (line[0] == '8') line.erase(0, 1);
    line.erase(0, 1);  // the link mark
    const std::size_t dollar = line.find('$');
    if (dollar == std::string::npos) return HtmlText(line) + "\n";  // no label: plain text
    std::string label = line.substr(dollar + 1);
    const std::size_t firstText = std::min(label.find_first_not_of(' '), label.size());
    const std::string indent = label.substr(0, firstText);
    label.erase(0, firstText);
    return indent +
           Anchor(line.substr(0, dollar), label, "", "<font color=\"" + HtmlText(linkColour) + "\">", "</font></a>") +
           "\n";
}

} // namespace

std::string HtmlText(const std::string& cp1252) {
    std::string out;
    for (const char c : plat::Cp1252ToUtf8(cp1252)) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c; break;
        }
    }
    return out;
}

std::string OwnPageLink(const std::string& target) {
    const auto first = target.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const std::string page = target.substr(first, target.find_last_not_of(' ') - first + 1);
    // Letters, digits, "_" and "-", then ".htm": no scheme, no folder, no
    // space, nothing that could leave the attribute or the site.
    const std::size_t dot = page.size() >= 4 ? page.size() - 4 : std::string::npos;
    if (dot == std::string::npos || dot == 0 || page.compare(dot, 4, ".htm") != 0) return {};
    for (std::size_t i = 0; i < dot; ++i) {
        const auto c = static_cast<unsigned char>(page[i]);
        if (c > 127 || !(std::isalnum(c) || c == '_' || c == '-')) return {};
    }
    return page;
}

namespace {

// The site page of a report text, or of no text (the page frame alone).
std::string SitePage(const std::string* source) {
    std::string out;
    WritePageHead(out);
    WriteBodyStart(out, ReadFixedBuffer(g_League.HtmlBackgroundColour));
    if (source) {
        const std::string linkColour = ReadFixedBuffer(g_League.HtmlLinkColour);
        out += "<font color=\"" + HtmlText(ReadFixedBuffer(g_League.HtmlTextColour)) + "\">\n";
        std::size_t start = 0;
        while (start < source->size()) {
            std::size_t end = source->find('\n', start);
            if (end == std::string::npos) end = source->size();
            std::string line = source->substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            out += TextLineToHtml(line, linkColour);
            start = end + 1;
        }
        out += "</font>\n";
    }
    WritePageEnd(out);
    return out;
}

} // namespace

bool WriteTextFileAsHtml(const std::string& sourcePath, const std::string& destinationPath) {
    if (destinationPath.empty()) return false;
    std::string source;
    const bool read = plat::ReadSmallFile(sourcePath, kMaxReportFileSize, source);
    return plat::SaveFileAtomically(destinationPath, SitePage(read ? &source : nullptr));
}

bool WriteReportTextAsHtml(const std::string& text, const std::string& destinationPath) {
    return plat::SaveFileAtomically(destinationPath, SitePage(&text), plat::Durability::Renamed);
}

bool WriteReportLinesAsHtml(const std::vector<std::string>& lines, const std::string& destinationPath) {
    std::string out;
    WritePageHead(out);
    WriteBodyStart(out, "#EFEFDF");
    const std::string folder = plat::FolderOf(destinationPath);
    for (const std::string& line : lines) out += ReportLineToHtml(line, folder);
    WritePageEnd(out);
    return plat::SaveFileAtomically(destinationPath, out);
}
