// Printing of the null back end: there is no PDF writer and no print
// service, and every request says so.
#include "platform/Printing.h"

namespace plat {

namespace {
constexpr const char* kNotAvailable = "printing is not available in this build";
} // namespace

int WriteTextPdf(const std::string&, const std::string&, const std::string&, const PrintPageSetup&) {
    return 0;
}

std::vector<PrinterInfo> ListPrinters() { return {}; }

bool PrintPdfFile(const std::string&, const std::string&, const std::string&, std::string* error) {
    if (error) *error = kNotAvailable;
    return false;
}

bool PrintTextDocument(const std::string&, const std::string&, const std::string&, std::string* error) {
    if (error) *error = kNotAvailable;
    return false;
}

} // namespace plat
