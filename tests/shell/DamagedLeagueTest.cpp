// A damaged league is refused before anything of it is read, with a message
// naming the file; a save that fails part-way leaves a league that opens.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>

#include <sys/stat.h>

#include "ShellFixture.h"
#include "display/Input.h"
#include "platform/FileErrors.h"
#include "records/Coach.h"
#include "records/FileNames.h"
#include "records/LeagueCheck.h"
#include "records/Player.h"
#include "records/ScheduleDay.h"
#include "records/Team.h"
#include "shell/LeagueSession.h"
#include "support/CaseNames.h"
#include "support/FileErrorLog.h"
#include "support/MinimalLeague.h"

namespace {

namespace fs = std::filesystem;

using Snapshot = std::map<std::string, std::string>;

// Every entry of a folder: bytes of files, a mark for anything else.
Snapshot TakeSnapshot(const std::string& folder) {
    // Only the folder's top-level entries are recorded. A subfolder is marked "not a file", and
    // its contents are not listed.
    Snapshot files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // A link is recorded by its target and is not followed. The outside folder is snapshotted
        // separately to catch writes through the link.
        if (entry.is_symlink())
            files[name] = "link to " + fs::read_symlink(entry.path()).string();
        else if (entry.is_regular_file())
            files[name] = ReadWholeFile(entry.path().string());
        else
            files[name] = "not a file";
    }
    return files;
}

std::string RandomBytes(std::size_t size) {
    std::string bytes(size, '\0');
    // The fixed seed gives the same bytes on every run, so each random-bytes case damages its file
    // the same way each time.
    std::uint32_t seed = 12345;
    for (char& b : bytes) {
        // This is a 32-bit linear congruential step that wraps on overflow as unsigned arithmetic
        // does. The cast keeps bits 16 to 23 of each state.
        seed = seed * 1103515245u + 12345u;
        b = static_cast<char>(seed >> 16);
    }
    return bytes;
}

// Overwrites `size` bytes at `offset` with those of `value` by rewriting the whole file. `offset`
// plus `size` must lie within the file's current length.
void PutInt(const std::string& path, std::size_t offset, const void* value, std::size_t size) {
    std::string bytes = ReadWholeFile(path);
    std::memcpy(bytes.data() + offset, value, size);
    WriteWholeFile(path, bytes);
}

// Describes one kind of damage to a minimal league's folder. `apply` receives the league folder
// and a separate outside folder, for the cases that move files out or link there.
struct Damage {
    const char* name;
    const char* file;  // the file the message must name
    std::function<void(const std::string& folder, const std::string& outside)> apply;
};

// gtest prints a parameter through this function, so a failing case is reported by its name.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

// Shortens or lengthens the file. Any bytes added at the end read as zeros.
void Cut(const std::string& path, std::uintmax_t size) { fs::resize_file(path, size); }

// In place of the file: reading it would wait for a writer that never comes.
void MakeFifo(const std::string& path) {
    // The file is removed first because mkfifo fails on a path that already exists.
    fs::remove(path);
    // The FIFO takes the file's name, so the check has to refuse it without reading from it.
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
}

