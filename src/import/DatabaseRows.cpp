/*
 * Loads the folder's four database files into SDatabaseRows and answers lookups on them.
 * LoadWindow reads fielding, master, batting and pitching in that order. ReadWholeFile takes each
 * file's text after a size check, and ReadDatabaseText cuts it into lines, splits each with
 * SplitCsvRow, checks it with CheckRow against the file's SFileRule and keeps the rows of the year
 * window. Any refusal clears every list, so a failed load leaves no rows from an earlier one. The
 * per-ID indexes, keyed by ImportIdKey, are built only once all four files are read, and
 * FirstPitchingRowAfter keeps its last answer in mutable members that Clear resets.
 */
#include "import/DatabaseRows.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "records/TextHelpers.h"

namespace {

// Counts of one season above this are no statistics but damage.
constexpr int kMaxCount = 9999;
// The four-digit year column of batting, pitching and fielding must lie within these; kLatestYear
// also caps the leading number of the master birth year and first season.
constexpr int kEarliestYear = 1800;
constexpr int kLatestYear = 2100;

// What one file's rows must hold: the columns up to the last one read, the
// year column, the counting columns and (pitching) the innings column.
struct SFileRule {
    const char* Name;
    // A row with fewer fields than this is refused before any column is looked at: a batting row
    // of 22 fields fails with "22 columns, 23 needed".
    int Columns;
    int YearColumn;  // -1: none (master)
    // Each of these columns must pass IsCount.
    std::vector<int> Counts;
    int InningsColumn;  // -1: none
};

// The rules are function statics, built on the first call; Fielding, and any kind the switch does
// not name, take the fielding rule.
const SFileRule& RuleOf(DatabaseFileKind kind) {
    static const SFileRule master{kMasterFile, 9, -1, {}, -1};
    static const SFileRule batting{kBattingFile, 23, 2, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}, -1};
    static const SFileRule pitching{kPitchingFile, 18, 2, {5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17}, 12};
    static const SFileRule fielding{kFieldingFile, 11, 3, {6, 7, 8, 9, 10}, -1};
    switch (kind) {
    case DatabaseFileKind::Master: return master;
    case DatabaseFileKind::Batting: return batting;
    case DatabaseFileKind::Pitching: return pitching;
    case DatabaseFileKind::Fielding: break;
    }
    return fielding;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Empty, or digits only, at most kMaxCount.
bool IsCount(const std::string& text) {
    // Seven or more characters are refused before std::stoi, so it never sees a number too big for
    // an int; "9999" passes, "10000" fails the comparison. An empty text passes both tests and
    // counts as a count.
    if (text.size() > 6) return false;
    if (!std::all_of(text.begin(), text.end(), IsDigit)) return false;
    return text.empty() || std::stoi(text) <= kMaxCount;
}

// Innings as the file writes them: whole innings, optionally a point and at
// most two digits of the fraction ("100.66", "7.33", "12").
bool IsInningsText(const std::string& text) {
    // With no point, find gives npos and whole is the entire text. "7.33" splits into "7" and
    // "33"; "7." has an empty fraction and passes; ".5" has an empty whole, which IsCount allows;
    // "12.345" fails on three fraction digits.
    const std::size_t point = text.find('.');
    const std::string whole = text.substr(0, point);
    if (!IsCount(whole)) return false;
    if (point == std::string::npos) return true;
    const std::string fraction = text.substr(point + 1);
    return fraction.size() <= 2 && std::all_of(fraction.begin(), fraction.end(), IsDigit);
}

// A leading number (the rest of the text may be anything, "1954-04-13")
// within 0..most; an empty text is 0.
bool LeadingNumberWithin(const std::string& text, int most) {
    // Traced on "1954-04-13" with most 2100: four digits, 1954 is at most 2100, true. A text
    // starting with a letter has no digits and, not being empty, is refused. More than six digits
    // are refused before std::stoi.
    std::size_t digits = 0;
    while (digits < text.size() && IsDigit(text[digits])) ++digits;
    if (digits == 0) return text.empty();
    if (digits > 6) return false;
    return std::stoi(text.substr(0, digits)) <= most;
}

std::string LineName(const SFileRule& rule, int line) {
    return std::string(rule.Name) + ", line " + std::to_string(line) + ":";
}

// Empty when the row holds what its file must; else what is wrong.
std::string CheckRow(DatabaseFileKind kind, const SFileRule& rule, const SCsvRow& row) {
    // Master rows are checked for the ID in column 0 and for birth month, day, year and first
    // season in columns 5 to 8; the other files for the ID in column 1, the year, the counts and
    // the innings.
    if (static_cast<int>(row.Fields.size()) < rule.Columns)
        return std::to_string(row.Fields.size()) + " columns, " + std::to_string(rule.Columns) + " needed";
    if (kind == DatabaseFileKind::Master) {
        if (row.Field(0).empty()) return "the player ID is empty";
        if (!LeadingNumberWithin(row.Field(5), 12)) return "the birth month is no month";
        if (!LeadingNumberWithin(row.Field(6), 31)) return "the birth day is no day";
        if (!LeadingNumberWithin(row.Field(7), kLatestYear)) return "the birth year is no year";
        if (!LeadingNumberWithin(row.Field(8), kLatestYear)) return "the first season is no year";
        return {};
    }
    if (row.Field(1).empty()) return "the player ID is empty";
    const std::string& year = row.Field(rule.YearColumn);
    // The digit test runs before std::stoi through short-circuiting, so stoi only sees four
    // digits; "1799" and "2101" are refused as outside the range.
    if (year.size() != 4 || !std::all_of(year.begin(), year.end(), IsDigit) || std::stoi(year) < kEarliestYear ||
        std::stoi(year) > kLatestYear)
        return "column " + std::to_string(rule.YearColumn) + " is no year";
    for (const int column : rule.Counts)
        if (!IsCount(row.Field(column))) return "column " + std::to_string(column) + " is no count";
    if (rule.InningsColumn >= 0 && !IsInningsText(row.Field(rule.InningsColumn)))
        return "column " + std::to_string(rule.InningsColumn) + " is no innings";
    return {};
}

// Keys each row by column 1, which holds the ID in the batting, pitching and fielding files; a
// player's several rows pile up in file order. The master file, with its ID in column 0, is
// indexed in LoadWindow.
void IndexRows(const std::vector<SCsvRow>& rows, std::unordered_map<std::string, std::vector<int>>& index) {
    index.clear();
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) index[ImportIdKey(rows[i].Field(1))].push_back(i);
}

