// Feeds arbitrary bytes as the program folder's "score.dat": only a file of
// exactly its size loads (anything else leaves the record untouched), and a
// record saved reads back the same.
#include <cstdlib>
#include <cstring>

#include "FuzzMain.h"
#include "season/ChallengeScore.h"

VELK_FUZZ_FILE_TARGET("-max_len=4300", [](const std::uint8_t* data, std::size_t size) {
    fuzzleague::WriteFile(ChallengeScorePath(), 0, data, size);
    CChallengeScore score;
    score.Slots[7] = 77;
    const bool loaded = score.Load();
    if (loaded != (size == static_cast<std::size_t>(kChallengeScoreFileSize))) std::abort();
    if (!loaded) {
        if (score.Slots[7] != 77) std::abort();
        return;
    }
    if (std::memcmp(static_cast<const CChallengeScoreRecord*>(&score), data, kChallengeScoreFileSize) != 0)
        std::abort();
    if (!score.Save()) std::abort();
    CChallengeScore again;
    if (!again.Load() || std::memcmp(static_cast<const CChallengeScoreRecord*>(&again),
                                     static_cast<const CChallengeScoreRecord*>(&score), kChallengeScoreFileSize) != 0)
        std::abort();
})