// Each case names the file that the refusal message must begin with. Some files are created under
// a different letter case (Story.dat, BOX) from the name expected.
const Damage kDamages[] = {
    {"players cut to half", "players.dat",
     [](const std::string& f, const std::string&) { Cut(f + "/players.dat", fs::file_size(f + "/players.dat") / 2); }},
    {"players one record long", "players.dat",
     [](const std::string& f, const std::string&) {
         // Adds one zero-filled record of kPlayerRecordSize bytes to the end of players.dat.
         Cut(f + "/players.dat", fs::file_size(f + "/players.dat") + kPlayerRecordSize);
     }},
    {"players empty", "players.dat", [](const std::string& f, const std::string&) { Cut(f + "/players.dat", 0); }},
    {"players missing", "players.dat", [](const std::string& f, const std::string&) { fs::remove(f + "/players.dat"); }},
    {"players a folder", "players.dat",
     [](const std::string& f, const std::string&) {
         fs::remove(f + "/players.dat");
         fs::create_directory(f + "/players.dat");
     }},
    {"players random bytes", "players.dat",
     [](const std::string& f, const std::string&) { WriteWholeFile(f + "/players.dat", RandomBytes(3 * kPlayerRecordSize)); }},
    {"player count out of range", "players.dat",
     [](const std::string& f, const std::string&) {
         // Writes 40000 into the first four bytes of players.dat, where the message expects to
         // find a count out of range.
         const std::int32_t count = 40000;
         PutInt(f + "/players.dat", 0, &count, sizeof count);
     }},
    {"player under another record number", "players.dat",
     [](const std::string& f, const std::string&) {
         // Sets the PlayerId of the record that starts kPlayerRecordSize bytes in to 2, so the
         // number stored in that record no longer matches its place.
         const std::int16_t id = 2;
         PutInt(f + "/players.dat", kPlayerRecordSize + offsetof(PlayerRecord, PlayerId), &id, sizeof id);
     }},
    {"players a link out of the folder", "players.dat",
     [](const std::string& f, const std::string& outside) {
         // The contents stay as written, only moved outside and reached through a link. The
         // refusal must therefore come from where the link leads, not from what it holds.
         fs::rename(f + "/players.dat", outside + "/players.dat");
         fs::create_symlink(outside + "/players.dat", f + "/players.dat");
     }},
    {"league random bytes", "league.dat",
     [](const std::string& f, const std::string&) { WriteWholeFile(f + "/league.dat", RandomBytes(1088)); }},
    {"league short", "league.dat", [](const std::string& f, const std::string&) { Cut(f + "/league.dat", 500); }},
    {"league a folder", "league.dat",
     [](const std::string& f, const std::string&) {
         fs::remove(f + "/league.dat");
         fs::create_directory(f + "/league.dat");
     }},
    {"league with 99 teams", "league.dat",
     [](const std::string& f, const std::string&) {
         const std::int16_t teams = 99;
         PutInt(f + "/league.dat", offsetof(CLeagueRecord, TeamCount), &teams, sizeof teams);
     }},
    {"league with a best-of-114 series", "league.dat",
     [](const std::string& f, const std::string&) {
         const std::uint8_t bestOf = 114;
         PutInt(f + "/league.dat", offsetof(CLeagueRecord, PlayoffBestOf), &bestOf, 1);
     }},
    {"league in month 13", "league.dat",
     [](const std::string& f, const std::string&) {
         const std::int16_t month = 13;
         PutInt(f + "/league.dat", offsetof(CLeagueRecord, Month), &month, sizeof month);
     }},
    {"Teams2 missing", "Teams2.dat", [](const std::string& f, const std::string&) { fs::remove(f + "/Teams2.dat"); }},
    {"Teams short", "Teams.dat", [](const std::string& f, const std::string&) { Cut(f + "/Teams.dat", 4000); }},
    {"team lists a player not there", "Teams.dat",
     [](const std::string& f, const std::string&) {
         const std::uint16_t id = 9;
         // Puts id 9 into the first player slot of the team record that starts kTeamRecordSize
         // bytes in, so that team lists a player the league does not hold.
         PutInt(f + "/Teams.dat", kTeamRecordSize + offsetof(CTeamRecord, PlayerSlots), &id, sizeof id);
     }},
    {"team employs a coach not there", "Teams2.dat",
     [](const std::string& f, const std::string&) {
         // Writes a coaches file of two zeroed records with the first byte set to 1. It then sets
         // the first field of the staff record kTeamStaffRecordSize bytes into Teams2.dat to 7,
         // and the message must name Teams2.dat.
         std::string coaches(2 * kCoachRecordSize, '\0');
         coaches[0] = 1;  // one coach
         WriteWholeFile(f + "/coaches.dat", coaches);
         const std::int32_t id = 7;
         PutInt(f + "/Teams2.dat", kTeamStaffRecordSize, &id, sizeof id);
     }},
    {"records.dat short", "records.dat",
     [](const std::string& f, const std::string&) { WriteWholeFile(f + "/records.dat", "short"); }},
    {"schedule missing", "schedule.dat", [](const std::string& f, const std::string&) { fs::remove(f + "/schedule.dat"); }},
    {"schedule a folder", "schedule.dat",
     [](const std::string& f, const std::string&) {
         fs::remove(f + "/schedule.dat");
         fs::create_directory(f + "/schedule.dat");
     }},
    {"schedule not whole days", "schedule.dat",
     [](const std::string& f, const std::string&) { WriteWholeFile(f + "/schedule.dat", std::string(700, '\0')); }},
    {"schedule empty", "schedule.dat", [](const std::string& f, const std::string&) { WriteWholeFile(f + "/schedule.dat", ""); }},
    {"schedule cut to half a year", "schedule.dat",
     [](const std::string& f, const std::string&) {
         // Writes 183 zeroed day records, half of the 366 that the random case writes.
         WriteWholeFile(f + "/schedule.dat", std::string(183 * kScheduleDayRecordSize, '\0'));
     }},
    {"schedule random bytes", "schedule.dat",
     [](const std::string& f, const std::string&) {
         WriteWholeFile(f + "/schedule.dat", RandomBytes(366 * kScheduleDayRecordSize));
     }},
    {"coaches missing while a team employs one", "coaches.dat",
     [](const std::string& f, const std::string&) {
         // The same staff change as above, but without writing coaches.dat first, so the message
         // must name coaches.dat instead.
         const std::int32_t id = 1;
         PutInt(f + "/Teams2.dat", kTeamStaffRecordSize, &id, sizeof id);
     }},
    {"news a link out of the folder", "news",
     [](const std::string& f, const std::string& outside) { fs::create_directory_symlink(outside, f + "/news"); }},
    {"box a link out of the folder", "box",
     [](const std::string& f, const std::string& outside) { fs::create_directory_symlink(outside, f + "/BOX"); }},
    {"story index with a negative count", "story.dat",
     [](const std::string& f, const std::string&) { WriteWholeFile(f + "/Story.dat", std::string(4, '\xff')); }},
    {"story index cut inside an entry", "story.dat",
     [](const std::string& f, const std::string&) { WriteWholeFile(f + "/story.dat", std::string(30, '\0')); }},
    {"league a FIFO", "league.dat", [](const std::string& f, const std::string&) { MakeFifo(f + "/league.dat"); }},
    {"special a FIFO", "special.dat", [](const std::string& f, const std::string&) { MakeFifo(f + "/special.dat"); }},
    {"records a FIFO", "records.dat", [](const std::string& f, const std::string&) { MakeFifo(f + "/records.dat"); }},
    {"retired a FIFO", "retired.dat", [](const std::string& f, const std::string&) { MakeFifo(f + "/retired.dat"); }},
};

