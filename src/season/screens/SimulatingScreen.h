#pragma once
// The screen shown while days are simulated: "SIMULATING", the league date,
// "(Press SPACE to interrupt)" and the division standings (recomputed and
// saved as they are drawn) or, during the postseason, the playoff bracket.
#include "game/screens/ScreenGameView.h"
#include "records/ItemArray.h"
#include "season/SeasonView.h"

// The teams of the division being drawn; empty between draws.
extern CTeamList g_SimulatingTeams;

// The standings (or the bracket) under the run's header: "SIMULATING" with
// the key that interrupts it while the run goes on; once it has stopped (a
// popup that waits for the user, the trade offers after it) the header says
// so and names no key.
void DrawSimulatingScreen();
void DrawStoppedSimulationScreen();
// The result strip of a finished game at the foot of the screen.
void DrawGameResultStrip(const SGameResultStrip& strip);

// The season view of a run in front of a person: the SIMULATING screen, the
// window messages for the interrupt key, the question and notice boxes.
class CSimulatingView : public ISeasonView {
public:
    void ShowProgress() override;
    void ShowGameResult(const SGameResultStrip& strip) override;
    void Present() override;
    bool PollInterruptKey() override;
    bool AskYesNo(const std::string& first, const std::string& second) override;
    void ShowNotice(const std::string& first, const std::string& second) override;
    void ShowNotice3(const std::string& first, const std::string& second, const std::string& third) override;
    void ShowWaitBox(const std::string& text) override;
    void ShowProgressBox(const std::string& text, double percent) override;
    void Wait(int milliseconds) override;
    void ShowChallengeScore(const std::string& teamName, int score, bool champion) override;
    CGameView& GameView(bool shown) override;

private:
    CScreenGameView ScreenGame;
    // Hidden games may jump in and are then shown on ScreenGame.
    CJumpInGameView HiddenGame{ScreenGame};
};
