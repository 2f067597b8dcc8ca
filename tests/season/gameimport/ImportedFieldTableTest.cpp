// The field table of an imported game (season/gameimport/ImportedFieldTable.h): docs/FILES.md
// states it row for row, and every field forged alone in a real export, one
// step up, at its maximum and at 0, is refused naming the player or team,
// every league file as it was, or taken and judged by the function of its
// field's class (ForgeryJudges.h). CI runs a seeded sample; the DISABLED_
// test every field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "season/gameimport/ForgeryJudges.h"
#include "season/gameimport/GameImportFixture.h"
#include "season/gameimport/ImportedFieldTable.h"

namespace {

using namespace gameimport;

std::string Row(const char* record, const SRecordField& field) {
    std::ostringstream row;
    row << "| " << record << " " << field.Begin << "–" << field.End - 1 << " | " << FieldClassName(field.Class)
        << " | " << field.Name << " |";
    return row.str();
}

TEST(ImportedFieldTable, DocsGiveEachFieldItsClass) {
    std::ifstream in(std::string(VELK_SOURCE_DIR) + "/docs/FILES.md");
    ASSERT_TRUE(in) << "docs/FILES.md not found under " << VELK_SOURCE_DIR;
    const std::regex row(R"(^\| (player|team) \d+–\d+ \| [a-z]+ \| .+ \|$)");
    std::vector<std::string> documented, expected;
    for (std::string line; std::getline(in, line);)
        if (std::regex_match(line, row)) documented.push_back(line);
    for (const SRecordField& field : PlayerFieldTable()) expected.push_back(Row("player", field));
    for (const SRecordField& field : TeamFieldTable()) expected.push_back(Row("team", field));
    std::string table;
    for (const std::string& line : expected) table += line + "\n";
    EXPECT_EQ(documented, expected) << "the table as the code has it:\n" << table;
}

// What the sweep saw: taken forgeries are counted by their field's class.
struct STally {
    int Tried = 0, Refused = 0, Taken = 0, Unmoved = 0;
    std::map<EFieldClass, int> TakenByClass;
};

class FieldTableForgeryTest : public GameImportTest {
protected:
    // The players forged: a batter who played, the starter and one who sat
    // the game out, by side and index in the file.
    struct STarget {
        bool Home;
        std::size_t Index;
    };

    void SetUpGame() {
        played_ = PlayAndRewind();
        ASSERT_GT(played_.Id, 0);
        ASSERT_TRUE(ParseGameResultFile(played_.File, honest_));
        const auto find = [&](const std::function<bool(const CExportedGameLine&)>& wanted) {
            for (bool home : {false, true}) {
                const SExportedTeam& side = home ? honest_.Home : honest_.Away;
                for (std::size_t i = 0; i < side.Lines.size(); ++i)
                    if (wanted(side.Lines[i])) return STarget{home, i};
            }
            throw std::runtime_error("no such player");
        };
        targets_ = {find([](const CExportedGameLine& l) { return l.Batting.PlateAppearances > 0; }),
                    find([](const CExportedGameLine& l) { return l.Pitching.GamesStarted > 0; }),
                    find([](const CExportedGameLine& l) { return EmptyLine(l) && l.PlayerId > 0; })};
        // What the honest file gives the league.
        WriteFile(played_.Id, played_.File);
        ASSERT_TRUE(ImportGameResult(played_.Id, g_League.CurrentDay, false, view_));
        for (const STarget& t : targets_) {
            const int id = (t.Home ? honest_.Home : honest_.Away).Players[t.Index].PlayerId;
            honestPlayers_.push_back(g_Players[id - 1]->Body());
        }
        for (const SExportedTeam* side : {&honest_.Away, &honest_.Home}) {
            CTeam team;
            team.Load(side->Team.TeamNumber);
            honestTeams_.push_back(team.Record());
        }
        Rewind();
        before_ = LeagueFilesWithoutTheResult();
        for (const STarget& t : targets_) {
            const int id = (t.Home ? honest_.Home : honest_.Away).Players[t.Index].PlayerId;
            leaguePlayers_.push_back(g_Players[id - 1]->Body());
        }
        for (const SExportedTeam* side : {&honest_.Away, &honest_.Home}) {
            CTeam team;
            team.Load(side->Team.TeamNumber);
            leagueTeams_.push_back(team.Record());
        }
    }

