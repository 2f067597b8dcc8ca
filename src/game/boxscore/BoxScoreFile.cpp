// The box score of a game: a text file in the league's "box" folder with the
// head, the line score, each team's batting table with its notes, each
// team's pitching table, time, attendance, player of the game and the game
// notes, in the line codes of the program's text viewer.
#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/boxscore/BoxScoreText.h"
#include "game/GameView.h"
#include "game/boxscore/BoxScorePaths.h"
#include "game/stats/GameText.h"
#include "platform/Files.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/NameTables.h"
#include "records/Park.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"

namespace {

// The prefix that starts each note line and each counting-list line.
constexpr const char* kParagraphStart = "1       ";

// A player's season figures, from the postseason lines while the postseason is played.
struct SSeasonFigures {
    // Held by reference, so the figures must not outlive the player.
    const CPlayer& P;
    bool Postseason;

    double Average() const { return Postseason ? P.PostseasonBatting.Average : P.SeasonBatting.Average; }
    int Wins() const { return Postseason ? P.PostseasonPitching.Wins : P.SeasonPitching.Wins; }
    int Losses() const { return Postseason ? P.PostseasonPitching.Losses : P.SeasonPitching.Losses; }
    int Saves() const { return Postseason ? P.PostseasonPitching.Saves : P.SeasonPitching.Saves; }
    double Era() const { return Postseason ? P.PostseasonPitching.Era : P.SeasonPitching.Era; }
};

// One batting item: its count in this game and its season total.
struct SBattingItem {
    const char* Heading;
    // A member of the game line. SeasonTotal also applies it to the postseason line.
    std::uint8_t SplitBattingLine::*Game;
    std::uint8_t BattingLine::*Season;
};

// The extra-base-hit paragraphs, in the order they are written. WriteExtraBaseHits uses each
// item's Game member to pick the detail table.
constexpr SBattingItem kExtraBaseHits[] = {
    {"6 Doubles: ", &SplitBattingLine::Doubles, &BattingLine::Doubles},
    {"6 Triples: ", &SplitBattingLine::Triples, &BattingLine::Triples},
    {"6 Homeruns: ", &SplitBattingLine::HomeRuns, &BattingLine::HomeRuns},
};

// Lists written after the extra-base hits, each entry showing the game count and the season total
// in parentheses.
constexpr SBattingItem kCountingLists[] = {
    {"6 Runs Batted In: ", &SplitBattingLine::RunsBattedIn, &BattingLine::RunsBattedIn},
    {"6 Stolen Bases: ", &SplitBattingLine::StolenBases, &BattingLine::StolenBases},
    {"6 Caught Stealing: ", &SplitBattingLine::CaughtStealing, &BattingLine::CaughtStealing},
    {"6 Sacrifice Hits: ", &SplitBattingLine::SacrificeHits, &BattingLine::SacrificeHits},
    {"6 Sacrifice Flies: ", &SplitBattingLine::SacrificeFlies, &BattingLine::SacrificeFlies},
};

int SeasonTotal(const CPlayer& p, const SBattingItem& item, bool postseason) {
    // Postseason totals are read from PostseasonBatting through the Game member; season totals are
    // read from SeasonBatting through the Season member.
    return postseason ? p.PostseasonBatting.*item.Game : p.SeasonBatting.*item.Season;
}

std::string PitcherLastName(int playerId) {
    // Player ids are 1-based into g_Players, so id 1 is entry 0. Ids outside 1 to size, and empty
    // entries, give an empty name.
    if (playerId < 1 || playerId > g_Players.GetSize()) return {};
    const CPlayer* p = g_Players.GetAt(playerId - 1);
    return p ? LastNameOf(*p) : std::string();
}

int SeasonErrors(const CPlayer& p) {
    // Sums errors over the positions from pitcher to right field.
    int errors = 0;
    for (int position = POS_PITCHER; position <= POS_RIGHT_FIELD; ++position)
        errors += p.FieldingByPosition[position].Errors;
    return errors;
}

// Writes the box score to an already open file, reading the game's lists as they stand. The
// postseason flag is fixed at construction and chooses season or postseason figures everywhere.
class CBoxScoreWriter {
public:
    CBoxScoreWriter(CGame& game, std::FILE* file) : game_(game), file_(file), postseason_(game.IsPostseason()) {}

