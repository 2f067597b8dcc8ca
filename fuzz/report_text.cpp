// Feeds arbitrary bytes as a report text file: the report page loads it and
// reads every line's code, builds the printed document and wraps it, and
// both HTML writers convert it. Text from the file must never reach a page
// as markup.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "LeagueFuzzFolder.h"
#include "display/HtmlPage.h"
#include "display/ReportPage.h"
#include "platform/Files.h"
#include "platform/Printing.h"

namespace {

volatile std::size_t g_Sink = 0;

std::string ReadAll(const std::string& path) {
    std::string text;
    if (const plat::TextFile file = plat::OpenTextFile(path, "rb"))
        for (int c; (c = std::fgetc(file.get())) != EOF;) text += static_cast<char>(c);
    return text;
}

// An input written as text can only show up escaped in a page.
void CheckPage(const std::string& page) {
    if (page.rfind("<!doctype html", 0) != 0) std::abort();
    if (page.find("<script") != std::string::npos) std::abort();
    // Every link is one of the program's own pages: a bare name ending ".htm".
    for (std::size_t at = page.find("href=\""); at != std::string::npos; at = page.find("href=\"", at + 1)) {
        const std::size_t start = at + 6;
        const std::size_t end = page.find('"', start);
        if (end == std::string::npos || OwnPageLink(page.substr(start, end - start)) != page.substr(start, end - start))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzleague::AddDefaultArgs(argc, argv, "-max_len=4000");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzleague::UseLeagueFolder();
    const std::string source = LeaguePath("report.txt");
    const std::string site = LeaguePath("site.htm");
    const std::string page = LeaguePath("page.htm");
    fuzzleague::WriteFile(source, 0, data, size);

    CReportPage report(30, 155, 150, 700);
    report.LoadFile(source);
    if (report.Count() < 2 || report.ThumbHeight < 15) std::abort();
    std::vector<std::string> lines;
    std::size_t sum = 0;
    for (int i = 0; i < report.Count(); ++i) {
        const std::string& text = report.Lines.GetAt(i)->Text;
        if (text.size() > static_cast<std::size_t>(kReportLineLength)) std::abort();
        const ReportLineLook look = ParseReportLine(text);
        if (look.Font < 1 || look.Font > 9) std::abort();
        sum += look.Shown.size();
        lines.push_back(text);
    }
    const std::vector<std::string> printed = plat::WrapPrintText(BuildPrintText(report.Lines), 109, 8);
    for (const std::string& line : printed)
        if (line.size() > 109) std::abort();

    WriteTextFileAsHtml(source, site);
    CheckPage(ReadAll(site));
    if (!WriteReportLinesAsHtml(lines, page)) std::abort();
    CheckPage(ReadAll(page));
    g_Sink = sum + printed.size();
    return 0;
}
