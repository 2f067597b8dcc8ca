/*
 * Decides whether a file name found in a league folder, its news folder or its logos folder is one
 * the program writes, by testing it against a fixed table of stem, optional number and extension.
 * IsLeagueFileName keeps only the table entries for the folder asked about and accepts the name
 * when any of them matches. Matches strips the stem from the front, then the extension from the
 * back, both ignoring case, and judges what is left in the middle. The match is exact and ignores
 * case: no wildcard or partial name passes.
 */
#include "records/LeagueFileNames.h"

#include <algorithm>
#include <cctype>

#include "platform/FileStep.h"
#include "records/FileNames.h"

namespace {

// "<stem><extension>", or with numbered "<stem><n><extension>" (a team's,
// a story's or a logo's number).
struct SLeagueFileName {
    LeagueFileFolder Folder;
    std::string_view Stem;
    // When set, the part between stem and extension must be 1 to 9 ASCII digits; when clear, that
    // part must be empty, so an entry with an empty extension accepts only its stem as the whole
    // name, ignoring case.
    bool Numbered;
    std::string_view Extension;
};

using enum LeagueFileFolder;

// The folder is part of each entry, so "lnews.txt" is a league file only when asked about the News
// folder; asked about the League folder it is the user's. The second journal entry accepts the
// journal's name followed by the step data suffix.
constexpr SLeagueFileName kNames[] = {
    {League, fname::kLeague, false, ""},
    {League, fname::kPlayers, false, ""},
    {League, fname::kRetired, false, ""},
    {League, fname::kTeams, false, ""},
    {League, fname::kTeams2, false, ""},
    {League, fname::kSchedule, false, ""},
    {League, fname::kCoaches, false, ""},
    {League, fname::kRecords, false, ""},
    {League, fname::kParks, false, ""},
    {League, fname::kParkConfig, false, ""},
    {League, fname::kSpring, false, ""},
    {League, fname::kTrades, false, ""},
    {League, fname::kStories, false, ""},
    {League, fname::kSpecial, false, ""},
    {League, fname::kDraft, false, ""},
    {League, fname::kCommitJournal, false, ""},
    {League, fname::kCommitJournal, false, plat::kStepDataSuffix},
    {League, fname::kScoutingReport, false, ""},
    {League, fname::kPlayerGameLog, false, ""},
    // The league's logs and lists, today's headlines, the reports.
    {News, "today", false, ".txt"},
    {News, "lnews", false, ".txt"},
    {News, "linj", false, ".txt"},
    {News, "ltrans", false, ".txt"},
    {News, "lhistory", false, ".txt"},
    {News, "lnohit", false, ".txt"},
    {News, "l3hr", false, ".txt"},
    {News, "l6h", false, ".txt"},
    {News, "l15k", false, ".txt"},
    {News, "l50hr", false, ".txt"},
    {News, "l20w", false, ".txt"},
    {News, "agentlog", false, ".txt"},
    {News, "coachlog", false, ".txt"},
    {News, "draftlog", false, ".txt"},
    {News, "creport", false, ".txt"},
    {News, "report", false, ".txt"},
    {News, "schedule", false, ".txt"},
    {News, "info", false, ".txt"},
    {News, fname::kLeaderList, false, ""},
    // The stories and each team's logs.
    {News, "story", true, ".txt"},
    {News, "tnews", true, ".txt"},
    {News, "tinj", true, ".txt"},
    {News, "tdev", true, ".txt"},
    {News, "ttrans", true, ".txt"},
    {News, "this", true, ".txt"},
    {Logos, "logo", true, ".bmp"},
};

// A number as the program writes it: 1 to 9 digits, no sign.
constexpr std::size_t kLongestNumber = 9;

// Compares only the first start.size() characters, byte by byte through tolower on unsigned char,
// so letters outside ASCII are compared as raw bytes; an empty start matches any text.
bool StartsWithIgnoringCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && std::equal(start.begin(), start.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

bool Matches(const SLeagueFileName& file, std::string_view name) {
    if (!StartsWithIgnoringCase(name, file.Stem)) return false;
    name.remove_prefix(file.Stem.size());
    // A name shorter than the extension after the stem is refused here, before substr could be
    // asked for a negative length.
    if (name.size() < file.Extension.size()) return false;
    const std::string_view extension = name.substr(name.size() - file.Extension.size());
    if (!StartsWithIgnoringCase(extension, file.Extension)) return false;
    const std::string_view number = name.substr(0, name.size() - file.Extension.size());
    // Trace for "TNEWS12.TXT" against the numbered "tnews"/".txt" entry: the stem leaves "12.TXT",
    // the extension ".TXT" matches ignoring case, and "12" is all digits, so it is accepted;
    // "tnews.txt" fails because its number is empty, and a 10-digit number fails on length.
    if (!file.Numbered) return number.empty();
    return !number.empty() && number.size() <= kLongestNumber &&
           std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

bool IsLeagueFileName(LeagueFileFolder folder, std::string_view name) {
    return std::any_of(std::begin(kNames), std::end(kNames),
                       [&](const SLeagueFileName& file) { return file.Folder == folder && Matches(file, name); });
}
