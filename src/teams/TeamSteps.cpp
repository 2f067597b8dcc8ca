/*
 * Runs a team page's change inside one CLeagueStep, saves the team's records in place and commits.
 * A failed commit of a change reads the team back; a failed save-only step does not.
 */
#include "teams/TeamSteps.h"

#include "records/LeagueCommit.h"
#include "records/Team.h"

bool CommitTeamChange(CTeam* team, const std::function<void()>& work) {
    return CommitTeamChangeUnlessDropped(team, [&work] {
        work();
        return true;
    });
}

bool CommitTeamChangeUnlessDropped(CTeam* team, const std::function<bool()>& work) {
    bool committed = false;
    {
        CLeagueStep step(StepPlayers::AsRecords);
        // Leaving the scope without Commit drops the step; true tells the caller nothing failed.
        if (!work()) return true;
        if (team) team->SaveInPlace();
        committed = step.Commit();
    }
    if (!committed && team) ReadTeamBack(*team);
    return committed;
}

bool SaveAsOneSmallStep(CTeam* team, const std::function<void()>& saves) {
    CLeagueStep step(StepPlayers::AsRecords);
    step.SavesOnly();
    saves();
    if (team) team->SaveInPlace();
    return step.Commit();
}

bool SaveTeamAsOneStep(const CTeam& team) { return team.LoadedRecord >= 1 && team.SaveAsOneStep(team.LoadedRecord); }

void ReadTeamBack(CTeam& team) {
    if (team.LoadedRecord >= 1) team.Load(team.LoadedRecord);
    team.BuildRoster();
}
