/*
 * Builds a player's fielding from his fielding rows of one year. ReadFieldingRows adds each row's
 * games, putouts, assists, errors and double plays into last season's line at the row's position,
 * and recomputes the chances and percentage from the totals after each row. FinishFielding then
 * fills positions 1 to 9 left without a percentage and rates range at the other positions he
 * played. It must run after the read, since both of its passes look at what the read stored.
 */
#include "import/FieldingImport.h"

#include "import/DatabaseRows.h"
#include "records/CountFields.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/PlayerRatings.h"

namespace {

constexpr int kLastYearFielding = 10;  // FieldingByPosition[p + 10] is last season's line at p

void ReadFieldingRows(int year, const std::string& id, CPlayer& p, const SDatabaseRows& rows, bool raiseLow) {
    if (id.empty()) return;
    for (const int index : rows.RowsOf(rows.FieldingById, id)) {
        const SCsvRow& row = rows.Fielding[static_cast<std::size_t>(index)];
        const int rowYear = row.Number(3);
        if (year != 0 && rowYear > year) break;
        if (year != 0 && rowYear != year) continue;
        const int position = ParsePositionCode(row.Field(2));
        FieldingLine& line = p.FieldingByPosition[position + kLastYearFielding];
        AddToCount(line.Games, row.Number(6));
        AddToCount(line.Putouts, row.Number(7));
        AddToCount(line.Assists, row.Number(8));
        AddToCount(line.Errors, row.Number(9));
        AddToCount(line.DoublePlays, row.Number(10));
        StoreCount(line.TotalChances, line.Putouts + line.Assists + line.Errors);
        if (line.TotalChances == 0) continue;
        line.FieldingPct = static_cast<double>(line.TotalChances - line.Errors) / line.TotalChances;
        p.FieldingPct[position] = line.FieldingPct;
        if (raiseLow && p.FieldingPct[position] < 0.9) p.FieldingPct[position] = 0.95;
    }
}

// A percentage of exactly 0.0 is taken as none and gets missing. Range is stored only for
// positions other than p.Position that have games in last season's line.
void FinishFielding(CPlayer& p, double missing) {
    for (int position = 1; position <= 9; ++position)
        if (p.FieldingPct[position] == 0.0) p.FieldingPct[position] = missing;
    for (int position = 1; position <= 9; ++position)
        if (position != p.Position && p.FieldingByPosition[position + kLastYearFielding].Games > 0)
            StoreCount(p.FieldingRange[position], GetFieldingRating(p, position));
}

} // namespace

int ParsePositionCode(const std::string& text) {
    static const char* const kCodes[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    for (int i = 0; i < 9; ++i)
        if (text == kCodes[i]) return i + 1;
    return text == "OF" ? 8 : 0;
}

void ImportFielding(int importYear, const std::string& id, CPlayer& player, const SDatabaseRows& rows) {
    ReadFieldingRows(importYear, id, player, rows, true);
    FinishFielding(player, 0.975);
}

void ImportRookieFielding(const std::string& id, CPlayer& player, const SDatabaseRows& rows) {
    const int year = g_League.Year;
    // Year 0 would take every year; the rookie import never wants that.
    if (year != 0) ReadFieldingRows(year, id, player, rows, false);
    FinishFielding(player, 0.93);
}