// Reads the file's text whole; "" when it was read, else why it cannot be.
// Its kind and size are looked at before it is opened: opening a FIFO would
// wait for a writer.
std::string ReadWholeFile(const std::string& path, std::string& text) {
    // A negative size is taken as no regular file, and this is checked before opening. The text is
    // read in 64 KiB pieces, and its length is checked again after each piece because the file may
    // grow past the limit between the size check and the read.
    const std::int64_t size = plat::RegularFileSize(path);
    if (size < 0) return "is not a file that can be read";
    if (size > kMaxDatabaseFileSize)
        return "is too large: " + std::to_string(size) + " bytes, more than " +
               std::to_string(kMaxDatabaseFileSize >> 20) + " MiB";
    plat::TextFile file = plat::OpenTextFile(path, "rb");
    if (!file) return "cannot be opened";
    text.clear();
    char buffer[1 << 16];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        text.append(buffer, got);
        if (static_cast<std::int64_t>(text.size()) > kMaxDatabaseFileSize) return "grew while it was read";
    }
    if (std::ferror(file.get())) return "cannot be read";
    return "";
}

// Nothing of that name at all: a file the database does without.
bool Absent(const std::string& path) {
    // symlink_status does not follow a link, so a link whose target is gone is not absent: it is
    // not skipped, and the read refuses it. The error_code form does not throw, and a path that
    // cannot be examined for another reason is not taken as absent either.
    const std::string resolved = plat::ResolvePath(path);
    std::error_code ec;
    return std::filesystem::symlink_status(resolved, ec).type() == std::filesystem::file_type::not_found;
}

