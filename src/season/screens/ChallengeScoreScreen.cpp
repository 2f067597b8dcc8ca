#include "season/screens/ChallengeScoreScreen.h"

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
constexpr int kTrophyDrop = 280;  // the score moves below the trophy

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
    SetFontNumber(16);
    SetTextColourIndex(0);
    PaintText(kCentreX, 210, TeamName);
    PaintText(kCentreX, 230, Champion ? "CONGRATULATIONS, CHAMP!" : "THE SEASON IS OVER!");

    SetFontNumber(5);
    int y = 260;
    if (Champion) {
        plat::Surface trophy = CreateSystemSurface(kTrophyWidth, kTrophyHeight);
        if (LoadPictureFile(trophy, GraphicsPath("trophy.bmp")))
            BlitSurface(trophy, 435, 260, kTrophyWidth, kTrophyHeight, 0);
        y += kTrophyDrop;
    }
    SetTextColourIndex(1);
    PaintText(kCentreX, y, "YOUR SCORE: " + std::to_string(Score) + "/100");
    SetFontNumber(1);
    PaintText(kCentreX, y + 25, ChallengeScoreVerdict(Score));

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