    void Write() {
        // Fixed order: head, line score, away then home batting, a separator, the pitching
        // heading, away then home pitching, then the closing lines.
        WriteHead();
        WriteLineScore();
        for (int side : {SIDE_AWAY, SIDE_HOME}) WriteBattingBlock(side);
        Line("~");
        Line("");
        Line("6 PITCHING:");
        for (int side : {SIDE_AWAY, SIDE_HOME}) WritePitchingBlock(side);
        WriteClosingLines();
    }

private:
    void Line(const std::string& text) {
        std::fwrite(text.data(), 1, text.size(), file_);
        std::fputc('\n', file_);
    }
    // Stored text that already ends with its line break.
    void Raw(const std::string& text) { std::fwrite(text.data(), 1, text.size(), file_); }
    void Separator() {
        Line("");
        Line("~");
        Line("");
    }

    // All players of each batting spot, spot 1 to 9, in the order SpotPlayers holds them. These
    // rows feed the extra-base and counting lists.
    std::vector<CPlayer*> BattingRows(int side) const {
        std::vector<CPlayer*> rows;
        for (int spot = 0; spot < 9; ++spot)
            for (CPlayer* p : game_.SpotPlayers[side][spot]) rows.push_back(p);
        return rows;
    }

    void WriteHead() {
        Line("1   Game No.: " + std::to_string(game_.GameKey) + ".");
        Line("1   " + LeagueDateText() + ": ");
        Line("1   " + TeamNameOf(*game_.AwayTeam()) + " at " + TeamNameOf(*game_.HomeTeam()));
        Separator();
    }

    void WriteLineScore() {
        // Caps the inning columns at MAX_LINE_SCORE_INNINGS - 1. The R, H and E columns come from
        // the game totals, not from the columns.
        const int innings = std::min(game_.InningsPlayed, MAX_LINE_SCORE_INNINGS - 1);
        std::string head = "6" + std::string(18, ' ');
        for (int i = 1; i <= innings; ++i) head += std::to_string(i) + " ";
        Line(head + "   R  H  E");
        for (int side : {SIDE_AWAY, SIDE_HOME}) {
            std::string row = PadRight("3  " + TeamNameOf(*game_.TeamOfSide(side)), 19);
            for (int i = 1; i <= innings; ++i) {
                const int runs = game_.RunsByInning[i][side];
                // The home half of the last inning was not needed.
                const bool unplayed = side == SIDE_HOME && i == innings && game_.HomeRuns > game_.AwayRuns && runs == 0;
                row += (unplayed ? std::string("X") : std::to_string(runs)) + " ";
                // From the 10th column on, each run entry gets an extra space to line up under the
                // two-digit inning headings.
                if (i >= 10) row += " ";
            }
            row += "  ";
            for (int count : {game_.RunsOf(side), game_.HitsOf(side), game_.ErrorsOf(side)})
                row += RightAlign(std::to_string(count), 2) + " ";
            Line(row);
        }
        Separator();
    }

