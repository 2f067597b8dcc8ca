// docs/FILES.md against the record layouts the code asserts: the record
// sizes its file tables give with the record's name, every row of its
// offset tables ("| Offset | Size | Field |") and every field named in
// its text with a byte offset ("`Field` (N" or "`Field` at N") must be a
// field of the code at that offset and of that size. A field the test does
// not know fails too, so that a new row is checked from the start.
#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "personnel/DraftState.h"
#include "records/Coach.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/RecordBook.h"
#include "records/ScheduleDay.h"
#include "records/SpecialEvents.h"
#include "records/StoryIndex.h"
#include "records/Team.h"
#include "records/TrainingPlan.h"
#include "teams/TradeProposal.h"

namespace {

struct FieldPlace {
    std::size_t offset;
    std::size_t size;
};
using RecordFields = std::map<std::string, FieldPlace>;

#define FIELD(record, name) {#name, {offsetof(record, name), sizeof(record::name)}}

// The records whose layouts the offset tables give, by the table's heading.
const std::map<std::string, RecordFields>& TableRecords() {
    static const std::map<std::string, RecordFields> records = {
        {"Trade.dat proposal record",
         {FIELD(CTradeProposalRecord, Offered), FIELD(CTradeProposalRecord, Requested),
          FIELD(CTradeProposalRecord, DayStamp), FIELD(CTradeProposalRecord, ProposingTeam),
          FIELD(CTradeProposalRecord, ReceivingTeam), FIELD(CTradeProposalRecord, IsClosed)}},
        {"draft.dat",
         {FIELD(CDraftStateRecord, Order), FIELD(CDraftStateRecord, Round), FIELD(CDraftStateRecord, PickIndex),
          FIELD(CDraftStateRecord, Rounds), FIELD(CDraftStateRecord, IsSerpentine),
          FIELD(CDraftStateRecord, IsStarted), FIELD(CDraftStateRecord, IsReversed), FIELD(CDraftStateRecord, IsOver),
          FIELD(CDraftStateRecord, IsCareerLeague), FIELD(CDraftStateRecord, IsAmateur)}},
    };
    return records;
}

// The fields the text names with their offsets (each name once among them).
const RecordFields& TextFields() {
    static const RecordFields fields = {
        FIELD(PlayerRecord, PlayerId),
        FIELD(PlayerRecord, IsEmptySlot),
        FIELD(PlayerRecord, BattingGameLogCount),
        FIELD(PlayerRecord, PitchingGameLogCount),
        FIELD(PlayerRecord, Contract),
        FIELD(PlayerRecord, Extension),
        FIELD(PlayerRecord, BestOffer),
        FIELD(CTeamRecord, PlayerSlots),
        FIELD(CTeamRecord, HomePark),
        FIELD(CTeamRecord, SubLeague),
        FIELD(CLeagueRecord, InFreeAgency),
        FIELD(CLeagueRecord, FreeAgentRound),
        FIELD(CLeagueRecord, ComputerOffersMade),
    };
    return fields;
}

#undef FIELD

#define RECORD(type) {#type, sizeof(type)}

// The records the file tables name beside a record size ("1088 (`CLeagueRecord`)").
const std::map<std::string, std::size_t>& RecordSizes() {
    static const std::map<std::string, std::size_t> sizes = {
        RECORD(CLeagueRecord),       RECORD(PlayerRecord),         RECORD(CTeamRecord),
        RECORD(CTeamStaffRecord),    RECORD(CCoachRecord),         RECORD(CScheduleDayRecord),
        RECORD(CRecordBookRecord),   RECORD(CSpecialEventsRecord), RECORD(CTrainingPlanRecord),
        RECORD(CTradeProposalRecord), RECORD(CDraftStateRecord),   RECORD(CStoryEntryRecord),
    };
    return sizes;
}

#undef RECORD

std::string ReadDoc() {
    std::ifstream in(std::string(VELK_SOURCE_DIR) + "/docs/FILES.md");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> cells;
    std::stringstream in(row.substr(1));
    for (std::string cell; std::getline(in, cell, '|');) cells.push_back(Trim(cell));
    return cells;
}

// "int32", "u8 × 6", "70 × int32", "3": the bytes a size cell gives, 0 when
// it is none of these.
std::size_t SizeOf(const std::string& cell) {
    static const std::map<std::string, std::size_t> types = {{"u8", 1}, {"int16", 2}, {"int32", 4}, {"double", 8}};
    std::smatch m;
    if (std::regex_match(cell, m, std::regex(R"((\d+) × (\w+))")) && types.contains(m[2].str()))
        return std::stoul(m[1].str()) * types.at(m[2].str());
    if (std::regex_match(cell, m, std::regex(R"((\w+) × (\d+))")) && types.contains(m[1].str()))
        return std::stoul(m[2].str()) * types.at(m[1].str());
    if (types.contains(cell)) return types.at(cell);
    if (std::regex_match(cell, std::regex(R"(\d+)"))) return std::stoul(cell);
    return 0;
}

std::vector<std::string> FieldNames(const std::string& cell) {
    std::vector<std::string> names;
    static const std::regex name(R"(`(\w+)`)");
    for (std::sregex_iterator it(cell.begin(), cell.end(), name), end; it != end; ++it) names.push_back((*it)[1].str());
    return names;
}

struct TableRow {
    std::string heading;
    std::string line;
    std::vector<std::string> cells;
};

// The rows of every table headed "| Offset | Size | Field |", with the
// heading above the table.
std::vector<TableRow> OffsetTableRows(const std::string& doc) {
    std::vector<TableRow> rows;
    std::stringstream in(doc);
    std::string heading;
    bool inTable = false;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("#")) heading = Trim(line.substr(line.find(' ')));
        if (!line.starts_with("|")) {
            inTable = false;
            continue;
        }
        const std::vector<std::string> cells = Cells(line);
        if (!cells.empty() && cells[0] == "Offset") {
            inTable = true;
            continue;
        }
        if (inTable && !cells.empty() && !cells[0].starts_with("---")) rows.push_back({heading, line, cells});
    }
    return rows;
}

