// An outcome field: the file's value is taken when the engine's own code,
// run from the league's record before the game, gives it for some draw.
#include "season/gameimport/ForgeryJudges.h"

namespace gameimport {

// To be judged: every taken outcome forgery is accepted for now, as the
// sweep did before it judged each class.
bool JudgeOutcomeForgery(const STakenForgery&, std::string&) { return true; }

} // namespace gameimport
