/*
 * Checks a league folder before it is opened. Each file the league uses is examined for presence,
 * size and, where cheap, the ranges of its fields and the ids that point from one file into
 * another. FolderCheck walks the files in a fixed order, and earlier steps feed later ones: the
 * league record read first gives the team count, and the player, park and coach counts bound the
 * ids in the team files. Fail keeps only the first problem, and the && chain in Run stops at it.
 * CheckLeagueRecordBytes applies the same league-record ranges to bytes held in memory.
 */
#include "records/LeagueCheck.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <vector>

#include <sys/stat.h>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "records/Coach.h"
#include "records/Era.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/Park.h"
#include "records/Player.h"
#include "records/RecordBook.h"
#include "records/ScheduleDay.h"
#include "records/SpecialEvents.h"
#include "records/StoryIndex.h"
#include "records/Team.h"
#include "records/TextJoin.h"

namespace {

using Problem = std::optional<std::string>;

// Inclusive bounds as text: Range(1, 12) gives "1 to 12".
std::string Range(std::int64_t low, std::int64_t high) {
    return std::to_string(low) + " to " + std::to_string(high);
}

// Both bounds are inclusive: OutOfRange("the month", 13, 1, 12) gives "the month is 13, not 1 to
// 12", while 12 gives no problem.
Problem OutOfRange(const char* field, std::int64_t value, std::int64_t low, std::int64_t high) {
    if (value >= low && value <= high) return std::nullopt;
    return std::string(field) + " is " + std::to_string(value) + ", not " + Range(low, high);
}

// A file of the folder as the check sees it: its size, or why it has none.
struct FileState {
    std::string path;
    std::int64_t size = -1;  // -1: missing or not a regular file
    // True also for a folder or any other entry of that name, so NotUsable can tell "is missing"
    // from "is not a regular file".
    bool present = false;    // something of that name exists
};

FileState Examine(const std::string& folder, const char* name) {
    FileState state;
    state.path = plat::ResolvePath(plat::Join(folder, name));
    // The size stays -1 unless RegularFileSize found a regular file; the existence tests after it
    // only decide which message NotUsable gives.
    state.size = plat::RegularFileSize(state.path);
    state.present = state.size >= 0 || plat::FileExists(state.path) || plat::FolderExists(state.path);
    return state;
}

Problem NotUsable(const FileState& state) {
    if (state.size >= 0) return std::nullopt;
    return state.present ? "is not a regular file" : "is missing";
}

Problem ExactSize(const FileState& state, std::int64_t size) {
    if (state.size == size) return std::nullopt;
    // A missing file has size -1 and would read "holds -1 bytes", so each caller here checks
    // NotUsable first.
    return "holds " + std::to_string(state.size) + " bytes, not " + std::to_string(size);
}

// A file of equal-size records: a whole number of them, first to last.
Problem RecordCount(const FileState& state, std::int64_t recordSize, std::int64_t first, std::int64_t last) {
    // The count includes record 0, so callers pass count + 1 as the lower bound. A count of 3 with
    // 50-byte records needs at least 200 bytes, and 230 bytes fails as not a whole number of
    // records.
    const auto records = state.size / recordSize;
    if (state.size % recordSize != 0)
        return "holds " + std::to_string(state.size) + " bytes, not a whole number of " +
               std::to_string(recordSize) + "-byte records";
    if (records < first || records > last)
        return "holds " + std::to_string(records) + " records, not " + Range(first, last);
    return std::nullopt;
}

// Opens the file anew on each call; true only when the seek succeeds and all size bytes arrive.
bool ReadAt(const std::string& path, std::int64_t offset, void* data, std::size_t size) {
    plat::RecordFile file = plat::RecordFile::OpenForRead(path);
    return file && file.Seek(offset) && file.Read(data, size) == size;
}

// The whole year (a shorter file loses the rest of the season), and every
// day's date as a day of a calendar: the calendar shows it. A day never
// written reads as zeros.
Problem CheckSchedule(const FileState& state) {
    // The file needs at least a whole year plus record 0, and at most the last schedule day plus
    // record 0. The loop below skips record 0.
    if (auto p = RecordCount(state, kScheduleDayRecordSize, kDaysPerYear + 1, kLastScheduleDay + 1)) return p;
    std::vector<CScheduleDayRecord> days(static_cast<std::size_t>(state.size / kScheduleDayRecordSize));
    if (!ReadAt(state.path, 0, days.data(), days.size() * sizeof(CScheduleDayRecord))) return "cannot be read";
    // Each bound runs from 0 rather than 1, because a day never written reads as zeros. Day 40
    // with month 13 gives "day 40: the month is 13, not 0 to 12".
    for (std::size_t n = 1; n < days.size(); ++n) {
        const CScheduleDayRecord& d = days[n];
        const std::pair<const char*, std::pair<std::int64_t, std::int64_t>> fields[] = {
            {"the weekday", {d.Weekday, 7}}, {"the day of the month", {d.Day, 31}}, {"the month", {d.Month, 12}},
            {"the year", {d.Year, 9999}},    {"the day of the year", {d.DayNumber, kLastScheduleDay}},
        };
        for (const auto& [name, value] : fields)
            if (auto p = OutOfRange(name, value.first, 0, value.second))
                return JoinText("day ", std::to_string(n), ": ", *p);
    }
    return std::nullopt;
}

// A subfolder the program writes into must be a folder of the league, not a
// link that would send its files elsewhere.
Problem NotALink(const std::string& path) {
    struct stat info {};
    // lstat examines the entry itself without following it, so a link is seen as a link. A path
    // that cannot be examined, such as a missing folder, passes.
    if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) return "is a link, not a folder of the league";
    return std::nullopt;
}

