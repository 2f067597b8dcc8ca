#pragma once
// The league object: name, calendar, structure, phases, options and batting
// norms of the open league. Its first 1088 bytes are "league.dat"; the
// settings behind them (HTML site, historical import, current era) live only
// for the run. One instance, g_League, from start-up to shut-down.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "records/Era.h"
#include "records/PlayerFiles.h"

static_assert(std::endian::native == std::endian::little, "record files are little-endian");

constexpr int kMaxSubLeagues = 2;
constexpr int kMaxDivisions = 4;
constexpr int kDivisionSlots = 10;
constexpr int kMaxTeams = 40;
// The team files also hold the two all-star squads behind the league's teams.
constexpr int kAllStarSquads = 2;
constexpr int kMaxTeamRecords = kMaxTeams + kAllStarSquads;
constexpr int kMaxPlayoffRounds = 4;
constexpr int kPlayoffSeries = 4;
constexpr int kLeagueSerialChallengeFloor = 100000;  // serials above it mark a challenge league
// The main-loop commands of the team roster and overview pages, which a
// simulation run can hand on (CLeague::HandOffCommand).
constexpr int kHandOffTeamRoster = 2124;
constexpr int kHandOffTeamOverview = 2120;

// One sub-league: 174 bytes inside the league record.
struct CSubLeague {
    char Name[25];
    char Abbreviation[3];          // up to 3 characters, no terminator when full
    char DivisionNames[kMaxDivisions][25];
    std::uint8_t DivisionTeams[kMaxDivisions][kDivisionSlots];  // team numbers, 0 = empty
    std::uint8_t UsesDh;
    // A league-wide option sits in this byte of each block: injuries happen
    // (block 0), computer teams trade (block 1).
    union {
        std::uint8_t InjuriesOn;
        std::uint8_t ComputerTradesOn;
    };
    std::uint8_t DivisionCount;    // 1 to 3 in use
    std::uint8_t Reserved171;
    std::uint8_t LastTeam;         // the teams are FirstTeam to LastTeam, inclusive
    std::uint8_t FirstTeam;
};

static_assert(sizeof(CSubLeague) == 174);
static_assert(offsetof(CSubLeague, Abbreviation) == 25);
static_assert(offsetof(CSubLeague, DivisionNames) == 28);
static_assert(offsetof(CSubLeague, DivisionTeams) == 128);
static_assert(offsetof(CSubLeague, UsesDh) == 168);
static_assert(offsetof(CSubLeague, InjuriesOn) == 169);
static_assert(offsetof(CSubLeague, DivisionCount) == 170);
static_assert(offsetof(CSubLeague, LastTeam) == 172);
static_assert(offsetof(CSubLeague, FirstTeam) == 173);

