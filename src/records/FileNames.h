#pragma once
// The one spelling of every file and folder name the program uses. Names are
// matched without regard to case when opened, so a league written with other
// spellings ("Players.dat", "LOGOS") opens all the same.

namespace fname {
// Program folder
inline constexpr const char* kSetup = "setup.dat";
inline constexpr const char* kGraphicsIni = "Graphics.INI";
inline constexpr const char* kEras = "Eras.dat";
inline constexpr const char* kScore = "score.dat";
inline constexpr const char* kInjuryTable = "injury.txt";
inline constexpr const char* kLastNames = "names.dat";
inline constexpr const char* kFirstNames = "fnames.dat";
inline constexpr const char* kCities = "cities.dat";
inline constexpr const char* kCreateFolder = "create";
inline constexpr const char* kGraphicsFolder = "Graphics";
inline constexpr const char* kDefaultLeague = "car2000.lg";
inline constexpr const char* kFallbackLeague = "car2001.lg";
inline constexpr const char* kLeagueExtension = ".lg";
// Where HTML, PDF and text exports of single pages go.
inline constexpr const char* kExportFolder = "export";

// League folder
inline constexpr const char* kLeague = "league.dat";
inline constexpr const char* kPlayers = "players.dat";
inline constexpr const char* kRetired = "retired.dat";
inline constexpr const char* kTeams = "Teams.dat";
inline constexpr const char* kTeams2 = "Teams2.dat";
inline constexpr const char* kSchedule = "schedule.dat";
inline constexpr const char* kCoaches = "coaches.dat";
inline constexpr const char* kRecords = "records.dat";
inline constexpr const char* kParks = "Park.dat";
inline constexpr const char* kParkConfig = "Parkconfig.dat";
inline constexpr const char* kSpring = "Spring.dat";
inline constexpr const char* kTrades = "Trade.dat";
inline constexpr const char* kStories = "story.dat";
inline constexpr const char* kSpecial = "special.dat";
inline constexpr const char* kDraft = "draft.dat";
// Present only while a day, a run or a save is being put in place
// (records/LeagueCommit.h).
inline constexpr const char* kCommitJournal = "commit.jnl";
// Rewritten whole for the player on show in the player screen.
inline constexpr const char* kScoutingReport = "scouting.txt";
inline constexpr const char* kPlayerGameLog = "glog.txt";
// The leaders screen's list, in the news folder, rewritten at every change.
inline constexpr const char* kLeaderList = "ll.txt";

// League subfolders
inline constexpr const char* kNewsFolder = "news";
inline constexpr const char* kBoxFolder = "box";
inline constexpr const char* kLogosFolder = "logos";
inline constexpr const char* kExchangeFolder = "EXPIMP";
} // namespace fname
