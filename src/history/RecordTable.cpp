/*
 * Holds the fixed panel tables of league and team records and maps a typed entry code to the panel
 * and field it edits. FindHandEntry resolves a code through RecordPanels, and HandEntryQuestion
 * picks the prompt, example and length limit for that field. HandEntryTarget then finds the
 * matching record-book entry, and StoreHandEntry parses the typed answer into it. RecordValueText
 * and RecordWhenText format stored values using the same Decimals and ShowsDate flags, so the
 * member read back is the one that was written.
 */
#include "history/RecordTable.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "records/RecordBook.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"

namespace {

// A panel holds two small indices (0–3), a title, a record kind, a decimal place count, a
// show-date flag and the first of its four hand-entry codes. Codes here run from 10 to 73 in steps
// of kFieldsPerPanel. The other tables start at 100, 200, 310 and 400, so no two panels share a
// code.
constexpr RecordPanel kLeagueBatting[] = {
    {0, 0, "BATTING AVERAGE", REC_BATTING_AVERAGE, 3, false, 10},
    {0, 1, "AT BATS", REC_AT_BATS, 0, false, 14},
    {0, 2, "HITS", REC_HITS, 0, false, 18},
    {0, 3, "DOUBLES", REC_DOUBLES, 0, false, 22},
    {1, 0, "TRIPLES", REC_TRIPLES, 0, false, 26},
    {1, 1, "HOMERUNS", REC_HOME_RUNS, 0, false, 30},
    {1, 2, "RBI", REC_RBI, 0, false, 34},
    {1, 3, "RUNS", REC_RUNS, 0, false, 38},
    {2, 0, "WALKS", REC_WALKS, 0, false, 42},
    {2, 1, "STRIKEOUTS", REC_STRIKEOUTS, 0, false, 46},
    {2, 2, "STOLEN BASES", REC_STOLEN_BASES, 0, false, 50},
    {2, 3, "HITTING STREAK", REC_HITTING_STREAK, 0, false, 54},
    {3, 0, "ROOKIE AVG", REC_ROOKIE_AVERAGE, 3, false, 58},
    {3, 1, "ROOKIE HITS", REC_ROOKIE_HITS, 0, false, 62},
    {3, 2, "ROOKIE HR", REC_ROOKIE_HOME_RUNS, 0, false, 66},
    {3, 3, "ROOKIE RBI", REC_ROOKIE_RBI, 0, false, 70},
};

constexpr RecordPanel kLeaguePitching[] = {
    {0, 0, "EARNED RUN AVERAGE", REC_ERA, 2, false, 100},
    {0, 1, "GAMES", REC_GAMES, 0, false, 104},
    {0, 2, "GAMES STARTED", REC_GAMES_STARTED, 0, false, 108},
    {0, 3, "WINS", REC_WINS, 0, false, 112},
    {1, 0, "LOSSES", REC_LOSSES, 0, false, 116},
    {1, 1, "SAVES", REC_SAVES, 0, false, 120},
    {1, 2, "BASES ON BALLS", REC_WALKS_ALLOWED, 0, false, 124},
    {1, 3, "STRIKEOUTS", REC_PITCHER_STRIKEOUTS, 0, false, 128},
    {2, 0, "ROOKIE WINS", REC_ROOKIE_WINS, 0, false, 132},
    {2, 1, "ROOKIE SAVES", REC_ROOKIE_SAVES, 0, false, 136},
    {2, 2, "ROOKIE STRIKEOUTS", REC_ROOKIE_STRIKEOUTS, 0, false, 140},
};

// Only these panels set ShowsDate, so only their When field asks for a month, day and year; every
// other panel stores a year alone.
constexpr RecordPanel kLeagueSingleGame[] = {
    {0, 0, "AT BATS 9 INNINGS", REC_AT_BATS_IN_GAME, 0, true, 200},
    {0, 1, "AT BATS X INNINGS", REC_AT_BATS_IN_EXTRA_INNING_GAME, 0, true, 204},
    {0, 2, "HITS 9 INNINGS", REC_HITS_IN_GAME, 0, true, 208},
    {0, 3, "HITS X INNINGS", REC_HITS_IN_EXTRA_INNING_GAME, 0, true, 212},
    {1, 0, "DOUBLES", REC_DOUBLES_IN_GAME, 0, true, 216},
    {1, 1, "TRIPLES", REC_TRIPLES_IN_GAME, 0, true, 220},
    {1, 2, "HOMERUNS", REC_HOME_RUNS_IN_GAME, 0, true, 224},
    {1, 3, "RBI", REC_RBI_IN_GAME, 0, true, 228},
    {2, 0, "RUNS", REC_RUNS_IN_GAME, 0, true, 232},
    {2, 1, "STOLEN BASES", REC_STOLEN_BASES_IN_GAME, 0, true, 236},
    {2, 2, "BASES ON BALLS", REC_BATTER_WALKS_IN_GAME, 0, true, 240},
    {2, 3, "STRIKEOUTS", REC_BATTER_STRIKEOUTS_IN_GAME, 0, true, 244},
    {3, 0, "STRIKEOUTS", REC_STRIKEOUTS_IN_GAME, 0, true, 248},
    {3, 1, "BASES ON BALLS", REC_WALKS_IN_GAME, 0, true, 252},
};

constexpr RecordPanel kTeamBatting[] = {
    {0, 0, "BATTING AVERAGE", REC_BATTING_AVERAGE, 3, false, 310},
    {0, 1, "AT BATS", REC_AT_BATS, 0, false, 314},
    {0, 2, "HITS", REC_HITS, 0, false, 318},
    {0, 3, "DOUBLES", REC_DOUBLES, 0, false, 322},
    {1, 0, "TRIPLES", REC_TRIPLES, 0, false, 326},
    {1, 1, "HOMERUNS", REC_HOME_RUNS, 0, false, 330},
    {1, 2, "RBI", REC_RBI, 0, false, 334},
    {1, 3, "RUNS", REC_RUNS, 0, false, 338},
    {2, 0, "WALKS", REC_WALKS, 0, false, 342},
    {2, 1, "STRIKEOUTS", REC_STRIKEOUTS, 0, false, 346},
    {2, 2, "STOLEN BASES", REC_STOLEN_BASES, 0, false, 350},
    {2, 3, "HITTING STREAK", REC_HITTING_STREAK, 0, false, 354},
    {3, 0, "ROOKIE HR", REC_ROOKIE_HOME_RUNS, 0, false, 358},
};

// The team's single-game strikeout record shows its year alone.
constexpr RecordPanel kTeamPitching[] = {
    {0, 0, "EARNED RUN AVERAGE", REC_ERA, 2, false, 400},
    {0, 1, "GAMES", REC_GAMES, 0, false, 404},
    {0, 2, "WINS", REC_WINS, 0, false, 408},
    {0, 3, "LOSSES", REC_LOSSES, 0, false, 412},
    {1, 0, "SAVES", REC_SAVES, 0, false, 416},
    {1, 1, "BASES ON BALLS", REC_WALKS_ALLOWED, 0, false, 420},
    {1, 2, "STRIKEOUTS", REC_PITCHER_STRIKEOUTS, 0, false, 424},
    {1, 3, "K's IN ONE GAME", REC_STRIKEOUTS_IN_GAME, 0, false, 428},
};

// Each panel owns the codes FirstCode through FirstCode+3, one per RecordField. The FirstCode
// values in the tables step by exactly this amount, so raising it would make neighbouring panels
// overlap.
constexpr int kFieldsPerPanel = 4;

} // namespace

