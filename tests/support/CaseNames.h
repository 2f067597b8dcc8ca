#pragma once
// A table case's own words as its test's name, so that a failure (and a
// one-step change of the rule) names the case: letters and digits are kept,
// everything else becomes "_".
#include <cctype>
#include <string>

inline std::string CaseName(const char* words) {
    std::string name;
    for (const char* c = words; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}
