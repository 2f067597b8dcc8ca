/*
 * Report lines are read from a text file into CReportLine records of at most kReportLineLength
 * bytes, and each drawing parses a line's leading style code through ParseReportLine.
 * BuildPrintText applies the same codes to make plain text for a printer or a PDF. The page shows
 * Rows - 1 lines from FirstLine under an empty top row, beside a scrollbar whose thumb size and
 * place come from Count() and TrackLength. Scroll methods change FirstLine and redraw;
 * HandleScrollbar turns a press on the bar into a drag, a page step or a repeating step.
 */
#include "display/ReportPage.h"

#include <algorithm>
#include <cstdio>

#include "display/Boxes.h"
#include "display/ExportFile.h"
#include "display/FittedText.h"
#include "display/Drawing.h"
#include "display/HtmlPage.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/Panels.h"
#include "display/PrintDialog.h"
#include "display/Text.h"
#include "platform/Files.h"
#include "platform/Printing.h"
#include "records/Random.h"

namespace {

constexpr char kLinkMark = '\xA7';            // "§"
constexpr unsigned char kDegreeSign = 176;    // "°"
constexpr int kRowHeight = 15;
constexpr const char* kPrintDocumentName = "VELK Report";

bool IsFontDigit(char c) { return c >= '1' && c <= '9'; }

// The visible text of a link line: what follows the first "$", without the
// closing mark.
std::string LinkLabel(const std::string& text) {
    const std::size_t dollar = text.find('$');
    std::string label = dollar == std::string::npos ? std::string() : text.substr(dollar + 1);
    // Example: for a link mark, "x$Club", another link mark and a space, the label is "Club " with
    // its trailing space; only the first mark after the "$" is removed.
    if (const std::size_t mark = label.find(kLinkMark); mark != std::string::npos) label.erase(mark, 1);
    return label;
}

} // namespace

CReportLine::CReportLine(std::string text) : Text(std::move(text)) {
    if (Text.size() > kReportLineLength) Text.resize(kReportLineLength);
}

ReportLineLook ParseReportLine(const std::string& stored) {
    ReportLineLook look;
    std::string text = stored;
    // The last byte is overwritten without being checked, unlike in BuildPrintText, which replaces
    // it only when it is a newline.
    if (!text.empty()) text.back() = ' ';  // the newline
    if (text.size() < 2) {
        look.Shown = "  ";
        return look;
    }
    // A leading degree sign is dropped before the font digit is looked for, so the sign may come
    // before that digit.
    if (static_cast<unsigned char>(text[0]) == kDegreeSign) text.erase(0, 1);
    if (!text.empty() && IsFontDigit(text[0])) {
        look.Font = text[0] - '0';
        text.erase(0, 1);
    }
    if (!text.empty() && text[0] == '~') {
        look.Type = ReportLineLook::Rule;
        return look;
    }
    if (!text.empty() && text[0] == kLinkMark) {
        look.Type = ReportLineLook::Link;
        look.Shown = LinkLabel(text);
        return look;
    }
    look.Shown = std::move(text);
    return look;
}

std::string BuildPrintText(const CReportLineArray& lines) {
    std::string document;
    for (int i = 0; i < lines.GetSize(); ++i) {
        std::string text = lines.GetAt(i)->Text;
        if (!text.empty() && text.back() == '\n') text.back() = ' ';
        if (text.empty()) text.assign(1, ' ');  // not = " ": a false -Wrestrict at -O3
        // The code is judged as it stood before the font digit came off.
        const char code = text[0];
        if (IsFontDigit(code)) text.erase(0, 1);
        if (code == '~') document += std::string(74, '-');
        else if (code == kLinkMark) document += LinkLabel(text);
        else document += text;
        document += '\n';
    }
    return document;
}

// The scrollbar sits 8 pixels inside the right edge. The track starts 30 pixels below the top and
// ends 20 pixels above the bar's bottom, leaving 20-pixel arrow zones at each end for
// HandleScrollbar; with 20 rows the track is 300 - 50 = 250 pixels long.
CReportPage::CReportPage(int rows, int x, int y, int width)
    : X(x),
      Y(y),
      Rows(rows),
      ScrollbarLeft(x + width - 8),
      ScrollbarTop(y + 10),
      ScrollbarRight(x + width + 3),
      ScrollbarBottom(y + kRowHeight * rows),
      TrackTop(y + 30),
      TrackLength(kRowHeight * rows - 50),
      ThumbHeight(kRowHeight * rows - 50),
      Width(width) {}

