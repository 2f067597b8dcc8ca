// The honest exports of whole runs of days import: every game of a day is
// played here with its export, the day is taken back, and each file then
// imports into the league as it was before that game, its players byte for
// byte as the game left them. The postseason of a league runs in the test
// suite (a league whose regular season ends after its first day, so that
// its postseason comes at once); whole seasons of several seeds with their
// postseasons are a run by hand (DISABLED_, --gtest_also_run_disabled_tests,
// VELK_IMPORT_SEEDS="1 2 3"; about 2.5 minutes a seed in an optimised build
// with TMPDIR on a memory file system, one process a seed in parallel).
// VELK_IMPORT_KEEP_GOING=1 plays a refused game's day here and goes on, to
// find every refused game of a run; VELK_IMPORT_REFUSED=<folder> keeps their
// files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "season/gameimport/GameImportFixture.h"
#include "season/gameimport/ImportedSplits.h"

namespace {

using namespace gameimport;

class GameImportRunTest : public GameImportTest {
protected:
    // Plays today's games with their exports, takes the day back and imports
    // each file; a day without a league game is simulated. False (with the
    // failure reported) when a file is refused.
    bool ImportToday() {
        // The manager who plays the game opens the league from its files.
        Reload();
        std::vector<SPlayedGame> games;
        for (const int slot : GameSlotsOfToday()) games.push_back(PlaySlot(slot));
        if (games.empty()) {
            CDaySimulation(view_).SimulateDay();
            KeepDay();
            return true;
        }
        Rewind();
        for (std::size_t g = 0; g < games.size(); ++g) {
            const SPlayedGame& played = games[g];
            const bool postseason = g_League.InPostseason != 0;
            const int today = g_League.CurrentDay;
            const std::string where = "day " + std::to_string(g_League.CurrentDay) + " game " +
                                      std::to_string(played.Id) + (postseason ? " (postseason)" : "");
            if (played.File.empty()) {
                ADD_FAILURE() << where << ": no export";
                return false;
            }
            WriteFile(played.Id, played.File);
            MeasureNearness(played.File);
            const SOutcomeTally outcomes = OutcomesOf(played.File);
            tally_.Injuries += outcomes.Injuries;
            tally_.Collapses += outcomes.Collapses;
            view_.notices.clear();
            if (!ImportGameResult(played.Id, g_League.CurrentDay, false, view_)) {
                const std::string notice = view_.notices.empty() ? "" : view_.notices.back();
                std::fprintf(stderr, "%s: %s\n", where.c_str(), notice.c_str());
                PrintPitchers(played.File);
                ADD_FAILURE() << where << ": " << notice;
                if (!keepGoing_) return false;
                // The run goes on past the refusal: the day is played here.
                ++refused_;
                KeepRefused(played, where);
                Rewind();
                CDaySimulation(view_).SimulateDay();
                KeepDay();
                return true;
            }
            ++imported_;
            tally_.InjuriesTaken += outcomes.Injuries;
            tally_.CollapsesTaken += outcomes.Collapses;
            // (The last game of the regular season may set up the postseason.)
            if (postseason) ++postseason_;
            // The slot holds the game's result; only a game played here was
            // started here.
            CScheduleDay day;
            day.Load(today);
            CGameSlot result = day.Games[played.Slot];
            result.Started = played.Result.Started;
            EXPECT_EQ(FirstDifference(result, played.Result), -1) << where << " result";
            // The last game of the day ends it, and the end of the day moves
            // the players and the teams on.
            if (g + 1 == games.size()) continue;
            for (const auto& [id, bytes] : played.Bodies) {
                const PlayerRecord& body = g_Players[id - 1]->Body();
                EXPECT_EQ(FirstDifference(std::string(reinterpret_cast<const char*>(&body), sizeof body), bytes), -1)
                    << where << " player " << id;
            }
            for (int side = 0; side < 2; ++side) {
                CTeam team;
                team.Load(side == 0 ? played.Away : played.Home);
                EXPECT_EQ(FirstDifference(WithoutWhatIsBesideTheGame(team.Record()),
                                          WithoutWhatIsBesideTheGame(played.Teams[side])),
                          -1)
                    << where << " team " << int{team.TeamNumber};
            }
        }
        KeepDay();
        return true;
    }

