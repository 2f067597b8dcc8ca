#pragma once
// What the commentary drew, line by line: for writers that end with a key
// prompt, which clears the window and its stored lines, the drawn texts are
// the only record of what was told. Works without a display (the text
// observer sees every text before it is drawn).
#include <string>
#include <vector>

#include "display/Text.h"
#include "game/screens/CommentaryWindow.h"
#include "game/commentary/PlayTestGame.h"

inline constexpr const char* kPromptMark = "[key prompt]";

class DrawnCommentary {
public:
    DrawnCommentary() {
        SetTextObserver([this](const DrawnText& t) {
            if (t.X == COMMENTARY_TEXT_X) texts_.push_back(t);
        });
    }
    ~DrawnCommentary() { SetTextObserver({}); }
    DrawnCommentary(const DrawnCommentary&) = delete;
    DrawnCommentary& operator=(const DrawnCommentary&) = delete;

    void Clear() { texts_.clear(); }

    // The newest line of each line drawn (a plain draw at its row, or the last
    // of a scroll that redraws rows 1 to 14), and kPromptMark for a prompt.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < texts_.size();) {
            if (texts_[i].Y == COMMENTARY_PROMPT_Y) {
                lines.push_back(kPromptMark);
                ++i;
                continue;
            }
            bool scroll = i + COMMENTARY_SCROLL_ROWS <= texts_.size();
            for (std::size_t r = 0; scroll && r < COMMENTARY_SCROLL_ROWS; ++r)
                scroll = texts_[i + r].Y == COMMENTARY_ROW_TOP + COMMENTARY_ROW_HEIGHT * static_cast<int>(r + 1);
            if (scroll) {
                lines.push_back(texts_[i + COMMENTARY_SCROLL_ROWS - 1].Text);
                i += COMMENTARY_SCROLL_ROWS;
            } else {
                lines.push_back(texts_[i].Text);
                ++i;
            }
        }
        return lines;
    }

private:
    std::vector<DrawnText> texts_;
};

// Writer cases whose lines are read from what was drawn.
inline void RunDrawnCases(const std::vector<WriterCase>& cases) {
    for (const WriterCase& c : cases) {
        SCOPED_TRACE(c.Name);
        PlayTestGame t;
        if (c.Setup) c.Setup(t);
        DrawnCommentary drawn;
        RunScripted(c.Draws, [&] { c.Act(t); });
        EXPECT_EQ(drawn.Lines(), c.Lines);
    }
}
