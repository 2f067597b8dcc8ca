#pragma once
// The scouting report: a short text in plain English on one player, made
// from his value numbers and rating bytes as they stand (with a scouting
// director, his judgement), with no random choice, so the same player
// always reads the same. The player screen shows it from "scouting.txt".
//
// File layout: "5Scouting Report on First Last : ", an empty line, then the
// body lines, each "1" and a line of words that starts with a blank; a body
// line is closed (with a line end) once it holds more than 85 characters,
// never inside a word; the last line has no line end.
//
//   WriteScoutingReport(player);   // then load LeaguePath(fname::kScoutingReport)
#include <string>
#include <string_view>
#include <vector>

class CPlayer;

// The body of a report being built, phrase by phrase.
class CScoutingReport {
public:
    static constexpr std::size_t kWrapAfter = 85;

    // Appends the words of a phrase (runs of non-blanks), wrapping lines.
    void AppendPhrase(std::string_view phrase);
    // Closed lines with their line end, then the current line without one.
    std::vector<std::string> Lines() const;

private:
    std::vector<std::string> closed_;
    std::string current_ = " ";
};

// The league's award names that some sentences name.
struct ScoutingAwardNames {
    std::string Pitcher;
    std::string Batter;
};

// The whole file's text.
std::string ScoutingReportText(const CPlayer& player, const ScoutingAwardNames& awards);
// Writes "scouting.txt" of the league folder for the player, atomically;
// false (reported) when the file could not be written.
bool WriteScoutingReport(const CPlayer& player);

// Words of the sentences.
std::string ScoutingFullName(const CPlayer& player);
std::string ScoutingFirstName(const CPlayer& player);
std::string ScoutingPositionWord(const CPlayer& player);  // empty for 1 and above 10
// Below 24 years of age or with less than two years of experience.
bool IsYoungForScouting(const CPlayer& player);

// The sentence generators, in report order per kind of player.
void AppendPitcherScouting(CScoutingReport& report, const CPlayer& player, const ScoutingAwardNames& awards);
void AppendBatterScouting(CScoutingReport& report, const CPlayer& player, const ScoutingAwardNames& awards);
