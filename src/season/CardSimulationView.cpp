/*
 * Routes the game's yes/no questions and notices to the season view rather than the hidden game
 * view.
 */
#include "season/CardSimulationView.h"

#include "season/SeasonView.h"

bool CCardSimulationView::AskYesNo(const std::string& first, const std::string& second) {
    return person_.AskYesNo(first, second);
}

void CCardSimulationView::ShowNotice(const std::string& first, const std::string& second) {
    person_.ShowNotice(first, second);
}