// The int32 count at the start of a file.
std::optional<std::int32_t> CountField(const FileState& state) {
    std::int32_t count = 0;
    // A file shorter than four bytes gives no count, and the caller reports it as too short.
    if (state.size < static_cast<std::int64_t>(sizeof count) || !ReadAt(state.path, 0, &count, sizeof count))
        return std::nullopt;
    return count;
}

Problem CheckSubLeague(const CSubLeague& sub, int s, bool inUse, int teams) {
    const std::string prefix = "sub-league " + std::to_string(s + 1) + " ";
    // Every division slot of both blocks is checked, whether the block is in use or not; 0 marks
    // an empty slot and passes.
    for (const auto& division : sub.DivisionTeams)
        for (std::uint8_t team : division)
            if (team > teams) return prefix + "lists team " + std::to_string(team) + " of " + std::to_string(teams);
    // Only a sub-league within SubLeagueCount must have divisions and a team range. With 20 teams,
    // 11 to 20 passes, and 11 to 21 gives "sub-league 2 has teams 11 to 21 of 20".
    if (!inUse) return std::nullopt;
    if (auto p = OutOfRange("its division count", sub.DivisionCount, 1, kMaxDivisions)) return prefix + *p;
    if (sub.FirstTeam < 1 || sub.LastTeam > teams || sub.FirstTeam > sub.LastTeam)
        return prefix + "has teams " + std::to_string(sub.FirstTeam) + " to " + std::to_string(sub.LastTeam) +
               " of " + std::to_string(teams);
    return std::nullopt;
}

Problem CheckLeagueRecord(const CLeagueRecord& l) {
    // Entries are checked in order and the first failure is returned. Bounds taken from the record
    // itself come after the field they depend on. So the champion and challenge team are measured
    // against a team count already within 1 to 40, and the playoff round against a round count
    // already within 0 to 4.
    const std::pair<const char*, std::pair<std::int64_t, std::array<std::int64_t, 2>>> fields[] = {
        {"the team count", {l.TeamCount, {1, kMaxTeams}}},
        {"the sub-league count", {l.SubLeagueCount, {1, kMaxSubLeagues}}},
        {"the month", {l.Month, {1, 12}}},
        {"the day of the month", {l.Day, {1, 31}}},
        {"the year", {l.Year, {1, 9999}}},
        {"the day of the year", {l.CurrentDay, {0, 366}}},
        {"the season's first day", {l.SeasonStartDay, {0, 366}}},
        {"the weekday", {l.Weekday, {0, 7}}},
        {"the games per team", {l.GamesPerTeam, {0, 999}}},
        {"the roster limit", {l.RosterLimit, {0, kActiveSlots.End - kActiveSlots.First}}},
        {"the champion", {l.ChampionTeam, {0, l.TeamCount}}},
        {"the playoff round count", {l.PlayoffRoundCount, {0, kMaxPlayoffRounds}}},
        {"the playoff round", {l.PlayoffRound, {0, l.PlayoffRoundCount}}},
        {"the era", {l.EraNumber, {0, kEraCount}}},
        {"the trade frequency", {l.TradeFrequency, {0, 5}}},
        {"the injury frequency", {l.InjuryFrequency, {0, 5}}},
        {"the play-by-play speed", {l.PlayByPlaySpeed, {0, 5}}},
        {"the challenge team", {l.ChallengeTeam, {0, l.TeamCount}}},
    };
    for (const auto& [name, value] : fields)
        if (auto p = OutOfRange(name, value.first, value.second[0], value.second[1])) return p;
    for (int r = 0; r < kMaxPlayoffRounds; ++r)
        if (auto p = OutOfRange("a playoff series length", l.PlayoffBestOf[r], 0, 15)) return p;
    // Every slot of every round is checked, including rounds past PlayoffRoundCount; 0 passes.
    for (const auto& series : l.PlayoffTeams)
        for (const auto& side : series)
            for (std::uint8_t team : side)
                if (auto p = OutOfRange("a playoff team", team, 0, l.TeamCount)) return p;
    // A block counts as in use when its index is below SubLeagueCount, so with a count of 1 only
    // block 0 needs divisions and a team range.
    for (int s = 0; s < kMaxSubLeagues; ++s)
        if (auto p = CheckSubLeague(l.SubLeagues[s], s, s < l.SubLeagueCount, l.TeamCount)) return p;
    return std::nullopt;
}

