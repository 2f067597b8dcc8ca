/*
 * Keeps the open league (g_League) and its on-disk forms: the league record, and the program-wide
 * setup file that names the league folder. The record is read from the held copy while a run holds
 * it, otherwise from the league folder, and is saved the same way. Load resets the HTML settings
 * to defaults and then reads, while ReadBack alone rereads without that reset. After each
 * successful read, ReadBack derives the challenge flag, reloads the special events and loads the
 * league's era.
 */
#include "records/League.h"

#include <algorithm>
#include <cstring>

#include "platform/AtomicFile.h"
#include "platform/Encoding.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "records/FileNames.h"
#include "records/HeldRecordFiles.h"
#include "records/LeaguePaths.h"
#include "records/RecordIo.h"
#include "records/SpecialEvents.h"
#include "records/TextHelpers.h"

CLeague g_League;

namespace {

// Restores the four HTML settings to their built-in defaults.
void ResetHtmlSettings(CLeague& league) {
    CopyToFixedBuffer(kDefaultHtmlTextColour, league.HtmlTextColour);
    CopyToFixedBuffer(kDefaultHtmlBackgroundColour, league.HtmlBackgroundColour);
    CopyToFixedBuffer(kDefaultHtmlLinkColour, league.HtmlLinkColour);
    CopyToFixedBuffer(kDefaultHtmlFolder, league.HtmlFolder);
}

// Byte views used to copy the record to and from files as raw bytes.
unsigned char* Bytes(CLeagueRecord& record) { return reinterpret_cast<unsigned char*>(&record); }
const unsigned char* Bytes(const CLeagueRecord& record) {
    return reinterpret_cast<const unsigned char*>(&record);
}

} // namespace

// The era object exists from construction, so ReadBack has a target, and the HTML defaults are in
// place before any load.
CLeague::CLeague() : CLeagueRecord{}, CurrentEra(std::make_unique<CEra>()) { ResetHtmlSettings(*this); }

bool CLeague::Save() const {
    // While the league file is held, the save only replaces the copy in memory and reports
    // success; the disk sees it at the next commit.
    if (ReplaceHeldRecordFile(LeaguePath(fname::kLeague), Bytes(Record()), kLeagueFileSize)) return true;
    plat::AtomicFile file(LeaguePath(fname::kLeague));
    file.Write(Bytes(Record()), kLeagueFileSize);
    return file.Commit();
}

void CLeague::Load() {
    ResetHtmlSettings(*this);
    ReadBack();
}

void CLeague::ReadBack() {
    // These transient flags are cleared on every read, even when the file turns out missing.
    StopSimulationRequest = 0;
    NoScheduleNoticeShown = 0;
    if (const SHeldFile* held = FindHeldRecordFile(LeaguePath(fname::kLeague))) {
        // A held copy of a file that did not exist leaves the record unchanged and skips the flag,
        // event and era reloads, as a missing file on disk does below.
        if (!held->Exists) return;
        // A shorter copy fills only its own bytes; the rest stay as they were.
        std::memcpy(Bytes(Record()), held->Bytes.data(), std::min<std::size_t>(held->Bytes.size(), kLeagueFileSize));
    } else {
        plat::RecordFile file = plat::RecordFile::OpenForRead(LeaguePath(fname::kLeague));
        if (!file) return;
        // A short file leaves the bytes it does not reach as they were.
        if (file.Read(Bytes(Record()), kLeagueFirstPiece) == kLeagueFirstPiece)
            file.Read(Bytes(Record()) + kLeagueFirstPiece, kLeagueFileSize - kLeagueFirstPiece);
    }
    // Example: a serial above kLeagueSerialChallengeFloor makes a challenge league; one equal to
    // it does not.
    ChallengeLeague = LeagueSerial > kLeagueSerialChallengeFloor ? 1 : 0;
    if (g_SpecialEvents) g_SpecialEvents->Load();
    // Recreated if it was ever released, so the era load has a target; EraNumber comes from the
    // bytes just read.
    if (!CurrentEra) CurrentEra = std::make_unique<CEra>();
    CurrentEra->Load(EraNumber);
}

void CLeague::LoadPlayers(const PlayerFileProgress& progress) { LoadAllPlayers(progress); }

bool CLeague::SavePlayers(const PlayerFileProgress& progress) { return SaveAllPlayers(progress); }

void CLeague::SetDate(const SLeagueDate& date) {
    Day = date.Day;
    Month = date.Month;
    Year = date.Year;
    Weekday = date.Weekday;
}

// A damaged count from the file is kept within 0 to kMaxTeams for loops over teams.
int CLeague::ValidTeamCount() const { return std::clamp<int>(TeamCount, 0, kMaxTeams); }

int CLeague::ValidSubLeagueCount() const { return std::clamp<int>(SubLeagueCount, 0, kMaxSubLeagues); }

CSubLeague* CLeague::GetSubLeague(int s) {
    return s >= 0 && s < kMaxSubLeagues ? &SubLeagues[s] : nullptr;
}

const CSubLeague* CLeague::GetSubLeague(int s) const {
    return s >= 0 && s < kMaxSubLeagues ? &SubLeagues[s] : nullptr;
}

// Cycles 1 to 5: 5 gives 1, 3 gives 4, and an out-of-range value such as 0 or 9 restarts at 1.
int CLeague::StepFivePointOption(int value) { return value >= 5 || value < 1 ? 1 : value + 1; }

bool SaveSetupFile(bool withSpecialEvents) {
    // The folder's name on disk is UTF-8; the file keeps Windows-1252.
    char field[kSetupFileSize];
    CopyToFixedBuffer(plat::Utf8ToCp1252(g_LeagueFolder), field);
    // Written whole, so the file is always exactly the 100-byte field.
    const bool saved = plat::SaveFileAtomically(ProgramPath(fname::kSetup), {field, sizeof field});
    // The setup file is saved whatever happens; the result fails if it or a requested
    // special-events save failed, and the events are skipped when not asked for or absent.
    return (!withSpecialEvents || !g_SpecialEvents || g_SpecialEvents->Save()) && saved;
}

void LoadSetupFile() {
    char field[kSetupFileSize] = {};
    // When the setup field cannot be read, the default league folder is used.
    if (!ReadRecordAt(ProgramPath(fname::kSetup), 0, field, sizeof field)) {
        g_LeagueFolder = fname::kDefaultLeague;
        return;
    }
    // The name becomes a folder under the program folder: anything that is
    // not one plain folder name falls back to the default league.
    const std::string name = plat::Cp1252ToUtf8(ReadFixedBuffer(field));
    g_LeagueFolder = plat::IsPlainFileName(name) ? name : fname::kDefaultLeague;
}
