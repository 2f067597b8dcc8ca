#pragma once
// The line of the day's news that crawls from right to left along the
// bottom of the main screen and of the newspaper. Its text is the league's
// "news/today.txt", which the league news log writes.
#include <cstdint>
#include <string>

#include "platform/Surface.h"
#include "records/ItemArray.h"

constexpr int kTickerLeadingBlanks = 103;  // the news scrolls in from the right
constexpr int kTickerVisibleCharacters = 111;
constexpr int kTickerStepsPerCharacter = 10;
constexpr std::uint32_t kTickerStepMilliseconds = 18;  // owners step it more rarely than this
inline constexpr const char* kTickerFile = "today.txt";
inline constexpr const char* kNoNewsText = "NO NEWS TODAY...";

class CNewsTicker : public CObject {
public:
    // (Re)reads the text and restarts the crawl at its first character.
    void Load();
    // Moves the text one pixel to the left and draws and presents the band,
    // and only the band. The text is drawn once per character it moves on;
    // the pixel steps between move the band drawn then.
    void Draw();
    // The characters the band shows now.
    std::string VisibleText() const;

    std::string Text;
    std::int32_t ScrollPosition = 0;  // first character shown
    std::int32_t SubStep = 0;         // pixels moved since the position last advanced, 0..9

private:
    plat::Surface band_;       // the band as last drawn with its text
    std::string bandText_;     // the characters it shows
    std::int32_t bandStep_ = 0;  // the sub-step it was drawn at
};