// The saved block: "league.dat" byte for byte. Reserved bytes are kept as read.
struct CLeagueRecord {
    char Name[25];
    std::uint8_t Reserved25;          // keeps a 25-character name terminated
    std::int16_t CurrentDay;          // day of the year, 1 to 365
    std::int16_t GamesPerTeam;
    std::int16_t Day;                 // day of the month
    std::int16_t Month;
    std::int16_t Year;
    std::int16_t Weekday;             // 1 Monday to 7 Sunday
    std::int16_t NextGameId;
    std::int16_t SeasonStartDay;
    std::int16_t TeamCount;           // teams are numbered 1 to TeamCount
    std::int16_t SubLeagueCount;      // 1 or 2
    std::int16_t RosterLimit;
    std::int16_t ChampionTeam;
    std::uint8_t ReplayMode;          // 1 REPLAY, 0 CAREER
    std::uint8_t Reserved51;          // cleared at every day advance and season reset
    std::uint8_t InPostseason;
    std::uint8_t SeasonOver;
    std::uint8_t InDraft;
    std::uint8_t InitialDraft;
    std::uint8_t InternetLeague;
    std::uint8_t FinancesOn;
    std::uint8_t InFreeAgency;
    std::uint8_t PlayoffBestOf[kMaxPlayoffRounds];
    std::uint8_t Reserved63;
    std::uint8_t PlayoffRound;        // 1 to PlayoffRoundCount
    std::uint8_t PlayoffRoundCount;
    std::uint8_t Reserved66;
    std::uint8_t PlayoffTeams[kPlayoffSeries][2][kMaxPlayoffRounds];  // [series][side][round - 1]
    std::uint8_t PlayoffWins[kPlayoffSeries][2][kMaxPlayoffRounds];
    char PlayoffRoundNames[kMaxPlayoffRounds][40];
    std::uint8_t CommissionerPassword[20];  // scrambled (records/Password.h); all zero = none
    char PitcherAwardName[50];
    char BatterAwardName[50];
    char RookieAwardName[50];
    std::uint8_t Reserved461[50];
    std::uint8_t JumpHitlessInnings;
    std::uint8_t JumpThreeHomers;
    std::uint8_t JumpFiveHits;
    std::uint8_t JumpEighteenStrikeouts;
    std::uint8_t JumpNineRbi;
    std::uint8_t JumpHit3000;
    std::uint8_t JumpHomer500;
    std::uint8_t DelayBetweenGames;
    std::uint8_t NoticeInjuries;
    std::uint8_t NoticeTradeOffers;
    std::uint8_t GenerateGameLogs;
    CSubLeague SubLeagues[kMaxSubLeagues];
    std::uint8_t Reserved870[2];
    double NormAverage;
    std::int32_t NormAtBats;
    std::int32_t NormPlateAppearances;
    std::int32_t NormHits;
    std::int32_t NormDoubles;
    std::int32_t NormTriples;
    std::int32_t NormHomeRuns;
    std::int32_t NormWalks;
    std::int32_t NormStrikeouts;
    std::int32_t NormHitByPitch;
    std::int32_t Reserved916;         // zeroed whenever the norms are recomputed
    std::int32_t LastNewsDay;
    std::int32_t LastInjuryNewsDay;
    std::int32_t LastTransactionDay;
    std::int32_t HofHits;
    std::int32_t HofHomeRuns;
    std::int32_t HofHitsWithAverage;
    std::int32_t HofWins;
    std::int32_t HofSaves;
    std::int32_t HofWinsWithEra;
    std::int32_t AllStarDay;          // day of the year, 0 = none
    std::int32_t FreeAgentRound;
    std::int32_t RoleValueAverages[15];  // 2..10 positions, 11 starters, 12 relievers, 13 closers
    double HofAverage;
    double HofEra;
    std::uint8_t SimulateMinors;
    std::uint8_t Reserved1041[3];
    std::int32_t TeamCashMaximum;
    // The second piece of the file starts here (bytes 1048 to 1087).
    std::uint8_t InCoachHiring;
    std::uint8_t ComputerOffersMade;
    std::uint8_t Reserved1050[2];
    std::int32_t CoachHiringRound;
    std::uint8_t Reserved1056;
    std::uint8_t CoachSystemOn;
    std::uint8_t Reserved1058[2];
    std::int32_t LeagueSerial;
    std::int32_t ChallengeTeam;
    std::int32_t TradeFrequency;      // 1 VERY LOW to 5 VERY HIGH
    std::int32_t EraNumber;           // 1 to 5
    std::int32_t PlayByPlaySpeed;     // 1 Very Slow to 5 Very Fast
    std::int32_t InjuryFrequency;     // 1 VERY LOW to 5 VERY HIGH
    std::uint8_t SpringTrainingOpen;
    std::uint8_t Reserved1085[3];
};

constexpr std::size_t kLeagueFileSize = 1088;
constexpr std::size_t kLeagueFirstPiece = 1048;

