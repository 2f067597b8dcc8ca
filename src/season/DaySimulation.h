#pragma once
// Playing the schedule: one game from its card, every remaining game of the
// current day, and the week, month and season runs that repeat the day. The
// games of a run are played hidden; after the last game of a day the end of
// day moves the league on. Everything a person sees or answers goes through
// the season view, so a run needs no display.
#include <cstdint>

#include "season/SeasonView.h"

class CScheduleDay;
struct CScheduleDayRecord;

// Where the time of a run went, for the season benchmark.
struct SSimulationTimings {
    double GameSeconds = 0;       // set-up, play and post-game work of every game
    double EndOfDaySeconds = 0;
    double SavingSeconds = 0;     // the commit at the end of multi-day runs
    int Games = 0;
    int Days = 0;
};

// True when every slot of the day is empty, played, or names teams that are
// not in the league (a slot that can never be played does not hold the day).
// The all-star game names no teams: it holds the day while both squads exist.
bool AllGamesPlayed(const CScheduleDayRecord& day);

class CDaySimulation {
public:
    explicit CDaySimulation(ISeasonView& view);

    // Slot 0..19 of DisplayedDay: shown (a person may manage it) or
    // simulated (hidden, but what it asks after it, an internet league's
    // result export, is asked through the season view:
    // season/CardSimulationView.h). A game that did not end leaves its slot
    // unplayed. Neither this nor SimulateDay plays while a human-managed
    // team of the game lacks what it needs to play; the manager is told
    // what is missing.
    void PlayGame(int slot, bool simulate);
    // The remaining games of the league's current day, then its end of day,
    // committed as one step (records/LeagueCommit.h).
    void SimulateDay();
    // Repeat the day until a Monday, the 1st of a month, or the start of the
    // postseason (stopBeforePlayoffs) or the end of the season; or a stop (a
    // termination signal stops at the next game boundary). The run is
    // committed as one step when it ends.
    void SimulateWeek();
    void SimulateMonth();
    void SimulateSeason(bool stopBeforePlayoffs);

    // Set when a run is to stop after the current game or day.
    std::uint8_t StopRequested = 0;
    // The day whose schedule the calendar shows (1..365).
    int DisplayedDay = 1;
    SSimulationTimings Timings;

private:
    enum class RunEnd { Week, Month, Postseason, SeasonOver };
    void SimulateDays(RunEnd end);
    // Today's remaining games and its end of day, within a run.
    void PlayToday();
    bool RunEnded(RunEnd end) const;
    // One game of today's record, played hidden; false when it did not end.
    bool SimulateSlot(CScheduleDay& day, int slot, bool& jumpedIn);
    void EndDayTimed();

    ISeasonView& view_;
};
