/*
 * Buffers the body of the story being written in two globals. AppendStoryText fills the open line
 * word by word and moves it into g_StoryLines once it is over kStoryLineWidth. FlushStoryLines
 * writes the whole buffer to the story file and empties it. FinishStory then records the entry and
 * the count.
 */
#include "news/StoryText.h"

#include "news/StoryStore.h"

std::vector<std::string> g_StoryLines;
std::optional<std::string> g_StoryCurrentLine;

namespace {

void AppendWord(std::string_view word) {
    std::string& line = *g_StoryCurrentLine;
    // The check comes before the word: a 48-character line takes a 10-letter word and its blank to
    // reach 59, and it is closed before the next word.
    if (line.size() > kStoryLineWidth) {
        g_StoryLines.push_back(std::move(line));
        line.clear();
    }
    line.append(word).push_back(' ');
}

} // namespace

void AppendStoryText(std::string_view text) {
    if (!g_StoryCurrentLine) g_StoryCurrentLine.emplace();
    const std::size_t firstBlank = text.find(' ');
    AppendWord(text.substr(0, firstBlank));
    if (firstBlank == std::string_view::npos) return;
    for (std::size_t start = firstBlank + 1; start < text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        if (end > start) AppendWord(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string WordAt(std::string_view text, int n) {
    for (int i = 0; i < n; ++i) {
        const std::size_t blank = text.find(' ');
        if (blank == std::string_view::npos) return {};
        text.remove_prefix(blank + 1);
    }
    const std::size_t blank = text.find(' ');
    return blank == std::string_view::npos ? std::string() : std::string(text.substr(0, blank));
}

void FlushStoryLines(const CStoryEntry& entry) {
    if (g_StoryCurrentLine) g_StoryLines.push_back(std::move(*g_StoryCurrentLine));
    entry.AppendLines(g_StoryLines);
    ClearStoryText();
}

void ClearStoryText() {
    g_StoryLines.clear();
    // shrink_to_fit also gives back the vector's memory between stories.
    g_StoryLines.shrink_to_fit();
    g_StoryCurrentLine.reset();
}

bool FinishStory(const CStoryEntry& entry) {
    FlushStoryLines(entry);
    return WriteStoryEntryAndCount(entry);
}
