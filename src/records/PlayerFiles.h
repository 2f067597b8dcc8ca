#pragma once
// "players.dat" and "retired.dat": an int32 count in the place of record 0,
// then one 11736-byte player body per record, numbered from 1. In
// "players.dat" record n is the player with id n; in "retired.dat" record n
// is the n-th retired player kept. Every routine opens the file, seeks,
// reads or writes and closes it; writers create a missing file and otherwise
// write in place.
#include <cstdint>
#include <functional>
#include <string>

#include "records/ItemArray.h"

struct PlayerRecord;
class CPlayer;

inline constexpr const char* kLoadingLeagueText = "LOADING LEAGUE";
inline constexpr const char* kSavingLeagueText = "SAVING LEAGUE";

// Told the box text and the per cent done while every player is loaded or
// saved (every 50 records, and at the start and the end). The records layer
// draws nothing itself; CLeague passes the progress box here.
using PlayerFileProgress = std::function<void(const char* text, int percent)>;

std::string PlayersFilePath();
std::string RetiredFilePath();

// One record of a player file. n must be 1..kMaxPlayerRecords: record 0 is
// the count and is never written as a record. A record beyond the end of
// the file extends it; the gap reads back as zeros.
bool WritePlayerRecord(const std::string& path, int n, const PlayerRecord& body);
// Reads record n into body, zero where the file ends. False (body unchanged)
// when the file is missing or n is out of range.
bool ReadPlayerRecord(const std::string& path, int n, PlayerRecord& body);
// The count at offset 0; 0 when the file is missing or shorter than 4 bytes.
std::int32_t ReadPlayerFileCount(const std::string& path);
bool WritePlayerFileCount(const std::string& path, std::int32_t count);

// "players.dat" count (the highest id in use). Nothing is written (true)
// during a run or a league step that holds the players
// (g_MultiDaySimulation), whose commit saves the count with every player;
// within a small step (StepPlayers::AsRecords) the count is a record write
// of the step.
std::int32_t LoadPlayerCount();
bool SavePlayerCount(std::int32_t count);

// While a league step that holds the players is open (records/LeagueCommit.h,
// StepPlayers::InMemory) the players live in g_Players alone and the step
// saves them all as one file: a single
// player's save (CPlayer::Save, CTeam::SavePlayers) and the count's leave
// "players.dat" alone, and the count read is g_Players's size. Scopes nest.
class CPlayersInMemory {
public:
    CPlayersInMemory();
    ~CPlayersInMemory();
    CPlayersInMemory(const CPlayersInMemory&) = delete;
    CPlayersInMemory& operator=(const CPlayersInMemory&) = delete;

private:
    bool outer_;
};
bool PlayersHeldInMemory();

// "retired.dat". The caller sets the player's id to n before saving him.
bool SaveRetiredPlayer(int n, const CPlayer& player);
bool LoadRetiredPlayer(int n, CPlayer& player);
std::int32_t LoadRetiredCount();
bool SaveRetiredCount(std::int32_t count);

// "retired.dat" extended as one whole save (atomically; within a league
// step, with the step): read once, the players added at its end in memory.
class CRetiredPlayersFile {
public:
    // False (reported) when something is at the name that cannot be read.
    bool Read();
    // The player as the next record, under its number as his id; none past
    // the largest record number.
    void Add(const CPlayer& player);
    // True when nothing was added.
    bool Save() const;

private:
    std::string bytes_;
    std::int32_t count_ = 0;
    bool added_ = false;
};

// Streams records 1..count of a player file into new players appended to
// `into` (which the caller has emptied). The count is clamped to
// 0..maxRecords; records missing from the file load zero-filled. With
// markEmptySlots, a record whose id is below 1 becomes an empty slot with
// the id of its record number. False when the file is missing.
bool ReadPlayerFile(const std::string& path, CPlayerArray& into, int maxRecords, bool markEmptySlots,
                    const PlayerFileProgress& progress = {}, const char* progressText = "");

// Deletes every player of g_Players and reads all of "players.dat" into it
// ("LOADING LEAGUE"): element i is record i + 1, empty slots included. A
// missing file leaves g_Players empty. The body of CLeague::LoadPlayers.
void LoadAllPlayers(const PlayerFileProgress& progress = {});
// Saves "players.dat" whole and atomically ("SAVING LEAGUE"): record 0 keeps
// its bytes but gets the array's size as the count, element i becomes record
// i + 1, elements whose id is below 1 marked as empty slots first. False (the
// old file intact, the failure reported) when any write failed. The body of
// CLeague::SavePlayers.
bool SaveAllPlayers(const PlayerFileProgress& progress = {});

// Deletes every player of g_RetiredPlayers and reads records 1..count of
// "retired.dat" into it, as they are.
void LoadAllRetiredPlayers();
// Saves "retired.dat" whole and atomically the same way, from
// g_RetiredPlayers (the owner deletes them afterwards). False when a write
// failed.
bool SaveAllRetiredPlayers();