    // The day's league becomes the rewind point without the day's result
    // files: a season of them (2 MB a game) would be copied with the league
    // at every day.
    void KeepDay() {
        std::error_code none;  // no export yet, no folder
        for (const auto& entry : fs::directory_iterator(fs::path(GameResultFilePath(1)).parent_path(), none))
            fs::remove(entry.path());
        KeepAsRewindPoint();
    }

    // A refused file, kept in VELK_IMPORT_REFUSED (a folder) when it is set,
    // for the one who looks into it.
    static void KeepRefused(const SPlayedGame& played, const std::string& where) {
        const char* folder = std::getenv("VELK_IMPORT_REFUSED");
        if (!folder) return;
        std::string name = where;
        for (char& c : name)
            if (c == ' ' || c == '(' || c == ')') c = '_';
        fs::create_directories(folder);
        std::ofstream((fs::path(folder) / (name + ".EXP")).string(), std::ios::binary) << played.File;
    }

    // The pitchers' game lines of a refused file, for the one who looks into it.
    static void PrintPitchers(const std::string& bytes) {
        SGameResultFile file;
        if (!ParseGameResultFile(bytes, file)) return;
        std::fprintf(stderr, "score %d-%d, %d innings, W %d L %d\n", file.Trailer.AwayRuns, file.Trailer.HomeRuns,
                     file.Trailer.InningsPlayed, file.Trailer.WinningPitcherId, file.Trailer.LosingPitcherId);
        for (const SExportedTeam* side : {&file.Away, &file.Home})
            for (const CExportedGameLine& line : side->Lines) {
                const SplitPitchingLine& p = line.Pitching;
                if (p.Games || p.BattersFaced || p.Innings || p.Thirds || p.Wins || p.Losses || p.Saves)
                    std::fprintf(stderr, "%s %d: G %d GS %d BF %d IP %d.%d W %d L %d S %d\n",
                                 side == &file.Away ? "away" : "home", line.PlayerId, p.Games, p.GamesStarted,
                                 p.BattersFaced, p.Innings, p.Thirds, p.Wins, p.Losses, p.Saves);
            }
    }

    // How near an honest game comes to the bounds of its pitches and its
    // close-and-late plate appearances (season/gameimport/ImportedSplits.h), measured
    // against the league before the game: the least room left at each end.
    struct SNearness {
        int AboveLeast = 1 << 30, BelowMost = 1 << 30, BelowMostCloseLate = 1 << 30;
        int MostPitches = 0, BattersFacedThen = 0;
        double MostPerBatter = 0;  // pitches a batter faced, for 10 or more
        int PitcherGames = 0;
    };
    void MeasureNearness(const std::string& bytes) {
        SGameResultFile file;
        if (!ParseGameResultFile(bytes, file)) return;
        for (const SExportedTeam* side : {&file.Away, &file.Home}) {
            int appearances = 0;
            for (const CExportedGameLine& line : side->Lines) appearances += line.Batting.PlateAppearances;
            const int mostLate = MostCloseLatePlateAppearances(file.Trailer.InningsPlayed, appearances);
            for (std::size_t i = 0; i < side->Lines.size() && i < side->Players.size(); ++i) {
                const PlayerRecord& body = side->Players[i];
                if (body.PlayerId < 1 || body.PlayerId > g_Players.GetSize()) continue;
                const PlayerRecord& own = g_Players[body.PlayerId - 1]->Body();
                const SplitPitchingLine& p = side->Lines[i].Pitching;
                if (g_League.InPostseason == 0) {
                    const int late = static_cast<std::uint16_t>(body.CloseLateBatting.PlateAppearances -
                                                                own.CloseLateBatting.PlateAppearances);
                    nearness_.BelowMostCloseLate = std::min(nearness_.BelowMostCloseLate, mostLate - late);
                }
                const bool started =
                    p.GamesStarted > 0 || body.ThisWeekPitching.GamesStarted != own.ThisWeekPitching.GamesStarted;
                if (p.BattersFaced == 0 && p.Games == 0 && p.Innings == 0 && p.Thirds == 0 && !started) continue;
                ++nearness_.PitcherGames;
                const int pitches = body.PitchesToday;
                nearness_.AboveLeast = std::min(nearness_.AboveLeast, pitches - LeastPitchesInGame(p, started));
                nearness_.BelowMost = std::min(nearness_.BelowMost, MostPitchesInGame(p) - pitches);
                if (pitches > nearness_.MostPitches) {
                    nearness_.MostPitches = pitches;
                    nearness_.BattersFacedThen = p.BattersFaced;
                }
                if (p.BattersFaced >= 10)
                    nearness_.MostPerBatter = std::max(nearness_.MostPerBatter, static_cast<double>(pitches) / p.BattersFaced);
            }
        }
    }

