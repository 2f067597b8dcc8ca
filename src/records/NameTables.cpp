/*
 * Turns record codes into display words through fixed WordTables, each holding the code of its
 * first word, the words and a fallback. Every lookup returns the fallback for a code before the
 * first, past the last or at a null entry. Hand names, ordinal suffixes and date lines are built
 * by plain code beside the tables.
 */
#include "records/NameTables.h"

#include <array>
#include <cstddef>

namespace {

// A table of words for codes first..first+N-1, with the text for any other code.
template <std::size_t N>
struct WordTable {
    int first;
    std::array<const char*, N> words;
    const char* fallback;

    std::string operator()(int code) const {
        // The offset is taken in long before the range check; with first 1 and N 12, codes 1..12
        // map to indexes 0..11, and 0 or 13 give the fallback.
        const long index = static_cast<long>(code) - first;
        if (index < 0 || index >= static_cast<long>(N) || words[static_cast<std::size_t>(index)] == nullptr)
            return fallback;
        return words[static_cast<std::size_t>(index)];
    }
};

template <typename... Words>
constexpr auto Table(int first, const char* fallback, Words... words) {
    // N is the count of word arguments, so each table's size follows its list with no separate
    // constant.
    return WordTable<sizeof...(Words)>{first, {words...}, fallback};
}

// The pitcher and catcher abbreviations carry a trailing blank so every abbreviation is two
// characters wide.
constexpr auto kPositionAbbreviations =
    Table(1, "", "P ", "C ", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "PH", "PR");
constexpr auto kPositionNames =
    Table(1, " ", "Pitcher", "Catcher", "First Base", "Second Base", "Third Base", "Shortstop",
          "Leftfield", "Centerfield", "Rightfield", "Designated Hitter", "Pinch Hitter", "Pinch Runner");
// Starts at code 2, and code 10 holds nullptr, so codes 1 and 10 give the fallback blank while 11
// gives Starting Pitcher and 13 Closer.
constexpr auto kDepthChartNames =
    Table(2, " ", "Catcher", "First Base", "Second Base", "Third Base", "Shortstop", "Leftfield",
          "Centerfield", "Rightfield", nullptr, "Starting Pitcher", "Bullpen", "Closer");
constexpr auto kWeekdays =
    Table(1, "", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday");
constexpr auto kMonths =
    Table(1, "", "JANUARY", "FEBRUARY", "MARCH", "APRIL", "MAY", "JUNE", "JULY", "AUGUST",
          "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER");
constexpr auto kRoleAbbreviations = Table(1, "", "SP", "MR", "CL");
constexpr auto kRoleNames = Table(1, "", "Starter", "Middle Reliever", "Closer");
constexpr auto kCoachJobs =
    Table(1, "", "Hitting Coach", "Pitching Coach", "Scout", "Minors Manager");
constexpr auto kMotivations = Table(1, "", "Just wants to work.", "Greed, wants $$!",
                                    "Wants to win.", "Wants a challenge.");
// Level 1 is the lowest grade, E, and level 5 is A; any other level shows an asterisk.
constexpr auto kLetterGrades = Table(1, "*", "E", "D", "C", "B", "A");
constexpr auto kFiveStep = Table(1, " ", "Poor", "Fair", "Average", "Good", "Brilliant");
constexpr auto kTenStep =
    Table(1, " ", "Terrible", "Very Poor", "Weak", "Fair", "Average", "Above Average", "Good",
          "Very Good", "Excellent", "BRILLIANT");
constexpr auto kQuality =
    Table(1, "", "Extremely Poor", "Poor", "Fair", "Average", "Good", "Very Good", "GREAT");
constexpr auto kSize =
    Table(1, "", "Almost Nonexisting", "Tiny", "Small", "Below Average", "Average",
          "Slightly Above Average", "Good", "Big", "Really Big", "HUGE");

} // namespace

std::string GetPositionAbbreviation(int position) { return kPositionAbbreviations(position); }
std::string GetPositionName(int position) { return kPositionNames(position); }
std::string GetDepthChartPositionName(int code) { return kDepthChartNames(code); }
std::string GetWeekdayName(int weekday) { return kWeekdays(weekday); }
std::string GetMonthName(int month) { return kMonths(month); }
std::string GetPitcherRoleAbbreviation(int role) { return kRoleAbbreviations(role); }
std::string GetPitcherRoleName(int role) { return kRoleNames(role); }
std::string GetCoachJobName(int job) { return kCoachJobs(job); }
std::string GetCoachMotivation(int preference) { return kMotivations(preference); }
std::string GetLetterGrade(int level) { return kLetterGrades(level); }
std::string GetFiveStepWord(int level) { return kFiveStep(level); }
std::string GetTenStepWord(int level) { return kTenStep(level); }
std::string GetQualityWord(int level) { return kQuality(level); }
std::string GetSizeWord(int level) { return kSize(level); }

// The hand code 'S' reads as Both; any character other than L, R or S gives an empty string.
std::string GetHandName(char hand) {
    switch (hand) {
    case 'L': return "Left";
    case 'R': return "Right";
    case 'S': return "Both";
    default: return "";
    }
}

std::string GetOrdinalSuffix(int number) {
    // Ten to nineteen all take th; other numbers follow their last digit, so 21 gives st, 22 nd
    // and 13 th.
    if (number >= 10 && number <= 19) return "th";
    switch (number % 10) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
    }
}

// Month and day are written without zero padding, and an unknown weekday code leaves an empty name
// before the comma.
std::string DateLine(const char* label, int weekday, int month, int day, int year) {
    return std::string(label) + GetWeekdayName(weekday) + ", " + std::to_string(month) + "/" + std::to_string(day) +
           "/" + std::to_string(year);
}
