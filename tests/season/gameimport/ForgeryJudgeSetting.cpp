// A setting: what a copy of the league keeps for itself (a manager's team
// settings, the days its logs are dated with). The file's value changes
// nothing: the league keeps its own, as the honest file leaves it (its own
// news of the game may date its logs anew).
#include "season/gameimport/ForgeryJudges.h"

namespace gameimport {

bool JudgeSettingForgery(const STakenForgery& taken, std::string& why) {
    if (taken.FieldEqual(taken.Records.LeagueAfter, taken.Records.HonestAfter)) return true;
    why = "the league's setting is not its own any more";
    return false;
}

} // namespace gameimport
