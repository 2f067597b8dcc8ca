#pragma once
// What the coach hiring rounds and spring training show or ask a person.
// The screens pass their own; hidden runs (tests, a whole off-season run
// without a screen) pass the null view, which shows nothing and answers No.
#include <string>

class CPeriodView {
public:
    virtual ~CPeriodView() = default;
    virtual void Notice(const std::string& /*line1*/, const std::string& /*line2*/) {}
    virtual bool Ask(const std::string& /*line1*/, const std::string& /*line2*/) { return false; }
    virtual void Wait(const std::string& /*text*/) {}
    // A news file of the league shown in the text viewer until closed.
    virtual void ShowTextFile(const std::string& /*title*/, const std::string& /*path*/) {}
};

CPeriodView& NullPeriodView();
