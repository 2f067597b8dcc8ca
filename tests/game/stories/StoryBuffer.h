#pragma once
// The text of the story being written, as one text, taken out of the buffer.
#include <string>

#include "news/StoryText.h"

inline std::string TakeStoryText() {
    std::string text;
    for (const std::string& line : g_StoryLines) text += line;
    if (g_StoryCurrentLine) text += *g_StoryCurrentLine;
    ClearStoryText();
    return text;
}