    void WriteBattingBlock(int side) {
        const CTeam& team = *game_.TeamOfSide(side);
        Line(PadRight("6  " + TeamNameOf(team), 20) + "  AB  R  H BI BB  K   AVG");
        // Sums of AB, R, H, BI, BB and K, in that order, filled in by BattingRow.
        int totals[6] = {};
        for (int spot = 0; spot < 9; ++spot) {
            // Only the first player of a spot starts flush; BattingRow gives later players of that
            // spot one extra leading space.
            bool first = true;
            for (const CPlayer* p : game_.SpotPlayers[side][spot]) {
                Line(BattingRow(*p, first, totals));
                first = false;
            }
        }
        Line("");
        std::string totalsLine = PadRight("  Totals:", 21);
        for (int total : totals) totalsLine += RightAlign(std::to_string(total), 2) + " ";
        Line(totalsLine);
        Line("");
        Line("6 BATTING: ");
        const std::vector<CPlayer*> rows = BattingRows(side);
        for (const SBattingItem& item : kExtraBaseHits) WriteExtraBaseHits(rows, item);
        Line("");
        for (const SBattingItem& item : kCountingLists)
            WriteCountingList(rows, item.Heading, [&](const CPlayer& p) { return static_cast<int>(p.GameBattingLine.*item.Game); },
                              [&](const CPlayer& p) { return " (" + std::to_string(SeasonTotal(p, item, postseason_)) + ")"; },
                              {});
        std::vector<CPlayer*> roster;
        for (CPlayer* p : PlayersIn(team.Players))
            if (p) roster.push_back(p);
        // The errors list covers the whole roster, not just the batting rows. The blank line and
        // "FIELDING:" heading appear only before the first entry, and postseason games show no
        // season total.
        WriteCountingList(
            roster, "6 Errors: ", [](const CPlayer& p) { return static_cast<int>(p.GameErrors); },
            [&](const CPlayer& p) { return postseason_ ? std::string() : " (" + std::to_string(SeasonErrors(p)) + ")"; },
            {"", "6 FIELDING:"});
        Line("");
        Line("");
    }

    std::string BattingRow(const CPlayer& p, bool firstOfSpot, int (&totals)[6]) const {
        // Player link, name, the "\xA7" marker, then each position played, followed by a comma.
        std::string row = PlayerLink(p.PlayerId) + "  " + (firstOfSpot ? "" : " ") + InitialAndLastName(p) + "\xA7 ";
        for (std::uint16_t position : p.PositionsPlayed)
            if (position != 0) row += GetPositionAbbreviation(position) + ",";
        // Drops the comma after the last position.
        row.pop_back();
        row = PadRight(row, 34);
        const SplitBattingLine& g = p.GameBattingLine;
        const int counts[6] = {g.AtBats, g.Runs, g.Hits, g.RunsBattedIn, g.Walks, g.Strikeouts};
        for (int i = 0; i < 6; ++i) {
            row += std::to_string(counts[i]) + "  ";
            totals[i] += counts[i];
        }
        return row + FormatDecimal(SSeasonFigures{p, postseason_}.Average(), 3);
    }

    // A paragraph of the doubles, triples or homers of the team, each with
    // the inning, the pitcher, the runners on base and the outs.
    void WriteExtraBaseHits(const std::vector<CPlayer*>& rows, const SBattingItem& item) {
        bool any = false;
        for (const CPlayer* p : rows) {
            const int count = p->GameBattingLine.*item.Game;
            if (count == 0) continue;
            if (!any) Line(item.Heading);
            any = true;
            std::string entry = InitialAndLastName(*p);
            if (count >= 2) AppendText(entry, " ", std::to_string(count));
            AppendText(entry, " (", std::to_string(SeasonTotal(*p, item, postseason_)), ",");
            // The detail table is chosen by comparing the member pointer; any item other than
            // doubles or triples reads the home-run table. Below, column 0 is the pitcher id, 1
            // the outs, 2 the runners on and 3 the inning.
            const std::int32_t (*details)[4] = item.Game == &SplitBattingLine::Doubles   ? p->GameDoubleDetails
                                               : item.Game == &SplitBattingLine::Triples ? p->GameTripleDetails
                                                                                         : p->GameHomeRunDetails;
            // At most five details are written per player, even when the count is higher.
            for (int n = 0; n < count && n < 5; ++n)
                AppendText(entry, " ", GetInningOrdinal(details[n][3]), " off ", PitcherLastName(details[n][0]), ", ",
                       std::to_string(details[n][2]), " on, ", std::to_string(details[n][1]), " out,");
            // The last comma of the entry becomes the closing period before ") ".
            entry.back() = '.';
            entry += ") ";
            game_.AddBoxScoreNote(entry);
        }
        // The notes are flushed as one paragraph. When no one has this hit, a blank line follows
        // doubles and triples but not home runs.
        if (any)
            FlushParagraph();
        else if (item.Game != &SplitBattingLine::HomeRuns)
            Line("");
    }

