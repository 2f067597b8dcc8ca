#include "season/DaySimulation.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/InGameInjuries.h"
#include "game/PostGame.h"
#include "platform/Signals.h"
#include "records/GlobalPools.h"
#include "records/HeldRecordFiles.h"
#include "records/League.h"
#include "records/LeagueCommit.h"
#include "records/Player.h"
#include "records/ScheduleDay.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"
#include "season/CardSimulationView.h"
#include "season/EndDay.h"
#include "teams/TeamReadiness.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

constexpr int kDelayMilliseconds = 500;

bool IsLeagueTeam(int n) { return n >= 1 && n <= g_League.ValidTeamCount(); }

// The all-star game names no teams in its slot: the game takes the two
// squads that the eve of the all-star day builds after the league's teams.
// Without both squads (a league of one sub-league, a day made the all-star
// day after its eve) the game can never be played.
bool AllStarSquadsReady() {
    if (g_League.ValidSubLeagueCount() < kAllStarSquads) return false;
    for (int s = 1; s <= kAllStarSquads; ++s) {
        const int n = g_League.TeamCount + s;
        if (n < 1 || n > kMaxTeamRecords) return false;
        CTeam squad;
        squad.Load(n);
        if (std::none_of(std::begin(squad.PlayerSlots), std::end(squad.PlayerSlots), [](auto id) { return id != 0; }))
            return false;
    }
    return true;
}

bool IsPlayableSlot(const CGameSlot& slot) {
    if (slot.GameId <= 0 || slot.Played) return false;
    if (slot.GameId == GAME_KEY_ALL_STAR) return AllStarSquadsReady();
    return IsLeagueTeam(slot.HomeTeam) && IsLeagueTeam(slot.AwayTeam);
}

// A human-managed team of the day's games (of one slot when slot is 0..19)
// that lacks what it needs to play is named to its manager, and nothing is
// played: the computer never fills his roster for him. True when all can play.
bool HumanTeamsCanPlay(const CScheduleDayRecord& day, int slot, ISeasonView& view) {
    for (int i = 0; i < kGameSlotsPerDay; ++i) {
        const CGameSlot& s = day.Games[i];
        if ((slot >= 0 && i != slot) || !IsPlayableSlot(s) || s.GameId == GAME_KEY_ALL_STAR) continue;
        for (int n : {s.AwayTeam, s.HomeTeam}) {
            CTeam team;
            team.Load(n);
            if (!team.IsHumanControlled) continue;
            const std::vector<std::string> lines = CannotPlayLines(team, g_League.RosterLimit);
            if (lines.empty()) continue;
            view.ShowNotice3(lines[0], lines[1], lines[2]);
            return false;
        }
    }
    return true;
}

// A game played from the card of another day than today takes that day's
// date and weekday while it is played and booked, the current day staying
// today's: its game logs, month lines, records, news and stories are of the
// day it belongs to (the news logs open a block of that day), while today's
// headlines stay today's. The league keeps today's date and the card's day
// meanwhile (CLeague::CardGameDay). The date goes back when it ends, before
// the league is written.
class CDateOfCard {
public:
    CDateOfCard(const CScheduleDayRecord& card, int cardDay) : today_(g_League.Date()) {
        if (cardDay == g_League.CurrentDay || card.Day < 1 || card.Month < 1) return;
        g_League.CardGameDay = SCardGameDay{cardDay, today_};
        g_League.SetDate({static_cast<std::int16_t>(card.Day), static_cast<std::int16_t>(card.Month),
                          static_cast<std::int16_t>(card.Year), card.Weekday});
    }
    ~CDateOfCard() {
        g_League.CardGameDay.reset();
        g_League.SetDate(today_);
    }
    CDateOfCard(const CDateOfCard&) = delete;
    CDateOfCard& operator=(const CDateOfCard&) = delete;

private:
    SLeagueDate today_;
};

int WinningSide(const CGame& game) { return game.IsLeading(SIDE_AWAY) ? SIDE_AWAY : SIDE_HOME; }

// Season record, or the postseason one during the postseason.
const PitchingLine& DecisionLine(const CPlayer& p) { return p.SeasonPitching; }

std::string PitcherWithRecord(const CPlayer* p) {
    if (!p) return "";
    const std::string name = ReadFixedBuffer(p->FirstName) + " " + ReadFixedBuffer(p->LastName);
    if (g_League.InPostseason)
        return name + "  (" + std::to_string(p->PostseasonPitching.Wins) + "-" +
               std::to_string(p->PostseasonPitching.Losses) + ")";
    const auto& line = DecisionLine(*p);
    return name + "  (" + std::to_string(line.Wins) + "-" + std::to_string(line.Losses) + ")";
}

std::string SaverWithSaves(const CPlayer* p) {
    if (!p) return "";
    const std::string first = ReadFixedBuffer(p->FirstName);
    const int saves = g_League.InPostseason ? p->PostseasonPitching.Saves : DecisionLine(*p).Saves;
    return "SV: " + first.substr(0, 1) + ". " + ReadFixedBuffer(p->LastName) + "  (" + std::to_string(saves) + ")";
}