class DamagedLeagueTest : public ShellFixture, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedLeagueTest, IsRefusedNamingTheFileAndNothingIsWritten) {
    const Damage& damage = GetParam();
    HeadlessDisplay& screen = StartDisplay();
    // Links point into this folder. Its snapshot shows that nothing was written through them.
    TempFolder outside;
    CopyToFixedBuffer("Open League", g_League.Name);
    const std::string folder = ProgramPath("damaged.lg");
    WriteMinimalLeague(folder, "Damaged", 2, 3);
    // CheckLeagueFolder tests true only when it finds a problem. False here shows the undamaged
    // folder passes, so only the damage is refused.
    ASSERT_FALSE(CheckLeagueFolder(folder)) << "the undamaged league opens";
    damage.apply(folder, outside.Path());
    // Both snapshots are taken after the damage, so any write made by the switch attempt shows as
    // a difference below.
    const Snapshot before = TakeSnapshot(folder);
    const Snapshot outsideBefore = TakeSnapshot(outside.Path());

    // The queued Enter dismisses the notice of the refusal when it appears.
    screen.Key(KEY_ENTER);  // the notice
    EXPECT_FALSE(SwitchToLeague("damaged.lg"));
    const DrawnText* what = nullptr;
    // The last drawn text that starts with the file's name and ": " is kept. Only its presence is
    // asserted.
    for (const DrawnText& t : screen.Texts())
        if (t.Text.starts_with(std::string(damage.file) + ": ")) what = &t;
    ASSERT_NE(what, nullptr) << "no message names " << damage.file;
    EXPECT_TRUE(screen.HasText("\"damaged.lg\" is damaged and was not opened."));
    EXPECT_TRUE(screen.HasText("The open league stays open."));
    // The league that was open, test.lg, stays in memory with its name unchanged.
    EXPECT_EQ(g_LeagueFolder, "test.lg");
    EXPECT_EQ(ReadFixedBuffer(g_League.Name), "Open League");
    // Neither folder changed, either directly or through a link.
    EXPECT_EQ(TakeSnapshot(folder), before);
    EXPECT_EQ(TakeSnapshot(outside.Path()), outsideBefore);
}

