#pragma once
// The game result file of an internet league: "EXPIMP/GAME<key>.EXP" in the
// league folder, sent by a manager to the league's commissioner, who
// imports it. Little-endian, no header: the away team's block, the home
// team's block, the trailer. A team block is the team record (3000 bytes),
// an int32 player count N, the N player records (11736 bytes each) of the
// organisation in slot order, then N game records of 128 bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "records/Player.h"
#include "records/Team.h"

class CGame;

// One player's lines of the game.
struct CExportedGameLine {
    SplitBattingLine Batting;    // the game batting line
    SplitPitchingLine Pitching;  // the game pitching line
    std::int32_t PlayerId;       // sign-extended from 16 bits
    std::int32_t InjuryCause;    // play type 0..7 of an injury in this game, 0 when none
    std::uint8_t InjuredInGame;
    std::uint8_t Reserved121[7];
};
static_assert(sizeof(CExportedGameLine) == 128);
static_assert(offsetof(CExportedGameLine, Pitching) == 48);
static_assert(offsetof(CExportedGameLine, PlayerId) == 112);
static_assert(offsetof(CExportedGameLine, InjuryCause) == 116);
static_assert(offsetof(CExportedGameLine, InjuredInGame) == 120);

struct CExportedTrailer {
    std::int32_t HomeRuns;
    std::int32_t AwayRuns;
    std::int32_t WinningPitcherId;
    std::int32_t LosingPitcherId;
    std::int32_t InningsPlayed;
    std::uint8_t IsRestarted;
    std::uint8_t Reserved21[3];
};
static_assert(sizeof(CExportedTrailer) == 24);
static_assert(offsetof(CExportedTrailer, InningsPlayed) == 16);
static_assert(offsetof(CExportedTrailer, IsRestarted) == 20);

struct SExportedTeam {
    CTeamRecord Team{};
    std::vector<PlayerRecord> Players;
    std::vector<CExportedGameLine> Lines;
};

struct SGameResultFile {
    SExportedTeam Away;
    SExportedTeam Home;
    CExportedTrailer Trailer{};
};

// The most players a team block can hold: the organisation's slots.
constexpr int kMaxExportedPlayers = 250;

// "EXPIMP/GAME<key>.EXP" of the open league.
std::string GameResultFilePath(int gameKey);

// The whole file of the game: both teams (their player lists rebuilt to the
// organisations, as the export leaves them) with the team passwords zeroed.
std::string BuildGameResultFile(CGame& game);
// Writes the file whole through a temporary file; false (and the old file
// untouched) when it cannot be written.
bool WriteGameResultFile(const std::string& path, const std::string& bytes);
// Reads a result file; false for a file that is missing, truncated, too
// long or holds impossible player counts.
bool ReadGameResultFile(const std::string& path, SGameResultFile& out);
bool ParseGameResultFile(const std::string& bytes, SGameResultFile& out);

// Exports the game's result and tells the user where it went, or that it
// could not be saved. True when the file was written.
bool ExportResults(CGame& game);
