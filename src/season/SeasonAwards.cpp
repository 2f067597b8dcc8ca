/*
 * Names each sub-league's Pitcher and Batter of the Year and its Rookie of the Year, and writes
 * them into the news. Each score function returns -1 for a player who is not a candidate.
 * GatherCandidates loads the sub-league's teams one by one, sets each player's ScratchTeam to his
 * team number, and lists each candidate with his score in SelectionScore. The award functions sort
 * that list best first, pick the winners and pass them to the Write...News functions. Those
 * functions write league news and history plus team news, and save the team; the year awards also
 * mark and save the player. The winners of sub-leagues 0 and 1 then go to the season stories.
 */
#include "season/SeasonAwards.h"

#include <array>
#include <limits>
#include <memory>
#include <string>

#include "records/League.h"
#include "records/Player.h"
#include "records/PlayerSortPredicates.h"
#include "records/PlayerStats.h"
#include "records/Sorting.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"
#include "season/AwardNews.h"
#include "season/LeagueTeams.h"
#include "season/SeasonStories.h"

namespace {

// The Awards index that counts year awards.
constexpr int kYearAwardCount = AWARD_OF_THE_YEAR;
// A rookie has fewer than three years of service and, before this season, at most 130 career
// at-bats or 25 career innings.
constexpr int kRookieSeasons = 3;
constexpr int kRookieAtBatsBefore = 130;
constexpr int kRookieInningsBefore = 25;

// An ERA of 0 counts as 0.1 in the year award's formula.
double EraForScore(double era) { return era == 0 ? 0.1 : era; }

// League news and league history alike.
void NewsAndHistory(CLeague& league, const std::string& item) {
    league.AppendNews(item);
    league.AppendHistory(item);
}

std::string PitcherRecordLine(const CPlayer& p) {
    const PitchingLine& l = p.SeasonPitching;
    // Example: 18 wins, 9 losses, a 2.75 ERA and 3 shutouts read "18-9 with an ERA of 2.75 and 3
    // shutouts."; without shutouts the line ends after the ERA.
    return "1    He had a record of " + IntToString(l.Wins) + "-" + IntToString(l.Losses) + " with an ERA of " +
           FormatDecimal(l.Era, 2) + (l.Shutouts > 0 ? " and " + IntToString(l.Shutouts) + " shutouts." : ".");
}

std::string PitcherWorkLine(const CPlayer& p) {
    const PitchingLine& l = p.SeasonPitching;
    // Thirds of an inning follow a dot: 200 innings and 2 thirds read 200.2, while whole innings
    // show no dot.
    const std::string innings =
        l.Thirds > 0 ? JoinText(IntToString(l.Innings), ".", IntToString(l.Thirds)) : IntToString(l.Innings);
    return "1    In " + IntToString(l.GamesStarted) + " games started, he pitched " + innings + " innings, fanning " +
           IntToString(l.Strikeouts) + " and walking " + IntToString(l.Walks) + " batters.";
}

std::string BatterLine(const CPlayer& p) {
    const BattingLine& l = p.SeasonBatting;
    return "1    He batted " + FormatDecimal(l.Average, 3) + " in " + IntToString(l.AtBats) + " AB, with " +
           IntToString(l.HomeRuns) + " homers and " + IntToString(l.RunsBattedIn) + " RBI.";
}

// The pitcher's two lines; the second also goes to his team's news.
void PitcherLines(CLeague& league, CTeam& team, const CPlayer& p) {
    NewsAndHistory(league, PitcherRecordLine(p));
    NewsAndHistory(league, PitcherWorkLine(p));
    team.AppendNews(PitcherWorkLine(p));
}

void BatterLines(CLeague& league, CTeam& team, const CPlayer& p) {
    NewsAndHistory(league, BatterLine(p));
    team.AppendNews(BatterLine(p));
}

void WinnerHeading(CLeague& league, int s, const char (&awardName)[50], const CPlayer& p, const CTeam& team) {
    // Award names are fixed 50-character buffers, read through ReadFixedBuffer before joining.
    NewsAndHistory(league, "6 " + AwardSubLeagueName(league, s) + " " + ReadFixedBuffer(awardName) + " : ");
    NewsAndHistory(league, "1    " + AwardPlayerName(p) + " (" + ReadFixedBuffer(team.Abbreviation) + ") !!");
}

// The award counter, and the award mark in the history entry that will take
// this season; a history without a free entry gets no mark.
void MarkYearAward(CPlayer& p, bool asPitcher) {
    ++p.Awards[kYearAwardCount];
    if (asPitcher) {
        if (const int slot = p.FirstFreePitchingHistorySlot(); slot >= 0) p.PitchingHistory[slot].PitcherOfTheYear = 1;
    } else {
        if (const int slot = p.FirstFreeBattingHistorySlot(); slot >= 0) p.BattingHistory[slot].BatterOfTheYear = 1;
    }
    p.Save(p.PlayerId);
}

struct SWinner {
    CPlayer* Player = nullptr;
    int Team = 0;
};

template <typename Pick>
SWinner FirstOf(const CPlayerArray& list, Pick pick) {
    // The list must already be sorted, so the first match is the best; with no match the result is
    // a null player and team 0, which the news writers skip.
    for (int i = 0; i < list.GetSize(); ++i)
        if (pick(*list[i])) return {list[i], list[i]->ScratchTeam};
    return {};
}

void SortByScore(CPlayerArray& list) {
    // The same global sort flag as for teams, set so the highest SelectionScore comes first.
    g_SortDescending = 1;
    ShellSortArray<CPlayer>(list, ComparePlayersBySelectionScore);
}

// Scores every player of the sub-league's organisations and lists the
// candidates; the teams are loaded one at a time.
template <typename Score>
void GatherCandidates(const CLeague& league, int s, CPlayerArray& list, bool sortAfterEachTeam, Score score) {
    for (int n : SubLeagueTeamNumbers(league, s)) {
        const std::unique_ptr<CTeam> team = LoadLeagueTeam(n);
        team->BuildPlayerList();
        for (int i = 0; i < team->Players.GetSize(); ++i) {
            CPlayer& p = *team->Players[i];
            // ScratchTeam is set for every player, candidate or not, and is how a winner's team is
            // found later.
            p.ScratchTeam = n;
            const double value = score(p, team->GamesPlayed);
            // A negative score excludes the player; a score of 0 is listed, but the news writers
            // skip such a winner.
            if (value < 0) continue;
            p.SelectionScore = value;
            list.Add(&p);
        }
        if (sortAfterEachTeam) SortByScore(list);
    }
}

} // namespace

