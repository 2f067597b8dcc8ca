#pragma once
// The league's record book as a calendar visit keeps it: loaded from
// "records.dat" into g_RecordBook (zeroed when the file is missing), so that
// every game played meanwhile records into it, and written back at the end.
class CRecordBookVisit {
public:
    CRecordBookVisit();
    ~CRecordBookVisit();
    CRecordBookVisit(const CRecordBookVisit&) = delete;
    CRecordBookVisit& operator=(const CRecordBookVisit&) = delete;
};