    void FlushParagraph() {
        // Finished note lines already end in '\n', so they are written raw; the open line goes
        // through Line. All of them are freed, so the next paragraph starts empty.
        for (int i = 0; i < game_.BoxNoteLines.GetSize(); ++i) Raw(game_.BoxNoteLines.GetAt(i)->Text);
        game_.BoxNoteLines.DeleteAll();
        if (game_.CurrentBoxNoteLine) {
            Line(game_.CurrentBoxNoteLine->Text);
            delete game_.CurrentBoxNoteLine;
            game_.CurrentBoxNoteLine = nullptr;
        }
    }

    // A list of players with a count in this game, broken into lines after
    // they pass 70 characters; the heading comes before the first entry.
    template <typename Count, typename Total>
    void WriteCountingList(const std::vector<CPlayer*>& players, const char* heading, Count count, Total total,
                           std::initializer_list<const char*> headingLead) {
        std::string list;
        bool pending = false;
        for (const CPlayer* p : players) {
            const int n = count(*p);
            if (n == 0) continue;
            if (list.empty()) {
                for (const char* lead : headingLead) Line(lead);
                Line(heading);
                list = kParagraphStart;
            }
            AppendText(list, " ", InitialAndLastName(*p));
            if (n >= 2) AppendText(list, " ", std::to_string(n), " ");
            AppendText(list, total(*p), ",");
            pending = true;
            // Once the list passes 70 characters, its trailing comma becomes a space, the line is
            // written, and a new line starts with the paragraph prefix.
            if (list.size() > 70) {
                list.back() = ' ';
                Line(list);
                list = kParagraphStart;
                pending = false;
            }
        }
        // With no unwritten tail, neither a tail nor a blank line is written.
        if (!pending) return;
        list.back() = ' ';
        Line(list);
        Line("");
    }

    void WritePitchingBlock(int side) {
        const CTeam& team = *game_.TeamOfSide(side);
        Line("");
        Line(PadRight("6  " + TeamNameOf(team), 20) + " IP  H  R ER BB  K  PI  PS   ERA RECORD");
        // One row per pitcher, in the order the pitchers were used.
        for (const CPlayer* p : game_.PitchersUsed[side]) Line(PitchingRow(*p, side));
    }

    std::string PitchingRow(const CPlayer& p, int side) const {
        const bool winner = &p == game_.WinningPitcher;
        const bool loser = &p == game_.LosingPitcher;
        const bool saver = &p == game_.SavePitcher;
        std::string row = PlayerLink(p.PlayerId) + "  " + InitialAndLastName(p) + "\xA7";
        if (winner) row += " W";
        if (loser) row += " L";
        if (saver) row += " S";
        // "H" is added only for a pitcher flagged in a hold situation whose side is leading.
        if (game_.IsLeading(side) && p.InHoldSituation) row += " H";
        row = PadRight(row, 31);
        const SplitPitchingLine& g = p.GamePitchingLine;
        std::string innings = std::to_string(g.Innings);
        if (g.Thirds != 0) AppendText(innings, ".", std::to_string(g.Thirds));
        // Whole innings are right-aligned to 3 ("7" becomes "  7"); "7.1" is already 3 wide.
        if (innings.size() == 1) innings = RightAlign(innings, 3);
        row += innings + " ";
        for (int count : {static_cast<int>(g.Hits), static_cast<int>(g.Runs), static_cast<int>(g.EarnedRuns),
                          static_cast<int>(g.Walks), static_cast<int>(g.Strikeouts)})
            row += RightAlign(std::to_string(count), 2) + " ";
        row += RightAlign(std::to_string(p.PitchesThrown), 3) + " " + RightAlign(std::to_string(p.StrikesThrown), 3) + " ";
        const SSeasonFigures season{p, postseason_};
        std::string era = FormatDecimal(season.Era(), 2);
        // An ERA text starting with "." gets a leading zero: ".75" becomes "0.75".
        if (!era.empty() && era.front() == '.') {
            std::string leading = "0";
            era = leading.append(era);
        }
        row += RightAlign(era, 5);
        // The winner and the loser show the season win-loss record; otherwise the saver shows the
        // season saves.
        if (winner || loser)
            AppendText(row, "  ", std::to_string(season.Wins()), "-", std::to_string(season.Losses()));
        else if (saver)
            AppendText(row, "  ", std::to_string(season.Saves()), " SV");
        return row;
    }

