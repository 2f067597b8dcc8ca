/*
 * Weekly and monthly player awards for each sub-league: each scoring function returns a score, or
 * nothing for an ineligible player; the award passes offer every sub-league player to an
 * SAwardWinner, then write league and team news, raise the winner's award count and save his team,
 * and finally hand both sub-leagues' winners to the period story call point.
 */
#include "season/PeriodAwards.h"

#include <array>
#include <memory>
#include <string>

#include "records/League.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"
#include "season/AwardNews.h"
#include "season/SeasonStories.h"

namespace {

constexpr int kPitcherOfMonthAward = AWARD_PITCHER_OF_MONTH;
constexpr int kBatterOfMonthAward = AWARD_BATTER_OF_MONTH;
constexpr int kPitcherOfWeekAward = AWARD_PITCHER_OF_WEEK;
constexpr int kBatterOfWeekAward = AWARD_BATTER_OF_WEEK;

// The month index is Month minus 5: May gives 0 (April's lines), October gives 5 (September's).
constexpr int kFirstAwardMonth = 5;  // May 1 names April's winners
constexpr int kLastAwardMonth = 10;  // October 1 names September's

// Counted words: "one game" / "2 games".
std::string Counted(int n, const std::string& one, const std::string& many) {
    // The one-form carries no number: 1 gives "one game", 2 gives "2 games".
    return n == 1 ? one : IntToString(n) + " " + many;
}

std::string InningsText(int innings, int thirds) {
    // 45 innings and 2 thirds read "45.2"; with no thirds just "45".
    return thirds > 0 ? JoinText(IntToString(innings), ".", IntToString(thirds)) : IntToString(innings);
}

std::string TeamAbbreviation(const CTeam& team) { return ReadFixedBuffer(team.Abbreviation); }

void LeagueAndTeamNews(CLeague& league, CTeam& team, const std::string& item) {
    league.AppendNews(item);
    team.AppendNews(item);
}

void WriteWeekPitcherLines(CLeague& league, CTeam& team, const CPlayer& p) {
    const SplitPitchingLine& l = p.LastWeekPitching;
    // No shutouts leaves this part out of the line.
    const std::string shutouts = l.Shutouts == 0 ? "" : JoinText(", with ", Counted(l.Shutouts, "one shutout", "shutouts"));
    LeagueAndTeamNews(league, team,
                      JoinText("1    He won ", Counted(l.Wins, "one game", "games"), shutouts, ", pitched ",
                               InningsText(l.Innings, l.Thirds), " innings"));
    LeagueAndTeamNews(league, team,
                      "1    with an ERA of " + FormatDecimal(l.Era, 2) + ", fanning " + IntToString(l.Strikeouts) +
                          ".");
}

void WriteWeekBatterLine(CLeague& league, CTeam& team, const CPlayer& p) {
    const SplitBattingLine& l = p.LastWeekBatting;
    const std::string power = l.HomeRuns > 0 ? "with " + IntToString(l.HomeRuns) + " HR and " +
                                                   IntToString(l.RunsBattedIn) + " RBI."
                                             : " with " + IntToString(l.RunsBattedIn) + " RBI.";
    LeagueAndTeamNews(league, team,
                      "1    He batted " + FormatDecimal(l.Average, 3) + " in " + IntToString(l.AtBats) + " AB, " +
                          power);
}

// An ERA of 0 counts as 0.1 in the month's formula; the line keeps its value.
double EraForScore(double era) { return era == 0 ? 0.1 : era; }

bool IsMonthIndex(int m) { return m >= 0 && m < 6; }

} // namespace