// Every id of the team record that names a player, a park or a coach.
Problem CheckTeamRecord(const CTeamRecord& t, int n, int players, int parks) {
    const std::string prefix = "team " + std::to_string(n) + " ";
    // Any id at or below the player count passes, 0 included; only a larger id is reported.
    auto playerId = [&](int id) -> Problem {
        if (id <= players) return std::nullopt;
        return prefix + "lists player " + std::to_string(id) + " of " + std::to_string(players);
    };
    for (std::uint16_t id : t.PlayerSlots)
        if (auto p = playerId(id)) return p;
    const std::span<const std::uint16_t> pitchingStaff[] = {t.Rotation, t.MopupRelievers, t.MiddleRelievers,
                                                            t.SetupRelievers, t.Closers};
    for (const auto& group : pitchingStaff)
        for (std::uint16_t id : group)
            if (auto p = playerId(id)) return p;
    if (auto p = playerId(t.SpotStarter)) return p;
    for (const auto& chart : t.DepthCharts)
        for (const auto& position : chart.Positions)
            for (const auto& entry : position)
                if (auto p = playerId(entry.PlayerId)) return p;
    for (const auto& lineup : t.Lineups)
        for (const auto& spot : lineup.Spots)
            if (auto p = playerId(spot.PlayerId)) return p;
    // parks is -1 when the park file is absent, and then no home park is checked.
    if (parks >= 0 && t.HomePark > parks)
        return prefix + "plays in park " + std::to_string(t.HomePark) + " of " + std::to_string(parks);
    if (auto p = OutOfRange("its sub-league", t.SubLeague, 0, kMaxSubLeagues - 1)) return prefix + *p;
    return std::nullopt;
}

// Collects problems as the check walks the files, stopping at the first.
class FolderCheck {
public:
    explicit FolderCheck(std::string folder) : folder_(std::move(folder)) {}

    std::optional<LeagueProblem> Run();

private:
    // Keeps only the first problem, so a later one never replaces it. The return value tells
    // whether the walk may go on: it is false once any problem is held.
    bool Fail(const char* file, Problem problem) {
        if (problem && !result_) result_ = LeagueProblem{file, *problem};
        return !result_;
    }

    bool CheckLeague();
    bool CheckPlayers(const char* name, bool required, int* count);
    bool CheckCounted(const char* name, std::int64_t recordSize, int maxCount, int* count);
    bool CheckTeams(int players, int parks, int coaches);
    bool CheckOptional(const char* name, const std::function<Problem(const FileState&)>& check);
    bool CheckRequired(const char* name, const std::function<Problem(const FileState&)>& check);
    bool CheckSubfolders();
    Problem CheckStoryIndex(const FileState& state) const;

    std::string folder_;
    // Filled by CheckLeague. CheckTeams and CheckStoryIndex read its team count, so CheckLeague
    // must run before them.
    CLeagueRecord league_{};
    std::optional<LeagueProblem> result_;
};

bool FolderCheck::CheckLeague() {
    const FileState state = Examine(folder_, fname::kLeague);
    // The size must be exactly 1088 bytes before anything is read, so the copy below fills the
    // whole record.
    if (!Fail(fname::kLeague, NotUsable(state)) || !Fail(fname::kLeague, ExactSize(state, kLeagueFileSize)))
        return false;
    std::string bytes;
    if (!plat::ReadSmallFile(state.path, kLeagueFileSize, bytes) || bytes.size() != kLeagueFileSize)
        return Fail(fname::kLeague, "cannot be read");
    std::memcpy(static_cast<void*>(&league_), bytes.data(), kLeagueFileSize);
    return Fail(fname::kLeague, CheckLeagueRecord(league_));
}