SGameResultStrip ResultStripOf(const CGame& game) {
    SGameResultStrip strip;
    for (int side : {SIDE_AWAY, SIDE_HOME}) {
        strip.ClubName[side] = ReadFixedBuffer(game.TeamOfSide(side)->Name);
        strip.Runs[side] = game.RunsOf(side);
    }
    strip.WinningSide = WinningSide(game);
    strip.WinningPitcher = PitcherWithRecord(game.WinningPitcher);
    strip.LosingPitcher = PitcherWithRecord(game.LosingPitcher);
    strip.SavingPitcher = SaverWithSaves(game.SavePitcher);
    strip.Innings = game.InningsPlayed;
    return strip;
}

std::string InjuryQuestion(const CPlayer& p) {
    const std::string first = ReadFixedBuffer(p.FirstName);
    return first.substr(0, 1) + "." + ReadFixedBuffer(p.LastName) + " (" + (p.PlayingHurt ? "DtD," : "") +
           FormatInjuryDuration(p.InjuryDays) + "). Stop simulation ?";
}

} // namespace

bool AllGamesPlayed(const CScheduleDayRecord& day) {
    for (const CGameSlot& slot : day.Games)
        if (IsPlayableSlot(slot)) return false;
    return true;
}

CDaySimulation::CDaySimulation(ISeasonView& view) : DisplayedDay(g_League.CurrentDay), view_(view) {}

void CDaySimulation::EndDayTimed() {
    const auto start = Clock::now();
    SeasonViewScope scope(view_);
    EndDay(g_League);
    Timings.EndOfDaySeconds += SecondsSince(start);
    ++Timings.Days;
}

void CDaySimulation::PlayGame(int slot, bool simulate) {
    g_MultiDaySimulation = 0;
    if (slot < 0 || slot >= kGameSlotsPerDay || DisplayedDay < 1 || DisplayedDay > kDaysPerYear) return;
    CScheduleDay day;
    day.Load(DisplayedDay);
    CGameSlot& s = day.Games[slot];
    if (!IsPlayableSlot(s) || !HumanTeamsCanPlay(day, slot, view_)) return;
    // A game played from its card is a run of one game: its players, teams
    // and schedule day reach the disk as one step when it (and the day it may
    // end) is over. A termination signal meanwhile ends a shown game as a
    // quit would (platform/Signals.h), so nothing of it half-counts.
    const CHeldRecordFiles held = HoldSeasonRunFiles();
    const plat::TerminationDeferral deferral;
    g_MultiDaySimulation = 1;
    const auto start = Clock::now();
    std::optional<CDateOfCard> date(std::in_place, day, DisplayedDay);
    // Simulated or shown, the person who pressed the card's button is asked
    // what the game asks after it (an internet league's result export).
    CCardSimulationView simulated(view_.GameView(false), view_);
    CGameView& gameView = simulate ? static_cast<CGameView&>(simulated) : view_.GameView(true);
    auto game = std::make_unique<CGame>(s.HomeTeam, s.AwayTeam, gameView, false, s.GameId);
    if (g_League.InternetLeague && s.Started == 1) game->IsRestarted = true;
    if (game->CanBePlayed) {
        if (g_League.InternetLeague) {
            s.Started = 1;
            day.Save(DisplayedDay);
        }
        game->Play();
    }
    if (game->IsOver) {
        RecordResultInScheduleDay(ScheduleResultOf(*game), day);
    } else {
        s.Played = 0;
    }
    day.Save(DisplayedDay);
    game.reset();  // the post-game work, which may write other slots of the day
    date.reset();
    Timings.GameSeconds += SecondsSince(start);
    ++Timings.Games;
    day.Load(DisplayedDay);
    // Only the current day ends: a game of a past or future day never moves the date.
    if (AllGamesPlayed(day) && DisplayedDay == g_League.CurrentDay) EndDayTimed();
    g_MultiDaySimulation = 0;
    CommitLeague();
}