std::optional<double> PlayerOfWeekScore(const CPlayer& p) {
    const SplitBattingLine& b = p.LastWeekBatting;
    const SplitPitchingLine& pi = p.LastWeekPitching;
    // Eligible with more than 15 at-bats or more than one start, then scored by role.
    if (!(b.AtBats > 15 || pi.GamesStarted > 1)) return std::nullopt;
    // 2 wins, 3 earned runs and 1 shutout score 44 - 3 + 15 = 56.
    if (p.IsPitcher) return 22 * pi.Wins - pi.EarnedRuns + 15 * pi.Shutouts;
    // 8 hits, 2 homers, 6 RBI, .400 and .800 score (16+2+6) * 1.2 * 1.3 = 37.44.
    return (2 * b.Hits + b.HomeRuns + b.RunsBattedIn) * (b.Average + b.SluggingPct) * 1.3;
}

std::optional<double> BatterOfMonthScore(const CPlayer& p, int m) {
    if (p.IsPitcher || !IsMonthIndex(m)) return std::nullopt;
    const SplitBattingLine& l = p.MonthBatting[m];
    // Needs more than 64 plate appearances in the month.
    if (l.PlateAppearances <= 64) return std::nullopt;
    return (l.Hits + l.HomeRuns + l.RunsBattedIn) * (l.Average + l.SluggingPct) * 1.3;
}

std::optional<double> PitcherOfMonthScore(const CPlayer& p, int m) {
    if (!p.IsPitcher || !IsMonthIndex(m)) return std::nullopt;
    const SplitPitchingLine& l = p.MonthPitching[m];
    if (l.GamesStarted <= 2) return std::nullopt;
    // 4 wins, a 2.00 ERA, 1 loss and 1 shutout score 80 + 80 - 5 + 5 = 160; a 0.00 ERA makes the
    // middle term 1,600.
    return 20.0 * l.Wins + 40 * (4.0 / EraForScore(l.Era)) - 5.0 * l.Losses + 5.0 * l.Shutouts;
}

void AwardPlayerOfWeek(CLeague& league) {
    std::array<SAwardWinner, kMaxSubLeagues> winners{};
    for (int s = 0; s < league.ValidSubLeagueCount(); ++s) {
        ForEachSubLeaguePlayer(league, s, [&](CPlayer& p, int team) {
            // Only eligible players are offered.
            if (const auto score = PlayerOfWeekScore(p)) winners[s].Offer(p, team, *score);
        });
        WritePlayerOfWeekNews(league, winners[s].Player, winners[s].Team, s);
    }
    // Always passes indexes 0 and 1; a sub-league not in use leaves its value-initialised winner.
    CallWritePeriodAwardStory(PERIOD_STORY_PLAYER_OF_WEEK, winners[0].Player, winners[1].Player, winners[0].Team,
                              winners[1].Team);
}

void WritePlayerOfWeekNews(CLeague& league, CPlayer* player, int team, int s) {
    // A missing winner or team 0 writes no news and counts no award.
    if (!player || team == 0) return;
    const std::unique_ptr<CTeam> t = LoadLeagueTeam(team);
    CPlayer& p = *player;
    league.AppendNews(" ");
    league.AppendNews("6 " + AwardSubLeagueName(league, s) + "-Player of the Week : ");
    // Pitchers are listed under the pitcher position, whatever their Position field says.
    league.AppendNews("1    " + GetPositionAbbreviation(p.IsPitcher ? int{POS_PITCHER} : int{p.Position}) + " " +
                      AwardPlayerName(p) + " (" + TeamAbbreviation(*t) + ") !!");
    t->AppendNews("1    " + AwardPlayerName(p) + " was named Player of the Week !!");
    // The award count is raised here, so only an announced winner gets it.
    ++p.Awards[p.IsPitcher ? kPitcherOfWeekAward : kBatterOfWeekAward];
    if (p.IsPitcher) WriteWeekPitcherLines(league, *t, p);
    else WriteWeekBatterLine(league, *t, p);
    league.AppendNews(" ");
    t->Save(team);  // the team's news day marker
}

