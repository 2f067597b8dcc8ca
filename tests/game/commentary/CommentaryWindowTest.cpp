// The commentary window drawn with the display toolkit (headless): rows,
// scrolling, colours, the key prompt and the box.
#include <gtest/gtest.h>

#include "display/Drawing.h"
#include "game/EventCodes.h"
#include "game/commentary/CommentaryDispatch.h"
#include "game/commentary/PlayTestGame.h"
#include "support/Headless.h"

namespace {

// The texts drawn at the commentary column (the shadow copies are at x + 2).
std::vector<DrawnText> CommentaryTexts(const HeadlessDisplay& screen) {
    std::vector<DrawnText> texts;
    for (const DrawnText& t : screen.Texts())
        if (t.X == COMMENTARY_TEXT_X) texts.push_back(t);
    return texts;
}

TEST(CommentaryWindow, FillsThirteenRowsThenScrollsTheLastFourteen) {
    HeadlessDisplay screen;
    PlayTestGame t;
    for (int i = 1; i <= 13; ++i) AddCommentaryLine(*t.game, "line " + std::to_string(i));
    auto texts = CommentaryTexts(screen);
    ASSERT_EQ(texts.size(), 13u);
    EXPECT_EQ(texts.back().Text, "line 13");
    EXPECT_EQ(texts.back().Y, 711);
    EXPECT_EQ(texts.front().Y, 507);
    EXPECT_EQ(texts.back().Font, 1);

    // The 14th line clears the box and draws lines 1 to 14 in rows 1 to 14;
    // a caller's colour stays only on the newest line.
    screen.ClearTexts();
    SetTextColourIndex(7);
    AddCommentaryLine(*t.game, "line 14");
    texts = CommentaryTexts(screen);
    ASSERT_EQ(texts.size(), 14u);
    for (int r = 1; r <= 14; ++r) {
        EXPECT_EQ(texts[r - 1].Text, "line " + std::to_string(r));
        EXPECT_EQ(texts[r - 1].Y, 490 + 17 * r);
        EXPECT_EQ(texts[r - 1].Colour, r == 14 ? 7 : COMMENTARY_COLOUR);
    }
    EXPECT_EQ(GetTextColourIndex(), COMMENTARY_COLOUR);

    screen.ClearTexts();
    AddCommentaryLine(*t.game, "line 15");
    texts = CommentaryTexts(screen);
    ASSERT_EQ(texts.size(), 14u);
    EXPECT_EQ(texts.front().Text, "line 2");
    EXPECT_EQ(texts.back().Text, "line 15");
    EXPECT_EQ(texts.back().Y, 728);
    EXPECT_EQ(texts[12].Colour, COMMENTARY_COLOUR);  // line 14 is white now
    EXPECT_EQ(t.game->CommentaryRow, 16);
}

TEST(CommentaryWindow, KeyPromptAndFade) {
    HeadlessDisplay screen;
    PlayTestGame t;
    t.game->CommentaryBoxFaded = false;
    ReportToCommentary(*t.game, EVT_PAUSE);
    const DrawnText* prompt = screen.FindText("Press a key or mouse button to continue....");
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->X, 340);
    EXPECT_EQ(prompt->Y, 743);
    EXPECT_EQ(prompt->Colour, COMMENTARY_PROMPT_COLOUR);
    EXPECT_EQ(GetTextColourIndex(), COMMENTARY_COLOUR);
    // The first clearing after a full draw of the game screen fades it once.
    EXPECT_TRUE(t.game->CommentaryBoxFaded);
}

TEST(CommentaryWindow, PlayShowsItsLinesInOrderWithNames) {
    HeadlessDisplay screen;
    PlayTestGame t;
    t.game->LastMovedRunner = t.runner3.get();
    t.game->PlayFielder = 8;
    // A throwing error and the runner scoring: one window, in order.
    RunScripted(DrawScript().Coins({true, true, true, true}).LastNameForm(), [&] {
        ReportToCommentary(*t.game, 270004);
        ReportToCommentary(*t.game, 133000);
    });
    std::vector<std::string> shown;
    for (const DrawnText& text : CommentaryTexts(screen)) shown.push_back(text.Text);
    EXPECT_EQ(shown, (std::vector<std::string>{"Cole is going home...", "Cruz throws home...", "terrible throw!!",
                                               "It goes all the way to the backstop...",
                                               "and the runners will advance!", "Charge an error to Cruz.",
                                               "Cole scores."}));
    EXPECT_EQ(shown, t.Lines());
}

} // namespace
