// A game played from the card of another day than today: it is played and
// booked on its card's day (its news under that day's heading in the
// league's and its teams' logs, its game logs dated so), and the league,
// in memory and on disk, stays on today.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/InjuryTable.h"
#include "news/StoryStore.h"
#include "platform/Random.h"
#include "records/FileNames.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/RecordIo.h"
#include "records/ScheduleDay.h"
#include "records/Team.h"
#include "season/DaySimulation.h"
#include "season/LeagueCalendar.h"
#include "season/RecordBookVisit.h"
#include "support/ShippedLeagueCopy.h"
#include "support/TempFolder.h"

namespace {

class CardDate : public ShippedLeagueCopy {
protected:
    CardDate() : ShippedLeagueCopy({fname::kEras, fname::kInjuryTable}) {}
    void SetUp() override {
        ShippedLeagueCopy::SetUp();
        if (!Loaded()) return;
        LoadInjuryTable();
        plat::SeedRandom(11u);
        book_.emplace();
    }
    void TearDown() override {
        book_.reset();
        g_InjuryTypes.DeleteAll();
        ShippedLeagueCopy::TearDown();
    }

    // Plays the game of the slot from its day's card, hidden.
    static void PlayFromCard(int day, int slot) {
        CDaySimulation simulation(NullSeasonView());
        simulation.DisplayedDay = day;
        simulation.PlayGame(slot, true);
        CScheduleDay card;
        card.Load(day);
        ASSERT_TRUE(card.Games[slot].Played) << "day " << day << " slot " << slot;
    }

    std::optional<CRecordBookVisit> book_;
};

// The heading of a day block of the news logs for the day's card.
std::string HeadingOf(const CScheduleDay& day) {
    return "6 " + GetWeekdayName(day.Weekday) + " " + std::to_string(day.Month) + "/" + std::to_string(day.Day) +
           "/" + std::to_string(day.Year) + " :";
}

// A dated log read back: each item with its first byte and the heading it
// stands under ("" before the first block), and the last heading. A block
// is a line "~", an empty line and the heading.
struct SDatedItem {
    std::size_t Start;
    std::string Heading, Item;
};
struct SDatedLog {
    std::vector<SDatedItem> Items;
    std::string LastHeading;
};

SDatedLog ReadDatedLog(const std::string& log) {
    std::vector<std::string> lines;
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < log.size();) {
        const std::size_t end = std::min(log.find('\n', at), log.size());
        starts.push_back(at);
        lines.push_back(log.substr(at, end - at));
        at = end + 1;
    }
    SDatedLog dated;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == "~" && i + 2 < lines.size() && lines[i + 1].empty()) {
            dated.LastHeading = lines[i + 2];
            i += 2;
        } else {
            dated.Items.push_back({starts[i], dated.LastHeading, lines[i]});
        }
    }
    return dated;
}

// The league's dated logs and those of the teams named.
std::vector<std::string> DatedLogs(const std::vector<int>& teams) {
    std::vector<std::string> names = {"lnews.txt", "linj.txt", "ltrans.txt"};
    for (int n : teams)
        for (const char* log : {"tnews", "tinj", "ttrans", "tdev"}) names.push_back(log + std::to_string(n) + ".txt");
    return names;
}

std::string NewsLog(const std::string& name) { return ReadWholeFile(LeagueSubPath(fname::kNewsFolder, name)); }

// The games of today's card whose series goes on the next day: the slot
// of each on today's card and on the next day's.
struct SSeriesGame {
    int TodaySlot, NextSlot;
};

std::vector<SSeriesGame> SeriesGoingOn(const CScheduleDay& today, const CScheduleDay& next) {
    std::vector<SSeriesGame> games;
    for (int t = 0; t < kGameSlotsPerDay; ++t)
        for (int n = 0; n < kGameSlotsPerDay; ++n) {
            const CGameSlot &a = today.Games[t], &b = next.Games[n];
            if (a.GameId > 0 && b.GameId > 0 && a.HomeTeam == b.HomeTeam && a.AwayTeam == b.AwayTeam)
                games.push_back({t, n});
        }
    return games;
}