bool FolderCheck::CheckPlayers(const char* name, bool required, int* count) {
    const FileState state = Examine(folder_, name);
    *count = 0;
    // A required players file must exist. An absent optional one, the retired file, passes with a
    // count of 0.
    if (!required && !state.present) return true;
    if (!Fail(name, NotUsable(state))) return false;
    const auto stored = CountField(state);
    if (!stored) return Fail(name, "is too short to hold its count");
    if (!Fail(name, OutOfRange("the player count", *stored, 0, kMaxPlayerRecords))) return false;
    // Record 0 holds the count and records 1..count hold the players, so a count of 500 needs
    // exactly 501 records; any other length fails.
    if (!Fail(name, ExactSize(state, (std::int64_t{*stored} + 1) * kPlayerRecordSize))) return false;
    *count = *stored;
    // Every record holds its own number or marks an empty slot: a player is
    // saved under the record he was read from.
    plat::RecordFile file = plat::RecordFile::OpenForRead(state.path);
    for (int n = 1; n <= *count; ++n) {
        std::int16_t id = 0;
        std::uint8_t empty = 0;
        const std::int64_t at = std::int64_t{n} * kPlayerRecordSize;
        if (!file.Seek(at + offsetof(PlayerRecord, PlayerId)) || file.Read(&id, sizeof id) != sizeof id ||
            !file.Seek(at + offsetof(PlayerRecord, IsEmptySlot)) || file.Read(&empty, 1) != 1)
            return Fail(name, "cannot be read");
        // An id below 1, or an empty slot, passes. Record 5 holding player 7 fails as "record 5
        // holds player 7".
        if (id >= 1 && id != n && empty == 0)
            return Fail(name, "record " + std::to_string(n) + " holds player " + std::to_string(id));
    }
    return true;
}

// A file whose first int32 counts records 1..count of recordSize bytes; its
// size covers them and never more than maxCount records. Missing is allowed.
bool FolderCheck::CheckCounted(const char* name, std::int64_t recordSize, int maxCount, int* count) {
    const FileState state = Examine(folder_, name);
    *count = -1;  // no file: nothing to index
    // An absent file leaves the count at -1. CheckTeams and the park-configuration check treat -1
    // as no file.
    if (!state.present) return true;
    if (!Fail(name, NotUsable(state))) return false;
    const auto stored = CountField(state);
    if (!stored) return Fail(name, "is too short to hold its count");
    if (!Fail(name, OutOfRange("the count", *stored, 0, maxCount))) return false;
    if (!Fail(name, RecordCount(state, recordSize, std::int64_t{*stored} + 1, std::int64_t{maxCount} + 1)))
        return false;
    *count = *stored;
    return true;
}

bool FolderCheck::CheckTeams(int players, int parks, int coaches) {
    const int teams = league_.TeamCount;
    const FileState state = Examine(folder_, fname::kTeams);
    // Both team files must hold at least the league's teams plus record 0. They may hold at most
    // kMaxTeamRecords plus record 0, which leaves room for the all-star squads.
    if (!Fail(fname::kTeams, NotUsable(state)) ||
        !Fail(fname::kTeams, RecordCount(state, kTeamRecordSize, teams + 1, kMaxTeamRecords + 1)))
        return false;
    const FileState staff = Examine(folder_, fname::kTeams2);
    if (!Fail(fname::kTeams2, NotUsable(staff)) ||
        !Fail(fname::kTeams2, RecordCount(staff, kTeamStaffRecordSize, teams + 1, kMaxTeamRecords + 1)))
        return false;
    // Only teams 1 to TeamCount are read and checked; the records beyond them are not examined.
    for (int n = 1; n <= teams; ++n) {
        CTeamRecord team{};
        if (!ReadAt(state.path, std::int64_t{n} * kTeamRecordSize, &team, sizeof team))
            return Fail(fname::kTeams, "cannot be read");
        if (!Fail(fname::kTeams, CheckTeamRecord(team, n, players, parks))) return false;
        CTeamStaffRecord ids{};
        if (!ReadAt(staff.path, std::int64_t{n} * kTeamStaffRecordSize, &ids, sizeof ids))
            return Fail(fname::kTeams2, "cannot be read");
        for (std::int32_t id : ids.StaffIds) {
            // The staff names coaches of a file that is not there: that file is wrong.
            if (id > 0 && coaches < 0)
                return Fail(fname::kCoaches,
                            JoinText("is missing (team ", std::to_string(n), " employs coach ", std::to_string(id), ")"));
            // With the coach file present, ids run from 0 to the coach count. With it absent, max
            // gives 0, and the test above has already turned away every positive id. For example,
            // 12 coaches and id 13 give "team 3 employs coach 13 of 12".
            if (id < 0 || id > std::max(coaches, 0))
                return Fail(fname::kTeams2, "team " + std::to_string(n) + " employs coach " + std::to_string(id) +
                                                " of " + std::to_string(std::max(coaches, 0)));
        }
    }
    return true;
}

