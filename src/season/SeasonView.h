#pragma once
// How the season engine reaches a person while it runs: the progress screen
// of a simulation run, the result of each finished game, the interrupt key,
// questions, notices and wait boxes. The interface tier implements it; the
// null view shows nothing, is never interrupted and answers "No".
#include <string>

#include "game/GameView.h"

// A finished game as the progress screen shows it under the standings.
struct SGameResultStrip {
    std::string ClubName[2];  // away, home: the club names, not the nicknames
    int Runs[2] = {};
    int WinningSide = 0;      // 0 away, 1 home
    // Pitchers as "First Last  (W-L)"; the saving pitcher as
    // "SV: F. Last  (saves)", empty when there was none.
    std::string WinningPitcher;
    std::string LosingPitcher;
    std::string SavingPitcher;
    int Innings = 0;
};

class ISeasonView {
public:
    virtual ~ISeasonView() = default;
    // Redraws the progress screen (date, standings or bracket).
    virtual void ShowProgress() {}
    // Shows a finished game over the progress screen.
    virtual void ShowGameResult(const SGameResultStrip& /*strip*/) {}
    // Brings what was drawn to the screen.
    virtual void Present() {}
    // Takes one pending message; true when it was a key press.
    virtual bool PollInterruptKey() { return false; }
    virtual bool AskYesNo(const std::string& /*first*/, const std::string& /*second*/) { return false; }
    virtual void ShowNotice(const std::string& /*first*/, const std::string& /*second*/) {}
    // An information box of three lines, closed by the user.
    virtual void ShowNotice3(const std::string& /*first*/, const std::string& /*second*/,
                             const std::string& /*third*/) {}
    // A box that stays up while a long pass runs ("PREPARING ALLSTAR GAME",
    // "SAVING LEAGUE").
    virtual void ShowWaitBox(const std::string& /*text*/) {}
    // A box with a bar filled to percent (0..100) while a long pass runs
    // ("GENERATING ROOKIES").
    virtual void ShowProgressBox(const std::string& /*text*/, double /*percent*/) {}
    // The pause of "Delay between Games".
    virtual void Wait(int /*milliseconds*/) {}
    // The season-over screen with a team's challenge score (0..100).
    virtual void ShowChallengeScore(const std::string& /*teamName*/, int /*score*/, bool /*champion*/) {}
    // The real rookies of the new year from the historical database, once the
    // user asked for them; false when the import ended before it read the
    // database (the change of year then makes its own rookies).
    virtual bool ImportRealRookies() { return false; }
    // The view a league game of the run is played on: the game screen for a
    // game a person plays ("Play" on a card), the null view for a hidden one
    // (a card's "Sim" plays on it too, its questions put through AskYesNo).
    virtual CGameView& GameView(bool /*shown*/) { return NullGameView(); }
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
