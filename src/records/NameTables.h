#pragma once
// Words for the codes stored in the records. A code outside a table gives
// that table's fallback text.
#include <string>

std::string GetPositionAbbreviation(int position);
std::string GetPositionName(int position);
std::string GetDepthChartPositionName(int code);
std::string GetWeekdayName(int weekday);
// label + "Weekday, m/d/yyyy".
std::string DateLine(const char* label, int weekday, int month, int day, int year);
std::string GetMonthName(int month);
std::string GetHandName(char hand);
std::string GetPitcherRoleAbbreviation(int role);
std::string GetPitcherRoleName(int role);
std::string GetCoachJobName(int job);
std::string GetCoachMotivation(int preference);
std::string GetLetterGrade(int level);
std::string GetFiveStepWord(int level);
std::string GetTenStepWord(int level);
std::string GetQualityWord(int level);
std::string GetSizeWord(int level);
std::string GetOrdinalSuffix(int number);
