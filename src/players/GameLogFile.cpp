/*
 * Turns one player's game-log entries for the current season into the report page's text and saves
 * it. The text builders take the year and an abbreviation lookup as arguments and touch no files;
 * the two writers supply the league's year and a lookup that loads teams on demand, then save the
 * whole text atomically. Each entry line is built from a shared start, fixed-width helpers and
 * separators after each figure.
 */
#include "players/GameLogFile.h"

#include <map>
#include <memory>

#include "platform/AtomicFile.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "records/TextJoin.h"

namespace {

// Pads a single digit with a leading zero, so 4 becomes "04" and dates keep a fixed width.
std::string TwoDigits(int value) { return JoinText(value < 10 ? "0" : "", IntToString(value)); }

// One blank in front of a single digit.
std::string Width2(int value) { return JoinText(value < 10 ? " " : "", IntToString(value)); }

// Longer text is kept whole, not cut, so an abbreviation over three characters widens its line.
std::string PadRightTo(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

std::string PadLeftTo(std::string text, std::size_t width) {
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

// "3  04/07/2001 ABC  ": the start every entry line shares.
std::string EntryStart(int month, int day, int year, const std::string& opponent) {
    return "3  " + TwoDigits(month) + "/" + TwoDigits(day) + "/" + IntToString(year) + " " +
           PadRightTo(opponent, 3) + "  ";
}

std::string Heading(const char* what, const CPlayer& p, const char* columns) {
    return std::string("6  Game-by-Game ") + what + " of " + ReadFixedBuffer(p.FirstName) + " " +
           ReadFixedBuffer(p.LastName) + " :\n\n" + columns + "\n";
}

constexpr const char* kClosing = "\n  * = Player of the Game\n\n";

// Every text is six characters wide, so the player-of-the-game mark lands in the same column with
// or without a decision.
std::string DecisionText(int decision) {
    switch (decision) {
    case DECISION_WIN: return " WIN  ";
    case DECISION_LOSS: return "LOSS  ";
    case DECISION_SAVE: return "SAVE  ";
    default: return "      ";
    }
}

// Opponents from "Teams.dat", each team read once per file.
TeamAbbreviationLookup TeamsFileLookup() {
    // The cache is held through a shared pointer so every copy of the returned function shares it;
    // each call of TeamsFileLookup starts a fresh, empty cache.
    auto cache = std::make_shared<std::map<int, std::string>>();
    return [cache](int n) {
        auto it = cache->find(n);
        if (it != cache->end()) return it->second;
        auto team = std::make_unique<CTeam>();
        team->Load(n);
        std::string abbreviation = ReadFixedBuffer(team->Abbreviation);
        cache->emplace(n, abbreviation);
        return abbreviation;
    };
}

bool SaveGameLog(const std::string& text) {
    return plat::SaveFileAtomically(LeaguePath(fname::kPlayerGameLog), text);
}

} // namespace

std::string BattingGameLogText(const CPlayer& p, int year, const TeamAbbreviationLookup& abbreviation) {
    std::string text = Heading("batting", p, "6  DATE       OPP  # AB  R  H BI BB  K HR  PoG");
    for (int i = 0; i < p.BattingGameLogSize(); ++i) {
        const BattingGameLogEntry& e = p.BattingGameLog[i];
        text += EntryStart(e.Month, e.Day, year, abbreviation(e.Opponent));
        // Each figure is followed by two blanks without padding, in the heading's column order.
        for (const int figure : {e.LineupSpot, e.AtBats, e.Runs, e.Hits, e.RunsBattedIn, e.Walks, e.Strikeouts,
                                 e.HomeRuns})
            text += IntToString(figure) + "  ";
        if (e.PlayerOfTheGame) text += " *";
        text += "\n";
    }
    return text + kClosing;
}

std::string PitchingGameLogText(const CPlayer& p, int year, const TeamAbbreviationLookup& abbreviation) {
    std::string text = Heading("pitching", p, "6  DATE       OPP Start  IP HA  R ER BB  K  Dec. PoG");
    for (int i = 0; i < p.PitchingGameLogSize(); ++i) {
        const PitchingGameLogEntry& e = p.PitchingGameLog[i];
        text += EntryStart(e.Month, e.Day, year, abbreviation(e.Opponent));
        text += e.Started ? "YES  " : " NO  ";
        // Innings print as whole innings, plus ".thirds" only when there are thirds, so 6 or 6.2,
        // right-aligned in three characters.
        std::string innings = IntToString(e.Innings);
        if (e.Thirds > 0) AppendText(innings, ".", IntToString(e.Thirds));
        text += PadLeftTo(innings, 3) + " ";
        // Width2 right-aligns counts under 10 in two characters; strikeouts get two blanks after
        // them to reach the decision column.
        for (const int figure : {e.Hits, e.Runs, e.EarnedRuns, e.Walks}) text += Width2(figure) + " ";
        text += Width2(e.Strikeouts) + "  ";
        text += DecisionText(e.Decision);
        if (e.PlayerOfTheGame) text += "*";
        text += "\n";
    }
    return text + kClosing;
}

bool WriteBattingGameLog(const CPlayer& player) {
    return SaveGameLog(BattingGameLogText(player, g_League.Year, TeamsFileLookup()));
}

bool WritePitchingGameLog(const CPlayer& player) {
    return SaveGameLog(PitchingGameLogText(player, g_League.Year, TeamsFileLookup()));
}
