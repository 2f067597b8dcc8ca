/*
 * Answers questions about the major leagues of a given year from three tables: league structure,
 * team names in team-number order, and city abbreviations. Each year lookup scans its table and
 * keeps the last row whose FirstYear is not after the year, so rows must stand in rising year
 * order and a row holds until the next one; a year before 1900 matches no row. Team numbers run
 * through a names list league by league; in 1969, for one, the structure's 6+6 and 6+6 teams and
 * the names list both come to 24. Clubs sharing a city carry "(A)" or "(N)" in their names, which
 * TeamAbbreviation folds into the city's abbreviation.
 */
#include "import/HistoricTeams.h"

#include <string_view>
#include <vector>

namespace {

// Teams[league][division], with 0 for a division the era lacks; 1994 gives 5, 5 and 4 in each
// league.
struct SStructureRow {
    int FirstYear;
    int Divisions;
    int Teams[2][3];
};

// From the year on, until the next row.
constexpr SStructureRow kStructures[] = {
    {1900, 1, {{8, 0, 0}, {8, 0, 0}}},   {1961, 1, {{10, 0, 0}, {8, 0, 0}}}, {1962, 1, {{10, 0, 0}, {10, 0, 0}}},
    {1969, 2, {{6, 6, 0}, {6, 6, 0}}},   {1977, 2, {{7, 7, 0}, {6, 6, 0}}},  {1993, 2, {{7, 7, 0}, {7, 7, 0}}},
    {1994, 3, {{5, 5, 4}, {5, 5, 4}}},   {1998, 3, {{5, 5, 4}, {5, 6, 5}}},
};

struct SNamesRow {
    int FirstYear;
    // Team 1 first.
    std::vector<std::string_view> Names;
};

// A function static, built on the first call, since a vector cannot be a constant expression.
const std::vector<SNamesRow>& NameRows() {
    static const std::vector<SNamesRow> rows = {
        {1900, {"Boston (A)", "Chicago (A)", "Cleveland", "Detroit", "New York (A)", "Philadelphia (A)", "St. Louis (A)",
                "Washington", "Boston (N)", "Brooklyn", "Chicago (N)", "Cincinnati", "New York (N)", "Philadelphia (N)",
                "Pittsburgh", "St. Louis"}},
        {1953, {"Boston", "Chicago (A)", "Cleveland", "Detroit", "New York (A)", "Philadelphia (A)", "St. Louis (A)",
                "Washington", "Brooklyn", "Chicago (N)", "Cincinnati", "Milwaukee", "New York (N)", "Philadelphia (N)",
                "Pittsburgh", "St. Louis (N)"}},
        {1954, {"Baltimore", "Boston", "Chicago (A)", "Cleveland", "Detroit", "New York (A)", "Philadelphia (A)",
                "Washington", "Brooklyn", "Chicago (N)", "Cincinnati", "Milwaukee", "New York (N)", "Philadelphia (N)",
                "Pittsburgh", "St. Louis (N)"}},
        {1955, {"Baltimore", "Boston", "Chicago (A)", "Cleveland", "Detroit", "Kansas City", "New York (A)", "Washington",
                "Brooklyn", "Chicago (N)", "Cincinnati", "Milwaukee", "New York (N)", "Philadelphia", "Pittsburgh",
                "St. Louis"}},
        {1958, {"Baltimore", "Boston", "Chicago (A)", "Cleveland", "Detroit", "Kansas City", "New York (A)", "Washington",
                "Chicago (N)", "Cincinnati", "Milwaukee", "Los Angeles", "Philadelphia", "Pittsburgh", "San Francisco",
                "St. Louis"}},
        {1961, {"Baltimore", "Boston", "Chicago (A)", "Cleveland", "Detroit", "Kansas City", "Los Angeles (A)",
                "Minnesota", "New York (A)", "Washington", "Chicago (N)", "Cincinnati", "Milwaukee", "Los Angeles (N)",
                "Philadelphia", "Pittsburgh", "San Francisco", "St. Louis"}},
        {1962, {"Baltimore", "Boston", "Chicago (A)", "Cleveland", "Detroit", "Kansas City", "Los Angeles (A)",
                "Minnesota", "New York (A)", "Washington", "Chicago (N)", "Cincinnati", "Houston", "Los Angeles (N)",
                "Milwaukee", "New York (N)", "Philadelphia", "Pittsburgh", "San Francisco", "St. Louis"}},
        {1965, {"Baltimore", "Boston", "California", "Chicago (A)", "Cleveland", "Detroit", "Kansas City", "Minnesota",
                "New York (A)", "Washington", "Chicago (N)", "Cincinnati", "Houston", "Los Angeles", "Milwaukee",
                "New York (N)", "Philadelphia", "Pittsburgh", "San Francisco", "St. Louis"}},
        {1966, {"Baltimore", "Boston", "California", "Chicago (A)", "Cleveland", "Detroit", "Kansas City", "Minnesota",
                "New York (A)", "Washington", "Atlanta", "Chicago (N)", "Cincinnati", "Houston", "Los Angeles",
                "New York (N)", "Philadelphia", "Pittsburgh", "San Francisco", "St. Louis"}},
        {1969, {"Baltimore", "Boston", "Cleveland", "Detroit", "New York (A)", "Washington", "California", "Chicago (A)",
                "Kansas City", "Minnesota", "Oakland", "Seattle", "Chicago (N)", "Montreal", "New York (N)",
                "Philadelphia", "Pittsburgh", "St. Louis", "Atlanta", "Cincinnati", "Houston", "Los Angeles",
                "San Diego", "San Francisco"}},
        {1970, {"Baltimore", "Boston", "Cleveland", "Detroit", "New York (A)", "Washington", "California", "Chicago (A)",
                "Kansas City", "Milwaukee", "Minnesota", "Oakland", "Chicago (N)", "Montreal", "New York (N)",
                "Philadelphia", "Pittsburgh", "St. Louis", "Atlanta", "Cincinnati", "Houston", "Los Angeles",
                "San Diego", "San Francisco"}},
        {1972, {"Baltimore", "Boston", "Cleveland", "Detroit", "Milwaukee", "New York (A)", "California", "Chicago (A)",
                "Kansas City", "Minnesota", "Oakland", "Texas", "Chicago (N)", "Montreal", "New York (N)",
                "Philadelphia", "Pittsburgh", "St. Louis", "Atlanta", "Cincinnati", "Houston", "Los Angeles",
                "San Diego", "San Francisco"}},
        {1977, {"Baltimore", "Boston", "Cleveland", "Detroit", "Milwaukee", "New York (A)", "Toronto", "California",
                "Chicago (A)", "Kansas City", "Minnesota", "Oakland", "Seattle", "Texas", "Chicago (N)", "Montreal",
                "New York (N)", "Philadelphia", "Pittsburgh", "St. Louis", "Atlanta", "Cincinnati", "Houston",
                "Los Angeles", "San Diego", "San Francisco"}},
        {1993, {"Baltimore", "Boston", "Cleveland", "Detroit", "Milwaukee", "New York (A)", "Toronto", "California",
                "Chicago (A)", "Kansas City", "Minnesota", "Oakland", "Seattle", "Texas", "Chicago (N)", "Florida",
                "Montreal", "New York (N)", "Philadelphia", "Pittsburgh", "St. Louis", "Atlanta", "Cincinnati",
                "Colorado", "Houston", "Los Angeles", "San Diego", "San Francisco"}},
        {1994, {"Baltimore", "Boston", "Detroit", "New York (A)", "Toronto", "Chicago (A)", "Cleveland", "Kansas City",
                "Milwaukee", "Minnesota", "California", "Oakland", "Seattle", "Texas", "Atlanta", "Florida", "Montreal",
                "New York (N)", "Philadelphia", "Chicago (N)", "Cincinnati", "Houston", "Pittsburgh", "St. Louis",
                "Colorado", "Los Angeles", "San Diego", "San Francisco"}},
        {1997, {"Baltimore", "Boston", "Detroit", "New York (A)", "Toronto", "Chicago (A)", "Cleveland", "Kansas City",
                "Milwaukee", "Minnesota", "Anaheim", "Oakland", "Seattle", "Texas", "Atlanta", "Florida", "Montreal",
                "New York (N)", "Philadelphia", "Chicago (N)", "Cincinnati", "Houston", "Pittsburgh", "St. Louis",
                "Colorado", "Los Angeles", "San Diego", "San Francisco"}},
        {1998, {"Baltimore", "Boston", "New York (A)", "Tampa Bay", "Toronto", "Chicago (A)", "Cleveland", "Kansas City",
                "Detroit", "Minnesota", "Anaheim", "Oakland", "Seattle", "Texas", "Atlanta", "Florida", "Montreal",
                "New York (N)", "Philadelphia", "Chicago (N)", "Cincinnati", "Houston", "Milwaukee", "Pittsburgh",
                "St. Louis", "Arizona", "Colorado", "Los Angeles", "San Diego", "San Francisco"}},
    };
    return rows;
}

struct SAbbreviation {
    std::string_view City;
    std::string_view Abbreviation;
};

// Keyed by the bare city; a name such as "Los Angeles (A)" reaches its entry only through
// kTwoClubCities.
constexpr SAbbreviation kAbbreviations[] = {
    {"Anaheim", "ANA"}, {"Arizona", "ARI"},       {"Atlanta", "ATL"},      {"Baltimore", "BAL"}, {"Boston", "BOS"},
    {"Brooklyn", "BRO"}, {"California", "CAL"},   {"Chicago", "CHI"},      {"Cincinnati", "CIN"}, {"Cleveland", "CLE"},
    {"Colorado", "COL"}, {"Detroit", "DET"},      {"Florida", "FLA"},      {"Houston", "HOU"},   {"Kansas City", "KC"},
    {"Los Angeles", "LA"}, {"Milwaukee", "MIL"},  {"Minnesota", "MIN"},    {"Montreal", "MON"},  {"New York", "NY"},
    {"Oakland", "OAK"},  {"Philadelphia", "PHI"}, {"Pittsburgh", "PIT"},   {"San Diego", "SD"},  {"San Francisco", "SF"},
    {"Seattle", "SEA"},  {"St. Louis", "STL"},    {"Tampa Bay", "TB"},     {"Texas", "TEX"},     {"Toronto", "TOR"},
    {"Washington", "WAS"},
};

// The cities of two clubs carry the mark of their league.
constexpr std::string_view kTwoClubCities[] = {"Boston", "Chicago", "Los Angeles", "New York", "Philadelphia",
                                               "St. Louis"};

} // namespace

