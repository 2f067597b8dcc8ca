/*
 * Collects a report's lines in memory and saves them either to the report file or, while a
 * CReportCapture exists, into the innermost capture. Captures nest through a single global
 * pointer: each constructor makes itself current and keeps the one before, and each destructor
 * puts that one back. Captures must therefore end in the reverse order of their creation. The cell
 * helpers build the hidden-link name cells and the innings text that the report lines use.
 */
#include "reports/ReportFile.h"

#include <utility>

#include "platform/AtomicFile.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"
#include "records/NameText.h"
#include "records/Player.h"
#include "records/TextHelpers.h"

std::string ReportFilePath() { return LeagueSubPath(fname::kNewsFolder, "report.txt"); }

namespace {
CReportCapture* g_ReportCapture = nullptr;
} // namespace

// std::exchange keeps the previous capture in outer_ and makes this one current in a single step.
CReportCapture::CReportCapture() : outer_(std::exchange(g_ReportCapture, this)) {}
CReportCapture::~CReportCapture() { g_ReportCapture = outer_; }

bool CReportText::Save() const {
    if (g_ReportCapture) {
        // Each save replaces the captured text, so a capture holds only the last report saved
        // while it was current.
        g_ReportCapture->text_ = text_;
        return true;
    }
    return plat::SaveFileAtomically(ReportFilePath(), text_);
}

void CReportText::Line(const std::string& line) {
    const std::size_t start = text_.size();
    text_ += line;
    // Only the newly added characters are checked. The unsigned cast keeps bytes of 128 and above,
    // such as the link marks, out of the below-32 test on platforms where char is signed.
    for (std::size_t i = start; i < text_.size(); ++i)
        if (static_cast<unsigned char>(text_[i]) < 32 || text_[i] == '\x7F') text_[i] = ' ';
    text_ += '\n';
}

std::string InitialBlankLastName(const CPlayer& player) {
    return ReadNameField(player.FirstName).substr(0, 1) + " " + ReadNameField(player.LastName);
}

std::string PlayerLinkCell(const CPlayer& player, const std::string& visible, std::size_t width) {
    // The visible text never closes the link early.
    return PadRight(PlayerLink(player.PlayerId) + NameText(visible) + "\xA7", width);
}

std::string TeamLinkCell(const std::string& code, int teamNumber, std::size_t targetWidth, const std::string& name,
                         std::size_t width) {
    // The target is code, the link mark, "team", the number and ".htm". With code "8" and team 12
    // it is 12 bytes, padded to a target width of 13.
    const std::string target = PadRight(code + "\xA7team" + std::to_string(teamNumber) + ".htm", targetWidth);
    return PadRight(target + "$   " + NameText(name) + "\xA7", width);
}

std::string StatNameCell(const CPlayer& player, std::size_t width) {
    return PlayerLinkCell(player, "   " + InitialBlankLastName(player), width);
}

// InningsText(45, 2) gives "45.2".
std::string InningsText(int whole, int thirds) { return Count(whole) + "." + Count(thirds); }
