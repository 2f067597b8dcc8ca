// Feeds arbitrary bytes as "special.dat": the special events load, save
// atomically as exactly their record, and load back unchanged.
#include <cstdlib>
#include <cstring>

#include "FuzzMain.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"
#include "records/RecordIo.h"
#include "records/SpecialEvents.h"

VELK_FUZZ_FILE_TARGET("-max_len=400", [](const std::uint8_t* data, std::size_t size) {
    const std::string path = LeaguePath(fname::kSpecial);
    fuzzleague::WriteFile(path, 0, data, size);
    CSpecialEvents events;
    events.Load();
    if (!events.Save()) std::abort();
    if (RecordFileSize(path) != static_cast<std::int64_t>(sizeof(CSpecialEventsRecord))) std::abort();
    CSpecialEvents again;
    again.Load();
    if (std::memcmp(&again.Record(), &events.Record(), sizeof(CSpecialEventsRecord)) != 0) std::abort();
})
