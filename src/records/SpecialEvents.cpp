#include "records/SpecialEvents.h"

#include "records/FileNames.h"
#include "records/LeaguePaths.h"
#include "records/RecordIo.h"

std::unique_ptr<CSpecialEvents> g_SpecialEvents = std::make_unique<CSpecialEvents>();

void CSpecialEvents::Save() const {
    WriteRecordAt(LeaguePath(fname::kSpecial), 0, &Record(), sizeof(CSpecialEventsRecord));
}

void CSpecialEvents::Load() {
    ReadRecordAt(LeaguePath(fname::kSpecial), 0, &Record(), sizeof(CSpecialEventsRecord));
}