// Calls change on every player of the teams' active rosters.
template <typename Change>
void ForEachActivePlayer(const std::vector<int>& teams, Change change) {
    for (int n : teams) {
        CTeam team;
        team.Load(n);
        for (int slot = kActiveSlots.First; slot < kActiveSlots.End; ++slot)
            if (const int id = team.PlayerSlots[slot]; id > 0) change(*g_Players[id - 1]);
    }
}

// Puts the active players of the teams on hitting streaks of a career high
// of 30 games: each game then writes news of both teams into their logs and
// the league's (a streak extended to a career high past 29 games, or snapped).
void OnLongHittingStreaks(const std::vector<int>& teams) {
    ForEachActivePlayer(teams, [](CPlayer& p) {
        p.CurrentHittingStreak = p.LongestHittingStreak = p.LongestCareerHittingStreak = 30;
    });
}

// Enough series for items of both days in the league's logs and in a team's.
constexpr std::size_t kSeriesPlayed = 3;

// Series that go on from today to the next day, each played from both
// cards, in turn the next day's first and today's first: every item of each
// game, in the league's logs and in its teams', stands under the heading of
// its own day, also where the log's last block was the other day's. One of
// today's games stays unplayed, so the day does not end.
TEST_F(CardDate, EveryNewsItemStandsUnderItsOwnGamesDay) {
    if (!Loaded()) return;
    const int today = g_League.CurrentDay;
    CScheduleDay cards[2];
    cards[0].Load(today);
    cards[1].Load(today + 1);
    ASSERT_NE(cards[0].Day, cards[1].Day);
    std::vector<SSeriesGame> series = SeriesGoingOn(cards[0], cards[1]);
    ASSERT_GT(series.size(), kSeriesPlayed);  // today's last stays unplayed
    series.resize(kSeriesPlayed);
    std::vector<int> teams;
    for (const SSeriesGame& g : series)
        for (int n : {cards[0].Games[g.TodaySlot].HomeTeam, cards[0].Games[g.TodaySlot].AwayTeam}) teams.push_back(n);
    OnLongHittingStreaks(teams);
    const std::vector<std::string> logs = DatedLogs(teams);

    // Items, by the first letter of their log (league or team), written by a
    // game after the other day's block.
    std::map<char, int> afterOtherDay;
    bool nextDayFirst = true;
    for (const SSeriesGame& g : series) {
        for (const bool next : {nextDayFirst, !nextDayFirst}) {
            const CScheduleDay& card = cards[next ? 1 : 0];
            SCOPED_TRACE(HeadingOf(card));
            std::map<std::string, std::string> before;
            for (const std::string& log : logs) before[log] = NewsLog(log);
            PlayFromCard(today + (next ? 1 : 0), next ? g.NextSlot : g.TodaySlot);
            for (const std::string& log : logs) {
                const std::string last = ReadDatedLog(before[log]).LastHeading;
                for (const SDatedItem& item : ReadDatedLog(NewsLog(log)).Items) {
                    if (item.Start < before[log].size()) continue;
                    EXPECT_EQ(item.Heading, HeadingOf(card)) << log << ": " << item.Item;
                    if (!last.empty() && last != HeadingOf(card)) ++afterOtherDay[log[0]];
                }
            }
        }
        nextDayFirst = !nextDayFirst;
    }
    // Both kinds of log had the case the rule is for.
    EXPECT_GT(afterOtherDay['l'], 0);
    EXPECT_GT(afterOtherDay['t'], 0);
    EXPECT_EQ(g_League.CurrentDay, today);
}

// The game of a card, its teams, and what it writes.
struct SCardGame {
    int Day, Slot;
    std::vector<int> Teams;
};