std::span<const RecordPanel> RecordPanels(bool teamScope, int group) {
    switch (group) {
    case RECORD_GROUP_BATTING: return teamScope ? std::span<const RecordPanel>(kTeamBatting) : kLeagueBatting;
    case RECORD_GROUP_PITCHING: return teamScope ? std::span<const RecordPanel>(kTeamPitching) : kLeaguePitching;
    // Team scope has no single-game panels, so the empty span makes FindHandEntry pass over that
    // group for teams.
    case RECORD_GROUP_SINGLE_GAME: return teamScope ? std::span<const RecordPanel>() : kLeagueSingleGame;
    default: return {};
    }
}

std::optional<HandEntry> FindHandEntry(int code) {
    // The search covers league panels, then team panels, and within each scope every group from
    // batting to single game. Because code ranges never overlap, the order does not change the
    // result. For example, code 43 falls in league WALKS (FirstCode 42) with field offset 1, while
    // code 74 matches nothing and yields nullopt. The returned panel pointer refers to a static
    // table entry.
    for (const bool team : {false, true})
        for (int group = RECORD_GROUP_BATTING; group <= RECORD_GROUP_SINGLE_GAME; ++group)
            for (const RecordPanel& panel : RecordPanels(team, group))
                if (code >= panel.FirstCode && code < panel.FirstCode + kFieldsPerPanel)
                    return HandEntry{&panel, static_cast<RecordField>(code - panel.FirstCode), team};
    return std::nullopt;
}

