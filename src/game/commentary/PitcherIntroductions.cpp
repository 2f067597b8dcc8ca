// The introduction of a pitcher before his first pitch of the game: for the
// home starter the opening of the game (welcome, teams, records or the
// series, the crowd), then the starter and his numbers; for a reliever who
// comes in and his numbers. The block ends with the key prompt.
#include "game/Game.h"
#include "game/commentary/Commentary.h"
#include "game/commentary/CommentaryLines.h"
#include "game/commentary/CommentaryWriters.h"
#include "game/commentary/PhraseChoice.h"
#include "records/League.h"
#include "records/NameTables.h"
#include "records/Park.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"

namespace {

// Leader categories of CPlayer::LeaderRanks quoted here.
constexpr int kRankEra = 5;
constexpr int kRankWins = 6;
constexpr int kRankSaves = 8;

// The figures of a pitcher's season or postseason line.
struct PitcherFigures {
    double Era = 0;
    double OpponentAverage = 0;
    int Wins = 0, Losses = 0, Saves = 0, GamesStarted = 0, Shutouts = 0;
};

// Copies the regular-season line. PostseasonFigures below does the same from the postseason split,
// so callers can print either through one type.
PitcherFigures SeasonFigures(const CPlayer& p) {
    const PitchingLine& s = p.SeasonPitching;
    return {s.Era, s.OpponentAverage, s.Wins, s.Losses, s.Saves, s.GamesStarted, s.Shutouts};
}

PitcherFigures PostseasonFigures(const CPlayer& p) {
    const SplitPitchingLine& s = p.PostseasonPitching;
    return {s.Era, s.OpponentAverage, s.Wins, s.Losses, s.Saves, s.GamesStarted, s.Shutouts};
}

// For example, Record(7, 4) gives "7-4" and Era(3.456) gives two decimals. Ordinal joins the
// number to the suffix GetOrdinalSuffix returns for it.
std::string Ordinal(int n) { return IntToString(n) + GetOrdinalSuffix(n); }
std::string Era(double era) { return FormatDecimal(era, 2); }
std::string Record(int wins, int losses) { return IntToString(wins) + "-" + IntToString(losses); }

std::string SubLeagueName(const CTeam& team) {
    const CSubLeague* sub = g_League.GetSubLeague(team.SubLeague);
    // With no sub-league found, the name is empty and the sentences that quote it print with a
    // blank in its place.
    return sub ? ReadFixedBuffer(sub->Name) : std::string();
}

std::string RoundName(int round) {
    // Round numbers are 1-based. Outside 1 to kMaxPlayoffRounds the name is empty.
    if (round < 1 || round > kMaxPlayoffRounds) return {};
    return ReadFixedBuffer(g_League.PlayoffRoundNames[round - 1]);
}

std::string TeamName(const CTeam& team) { return ReadFixedBuffer(team.Name); }

void AddShutouts(CGame& game, int shutouts) {
    // Zero or fewer shutouts writes nothing. One gives "one shutout."; more give the figure, for
    // example "3 shutouts.".
    if (shutouts <= 0) return;
    const std::string text = shutouts == 1 ? std::string("one shutout.") : IntToString(shutouts) + " shutouts.";
    AddCommentaryLine(game, (CoinFlip() ? "He also pitched " : "He also has ") + text);
}

// ---- A reliever ----

void IntroduceReliever(CGame& game, const CPlayer& pitcher, const std::string& team, const std::string& name) {
    // Draws 1 and 2 pick the first two wordings, and any other value picks the third.
    switch (RandomInt(3)) {
    case 1: AddCommentaryLine(game, "The new pitcher for " + team + ": " + name + "."); break;
    case 2: AddCommentaryLine(game, "Now pitching for " + team + ": " + name + "."); break;
    default: AddCommentaryLine(game, "Taking the mound for " + team + ": " + name + "."); break;
    }
    // Too few innings this season to quote (the season line also in the postseason).
    if (pitcher.SeasonPitching.Innings < 5) return;

    const bool postseason = game.IsPostseasonGame;
    // In a postseason game every figure below comes from the postseason split, even though the
    // innings test above used the season.
    const PitcherFigures f = postseason ? PostseasonFigures(pitcher) : SeasonFigures(pitcher);
    if (CoinFlip()) {
        AddCommentaryLine(game, (postseason ? "In postseason he has an ERA of " : "He has an ERA of ") + Era(f.Era) + ",");
        std::string record;
        // Each nonzero count adds its part in the order wins, losses, saves, using the singular
        // for exactly 1. With all three at zero the "with" line is left out.
        if (f.Wins > 0) record += IntToString(f.Wins) + (f.Wins == 1 ? " win," : " wins,");
        if (f.Losses > 0) record += IntToString(f.Losses) + (f.Losses == 1 ? " loss," : " losses,");
        if (f.Saves > 0) record += IntToString(f.Saves) + (f.Saves == 1 ? " save." : " saves.");
        if (!record.empty()) AddCommentaryLine(game, "with " + record);
    } else {
        // This wording reads the same figures, postseason ones in a postseason game, but never
        // says "postseason".
        AddCommentaryLine(game, "He has an ERA of " + Era(f.Era) + ",");
        AddCommentaryLine(game, "and opponents are batting " + FormatDecimal(f.OpponentAverage, 3) + " against him.");
    }

    // A saves rank of 1 to 5 is quoted with the season save total and the fielding team's
    // sub-league. For example, rank 2 with 31 saves reads "He is 2nd in saves in the ... with
    // 31!".
    const int rank = pitcher.LeaderRanks[kRankSaves];
    if (rank >= 1 && rank <= 5) {
        const std::string saves = IntToString(pitcher.SeasonPitching.Saves);
        const std::string league = SubLeagueName(*game.FieldingTeam());
        if (rank == 1) AddCommentaryLine(game, "He leads the " + league + " in saves with " + saves + "!");
        else AddCommentaryLine(game, "He is " + Ordinal(rank) + " in saves in the " + league + " with " + saves + "!");
    }
    WaitForContinue(game);
}

// ---- The opening of the game, before the home starter's first pitch ----

void OpenPostseasonGame(CGame& game) {
    static constexpr const char* kNumberWords[] = {"one", "two", "three", "four", "five", "six", "seven"};
    const int number = game.SeriesGameNumber;
    // Games 1 to 7 are spelled out, and any other number prints in digits.
    const std::string word = number >= 1 && number <= 7 ? kNumberWords[number - 1] : IntToString(number);
    AddCommentaryLine(game, (CoinFlip() ? "Welcome to game " : "Let`s get ready for game ") + word);
    AddCommentaryLine(game, "of the " + RoundName(game.PlayoffRound) + "!!");
    // Game 1, or any number below it, ends after the round name with no series standing.
    if (number <= 1) return;

    const bool lastRound = game.PlayoffRound == g_League.PlayoffRoundCount;
    // nextRound is printed only when this is not the last round.
    const std::string nextRound = RoundName(game.PlayoffRound + 1);
    const int away = game.AwaySeriesWins;
    const int home = game.HomeSeriesWins;
    if (away == home) {
        AddCommentaryLine(game, "The series is tied at " + IntToString(home) + ".");
        // A tie outside a deciding game ends with the tied score alone.
        if (!game.IsDecidingGame) return;
        if (lastRound) {
            AddCommentaryLine(game, "So the winner of this one takes it all!");
        } else {
            AddCommentaryLine(game, "So the winner will advance");
            AddCommentaryLine(game, "to the " + nextRound + "!!");
        }
        return;
    }
    const bool awayLeads = away > home;
    const std::string leader = TeamName(awayLeads ? *game.AwayTeam() : *game.HomeTeam());
    const int leaderWins = awayLeads ? away : home;
    const int otherWins = awayLeads ? home : away;
    AddCommentaryLine(game, leader + " leads the series " + Record(leaderWins, otherWins) + "!");
    // Clinching talk comes only when the leader is one win short. For example, leading 3-2 with
    // SeriesWinsNeeded 4 gives 3 + 1 == 4 and continues. At 2-1 it stops after the standing.
    if (leaderWins + 1 != game.SeriesWinsNeeded) return;
    AddCommentaryLine(game, "So if " + leader + " wins this one,");
    if (game.PlayoffRound < g_League.PlayoffRoundCount) AddCommentaryLine(game, "they`ll advance to the " + nextRound + "!!");
    else AddCommentaryLine(game, "they`ll be WORLD CHAMPIONS!!");
}

// How a team is named in the opening, and its verb.
struct TeamWording {
    std::string Name;
    std::string Verb;
};

// With a nickname the team reads as "the " plus the nickname and takes the plural "are". Otherwise
// it is the team name with "is".
TeamWording WordingOf(const CTeam& team) {
    const std::string nickname = ReadFixedBuffer(team.Nickname);
    if (!nickname.empty()) return {"the " + nickname, "are"};
    return {TeamName(team), "is"};
}

// The season series of the away team against the home team.
int WinsAgainst(const CTeam& team, int opponent) {
    // Opponent numbers outside 1 to kMaxTeams count as no games and give 0.
    return opponent >= 1 && opponent <= kMaxTeams ? team.WinsAgainst[opponent] : 0;
}
int LossesAgainst(const CTeam& team, int opponent) {
    return opponent >= 1 && opponent <= kMaxTeams ? team.LossesAgainst[opponent - 1] : 0;
}

void AddRecords(CGame& game, const CTeam& awayTeam, const CTeam& homeTeam, const TeamWording& away,
                const TeamWording& home) {
    // The draw picks one of three lines: road and home records, overall records with division
    // place, or the season series between the two teams.
    switch (RandomInt(3)) {
    case 1:
        AddCommentaryLine(game, away.Name + " has a record of " + Record(awayTeam.AwayWins, awayTeam.AwayLosses) + " on the road,");
        AddCommentaryLine(game, "and " + home.Name + " is " + Record(homeTeam.HomeWins, homeTeam.HomeLosses) + " at home.");
        break;
    case 2:
        AddCommentaryLine(game, away.Name + " " + away.Verb + " " + Record(awayTeam.Wins, awayTeam.Losses) + ", " +
                                    Ordinal(awayTeam.DivisionPosition) + " place in their division,");
        AddCommentaryLine(game, "and " + home.Name + " " + home.Verb + " " + Record(homeTeam.Wins, homeTeam.Losses) + ", " +
                                    Ordinal(homeTeam.DivisionPosition) + " place in theirs.");
        break;
    default: {
        const int w = WinsAgainst(awayTeam, homeTeam.TeamNumber);
        const int l = LossesAgainst(awayTeam, homeTeam.TeamNumber);
        // w and l are taken from the away team's side. No games yet gives the first-meeting line,
        // and equal counts give a tie, for example 3 and 3 reads "tied at 3".
        if (w + l == 0) {
            AddCommentaryLine(game, "Both teams meet for the first time this season.");
        } else if (w == l) {
            AddCommentaryLine(game, "The series between both teams is tied at " + IntToString(l) + ".");
        } else if (w > l) {
            AddCommentaryLine(game, away.Name + " leads the season series against " + home.Name + ", " + Record(w, l));
        } else {
            // When the home team leads, its own record against the away team is read, so the
            // leader's wins come first in the figure.
            AddCommentaryLine(game, "The season series between both teams...");
            AddCommentaryLine(game, "is led by " + home.Name + ", " +
                                        Record(WinsAgainst(homeTeam, awayTeam.TeamNumber),
                                               LossesAgainst(homeTeam, awayTeam.TeamNumber)) + ".");
        }
        break;
    }
    }
}

void OpenRegularGame(CGame& game, const std::string& park) {
    switch (RandomInt(3)) {
    case 1: AddCommentaryLine(game, "Welcome to Velkaran Baseball!"); break;
    case 2: AddCommentaryLine(game, "Welcome to a great day at " + park + "!"); break;
    default: AddCommentaryLine(game, "Welcome to " + park + "!"); break;
    }
    const CTeam& awayTeam = *game.AwayTeam();
    const CTeam& homeTeam = *game.HomeTeam();
    const TeamWording away = WordingOf(awayTeam);
    const TeamWording home = WordingOf(homeTeam);
    switch (RandomInt(3)) {
    case 1: AddCommentaryLine(game, "The game between " + away.Name + " and " + home.Name + " begins soon..."); break;
    case 2: AddCommentaryLine(game, home.Name + " will host " + away.Name + " today..."); break;
    default: AddCommentaryLine(game, "Todays game is " + away.Name + " at " + home.Name + "..."); break;
    }
    // A home team with no home games played yet gets the opening-day line in place of any records.
    if (homeTeam.HomeWins + homeTeam.HomeLosses == 0)
        AddCommentaryLine(game, "It's opening day in " + TeamName(homeTeam) + "!!!");
    else
        AddRecords(game, awayTeam, homeTeam, away, home);

    const std::string crowd = IntToString(game.Attendance);
    switch (RandomInt(3)) {
    case 1: AddCommentaryLine(game, crowd + " fans have come to the ballpark today."); break;
    case 2: AddCommentaryLine(game, "A crowd of " + crowd + " is on hand tonight."); break;
    default: AddCommentaryLine(game, crowd + " people are going to watch this game."); break;
    }
    if (game.IsSellout) AddCommentaryLine(game, "That's a sellout!");
}

void OpenGame(CGame& game) {
    // Without a park the name is empty. Only the regular and All-Star openings print it.
    const std::string park = game.Park ? ReadFixedBuffer(game.Park->Name) : std::string();
    if (game.IsPostseasonGame) {
        OpenPostseasonGame(game);
    } else if (game.GameKey == GAME_KEY_ALL_STAR) {
        AddCommentaryLine(game, "Welcome to " + park + ",");
        // The All-Star line takes the year from the league, not from the game.
        AddCommentaryLine(game, "for the " + IntToString(g_League.Year) + " VELK All-Star Game!!");
    } else {
        OpenRegularGame(game, park);
    }
}

// ---- The starter ----

// The ERA and wins ranks; the wins line joins an ERA line shown before it.
void AddPitchingLeaderLines(CGame& game, const CPlayer& pitcher, const std::string& league) {
    const int era = pitcher.LeaderRanks[kRankEra];
    const int wins = pitcher.LeaderRanks[kRankWins];
    // Each rank is quoted only when it lies from 1 to 10.
    const bool eraShown = era >= 1 && era <= 10;
    const bool winsSet = wins >= 1 && wins <= 10;
    if (eraShown) {
        std::string line = era == 1 ? "He leads the " + league + " in ERA."
                                    : "He has the " + Ordinal(era) + " best ERA in the " + league + ".";
        // When both ranks are quoted, the ERA sentence's final period becomes a comma and the wins
        // line continues it in lower case. For example, ERA 3rd and wins 1st reads "He has the 3rd
        // best ERA in the ...," then "he`s 1st in wins, too!".
        if (winsSet) line.back() = ',';
        AddCommentaryLine(game, line);
    }
    if (!winsSet) return;
    if (eraShown) AddCommentaryLine(game, "he`s " + Ordinal(wins) + " in wins, too!");
    else if (wins == 1) AddCommentaryLine(game, "He leads the " + league + " in wins!");
    else AddCommentaryLine(game, "He is " + Ordinal(wins) + " in the " + league + " in wins!");
}

// A month of more than two wins at an ERA better than his rates predict.
void AddGoodMonth(CGame& game, const CPlayer& pitcher) {
    int month = g_League.Month;
    if (month == 3) month = 4;  // March games count as April's
    // After the March shift, months 4 to 9 map to slots 0 to 5. Any other month writes nothing.
    const int index = month - 4;
    if (index < 0 || index > 5) return;
    const SplitPitchingLine& line = pitcher.MonthPitching[index];
    // The ERA his simulation rates imply.
    const double expected = pitcher.PitchingRates.Era;
    // The month needs more than two wins and an ERA strictly below the rates' ERA. For example, 3
    // wins at 2.10 against 3.50 qualifies, while 2 wins never does. An ERA that compares false
    // either way also stops here.
    if (line.Wins <= 2 || !(line.Era < expected)) return;
    AddCommentaryLine(game, CoinFlip() ? "This month was a succesful one for him," : "He`s had a pretty succesful month,");
    AddCommentaryLine(game, "with a record of " + Record(line.Wins, line.Losses) + " and an ERA of " + Era(line.Era) + "!!");
    if (line.Shutouts > 0)
        AddCommentaryLine(game, "He also pitched " +
                                    (line.Shutouts == 1 ? std::string("one shutout.") : IntToString(line.Shutouts) + " shutouts."));
}

void IntroduceStarter(CGame& game, const CPlayer& pitcher, const std::string& team, const std::string& name) {
    // The game opening runs only while the away side bats, so only the home starter's introduction
    // carries it.
    if (game.BattingSide == SIDE_AWAY) OpenGame(game);

    switch (RandomInt(3)) {
    case 1:
        AddCommentaryLine(game, name + " gets the start ");
        AddCommentaryLine(game, "for " + team + " today.");
        break;
    case 2:
        AddCommentaryLine(game, "The starting pitcher for " + team + " today:");
        // Throws 'L' gives "LHP", and any other value gives "RHP".
        AddCommentaryLine(game, std::string(pitcher.Throws == 'L' ? "L" : "R") + "HP " + name + ".");
        break;
    default: AddCommentaryLine(game, name + " is starting for " + team + "."); break;
    }

    if (game.IsPostseasonGame) {
        const PitcherFigures f = PostseasonFigures(pitcher);
        // In a postseason game only postseason starts count. A first start there gets one line and
        // no numbers.
        if (f.GamesStarted == 1) {
            AddCommentaryLine(game, "This is his first start in postseason.");
        } else {
            AddCommentaryLine(game, CoinFlip() ? "This is start number " + IntToString(f.GamesStarted) + " for him in the playoffs."
                                               : "He`s starting for the " + Ordinal(f.GamesStarted) + " time this postseason.");
            AddCommentaryLine(game, CoinFlip() ? "His postseason numbers:" : "Here`s how he performed in the playoffs:");
            AddCommentaryLine(game, "He has an ERA of " + Era(f.Era) + " and a record of " + Record(f.Wins, f.Losses) + ".");
            AddShutouts(game, f.Shutouts);
        }
        // Both postseason paths end with the key prompt and skip the leader ranks and the month
        // line.
        WaitForContinue(game);
        return;
    }

    const PitcherFigures f = SeasonFigures(pitcher);
    // A first start of the season gets no numbers, ranks or month line, only the key prompt.
    if (f.GamesStarted == 1) {
        AddCommentaryLine(game, CoinFlip() ? "This is his first start this season." : "He`s starting for the first time this year.");
        WaitForContinue(game);
        return;
    }
    AddCommentaryLine(game, CoinFlip() ? "This is start number " + IntToString(f.GamesStarted) + " for him."
                                       : "He`s starting for the " + Ordinal(f.GamesStarted) + " time this year.");
    AddCommentaryLine(game, "He has an ERA of " + Era(f.Era) + " and a record of " + Record(f.Wins, f.Losses) + ".");
    AddShutouts(game, f.Shutouts);
    // The leader ranks are quoted within the fielding team's sub-league.
    AddPitchingLeaderLines(game, pitcher, SubLeagueName(*game.FieldingTeam()));
    AddGoodMonth(game, pitcher);
    WaitForContinue(game);
}

} // namespace

void IntroducePitcher(CGame& game, int reliever) {
    CPlayer* pitcher = game.Pitcher;
    if (!pitcher) return;
    // The flag is set before any line is written. CommentNextPitch checks it, so each pitcher is
    // introduced only once per game.
    pitcher->IntroducedInGame = 1;
    const std::string team = TeamName(*game.FieldingTeam());
    const std::string name = FullName(pitcher);
    // Any nonzero reliever value takes the reliever path.
    if (reliever) IntroduceReliever(game, *pitcher, team, name);
    else IntroduceStarter(game, *pitcher, team, name);
}