SCardGame CardGame(int day, const CScheduleDay& card, int slot) {
    return {day, slot, {card.Games[slot].HomeTeam, card.Games[slot].AwayTeam}};
}

// A game of the next day's card whose teams play neither of today's given.
std::optional<SCardGame> NextDaysGameApartFrom(int day, const CScheduleDay& card, const std::vector<int>& teams) {
    for (int slot = 0; slot < kGameSlotsPerDay; ++slot) {
        const CGameSlot& g = card.Games[slot];
        if (g.GameId > 0 && std::find(teams.begin(), teams.end(), g.HomeTeam) == teams.end() &&
            std::find(teams.begin(), teams.end(), g.AwayTeam) == teams.end())
            return CardGame(day, card, slot);
    }
    return std::nullopt;
}

// Puts the active players of the teams one win short of 300 in their
// careers: each game of theirs then writes its winner's milestone story.
void OneWinShortOf300(const std::vector<int>& teams) {
    ForEachActivePlayer(teams, [](CPlayer& p) {
        for (PitchingHistorySlot& year : p.PitchingHistory) year.Wins = 0;
        p.PitchingHistory[0].Wins = 255;
        p.PitchingHistory[1].Wins = static_cast<std::uint8_t>(44 - p.SeasonPitching.Wins);
    });
}

// The ticker of a day's league news items: its heading, an empty line, and
// each item without its style digit and the blanks after it.
std::string TickerOf(const CScheduleDay& day, const std::vector<std::string>& items) {
    std::string ticker = "News from " + HeadingOf(day).substr(2) + "\n\n";
    for (const std::string& item : items) {
        const std::string shown = item.empty() ? item : item.substr(1);
        const std::size_t start = shown.find_first_not_of(' ');
        ticker += (start == std::string::npos ? std::string() : shown.substr(start)) + "\n";
    }
    return ticker;
}

// The league news items from byte `from` on, of the day headed so when given.
std::vector<std::string> LeagueNewsSince(std::size_t from, const std::string& heading = {}) {
    std::vector<std::string> items;
    for (const SDatedItem& item : ReadDatedLog(NewsLog("lnews.txt")).Items)
        if (item.Start >= from && (heading.empty() || item.Heading == heading)) items.push_back(item.Item);
    return items;
}

// Today's game A, a game B of the next day's card, today's game C: the
// ticker holds the items of all three, in turn, under today's heading (B is
// today's news), while the league log dates B's under B's day and B's story
// carries B's day. The ticker starts again only when the day ends and the
// next day's first item comes.
TEST_F(CardDate, AComingDaysCardGameAddsToTodaysTickerAndDatesItsStoryByItsDay) {
    if (!Loaded()) return;
    const int today = g_League.CurrentDay;
    CScheduleDay cards[2];
    cards[0].Load(today);
    cards[1].Load(today + 1);
    const SCardGame a = CardGame(today, cards[0], 0), c = CardGame(today, cards[0], 1);
    std::vector<int> teams = a.Teams;
    teams.insert(teams.end(), c.Teams.begin(), c.Teams.end());
    const std::optional<SCardGame> b = NextDaysGameApartFrom(today + 1, cards[1], teams);
    ASSERT_TRUE(b);
    ASSERT_GT(cards[0].Games[2].GameId, 0);  // today does not end with C
    teams.insert(teams.end(), b->Teams.begin(), b->Teams.end());
    OnLongHittingStreaks(teams);
    OneWinShortOf300(teams);

    const std::size_t newsBefore = NewsLog("lnews.txt").size();
    for (const SCardGame& game : {a, *b, c}) {
        SCOPED_TRACE(HeadingOf(cards[game.Day - today]));
        const std::size_t from = NewsLog("lnews.txt").size();
        const int storiesBefore = ReadStoryCount();
        PlayFromCard(game.Day, game.Slot);
        EXPECT_EQ(LeagueNewsSince(from, HeadingOf(cards[game.Day - today])), LeagueNewsSince(from));
        ASSERT_GT(LeagueNewsSince(from).size(), 0u);
        ASSERT_GT(ReadStoryCount(), storiesBefore);
        for (int n = storiesBefore + 1; n <= ReadStoryCount(); ++n) {
            CStoryEntry story;
            story.Read(n);
            EXPECT_EQ(story.Day, game.Day) << "story " << n;
        }
        EXPECT_EQ(NewsLog("today.txt"), TickerOf(cards[0], LeagueNewsSince(newsBefore)));
    }

    // The rest of today and its end; the next day's first item starts the
    // ticker again under its own heading.
    const std::size_t dayEnd = NewsLog("lnews.txt").size();
    CDaySimulation simulation(NullSeasonView());
    simulation.SimulateDay();
    ASSERT_EQ(g_League.CurrentDay, today + 1);
    g_League.AppendNews("1    the next day");
    EXPECT_EQ(NewsLog("today.txt"), TickerOf(cards[1], LeagueNewsSince(dayEnd, HeadingOf(cards[1]))));
}

