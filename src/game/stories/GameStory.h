#pragma once
// One newspaper story about a single game, written through the story store:
// the index entry (today, the next number, the player and his team), the
// headline, and the end that hands the lines of the story text buffer
// (AppendStoryText) to the story file and the entry to the index.
#include <string>

class CGameStory {
public:
    // A new entry: today's day of the year and the story count plus one.
    CGameStory(int playerId, int teamNumber);
    ~CGameStory();
    CGameStory(const CGameStory&) = delete;
    CGameStory& operator=(const CGameStory&) = delete;

    // Starts the story file with the headline.
    void Headline(const std::string& text);
    // A line of one blank straight into the file (the pitching and
    // multi-homer stories put it under the headline).
    void BlankLine();
    // The body lines into the file, then the entry and the new count.
    void Finish();

    int Number() const { return number_; }

private:
    int number_ = 0;
    int day_ = 0;
    int playerId_ = 0;
    int teamNumber_ = 0;
    bool finished_ = false;
};
