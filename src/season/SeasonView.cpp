/*
 * Holds the current view in one pointer; each SeasonViewScope sets it and its destructor restores
 * the previous one, so scopes must nest.
 */
#include "season/SeasonView.h"

namespace {

ISeasonView* g_CurrentView = nullptr;

} // namespace

ISeasonView& NullSeasonView() {
    static ISeasonView view;
    return view;
}

ISeasonView& CurrentSeasonView() { return g_CurrentView ? *g_CurrentView : NullSeasonView(); }

SeasonViewScope::SeasonViewScope(ISeasonView& view) : previous_(g_CurrentView) { g_CurrentView = &view; }

SeasonViewScope::~SeasonViewScope() { g_CurrentView = previous_; }