    std::map<std::string, std::string> LeagueFilesWithoutTheResult() const {
        auto files = LeagueFiles();
        files.erase(GameResultFilePath(played_.Id));
        return files;
    }

    // Every forgery the table gives: each field, its first, middle and last
    // value, one step up, at its maximum and at 0.
    std::vector<SForgery> AllForgeries() const {
        std::vector<SForgery> all;
        const auto add = [&](bool team, int record, std::span<const SRecordField> table) {
            for (const SRecordField& field : table) {
                const std::size_t cells = (field.End - field.Begin) / field.Width;
                std::vector<std::size_t> picked = {0, cells / 2, cells - 1};
                picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
                for (std::size_t cell : picked)
                    for (int value = 0; value < 3; ++value)
                        all.push_back({team, record, &field, field.Begin + cell * field.Width, value});
            }
        };
        for (int t = 0; t < static_cast<int>(targets_.size()); ++t) add(false, t, PlayerFieldTable());
        for (int s = 0; s < 2; ++s) add(true, s, TeamFieldTable());
        return all;
    }

    // Writes the forged value; false when it is the honest one.
    static bool Forge(unsigned char* record, const SForgery& f) {
        unsigned char* at = record + f.Cell;
        unsigned char before[8];
        std::memcpy(before, at, f.Field->Width);
        if (f.Field->Width == 8) {
            double value = 0;
            std::memcpy(&value, at, 8);
            value = f.Value == 0 ? value + 1 : f.Value == 1 ? 1e300 : 0.0;
            std::memcpy(at, &value, 8);
        } else {
            std::uint64_t value = 0;
            std::memcpy(&value, at, f.Field->Width);
            const std::uint64_t most = f.Field->Width == 8 ? ~0ull : (1ull << (8 * f.Field->Width)) - 1;
            value = f.Value == 0 ? (value + 1) & most : f.Value == 1 ? most : 0;
            std::memcpy(at, &value, f.Field->Width);
        }
        return std::memcmp(before, at, f.Field->Width) != 0;
    }

    // Imports one forgery; records what happened and has the judge of the
    // field's class rule on a forgery taken.
    void Try(const SForgery& f, bool checkFiles, STally& tally) {
        SGameResultFile file = honest_;
        std::string who;
        unsigned char* record = nullptr;
        const CExportedGameLine* line = nullptr;
        const auto index = static_cast<std::size_t>(f.Record);
        if (f.Team) {
            SExportedTeam& side = f.Record == 0 ? file.Away : file.Home;
            record = reinterpret_cast<unsigned char*>(&side.Team);
            who = "team " + std::to_string(side.Team.TeamNumber);
        } else {
            const STarget& t = targets_[index];
            PlayerRecord& body = (t.Home ? file.Home : file.Away).Players[t.Index];
            record = reinterpret_cast<unsigned char*>(&body);
            line = &(t.Home ? honest_.Home : honest_.Away).Lines[t.Index];
            who = "player " + std::to_string(body.PlayerId);
        }
        if (!Forge(record, f)) return;
        ++tally.Tried;
        const std::string what = who + "'s " + f.Field->Name + " at byte " + std::to_string(f.Cell) + " (" +
                                 std::string(FieldClassName(f.Field->Class)) + ", value " +
                                 std::to_string(f.Value) + ")";
        WriteFile(played_.Id, FileBytes(file));
        view_.notices.clear();
        if (!ImportGameResult(played_.Id, g_League.CurrentDay, false, view_)) {
            ++tally.Refused;
            const std::string notice = view_.notices.empty() ? "" : view_.notices.back();
            // Every refusal names whom: a forged id the id it gives.
            EXPECT_TRUE(std::regex_search(notice, std::regex(R"((player|team) -?\d+)"))) << what << ": " << notice;
            if (checkFiles) {
                EXPECT_TRUE(LeagueFilesWithoutTheResult() == before_) << what;
            }
            return;
        }
        const auto bytes = [](const auto& value) { return reinterpret_cast<const unsigned char*>(&value); };
        SJudgedRecords records{};
        CTeam team;
        if (f.Team) {
            const SExportedTeam& honestSide = f.Record == 0 ? honest_.Away : honest_.Home;
            team.Load(honestSide.Team.TeamNumber);
            records = {bytes(leagueTeams_[index]), bytes(honestSide.Team), record, bytes(honestTeams_[index]),
                       bytes(team.Record())};
        } else {
            const STarget& t = targets_[index];
            const PlayerRecord& honestBody = (t.Home ? honest_.Home : honest_.Away).Players[t.Index];
            records = {bytes(leaguePlayers_[index]), bytes(honestBody), record, bytes(honestPlayers_[index]),
                       bytes(g_Players[honestBody.PlayerId - 1]->Body())};
        }
        const STakenForgery taken{f, records, honest_, file, line};
        if (taken.FieldEqual(records.LeagueAfter, records.HonestAfter)) ++tally.Unmoved;
        else ++tally.Taken;
        ++tally.TakenByClass[f.Field->Class];
        std::string why;
        EXPECT_TRUE(JudgeOf(f.Field->Class)(taken, why)) << what << " was taken: " << why;
        Rewind();
    }

