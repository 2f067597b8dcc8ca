#pragma once
// An amount of money as the screens show it: a dollar sign and the
// thousands marked ("$1.250.000").
#include <string>

#include "records/TextHelpers.h"
#include "records/TextJoin.h"

inline std::string DollarText(int amount) { return JoinText("$", FormatThousands(amount)); }
