// Feeds arbitrary bytes as "coaches.dat": walks records 1 to the count into
// one reused coach as the season passes do, values each, puts the first six
// ids into a team's staff and looks them up.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "LeagueFuzzFolder.h"
#include "records/Coach.h"
#include "records/FileNames.h"
#include "records/LeaguePaths.h"
#include "records/Team.h"
#include "records/TextHelpers.h"

namespace {
volatile std::int64_t g_Sink = 0;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzleague::AddDefaultArgs(argc, argv, "-max_len=2000");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzleague::UseLeagueFolder();
    fuzzleague::WriteFile(LeaguePath(fname::kCoaches), 0, data, size);

    const int count = LoadCoachCount();
    const std::int64_t records = size == 0 ? 0 : static_cast<std::int64_t>((size - 1) / kCoachRecordSize);
    if (count < 0 || count > records) std::abort();

    std::int64_t sum = 0;
    CTeam team;
    CCoach coach;
    for (int n = 1; n <= count; ++n) {
        coach.Load(n);
        ComputeCoachValue(coach);
        sum += coach.CoachValue + static_cast<std::int64_t>(ReadFixedBuffer(coach.LastName).size() +
                                                           ReadFixedBuffer(coach.FirstName).size());
        if (n <= kStaffRoleCount) team.StaffIds[n - 1] = coach.CoachId;
    }
    team.LoadStaff();
    for (int role = 1; role <= kStaffRoleCount; ++role)
        if (const CCoach* staff = team.FindStaff(role)) sum += staff->Job;
    g_Sink = sum;
    return 0;
}