// CaseName turns each damage's name into the name of its test instance.
INSTANTIATE_TEST_SUITE_P(EachDamage, DamagedLeagueTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return CaseName(info.param.name); });

// Fails each write of a save in turn: afterwards the league opens, each file
// holds either its old or its new contents, and the user was told.
class LeagueSaveTest : public ShellFixture {};

TEST_F(LeagueSaveTest, EveryFailedWriteOfASaveLeavesALeagueThatOpens) {
    StartDisplay();
    g_LeagueFolder = "save.lg";
    const std::string folder = LeagueFolderPath();
    // Removes the folder and writes the minimal league afresh, so each round starts from the old
    // files.
    auto writeOld = [&] {
        fs::remove_all(folder);
        WriteMinimalLeague(folder, "Old Name", 2, 4);
    };
    // Loads the league anew and changes its name and every player's age. A complete save then has
    // to rewrite league.dat and players.dat, as asserted below.
    auto loadNew = [] {
        ResetLeagueObjects();
        LoadOpenLeague();
        CopyToFixedBuffer("New Name", g_League.Name);
        for (int i = 0; i < g_Players.GetSize(); ++i) g_Players[i]->Age = 30;
    };
    // The files of a save that went through, to compare with.
    writeOld();
    const Snapshot old = TakeSnapshot(folder);
    loadNew();
    // The difference in the write count across one complete save gives the number of writes. Each
    // later round fails one of them.
    const long long start = plat::FileWriteCount();
    ASSERT_TRUE(SaveOpenLeague());
    const int writes = static_cast<int>(plat::FileWriteCount() - start);
    const Snapshot saved = TakeSnapshot(folder);
    ASSERT_NE(saved.at("players.dat"), old.at("players.dat"));
    ASSERT_NE(saved.at("league.dat"), old.at("league.dat"));
    // At least four writes ensures the loop fails writes to several files, not just one.
    ASSERT_GE(writes, 4);

    for (int failing = 1; failing <= writes; ++failing) {
        writeOld();
        loadNew();
        FileErrorLog errors;
        // Makes the failing-th write of the next save fail. Each round tries the next write, from
        // the first to the last.
        plat::FailNthFileWrite(failing);
        EXPECT_FALSE(SaveOpenLeague()) << "write " << failing;
        // Exactly one error reaches the log per failed save.
        EXPECT_EQ(errors.Errors().size(), 1u) << "write " << failing;
        const auto problem = CheckLeagueFolder(folder);
        // The streamed message is built only when the expectation fails, that is, when a problem
        // exists. So problem->Message() is reached only when there is a value.
        EXPECT_FALSE(problem) << "write " << failing << ": " << problem->Message();
        const Snapshot after = TakeSnapshot(folder);
        // The same number of entries as the old league means no temporary file is left and no file
        // is lost.
        ASSERT_EQ(after.size(), old.size()) << "write " << failing;  // no temporary file left
        for (const auto& [name, bytes] : after)
            EXPECT_TRUE(bytes == old.at(name) || bytes == saved.at(name)) << name << " after write " << failing;
    }
}

} // namespace
