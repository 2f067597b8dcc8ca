#pragma once
// A temporary program folder with an empty league folder "test.lg" as the
// open league, and helpers that write the league record and teams the shell
// reads. The globals the shell changes are put back afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/LeagueState.h"
#include "records/Sorting.h"
#include "records/SpecialEvents.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "support/Headless.h"
#include "support/MinimalLeague.h"
#include "support/TempLeagueFolder.h"

// One team's standing as the games-behind pass reads it.
struct TeamLine {
    int number;
    int wins;
    int losses;
    const char* name = nullptr;  // "Team <number>" when null
};

class ShellFixture : public TempLeagueTest {
protected:
    void SetUp() override {
        TempLeagueTest::SetUp();
        ResetLeagueState();
        g_League.Year = 2001;
        g_League.Month = 5;
        g_League.Day = 14;
        g_League.Weekday = 1;
        g_League.GamesPerTeam = 162;
    }
    void TearDown() override {
        display_.reset();
        ResetLeagueState();
        TempLeagueTest::TearDown();
    }

    std::string ProgramFolder() const { return ProgramDir(); }

    // The headless display with the built program folder's pictures and
    // fonts, while the league files stay in the temporary program folder.
    HeadlessDisplay& StartDisplay() {
        display_.emplace();
        g_ProgramDir = ProgramDir();
        return *display_;
    }

    // A league folder beside test.lg holding a small whole league named name.
    std::string MakeLeagueFolder(const std::string& folder, const std::string& name) {
        WriteMinimalLeague(ProgramPath(folder), name);
        return folder;
    }

    // Writes the team record with its record; games played = wins + losses.
    static void WriteTeam(const TeamLine& line, int subLeague = 0) {
        CTeam team;
        team.TeamNumber = static_cast<std::uint8_t>(line.number);
        CopyToFixedBuffer(line.name ? line.name : "Team " + std::to_string(line.number), team.Name);
        team.Wins = static_cast<std::uint8_t>(line.wins);
        team.Losses = static_cast<std::uint8_t>(line.losses);
        team.GamesPlayed = static_cast<std::uint8_t>(line.wins + line.losses);
        const int games = line.wins + line.losses;
        team.WinningPercentage = games ? static_cast<double>(line.wins) / games : 0.0;
        team.MagicNumber = 1000;
        team.SubLeague = static_cast<std::uint8_t>(subLeague);
        team.Save(line.number);
    }

    static std::unique_ptr<CTeam> ReadTeam(int n) {
        auto team = std::make_unique<CTeam>();
        team->Load(n);
        return team;
    }

    // Puts the teams into division d of sub-league s and writes them.
    static void AddDivision(int s, int d, const std::string& name, std::initializer_list<TeamLine> teams) {
        CSubLeague& sub = g_League.SubLeagues[s];
        CopyToFixedBuffer(name, sub.DivisionNames[d]);
        if (sub.DivisionCount < d + 1) sub.DivisionCount = static_cast<std::uint8_t>(d + 1);
        int slot = 0;
        for (const TeamLine& t : teams) {
            sub.DivisionTeams[d][slot++] = static_cast<std::uint8_t>(t.number);
            WriteTeam(t, s);
            if (sub.FirstTeam == 0 || t.number < sub.FirstTeam) sub.FirstTeam = static_cast<std::uint8_t>(t.number);
            if (t.number > sub.LastTeam) sub.LastTeam = static_cast<std::uint8_t>(t.number);
            if (t.number > g_League.TeamCount) g_League.TeamCount = static_cast<std::int16_t>(t.number);
        }
        if (g_League.SubLeagueCount < s + 1) g_League.SubLeagueCount = static_cast<std::int16_t>(s + 1);
    }

    static void NameSubLeague(int s, const std::string& name, const std::string& abbreviation) {
        CopyToFixedBuffer(name, g_League.SubLeagues[s].Name);
        CopyToFixedBuffer(abbreviation, g_League.SubLeagues[s].Abbreviation);
    }

private:
    std::optional<HeadlessDisplay> display_;
};
