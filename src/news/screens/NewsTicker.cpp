#include "news/screens/NewsTicker.h"

#include <cstdio>

#include "display/Drawing.h"
#include "display/MainWindow.h"
#include "display/Text.h"
#include "platform/Files.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"

namespace {

constexpr int kBandTop = 740, kBandBottom = 760, kTextY = 741;
// The band's frame (FillBox's black edge) runs at x 1 and SCREEN_WIDTH - 1.
constexpr int kFrameInnerLeft = 2, kFrameRight = SCREEN_WIDTH - 1;
constexpr int kTickerFont = 3;  // fixed pitch, so the crawl is even

// One line without its line break; false at the end of the file.
bool ReadLine(std::FILE* file, std::string& line) {
    line.clear();
    int c = std::fgetc(file);
    if (c == EOF) return false;
    for (; c != EOF && c != '\n'; c = std::fgetc(file)) line += static_cast<char>(c);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

} // namespace

void CNewsTicker::Load() {
    Text.assign(kTickerLeadingBlanks, ' ');
    ScrollPosition = 0;
    SubStep = 0;
    plat::TextFile file = plat::OpenTextFile(LeagueSubPath(fname::kNewsFolder, kTickerFile), "r");
    if (!file) {
        Text += kNoNewsText;
        return;
    }
    std::string line;
    while (ReadLine(file.get(), line)) {
        Text.push_back(' ');
        Text.append(line.empty() ? std::string(" ") : line);
    }
    if (Text.size() == static_cast<std::size_t>(kTickerLeadingBlanks)) Text += kNoNewsText;
}

std::string CNewsTicker::VisibleText() const {
    if (ScrollPosition < 0 || static_cast<std::size_t>(ScrollPosition) >= Text.size()) return {};
    return Text.substr(static_cast<std::size_t>(ScrollPosition), kTickerVisibleCharacters);
}

void CNewsTicker::Draw() {
    if (++SubStep >= kTickerStepsPerCharacter) {
        ++ScrollPosition;
        if (static_cast<std::size_t>(ScrollPosition) >= Text.size()) ScrollPosition = 0;
        SubStep = 0;
    }
    g_DrawColour = COLOUR_WHITE;
    FillBox(1, kBandTop, SCREEN_WIDTH, kBandBottom);
    const int height = kBandBottom - kBandTop;
    std::string visible = VisibleText();
    if (band_ && visible == bandText_ && SubStep > bandStep_) {
        // The same characters further left: the band drawn with them, moved
        // (inside its frame), is what drawing them again would give.
        const int shift = SubStep - bandStep_;
        g_BackBuffer.CopyRect(band_, {kFrameInnerLeft + shift, 0, kFrameRight - kFrameInnerLeft - shift, height},
                              kFrameInnerLeft, kBandTop);
    } else {
        SetFontNumber(kTickerFont);
        SetTextAnchor(0);
        SetTextColourIndex(0);
        PaintText(-SubStep, kTextY, visible);
        if (!band_) band_ = CreateSystemSurface(SCREEN_WIDTH, height);
        band_.CopyRect(g_BackBuffer, {0, kBandTop, SCREEN_WIDTH, height}, 0, 0);
        bandText_ = std::move(visible);
        bandStep_ = SubStep;
    }
    // Only the band changed; the rest of the picture is already on screen.
    ForcePresentRows(kBandTop, kBandBottom);
}
