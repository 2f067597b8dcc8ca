#pragma once
// Every pick of a draft: the pool of draftable players as the team on the
// clock sees them, the computer's choice (amateur and fantasy rules), the
// recording of a pick in the team, the player, the draft log and the team
// history, and the batch modes to the end or to the next human team.
#include <functional>
#include <memory>

#include "records/GlobalPools.h"
#include "records/ItemArray.h"

class CCoach;
class CDraftState;
class CPlayer;
class CTeam;

inline constexpr int DRAFT_NEED_ANY = 15;


// A player's code for the draft: the primary position, or for a pitcher of
// role 1..3 the codes 11..13.
int DraftPositionCode(const CPlayer& player);
// Fantasy rounds 1 to 3: whether the team has nobody at the primary
// position (and uses the DH, for position 10).
bool TeamLacksPosition(int position, const CTeam& team);
// The amateur draft's need of the team: an empty field position, then
// starters, relievers and a closer, then a thin field position.
int FindDraftNeed(const CTeam& team);

// Picks of several teams (the draft to its end, the picks until a human
// team is on the clock) with the draft's state, as one league step
// (records/LeagueCommit.h). False when its commit failed (told by the file
// layer): the league and the state are read back from the folder.
bool DraftAsOneStep(CDraftState& state, const std::function<void()>& picks);
// One pick (a manager's, or "Computer Pick") with the draft's state, as one
// league step that writes the records it changes, not every player: the
// player's record, his team's two, the draft log, the team's history and
// "draft.dat" (and whatever the draft's end changes, when the pick ends
// it). False as for DraftAsOneStep.
bool PickAsOneStep(CDraftState& state, const std::function<void()>& pick);

class CDraftPicks {
public:
    explicit CDraftPicks(CDraftState& state);
    ~CDraftPicks();
    CDraftPicks(const CDraftPicks&) = delete;
    CDraftPicks& operator=(const CDraftPicks&) = delete;

    // Loads the team on the clock and refills the pool with every draftable
    // player, seen by that team's scouting director.
    void BuildPool();
    // One computer pick for the team on the clock; the player taken, or null
    // when none was found or the team's organisation is full (the pick is
    // then logged as lost). The first pick builds the pool; the draft has
    // advanced and the pool is rebuilt
    // afterwards.
    CPlayer* MakePick();
    // A pick the user confirmed for the team on the clock. False, with
    // nothing changed and the team still on the clock, when the team's
    // organisation is full.
    bool RecordHumanPick(CPlayer& player);
    // Computer picks until the draft is over; progress gets the percentage.
    void DraftToEnd(const std::function<void(int percent)>& progress = {});
    // Computer picks until a human-managed team is on the clock.
    void DraftUntilHumanTeam();

    CPlayer* ChooseComputerPick(int need);
    bool PoolHasPosition(int need) const;

    CTeam& Team() { return *team_; }
    CCoach* Scout() const { return scout_; }

private:
    void LoadTeamOnTheClock();
    void SortPool(int (*predicate)(const CPlayer*, const CPlayer*));
    void SortByBaseRanking();
    CPlayer* ChooseAmateur();
    CPlayer* ChooseFantasyEarly();
    CPlayer* ChooseFantasyLate(bool battingOnly);
    // The player into the organisation of the team on the clock; false, with
    // nothing changed, when it is full.
    bool TakeIntoTeam(CPlayer& player);
    // Logs the pick of the player taken (null: no pick), moves the draft on
    // and rebuilds the pool.
    void Record(const CPlayer* player);

    CDraftState& state_;
    std::unique_ptr<CTeam> team_;
    CCoach* scout_ = nullptr;
    bool poolBuilt_ = false;
};
