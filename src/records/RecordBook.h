#pragma once
// The record book: the best single-season and single-game performances of
// each sub-league and each team, stored whole as "records.dat".
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "records/ItemArray.h"

static_assert(std::endian::native == std::endian::little, "record files are little-endian");

// One record: the value, who set it, for which team and when.
struct RecordEntry {
    std::int32_t CountValue;   // counting records
    std::uint8_t Reserved4[4];
    double RateValue;          // rate records (kinds 0, 1 and 29)
    char HolderName[40];
    char HolderTeam[20];
    std::int32_t RecordDay;    // single-game records
    std::int32_t RecordMonth;  // single-game records
    std::int32_t RecordYear;
    std::int32_t HolderId;
    std::uint8_t Reserved92[4];
};

static_assert(sizeof(RecordEntry) == 96);
static_assert(offsetof(RecordEntry, RateValue) == 8);
static_assert(offsetof(RecordEntry, HolderName) == 16);
static_assert(offsetof(RecordEntry, HolderTeam) == 56);
static_assert(offsetof(RecordEntry, RecordDay) == 76);
static_assert(offsetof(RecordEntry, RecordMonth) == 80);
static_assert(offsetof(RecordEntry, RecordYear) == 84);
static_assert(offsetof(RecordEntry, HolderId) == 88);

constexpr int kRecordBookSubLeagues = 2;
constexpr int kRecordBookTeams = 40;
constexpr int kSubLeagueRecordKinds = 47;
constexpr int kTeamRecordKinds = 35;

// Entry indexes (record kinds), the same in sub-league and team sections.
enum RecordKind : int {
    REC_BATTING_AVERAGE = 0,
    REC_ROOKIE_AVERAGE = 1,
    REC_AT_BATS = 2,
    REC_RUNS = 3,
    REC_HITS = 4,
    REC_ROOKIE_HITS = 5,
    REC_HITTING_STREAK = 6,
    REC_DOUBLES = 8,
    REC_TRIPLES = 10,
    REC_HOME_RUNS = 12,
    REC_ROOKIE_HOME_RUNS = 13,
    REC_RBI = 16,
    REC_ROOKIE_RBI = 17,
    REC_WALKS = 18,
    REC_STRIKEOUTS = 19,
    REC_STOLEN_BASES = 20,
    REC_GAMES_STARTED = 21,
    REC_GAMES = 22,
    REC_WINS = 23,
    REC_ROOKIE_WINS = 24,
    REC_SAVES = 25,
    REC_ROOKIE_SAVES = 26,
    REC_LOSSES = 27,
    REC_ERA = 29,
    REC_WALKS_ALLOWED = 30,
    REC_PITCHER_STRIKEOUTS = 31,
    REC_ROOKIE_STRIKEOUTS = 32,
    REC_STRIKEOUTS_IN_GAME = 33,
    REC_WALKS_IN_GAME = 34,
    REC_AT_BATS_IN_EXTRA_INNING_GAME = 35,
    REC_AT_BATS_IN_GAME = 36,
    REC_RUNS_IN_GAME = 37,
    REC_HITS_IN_EXTRA_INNING_GAME = 38,
    REC_HITS_IN_GAME = 39,
    REC_DOUBLES_IN_GAME = 40,
    REC_TRIPLES_IN_GAME = 41,
    REC_HOME_RUNS_IN_GAME = 42,
    REC_BATTER_WALKS_IN_GAME = 43,
    REC_BATTER_STRIKEOUTS_IN_GAME = 44,
    REC_RBI_IN_GAME = 45,
    REC_STOLEN_BASES_IN_GAME = 46,
};

// What each kind holds and where it is shown.
enum class RecordValueKind { Reserved, Count, Rate, LowerRate, SingleGame };
struct RecordKindInfo {
    const char* Label;        // the record book report's label; empty for reserved kinds
    RecordValueKind Value;
    bool InTeamSections;      // shown in the team sections too
};
// Indexed by kind, 0 to 46.
extern const RecordKindInfo kRecordKinds[kSubLeagueRecordKinds];

struct CRecordBookRecord {
    RecordEntry SubLeagueSections[kRecordBookSubLeagues][kSubLeagueRecordKinds];
    RecordEntry TeamSections[kRecordBookTeams][kTeamRecordKinds];  // [team - 1]
};

constexpr std::size_t kRecordBookFileSize = 143424;
static_assert(sizeof(CRecordBookRecord) == kRecordBookFileSize);
static_assert(std::is_standard_layout_v<CRecordBookRecord> &&
              std::is_trivially_copyable_v<CRecordBookRecord>);
static_assert(offsetof(CRecordBookRecord, SubLeagueSections) + sizeof(RecordEntry) * 47 == 4512);
static_assert(offsetof(CRecordBookRecord, TeamSections) == 9024);
static_assert(sizeof(RecordEntry) * kTeamRecordKinds == 3360);

class CRecordBook : public CObject, public CRecordBookRecord {
public:
    CRecordBook() : CRecordBookRecord{} {}

    // Saves the body as "records.dat", atomically.
    bool Save() const;
    // Reads "records.dat" into the body; a missing file leaves it as it was.
    void Load();
    // Zero-fills the body: every record open.
    void Clear();

    // Entry k of sub-league s (0 or 1) or of team t (1 to 40); null when the
    // section or the kind lies outside the book, so a foreign team or
    // sub-league number reads and writes nothing.
    RecordEntry* SubLeagueEntry(int subLeague, int kind);
    const RecordEntry* SubLeagueEntry(int subLeague, int kind) const;
    RecordEntry* TeamEntry(int team, int kind);
    const RecordEntry* TeamEntry(int team, int kind) const;

    CRecordBookRecord& Record() { return *this; }
    const CRecordBookRecord& Record() const { return *this; }
};

// The live record book while the calendar is open; null otherwise.
extern std::unique_ptr<CRecordBook> g_RecordBook;

// What is wrong with the open league's "records.dat", for a message naming
// it: a file that is there but is not one whole book (cut short, grown, not
// a regular file). Nothing for a whole book or a missing file (an empty book).
std::optional<std::string> RecordBookFileProblem();
