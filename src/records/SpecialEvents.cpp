/*
 * Keeps the league's one feats object and moves its 196 bytes to and from the league's special
 * file.
 */
#include "records/SpecialEvents.h"

#include "platform/AtomicFile.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"
#include "records/RecordIo.h"

std::unique_ptr<CSpecialEvents> g_SpecialEvents = std::make_unique<CSpecialEvents>();

bool CSpecialEvents::Save() const {
    // Returns the atomic save's answer, while Load discards what ReadRecordAt answers.
    return plat::SaveFileAtomically(LeaguePath(fname::kSpecial),
                                    {reinterpret_cast<const char*>(&Record()), sizeof(CSpecialEventsRecord)});
}

void CSpecialEvents::Load() {
    ReadRecordAt(LeaguePath(fname::kSpecial), 0, &Record(), sizeof(CSpecialEventsRecord));
}
