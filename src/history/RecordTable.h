#pragma once
// The record book as its screen shows it: which entry of a section each
// panel shows, in which format, at which place of the grid, and the codes of
// its four label buttons ("Record :", "Player :", "Team :", "Year :" or
// "Date :"); and how an answer typed into one of those fields is stored.
#include <cstddef>
#include <optional>
#include <span>
#include <string>

struct RecordEntry;
class CRecordBook;

enum RecordGroup : int { RECORD_GROUP_BATTING = 0, RECORD_GROUP_PITCHING = 1, RECORD_GROUP_SINGLE_GAME = 2 };

struct RecordPanel {
    int Column, Row;      // grid place, from 0
    const char* Caption;
    int Kind;             // entry of the section
    int Decimals;         // 0: the whole-number value; 2 or 3: the average
    bool ShowsDate;       // "Date :" and month/day/year instead of the year
    int FirstCode;        // "Record :"; the next three buttons follow it
};

// The panels of a sub-league's or a team's group, in drawing order; a team
// has no single-game group (empty).
std::span<const RecordPanel> RecordPanels(bool teamScope, int group);

// The four fields a label button writes, in button order.
enum class RecordField { Value, Player, Team, When };

struct HandEntry {
    const RecordPanel* Panel;
    RecordField Field;
    bool TeamSection;  // codes 310 to 431; sub-league codes 10 to 255
};
// The panel and field of a label button's code, or nothing for another code.
std::optional<HandEntry> FindHandEntry(int code);

// The two lines of the question that asks for the field.
struct HandEntryPrompt {
    std::string First, Second;
    std::size_t MaxLength = 0;  // what the field holds, or what a number or date is typed in
};
HandEntryPrompt HandEntryQuestion(const HandEntry& entry);

// The entry a hand entry writes: sub-league `scope` (0 or 1) or team `team`;
// null where the book has no section (a team numbered above 40).
RecordEntry* HandEntryTarget(CRecordBook& book, const HandEntry& entry, int scope, int team);

// Stores the answer into its field: a number read from the answer's start
// (blanks skipped, then a sign and digits, for an average also a fraction and
// an exponent; none gives 0; a whole number beyond the field's range is held
// at its limit), a name cut to its field, a date as "month,day,year".
void StoreHandEntry(RecordEntry& target, const HandEntry& entry, const std::string& answer);

// The texts of a panel's four lines: value, holder, team, year or date.
std::string RecordValueText(const RecordEntry& entry, const RecordPanel& panel);
std::string RecordWhenText(const RecordEntry& entry, bool date);

// Number reading of the hand entry, also for the tests.
int ReadLeadingInteger(const std::string& text);
double ReadLeadingDecimal(const std::string& text);
