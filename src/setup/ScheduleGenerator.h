#pragma once
// Builds the league's regular-season schedule in series: at the start of each
// series every team is paired with a team of its own sub-league (teams that
// met least often first), and the pairs play on every day of the series. At
// half the season an all-star break with the all-star game can be inserted.
// The games go into the 20 slots of each day of "schedule.dat".
#include <cstdint>
#include <functional>
#include <string>

#include "records/ItemArray.h"

class CScheduleDay;

class CScheduleGenerator : public CObject {
public:
    static constexpr int kTeamTable = 70;
    static constexpr int kPairSlots = 40;
    static constexpr int kMeetingLimit = 100;

    struct Pair {
        std::int32_t Home = 0;
        std::int32_t Away = 0;
    };

    CScheduleGenerator() = default;
    ~CScheduleGenerator() override;

    // Replaces the whole schedule (the game slots of days 1-365 are cleared
    // first) and sets the league's games per team. The league record is
    // changed in memory only. False, with Refusal saying why, when the
    // structure cannot be scheduled (a sub-league with an odd number of teams
    // or fewer than two, a team in no sub-league, or no games to play: the
    // schedule is left as it was), or when the season would run past the
    // last day of the year (the schedule is left empty).
    bool Generate(const std::function<void(const char* text)>& showWaitBox = {});

    // Writes one game into the first free slot of the day; a full day takes
    // no game and uses no game number.
    void PlaceGame(int home, int away, CScheduleDay& day);
    // The sub-league (0 or 1) whose teams are paired next.
    int PickSubLeague() const;
    // The next pair of unpaired teams of the sub-league as (away, home):
    // the pair met least often, near the season's end preferring a first
    // team with fewer home games; the team with fewer home games is at home.
    // False when no two unpaired teams are left.
    bool PickPair(int subLeague, int& away, int& home);
    bool AreAllTeamsPaired() const;
    bool IsSeasonComplete() const;

    CScreenButtonArray Buttons;  // the dialog's buttons (owned)
    std::int32_t HomeGames[kTeamTable] = {};
    std::int32_t AwayGames[kTeamTable] = {};
    std::int32_t TotalGames[kTeamTable] = {};
    Pair SeriesPairs[kPairSlots] = {};
    std::int32_t Meetings[kTeamTable][kTeamTable] = {};
    std::int32_t GamesScheduled = 0;
    std::uint8_t Paired[kTeamTable] = {};
    std::uint8_t AddOffDays = 1;
    std::uint8_t AllStarBreak = 1;
    std::int32_t NumberOfGames = 162;
    std::int32_t TypicalSeriesLength = 3;
    std::int32_t Focus = 0;
    // The two lines of the notice that tells why Generate refused.
    std::string Refusal[2];

private:
    bool CanSchedule() const;
    bool PairTeams();
};
