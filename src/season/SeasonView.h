#pragma once
// How the season engine reaches a person while it runs: the interface tier
// implements it; the null view shows nothing.
#include <string>

class ISeasonView {
public:
    virtual ~ISeasonView() = default;
    // A box that stays up while a long pass runs ("PREPARING ALLSTAR GAME").
    virtual void ShowWaitBox(const std::string& /*text*/) {}
    // An information box of three lines, closed by the user.
    virtual void ShowNotice3(const std::string& /*first*/, const std::string& /*second*/,
                             const std::string& /*third*/) {}
    // The season-over screen with a team's challenge score (0..100).
    virtual void ShowChallengeScore(const std::string& /*teamName*/, int /*score*/, bool /*champion*/) {}
};

ISeasonView& NullSeasonView();
// The view of the innermost SeasonViewScope, else the null view.
ISeasonView& CurrentSeasonView();

class SeasonViewScope {
public:
    explicit SeasonViewScope(ISeasonView& view);
    ~SeasonViewScope();
    SeasonViewScope(const SeasonViewScope&) = delete;
    SeasonViewScope& operator=(const SeasonViewScope&) = delete;

private:
    ISeasonView* previous_;
};
