#pragma once
// A change a team page or the player screen makes to a team and its players,
// as one small step of the league (records/LeagueCommit.h, AsRecords): the
// players' records it writes, the team's two records and the logs it
// appends reach the folder together, or not at all.
#include <functional>

class CTeam;

// Runs work within one CLeagueStep(StepPlayers::AsRecords), saves the team's
// two records (when team is given) and commits. Within a run or another step
// it joins that one (true). False when the commit failed (told naming the
// file): the league was read back from its folder, and so is the team (its
// records and roster): every pointer to a player of before is stale.
bool CommitTeamChange(CTeam* team, const std::function<void()>& work);
// The same for work that may be given up (the window closed in a box of it):
// when work answers false the step is dropped, nothing of it is written and
// nothing is read back (true).
bool CommitTeamChangeUnlessDropped(CTeam* team, const std::function<bool()>& work);

// Saves what memory holds already (a player's record changed on a screen,
// within saves) with the team's two records (when team is given) as one such
// step. False when the commit failed (told naming the file): the league in
// memory stays as it is, nothing is read back, and its changes wait for the
// next commit.
bool SaveAsOneSmallStep(CTeam* team, const std::function<void()>& saves);

// The team's two records, as the record it was read from, in one step
// (CTeam::SaveAsOneStep); false when not saved (told).
bool SaveTeamAsOneStep(const CTeam& team);

// The team's records and roster read again from the league folder.
void ReadTeamBack(CTeam& team);