CReportPage::~CReportPage() { Lines.DeleteAll(); }

void CReportPage::LoadFile(const std::string& path) {
    FirstLine = 0;
    ThumbHeight = TrackLength;
    Lines.DeleteAll();
    if (const plat::TextFile file = plat::OpenTextFile(path, "rt")) {
        std::string line;
        for (int c; (c = std::fgetc(file.get())) != EOF;) {
            if (c == '\r') {
                // Text mode: a carriage return before the line feed is not text.
                const int next = std::fgetc(file.get());
                if (next == '\n') c = '\n';
                else if (next != EOF) std::ungetc(next, file.get());
            }
            line += c == '\0' ? ' ' : static_cast<char>(c);
            // A NUL byte becomes a space. A line closes at its newline or at kReportLineLength
            // bytes, so a longer file line splits into stored lines that have no newline between
            // them.
            if (c == '\n' || static_cast<int>(line.size()) == kReportLineLength) {
                Lines.Add(new CReportLine(std::move(line)));
                line.clear();
            }
        }
        // The last line keeps its last character even without a newline.
        if (!line.empty()) Lines.Add(new CReportLine(line + '\n'));
    }
    // Two blank lines always end the list, so even a missing or empty file gives a Count() of 2.
    Lines.Add(new CReportLine(std::string(kReportLineLength, ' ')));
    Lines.Add(new CReportLine(std::string(kReportLineLength, ' ')));
    // The thumb height is the track length divided by the number of pages, but at least 15 pixels;
    // 100 lines on 20 rows with a 250-pixel track give 5 pages and a 50-pixel thumb.
    const double pages = std::max(1.0, static_cast<double>(Count()) / Rows);
    ThumbHeight = std::max(15, RoundToInt(TrackLength / pages));
}

int CReportPage::ThumbTop() const {
    // The top is proportional to FirstLine over Count(), then pulled up so the thumb's bottom
    // stays on the track.
    int top = TrackTop + (Count() > 0 ? RoundToInt(static_cast<double>(FirstLine) * TrackLength / Count()) : 0);
    if (top + ThumbHeight > TrackTop + TrackLength) top = TrackTop + TrackLength - ThumbHeight;
    return top;
}

void CReportPage::Draw() {
    SetTextColourIndex(0);
    SetTextAnchor(0);
    SetFontNumber(3);
    SelectPanelTile(100);
    if (PlainFrame) DrawPanel(X, Y, Width, kRowHeight * Rows + 3, 255);
    else DrawFramedPanel(X, Y, Width, kRowHeight * Rows + 3, 255);
    BlitSurface(g_ScrollTrackPicture, ScrollbarLeft, ScrollbarTop, 11, ScrollbarBottom - ScrollbarTop, 0);
    // Row 0 is left for the panel's top; rows 1 to Rows - 1 show the lines from FirstLine onward,
    // stopping at the first null line.
    for (int k = 1; k < Rows; ++k) {
        const CReportLine* line = Lines.GetAt(FirstLine + k - 1);
        if (!line) break;
        const ReportLineLook look = ParseReportLine(line->Text);
        const int y = Y + kRowHeight * k;
        SetFontNumber(look.Font);
        if (look.Type == ReportLineLook::Rule) {
            g_DrawColour = 4;
            DrawLineSegment(X + 5, y + 6, X + Width - 10, y + 6);
            DrawLineSegment(X + 5, y + 7, X + Width - 10, y + 7);
        } else {
            // A line wider than the page ends at the scrollbar, never past the page.
            PaintClippedText(X + 10, y, look.Shown, ScrollbarLeft - 2 - (X + 10));
        }
    }
    DrawScrollThumb();
    PresentBackBuffer();
}

void CReportPage::DrawScrollThumb() {
    g_DrawColour = 1;
    const int top = ThumbTop();
    FillBox(ScrollbarLeft, top, ScrollbarLeft + 11, top + ThumbHeight);
}

void CReportPage::ScrollDown() {
    if (FirstLine + Rows - 1 >= Count()) return;
    ++FirstLine;
    Draw();
}

void CReportPage::ScrollUp() {
    if (FirstLine <= 0) return;
    --FirstLine;
    Draw();
}

