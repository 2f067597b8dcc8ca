#pragma once
// The season-over screen: the team's name, the greeting of a champion with
// the trophy, the challenge score out of 100 and its verdict, and "Close".
#include <string>

#include "records/ItemArray.h"

class CChallengeScoreScreen {
public:
    CChallengeScoreScreen(std::string teamName, int score, bool champion);
    ~CChallengeScoreScreen();
    CChallengeScoreScreen(const CChallengeScoreScreen&) = delete;
    CChallengeScoreScreen& operator=(const CChallengeScoreScreen&) = delete;

    void Draw();
    // Until Close, Enter on it, Escape or a window close.
    void Run();
    void FocusNext();
    void FocusPrevious();
    void ActivateFocused();
    void HandleMouse();

    CScreenButtonArray Buttons;  // owned; rebuilt by Draw
    int FocusIndex = 0;
    std::string TeamName;
    bool Champion = false;
    int Score = 0;
};

// Builds the screen, draws it and runs it until closed.
void ShowChallengeScore(const std::string& teamName, int score, bool champion);