bool CDaySimulation::SimulateSlot(CScheduleDay& day, int slot, bool& jumpedIn) {
    const int today = g_League.CurrentDay;
    CGameSlot& s = day.Games[slot];
    auto game = std::make_unique<CGame>(s.HomeTeam, s.AwayTeam, view_.GameView(false), false, s.GameId);
    if (g_League.InternetLeague && s.Started == 1) game->IsRestarted = true;
    if (game->CanBePlayed) {
        s.Started = 1;
        day.Save(today);
        game->Play();
    }
    const bool over = game->IsOver;
    jumpedIn = false;
    if (over) {
        RecordResultInScheduleDay(ScheduleResultOf(*game), day);
        day.Save(today);
        view_.ShowGameResult(ResultStripOf(*game));
        jumpedIn = game->JumpedIn;
        if (view_.PollInterruptKey()) StopRequested = 1;
        if (jumpedIn) StopRequested = 0;  // the keys went to the game
        if (g_League.NoticeInjuries) {
            for (int side : {SIDE_AWAY, SIDE_HOME}) {
                CTeam& club = *game->TeamOfSide(side);
                if (!game->InjuryInGame[side] || !club.IsHumanControlled) continue;
                for (CPlayer* p : PlayersIn(club.Players)) {
                    if (!p || !p->InjuredInGame) continue;
                    const bool stop = view_.AskYesNo("A " + ReadFixedBuffer(club.Name) + " Player has been injured!",
                                                     InjuryQuestion(*p));
                    // Every question overrides the one before: the last answer counts.
                    g_League.HandOffCommand = stop ? kHandOffTeamRoster : 0;
                    g_League.HandOffTeam = stop ? club.TeamNumber : 0;
                    if (stop) StopRequested = 1;
                    view_.ShowProgress();
                }
            }
        }
    } else {
        StopRequested = 1;  // quit or cancelled
    }
    game.reset();  // the post-game work
    day.Load(today);
    return over;
}

void CDaySimulation::SimulateDay() {
    // A day on its own is a run of one day: committed whole when it ends.
    const CHeldRecordFiles held = HoldSeasonRunFiles();
    const plat::TerminationDeferral deferral;
    g_MultiDaySimulation = 1;
    PlayToday();
    g_MultiDaySimulation = 0;
    CommitLeague();
}

void CDaySimulation::PlayToday() {
    StopRequested = 0;
    g_League.StopSimulationRequest = g_League.TradeOfferArrived = 0;
    g_League.HandOffCommand = g_League.HandOffTeam = 0;
    const int today = g_League.CurrentDay;
    if (today < 1 || today > kDaysPerYear) {
        view_.ShowNotice("NO SCHEDULED GAMES", "");
        StopRequested = 1;
        return;
    }
    CScheduleDay day;
    day.Load(today);
    if (!HumanTeamsCanPlay(day, -1, view_)) {
        StopRequested = 1;
        return;
    }
    bool lastJumpedIn = false;
    for (int slot = 0; slot < kGameSlotsPerDay; ++slot) {
        if (!IsPlayableSlot(day.Games[slot])) continue;
        const auto start = Clock::now();
        bool jumpedIn = false;
        if (SimulateSlot(day, slot, jumpedIn)) lastJumpedIn = jumpedIn;
        Timings.GameSeconds += SecondsSince(start);
        ++Timings.Games;
        if (lastJumpedIn) view_.ShowProgress();
        view_.Present();
        if (g_League.DelayBetweenGames) view_.Wait(kDelayMilliseconds);
        // A termination signal ends the run at this game boundary; the run
        // then commits what it did.
        if (plat::TerminationRequested()) StopRequested = 1;
        if (StopRequested) break;
    }
    day.Save(today);
    if (AllGamesPlayed(day)) EndDayTimed();
    if (g_League.StopSimulationRequest) StopRequested = 1;
    view_.ShowProgress();
    if (!StopRequested && view_.PollInterruptKey()) StopRequested = 1;
    if (plat::TerminationRequested()) StopRequested = 1;
}

bool CDaySimulation::RunEnded(RunEnd end) const {
    switch (end) {
    case RunEnd::Week: return g_League.Weekday == 1;
    case RunEnd::Month: return g_League.Day == 1;
    case RunEnd::Postseason: return g_League.InPostseason != 0 || g_League.SeasonOver != 0;
    case RunEnd::SeasonOver: return g_League.SeasonOver != 0;
    }
    return true;
}

void CDaySimulation::SimulateDays(RunEnd end) {
    g_League.StopSimulationRequest = 0;
    // The team, staff, coach, schedule and league files stay in memory for
    // the whole run and are committed, with the players, as one step when it
    // ends (records/LeagueCommit.h).
    const CHeldRecordFiles held = HoldSeasonRunFiles();
    const plat::TerminationDeferral deferral;
    view_.ShowProgress();
    g_MultiDaySimulation = 1;
    do {
        PlayToday();
        // A season that has nothing left to play and is not over cannot go on.
        if (!StopRequested && !RunEnded(end) && !g_League.SeasonOver && !AnyGameScheduledFrom(g_League.CurrentDay)) {
            view_.ShowNotice("NO SCHEDULED GAMES", "");
            StopRequested = 1;
        }
    } while (!StopRequested && !RunEnded(end));
    DisplayedDay = g_League.CurrentDay;
    g_MultiDaySimulation = 0;
    const auto start = Clock::now();
    view_.ShowWaitBox("SAVING LEAGUE");
    CommitLeague();
    Timings.SavingSeconds += SecondsSince(start);
}

void CDaySimulation::SimulateWeek() { SimulateDays(RunEnd::Week); }
void CDaySimulation::SimulateMonth() { SimulateDays(RunEnd::Month); }
void CDaySimulation::SimulateSeason(bool stopBeforePlayoffs) {
    SimulateDays(stopBeforePlayoffs ? RunEnd::Postseason : RunEnd::SeasonOver);
}
