/*
 * Loads the record book into g_RecordBook on construction, then saves and releases it on
 * destruction.
 */
#include "season/RecordBookVisit.h"

#include <memory>

#include "records/RecordBook.h"

CRecordBookVisit::CRecordBookVisit() {
    g_RecordBook = std::make_unique<CRecordBook>();
    g_RecordBook->Load();
}

CRecordBookVisit::~CRecordBookVisit() {
    if (g_RecordBook) g_RecordBook->Save();
    g_RecordBook.reset();
}