HandEntryPrompt HandEntryQuestion(const HandEntry& entry) {
    constexpr std::size_t kYearLength = 4;
    switch (entry.Field) {
    // The value prompt allows the same typed length for counts and rates. The name and team limits
    // come from the sizes of the record's fixed buffers.
    case RecordField::Value: return {"Enter Record :", "", kTypedDecimalLength};
    case RecordField::Player: return {"Enter Name : ", "", sizeof RecordEntry::HolderName};
    case RecordField::Team: return {"Enter Team : ", "", sizeof RecordEntry::HolderTeam};
    case RecordField::When:
        if (entry.Panel->ShowsDate) return {"Enter Date (M,D,Y) :", "Example : 4,13,1951", kTypedDateLength};
        return {"Enter Year :", "", kYearLength};
    }
    // This line is reached only when Field holds none of the four handled values; the prompt is
    // then value-initialized.
    return {};
}

RecordEntry* HandEntryTarget(CRecordBook& book, const HandEntry& entry, int scope, int team) {
    // A team entry is looked up by the team argument and a league entry by scope; the other
    // argument goes unused.
    return entry.TeamSection ? book.TeamEntry(team, entry.Panel->Kind) : book.SubLeagueEntry(scope, entry.Panel->Kind);
}

int ReadLeadingInteger(const std::string& text) {
    // strtoll skips leading blanks, takes an optional sign and digits, and stops at the first
    // other character, returning 0 when no digit comes first. Out-of-range input saturates, and
    // the clamp then keeps it within 32 bits. For example, "4,13" gives 4 and "99999999999" gives
    // 2147483647.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max()));
}

// Only blanks, a sign, digits, a fraction and an exponent are read (no
// "inf", "nan" or hexadecimal); a number beyond any double stores 0.
double ReadLeadingDecimal(const std::string& text) {
    std::size_t end = text.find_first_not_of(" \t");
    // Only spaces and tabs are skipped, so an empty or all-blank answer stores 0.0.
    if (end == std::string::npos) return 0.0;
    const auto digits = [&] {
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    };
    // Here end is inside the string, because find_first_not_of found a character.
    if (text[end] == '+' || text[end] == '-') ++end;
    digits();
    if (end < text.size() && text[end] == '.') {
        ++end;
        digits();
    }
    // The exponent is taken only when a digit follows it, so "1.5e" and "1.5e+" both read as 1.5.
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        if (exponent < text.size() && std::isdigit(static_cast<unsigned char>(text[exponent]))) {
            end = exponent;
            digits();
        }
    }
    // strtod sees only the scanned prefix, so " 0x1A" reads as 0 and "inf" becomes an empty string
    // that reads as 0.
    const double value = std::strtod(text.substr(0, end).c_str(), nullptr);
    return std::isfinite(value) ? value : 0.0;
}

void StoreHandEntry(RecordEntry& target, const HandEntry& entry, const std::string& answer) {
    switch (entry.Field) {
    case RecordField::Value:
        // Decimals decides which member is written, and the other member keeps its old value.
        // RecordValueText makes the same choice when reading the value back.
        if (entry.Panel->Decimals > 0) target.RateValue = ReadLeadingDecimal(answer);
        else target.CountValue = ReadLeadingInteger(answer);
        return;
    case RecordField::Player: CopyToFixedBuffer(answer, target.HolderName); return;
    case RecordField::Team: CopyToFixedBuffer(answer, target.HolderTeam); return;
    case RecordField::When:
        if (!entry.Panel->ShowsDate) {
            target.RecordYear = ReadLeadingInteger(answer);
            return;
        }
        {
            // For example, "4,13,1951" gives month 4, day 13 and year 1951, which matches the
            // prompt's example.
            const std::string parts = answer + ",";
            target.RecordMonth = ReadLeadingInteger(GetCsvField(parts, 0));
            target.RecordDay = ReadLeadingInteger(GetCsvField(parts, 1));
            target.RecordYear = ReadLeadingInteger(GetCsvField(parts, 2));
        }
        return;
    }
}

std::string RecordValueText(const RecordEntry& entry, const RecordPanel& panel) {
    // This uses the same Decimals test as StoreHandEntry, so a rate panel shows RateValue with its
    // own place count, 3 for batting average and 2 for ERA.
    if (panel.Decimals > 0) return FormatDecimal(entry.RateValue, panel.Decimals);
    return IntToString(entry.CountValue);
}

std::string RecordWhenText(const RecordEntry& entry, bool date) {
    if (!date) return IntToString(entry.RecordYear);
    // The date is shown in month, day, year order with slashes between the parts, which is the
    // same order the date prompt asks for.
    return JoinText(IntToString(entry.RecordMonth), "/", IntToString(entry.RecordDay), "/",
                    IntToString(entry.RecordYear));
}