// Traced for 1995: the 1994 row is the last not after it, giving three divisions of 5, 5 and 4 in
// both leagues. Before 1900 no row matches and the structure comes back as built by default,
// LeagueCount untouched.
SHistoricStructure HistoricStructure(int year) {
    SHistoricStructure structure;
    const SStructureRow* row = nullptr;
    for (const SStructureRow& candidate : kStructures)
        if (year >= candidate.FirstYear) row = &candidate;
    if (!row) return structure;
    // Every row describes two leagues.
    structure.LeagueCount = 2;
    structure.DivisionsPerLeague = row->Divisions;
    for (int s = 0; s < 2; ++s)
        for (int d = 0; d < 3; ++d) structure.TeamsPerDivision[s][d] = row->Teams[s][d];
    return structure;
}

// Sums every division of both leagues: 1962 gives 10 + 10 = 20, and 1998 gives 14 + 16 = 30.
int HistoricTeamCount(int year) {
    const SHistoricStructure structure = HistoricStructure(year);
    int teams = 0;
    for (const auto& league : structure.TeamsPerDivision)
        for (const int division : league) teams += division;
    return teams;
}

// Boundaries traced: 1920 is era 1; 1921 and 1945 era 2; 1946 and 1960 era 3; 1961 and 1979 era 4;
// 1980 and later 5. Any year before 1921, however early, is 1.
int HistoricEra(int year) {
    if (year < 1921) return 1;
    if (year <= 1945) return 2;
    if (year <= 1960) return 3;
    if (year <= 1979) return 4;
    return 5;
}

// teamNumber counts from 1: for 1955, team 6 is "Kansas City". A number outside 1 to the list's
// length, or a year before 1900, gives the empty text.
std::string HistoricTeamName(int teamNumber, int year) {
    const SNamesRow* row = nullptr;
    for (const SNamesRow& candidate : NameRows())
        if (year >= candidate.FirstYear) row = &candidate;
    if (!row || teamNumber < 1 || teamNumber > static_cast<int>(row->Names.size())) return {};
    return std::string(row->Names[static_cast<std::size_t>(teamNumber - 1)]);
}

// Exact city names match directly ("Houston" gives HOU). For the six two-club cities the "(A)" and
// "(N)" forms match too, so "Chicago (A)" and "Chicago (N)" both give CHI. A suffix on any other
// city, or a name not in the table, gives the empty text.
std::string TeamAbbreviation(const std::string& name) {
    for (const SAbbreviation& entry : kAbbreviations) {
        if (name == entry.City) return std::string(entry.Abbreviation);
        for (const std::string_view city : kTwoClubCities)
            if (city == entry.City && (name == std::string(city) + " (A)" || name == std::string(city) + " (N)"))
                return std::string(entry.Abbreviation);
    }
    return {};
}
