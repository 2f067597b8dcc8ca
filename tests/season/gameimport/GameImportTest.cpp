// The import of a game another manager played: a game exported by one copy
// of the league imports into another copy to the same players, standings and
// schedule result; a tampered or damaged file is refused with a message and
// leaves every league file as it was; a game imports once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "season/gameimport/GameImportFixture.h"

namespace {

using namespace gameimport;

TEST_F(GameImportTest, AnExportedGameImportsToTheSamePlayersStandingsAndResult) {
    if (!Loaded()) return;
    const SPlayedGame played = PlayAndRewind();
    ASSERT_GT(played.Id, 0);
    ASSERT_FALSE(played.File.empty());
    WriteFile(played.Id, played.File);
    view_.notices.clear();
    ASSERT_TRUE(ImportGameResult(played.Id, g_League.CurrentDay, true, view_)) << view_.notices.back();
    EXPECT_EQ(view_.notices, std::vector<std::string>{"Import complete !|"});

    for (const auto& [id, bytes] : played.Bodies) {
        const PlayerRecord& body = g_Players[id - 1]->Body();
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&body), sizeof body), bytes) << "player " << id;
    }
    for (int side = 0; side < 2; ++side) {
        CTeam team;
        team.Load(side == 0 ? played.Away : played.Home);
        const CTeamRecord& want = played.Teams[side];
        EXPECT_EQ(team.Wins, want.Wins);
        EXPECT_EQ(team.Losses, want.Losses);
        EXPECT_EQ(team.GamesPlayed, want.GamesPlayed);
        EXPECT_EQ(team.Streak, want.Streak);
        EXPECT_EQ(team.NextStarter, want.NextStarter);
        EXPECT_EQ(0, std::memcmp(team.LastTen, want.LastTen, sizeof want.LastTen));
        EXPECT_EQ(0, std::memcmp(&team.Batting, &want.Batting, sizeof want.Batting));
        EXPECT_EQ(0, std::memcmp(&team.Pitching, &want.Pitching, sizeof want.Pitching));
        // The money the game booked, its random draws the file's.
        EXPECT_EQ(team.PlayerExpenses, want.PlayerExpenses);
        EXPECT_EQ(team.MerchandisingRevenue, want.MerchandisingRevenue);
        EXPECT_EQ(team.BroadcastingRevenue, want.BroadcastingRevenue);
        EXPECT_EQ(team.AttendanceRevenue, want.AttendanceRevenue);
    }
    CScheduleDay day;
    day.Load(g_League.CurrentDay);
    const CGameSlot& slot = day.Games[played.Slot];
    const CGameSlot& want = played.Result;
    EXPECT_EQ(slot.Played, 1);
    EXPECT_EQ(slot.HomeRuns, want.HomeRuns);
    EXPECT_EQ(slot.AwayRuns, want.AwayRuns);
    EXPECT_EQ(slot.Innings, want.Innings);
    EXPECT_EQ(slot.WinningPitcher, want.WinningPitcher);
    EXPECT_EQ(slot.LosingPitcher, want.LosingPitcher);

    // On disk as one step: the league reopened holds the game.
    const auto before = played.Bodies.begin()->first;
    ResetLeagueState();
    g_League.Load();
    g_League.LoadPlayers();
    const PlayerRecord& body = g_Players[before - 1]->Body();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&body), sizeof body), played.Bodies.at(before));
}

// Real games hold what no hand-made file does (pinch runners without a
// plate appearance, pitchers' thirds, players substituted, injuries, walk-off
// innings): every game of a few days is played here with its export, the
// day is taken back, and each file then imports, its players byte for byte
// as the game left them.
TEST_F(GameImportTest, EveryExportedGameOfSeveralDaysImports) {
    if (!Loaded()) return;
    constexpr int kDays = 3;
    int imported = 0;
    for (int d = 0; d < kDays; ++d) {
        std::vector<SPlayedGame> games;
        for (const int slot : GameSlotsOfToday()) games.push_back(PlaySlot(slot));
        Rewind();
        for (std::size_t g = 0; g < games.size(); ++g) {
            const SPlayedGame& played = games[g];
            ASSERT_FALSE(played.File.empty()) << "day " << g_League.CurrentDay << " game " << played.Id;
            WriteFile(played.Id, played.File);
            view_.notices.clear();
            ASSERT_TRUE(ImportGameResult(played.Id, g_League.CurrentDay, false, view_))
                << "day " << g_League.CurrentDay << " game " << played.Id << ": "
                << (view_.notices.empty() ? "" : view_.notices.back());
            ++imported;
            // The last game of the day ends it, and the end of the day moves
            // the players on.
            if (g + 1 == games.size()) continue;
            for (const auto& [id, bytes] : played.Bodies) {
                const PlayerRecord& body = g_Players[id - 1]->Body();
                EXPECT_EQ(std::string(reinterpret_cast<const char*>(&body), sizeof body), bytes) << "player " << id;
            }
        }
        KeepAsRewindPoint();
    }
    EXPECT_GT(imported, kDays);
}

