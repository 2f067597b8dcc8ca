#include "season/screens/ChallengeScoreScreen.h"

#include <string>
#include <utility>

#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/Panels.h"
#include "display/Pictures.h"
#include "display/ScreenButton.h"
#include "display/ScreenPictures.h"
#include "display/Text.h"
#include "season/ChallengeScore.h"

namespace {

constexpr int kCentreX = 510;
constexpr int kTrophyWidth = 150, kTrophyHeight = 270;
// The team's name a few pixels above its place at 210, so that its line and
// the title's do not run into each other in font 16.
constexpr int kNameY = 206, kTitleY = 230;
constexpr int kScoreY = 260, kVerdictGap = 25;
constexpr int kTrophyX = 435, kTrophyY = 260, kTrophyDrop = 280;  // the score moves below the trophy
constexpr int kStripLeft = 320, kStripWidth = 380;

// The dark lines on light strips: the panel is dark and translucent, and
// the screen below (the postseason bracket) must not read through.
void Strip(int top, int bottom) { ShadeTextStrip(100, kStripLeft, top, kStripWidth, bottom - top); }

void PaintLine(int y, int font, int colour, const std::string& text) {
    SetFontNumber(font);
    SetTextColourIndex(colour);
    PaintText(kCentreX, y, text);
}

} // namespace

CChallengeScoreScreen::CChallengeScoreScreen(std::string teamName, int score, bool champion)
    : TeamName(std::move(teamName)), Champion(champion), Score(score) {}

CChallengeScoreScreen::~CChallengeScoreScreen() { Buttons.DeleteAll(); }

void CChallengeScoreScreen::Draw() {
    FadeScreen();
    BeginScreenUpdate();
    SelectPanelTile(11);
    DrawFramedPanel(310, 200, 400, 415, 200);
    SetTextAnchor(6);
    Strip(kNameY - 3, kTitleY + FontHeight(16) + 3);
    PaintLine(kNameY, 16, 0, TeamName);
    PaintLine(kTitleY, 16, 0, Champion ? "CONGRATULATIONS, CHAMP!" : "THE SEASON IS OVER!");

    int y = kScoreY;
    if (Champion) {
        plat::Surface trophy = CreateSystemSurface(kTrophyWidth, kTrophyHeight);
        if (LoadPictureFile(trophy, GraphicsPath("trophy.bmp")))
            BlitSurface(trophy, kTrophyX, kTrophyY, kTrophyWidth, kTrophyHeight, 0);
        y += kTrophyDrop;
    }
    Strip(y - 3, y + kVerdictGap + FontHeight(1) + 3);
    PaintLine(y, 5, 1, "YOUR SCORE: " + std::to_string(Score) + "/100");
    PaintLine(y + kVerdictGap, 1, 1, ChallengeScoreVerdict(Score));

    Buttons.DeleteAll();
    Buttons.Add(new CScreenButton(410, 575, 610, 595, CMD_BACK, "Close"));
    FocusIndex = 0;
    Buttons.GetAt(0)->Focus();
    for (int i = 0; i < Buttons.GetSize(); ++i) Buttons.GetAt(i)->Draw();
    EndScreenUpdate();
}

void CChallengeScoreScreen::Run() {
    for (;;) {
        g_ScreenCommand = 0;
        if (PollLeftClick()) HandleMouse();
        TakeButtonPageKey(Buttons, FocusIndex);
        if (g_ScreenCommand != 0) break;
    }
    ClearScreenCommand();  // a close goes on up
}

void CChallengeScoreScreen::FocusNext() { FocusNextButton(Buttons, FocusIndex); }
void CChallengeScoreScreen::FocusPrevious() { FocusPreviousButton(Buttons, FocusIndex); }
void CChallengeScoreScreen::ActivateFocused() { ActivateFocusedButton(Buttons, FocusIndex); }
void CChallengeScoreScreen::HandleMouse() { HandleButtonsMouse(Buttons); }

void ShowChallengeScore(const std::string& teamName, int score, bool champion) {
    CChallengeScoreScreen screen(teamName, score, champion);
    screen.Draw();
    screen.Run();
}