struct SCardCase {
    const char* Name;
    int DaysFromToday;  // of the card's day
};

class CardDays : public CardDate, public testing::WithParamInterface<SCardCase> {};

// A game from a past or a coming day's card logs its players' lines under
// the card's date; the league in memory and in "league.dat" stays on today.
TEST_P(CardDays, TheGameTakesItsCardsDateAndTheLeagueKeepsTodays) {
    if (!Loaded()) return;
    const SCardCase& c = GetParam();
    // A past day's card: the league a day on, that day's games unplayed.
    const int cardDay = g_League.CurrentDay;
    if (c.DaysFromToday < 0) AdvanceLeagueDate(g_League);
    const int today = g_League.CurrentDay;
    const int day = cardDay + (c.DaysFromToday > 0 ? c.DaysFromToday : 0);
    CScheduleDay card;
    card.Load(day);
    ASSERT_GT(card.Games[0].GameId, 0);
    ASSERT_NE(card.Day, g_League.Day);
    CTeam away;
    away.Load(card.Games[0].AwayTeam);
    std::map<int, int> logsBefore;
    for (int slot = kActiveSlots.First; slot < kActiveSlots.End; ++slot)
        if (const int id = away.PlayerSlots[slot]; id > 0) logsBefore[id] = g_Players[id - 1]->BattingGameLogCount;
    const std::int16_t date[] = {g_League.Day, g_League.Month, g_League.Year, g_League.Weekday};

    PlayFromCard(day, 0);

    int logged = 0;
    for (const auto& [id, before] : logsBefore) {
        const CPlayer& p = *g_Players[id - 1];
        if (p.BattingGameLogCount == before) continue;
        ++logged;
        EXPECT_EQ(p.BattingGameLog[before].Day, card.Day) << id;
        EXPECT_EQ(p.BattingGameLog[before].Month, card.Month) << id;
    }
    EXPECT_GE(logged, 9);
    CLeagueRecord saved{};
    ASSERT_TRUE(ReadRecordAt(LeaguePath(fname::kLeague), 0, &saved, sizeof saved));
    const auto onToday = [&](const CLeagueRecord& league, const char* where) {
        EXPECT_EQ(league.CurrentDay, today) << where;
        const std::int16_t kept[] = {league.Day, league.Month, league.Year, league.Weekday};
        EXPECT_EQ(std::vector(std::begin(kept), std::end(kept)), std::vector(std::begin(date), std::end(date))) << where;
    };
    onToday(g_League, "in memory");
    onToday(saved, "league.dat");
}

INSTANTIATE_TEST_SUITE_P(Cards, CardDays,
                         testing::Values(SCardCase{"PastDay", -1}, SCardCase{"ComingDay", 1}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