TEST_F(GameImportTest, MissingFileIsNamedAndChangesNothing) {
    if (!Loaded()) return;
    const auto files = LeagueFiles();
    EXPECT_FALSE(ImportGameResult(4242, g_League.CurrentDay, true, view_));
    EXPECT_EQ(view_.notices, std::vector<std::string>{"File not found :|" + GameResultFilePath(4242)});
    EXPECT_EQ(LeagueFiles(), files);
}

// One tampered file a row: each is refused, naming the file, and the league
// folder stays byte for byte as it was.
struct STamper {
    const char* Name;
    std::function<void(std::string&, const SPlayedGame&)> Change;
};

template <typename T>
void Poke(std::string& bytes, std::size_t at, T value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
}
template <typename T>
T Peek(const std::string& bytes, std::size_t at) {
    T value{};
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

constexpr std::size_t kFirstBody = sizeof(CTeamRecord) + 4;

TEST_F(GameImportTest, TamperedFilesAreRefusedAndChangeNothing) {
    if (!Loaded()) return;
    const SPlayedGame played = PlayAndRewind();
    ASSERT_GT(played.Id, 0);
    const auto awayCount = Peek<std::int32_t>(played.File, sizeof(CTeamRecord));
    ASSERT_GT(awayCount, 1);
    const std::size_t homeBlock = kFirstBody + static_cast<std::size_t>(awayCount) * (sizeof(PlayerRecord) + 128);
    const std::size_t homeFirstBody = homeBlock + kFirstBody;
    const std::vector<STamper> tampers = {
        {"short", [](std::string& b, const SPlayedGame&) { b.pop_back(); }},
        {"long", [](std::string& b, const SPlayedGame&) { b.push_back('\0'); }},
        {"count beyond the file", [](std::string& b, const SPlayedGame&) { Poke<std::int32_t>(b, sizeof(CTeamRecord), 250); }},
        {"wrong teams",
         [](std::string& b, const SPlayedGame& g) {
             Poke<std::uint8_t>(b, offsetof(CTeamRecord, TeamNumber), static_cast<std::uint8_t>(g.Home));
         }},
        {"players swapped between the teams",
         [&](std::string& b, const SPlayedGame&) {
             const std::string away = b.substr(kFirstBody, sizeof(PlayerRecord));
             b.replace(kFirstBody, sizeof(PlayerRecord), b, homeFirstBody, sizeof(PlayerRecord));
             b.replace(homeFirstBody, sizeof(PlayerRecord), away);
             const auto homeCount = Peek<std::int32_t>(b, homeBlock + sizeof(CTeamRecord));
             const std::size_t awayLine = kFirstBody + static_cast<std::size_t>(awayCount) * sizeof(PlayerRecord);
             const std::size_t homeLine = homeFirstBody + static_cast<std::size_t>(homeCount) * sizeof(PlayerRecord);
             const auto awayId = Peek<std::int32_t>(b, awayLine + 112);
             Poke<std::int32_t>(b, awayLine + 112, Peek<std::int32_t>(b, homeLine + 112));
             Poke<std::int32_t>(b, homeLine + 112, awayId);
         }},
        {"id out of range",
         [](std::string& b, const SPlayedGame&) {
             Poke<std::int16_t>(b, kFirstBody + offsetof(PlayerRecord, PlayerId), std::int16_t{30000});
         }},
        {"game log count beyond its log",
         [](std::string& b, const SPlayedGame&) {
             Poke<std::int32_t>(b, kFirstBody + offsetof(PlayerRecord, BattingGameLogCount), 100000);
         }},
        {"injury cause out of range",
         [&](std::string& b, const SPlayedGame&) {
             const std::size_t firstLine = kFirstBody + static_cast<std::size_t>(awayCount) * sizeof(PlayerRecord);
             Poke<std::int32_t>(b, firstLine + 116, 8);
         }},
        {"winning pitcher of no team",
         [](std::string& b, const SPlayedGame&) { Poke<std::int32_t>(b, b.size() - 24 + 8, 1); }},
        // Only what one game can add is taken: the result decides the
        // standings, and no count grows past one game or shrinks.
        {"team at 255-255",
         [](std::string& b, const SPlayedGame&) {
             Poke<std::uint8_t>(b, offsetof(CTeamRecord, Wins), 255);
             Poke<std::uint8_t>(b, offsetof(CTeamRecord, Losses), 255);
         }},
        {"a win more",
         [](std::string& b, const SPlayedGame&) {
             Poke<std::uint8_t>(b, offsetof(CTeamRecord, Wins),
                                static_cast<std::uint8_t>(Peek<std::uint8_t>(b, offsetof(CTeamRecord, Wins)) + 1));
         }},
        {"the other team won",
         [](std::string& b, const SPlayedGame&) {
             const auto home = Peek<std::int32_t>(b, b.size() - 24);
             Poke<std::int32_t>(b, b.size() - 24, Peek<std::int32_t>(b, b.size() - 20));
             Poke<std::int32_t>(b, b.size() - 20, home);
         }},
        {"a run more in the team totals",
         [](std::string& b, const SPlayedGame&) {
             const std::size_t at = offsetof(CTeamRecord, Batting) + offsetof(CTeamBatting, Runs);
             Poke<std::uint16_t>(b, at, static_cast<std::uint16_t>(Peek<std::uint16_t>(b, at) + 1));
         }},
        {"a player at 65,535 AB and H",
         [](std::string& b, const SPlayedGame&) {
             Poke<std::uint16_t>(b, kFirstBody + offsetof(PlayerRecord, SeasonBatting) + offsetof(BattingLine, AtBats),
                                 std::uint16_t{65535});
             Poke<std::uint16_t>(b, kFirstBody + offsetof(PlayerRecord, SeasonBatting) + offsetof(BattingLine, Hits),
                                 std::uint16_t{65535});
         }},
        {"a pitcher with 255 wins",
         [](std::string& b, const SPlayedGame&) {
             Poke<std::uint8_t>(b, kFirstBody + offsetof(PlayerRecord, SeasonPitching) + offsetof(PitchingLine, Wins),
                                255);
         }},
        {"two wins in a month",
         [](std::string& b, const SPlayedGame&) {
             Poke<std::uint8_t>(b, kFirstBody + offsetof(PlayerRecord, MonthPitching) + offsetof(SplitPitchingLine, Wins),
                                2);
         }},
        {"a hitting streak of 40 more games",
         [](std::string& b, const SPlayedGame&) {
             Poke<std::uint8_t>(b, kFirstBody + offsetof(PlayerRecord, CurrentHittingStreak), 40);
         }},
    };
    // Every refusal leaves the league as it is; only the result file is
    // written anew for each case.
    const auto leagueFiles = [&] {
        auto files = LeagueFiles();
        files.erase(GameResultFilePath(played.Id));
        return files;
    };
    WriteFile(played.Id, played.File);
    const auto files = leagueFiles();
    for (const STamper& tamper : tampers) {
        std::string bytes = played.File;
        tamper.Change(bytes, played);
        WriteFile(played.Id, bytes);
        view_.notices.clear();
        EXPECT_FALSE(ImportGameResult(played.Id, g_League.CurrentDay, true, view_)) << tamper.Name;
        ASSERT_EQ(view_.notices.size(), 1u) << tamper.Name;
        EXPECT_TRUE(IsRefusal(view_.notices[0], played.Id)) << tamper.Name << ": " << view_.notices[0];
        EXPECT_TRUE(leagueFiles() == files) << tamper.Name;
    }

    // A count below the league's own is refused too: the league's player
    // has more at-bats than the file gives him, so the copy is out of step.
    {
        WriteFile(played.Id, played.File);
        const int id = played.Bodies.begin()->first;
        PlayerRecord& own = g_Players[id - 1]->Body();
        const PlayerRecord kept = own;
        own.SeasonBatting.AtBats = static_cast<std::uint16_t>(own.SeasonBatting.AtBats + 100);
        view_.notices.clear();
        EXPECT_FALSE(ImportGameResult(played.Id, g_League.CurrentDay, true, view_));
        ASSERT_EQ(view_.notices.size(), 1u);
        const auto& awaySlots = played.Teams[0].PlayerSlots;
        const int team = std::find(std::begin(awaySlots), std::end(awaySlots), id) != std::end(awaySlots) ? played.Away
                                                                                                         : played.Home;
        EXPECT_NE(view_.notices[0].find(OutOfStepWords(team, EOutOfStep::PlayerGames, id)), std::string::npos)
            << view_.notices[0];
        EXPECT_TRUE(leagueFiles() == files);
        own = kept;
    }

    // The untouched file imports once; a second import is refused.
    WriteFile(played.Id, played.File);
    ASSERT_TRUE(ImportGameResult(played.Id, g_League.CurrentDay, false, view_));
    const auto imported = LeagueFiles();
    view_.notices.clear();
    EXPECT_FALSE(ImportGameResult(played.Id, g_League.CurrentDay, false, view_));
    ASSERT_EQ(view_.notices.size(), 1u);
    EXPECT_NE(view_.notices[0].find("the game has already been played"), std::string::npos);
    EXPECT_TRUE(LeagueFiles() == imported);
}

} // namespace