    void Reload() {
        book_.reset();
        ResetLeagueState();
        g_League.Load();
        g_League.LoadPlayers();
        book_.emplace();
    }

    // The offset of the first byte that differs, -1 when none does.
    static long FirstDifference(const std::string& got, const std::string& want) {
        const auto [a, b] = std::mismatch(got.begin(), got.end(), want.begin(), want.end());
        return a == got.end() && b == want.end() ? -1 : static_cast<long>(a - got.begin());
    }
    template <typename Record>
    static long FirstDifference(const Record& got, const Record& want) {
        return FirstDifference(std::string(reinterpret_cast<const char*>(&got), sizeof got),
                               std::string(reinterpret_cast<const char*>(&want), sizeof want));
    }

    // A team without what a game played here books beside the game: the
    // dates of the team's news it writes.
    static CTeamRecord WithoutWhatIsBesideTheGame(CTeamRecord team) {
        team.LastInjuryNewsDay = team.LastNewsDay = team.LastTransactionDay = team.LastDevelopmentNewsDay = 0;
        return team;
    }

    // The league games of the schedule from today to the season's end.
    static int GamesScheduledFromToday() {
        int games = 0;
        for (int d = g_League.CurrentDay; d <= kDaysPerYear; ++d) {
            CScheduleDay day;
            day.Load(d);
            for (const CGameSlot& slot : day.Games) games += slot.GameId > 0 && slot.GameId != GAME_KEY_ALL_STAR;
        }
        return games;
    }

