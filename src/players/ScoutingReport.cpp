/*
 * Builds the report body word by word with line wrapping, then puts it under the file's heading
 * and writes it atomically to the league folder.
 */
#include "players/ScoutingReport.h"

#include "platform/AtomicFile.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/TextHelpers.h"

void CScoutingReport::AppendPhrase(std::string_view phrase) {
    std::size_t at = 0;
    while (at < phrase.size()) {
        const std::size_t start = phrase.find_first_not_of(' ', at);
        if (start == std::string_view::npos) break;
        std::size_t end = phrase.find(' ', start);
        if (end == std::string_view::npos) end = phrase.size();
        // Tested before each word, so a line closes only once it already exceeds kWrapAfter and
        // the next word opens the new line; e.g. a line of 86 characters closes, one of 85 takes
        // another word.
        if (current_.size() > kWrapAfter) {
            closed_.push_back(current_ + '\n');
            // A new line starts with one space (assigned as a character: the
            // literal trips GCC 12's -Wrestrict at -O3, a false positive).
            current_.assign(1, ' ');
        }
        current_.append(phrase.substr(start, end - start));
        // Every word is followed by one space, so each line ends with a blank.
        current_ += ' ';
        at = end;
    }
}

std::vector<std::string> CScoutingReport::Lines() const {
    // The current line is always added last, even when it holds only its leading space.
    std::vector<std::string> lines = closed_;
    lines.push_back(current_);
    return lines;
}

std::string ScoutingFullName(const CPlayer& player) { return ScoutingFirstName(player) + " " + ReadFixedBuffer(player.LastName); }

std::string ScoutingFirstName(const CPlayer& player) { return ReadFixedBuffer(player.FirstName); }

std::string ScoutingPositionWord(const CPlayer& player) {
    static constexpr const char* kWords[] = {"catcher",        "first baseman", "second baseman",
                                             "third baseman",  "shortstop",     "left fielder",
                                             "center fielder", "right fielder", "designated hitter"};
    const int position = player.Position;
    // Positions outside catcher to designated hitter read as an empty word; the table is indexed
    // from POS_CATCHER.
    if (position < POS_CATCHER || position > POS_DESIGNATED_HITTER) return {};
    return kWords[position - POS_CATCHER];
}

bool IsYoungForScouting(const CPlayer& player) { return player.Age < 24 || player.YearsOfService < 2; }

std::string ScoutingReportText(const CPlayer& player, const ScoutingAwardNames& awards) {
    CScoutingReport report;
    if (player.IsPitcher) AppendPitcherScouting(report, player, awards);
    else AppendBatterScouting(report, player, awards);
    std::string text = "5Scouting Report on " + ScoutingFirstName(player) + " " + ReadFixedBuffer(player.LastName) +
                       " : \n\n";
    for (const std::string& line : report.Lines()) text += "1" + line;
    return text;
}

bool WriteScoutingReport(const CPlayer& player) {
    // Award names are read from g_League on every write, so a renamed award shows in the next
    // report.
    const ScoutingAwardNames awards{ReadFixedBuffer(g_League.PitcherAwardName), ReadFixedBuffer(g_League.BatterAwardName)};
    return plat::SaveFileAtomically(LeaguePath(fname::kScoutingReport), ScoutingReportText(player, awards));
}
