#include "game/stats/RecordRows.h"

#include <string>

#include "game/Game.h"
#include "records/League.h"
#include "records/Player.h"
#include "records/PlayerStats.h"
#include "records/RecordBook.h"
#include "records/Team.h"
#include "records/TextHelpers.h"

namespace {

constexpr const char* kNewsCode = "1     ";

std::string SubLeagueLabel(int subLeague) {
    const CSubLeague* s = g_League.GetSubLeague(subLeague);
    return s ? ReadFixedBuffer(s->Abbreviation) : std::string();
}

// The entry takes the player's value, name, team and date; the holder id is
// left to the news step, which needs the previous one.
void UpdateEntry(RecordEntry& entry, const SRecordRow& row, const CPlayer& player, const CTeam& team, int value) {
    entry.CountValue = value;
    CopyToFixedBuffer(CGame::FullName(player), entry.HolderName);
    CopyToFixedBuffer(ReadFixedBuffer(team.Name), entry.HolderTeam);
    if (row.SingleGame) {
        entry.RecordDay = g_League.Day;
        entry.RecordMonth = g_League.Month;
    }
    entry.RecordYear = g_League.Year;
}

// The three lines of one news set: league news (when the row has them and
// the value reaches its bound), team news and the game note.
struct SNewsSet {
    std::string LeagueText;  // after "abbreviation: "
    std::string TeamText;    // after the style code
};

void WriteNewsSet(CGame& game, const SRecordRow& row, CTeam& team, int value, const SNewsSet& set) {
    if (value >= row.LeagueNewsFrom)
        g_League.AppendNews(kNewsCode + ReadFixedBuffer(team.Abbreviation) + ": " + set.LeagueText);
    team.AppendNews(kNewsCode + set.TeamText);
    game.AddGameNote(set.TeamText);
}

// A change of holder sets the flag and, with a large enough value, the news.
void RunNewsStep(CGame& game, RecordEntry& entry, RecordFlag flag, const SRecordRow& row, const CPlayer& player,
                 CTeam& team, int value, const SNewsSet& set) {
    if (entry.HolderId == player.PlayerId) return;
    if (flag == RecordFlag::EveryChange) game.RecordBroken = true;
    if (value >= row.NewsFrom) {
        if (flag == RecordFlag::WithNews) game.RecordBroken = true;
        WriteNewsSet(game, row, team, value, set);
    }
    entry.HolderId = player.PlayerId;
}

bool PassesRookieTest(const SRecordRow& row, const CPlayer& player) {
    switch (row.Rookie) {
        case RookieTest::Batter: return IsRookieBatter(player);
        case RookieTest::Pitcher: return IsRookiePitcher(player);
        case RookieTest::None: break;
    }
    return true;
}

} // namespace

bool IsRookieBatter(const CPlayer& player) { return GetCareerAtBats(player) - player.SeasonBatting.AtBats < 130; }

bool IsRookiePitcher(const CPlayer& player) {
    return GetCareerInningsPitched(player) - player.SeasonPitching.Innings <= 25;
}

void RunRecordRow(CGame& game, const SRecordRow& row, const CPlayer& player, CTeam& team, int value) {
    CRecordBook* book = game.RecordBook;
    // The book keeps the regular season's: a postseason game, whose counts
    // go to the postseason lines, checks no row (nor does its import).
    if (!book || game.IsPostseason()) return;
    // Entries outside the book (a foreign team or sub-league number) end the row.
    RecordEntry* teamEntry = book->TeamEntry(team.TeamNumber, row.Entry);
    RecordEntry* subEntry = book->SubLeagueEntry(team.SubLeague, row.Entry);
    // Rows are checked at every play; their texts are built only for a row
    // that changes the book.
    const auto subLeagueSet = [&] {
        const std::string text = CGame::FullName(player) + row.Prefix + SubLeagueLabel(team.SubLeague) +
                                 row.RecordPhrase + std::to_string(value) + row.Ending;
        return SNewsSet{text, text};
    };

    if (row.Shape == RecordShape::Season) {
        if (!teamEntry || value < teamEntry->CountValue) return;
        if (!PassesRookieTest(row, player)) return;
        UpdateEntry(*teamEntry, row, player, team, value);
        if (subEntry && value >= subEntry->CountValue) {
            UpdateEntry(*subEntry, row, player, team, value);
            RunNewsStep(game, *subEntry, row.SubLeagueFlag, row, player, team, value, subLeagueSet());
        }
        const std::string name = CGame::FullName(player);
        const std::string number = std::to_string(value);
        const SNewsSet teamSet{name + row.Prefix + ReadFixedBuffer(team.Name) + row.RecordPhrase + number + row.Ending,
                               name + (row.TeamPhrase ? row.TeamPhrase : "") + number + row.Ending};
        RunNewsStep(game, *teamEntry, row.TeamFlag, row, player, team, value, teamSet);
        return;
    }

    if (!PassesRookieTest(row, player) || !subEntry || value < subEntry->CountValue) return;
    if (row.TeamGate && (!teamEntry || value < teamEntry->CountValue)) return;
    UpdateEntry(*subEntry, row, player, team, value);
    RunNewsStep(game, *subEntry, row.SubLeagueFlag, row, player, team, value, subLeagueSet());
}
