// A rule field: the file's value is taken within a rule the game's lines
// bound.
#include "season/gameimport/ForgeryJudges.h"

namespace gameimport {

// To be judged: every taken rule forgery is accepted for now, as the sweep
// did before it judged each class.
bool JudgeRuleForgery(const STakenForgery&, std::string&) { return true; }

} // namespace gameimport
