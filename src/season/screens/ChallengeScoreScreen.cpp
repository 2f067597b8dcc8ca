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
constexpr int kTitleY = 207, kLineGap = 27;  // the team's name, then the title
constexpr int kScoreY = 265, kVerdictGap = 23;
constexpr int kTrophyY = 262, kTrophyDrop = 275;  // the score moves below the trophy
constexpr int kStripLeft = 320, kStripWidth = 380;

// The dark lines on a light strip each: the panel is dark and translucent,
// and the screen below (the postseason bracket) must not read through.
void PaintLine(int y, int font, int colour, const std::string& text) {
    ShadeTextStrip(100, kStripLeft, y - 3, kStripWidth, FontHeight(font) + 6);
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
    PaintLine(kTitleY, 16, 0, TeamName);
    PaintLine(kTitleY + kLineGap, 16, 0, Champion ? "CONGRATULATIONS, CHAMP!" : "THE SEASON IS OVER!");

    int y = kScoreY;
    if (Champion) {
        plat::Surface trophy = CreateSystemSurface(kTrophyWidth, kTrophyHeight);
        if (LoadPictureFile(trophy, GraphicsPath("trophy.bmp")))
            BlitSurface(trophy, kCentreX - kTrophyWidth / 2, kTrophyY, kTrophyWidth, kTrophyHeight, 0);
        y += kTrophyDrop;
    }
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
