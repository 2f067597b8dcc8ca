// A setting: what a copy of the league keeps for itself (a manager's team
// settings, the days its logs are dated with). The file's value changes
// nothing: the league keeps its own.
#include "season/gameimport/ForgeryJudges.h"

namespace gameimport {

bool JudgeSettingForgery(const STakenForgery& taken, std::string& why) {
    if (taken.FieldEqual(taken.Records.LeagueAfter, taken.Records.LeagueBefore)) return true;
    why = "the league's setting is not its own any more";
    return false;
}

} // namespace gameimport