static_assert(sizeof(CLeagueRecord) == kLeagueFileSize);
static_assert(std::is_standard_layout_v<CLeagueRecord> && std::is_trivially_copyable_v<CLeagueRecord>);
static_assert(offsetof(CLeagueRecord, Reserved25) == 25);
static_assert(offsetof(CLeagueRecord, CurrentDay) == 26);
static_assert(offsetof(CLeagueRecord, GamesPerTeam) == 28);
static_assert(offsetof(CLeagueRecord, Day) == 30);
static_assert(offsetof(CLeagueRecord, Month) == 32);
static_assert(offsetof(CLeagueRecord, Year) == 34);
static_assert(offsetof(CLeagueRecord, Weekday) == 36);
static_assert(offsetof(CLeagueRecord, NextGameId) == 38);
static_assert(offsetof(CLeagueRecord, SeasonStartDay) == 40);
static_assert(offsetof(CLeagueRecord, TeamCount) == 42);
static_assert(offsetof(CLeagueRecord, SubLeagueCount) == 44);
static_assert(offsetof(CLeagueRecord, RosterLimit) == 46);
static_assert(offsetof(CLeagueRecord, ChampionTeam) == 48);
static_assert(offsetof(CLeagueRecord, ReplayMode) == 50);
static_assert(offsetof(CLeagueRecord, Reserved51) == 51);
static_assert(offsetof(CLeagueRecord, InPostseason) == 52);
static_assert(offsetof(CLeagueRecord, SeasonOver) == 53);
static_assert(offsetof(CLeagueRecord, InDraft) == 54);
static_assert(offsetof(CLeagueRecord, InitialDraft) == 55);
static_assert(offsetof(CLeagueRecord, InternetLeague) == 56);
static_assert(offsetof(CLeagueRecord, FinancesOn) == 57);
static_assert(offsetof(CLeagueRecord, InFreeAgency) == 58);
static_assert(offsetof(CLeagueRecord, PlayoffBestOf) == 59);
static_assert(offsetof(CLeagueRecord, PlayoffRound) == 64);
static_assert(offsetof(CLeagueRecord, PlayoffRoundCount) == 65);
static_assert(offsetof(CLeagueRecord, PlayoffTeams) == 67);
static_assert(offsetof(CLeagueRecord, PlayoffWins) == 99);
static_assert(offsetof(CLeagueRecord, PlayoffRoundNames) == 131);
static_assert(offsetof(CLeagueRecord, CommissionerPassword) == 291);
static_assert(offsetof(CLeagueRecord, PitcherAwardName) == 311);
static_assert(offsetof(CLeagueRecord, BatterAwardName) == 361);
static_assert(offsetof(CLeagueRecord, RookieAwardName) == 411);
static_assert(offsetof(CLeagueRecord, Reserved461) == 461);
static_assert(offsetof(CLeagueRecord, JumpHitlessInnings) == 511);
static_assert(offsetof(CLeagueRecord, JumpThreeHomers) == 512);
static_assert(offsetof(CLeagueRecord, JumpFiveHits) == 513);
static_assert(offsetof(CLeagueRecord, JumpEighteenStrikeouts) == 514);
static_assert(offsetof(CLeagueRecord, JumpNineRbi) == 515);
static_assert(offsetof(CLeagueRecord, JumpHit3000) == 516);
static_assert(offsetof(CLeagueRecord, JumpHomer500) == 517);
static_assert(offsetof(CLeagueRecord, DelayBetweenGames) == 518);
static_assert(offsetof(CLeagueRecord, NoticeInjuries) == 519);
static_assert(offsetof(CLeagueRecord, NoticeTradeOffers) == 520);
static_assert(offsetof(CLeagueRecord, GenerateGameLogs) == 521);
static_assert(offsetof(CLeagueRecord, SubLeagues) == 522);
static_assert(offsetof(CLeagueRecord, Reserved870) == 870);
static_assert(offsetof(CLeagueRecord, NormAverage) == 872);
static_assert(offsetof(CLeagueRecord, NormAtBats) == 880);
static_assert(offsetof(CLeagueRecord, NormPlateAppearances) == 884);
static_assert(offsetof(CLeagueRecord, NormHits) == 888);
static_assert(offsetof(CLeagueRecord, NormDoubles) == 892);
static_assert(offsetof(CLeagueRecord, NormTriples) == 896);
static_assert(offsetof(CLeagueRecord, NormHomeRuns) == 900);
static_assert(offsetof(CLeagueRecord, NormWalks) == 904);
static_assert(offsetof(CLeagueRecord, NormStrikeouts) == 908);
static_assert(offsetof(CLeagueRecord, NormHitByPitch) == 912);
static_assert(offsetof(CLeagueRecord, Reserved916) == 916);
static_assert(offsetof(CLeagueRecord, LastNewsDay) == 920);
static_assert(offsetof(CLeagueRecord, LastInjuryNewsDay) == 924);
static_assert(offsetof(CLeagueRecord, LastTransactionDay) == 928);
static_assert(offsetof(CLeagueRecord, HofHits) == 932);
static_assert(offsetof(CLeagueRecord, HofHomeRuns) == 936);
static_assert(offsetof(CLeagueRecord, HofHitsWithAverage) == 940);
static_assert(offsetof(CLeagueRecord, HofWins) == 944);
static_assert(offsetof(CLeagueRecord, HofSaves) == 948);
static_assert(offsetof(CLeagueRecord, HofWinsWithEra) == 952);
static_assert(offsetof(CLeagueRecord, AllStarDay) == 956);
static_assert(offsetof(CLeagueRecord, FreeAgentRound) == 960);
static_assert(offsetof(CLeagueRecord, RoleValueAverages) == 964);
static_assert(offsetof(CLeagueRecord, HofAverage) == 1024);
static_assert(offsetof(CLeagueRecord, HofEra) == 1032);
static_assert(offsetof(CLeagueRecord, SimulateMinors) == 1040);
static_assert(offsetof(CLeagueRecord, TeamCashMaximum) == 1044);
static_assert(offsetof(CLeagueRecord, InCoachHiring) == kLeagueFirstPiece);
static_assert(offsetof(CLeagueRecord, ComputerOffersMade) == 1049);
static_assert(offsetof(CLeagueRecord, CoachHiringRound) == 1052);
static_assert(offsetof(CLeagueRecord, CoachSystemOn) == 1057);
static_assert(offsetof(CLeagueRecord, LeagueSerial) == 1060);
static_assert(offsetof(CLeagueRecord, ChallengeTeam) == 1064);
static_assert(offsetof(CLeagueRecord, TradeFrequency) == 1068);
static_assert(offsetof(CLeagueRecord, EraNumber) == 1072);
static_assert(offsetof(CLeagueRecord, PlayByPlaySpeed) == 1076);
static_assert(offsetof(CLeagueRecord, InjuryFrequency) == 1080);
static_assert(offsetof(CLeagueRecord, SpringTrainingOpen) == 1084);

