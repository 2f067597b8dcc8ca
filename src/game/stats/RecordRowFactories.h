#pragma once
// Short forms of the record rows that the recording operations tabulate.
#include "game/stats/RecordRows.h"
#include "records/RecordBook.h"

namespace record_rows {

inline constexpr const char* kSeasonPrefix = " sets a new season ";
inline constexpr const char* kGamePrefix = " sets a new single game ";
inline constexpr const char* kExtraInningPrefix = " sets a new single Extra-Inning Game ";

// Team entry, then sub-league entry; dated by year.
constexpr SRecordRow SeasonRow(int entry, int newsFrom, int leagueNewsFrom, const char* recordPhrase,
                               const char* teamPhrase, const char* ending, RecordFlag subLeagueFlag,
                               RecordFlag teamFlag, RookieTest rookie = RookieTest::None) {
    return {entry,           RecordShape::Season, false, rookie,     false,         newsFrom,     leagueNewsFrom,
            kSeasonPrefix,   recordPhrase,        teamPhrase, ending, subLeagueFlag, teamFlag};
}

// Sub-league entry only; dated by year.
constexpr SRecordRow SubLeagueSeasonRow(int entry, int newsFrom, int leagueNewsFrom, const char* recordPhrase,
                                        const char* ending, RecordFlag flag, RookieTest rookie,
                                        bool teamGate = false) {
    return {entry,         RecordShape::SubLeague, false,   rookie, teamGate, newsFrom,        leagueNewsFrom,
            kSeasonPrefix, recordPhrase,           nullptr, ending, flag,     RecordFlag::Never};
}

// Sub-league entry only; dated by day, month and year.
constexpr SRecordRow GameRow(int entry, const char* prefix, int newsFrom, int leagueNewsFrom, const char* recordPhrase,
                             const char* ending, RecordFlag flag) {
    return {entry,  RecordShape::SubLeague, true,    RookieTest::None, false, newsFrom,         leagueNewsFrom,
            prefix, recordPhrase,           nullptr, ending,           flag,  RecordFlag::Never};
}

} // namespace record_rows
