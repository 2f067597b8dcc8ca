#pragma once
// The open league's files put in place as one step (platform/FileStep.h):
// what a day, a run of days, a reset of the season or a save changed reaches
// the league folder whole, or not at all.
//
// The step's journal is "commit.jnl" in the league folder. Before a league
// folder is checked and opened, FinishLeagueCommit completes a commit a crash
// cut short and removes the temporary files of saves a crash interrupted.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Signals.h"
#include "records/HeldRecordFiles.h"
#include "records/LeagueCheck.h"
#include "records/PlayerFiles.h"
#include "records/SpecialEvents.h"

namespace plat {
class FileStep;
}

// Every player ("players.dat"), the league record ("league.dat") and every
// held record file with changes (records/HeldRecordFiles.h), as one step.
// False when anything failed (reported by the file layer): the folder keeps
// every file as it was, and the held changes stay for the next commit.
// Refused (false, reported) when no league is open (records/LeagueState.h).
bool CommitLeague(const PlayerFileProgress& progress = {});

// The league record, the players, the held record files and an open record
// book read again from the league folder, every change not committed
// dropped: after a step whose commit failed, the league in memory is the one
// the folder holds. The special events and the settings held in memory only
// (the HTML export's) stay.
void ReloadLeagueFromFolder();
// How many times the league was read back so far: a screen that holds
// players or teams compares it before and after work that may fail a step,
// and reads its own again when it changed.
long long LeagueReadBacks();

// Work outside the season run that changes several of the league's files
// (a reset of the season) and must reach the folder as one step, as a run
// does: while it is open the run's record files are held
// (HoldSeasonRunFiles), no player is written on his own (g_MultiDaySimulation,
// CPlayersInMemory: a new player's record and the count wait too), every
// append to a log of the league folder goes to the step (platform/FileStep.h)
// and every whole-file save in the league folder or a folder in it (the news
// logs) waits for Commit, which puts them in place with the league commit.
// Closed without Commit, the saves it took are dropped (held changes stay
// held for the next commit). A step opened within another joins it: its
// Commit leaves everything to the outer one. So does a step opened while a
// run of days holds the record files (HoldSeasonRunFiles): the run's commit
// at its end takes the step with the rest of the run, and its work after
// the commit is not done. A Commit that fails leaves the
// folder as before the step and reloads the league from it
// (ReloadLeagueFromFolder; the special events as the step found them); one
// without an open league writes nothing and reads nothing.
//
// A small step (a roster move, a player edited) is opened AsRecords: the
// players are not held in memory, and its commit does not save them all.
// Each player's save in it (CPlayer::Save, SavePlayerCount, a new player's
// record) is a record write the step holds (plat::FileStep's in-place
// writes), put in place by the commit with "league.dat", the held record
// files with changes and the step's other saves: a few records, not the
// 35 MB of "players.dat". Opened within another step or a run it joins it
// as any step does; a step opened InMemory within one opened AsRecords
// makes the outermost commit save every player.
//
// A request to end the program (a termination signal) never saves the
// league from within a step: the step defers it (plat::TerminationDeferral),
// so a question or notice inside it hears the request as a window close and
// the step runs to its end and commits; the program saves and ends at the
// next wait after it.
enum class StepPlayers { InMemory, AsRecords };

class CLeagueStep {
public:
    explicit CLeagueStep(StepPlayers players = StepPlayers::InMemory);
    ~CLeagueStep();
    CLeagueStep(const CLeagueStep&) = delete;
    CLeagueStep& operator=(const CLeagueStep&) = delete;

    // As CommitLeague, with the step's other saves; true within an outer step.
    // False when the step did not reach the folder (reported by the file layer).
    bool Commit(const PlayerFileProgress& progress = {});
    // The step only saves what the league in memory held before it (a
    // player's changes made on a screen): a Commit that fails keeps the
    // league in memory as it is, its held changes held for the next commit,
    // instead of reading it back.
    void SavesOnly() { savesOnly_ = true; }
    // Work that must wait until the step is in place (tidying files the
    // step made unreachable): done by the outermost step's Commit when it
    // succeeds, never when it fails or is not made.
    void AfterCommit(std::function<void()> work);

private:
    plat::TerminationDeferral deferral_;
    bool joinsRun_;  // opened within a run, outside any step: the run commits
    CHeldRecordFiles held_;
    std::optional<CPlayersInMemory> players_;  // InMemory, or within such a step
    bool savesAllPlayers_;  // the outermost's: a step of it holds the players in memory
    bool savesOnly_ = false;
    std::unique_ptr<plat::FileStep> step_;  // the outermost step's alone
    std::vector<std::function<void()>> afterCommit_;
    CLeagueStep* outer_;
    std::uint8_t multiDay_;
    CSpecialEventsRecord specialEvents_{};  // as the outermost step found them
};

// Runs work (a change of several of the league's files) as one CLeagueStep
// and commits it: false when the step did not reach the folder.
bool CommitAsOneStep(const std::function<void()>& work, StepPlayers players = StepPlayers::InMemory);

// Finishes or clears what a crash left in the league folder at folderPath:
// the problem when its journal is damaged or cannot be completed.
std::optional<LeagueProblem> FinishLeagueCommit(const std::string& folderPath);