    SNearness nearness_;
    int imported_ = 0;
    // The in-game injuries and collapses of ratings the games bring, and
    // how many of them came with a game the import took.
    struct SOutcomeTally {
        int Injuries = 0, InjuriesTaken = 0;
        int Collapses = 0, CollapsesTaken = 0;
    };
    // The file's injuries of the game, and the collapses among them: a
    // season-ending one with talents, durations or rate lines by side other
    // than the league's before the game.
    static SOutcomeTally OutcomesOf(const std::string& bytes) {
        SOutcomeTally found;
        SGameResultFile file;
        if (!ParseGameResultFile(bytes, file)) return found;
        for (const SExportedTeam* side : {&file.Away, &file.Home})
            for (std::size_t i = 0; i < side->Lines.size() && i < side->Players.size(); ++i) {
                if (side->Lines[i].InjuredInGame == 0) continue;
                ++found.Injuries;
                const PlayerRecord& body = side->Players[i];
                if (body.PlayerId < 1 || body.PlayerId > g_Players.GetSize()) continue;
                const PlayerRecord& before = g_Players[body.PlayerId - 1]->Body();
                const auto differs = [&](std::size_t begin, std::size_t end) {
                    return std::memcmp(reinterpret_cast<const char*>(&body) + begin,
                                       reinterpret_cast<const char*>(&before) + begin, end - begin) != 0;
                };
                if (body.InjuryDays == kInjuryOutForSeason &&
                    (differs(offsetof(PlayerRecord, TrueBattingTalent), offsetof(PlayerRecord, Unused1998)) ||
                     differs(offsetof(PlayerRecord, TruePitchingTalent), offsetof(PlayerRecord, PitchingTalent)) ||
                     differs(offsetof(PlayerRecord, DurationAsStarter), offsetof(PlayerRecord, GroundballPct)) ||
                     differs(offsetof(PlayerRecord, BattingRatesVsLeft), offsetof(PlayerRecord, PostseasonBatting)) ||
                     differs(offsetof(PlayerRecord, PitchingRatesVsLeft), offsetof(PlayerRecord, PostseasonPitching))))
                    ++found.Collapses;
            }
        return found;
    }
    SOutcomeTally tally_;
    int postseason_ = 0;
    int refused_ = 0;
    bool keepGoing_ = false;  // a refused game's day is played here, and the run goes on
};

// Every postseason game imports, the complete-game shutouts the game counts
// only in the postseason lines included.
TEST_F(GameImportRunTest, EveryGameOfAPostseasonImports) {
    if (!Loaded()) return;
    EndRegularSeasonAfterToday();
    ASSERT_TRUE(CommitLeague());
    KeepAsRewindPoint();
    constexpr int kMostDays = 60;
    for (int d = 0; d < kMostDays && !g_League.SeasonOver; ++d) ASSERT_TRUE(ImportToday());
    EXPECT_TRUE(g_League.SeasonOver);
    EXPECT_GT(postseason_, 10);
}

// Whole seasons of the seeds in VELK_IMPORT_SEEDS, postseasons included.
TEST_F(GameImportRunTest, DISABLED_EveryGameOfWholeSeasonsImports) {
    if (!Loaded()) return;
    const char* seeds = std::getenv("VELK_IMPORT_SEEDS");
    std::istringstream list(seeds ? seeds : "1");
    const std::string opening = (fs::path(ProgramDir()) / "opening").string();
    fs::copy(LeagueFolderPath(), opening, fs::copy_options::recursive);
    // VELK_IMPORT_KEEP_GOING=1 finds every refused game of a run, not the first.
    keepGoing_ = std::getenv("VELK_IMPORT_KEEP_GOING") != nullptr;
    unsigned seed = 0;
    while (list >> seed) {
        // Each seed starts from the league's opening day.
        fs::remove_all(backup_);
        fs::copy(opening, backup_, fs::copy_options::recursive);
        Rewind();
        imported_ = postseason_ = refused_ = 0;
        const int scheduled = GamesScheduledFromToday();
        plat::SeedRandom(seed);
        for (int d = 0; d < kDaysPerYear && !g_League.SeasonOver; ++d)
        {
            if (!ImportToday()) break;
            // A run of several minutes tells how far it got.
            if (d % 20 == 0) std::fprintf(stderr, "seed %u: day %d, %d games imported\n", seed, g_League.CurrentDay, imported_);
        }
        std::fprintf(stderr,
                     "seed %u: %d games imported, %d of them in the postseason (%d scheduled in the regular season), "
                     "%d refused, season over: %d\n",
                     seed, imported_, postseason_, scheduled, refused_, g_League.SeasonOver);
        std::fprintf(stderr,
                     "seed %u: %d pitcher games; pitches at least %d above the least, at least %d below the most; "
                     "most pitches %d (%d batters faced), most %.2f a batter (10 or more faced); close-and-late "
                     "plate appearances at least %d below the most\n",
                     seed, nearness_.PitcherGames, nearness_.AboveLeast, nearness_.BelowMost, nearness_.MostPitches,
                     nearness_.BattersFacedThen, nearness_.MostPerBatter, nearness_.BelowMostCloseLate);
        std::fprintf(stderr, "seed %u: %d in-game injuries, %d of them imported; %d collapses, %d of them imported\n",
                     seed, tally_.Injuries, tally_.InjuriesTaken, tally_.Collapses, tally_.CollapsesTaken);
        EXPECT_EQ(tally_.InjuriesTaken, tally_.Injuries) << "seed " << seed;
        EXPECT_EQ(tally_.CollapsesTaken, tally_.Collapses) << "seed " << seed;
        tally_ = SOutcomeTally{};
        nearness_ = SNearness{};
        EXPECT_TRUE(g_League.SeasonOver) << "seed " << seed;
        // Every game of the schedule, and a division's tie-break games.
        if (refused_ == 0) {
            EXPECT_GE(imported_ - postseason_, scheduled) << "seed " << seed;
        }
    }
}

} // namespace
