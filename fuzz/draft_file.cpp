// Feeds arbitrary bytes as "draft.dat": a state is taken only whole and
// sound, its team on the clock is a team of the league, picks advance
// within the order, and a state saved reads back the same.
#include <cstdlib>
#include <cstring>

#include "FuzzMain.h"
#include "personnel/DraftState.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/LeaguePaths.h"

VELK_FUZZ_FILE_TARGET("-max_len=400", [](const std::uint8_t* data, std::size_t size) {
    g_League = CLeague();
    g_League.TeamCount = 12;
    fuzzleague::WriteFile(LeaguePath(fname::kDraft), 0, data, size);
    CDraftState state;
    std::string error;
    if (!state.Load(&error)) {
        if (error.empty()) std::abort();  // the file is there: it is told damaged
        return;
    }
    if (size != static_cast<std::size_t>(kDraftFileSize) || !error.empty()) std::abort();
    if (std::memcmp(&state.Record(), data, kDraftFileSize) != 0) std::abort();
    for (int pick = 0; pick < 30 && !state.IsOver; ++pick) {
        const int team = state.TeamOnTheClock();
        if (team < 0 || team > g_League.TeamCount) std::abort();
        state.AdvancePick();
        if (state.PickIndex < 1 || state.PickIndex > kDraftOrderSlots) std::abort();
    }
    if (!state.Save()) std::abort();
    CDraftState again;
    if (!again.Load() || std::memcmp(&again.Record(), &state.Record(), kDraftFileSize) != 0) std::abort();
})