// What is wrong with one row of an offset table, or nothing.
std::string RowProblem(const RecordFields& fields, const std::vector<std::string>& cells) {
    if (cells.size() < 3 || !std::regex_match(cells[0], std::regex(R"(\d+)"))) return "not an offset row";
    const std::size_t offset = std::stoul(cells[0]);
    const std::size_t size = SizeOf(cells[1]);
    if (size == 0) return "size \"" + cells[1] + "\" is not understood";
    // The field cell's own names: those before its first colon.
    const std::vector<std::string> names = FieldNames(cells[2].substr(0, cells[2].find(':')));
    if (names.empty()) {
        // Unused bytes: no field of the record lies in them.
        for (const auto& [name, place] : fields)
            if (place.offset < offset + size && offset < place.offset + place.size)
                return "unused bytes overlap `" + name + "`";
        return {};
    }
    std::size_t at = offset;
    for (const std::string& name : names) {
        const auto field = fields.find(name);
        if (field == fields.end()) return "`" + name + "` is not a field the test knows";
        if (field->second.offset != at)
            return "`" + name + "` is at " + std::to_string(field->second.offset) + ", not " + std::to_string(at);
        at += field->second.size;
    }
    if (at - offset != size) return "the fields take " + std::to_string(at - offset) + " bytes, not " + std::to_string(size);
    return {};
}

TEST(FilesDoc, EveryOffsetTableRowIsTheCodesLayout) {
    const std::string doc = ReadDoc();
    ASSERT_FALSE(doc.empty()) << "docs/FILES.md not found under " << VELK_SOURCE_DIR;
    std::map<std::string, int> rowsPerTable;
    for (const TableRow& row : OffsetTableRows(doc)) {
        const auto record = TableRecords().find(row.heading);
        if (record == TableRecords().end()) {
            ADD_FAILURE() << "an offset table under \"" << row.heading << "\" is not known to the test";
            continue;
        }
        ++rowsPerTable[row.heading];
        EXPECT_EQ(RowProblem(record->second, row.cells), "") << row.line;
    }
    // Every known table was found and read.
    for (const auto& [heading, fields] : TableRecords()) EXPECT_GT(rowsPerTable[heading], 0) << heading;
}

TEST(FilesDoc, EveryRecordSizeIsTheCodesSize) {
    const std::string doc = ReadDoc();
    ASSERT_FALSE(doc.empty());
    // A table cell that opens with a size and the record's name.
    static const std::regex sized(R"(\| (\d+) \(`(\w+)`)");
    std::map<std::string, int> seen;
    for (std::sregex_iterator it(doc.begin(), doc.end(), sized), end; it != end; ++it) {
        const std::string name = (*it)[2].str();
        const auto record = RecordSizes().find(name);
        if (record == RecordSizes().end()) {
            ADD_FAILURE() << "`" << name << "` is not a record the test knows";
            continue;
        }
        ++seen[name];
        EXPECT_EQ(std::stoul((*it)[1].str()), record->second) << "`" << name << "`";
    }
    for (const auto& [name, size] : RecordSizes()) EXPECT_GT(seen[name], 0) << "`" << name << "` has no size in the tables";
}

TEST(FilesDoc, EveryFieldTheTextPlacesIsWhereTheCodeHasIt) {
    const std::string doc = ReadDoc();
    ASSERT_FALSE(doc.empty());
    static const std::regex placed(R"(`(\w+)`\s+(?:\(|at\s+)(\d+)\b)");
    std::map<std::string, int> seen;
    for (std::sregex_iterator it(doc.begin(), doc.end(), placed), end; it != end; ++it) {
        const std::string name = (*it)[1].str();
        const std::size_t offset = std::stoul((*it)[2].str());
        const auto field = TextFields().find(name);
        if (field == TextFields().end()) {
            ADD_FAILURE() << "`" << name << "` at " << offset << " is not a field the test knows";
            continue;
        }
        ++seen[name];
        EXPECT_EQ(offset, field->second.offset) << "`" << name << "`";
    }
    for (const auto& [name, place] : TextFields()) EXPECT_GT(seen[name], 0) << "`" << name << "` is no longer placed in the text";
}

// The parsing itself: a wrong row is caught, whatever is wrong in it.
TEST(FilesDoc, AWrongRowIsFound) {
    const RecordFields& draft = TableRecords().at("draft.dat");
    struct Case {
        std::vector<std::string> cells;
        bool right;
    } cases[] = {
        {{"280", "int32", "`Round`, from 1"}, true},
        {{"292", "u8 × 6", "`IsSerpentine`, `IsStarted`, `IsReversed`, `IsOver`, `IsCareerLeague`, `IsAmateur`"}, true},
        {{"298", "2", "reserved, 0"}, true},
        {{"284", "int32", "`Round`, from 1"}, false},           // wrong offset
        {{"280", "u8", "`Round`, from 1"}, false},              // wrong size
        {{"280", "int32", "`Rund`"}, false},                    // unknown field
        {{"292", "u8 × 5", "`IsSerpentine`, `IsStarted`, `IsReversed`, `IsOver`, `IsAmateur`"}, false},
        {{"288", "int32", "unused"}, false},                    // bytes a field holds
    };
    for (const Case& c : cases) EXPECT_EQ(RowProblem(draft, c.cells).empty(), c.right) << c.cells[0] << " " << c.cells[2];
}

} // namespace
