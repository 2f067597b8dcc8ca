/*
 * Lays plain text out as a PDF with cairo and hands PDF files to the CUPS print queues.
 * WriteTextPdf measures a monospace face, wraps the text to the columns that fit between the
 * margins, draws page after page into a byte string and saves it in one step. PrintTextDocument
 * spools such a PDF into the temporary folder, queues it through PrintPdfFile and removes it.
 * ListPrinters reports each queue once.
 */
#include "platform/Printing.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <cups/cups.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "platform/AtomicFile.h"
#include "platform/Encoding.h"
#include "platform/Files.h"

namespace plat {

namespace {

// The face of the shipped monospace font; the system's own monospace face
// stands in when it is not installed.
constexpr const char* kPrintFace = "Liberation Mono";
constexpr const char* kFallbackFace = "monospace";

struct CairoSurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

// Tells monospace from proportional by the advances of 'i' and 'M'. A difference above a hundredth
// of a point means the shipped face was not matched, and the generic monospace family is chosen at
// the same size.
void SelectPrintFont(cairo_t* cr, double size) {
    cairo_select_font_face(cr, kPrintFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t narrow{}, wide{};
    cairo_text_extents(cr, "i", &narrow);
    cairo_text_extents(cr, "M", &wide);
    // A face that is not monospace means the shipped one was not found.
    if (std::fabs(narrow.x_advance - wide.x_advance) > 0.01) {
        cairo_select_font_face(cr, kFallbackFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, size);
    }
}

} // namespace

namespace {
// cairo's write callback: every chunk of PDF output is appended to the string passed as closure,
// and it never reports failure.
cairo_status_t AppendPdfBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}
} // namespace

// Returns the number of pages written, or 0 when the surface fails or the save fails. Even empty
// text gives one blank page, since the page loop runs at least once.
int WriteTextPdf(const std::string& path, const std::string& text, const std::string& title,
                 const PrintPageSetup& setup) {
    // Laid out in memory and saved atomically: a failure leaves no torn file.
    std::string pdf;
    std::unique_ptr<cairo_surface_t, CairoSurfaceDeleter> surface(
        cairo_pdf_surface_create_for_stream(AppendPdfBytes, &pdf, setup.PageWidth, setup.PageHeight));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return 0;
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, Cp1252ToUtf8(title).c_str());

    int pages = 0;
    {
        std::unique_ptr<cairo_t, CairoDeleter> cr(cairo_create(surface.get()));
        SelectPrintFont(cr.get(), setup.FontSize);
        cairo_font_extents_t font{};
        cairo_font_extents(cr.get(), &font);
        cairo_text_extents_t cell{};
        cairo_text_extents(cr.get(), "M", &cell);
        const double lineHeight = font.height > 0 ? font.height : setup.FontSize * 1.2;
        const double advance = cell.x_advance > 0 ? cell.x_advance : setup.FontSize * 0.6;
        // Example: a page 595 wide with margins of 36 and an advance of 6 gives (595 - 72) / 6 =
        // 87.17, so 87 columns; a height of 842 with lines of 12 gives 64 rows a page. Both stay
        // at least 1 on a page too small for one.
        const int columns = std::max(1, static_cast<int>((setup.PageWidth - 2 * setup.Margin) / advance));
        const int perPage = std::max(1, static_cast<int>((setup.PageHeight - 2 * setup.Margin) / lineHeight));

        const std::vector<std::string> lines = WrapPrintText(text, columns, setup.TabWidth);
        cairo_set_source_rgb(cr.get(), 0, 0, 0);
        std::size_t next = 0;
        do {
            for (int row = 0; row < perPage && next < lines.size(); ++row, ++next) {
                // A blank line still takes its row; only its drawing is skipped.
                if (lines[next].empty()) continue;
                // Each line is placed by its baseline, one ascent below the top of its row.
                cairo_move_to(cr.get(), setup.Margin, setup.Margin + font.ascent + row * lineHeight);
                cairo_show_text(cr.get(), Cp1252ToUtf8(lines[next]).c_str());
            }
            cairo_show_page(cr.get());
            ++pages;
        } while (next < lines.size());
    }
    // Finishing writes the rest of the PDF into the string, so the status read after it covers the
    // whole document.
    cairo_surface_finish(surface.get());
    const bool laidOut = cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS;
    return laidOut && SaveFileAtomically(path, pdf) ? pages : 0;
}

std::vector<PrinterInfo> ListPrinters() {
    std::vector<PrinterInfo> printers;
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests(&dests);
    for (int i = 0; i < count; ++i) {
        if (!dests[i].name || dests[i].instance) continue;  // instances repeat their queue
        printers.push_back({dests[i].name, dests[i].is_default != 0});
    }
    cupsFreeDests(count, dests);
    return printers;
}

bool PrintPdfFile(const std::string& printer, const std::string& path, const std::string& title,
                  std::string* error) {
    cups_option_t* options = nullptr;
    const int optionCount = cupsAddOption("document-format", "application/pdf", 0, &options);
    const int job = cupsPrintFile(printer.c_str(), ResolvePath(path).c_str(), Cp1252ToUtf8(title).c_str(),
                                  optionCount, options);
    cupsFreeOptions(optionCount, options);
    // A job id of 0 means the submission failed; the error text is then taken from CUPS, or left
    // empty when CUPS has none.
    if (job == 0 && error) *error = cupsLastErrorString() ? cupsLastErrorString() : "";
    return job != 0;
}

bool PrintTextDocument(const std::string& printer, const std::string& text, const std::string& title,
                       std::string* error) {
    std::error_code ec;
    const std::filesystem::path spool =
        std::filesystem::temp_directory_path(ec) / ("velk-print-" + std::to_string(::getpid()) + ".pdf");
    if (WriteTextPdf(spool.string(), text, title) == 0) {
        if (error) *error = "the document could not be laid out";
        return false;
    }
    const bool queued = PrintPdfFile(printer, spool.string(), title, error);
    // Removed whether or not the job was queued; a failed removal is only recorded in ec.
    std::filesystem::remove(spool, ec);
    return queued;
}

} // namespace plat
