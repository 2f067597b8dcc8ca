#include "reports/ReportFile.h"

#include <utility>

#include "platform/AtomicFile.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/TextHelpers.h"

std::string ReportFilePath() { return LeagueSubPath(fname::kNewsFolder, "report.txt"); }

namespace {
CReportCapture* g_ReportCapture = nullptr;
} // namespace

CReportCapture::CReportCapture() : outer_(std::exchange(g_ReportCapture, this)) {}
CReportCapture::~CReportCapture() { g_ReportCapture = outer_; }

bool CReportText::Save() const {
    if (g_ReportCapture) {
        g_ReportCapture->text_ = text_;
        return true;
    }
    return plat::SaveFileAtomically(ReportFilePath(), text_);
}

std::string InitialBlankLastName(const CPlayer& player) {
    return ReadFixedBuffer(player.FirstName).substr(0, 1) + " " + ReadFixedBuffer(player.LastName);
}

std::string PlayerLinkCell(const CPlayer& player, const std::string& visible, std::size_t width) {
    return PadRight(PlayerLink(player.PlayerId) + visible + "\xA7", width);
}

std::string TeamLinkCell(const std::string& code, int teamNumber, std::size_t targetWidth, const std::string& name,
                         std::size_t width) {
    const std::string target = PadRight(code + "\xA7team" + std::to_string(teamNumber) + ".htm", targetWidth);
    return PadRight(target + "$   " + name + "\xA7", width);
}

std::string StatNameCell(const CPlayer& player, std::size_t width) {
    return PlayerLinkCell(player, "   " + InitialBlankLastName(player), width);
}

std::string InningsText(int whole, int thirds) { return Count(whole) + "." + Count(thirds); }