// Defaults of the run-time settings; the HTML colours and folder return to
// them at every load of a league (not at a read-back of the same one).
inline constexpr const char* kDefaultHtmlTextColour = "#FFFFFF";
inline constexpr const char* kDefaultHtmlBackgroundColour = "#353585";
inline constexpr const char* kDefaultHtmlLinkColour = "#00FFFF";
// The web site goes into "site" of the program folder (the user's own files)
// until the user names another folder.
inline constexpr const char* kDefaultHtmlFolder = "site";
inline constexpr const char* kDefaultDatabaseFolder = "C:/STATS";

// The settings the user sets for the session, held in memory only: the web
// site's colours, folder and contents, and the historical import's. A
// read-back of the same league (after a step that failed) leaves them
// alone, and a failed new league opens the league before with them as they
// were (shell/NewLeagueFolder.h); opening another league puts the site's
// colours and folder back to their defaults (Load).
struct CLeagueSettings {
    char HtmlTextColour[10] = {};
    char HtmlBackgroundColour[10] = {};
    char HtmlLinkColour[10] = {};
    char HtmlFolder[40] = {};
    std::int32_t HtmlBoxScoreDays = 7;   // 0 "NONE"
    std::uint8_t IncludeLeagueLeaders = 1;
    std::uint8_t IncludeLeagueNews = 1;
    std::uint8_t IncludeRecordBook = 1;
    std::uint8_t IncludeHistory = 1;
    std::uint8_t IncludeLeagueReports = 1;
    std::uint8_t IncludeTeamNews = 1;
    std::uint8_t GeneratePlayerPages = 1;
    std::uint8_t IncludeBattingReport = 1;
    std::uint8_t IncludePitchingReport = 1;
    std::uint8_t IncludeFieldingReport = 1;
    std::uint8_t IncludeTeamReports = 1;
    std::uint8_t IncludeTeamHistory = 1;
    std::int32_t ImportAdjustHitterAtBats = 100;
    std::int32_t ImportAdjustPitcherInnings = 20;
    std::int32_t ImportBadHitterAtBats = 0;
    std::int32_t ImportBadPitcherInnings = 0;
    std::uint8_t ImportGenericSplits = 1;
    std::uint8_t ImportWholeCareer = 1;   // 1 "Whole career", 0 "Remaining career"
    std::string DatabaseFolder = kDefaultDatabaseFolder;
    std::string PlayerImportFolder;  // where the player import found its database

    bool operator==(const CLeagueSettings&) const = default;
};

// A date as the league keeps it (CLeagueRecord's Day, Month, Year, Weekday).
struct SLeagueDate {
    std::int16_t Day = 0;
    std::int16_t Month = 0;
    std::int16_t Year = 0;
    std::int16_t Weekday = 0;

    bool operator==(const SLeagueDate&) const = default;
};

// A game played from the card of another day than today: while it is played
// and booked the league's date is the card's (season/DaySimulation.cpp), so
// that what it writes is dated its own day. Its card's day of the schedule
// and today's date wait here meanwhile.
struct SCardGameDay {
    int CardDay = 0;
    SLeagueDate Today;
};

// The saved block is the first base, so g_League.Name is byte 0 of "league.dat".
class CLeague : public CLeagueRecord, public CLeagueSettings {
public:
    CLeague();
    CLeague(CLeague&&) noexcept = default;
    CLeague& operator=(CLeague&&) noexcept = default;
    CLeague(const CLeague&) = delete;
    CLeague& operator=(const CLeague&) = delete;
    ~CLeague() = default;

