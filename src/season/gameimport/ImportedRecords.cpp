// One table of record checks for each side of the game: a row names the
// entry, the game number that makes it run, the value compared, the sections
// it takes part in, when a new holder is told and in which words.
#include "season/gameimport/ImportedRecords.h"

#include <string>

#include "game/stats/RecordRows.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/RecordBook.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"
#include "season/gameimport/ImportNews.h"

namespace {

// Two paths in RunRow follow from this. A Pair row needs a team entry that exists and is reached,
// and passes its rookie test; it takes that entry, then the sub-league one. A SubLeague row never
// writes a team entry.
enum class Sections {
    Pair,       // the team entry, then the sub-league entry when the team's was reached
    SubLeague,  // the sub-league entry only
};
// None passes every player; Batter and Pitcher ask IsRookieBatter and IsRookiePitcher.
enum class Rookie { None, Batter, Pitcher };
// Matched against the game's innings by FallsIn.
enum class Length { Any, Regulation, Extra };

// Each row is tried on every line of one side. The entry is taken when Value is at least the
// entry's CountValue, so a tie also replaces the holder.
struct SImportRecordRow {
    int Kind;
    Sections Where;
    bool SingleGame;  // dated, and told as a single game record
    Length When;
    Rookie RookieOnly;
    int (*GameValue)(const CExportedGameLine&);  // the row runs when above 0
    int (*Value)(const CPlayer&, const CExportedGameLine&);
    int TellFrom;        // the least value whose new holder is told
    bool SubLeagueFromTell;  // the sub-league entry is only taken at TellFrom or more
    bool TeamGate;       // a sub-league row that also needs the team entry reached
    const char* RecordText;
    const char* TeamText;
    const char* Ending;
};

// Put before every news text that Tell posts.
constexpr const char* kStyle = "1     ";
// A game of more than this many innings is an extra-inning game for the Length rows.
constexpr int kRegulationInnings = 9;

// These build captureless lambdas that convert to the plain function pointers of a row. GAME reads
// the game line as the gate, SEASON reads the player's record as the compared value, and INGAME
// reads the game line as the compared value.
#define GAME(field) [](const CExportedGameLine& l) -> int { return l.field; }
#define SEASON(field) [](const CPlayer& p, const CExportedGameLine&) -> int { return p.field; }
#define INGAME(field) [](const CPlayer&, const CExportedGameLine& l) -> int { return l.field; }

// A season record in both sections: any game length, no rookie test, the sub-league entry at any
// value, and the news ending " !!!" unless given another.
SImportRecordRow Pair(int kind, int (*game)(const CExportedGameLine&), int (*value)(const CPlayer&, const CExportedGameLine&),
                      int tell, const char* record, const char* team, const char* ending = " !!!") {
    return {kind, Sections::Pair, false, Length::Any, Rookie::None, game, value, tell, false, false, record, team, ending};
}
// A dated single-game record of the sub-league only; when picks the regulation or extra-inning
// entry, and the two share their text.
SImportRecordRow Single(int kind, Length when, int (*game)(const CExportedGameLine&),
                        int (*value)(const CPlayer&, const CExportedGameLine&), int tell, const char* record) {
    return {kind, Sections::SubLeague, true, when, Rookie::None, game, value, tell, false, false, record, nullptr, " !!!"};
}
// A season record of the sub-league only, with an optional rookie test.
SImportRecordRow SubLeagueOnly(int kind, Rookie rookie, int (*game)(const CExportedGameLine&),
                               int (*value)(const CPlayer&, const CExportedGameLine&), int tell, const char* record) {
    return {kind, Sections::SubLeague, false, Length::Any, rookie, game, value, tell, false, false, record, nullptr, " !!!"};
}

// The rows run in this order for each line, so a line's news is posted in it. The rookie home-run
// row is a Pair row with a rookie test whose sub-league entry waits for 5. The hitting-streak row
// is gated by hits in the game, compares the current streak and ends in " games !!!".
const SImportRecordRow kBattingRows[] = {
    Pair(REC_AT_BATS, GAME(Batting.AtBats), SEASON(SeasonBatting.AtBats), 30, "-Record for At-Bats with ",
         " sets a new season Team-Record for At-Bats with "),
    Pair(REC_HITS, GAME(Batting.Hits), SEASON(SeasonBatting.Hits), 10, "-Record for Hits with ",
         " sets a new season Team-Record for Hits with "),
    SubLeagueOnly(REC_ROOKIE_HITS, Rookie::Batter, GAME(Batting.Hits), SEASON(SeasonBatting.Hits), 10,
                  " Rookie-Record for Hits with "),
    Pair(REC_DOUBLES, GAME(Batting.Doubles), SEASON(SeasonBatting.Doubles), 5, "-Record for Doubles with ",
         " sets a new season Team-Record for Doubles with "),
    Pair(REC_TRIPLES, GAME(Batting.Triples), SEASON(SeasonBatting.Triples), 3, "-Record for Triples with ",
         " sets a new season Team-Record for Triples with "),
    Pair(REC_HOME_RUNS, GAME(Batting.HomeRuns), SEASON(SeasonBatting.HomeRuns), 5, "-Record for Homeruns with ",
         " sets a new season Team-Record for Homeruns with "),
    {REC_ROOKIE_HOME_RUNS, Sections::Pair, false, Length::Any, Rookie::Batter, GAME(Batting.HomeRuns),
     SEASON(SeasonBatting.HomeRuns), 5, true, false, " Rookie-Record for Homeruns with ",
     " sets a new season Team Rookie-Record for Homeruns with ", " !!!"},
    Pair(REC_WALKS, GAME(Batting.Walks), SEASON(SeasonBatting.Walks), 10, "-Record for Bases on Balls with ",
         " sets a new season Team-Record for Bases on Balls with "),
    Pair(REC_STRIKEOUTS, GAME(Batting.Strikeouts), SEASON(SeasonBatting.Strikeouts), 10, "-Record for Strikeouts with ",
         " sets a new season Team-Record for Strikeouts with "),
    Pair(REC_RBI, GAME(Batting.RunsBattedIn), SEASON(SeasonBatting.RunsBattedIn), 10, "-Record for RBI with ",
         " sets a new season Team-Record for RBI with "),
    SubLeagueOnly(REC_ROOKIE_RBI, Rookie::Batter, GAME(Batting.RunsBattedIn), SEASON(SeasonBatting.RunsBattedIn), 10,
                  " Rookie-Record for RBI with "),
    Single(REC_AT_BATS_IN_GAME, Length::Regulation, GAME(Batting.AtBats), INGAME(Batting.AtBats), 6,
           "-Record for At-Bats with "),
    Single(REC_AT_BATS_IN_EXTRA_INNING_GAME, Length::Extra, GAME(Batting.AtBats), INGAME(Batting.AtBats), 6,
           "-Record for At-Bats with "),
    Single(REC_HITS_IN_GAME, Length::Regulation, GAME(Batting.Hits), INGAME(Batting.Hits), 4, "-Record for Hits with "),
    Single(REC_HITS_IN_EXTRA_INNING_GAME, Length::Extra, GAME(Batting.Hits), INGAME(Batting.Hits), 4,
           "-Record for Hits with "),
    Single(REC_DOUBLES_IN_GAME, Length::Any, GAME(Batting.Doubles), INGAME(Batting.Doubles), 2,
           "-Record for Doubles with "),
    Single(REC_TRIPLES_IN_GAME, Length::Any, GAME(Batting.Triples), INGAME(Batting.Triples), 2,
           "-Record for Triples with "),
    Single(REC_HOME_RUNS_IN_GAME, Length::Any, GAME(Batting.HomeRuns), INGAME(Batting.HomeRuns), 2,
           "-Record for Homeruns with "),
    Single(REC_BATTER_WALKS_IN_GAME, Length::Any, GAME(Batting.Walks), INGAME(Batting.Walks), 2,
           "-Record for Bases on Balls with "),
    Single(REC_BATTER_STRIKEOUTS_IN_GAME, Length::Any, GAME(Batting.Strikeouts), INGAME(Batting.Strikeouts), 2,
           "-Record for Strikeouts with "),
    Single(REC_RBI_IN_GAME, Length::Any, GAME(Batting.RunsBattedIn), INGAME(Batting.RunsBattedIn), 3,
           "-Record for RBI with "),
    Pair(REC_STOLEN_BASES, GAME(Batting.StolenBases), SEASON(SeasonBatting.StolenBases), 5,
         "-Record for Stolen Bases with ", " sets a new season Team-Record for Stolen Bases with "),
    Pair(REC_RUNS, GAME(Batting.Runs), SEASON(SeasonBatting.Runs), 3, "-Record for Runs with ",
         " sets a new season Team-Record for Runs with "),
    Single(REC_STOLEN_BASES_IN_GAME, Length::Any, GAME(Batting.StolenBases), INGAME(Batting.StolenBases), 2,
           "-Record for Stolen Bases with "),
    Single(REC_RUNS_IN_GAME, Length::Any, GAME(Batting.Runs), INGAME(Batting.Runs), 3, "-Record for Runs with "),
    Pair(REC_HITTING_STREAK, GAME(Batting.Hits), SEASON(CurrentHittingStreak), 6, "-Record for Hitting Streak with ",
         " sets a new season Team-Record for Hitting Streak with ", " games !!!"),
};

// Rookie strikeouts is sub-league only but gated by the team entry (TeamGate), which it never
// writes. Strikeouts in a game is a dated Pair row, so both sections get the date and the
// single-game wording.
const SImportRecordRow kPitchingRows[] = {
    Pair(REC_WALKS_ALLOWED, GAME(Pitching.Walks), SEASON(SeasonPitching.Walks), 20, "-Record for Bases on Balls with ",
         " sets a new season Team-Record for Bases on Balls with "),
    Single(REC_WALKS_IN_GAME, Length::Any, GAME(Pitching.Walks), INGAME(Pitching.Walks), 5,
           "-Record for Bases on Balls with "),
    Pair(REC_PITCHER_STRIKEOUTS, GAME(Pitching.Strikeouts), SEASON(SeasonPitching.Strikeouts), 10,
         "-Record for Strikeouts with ", " sets a new season Team-Record for Strikeouts with "),
    {REC_ROOKIE_STRIKEOUTS, Sections::SubLeague, false, Length::Any, Rookie::Pitcher, GAME(Pitching.Strikeouts),
     SEASON(SeasonPitching.Strikeouts), 30, false, true, " Rookie Record for Strikeouts with ", nullptr, " !!!"},
    {REC_STRIKEOUTS_IN_GAME, Sections::Pair, true, Length::Any, Rookie::None, GAME(Pitching.Strikeouts),
     INGAME(Pitching.Strikeouts), 10, false, false, "-Record for Strikeouts with ",
     " sets a new single game Team-Record for Strikeouts with ", " !!!"},
    Pair(REC_GAMES, GAME(Pitching.Games), SEASON(SeasonPitching.Games), 11, "-Record for Games with ",
         " sets a new season Team-Record for Games with "),
    SubLeagueOnly(REC_GAMES_STARTED, Rookie::None, GAME(Pitching.GamesStarted), SEASON(SeasonPitching.GamesStarted), 11,
                  "-Record for Games Started with "),
    Pair(REC_WINS, GAME(Pitching.Wins), SEASON(SeasonPitching.Wins), 6, "-Record for Wins with ",
         " sets a new season Team-Record for Wins with "),
    SubLeagueOnly(REC_ROOKIE_WINS, Rookie::Pitcher, GAME(Pitching.Wins), SEASON(SeasonPitching.Wins), 11,
                  "Rookie-Record for Wins with "),
    Pair(REC_LOSSES, GAME(Pitching.Losses), SEASON(SeasonPitching.Losses), 11, "-Record for Losses with ",
         " sets a new season Team-Record for Losses with "),
    Pair(REC_SAVES, GAME(Pitching.Saves), SEASON(SeasonPitching.Saves), 11, "-Record for Saves with ",
         " sets a new season Team-Record for Saves with "),
    SubLeagueOnly(REC_ROOKIE_SAVES, Rookie::Pitcher, GAME(Pitching.Saves), SEASON(SeasonPitching.Saves), 11,
                  " Rookie-Record for Saves with "),
};

#undef GAME
#undef SEASON
#undef INGAME

// An Any row fits every game. With 9 innings only the Regulation rows run, and with 10 only the
// Extra rows do.
bool FallsIn(Length when, int innings) {
    switch (when) {
        case Length::Regulation: return innings <= kRegulationInnings;
        case Length::Extra: return innings > kRegulationInnings;
        case Length::Any: break;
    }
    return true;
}

// Rookie::None passes everyone; the other two defer to the league's rookie tests.
bool PassesRookieTest(Rookie rookie, const CPlayer& p) {
    switch (rookie) {
        case Rookie::Batter: return IsRookieBatter(p);
        case Rookie::Pitcher: return IsRookiePitcher(p);
        case Rookie::None: break;
    }
    return true;
}

// First and last name joined by a space, both stored as the holder and written into the news.
std::string FullName(const CPlayer& p) {
    return JoinText(ReadFixedBuffer(p.FirstName), " ", ReadFixedBuffer(p.LastName));
}

// HolderId is left alone here, so Tell can still compare it with the new holder. A season row
// keeps whatever month and day the entry held; only single-game rows are dated.
void Take(RecordEntry& entry, const SImportRecordRow& row, const CPlayer& p, const CTeam& team, int value) {
    entry.CountValue = value;
    CopyToFixedBuffer(FullName(p), entry.HolderName);
    CopyToFixedBuffer(ReadFixedBuffer(team.Name), entry.HolderTeam);
    entry.RecordYear = g_League.Year;
    if (row.SingleGame) {
        entry.RecordMonth = g_League.Month;
        entry.RecordDay = g_League.Day;
    }
}

// A new holder at a value worth telling is told; the holder is set either way.
void Tell(RecordEntry& entry, const SImportRecordRow& row, const CPlayer& p, CTeam& team, int value,
          const std::string& leagueText, const std::string& teamText) {
    // Told only at TellFrom or more, and only for a change of holder. For example, a player who
    // already holds the Hits record and raises it to 12 gets his count updated silently.
    if (value >= row.TellFrom && entry.HolderId != p.PlayerId) {
        PostImportNews(team, ImportNews::League,
                       JoinText(kStyle, ReadFixedBuffer(team.Abbreviation), ": ", FullName(p), leagueText));
        PostImportNews(team, ImportNews::Team, JoinText(kStyle, FullName(p), teamText));
    }
    // Set whether or not news was posted, so a later game of his finds him as holder.
    entry.HolderId = p.PlayerId;
}

void RunRow(const SImportRecordRow& row, const CPlayer& p, const CExportedGameLine& line, CTeam& team, int innings) {
    // A row runs only when this game added to its count. A batter without a home run today leaves
    // the home-run rows alone even if his season total ties the record.
    if (row.GameValue(line) <= 0 || !FallsIn(row.When, innings)) return;
    RecordEntry* teamEntry = g_RecordBook->TeamEntry(team.TeamNumber, row.Kind);
    // Either entry may be missing: a missing sub-league entry skips only that section, while a
    // missing team entry ends a Pair row.
    RecordEntry* subEntry = g_RecordBook->SubLeagueEntry(team.SubLeague, row.Kind);
    const int value = row.Value(p, line);
    const CSubLeague* sub = g_League.GetSubLeague(team.SubLeague);
    // A season row gets the season wording, a single-game row in an Extra game the extra-inning
    // wording, and any other single-game row the plain single-game wording.
    const std::string verb = !row.SingleGame               ? " sets a new season "
                             : row.When == Length::Extra ? " sets a new single Extra-Inning Game "
                                                         : " sets a new single game ";
    const std::string number = std::to_string(value) + row.Ending;
    // The sub-league's text is posted as both the league and the team news. A sub-league not found
    // leaves its abbreviation empty.
    const std::string subText =
        JoinText(verb, sub ? ReadFixedBuffer(sub->Abbreviation) : std::string(), row.RecordText, number);
    // A tie takes the entry too; Tell then stays silent if the holder is unchanged.
    const auto takeSubLeague = [&] {
        if (!subEntry || value < subEntry->CountValue) return;
        Take(*subEntry, row, p, team, value);
        Tell(*subEntry, row, p, team, value, subText, subText);
    };
    if (row.Where == Sections::SubLeague) {
        if (!PassesRookieTest(row.RookieOnly, p)) return;
        // The team entry must be reached for the row to go on, but it is only compared, never
        // taken.
        if (row.TeamGate && (!teamEntry || value < teamEntry->CountValue)) return;
        takeSubLeague();
        return;
    }
    // The rookie test comes after the team entry's comparison; failing either leaves both sections
    // untouched.
    if (!teamEntry || value < teamEntry->CountValue || !PassesRookieTest(row.RookieOnly, p)) return;
    Take(*teamEntry, row, p, team, value);
    // The sub-league entry is taken before the team entry is told, so the sub-league's news comes
    // first. For the rookie home-run row, 4 homers can set the team mark without touching the
    // sub-league.
    if (!row.SubLeagueFromTell || value >= row.TellFrom) takeSubLeague();
    // The league news names the team where the sub-league text names the sub-league; the team news
    // uses the row's own team wording.
    Tell(*teamEntry, row, p, team, value, JoinText(verb, ReadFixedBuffer(team.Name), row.RecordText, number),
         JoinText(row.TeamText ? row.TeamText : "", number));
}

template <std::size_t N>
void CheckRows(const SImportRecordRow (&rows)[N], const SImportedGame& game) {
    // A postseason game leaves the book as a game played here does.
    if (!g_RecordBook || !game.File || g_League.InPostseason != 0) return;
    // Loaded copies of both teams are handed to the news posts and saved back once every line of
    // both sides has run.
    CTeam away, home;
    away.Load(game.AwayTeam);
    home.Load(game.HomeTeam);
    for (const auto& [team, section] : {std::pair{&away, &game.File->Away}, std::pair{&home, &game.File->Home}})
        for (const CExportedGameLine& line : section->Lines) {
            // The import checked every id against the league.
            const CPlayer& p = *g_Players[line.PlayerId - 1];
            // Every row of the table is tried for each line, with the innings of the whole game.
            for (const SImportRecordRow& row : rows) RunRow(row, p, line, *team, game.Innings);
        }
    away.SaveInPlace();
    home.SaveInPlace();
}

} // namespace

// Batting and pitching tables run separately, each over both sides, away first.
void CheckImportedBattingRecords(const SImportedGame& game) { CheckRows(kBattingRows, game); }
void CheckImportedPitchingRecords(const SImportedGame& game) { CheckRows(kPitchingRows, game); }