SDatabaseError LoadWindow(const std::string& folder, int year, int firstYear, int lastYear, SDatabaseRows& rows,
                          const DatabaseProgress& progress) {
    // Cleared first, so that a failure partway never mixes these rows with older ones.
    rows.Clear();
    struct SPart {
        DatabaseFileKind Kind;
        std::vector<SCsvRow>* Rows;
        int First;
        int Last;
    };
    // The window of each file: fielding only the import year; master with a window that
    // ReadDatabaseText never applies to it; batting and pitching firstYear..lastYear.
    const SPart parts[] = {{DatabaseFileKind::Fielding, &rows.Fielding, year, year},
                           {DatabaseFileKind::Master, &rows.Master, 0, 0},
                           {DatabaseFileKind::Batting, &rows.Batting, firstYear, lastYear},
                           {DatabaseFileKind::Pitching, &rows.Pitching, firstYear, lastYear}};
    for (const SPart& part : parts) {
        const SFileRule& rule = RuleOf(part.Kind);
        const std::string path = DatabaseFilePath(folder, rule.Name);
        // A missing batting, pitching or fielding file is skipped and reads as one without rows; a
        // missing master file goes on to be refused as "is missing".
        if (part.Kind != DatabaseFileKind::Master && Absent(path)) continue;  // no rows
        std::string text;
        if (std::string wrong = Absent(path) ? "is missing" : ReadWholeFile(path, text); !wrong.empty()) {
            rows.Clear();
            return {std::string(rule.Name) + ":", wrong};
        }
        // Progress is reported at 0 and 100 for each file read, and not at all for a skipped one.
        if (progress) progress(rule.Name, 0);
        if (SDatabaseError error = ReadDatabaseText(part.Kind, text, part.First, part.Last, *part.Rows);
            error.Failed()) {
            rows.Clear();
            return error;
        }
        if (progress) progress(rule.Name, 100);
    }
    // The indexes are built after every list is complete, since the positions they store index the
    // final vectors.
    IndexRows(rows.Batting, rows.BattingById);
    IndexRows(rows.Pitching, rows.PitchingById);
    IndexRows(rows.Fielding, rows.FieldingById);
    // Starts at 1 to leave out the header row; emplace keeps the first of two rows with the same
    // key, so a duplicate ID maps to his earlier row.
    for (int i = 1; i < static_cast<int>(rows.Master.size()); ++i)
        rows.MasterById.emplace(ImportIdKey(rows.Master[i].Field(0)), i);
    return {};
}

} // namespace

// One static empty text stands for every field past the end or at a negative index, so the
// reference is valid whatever n is.
const std::string& SCsvRow::Field(int n) const {
    static const std::string empty;
    return n >= 0 && n < static_cast<int>(Fields.size()) ? Fields[static_cast<std::size_t>(n)] : empty;
}

// At most nine digits are taken, so the value stays below 10^9 and within an int. "1954-04-13"
// gives 1954; "-5" and "" give 0.
int SCsvRow::Number(int n) const {
    const std::string& text = Field(n);
    int value = 0;
    for (std::size_t i = 0; i < text.size() && i < 9 && IsDigit(text[i]); ++i) value = value * 10 + (text[i] - '0');
    return value;
}

// Starts with one empty field, so an empty line yields one empty field and "a,,b," yields "a", "",
// "b", "". A quote opens a quoted field only as the field's first character; elsewhere it is kept
// as text. Characters after the closing quote join the same field, so "x"y gives xy, and an
// unclosed quote runs to the end of the line. Traced: "Jones, Jr.",5 gives Jones, Jr. and 5.
std::vector<std::string> SplitCsvRow(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;      // inside a quoted field
    bool fieldStart = true;   // nothing of the field read yet
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c != '"') {
                fields.back() += c;
            } else if (i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == ',') {
            fields.emplace_back();
            fieldStart = true;
            continue;
        } else if (c == '"' && fieldStart) {
            quoted = true;
        } else {
            fields.back() += c;
        }
        // Any character but a separating comma ends the field's start, the opening quote included.
        fieldStart = false;
    }
    return fields;
}

std::string ImportIdKey(const std::string& id) { return ToUpperText(id); }

void SDatabaseRows::Clear() {
    Master.clear();
    Batting.clear();
    Pitching.clear();
    Fielding.clear();
    BattingById.clear();
    PitchingById.clear();
    FieldingById.clear();
    MasterById.clear();
    // Resets the cached year so FirstPitchingRowAfter searches the new rows again instead of
    // returning a position into the old ones.
    laterYear_ = -1;
}

std::size_t SDatabaseRows::FirstPitchingRowAfter(int year) const {
    // Searches only when the year differs from the last question; a repeat returns the kept
    // position. The pitching year is column 2, as in its rule. With no later row the answer is
    // Pitching.size().
    if (year != laterYear_) {
        const auto later = std::find_if(Pitching.begin(), Pitching.end(),
                                        [year](const SCsvRow& row) { return row.Number(2) > year; });
        laterRow_ = static_cast<std::size_t>(later - Pitching.begin());
        laterYear_ = year;
    }
    return laterRow_;
}

