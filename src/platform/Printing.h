#pragma once
// Printing a plain text document: the text is laid out in an 8-point
// monospace font on A4 pages, word-wrapped with tabs expanded, written as a
// PDF, and a PDF can be handed to one of the system's printers. Text is
// Windows-1252 bytes; it is converted only when it is drawn into the PDF.
#include <string>
#include <vector>

namespace plat {

struct PrintPageSetup {
    double PageWidth = 595.28;   // points (A4)
    double PageHeight = 841.89;
    double Margin = 36.0;        // the printable area keeps half an inch from every edge
    double FontSize = 8.0;
    int TabWidth = 8;
};

// Breaks a document into printed lines of at most `columns` characters:
// "\n" ends a line, a tab moves to the next multiple of tabWidth, a line
// that is too long breaks after its last blank that fits (a word longer
// than a whole line is cut), and other control characters print as blanks.
std::vector<std::string> WrapPrintText(const std::string& text, int columns, int tabWidth);

// Lays the document out on pages and writes it as a PDF with the title as
// its document name, saved atomically. Returns the number of pages, 0 when
// the file could not be written (the old file, if any, stays).
int WriteTextPdf(const std::string& path, const std::string& text, const std::string& title,
                 const PrintPageSetup& setup = {});

struct PrinterInfo {
    std::string Name;
    bool IsDefault = false;
};

// The system's print queues (none when no print service answers).
std::vector<PrinterInfo> ListPrinters();

// Queues a PDF file on a printer; the printer's spooler takes a copy, so the
// file may be removed afterwards. False, with a reason, when it was refused.
bool PrintPdfFile(const std::string& printer, const std::string& path, const std::string& title,
                  std::string* error = nullptr);

// Lays the document out as a PDF in the temporary folder, queues it on the
// printer and removes the file again.
bool PrintTextDocument(const std::string& printer, const std::string& text, const std::string& title,
                       std::string* error = nullptr);

} // namespace plat
