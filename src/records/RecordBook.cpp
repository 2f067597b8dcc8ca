/*
 * Stores the record book, a fixed block of sub-league and team sections, as one file. The whole
 * body is read and written in one piece, so its byte layout is the file's layout. The kind table
 * gives each entry index a label, a value kind and a flag for whether team sections show it. The
 * entry lookups check their bounds, so an index outside the book gives null instead of a stray
 * entry.
 */
#include "records/RecordBook.h"

#include "platform/AtomicFile.h"
#include "platform/Files.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"
#include "records/RecordIo.h"
#include "records/TextJoin.h"

std::unique_ptr<CRecordBook> g_RecordBook;

namespace {
using V = RecordValueKind;
} // namespace

// Indexed by kind. Reserved rows have empty labels. Rows 35 to 46 are single-game batting records
// and lie past the 35 kinds a team section holds, so only the sub-league sections have them.
const RecordKindInfo kRecordKinds[kSubLeagueRecordKinds] = {
    {"Batting Average", V::Rate, true},         // 0
    {"Rookie AVG", V::Rate, true},              // 1
    {"At Bats", V::Count, true},                // 2
    {"Runs", V::Count, true},                   // 3
    {"Hits", V::Count, true},                   // 4
    {"Rookie Hits", V::Count, false},           // 5
    {"Hitting Streak", V::Count, true},         // 6
    {"", V::Reserved, false},                   // 7
    {"Doubles", V::Count, true},                // 8
    {"", V::Reserved, false},                   // 9
    {"Triples", V::Count, true},                // 10
    {"", V::Reserved, false},                   // 11
    {"Homeruns", V::Count, true},               // 12
    {"Rookie Homeruns", V::Count, true},        // 13
    {"", V::Reserved, false},                   // 14
    {"", V::Reserved, false},                   // 15
    {"Runs Batted In", V::Count, true},         // 16
    {"Rookie RBI", V::Count, false},            // 17
    {"Bases On Balls", V::Count, true},         // 18
    {"Strikeouts", V::Count, true},             // 19
    {"Stolen Bases", V::Count, true},           // 20
    {"Games Started", V::Count, false},         // 21
    {"Games", V::Count, true},                  // 22 (pitching)
    {"Wins", V::Count, true},                   // 23
    {"Rookie Wins", V::Count, false},           // 24
    {"Saves", V::Count, true},                  // 25
    {"Rookie Saves", V::Count, false},          // 26
    {"Losses", V::Count, true},                 // 27
    {"", V::Reserved, false},                   // 28
    {"ERA", V::LowerRate, true},                // 29
    {"Bases On Balls", V::Count, true},         // 30 (pitching)
    {"Strikeouts", V::Count, true},             // 31 (pitching)
    {"Rookie K's", V::Count, true},             // 32
    {"K's in one Game", V::SingleGame, true},   // 33
    {"BB's in one Game", V::SingleGame, false}, // 34
    {"At Bats X-Innings", V::SingleGame, false},
    {"At Bats 9 Innings", V::SingleGame, false},
    {"Runs", V::SingleGame, false},
    {"Hits X-Innings", V::SingleGame, false},
    {"Hits 9 Innings", V::SingleGame, false},
    {"Doubles", V::SingleGame, false},
    {"Triples", V::SingleGame, false},
    {"Homeruns", V::SingleGame, false},
    {"Bases On Balls", V::SingleGame, false},
    {"Strikeouts", V::SingleGame, false},
    {"RBI", V::SingleGame, false},
    {"Stolen Bases", V::SingleGame, false},     // 46
};

// Writes the raw bytes of the whole body (143424 of them), which is possible because the record is
// trivially copyable and the header requires little-endian.
bool CRecordBook::Save() const {
    return plat::SaveFileAtomically(LeaguePath(fname::kRecords),
                                    {reinterpret_cast<const char*>(&Record()), sizeof(CRecordBookRecord)});
}

std::optional<std::string> RecordBookFileProblem() {
    const std::string path = LeaguePath(fname::kRecords);
    const std::int64_t size = plat::RegularFileSize(path);
    // A file of exactly one book's size is taken as whole.
    if (size == static_cast<std::int64_t>(kRecordBookFileSize)) return std::nullopt;
    // A non-negative size means a regular file of the wrong length, for example 143000 bytes,
    // which the message reports against the expected 143424.
    if (size >= 0)
        return JoinText(std::string(fname::kRecords), " holds ", std::to_string(size), " bytes, not ",
                        std::to_string(kRecordBookFileSize));
    // A negative size with nothing at the path counts as an empty book; a folder or other
    // non-regular entry there is reported.
    if (!plat::FileExists(path) && !plat::FolderExists(path)) return std::nullopt;
    return JoinText(std::string(fname::kRecords), " is not a regular file");
}

// Reads the whole book from offset 0; the result of ReadRecordAt is not used.
void CRecordBook::Load() { ReadRecordAt(LeaguePath(fname::kRecords), 0, &Record(), sizeof(CRecordBookRecord)); }

void CRecordBook::Clear() { Record() = CRecordBookRecord{}; }

RecordEntry* CRecordBook::SubLeagueEntry(int subLeague, int kind) {
    // Sub-leagues count from 0 and teams from 1; each is checked against its own count of kinds.
    if (subLeague < 0 || subLeague >= kRecordBookSubLeagues || kind < 0 || kind >= kSubLeagueRecordKinds)
        return nullptr;
    return &SubLeagueSections[subLeague][kind];
}

const RecordEntry* CRecordBook::SubLeagueEntry(int subLeague, int kind) const {
    // Calls the non-const overload so both share one bounds check, and returns its pointer as
    // const.
    return const_cast<CRecordBook*>(this)->SubLeagueEntry(subLeague, kind);
}

RecordEntry* CRecordBook::TeamEntry(int team, int kind) {
    if (team < 1 || team > kRecordBookTeams || kind < 0 || kind >= kTeamRecordKinds) return nullptr;
    // Team t lives at index t - 1. Only kinds below 35 are accepted, so a single-game batting kind
    // gives null for a team.
    return &TeamSections[team - 1][kind];
}

const RecordEntry* CRecordBook::TeamEntry(int team, int kind) const {
    return const_cast<CRecordBook*>(this)->TeamEntry(team, kind);
}
