// Writing and reading the game result file of an internet league. The file
// goes to other managers, so the team passwords are left out of it, and it
// is replaced whole: a shorter result never leaves an older one's tail.
#include "game/ResultExport.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "game/Game.h"
#include "game/GameView.h"
#include "platform/Files.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"

namespace {

// Appends the raw in-memory bytes of a fixed-size value, so the file layout is exactly the struct
// layouts that the header pins with static_assert.
template <typename T>
void Append(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

// Writes one team block: the team record with its password cleared, the int32 player count, each
// player record, then each player's game line in the same order. Record i and line i therefore
// belong to the same player.
void AppendTeamBlock(std::string& bytes, CTeam& team) {
    // The record as it is, taken before the list is rebuilt, without the password.
    CTeamRecord record = team.Record();
    // Only the copy is cleared, so the team's own record keeps its password.
    std::memset(record.Password, 0, sizeof record.Password);
    Append(bytes, record);

    // The roster is rebuilt after the record copy is taken. Players past kMaxExportedPlayers are
    // left out of both lists, so 260 players would export as 250.
    team.BuildRoster();
    const int count = std::min(team.Players.GetSize(), kMaxExportedPlayers);
    Append(bytes, static_cast<std::int32_t>(count));
    for (int i = 0; i < count; ++i) Append(bytes, team.Players.GetAt(i)->Body());
    for (int i = 0; i < count; ++i) {
        const CPlayer& p = *team.Players.GetAt(i);
        // Value-initialised, so the reserved bytes are written as zeros.
        CExportedGameLine line{};
        line.Batting = p.GameBattingLine;
        line.Pitching = p.GamePitchingLine;
        line.PlayerId = p.PlayerId;
        line.InjuryCause = p.InjuryCause;
        line.InjuredInGame = p.InjuredInGame;
        Append(bytes, line);
    }
}

// Reads a fixed record at the cursor; false when the bytes run out.
template <typename T>
bool Take(const std::string& bytes, std::size_t& at, T& value) {
    // A successful Take only moves the cursor as far as it has checked, so at never passes size
    // and the subtraction cannot wrap.
    if (bytes.size() - at < sizeof(T)) return false;
    std::memcpy(&value, bytes.data() + at, sizeof(T));
    at += sizeof(T);
    return true;
}

bool TakeTeamBlock(const std::string& bytes, std::size_t& at, SExportedTeam& team) {
    std::int32_t count = 0;
    if (!Take(bytes, at, team.Team) || !Take(bytes, at, count)) return false;
    // A negative or oversized count rejects the file before anything is resized, so a damaged
    // count cannot ask for a huge allocation.
    if (count < 0 || count > kMaxExportedPlayers) return false;
    team.Players.resize(static_cast<std::size_t>(count));
    team.Lines.resize(static_cast<std::size_t>(count));
    for (PlayerRecord& p : team.Players)
        if (!Take(bytes, at, p)) return false;
    for (CExportedGameLine& line : team.Lines)
        if (!Take(bytes, at, line)) return false;
    return true;
}

} // namespace

std::string GameResultFilePath(int gameKey) {
    return LeagueSubPath(fname::kExchangeFolder, "GAME" + std::to_string(gameKey) + ".EXP");
}

std::string BuildGameResultFile(CGame& game) {
    std::string bytes;
    AppendTeamBlock(bytes, *game.AwayTeam());
    AppendTeamBlock(bytes, *game.HomeTeam());
    CExportedTrailer trailer{};
    trailer.HomeRuns = game.HomeRuns;
    trailer.AwayRuns = game.AwayRuns;
    // A missing pitcher of record is written as id 0.
    trailer.WinningPitcherId = game.WinningPitcher ? game.WinningPitcher->PlayerId : 0;
    trailer.LosingPitcherId = game.LosingPitcher ? game.LosingPitcher->PlayerId : 0;
    trailer.InningsPlayed = game.InningsPlayed;
    trailer.IsRestarted = game.IsRestarted ? 1 : 0;
    Append(bytes, trailer);
    return bytes;
}

bool WriteGameResultFile(const std::string& path, const std::string& bytes) {
    const std::string target = plat::ResolvePath(path);
    // The bytes go to a sibling ".tmp" file first and are renamed onto the target only after a
    // complete write. On each failure path the temporary file is removed.
    const std::string temporary = target + ".tmp";
    {
        plat::RecordFile file = plat::RecordFile::OpenTruncated(temporary);
        if (!file) return false;
        if (!file.Write(bytes.data(), bytes.size())) {
            file.Close();
            plat::RemoveFile(temporary);
            return false;
        }
    }
    // The rename comes after the inner scope has ended the temporary file's handle.
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        plat::RemoveFile(temporary);
        return false;
    }
    return true;
}

bool ParseGameResultFile(const std::string& bytes, SGameResultFile& out) {
    std::size_t at = 0;
    // Parsing fills a local, and out is moved into only on success, so out is unchanged on
    // failure. Bytes left over after the trailer also fail the parse.
    SGameResultFile file;
    if (!TakeTeamBlock(bytes, at, file.Away) || !TakeTeamBlock(bytes, at, file.Home) ||
        !Take(bytes, at, file.Trailer) || at != bytes.size())
        return false;
    out = std::move(file);
    return true;
}

bool ReadGameResultFile(const std::string& path, SGameResultFile& out) {
    plat::RecordFile file = plat::RecordFile::OpenForRead(path);
    if (!file) return false;
    const std::int64_t size = file.Size();
    // Two full team blocks and the trailer at the most.
    constexpr std::int64_t kLargest =
        2 * (sizeof(CTeamRecord) + 4 + kMaxExportedPlayers * (sizeof(PlayerRecord) + sizeof(CExportedGameLine))) +
        sizeof(CExportedTrailer);
    // Rejects oversized files before allocating. With the header's sizes the limit is
    // 2*(3000+4+250*(11736+128))+24 = 5,938,032 bytes.
    if (size < 0 || size > kLargest) return false;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (file.Read(bytes.data(), bytes.size()) != bytes.size()) return false;
    return ParseGameResultFile(bytes, out);
}

bool ExportResults(CGame& game) {
    const std::string path = GameResultFilePath(game.GameKey);
    const bool written = WriteGameResultFile(path, BuildGameResultFile(game));
    // The notice names the path whether or not the write succeeded.
    game.OwnView->ShowNotice(written ? "Results saved to" : "Results could not be saved to", path);
    return written;
}