    // Saves the 1088 bytes as "league.dat" of the open league, atomically.
    // False (the old file intact, the failure reported) when it failed.
    bool Save() const;
    // HTML settings back to their defaults, then "league.dat" (when present)
    // into the saved block, then ChallengeLeague, the special events and the era.
    void Load();
    // As Load, the HTML settings kept: the same league read back (after a
    // step whose commit failed) keeps what the user set in memory.
    void ReadBack();

    CLeagueRecord& Record() { return *this; }
    const CLeagueRecord& Record() const { return *this; }
    CLeagueSettings& Settings() { return *this; }
    const CLeagueSettings& Settings() const { return *this; }

    // Byte 169 of the two sub-league blocks.
    std::uint8_t& InjuriesOn() { return SubLeagues[0].InjuriesOn; }
    std::uint8_t& ComputerTradesOn() { return SubLeagues[1].ComputerTradesOn; }

    // Bounded views of counts read from a file of unknown origin: a team
    // count within 0..40 and a sub-league count within 0..2.
    int ValidTeamCount() const;
    int ValidSubLeagueCount() const;
    // Sub-league s (0 or 1), or null for any other number.
    CSubLeague* GetSubLeague(int s);
    const CSubLeague* GetSubLeague(int s) const;

    // Steps of the options screens: 1..5, wrapping from 5 to 1.
    static int StepFivePointOption(int value);

    std::unique_ptr<CEra> CurrentEra;     // the era EraNumber; owned by the league
    std::uint8_t ChallengeLeague = 0;     // derived from LeagueSerial at every load
    std::uint8_t DraftResetPending = 0;
    std::uint8_t OffseasonRosterRun = 0;
    std::uint8_t TradeOfferArrived = 0;
    // Raised during a simulated day (a trade offer to a human-managed team
    // was announced) so that the run stops after the day; cleared by the run.
    std::uint8_t StopSimulationRequest = 0;
    // A team page that a simulation run leaves for the main loop to open
    // when it stops (kHandOffTeamRoster after an injury, kHandOffTeamOverview
    // after a trade offer), and its team; 0 for none. The calendar passes it on.
    std::int32_t HandOffCommand = 0;
    std::int32_t HandOffTeam = 0;
    // "CREATE A SCHEDULE!" is told once per opening of a league.
    std::uint8_t NoScheduleNoticeShown = 0;
    // Set while a game from another day's card is played; empty otherwise.
    std::optional<SCardGameDay> CardGameDay;

    // The league's date (Day, Month, Year, Weekday), and setting it.
    SLeagueDate Date() const { return {Day, Month, Year, Weekday}; }
    void SetDate(const SLeagueDate& date);
    // The league's own date: today's, also while a card game has set the
    // card's. What stays today's (the ticker's heading) takes this.
    SLeagueDate TodaysDate() const { return CardGameDay ? CardGameDay->Today : Date(); }
    // The day of the schedule the league's date belongs to: the card's during
    // a card game, else the current day. A story is filed under it.
    int DayOfDate() const { return CardGameDay ? CardGameDay->CardDay : CurrentDay; }

    // Every player of "players.dat" into g_Players ("LOADING LEAGUE"), and
    // back ("SAVING LEAGUE"); the caller passes the progress box.
    void LoadPlayers(const PlayerFileProgress& progress = {});
    bool SavePlayers(const PlayerFileProgress& progress = {});

    // Operations defined by the subsystems that own them (season engine,
    // personnel periods, league creation). The season reset and the change
    // of year are free functions of the season engine (season/SeasonReset.h,
    // season/NextYear.h).
    void ComputeBattingTotals();
    void ResetSpringPlans();
    void StartOffseason();
    void ClearSchedule();
    void CleanScheduleForNewSeason();
    void ShuffleScheduleForNewSeason();
    void InitTeamFinances();
    void PrepareAllStarGame();
    void AppendNews(const std::string& line);
    // One line of the league history, news/lhistory.txt.
    void AppendHistory(const std::string& line);
    void AppendInjuryNews(const std::string& line);
    void AppendTransaction(const std::string& line);
    void ClearTodayNews();
    void AppendTodayNews(const std::string& text);
};

extern CLeague g_League;

// "setup.dat" of the program folder: the league folder opened last, as a
// 100-byte zero-filled field.
constexpr int kSetupFileSize = 100;
// Saves "setup.dat" from g_LeagueFolder, then (unless told not to, when no
// league is open) the special events; false when either failed.
bool SaveSetupFile(bool withSpecialEvents = true);
// Sets g_LeagueFolder from "setup.dat"; "car2000.lg" when the file is
// missing or the name is empty.
void LoadSetupFile();
