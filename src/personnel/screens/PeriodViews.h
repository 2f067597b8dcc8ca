#pragma once
// The period view of the personnel screens: notices, questions, the wait
// box and the text viewer of the display toolkit.
#include <functional>
#include <utility>

#include "personnel/PeriodView.h"

class CScreenPeriodView : public CPeriodView {
public:
    void Notice(const std::string& line1, const std::string& line2) override;
    bool Ask(const std::string& line1, const std::string& line2) override;
    void Wait(const std::string& text) override;
    void ShowTextFile(const std::string& title, const std::string& path) override;
};

// A screen's view while it settles rounds: each notice first redraws the
// screen as it stands now, so that none shows over a round that is over.
class CRedrawingPeriodView : public CScreenPeriodView {
public:
    explicit CRedrawingPeriodView(std::function<void()> redraw) : Redraw(std::move(redraw)) {}
    void Notice(const std::string& line1, const std::string& line2) override;

private:
    std::function<void()> Redraw;
};
