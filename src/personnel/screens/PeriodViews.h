#pragma once
// The period view of the personnel screens: notices, questions, the wait
// box and the text viewer of the display toolkit.
#include "personnel/PeriodView.h"

class CScreenPeriodView : public CPeriodView {
public:
    void Notice(const std::string& line1, const std::string& line2) override;
    bool Ask(const std::string& line1, const std::string& line2) override;
    void Wait(const std::string& text) override;
    void ShowTextFile(const std::string& title, const std::string& path) override;
};