    SPlayedGame played_;
    SGameResultFile honest_;
    std::vector<STarget> targets_;
    std::vector<PlayerRecord> honestPlayers_;
    std::vector<CTeamRecord> honestTeams_;
    std::vector<PlayerRecord> leaguePlayers_;  // before any import
    std::vector<CTeamRecord> leagueTeams_;
    std::map<std::string, std::string> before_;
};

void Report(const STally& tally, const char* run) {
    std::fprintf(stderr, "%s: %d forgeries tried, %d refused, %d taken with a change, %d taken changing nothing\n", run,
                 tally.Tried, tally.Refused, tally.Taken, tally.Unmoved);
    for (EFieldClass fieldClass :
         {EFieldClass::Derived, EFieldClass::Unchanged, EFieldClass::Outcome, EFieldClass::Rule, EFieldClass::Setting}) {
        const auto count = tally.TakenByClass.find(fieldClass);
        std::fprintf(stderr, "%s: %d taken of class %s\n", run, count == tally.TakenByClass.end() ? 0 : count->second,
                     std::string(FieldClassName(fieldClass)).c_str());
    }
}

// A seeded sample (VELK_FIELD_SEED picks another).
TEST_F(FieldTableForgeryTest, ASampleOfFieldsForgedAloneIsTakenOnlyWithinTheirClass) {
    if (!Loaded()) return;
    ASSERT_NO_FATAL_FAILURE(SetUpGame());
    std::vector<SForgery> all = AllForgeries();
    const char* seed = std::getenv("VELK_FIELD_SEED");
    std::mt19937 draw(seed ? static_cast<unsigned>(std::strtoul(seed, nullptr, 10)) : 88u);
    std::shuffle(all.begin(), all.end(), draw);
    constexpr std::size_t kSample = 200;
    constexpr std::size_t kFilesChecked = 5;
    STally tally;
    for (std::size_t i = 0; i < std::min(kSample, all.size()); ++i) Try(all[i], i < kFilesChecked, tally);
    Report(tally, "sample");
    EXPECT_GT(tally.Refused, 0);
}

TEST_F(FieldTableForgeryTest, DISABLED_EveryFieldForgedAloneIsTakenOnlyWithinItsClass) {
    if (!Loaded()) return;
    ASSERT_NO_FATAL_FAILURE(SetUpGame());
    STally tally;
    std::size_t n = 0;
    for (const SForgery& f : AllForgeries()) Try(f, n++ % 50 == 0, tally);
    Report(tally, "every field");
}

} // namespace
