#pragma once
// The game played on the screen: its commentary window, pauses, wait boxes,
// questions and the box score at the end. The game screen itself (the
// field, the scoreboard, the strategy and lineup screens) is drawn here as
// it is built; until then those prompts answer as a hidden game does.
#include "game/GameView.h"

class CScreenGameView : public CNullGameView {
public:
    bool ShowsPlay() const override { return true; }

    void BeginEventCommentary(CGame& game) override;
    void ClearCommentary(CGame& game) override;
    void ShowCommentaryLine(CGame& game, const std::string& text) override;
    void ShowPausePrompt(CGame& game) override;
    void ShowContinuePrompt(CGame& game) override;

    void ShowBoxScore(CGame& game, int gameKey) override;
    void ShowWaitBox(const std::string& text) override;
    bool AskYesNo(const std::string& first, const std::string& second) override;
    void ShowNotice(const std::string& first, const std::string& second) override;
};