namespace {

struct SForgery {
    const char* Name;
    std::function<void(SGameResultFile&)> Forge;
    std::string Refusal;  // what the notice says is wrong
    // What the league holds before the import, for a player the file changes.
    std::function<void(SGameResultFile&, PlayerRecord& own)> League = nullptr;  // for the first unhurt home player
};

} // namespace

// Files that keep every count within one game's plays but are not the game
// they claim: each is refused, naming the file and what is wrong, and the
// league folder stays byte for byte as it was.
TEST_F(GameImportTest, ForgedGamesAreRefusedByName) {
    if (!Loaded()) return;
    const SPlayedGame played = PlayAndRewind();
    ASSERT_GT(played.Id, 0);
    SGameResultFile honest;
    ASSERT_TRUE(ParseGameResultFile(played.File, honest));
    ASSERT_EQ(FileBytes(honest), played.File);
    const std::vector<SForgery> forgeries = {
        {"season counts beyond the game line",
         [](SGameResultFile& f) {
             BattingLine& line = Batter(f).Body.SeasonBatting;
             AddTo(line.AtBats, 100);
             AddTo(line.Hits, 100);
             AddTo(line.HomeRuns, 100);
             AddTo(line.RunsBattedIn, 100);
         },
         ") differ."},
        {"season hits short of the game line",
         [](SGameResultFile& f) {
             SFilePlayer p = FindPlayer(f, [](const CExportedGameLine& l) { return l.Batting.Hits > 0; });
             AddTo(p.Body.SeasonBatting.Hits, -1);
         },
         ") differ."},
        {"a season inning more than the winning pitcher's game line",
         [](SGameResultFile& f) { AddTo(Pitcher(f, f.Trailer.WinningPitcherId).Body.SeasonPitching.Innings, 1); },
         ") differ."},
        {"a hundred more AB, H, HR and RBI on both lines",
         [](SGameResultFile& f) {
             SFilePlayer p = Batter(f);
             constexpr int n = 100;
             {
                 AddTo(p.Line.Batting.PlateAppearances, n);
                 AddTo(p.Line.Batting.AtBats, n);
                 AddTo(p.Line.Batting.Hits, n);
                 AddTo(p.Line.Batting.HomeRuns, n);
                 AddTo(p.Line.Batting.RunsBattedIn, n);
                 AddTo(p.Line.Batting.TotalBases, 4 * n);
                 AddTo(p.Body.SeasonBatting.PlateAppearances, n);
                 AddTo(p.Body.SeasonBatting.AtBats, n);
                 AddTo(p.Body.SeasonBatting.Hits, n);
                 AddTo(p.Body.SeasonBatting.HomeRuns, n);
                 AddTo(p.Body.SeasonBatting.RunsBattedIn, n);
                 AddTo(p.Body.SeasonBatting.TotalBases, 4 * n);
             }
         },
         "'s game lines have more plate appearances than the game"},
        {"a game line of 60 H, 40 HR and 90 RBI in his plate appearances",
         [](SGameResultFile& f) {
             SplitBattingLine& l = Batter(f).Line.Batting;
             const SplitBattingLine kept = l;
             l = SplitBattingLine{};
             l.PlateAppearances = kept.PlateAppearances;
             l.AtBats = kept.AtBats;
             l.Hits = 60;
             l.HomeRuns = 40;
             l.RunsBattedIn = 90;
             l.TotalBases = 60 + 3 * 40;
         },
         "'s game line is impossible: more hits than at bats"},
        {"more home runs than hits",
         [](SGameResultFile& f) {
             SplitBattingLine& l = Batter(f).Line.Batting;
             l.HomeRuns = static_cast<std::uint8_t>(l.Hits + 1);
             l.TotalBases = static_cast<std::uint16_t>(l.Hits + l.Doubles + 2 * l.Triples + 3 * l.HomeRuns);
         },
         "'s game line is impossible: more extra-base hits than hits"},
        {"a run the score does not have",
         [](SGameResultFile& f) {
             SFilePlayer p = Batter(f);
             AddTo(p.Line.Batting.Runs, 1);
             AddTo(p.Body.SeasonBatting.Runs, 1);
         },
         "do not add up to the score"},
        {"a hundred more hits in both teams' totals",
         [](SGameResultFile& f) {
             AddTo(f.Away.Team.Batting.Hits, 100);
             AddTo(f.Home.Team.Batting.Hits, 100);
         },
         "the team's games differ."},
        {"an inning more for the winning pitcher",
         [](SGameResultFile& f) {
             SFilePlayer p = Pitcher(f, f.Trailer.WinningPitcherId);
             AddTo(p.Line.Pitching.Innings, 1);
             AddTo(p.Body.SeasonPitching.Innings, 1);
         },
         "innings pitched do not add up"},
        {"a win for the losing pitcher too",
         [](SGameResultFile& f) {
             SFilePlayer p = Pitcher(f, f.Trailer.LosingPitcherId);
             AddTo(p.Line.Pitching.Wins, 1);
             AddTo(p.Body.SeasonPitching.Wins, 1);
         },
         "its decisions do not fit the result"},
        {"a save for the losing pitcher",
         [](SGameResultFile& f) {
             SFilePlayer p = Pitcher(f, f.Trailer.LosingPitcherId);
             AddTo(p.Line.Pitching.Saves, 1);
             AddTo(p.Body.SeasonPitching.Saves, 1);
         },
         "its decisions do not fit the result"},
        {"a player out injured who is hurt again in the game",
         [](SGameResultFile& f) {
             SFilePlayer p = Unhurt(f);
             p.Line.InjuredInGame = 1;
             p.Body.InjuryDays = 1;
             p.Body.InjuryType = 1;
         },
         // A line with the injury flag alone shows no part in the game.
         "it heals player",
         [](SGameResultFile&, PlayerRecord& own) {
             own.InjuryDays = 60;
             own.InjuryType = 1;
             own.PlayingHurt = 0;
         }},
    };
    const auto leagueFiles = [&] {
        auto files = LeagueFiles();
        files.erase(GameResultFilePath(played.Id));
        return files;
    };
    WriteFile(played.Id, played.File);
    const auto files = leagueFiles();
    for (const SForgery& forgery : forgeries) {
        SGameResultFile file = honest;
        // The league's change is to the player the forgery picks, before it
        // marks his line.
        const int unhurt = Unhurt(file).Line.PlayerId;
        forgery.Forge(file);
        std::optional<PlayerRecord> kept;
        PlayerRecord* own = nullptr;
        if (forgery.League) {
            own = &g_Players[unhurt - 1]->Body();
            kept = *own;
            forgery.League(file, *own);
        }
        WriteFile(played.Id, FileBytes(file));
        view_.notices.clear();
        EXPECT_FALSE(ImportGameResult(played.Id, g_League.CurrentDay, true, view_)) << forgery.Name;
        ASSERT_EQ(view_.notices.size(), 1u) << forgery.Name;
        const std::string& notice = view_.notices[0];
        // A record that is not the league's plus the game is a copy out of
        // step (or a forgery no reading tells from one): named so too.
        const bool outOfStep = forgery.Refusal.ends_with(" differ.");
        EXPECT_TRUE(outOfStep ? notice.find(kOutOfStep) != std::string::npos
                              : notice.rfind("Invalid file !|" + GameResultFilePath(played.Id) + ": ", 0) == 0)
            << forgery.Name << ": " << notice;
        EXPECT_NE(notice.find(forgery.Refusal), std::string::npos) << forgery.Name << ": " << notice;
        if (own) *own = *kept;
        EXPECT_TRUE(leagueFiles() == files) << forgery.Name;
    }
    // The honest file still imports after them all.
    WriteFile(played.Id, played.File);
    EXPECT_TRUE(ImportGameResult(played.Id, g_League.CurrentDay, false, view_));
}