double PlayerOfYearScore(const CPlayer& p, int teamGames) {
    // Either bar qualifies, whatever the role: with 162 team games, that means more than 502.2
    // plate appearances or more than 20.25 starts, that is 21 starts.
    if (!(p.SeasonBatting.PlateAppearances > 3.1 * teamGames || p.SeasonPitching.GamesStarted > teamGames / 8.0))
        return -1;
    if (p.IsPitcher) {
        const PitchingLine& l = p.SeasonPitching;
        // Example: a 20-8 record with a 2.50 ERA scores 260 + 144 - 8 = 396.
        return 13.0 * l.Wins + 90 * (4.0 / EraForScore(l.Era)) - l.Losses;
    }
    const BattingLine& l = p.SeasonBatting;
    // Example: a .300 average, .550 slugging, 100 RBI, 40 homers and 180 hits give 0.85 x (130 +
    // 40 + 120) = 246.5.
    return (l.Average + l.SluggingPct) * (1.3 * l.RunsBattedIn + l.HomeRuns + l.Hits / 1.5);
}

double RookieOfYearScore(const CPlayer& p, int teamGames) {
    if (p.YearsOfService >= kRookieSeasons) return -1;
    if (p.IsPitcher) {
        const PitchingLine& l = p.SeasonPitching;
        // A pitcher needs at least one inning per team game (162 for 162) and at most 25 innings
        // before this season.
        if (l.Innings < teamGames || GetCareerInningsPitched(p) - l.Innings > kRookieInningsBefore) return -1;
        // An ERA of 0 ranks above every other candidate.
        const double eraPart = l.Era == 0 ? std::numeric_limits<double>::max() : 100.0 / l.Era;
        return eraPart + 2.5 * l.Saves + 10.0 * l.Wins - 3.0 * l.Losses;
    }
    const BattingLine& l = p.SeasonBatting;
    // A batter needs more than 2.5 plate appearances per team game (over 405 for 162) and at most
    // 130 at-bats before this season.
    if (!(l.PlateAppearances > 2.5 * teamGames) || GetCareerAtBats(p) - l.AtBats > kRookieAtBatsBefore) return -1;
    return (l.Hits / 2 + l.HomeRuns + l.RunsBattedIn + l.StolenBases) * l.Ops;
}

