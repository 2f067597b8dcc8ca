/*
 * Checks the lookup functions that turn codes into display text, including what each returns for
 * codes outside its table.
 */
#include <gtest/gtest.h>

#include "records/NameTables.h"

TEST(NameTables, CodesAndFallbacks) {
    struct Case { std::string got; const char* expected; };
    // Out-of-range codes do not share one fallback. Some functions give an empty string, others a
    // single space or an asterisk, and depth-chart codes 1 and 10 get the space.
    const Case cases[] = {
        {GetPositionAbbreviation(1), "P "}, {GetPositionAbbreviation(10), "DH"},
        {GetPositionAbbreviation(0), ""},   {GetPositionAbbreviation(13), ""},
        {GetPositionName(9), "Rightfield"}, {GetPositionName(0), " "}, {GetPositionName(13), " "},
        {GetDepthChartPositionName(11), "Starting Pitcher"}, {GetDepthChartPositionName(10), " "},
        {GetDepthChartPositionName(1), " "}, {GetWeekdayName(7), "Sunday"}, {GetWeekdayName(0), ""},
        {GetMonthName(9), "SEPTEMBER"}, {GetMonthName(13), ""}, {GetHandName('S'), "Both"},
        {GetHandName('B'), ""}, {GetPitcherRoleName(2), "Middle Reliever"},
        {GetPitcherRoleAbbreviation(3), "CL"}, {GetCoachJobName(4), "Minors Manager"},
        {GetCoachMotivation(2), "Greed, wants $$!"}, {GetLetterGrade(5), "A"}, {GetLetterGrade(0), "*"},
        {GetLetterGrade(6), "*"}, {GetFiveStepWord(5), "Brilliant"}, {GetFiveStepWord(9), " "},
        {GetTenStepWord(10), "BRILLIANT"}, {GetTenStepWord(0), " "}, {GetQualityWord(7), "GREAT"},
        {GetQualityWord(8), ""}, {GetSizeWord(10), "HUGE"}, {GetSizeWord(0), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(NameTables, OrdinalSuffixes) {
    struct Case { int n; const char* suffix; };
    // 11 and 13 take th while 112 takes nd, so the teen rule holds only for the bare teens here. 0
    // and -1 take th.
    for (const Case& c : {Case{1, "st"}, {2, "nd"}, {3, "rd"}, {4, "th"}, {11, "th"}, {13, "th"},
                          {20, "th"}, {21, "st"}, {22, "nd"}, {0, "th"}, {102, "nd"}, {112, "nd"}, {-1, "th"}})
        EXPECT_EQ(GetOrdinalSuffix(c.n), c.suffix) << c.n;
}