// A missing required file is refused as one that is not a regular file.
bool FolderCheck::CheckRequired(const char* name, const std::function<Problem(const FileState&)>& check) {
    const FileState state = Examine(folder_, name);
    // && stops at the first failing Fail, so check runs only on a regular file whose size is
    // known.
    return Fail(name, NotUsable(state)) && Fail(name, check(state));
}

bool FolderCheck::CheckOptional(const char* name, const std::function<Problem(const FileState&)>& check) {
    // An absent optional file passes. One that exists, even as a folder, gets the full required
    // check and so fails as "is not a regular file".
    return !Examine(folder_, name).present || CheckRequired(name, check);
}

Problem FolderCheck::CheckStoryIndex(const FileState& state) const {
    std::string bytes;
    // The size is bounded before reading, so ReadSmallFile is never asked for more than the index
    // can hold. The entries themselves go to CheckStoryIndexBytes with the league's team count.
    const auto limit = static_cast<std::size_t>(kMaxStoryCount + 1) * kStoryEntrySize;
    if (state.size > static_cast<std::int64_t>(limit)) return "holds " + std::to_string(state.size) + " bytes, too many";
    if (!plat::ReadSmallFile(state.path, limit, bytes)) return "cannot be read";
    return CheckStoryIndexBytes(bytes, league_.TeamCount);
}

bool FolderCheck::CheckSubfolders() {
    // Each of the four subfolders must not be a link; a missing subfolder passes.
    for (const char* name : {fname::kNewsFolder, fname::kBoxFolder, fname::kLogosFolder, fname::kExchangeFolder})
        if (!Fail(name, NotALink(plat::ResolvePath(plat::Join(folder_, name))))) return false;
    return true;
}

std::optional<LeagueProblem> FolderCheck::Run() {
    // Without the folder, nothing else is examined.
    if (!plat::FolderExists(folder_)) return LeagueProblem{"the league folder", "is missing"};
    // The steps run in this order through &&, each only if all before it passed. The league record
    // comes first for the team count, then players, parks and coaches, whose counts CheckTeams
    // needs, then the remaining files. The chain's value is dropped because result_ already holds
    // the first problem, or nothing.
    int players = 0, retired = 0, parks = 0, coaches = 0;
    (void)(CheckLeague() && CheckPlayers(fname::kPlayers, true, &players) &&
           CheckPlayers(fname::kRetired, false, &retired) &&
           CheckCounted(fname::kParks, kParkRecordSize, kMaxParkRecords, &parks) &&
           CheckOptional(fname::kParkConfig,
                         [&](const FileState& s) {
                             // With P parks, the configuration file needs P + 1 to kMaxParkRecords
                             // + 1 records. With the park file absent, P is -1 and the lower bound
                             // becomes 0.
                             return RecordCount(s, kParkConfigRecordSize, parks + 1, kMaxParkRecords + 1);
                         }) &&
           CheckCounted(fname::kCoaches, kCoachRecordSize, kMaxCoachRecords, &coaches) &&
           CheckTeams(players, parks, coaches) &&
           CheckRequired(fname::kSchedule, CheckSchedule) &&
           CheckOptional(fname::kRecords, [](const FileState& s) { return ExactSize(s, kRecordBookFileSize); }) &&
           CheckOptional(fname::kSpecial,
                         [](const FileState& s) { return ExactSize(s, sizeof(CSpecialEventsRecord)); }) &&
           CheckOptional(fname::kStories, [this](const FileState& s) { return CheckStoryIndex(s); }) &&
           CheckSubfolders());
    return result_;
}

} // namespace

std::optional<LeagueProblem> CheckLeagueFolder(const std::string& folderPath) {
    // A fresh FolderCheck is made for each call, so no problem carries over from an earlier check.
    return FolderCheck(folderPath).Run();
}

std::optional<std::string> CheckLeagueRecordBytes(const std::string& bytes) {
    // Checks league-record bytes held in memory with the same ranges as the folder check. A wrong
    // length is reported before anything is copied.
    if (bytes.size() != kLeagueFileSize)
        return "holds " + std::to_string(bytes.size()) + " bytes, not " + std::to_string(kLeagueFileSize);
    CLeagueRecord record{};
    std::memcpy(static_cast<void*>(&record), bytes.data(), kLeagueFileSize);
    return CheckLeagueRecord(record);
}