const SCsvRow* SDatabaseRows::FindMaster(const std::string& id, bool fromHeaderRow) const {
    const std::string key = ImportIdKey(id);
    // Row 0 is the header kept as read, compared only when the caller asks; MasterById never holds
    // it.
    if (fromHeaderRow && !Master.empty() && ImportIdKey(Master[0].Field(0)) == key) return &Master[0];
    const auto found = MasterById.find(key);
    return found == MasterById.end() ? nullptr : &Master[static_cast<std::size_t>(found->second)];
}

const std::vector<int>& SDatabaseRows::RowsOf(const std::unordered_map<std::string, std::vector<int>>& index,
                                              const std::string& id) const {
    // A static empty list, so a player with no rows still gets a reference that stays valid.
    static const std::vector<int> none;
    const auto found = index.find(ImportIdKey(id));
    return found == index.end() ? none : found->second;
}

std::string DatabaseFilePath(const std::string& folder, const char* file) { return plat::Join(folder, file); }

// Only a size of 0 or more goes on; a file within the limit must also open for reading, while one
// above it counts as there without being opened.
bool CanOpenDatabase(const std::string& folder) {
    const std::string path = DatabaseFilePath(folder, kMasterFile);
    const std::int64_t size = plat::RegularFileSize(path);
    // One too large to read is there all the same: the load refuses it by
    // name and size, as it does the other files.
    return size >= 0 && (size > kMaxDatabaseFileSize || static_cast<bool>(plat::OpenTextFile(path, "r")));
}

// Lines are cut at '\n' and a trailing '\r' is dropped, so CRLF files read the same. The first
// empty line ends the read: of "a\n\nb" only "a" is looked at. Line counts every line from 1,
// header included, so refusals name the line as the file numbers it, and out is cleared on every
// refusal.
SDatabaseError ReadDatabaseText(DatabaseFileKind kind, const std::string& text, int firstYear, int lastYear,
                                std::vector<SCsvRow>& out) {
    const SFileRule& rule = RuleOf(kind);
    out.clear();
    std::size_t start = 0;
    int line = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string row = text.substr(start, end - start);
        start = end + 1;
        ++line;
        if (!row.empty() && row.back() == '\r') row.pop_back();
        if (row.empty()) break;  // an empty line ends the file
        if (row.find('\0') != std::string::npos) {
            out.clear();
            return {LineName(rule, line), "holds a zero byte"};
        }
        SCsvRow parsed{line, SplitCsvRow(row)};
        if (kind == DatabaseFileKind::Master) {
            // The header row is kept as it stands, as row 0.
            if (line > 1) {
                if (std::string wrong = CheckRow(kind, rule, parsed); !wrong.empty()) {
                    out.clear();
                    return {LineName(rule, line), wrong};
                }
            }
            out.push_back(std::move(parsed));
            continue;
        }
        // A first line whose year column holds no digit is the header.
        if (line == 1 && (parsed.Field(rule.YearColumn).empty() || !IsDigit(parsed.Field(rule.YearColumn)[0])))
            continue;
        // A first line with a digit in its year column is an ordinary row, checked and kept like
        // the rest.
        if (std::string wrong = CheckRow(kind, rule, parsed); !wrong.empty()) {
            out.clear();
            return {LineName(rule, line), wrong};
        }
        // CheckRow has already proved four digits, so Number reads the whole year; rows outside
        // firstYear..lastYear are dropped without a refusal.
        const int year = parsed.Number(rule.YearColumn);
        if (year >= firstYear && year <= lastYear) out.push_back(std::move(parsed));
    }
    return {};
}

SDatabaseError LoadDatabaseRows(const std::string& folder, int year, SDatabaseRows& rows,
                                const DatabaseProgress& progress) {
    // For a year of 1950 the batting and pitching window is 1920..1980, while fielding stays at
    // 1950.
    return LoadWindow(folder, year, year - 30, year + 30, rows, progress);
}

SDatabaseError LoadRookieDatabaseRows(const std::string& folder, int year, SDatabaseRows& rows,
                                      const DatabaseProgress& progress) {
    // For 1950 the window is 1950..1980, with no seasons before the year.
    return LoadWindow(folder, year, year, year + 30, rows, progress);
}
