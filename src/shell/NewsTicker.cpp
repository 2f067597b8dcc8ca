/*
 * Loads the league's news file into one string led by blanks and crawls a fixed-width window of it
 * across a white band at the foot of the screen. Load must run first: it resets the position and
 * builds the text, one blank before each line. Draw, called every frame, moves the window one
 * character after every kTickerStepsPerCharacter calls, wrapping to the start at the end, and
 * paints the text SubStep pixels left between those steps.
 */
#include "shell/NewsTicker.h"

#include <cstdio>

#include "display/Drawing.h"
#include "display/MainWindow.h"
#include "display/Text.h"
#include "platform/Files.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"

namespace {

constexpr int kBandTop = 740, kBandBottom = 760, kTextY = 741;
constexpr int kTickerFont = 3;  // fixed pitch, so the crawl is even

// One line without its line break; false at the end of the file.
bool ReadLine(std::FILE* file, std::string& line) {
    line.clear();
    int c = std::fgetc(file);
    if (c == EOF) return false;
    for (; c != EOF && c != '\n'; c = std::fgetc(file)) line += static_cast<char>(c);
    // Drops the carriage return of a CRLF line end.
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
    // Only the leading blanks means the file held no lines.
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
    SetFontNumber(kTickerFont);
    SetTextAnchor(0);
    SetTextColourIndex(0);
    PaintText(-SubStep, kTextY, VisibleText());
    // Only the band changed; the rest of the picture is already on screen.
    ForcePresent();
}
