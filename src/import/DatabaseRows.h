#pragma once
// The historical database: four comma-separated files that the user keeps in
// one folder ("master.csv", "batting.csv", "pitching.csv", "fielding.csv").
// Each is read in one pass; the rows of the years an import needs are kept,
// split into fields, with an index by player ID so that a player's rows are
// found without reading the others again. Every row is checked as it is
// read: a row with too few columns, a year or a count that is not a number
// or out of all reason refuses the whole load with the file and line named.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Files.h"

inline constexpr const char* kMasterFile = "master.csv";
inline constexpr const char* kBattingFile = "batting.csv";
inline constexpr const char* kPitchingFile = "pitching.csv";
inline constexpr const char* kFieldingFile = "fielding.csv";

// The years a league can be built from or take its rookies from.
inline constexpr int kFirstImportYear = 1900;
inline constexpr int kLastImportYear = 2000;

// One row: its line in the file (from 1) and its comma fields.
struct SCsvRow {
    int Line = 0;
    std::vector<std::string> Fields;
    // Field n, or the empty text past the last one.
    const std::string& Field(int n) const;
    // The leading digits of field n as a number; 0 without any.
    int Number(int n) const;
};

// Splits a line as CSV: the texts between commas, the text after the last
// comma a field too; a field that starts with a double quote runs to its
// closing quote and may hold commas ("Jones, Jr."), a doubled quote in it
// standing for one.
std::vector<std::string> SplitCsvRow(const std::string& line);
// IDs compare without regard to letter case: the key of an ID is its upper case.
std::string ImportIdKey(const std::string& id);

struct SDatabaseRows {
    std::vector<SCsvRow> Master;    // every row, the header row first
    std::vector<SCsvRow> Batting;   // the rows of the batting and pitching window
    std::vector<SCsvRow> Pitching;
    std::vector<SCsvRow> Fielding;  // the rows of the import year
    // Key of the ID -> his rows, in file order.
    std::unordered_map<std::string, std::vector<int>> BattingById;
    std::unordered_map<std::string, std::vector<int>> PitchingById;
    std::unordered_map<std::string, std::vector<int>> FieldingById;
    // Key of the ID -> his first master row from row 1 (row 0 is the header).
    std::unordered_map<std::string, int> MasterById;

    void Clear();
    // The first pitching row of a year later than this one (the rows stand
    // in order of year), kept from the last question.
    std::size_t FirstPitchingRowAfter(int year) const;
    // The player's master row: from row 1, or from row 0 when the header
    // row is to be looked at too; null when there is none.
    const SCsvRow* FindMaster(const std::string& id, bool fromHeaderRow) const;
    // The player's rows of a list (empty when he has none).
    const std::vector<int>& RowsOf(const std::unordered_map<std::string, std::vector<int>>& index,
                                   const std::string& id) const;

private:
    mutable int laterYear_ = -1;
    mutable std::size_t laterRow_ = 0;
};

// Progress of a load: the file read and how far, 0..100.
using DatabaseProgress = std::function<void(const std::string& file, double percent)>;

// The outcome of a load: empty when it succeeded, else the two lines of the
// refusal (the file and line, then what is wrong).
struct SDatabaseError {
    std::string First;
    std::string Second;
    bool Failed() const { return !First.empty(); }
};

// The database folder as typed: the path of its "master.csv".
std::string DatabaseFilePath(const std::string& folder, const char* file);
// True when "master.csv" of the folder is a file that can be opened for
// reading (a FIFO, which would block the read, is not), or a regular file
// larger than kMaxDatabaseFileSize, which the load refuses by name.
bool CanOpenDatabase(const std::string& folder);
// The largest database file read: far above any season's, far below what
// would exhaust the memory. The text-file reader's own limit, so a file the
// size check lets through is one the reader opens.
inline constexpr std::int64_t kMaxDatabaseFileSize = plat::kMaxTextFileSize;

// Empties the rows and reads the four files of the folder: batting and
// pitching rows of the years firstYear..lastYear, fielding rows of
// fieldingYear, every master row. A missing batting, pitching or fielding
// file reads as one without rows; one that is there but cannot be read whole
// (not a regular file, larger than kMaxDatabaseFileSize: "is too large", a
// failed read) is refused with its name, as is a missing "master.csv".
// Refused (rows left empty) on the first bad row.
SDatabaseError LoadDatabaseRows(const std::string& folder, int year, SDatabaseRows& rows,
                                const DatabaseProgress& progress = {});
// The same with the window of the rookie import: year to year + 30.
SDatabaseError LoadRookieDatabaseRows(const std::string& folder, int year, SDatabaseRows& rows,
                                      const DatabaseProgress& progress = {});

// Reads one file's text (already in memory) into rows: the row check of
// that file, the year window and the header rule. The entry of the fuzz
// target; LoadDatabaseRows reads through it.
enum class DatabaseFileKind { Master, Batting, Pitching, Fielding };
SDatabaseError ReadDatabaseText(DatabaseFileKind kind, const std::string& text, int firstYear, int lastYear,
                                std::vector<SCsvRow>& out);
