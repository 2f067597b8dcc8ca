#pragma once
// The report page: a framed panel that shows a report text file line by
// line with a scrollbar, reading the style code at the start of each line
// (a font digit, "~" for a rule, "§...$...§" for a link), and prints the
// file or exports it as an HTML page.
#include <string>
#include <vector>

#include "records/ItemArray.h"

// Longest stored line, newline included; longer lines continue as the next.
constexpr int kReportLineLength = 199;

class CReportLine : public CObject {
public:
    explicit CReportLine(std::string text);
    std::string Text;  // at most kReportLineLength bytes
};
using CReportLineArray = TItemArray<CReportLine>;

// How the page draws one stored line.
struct ReportLineLook {
    enum Kind { Text, Rule, Link };
    int Font = 3;
    Kind Type = Text;
    std::string Shown;  // what is painted (nothing for a rule)
};
ReportLineLook ParseReportLine(const std::string& stored);

// The document a printout holds: every stored line with its code applied.
std::string BuildPrintText(const CReportLineArray& lines);

class CReportPage : public CObject {
public:
    CReportPage(int rows, int x, int y, int width);
    ~CReportPage() override;
    CReportPage(const CReportPage&) = delete;
    CReportPage& operator=(const CReportPage&) = delete;

    // Reads the file (a missing file gives an empty page). Does not draw.
    void LoadFile(const std::string& path);
    void Draw();
    void DrawScrollThumb();

    // ScrollDown, ScrollUp and PageDown redraw only when they move the
    // page; PageUp, ScrollToTop and ScrollToEnd always redraw.
    void ScrollDown();
    void ScrollUp();
    void PageDown();
    void PageUp();
    void ScrollToTop();
    void ScrollToEnd();
    // A left press seen by the host's loop (before its own hit tests).
    void HandleScrollbar();

    // Lets the user print every line (or save it as a PDF) through the
    // print box. Nothing happens for an empty page.
    void Print();
    // Asks for a file name and writes the lines as an HTML page.
    void ExportHtml();

    int Count() const { return Lines.GetSize(); }
    int ThumbTop() const;

    CReportLineArray Lines;  // owned
    int FirstLine = 0;
    int X, Y;
    int Rows;
    int ScrollbarLeft, ScrollbarTop, ScrollbarRight, ScrollbarBottom;
    int TrackTop, TrackLength;
    int ThumbHeight;
    int Width;
    bool PlainFrame = false;  // the newspaper's double outline instead of the ornate frame

private:
    void DragThumb(int pressY);
    void RepeatWhileHeld(void (CReportPage::*step)());
};