void AwardPlayersOfYear(CLeague& league) {
    std::array<SWinner, kMaxSubLeagues> pitchers{}, batters{};
    for (int s = 0; s < league.ValidSubLeagueCount(); ++s) {
        CPlayerArray list;
        GatherCandidates(league, s, list, false, PlayerOfYearScore);
        // One sort serves both awards: pitcher and batter scores are on different scales, but
        // FirstOf takes the best of each kind separately.
        SortByScore(list);
        pitchers[s] = FirstOf(list, [](const CPlayer& p) { return p.IsPitcher != 0; });
        batters[s] = FirstOf(list, [](const CPlayer& p) { return p.IsPitcher == 0; });
        WritePlayerOfYearNews(league, pitchers[s].Player, pitchers[s].Team, batters[s].Player, batters[s].Team, s);
        list.SetSize(0);
    }
    // Slot 1 stays empty (null player, team 0) when the league has a single sub-league.
    CallWriteSeasonAwardStory(SEASON_STORY_BATTER, batters[0].Player, batters[1].Player, batters[0].Team,
                              batters[1].Team);
    CallWriteSeasonAwardStory(SEASON_STORY_PITCHER, pitchers[0].Player, pitchers[1].Player, pitchers[0].Team,
                              pitchers[1].Team);
}

void AwardRookieOfYear(CLeague& league) {
    std::array<SWinner, kMaxSubLeagues> rookies{};
    for (int s = 0; s < league.ValidSubLeagueCount(); ++s) {
        CPlayerArray list;
        // Sorting after each team leaves the list in score order once the last team is in, so
        // list[0] is the best rookie of either kind.
        GatherCandidates(league, s, list, true, RookieOfYearScore);
        if (!list.IsEmpty()) {
            rookies[s] = {list[0], list[0]->ScratchTeam};
            WriteRookieOfYearNews(league, rookies[s].Player, rookies[s].Team, s);
        }
        list.SetSize(0);
    }
    CallWriteSeasonAwardStory(SEASON_STORY_ROOKIE, rookies[0].Player, rookies[1].Player, rookies[0].Team,
                              rookies[1].Team);
}

void WritePlayerOfYearNews(CLeague& league, CPlayer* pitcher, int pitcherTeam, CPlayer* batter, int batterTeam,
                           int s) {
    // Nothing is written unless there are both winners, both team numbers and non-zero scores.
    if (!pitcher || !batter || pitcherTeam == 0 || batterTeam == 0) return;
    if (pitcher->SelectionScore == 0 || batter->SelectionScore == 0) return;
    const std::unique_ptr<CTeam> pTeam = LoadLeagueTeam(pitcherTeam);
    // bTeam is loaded before the pitcher's team is saved, so when one team holds both winners it
    // is a copy without the pitcher's lines. That is why pTeam is reused in that case and saved
    // again with both.
    const std::unique_ptr<CTeam> bTeam = LoadLeagueTeam(batterTeam);
    const std::string leagueName = AwardSubLeagueName(league, s);

    NewsAndHistory(league, " ");
    WinnerHeading(league, s, league.PitcherAwardName, *pitcher, *pTeam);
    pTeam->AppendNews("1    " + AwardPlayerName(*pitcher) + " was named " + leagueName + "-Pitcher of the year !");
    MarkYearAward(*pitcher, true);
    PitcherLines(league, *pTeam, *pitcher);
    // The pitcher's team is saved here, so its news holds the pitcher's lines even when the batter
    // plays elsewhere.
    pTeam->Save(pitcherTeam);

    // The same team object serves both when one team has both winners.
    CTeam& batterTeamObject = batterTeam == pitcherTeam ? *pTeam : *bTeam;
    WinnerHeading(league, s, league.BatterAwardName, *batter, batterTeamObject);
    batterTeamObject.AppendNews("1    " + AwardPlayerName(*batter) + " was named " + leagueName + "-Batter of the Year !!");
    MarkYearAward(*batter, false);
    BatterLines(league, batterTeamObject, *batter);
    batterTeamObject.Save(batterTeam);
    NewsAndHistory(league, "");
}

void WriteRookieOfYearNews(CLeague& league, CPlayer* rookie, int team, int s) {
    // A rookie gets no award mark on his record, only the news items.
    if (!rookie || team == 0 || rookie->SelectionScore == 0) return;
    const std::unique_ptr<CTeam> t = LoadLeagueTeam(team);
    NewsAndHistory(league, " ");
    WinnerHeading(league, s, league.RookieAwardName, *rookie, *t);
    t->AppendNews("1    " + AwardPlayerName(*rookie) + " was named " + AwardSubLeagueName(league, s) + " " +
                  ReadFixedBuffer(league.RookieAwardName) + " !");
    // The lines follow the rookie's role: pitchers get the record and work lines, everyone else
    // the batting line.
    if (rookie->IsPitcher) PitcherLines(league, *t, *rookie);
    else BatterLines(league, *t, *rookie);
    t->Save(team);
    NewsAndHistory(league, "");
}
