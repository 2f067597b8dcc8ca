#pragma once
// The one procedure by which a player's count is compared with the record
// book during and after a game. Each recording operation describes its
// checks as rows of a table; a row names the entry, how the team and
// sub-league sections take part, when the change of holder is announced
// and in which words.
#include <climits>

class CGame;
class CPlayer;
class CTeam;

enum class RecordShape {
    Season,     // team entry, then the sub-league entry when the team record was reached
    SubLeague,  // sub-league entry only
};

enum class RookieTest { None, Batter, Pitcher };

// When a row sets the game's new-record flag.
enum class RecordFlag { Never, EveryChange, WithNews };

inline constexpr int kNoLeagueNews = INT_MAX;

struct SRecordRow {
    int Entry;
    RecordShape Shape;
    bool SingleGame;           // dated by day, month and year; otherwise by year
    RookieTest Rookie;
    bool TeamGate;             // a sub-league row that also needs the team entry reached
    int NewsFrom;              // the least value whose change of holder is announced
    int LeagueNewsFrom;        // the least value that also reaches the league news
    const char* Prefix;        // " sets a new season " ...
    const char* RecordPhrase;  // follows the sub-league label or the team name
    const char* TeamPhrase;    // team news and game note of a team record
    const char* Ending;
    RecordFlag SubLeagueFlag;
    RecordFlag TeamFlag;
};

// Runs one row for the player, who plays for the team in this game, with
// the value compared (already including the current event). A game without
// a record book, and a postseason game, check nothing.
void RunRecordRow(CGame& game, const SRecordRow& row, const CPlayer& player, CTeam& team, int value);

// Career at-bats before this season below 130.
bool IsRookieBatter(const CPlayer& player);
// Career innings pitched before this season at most 25.
bool IsRookiePitcher(const CPlayer& player);
