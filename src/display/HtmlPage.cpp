#include "display/HtmlPage.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "platform/Encoding.h"
#include "platform/Files.h"
#include "records/League.h"
#include "records/TextHelpers.h"

namespace {

constexpr char kLinkMark = '\xA7';  // "§" in Windows-1252
constexpr const char* kRule = "<hr WIDTH=\"100%\">\n";

// Whole text, zero bytes included.
void Put(std::FILE* out, const std::string& text) { std::fwrite(text.data(), 1, text.size(), out); }

// Everything up to the body's background colour.
void WritePageHead(std::FILE* out) {
    std::fputs("<!doctype html public \"-//w3c//dtd html 4.0 transitional//en\">\n", out);
    std::fputs("<html>\n", out);
    std::fputs("<head>\n", out);
    std::fputs("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n", out);
    std::fputs("<title>VELK V3 REPORT</title>", out);
    std::fputs("</head>\n", out);
}

void WriteBodyStart(std::FILE* out, const std::string& background) {
    Put(out, "<body bgcolor=\"" + HtmlText(background) + "\">\n");
    std::fputs(kRule, out);
    std::fputs("<pre>\n", out);
}

void WritePageEnd(std::FILE* out) {
    std::fputs("</pre>\n", out);
    std::fputs("<br></br>\n", out);
    std::fputs(kRule, out);
    std::fputs("</body>\n", out);
    std::fputs("</html>\n", out);
}

// Splits off a trailing newline.
std::string TakeNewline(std::string& line) {
    if (!line.empty() && line.back() == '\n') {
        line.pop_back();
        return "\n";
    }
    return {};
}

// The label of a link line: every "§" closes the anchor; an anchor the
// line never closes is closed at its end so it cannot swallow the page.
std::string LinkLabel(const std::string& label, const std::string& closeTags) {
    std::string out;
    bool closed = false;
    std::size_t start = 0;
    for (std::size_t mark; (mark = label.find(kLinkMark, start)) != std::string::npos; start = mark + 1) {
        out += HtmlText(label.substr(start, mark - start)) + closeTags;
        closed = true;
    }
    out += HtmlText(label.substr(start));
    if (!closed) out += closeTags;
    return out;
}

// One stored line of a report page (its newline kept) as the page export
// writes it.
std::string ReportLineToHtml(std::string line) {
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
        return "<a href=\"" + HtmlLinkTarget(line.substr(0, dollar)) + "\">" +
               LinkLabel(line.substr(dollar + 1), "</a>") + newline;
    }
    if (code != ' ') line.erase(0, 1);
    if (line.empty()) return "<p>\n";
    return HtmlText(line);
}

// One line of a text file (without its line break) as the site page writes it.
std::string TextLineToHtml(std::string line, const std::string& linkColour) {
    if (line.empty()) line = " ";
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
    return indent + "<a href=\"" + HtmlLinkTarget(line.substr(0, dollar)) + "\"><font color=\"" +
           HtmlText(linkColour) + "\">" + LinkLabel(label, "</a></font>") + "\n";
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

std::string HtmlLinkTarget(const std::string& cp1252) {
    std::string scheme;
    for (const char c : cp1252) {
        if (c == ' ' && scheme.empty()) continue;
        if (c == ':') {
            if (scheme == "javascript" || scheme == "vbscript" || scheme == "data") return "#";
            break;
        }
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return HtmlText(cp1252);
}

void WriteTextFileAsHtml(const std::string& sourcePath, const std::string& destinationPath) {
    if (destinationPath.empty()) return;
    const plat::TextFile out = plat::OpenTextFile(destinationPath, "w+t");
    if (!out) return;
    const plat::TextFile in = plat::OpenTextFile(sourcePath, "rt");
    WritePageHead(out.get());
    WriteBodyStart(out.get(), ReadFixedBuffer(g_League.HtmlBackgroundColour));
    if (in) {
        const std::string linkColour = ReadFixedBuffer(g_League.HtmlLinkColour);
        Put(out.get(), "<font color=\"" + HtmlText(ReadFixedBuffer(g_League.HtmlTextColour)) + "\">\n");
        std::string line;
        bool any = false;
        for (int c; (c = std::fgetc(in.get())) != EOF;) {
            any = true;
            if (c != '\n') {
                line += static_cast<char>(c);
                continue;
            }
            if (!line.empty() && line.back() == '\r') line.pop_back();
            Put(out.get(), TextLineToHtml(line, linkColour));
            line.clear();
            any = false;
        }
        if (any) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            Put(out.get(), TextLineToHtml(line, linkColour));
        }
        std::fputs("</font>\n", out.get());
    }
    WritePageEnd(out.get());
}

bool WriteReportLinesAsHtml(const std::vector<std::string>& lines, const std::string& destinationPath) {
    const plat::TextFile out = plat::OpenTextFile(destinationPath, "w+t");
    if (!out) return false;
    WritePageHead(out.get());
    WriteBodyStart(out.get(), "#EFEFDF");
    for (const std::string& line : lines) Put(out.get(), ReportLineToHtml(line));
    WritePageEnd(out.get());
    return std::ferror(out.get()) == 0;
}