void AwardPlayersOfMonth(CLeague& league) {
    // Only the first days of May through October name winners.
    if (league.Month < kFirstAwardMonth || league.Month > kLastAwardMonth) return;
    const int m = league.Month - kFirstAwardMonth;
    std::array<SAwardWinner, kMaxSubLeagues> batters{}, pitchers{};
    for (int s = 0; s < league.ValidSubLeagueCount(); ++s) {
        ForEachSubLeaguePlayer(league, s, [&](CPlayer& p, int team) {
            if (const auto score = BatterOfMonthScore(p, m)) batters[s].Offer(p, team, *score);
            if (const auto score = PitcherOfMonthScore(p, m)) pitchers[s].Offer(p, team, *score);
        });
        WritePlayerOfMonthNews(league, pitchers[s].Player, pitchers[s].Team, batters[s].Player, batters[s].Team, s,
                               m);
    }
    CallWritePeriodAwardStory(PERIOD_STORY_BATTER_OF_MONTH, batters[0].Player, batters[1].Player, batters[0].Team,
                              batters[1].Team);
    CallWritePeriodAwardStory(PERIOD_STORY_PITCHER_OF_MONTH, pitchers[0].Player, pitchers[1].Player,
                              pitchers[0].Team, pitchers[1].Team);
}

void WritePlayerOfMonthNews(CLeague& league, CPlayer* pitcher, int pitcherTeam, CPlayer* batter, int batterTeam,
                            int s, int m) {
    // Both winners are needed; when either is missing, neither is announced.
    if (!pitcher || !batter || pitcherTeam == 0 || batterTeam == 0 || !IsMonthIndex(m)) return;
    // A SelectionScore of 0 on either winner also stops both announcements.
    if (pitcher->SelectionScore == 0 || batter->SelectionScore == 0) return;
    const std::unique_ptr<CTeam> pTeam = LoadLeagueTeam(pitcherTeam);
    const std::unique_ptr<CTeam> bTeamLoaded = batterTeam == pitcherTeam ? nullptr : LoadLeagueTeam(batterTeam);
    // One team object serves both when one team has both winners.
    CTeam& bTeam = bTeamLoaded ? *bTeamLoaded : *pTeam;
    const std::string leagueName = AwardSubLeagueName(league, s);

    const SplitPitchingLine& pl = pitcher->MonthPitching[m];
    league.AppendNews(" ");
    league.AppendNews("6 " + leagueName + "-Pitcher of the Month : ");
    league.AppendNews("1    " + AwardPlayerName(*pitcher) + " (" + TeamAbbreviation(*pTeam) + ") !!");
    pTeam->AppendNews("1    " + AwardPlayerName(*pitcher) + " was named " + leagueName + "-Pitcher of the Month !");
    ++pitcher->Awards[kPitcherOfMonthAward];
    LeagueAndTeamNews(league, *pTeam,
                      "1    He had a record of " + IntToString(pl.Wins) + "-" + IntToString(pl.Losses) + " in " +
                          IntToString(pl.GamesStarted) + " games started, with an ERA of " +
                          FormatDecimal(pl.Era, 2) +
                          (pl.Shutouts > 0 ? " and " + IntToString(pl.Shutouts) + " shutouts." : "."));

    const SplitBattingLine& bl = batter->MonthBatting[m];
    league.AppendNews("6 " + leagueName + "-Batter of the Month : ");
    league.AppendNews("1    " + AwardPlayerName(*batter) + " (" + TeamAbbreviation(bTeam) + ") !!");
    bTeam.AppendNews("1    " + AwardPlayerName(*batter) + " was named " + leagueName + "-Batter of the Month !!");
    ++batter->Awards[kBatterOfMonthAward];
    LeagueAndTeamNews(league, bTeam,
                      "1    He batted " + FormatDecimal(bl.Average, 3) + " in " + IntToString(bl.AtBats) +
                          " AB, with " + IntToString(bl.HomeRuns) + " homers and " + IntToString(bl.RunsBattedIn) +
                          " RBI.");
    league.AppendNews("");

    // The pitcher's team is always saved; the batter's only when it is a separate object, so a
    // shared team is saved once.
    pTeam->Save(pitcherTeam);  // the teams' news day markers
    if (bTeamLoaded) bTeamLoaded->Save(batterTeam);
}