void CReportPage::PageDown() {
    if (FirstLine + Rows - 1 >= Count()) return;
    FirstLine += Rows;
    // Example: with Count() 50 and Rows 20, FirstLine 25 becomes 45 and is then set back to 50 -
    // 20 + 1 = 31, so the last line stands on the last row.
    if (FirstLine + Rows > Count()) FirstLine = Count() - Rows + 1;
    Draw();
}

void CReportPage::PageUp() {
    FirstLine = std::max(0, FirstLine - Rows);
    Draw();
}

void CReportPage::ScrollToTop() {
    FirstLine = 0;
    Draw();
}

void CReportPage::ScrollToEnd() {
    FirstLine = std::max(0, Count() - Rows + 1);
    Draw();
}

void CReportPage::HandleScrollbar() {
    if (Count() <= Rows) return;
    const int mx = MouseX();
    const int my = MouseY();
    if (mx < ScrollbarLeft || mx > ScrollbarRight) return;
    const int thumbTop = ThumbTop();
    const int trackEnd = TrackTop + TrackLength;
    // The thumb is tested first, so a press on it drags the page rather than paging it.
    if (thumbTop <= my && my <= thumbTop + ThumbHeight) DragThumb(my);
    else if (TrackTop < my && my < thumbTop) PageUp();
    else if (thumbTop + ThumbHeight < my && my < trackEnd) PageDown();
    else if (TrackTop - 20 < my && my < TrackTop) RepeatWhileHeld(&CReportPage::ScrollUp);
    else if (trackEnd < my && my < trackEnd + 20) RepeatWhileHeld(&CReportPage::ScrollDown);
}

void CReportPage::DragThumb(int pressY) {
    const int pressTop = ThumbTop();
    const int trackEnd = TrackTop + TrackLength;
    const int lowestTop = std::max(TrackTop, trackEnd - ThumbHeight);
    int lastY = pressY;
    for (bool released = false; !released;) {
        // Messages taken while dragging are not dispatched.
        plat::Event e;
        // Only a release ends the drag; the mouse is read on every turn, and FirstLine follows it
        // only when it has moved.
        if (WaitWindowMessage(e)) released = EndsHold(e);
        const int y = MouseY();
        if (y == lastY) continue;
        lastY = y;
        if (y >= TrackTop && y <= trackEnd) {
            const int top = std::clamp(pressTop + (y - pressY), TrackTop, lowestTop);
            // Example: with a 250-pixel track and 100 lines, a thumb top 125 pixels below TrackTop
            // gives FirstLine 50; reaching the lowest top jumps to Count() - Rows.
            FirstLine = top >= lowestTop
                            ? Count() - Rows
                            : std::max(0, RoundToInt(static_cast<double>(top - TrackTop) / TrackLength * Count()));
        } else {
            FirstLine = y > trackEnd ? Count() - Rows : 0;
        }
        Draw();
    }
    // The release was taken in this loop and not dispatched, so the button-down flag is cleared
    // here.
    g_LeftButtonDown = false;
}

void CReportPage::RepeatWhileHeld(void (CReportPage::*step)()) {
    (this->*step)();
    for (;;) {
        bool released = false;
        plat::Event e;
        while (!released && TakeWindowMessage(e)) released = EndsHold(e);
        if (released) break;
        WaitMilliseconds(70);
        (this->*step)();
    }
    g_LeftButtonDown = false;
}

void CReportPage::Print() {
    if (Lines.IsEmpty()) return;
    const PrintTarget target = ChoosePrintTarget(plat::ListPrinters());
    if (target.Kind == PrintTarget::Cancel) return;
    const std::string document = BuildPrintText(Lines);
    if (target.Kind == PrintTarget::SaveAsPdf) {
        const std::string path = AskExportPath(".pdf");
        if (path.empty()) return;
        ShowWaitBox("PRINTING");
        // The done notice appears only when WriteTextPdf returns a positive count.
        if (plat::WriteTextPdf(path, document, kPrintDocumentName) > 0) ShowExportDone("PDF export", path);
        return;
    }
    ShowWaitBox("PRINTING");
    plat::PrintTextDocument(target.Printer, document, kPrintDocumentName);
}

void CReportPage::ExportHtml() {
    const std::string path = AskExportPath(".htm");
    if (path.empty()) return;
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(Count()));
    // The lines are passed exactly as stored, with their codes and newlines included.
    for (int i = 0; i < Count(); ++i) texts.push_back(Lines.GetAt(i)->Text);
    if (WriteReportLinesAsHtml(texts, path)) ShowExportDone("HTML export", path);
}
