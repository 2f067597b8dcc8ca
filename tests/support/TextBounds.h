#pragma once
// The visible texts of a headless screen that reach outside an area (a box,
// a panel, a column), each as one line naming it; a filter picks the texts
// that belong to the area (all of them without one).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/Headless.h"

struct TextArea {
    int Left, Top, Right, Bottom;  // Right and Bottom exclusive
};

inline std::vector<std::string> TextsOutside(const HeadlessDisplay& screen, TextArea area,
                                             const std::function<bool(const HeadlessDisplay::PlacedText&)>& belongs = {}) {
    std::vector<std::string> found;
    for (const HeadlessDisplay::PlacedText& t : screen.VisibleTexts()) {
        if (belongs && !belongs(t)) continue;
        if (t.Left < area.Left || t.Top < area.Top || t.Left + t.Width > area.Right || t.Top + t.Height > area.Bottom)
            found.push_back("\"" + t.Drawn.Text + "\" at (" + std::to_string(t.Left) + "," + std::to_string(t.Top) +
                            ") " + std::to_string(t.Width) + "x" + std::to_string(t.Height));
    }
    return found;
}

// The checks every screen passes: no text over text, none outside the
// window, none cut by a box drawn later.
inline void ExpectTextsApartAndWhole(const HeadlessDisplay& screen) {
    EXPECT_EQ(screen.TextOverlaps(), std::vector<std::string>{});
    EXPECT_EQ(screen.TextsOffScreen(), std::vector<std::string>{});
    EXPECT_EQ(screen.TextsCut(), std::vector<std::string>{});
}