    void WriteClosingLines() {
        Separator();
        const int minutes = game_.EstimateGameTime();
        // The minutes print as hours and zero-padded minutes: 125 minutes gives "2:05".
        const int rest = minutes % 60;
        Line("1     Time: " + std::to_string(minutes / 60) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest));
        // Capacity prints as 0 when the game has no park.
        Line("1     Attendance: " + std::to_string(game_.Attendance) + " (" +
             std::to_string(game_.Park ? game_.Park->Capacity : 0) + ")");
        if (game_.PlayerOfGame) Line("1     PLAYER OF THE GAME: " + CGame::FullName(*game_.PlayerOfGame));
        Separator();
        // The notes heading appears only when there are finished or open note lines.
        if (game_.GameNotes.GetSize() > 0 || game_.CurrentNoteLine) {
            Line("6  Game notes:");
            for (int i = 0; i < game_.GameNotes.GetSize(); ++i) Raw(game_.GameNotes.GetAt(i)->Text);
            if (game_.CurrentNoteLine) Line(game_.CurrentNoteLine->Text);
        }
        Line("");
    }

    CGame& game_;
    std::FILE* file_;
    bool postseason_;
};

} // namespace

// Adds a note word by word to the open paragraph line, starting that line with the prefix when
// none is open. When the line passes 80 characters, it gets '\n', moves to BoxNoteLines, and a new
// line opens. The open line persists between calls, so notes run on until FlushParagraph writes
// and frees them.
void CGame::AddBoxScoreNote(const std::string& note) {
    const std::string text = note + " ";
    if (!CurrentBoxNoteLine) {
        CurrentBoxNoteLine = new CGameNoteLine;
        CurrentBoxNoteLine->Text = kParagraphStart;
    }
    int done = 0;
    for (std::string word = GetNthWord(text, 0); !word.empty(); word = GetNthWord(text, ++done)) {
        if (CurrentBoxNoteLine->Text.size() > 80) {
            CurrentBoxNoteLine->Text += "\n";
            BoxNoteLines.Add(CurrentBoxNoteLine);
            CurrentBoxNoteLine = new CGameNoteLine;
            CurrentBoxNoteLine->Text = kParagraphStart;
        }
        CurrentBoxNoteLine->Text += word + " ";
    }
}

// Writes nothing when either team is missing. An unsaved game uses key 0, the exhibition box
// score. If the file cannot be created, the viewer is not called.
void CGame::WriteBoxScore(bool save) {
    if (!AwayTeam() || !HomeTeam()) return;
    const int key = save ? GameKey : 0;
    {
        plat::TextFile file = plat::CreateTextFileAnew(BoxScorePath(key), "wt");
        if (!file) return;
        CBoxScoreWriter(*this, file.get()).Write();
    }
    // Shown at once when the game is on screen or only waits to be shown again.
    OwnView->ShowBoxScore(*this, key);
}
