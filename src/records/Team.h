#pragma once
// One team: names, password, park, tendencies, the player ids of its whole
// organisation by level, lineups, depth charts and pitching staff, standings,
// season totals, finances and staff. On disk it is record n of "Teams.dat"
// (3000 bytes) and of "Teams2.dat" (28 bytes). A team never owns players:
// its lists point into g_Players, where player id N is element N-1.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "records/Coach.h"
#include "records/ItemArray.h"
#include "records/Player.h"

static_assert(std::endian::native == std::endian::little, "record files are little-endian");

constexpr int kTeamRecordSize = 3000;
constexpr int kTeamStaffRecordSize = 28;

// Player slots: [First, End) of each level in PlayerSlots.
struct CSlotRange {
    int First;
    int End;
};
constexpr int kPlayerSlotCount = 470;
inline constexpr CSlotRange kOrganisationSlots{0, 250};
inline constexpr CSlotRange kActiveSlots{250, 300};
inline constexpr CSlotRange kLevelASlots{300, 350};
inline constexpr CSlotRange kLevelAASlots{350, 400};
inline constexpr CSlotRange kLevelAAASlots{400, 450};
inline constexpr CSlotRange kDisabledSlots{450, 470};

// Depth charts and lineups, in this order.
constexpr int DEPTH_VS_RHP = 0;
constexpr int DEPTH_VS_RHP_DH = 1;
constexpr int DEPTH_VS_LHP = 2;
constexpr int DEPTH_VS_LHP_DH = 3;
constexpr int kDepthChartCount = 4;
constexpr int kDepthChartPositions = 13;  // position codes 0..12; 0 and 1 unused
constexpr int kDepthChartEntries = 5;     // starter, defensive replacement, three utility players

// Manager tendencies, -2 to +2.
constexpr int TENDENCY_STEALING = 0;
constexpr int TENDENCY_HIT_AND_RUN = 1;
constexpr int TENDENCY_SAC_BUNT = 2;
constexpr int TENDENCY_HOOK = 3;
constexpr int TENDENCY_PITCH_AROUND = 4;
constexpr int kTendencyCount = 6;  // the sixth is not offered on the setup screen

// Staff roles 1 to 6 (index role - 1 of StaffIds).
constexpr int STAFF_HITTING_COACH = 1;
constexpr int STAFF_PITCHING_COACH = 2;
constexpr int STAFF_SCOUTING_DIRECTOR = 3;
constexpr int STAFF_AAA_MANAGER = 4;
constexpr int STAFF_AA_MANAGER = 5;
constexpr int STAFF_A_MANAGER = 6;
constexpr int kStaffRoleCount = 6;

struct CDepthChartEntry {
    std::uint16_t PlayerId;
    std::uint8_t StartPct;  // 0 to 100
    std::uint8_t Reserved;
};

struct CDepthChart {
    CDepthChartEntry Positions[kDepthChartPositions][kDepthChartEntries];  // [position code][entry]
};

struct CLineupSpot {
    std::uint16_t PlayerId;
    std::uint8_t Position;
    std::uint8_t Reserved;
};

struct CLineup {
    CLineupSpot Spots[9];  // batting order
};

struct CTeamBatting {
    std::uint16_t AtBats;
    std::uint16_t Hits;
    std::uint16_t Strikeouts;
    std::uint16_t Reserved1806;
    std::uint16_t Doubles;
    std::uint16_t Triples;
    std::uint16_t HomeRuns;
    std::uint16_t Runs;
    std::uint16_t RunsBattedIn;
    std::uint16_t StolenBases;
    std::uint16_t CaughtStealing;
    std::uint16_t Walks;
    std::uint16_t Reserved1824;
    std::uint16_t Reserved1826;
    std::uint16_t HitByPitch;
    std::uint16_t PlateAppearances;
};

struct CTeamPitching {
    std::uint16_t InningsPitched;  // whole innings
    std::uint16_t InningThirds;    // 0 to 2; three carry into InningsPitched
    std::uint16_t HitsAllowed;
    std::uint16_t Strikeouts;
    std::uint16_t RunsAllowed;
    std::uint16_t EarnedRuns;
    std::uint16_t Walks;
    std::uint16_t Wins;
    std::uint16_t Losses;
    std::uint16_t Saves;
    std::uint16_t Reserved1876;
    std::uint16_t Reserved1878;
    std::uint16_t HitBatsmen;
    std::uint16_t Reserved1882;
    std::uint16_t Reserved1884;
    std::uint16_t CompleteGames;
    std::uint16_t Shutouts;
    std::uint16_t OpponentAtBats;
    std::uint16_t BattersFaced;
    std::uint16_t DoublesAllowed;
    std::uint16_t TriplesAllowed;
    std::uint16_t HomeRunsAllowed;
};

struct CTeamFielding {
    double FieldingPct;
    double Reserved1912;
    std::uint16_t TotalChances;
    std::uint16_t PutOuts;
    std::uint16_t Assists;
    std::uint16_t Reserved1926[6];
    std::uint16_t Errors;
    std::uint16_t DoublePlays;
    std::uint16_t Reserved1942;
};

// The team block: record n of "Teams.dat". Reserved bytes are kept as read.
struct CTeamRecord {
    char Name[50];
    char Nickname[50];
    char LevelAName[50];
    char LevelAAName[50];
    char LevelAAAName[50];
    char ManagerName[50];
    char Abbreviation[3];
    std::uint8_t Reserved303[2];   // keeps a 3-character abbreviation terminated
    std::uint8_t LastSeasonWins;
    std::uint8_t LastSeasonLosses;
    std::uint8_t Reserved307[48];
    std::uint8_t Password[20];     // scrambled (records/Password.h); all zero = none
    std::uint8_t Reserved375[30];
    std::uint8_t TeamNumber;
    CDepthChart DepthCharts[kDepthChartCount];
    CLineup Lineups[kDepthChartCount];
    std::uint16_t Rotation[5];
    std::uint16_t MopupRelievers[3];
    std::uint16_t MiddleRelievers[4];
    std::uint16_t SetupRelievers[4];
    std::uint16_t Closers[2];
    std::uint16_t SpotStarter;
    std::uint8_t SpotStartPct;
    std::uint8_t Reserved1629;
    std::uint8_t RotationSize;
    std::uint8_t NextStarter;      // 1-based rotation spot of the next starter
    std::uint8_t GamesPlayed;
    std::uint8_t Wins;
    std::uint8_t Losses;
    std::uint8_t HomeWins;
    std::uint8_t HomeLosses;
    std::uint8_t AwayWins;
    std::uint8_t AwayLosses;
    std::uint8_t WinsVsRight;
    std::uint8_t LossesVsRight;
    std::uint8_t LossesVsLeft;
    std::uint8_t WinsVsLeft;
    std::uint8_t ExtraInningLosses;
    std::uint8_t ExtraInningWins;
    std::uint8_t OneRunLosses;
    std::uint8_t OneRunWins;
    std::uint8_t DivisionPosition;
    std::uint8_t LastTen[10];      // oldest first: 2 win, 1 loss, 0 none
    std::uint8_t Reserved1658[2];
    std::uint8_t WinsAgainst[41];  // [n] for team n = 1..40; [0] reserved
    std::uint8_t LossesAgainst[40];  // [n - 1] for team n = 1..40
    std::uint8_t Reserved1741[3];
    double WinningPercentage;
    double GamesBehind;
    std::int16_t Streak;           // +n wins in a row, -n losses
    std::int16_t MagicNumber;      // 1000 shows "-", 0 or less "*"
    std::uint8_t Reserved1764[4];
    std::uint8_t UsesDh;
    std::uint8_t IsHumanControlled;
    std::uint8_t Reserved1770[6];
    double TeamAverage;
    double TeamOnBase;
    double TeamSlugging;
    CTeamBatting Batting;
    std::uint8_t Reserved1832[8];
    double TeamEra;
    double TeamOpponentAverage;
    CTeamPitching Pitching;
    std::uint8_t Reserved1900[4];
    CTeamFielding Fielding;
    std::int8_t Tendencies[kTendencyCount];
    std::uint8_t Reserved1950[6];
    std::uint8_t Market;           // 1 to 10
    std::uint8_t FanLoyalty;       // 1 to 7
    std::uint8_t Reserved1958[2];
    std::int32_t MerchandisingRevenue;
    std::int32_t BroadcastingRevenue;
    std::int32_t MerchandisingRevenueLastYear;
    std::int32_t BroadcastingRevenueLastYear;
    std::int32_t AttendanceRevenue;
    std::int32_t AttendanceRevenueLastYear;
    std::int32_t TotalAttendance;
    std::int32_t TotalAttendanceLastYear;
    std::int32_t Cash;
    std::int32_t PlayerExpenses;
    std::int32_t PlayerExpensesLastYear;
    std::uint8_t Reserved2004[8];
    std::int32_t PlayoffRevenueLastYear;
    std::int32_t PlayoffRevenue;
    std::int32_t TicketPrice;
    std::uint8_t Reserved2024[12];
    std::uint8_t HomePark;         // "Park.dat" record number
    std::uint8_t SubLeague;        // 0 or 1
    std::uint16_t PlayerSlots[kPlayerSlotCount];  // player ids, 0 = empty
    std::uint8_t Reserved2978[2];
    std::int32_t LastInjuryNewsDay;  // the injury log's last dated block; zeroed at a season reset
    std::int32_t LastNewsDay;
    std::int32_t LastTransactionDay;
    std::int32_t LastDevelopmentNewsDay;
    std::uint8_t Reserved2996[4];
};

static_assert(sizeof(CDepthChart) == 260);
static_assert(sizeof(CLineup) == 36);
static_assert(sizeof(CTeamBatting) == 32);
static_assert(sizeof(CTeamPitching) == 44);
static_assert(sizeof(CTeamFielding) == 40);
static_assert(sizeof(CTeamRecord) == kTeamRecordSize);
static_assert(std::is_standard_layout_v<CTeamRecord> && std::is_trivially_copyable_v<CTeamRecord>);
static_assert(offsetof(CTeamRecord, Nickname) == 50);
static_assert(offsetof(CTeamRecord, LevelAName) == 100);
static_assert(offsetof(CTeamRecord, LevelAAName) == 150);
static_assert(offsetof(CTeamRecord, LevelAAAName) == 200);
static_assert(offsetof(CTeamRecord, ManagerName) == 250);
static_assert(offsetof(CTeamRecord, Abbreviation) == 300);
static_assert(offsetof(CTeamRecord, LastSeasonWins) == 305);
static_assert(offsetof(CTeamRecord, LastSeasonLosses) == 306);
static_assert(offsetof(CTeamRecord, Password) == 355);
static_assert(offsetof(CTeamRecord, TeamNumber) == 405);
static_assert(offsetof(CTeamRecord, DepthCharts) == 406);
static_assert(offsetof(CTeamRecord, Lineups) == 1446);
static_assert(offsetof(CTeamRecord, Rotation) == 1590);
static_assert(offsetof(CTeamRecord, MopupRelievers) == 1600);
static_assert(offsetof(CTeamRecord, MiddleRelievers) == 1606);
static_assert(offsetof(CTeamRecord, SetupRelievers) == 1614);
static_assert(offsetof(CTeamRecord, Closers) == 1622);
static_assert(offsetof(CTeamRecord, SpotStarter) == 1626);
static_assert(offsetof(CTeamRecord, SpotStartPct) == 1628);
static_assert(offsetof(CTeamRecord, RotationSize) == 1630);
static_assert(offsetof(CTeamRecord, NextStarter) == 1631);
static_assert(offsetof(CTeamRecord, GamesPlayed) == 1632);
static_assert(offsetof(CTeamRecord, Wins) == 1633);
static_assert(offsetof(CTeamRecord, Losses) == 1634);
static_assert(offsetof(CTeamRecord, HomeWins) == 1635);
static_assert(offsetof(CTeamRecord, HomeLosses) == 1636);
static_assert(offsetof(CTeamRecord, AwayWins) == 1637);
static_assert(offsetof(CTeamRecord, AwayLosses) == 1638);
static_assert(offsetof(CTeamRecord, WinsVsRight) == 1639);
static_assert(offsetof(CTeamRecord, LossesVsRight) == 1640);
static_assert(offsetof(CTeamRecord, LossesVsLeft) == 1641);
static_assert(offsetof(CTeamRecord, WinsVsLeft) == 1642);
static_assert(offsetof(CTeamRecord, ExtraInningLosses) == 1643);
static_assert(offsetof(CTeamRecord, ExtraInningWins) == 1644);
static_assert(offsetof(CTeamRecord, OneRunLosses) == 1645);
static_assert(offsetof(CTeamRecord, OneRunWins) == 1646);
static_assert(offsetof(CTeamRecord, DivisionPosition) == 1647);
static_assert(offsetof(CTeamRecord, LastTen) == 1648);
static_assert(offsetof(CTeamRecord, WinsAgainst) == 1660);
static_assert(offsetof(CTeamRecord, LossesAgainst) == 1701);
static_assert(offsetof(CTeamRecord, WinningPercentage) == 1744);
static_assert(offsetof(CTeamRecord, GamesBehind) == 1752);
static_assert(offsetof(CTeamRecord, Streak) == 1760);
static_assert(offsetof(CTeamRecord, MagicNumber) == 1762);
static_assert(offsetof(CTeamRecord, UsesDh) == 1768);
static_assert(offsetof(CTeamRecord, IsHumanControlled) == 1769);
static_assert(offsetof(CTeamRecord, TeamAverage) == 1776);
static_assert(offsetof(CTeamRecord, TeamOnBase) == 1784);
static_assert(offsetof(CTeamRecord, TeamSlugging) == 1792);
static_assert(offsetof(CTeamRecord, Batting) == 1800);
static_assert(offsetof(CTeamRecord, Batting) + offsetof(CTeamBatting, Doubles) == 1808);
static_assert(offsetof(CTeamRecord, Batting) + offsetof(CTeamBatting, Walks) == 1822);
static_assert(offsetof(CTeamRecord, Batting) + offsetof(CTeamBatting, HitByPitch) == 1828);
static_assert(offsetof(CTeamRecord, Batting) + offsetof(CTeamBatting, PlateAppearances) == 1830);
static_assert(offsetof(CTeamRecord, TeamEra) == 1840);
static_assert(offsetof(CTeamRecord, TeamOpponentAverage) == 1848);
static_assert(offsetof(CTeamRecord, Pitching) == 1856);
static_assert(offsetof(CTeamRecord, Pitching) + offsetof(CTeamPitching, Saves) == 1874);
static_assert(offsetof(CTeamRecord, Pitching) + offsetof(CTeamPitching, HitBatsmen) == 1880);
static_assert(offsetof(CTeamRecord, Pitching) + offsetof(CTeamPitching, CompleteGames) == 1886);
static_assert(offsetof(CTeamRecord, Pitching) + offsetof(CTeamPitching, HomeRunsAllowed) == 1898);
static_assert(offsetof(CTeamRecord, Fielding) == 1904);
static_assert(offsetof(CTeamRecord, Fielding) + offsetof(CTeamFielding, TotalChances) == 1920);
static_assert(offsetof(CTeamRecord, Fielding) + offsetof(CTeamFielding, PutOuts) == 1922);
static_assert(offsetof(CTeamRecord, Fielding) + offsetof(CTeamFielding, Assists) == 1924);
static_assert(offsetof(CTeamRecord, Fielding) + offsetof(CTeamFielding, Errors) == 1938);
static_assert(offsetof(CTeamRecord, Fielding) + offsetof(CTeamFielding, DoublePlays) == 1940);
static_assert(offsetof(CTeamRecord, Tendencies) == 1944);
static_assert(offsetof(CTeamRecord, Market) == 1956);
static_assert(offsetof(CTeamRecord, FanLoyalty) == 1957);
static_assert(offsetof(CTeamRecord, MerchandisingRevenue) == 1960);
static_assert(offsetof(CTeamRecord, BroadcastingRevenue) == 1964);
static_assert(offsetof(CTeamRecord, MerchandisingRevenueLastYear) == 1968);
static_assert(offsetof(CTeamRecord, BroadcastingRevenueLastYear) == 1972);
static_assert(offsetof(CTeamRecord, AttendanceRevenue) == 1976);
static_assert(offsetof(CTeamRecord, AttendanceRevenueLastYear) == 1980);
static_assert(offsetof(CTeamRecord, TotalAttendance) == 1984);
static_assert(offsetof(CTeamRecord, TotalAttendanceLastYear) == 1988);
static_assert(offsetof(CTeamRecord, Cash) == 1992);
static_assert(offsetof(CTeamRecord, PlayerExpenses) == 1996);
static_assert(offsetof(CTeamRecord, PlayerExpensesLastYear) == 2000);
static_assert(offsetof(CTeamRecord, PlayoffRevenueLastYear) == 2012);
static_assert(offsetof(CTeamRecord, PlayoffRevenue) == 2016);
static_assert(offsetof(CTeamRecord, TicketPrice) == 2020);
static_assert(offsetof(CTeamRecord, HomePark) == 2036);
static_assert(offsetof(CTeamRecord, SubLeague) == 2037);
static_assert(offsetof(CTeamRecord, PlayerSlots) == 2038);
static_assert(offsetof(CTeamRecord, LastInjuryNewsDay) == 2980);
static_assert(offsetof(CTeamRecord, LastNewsDay) == 2984);
static_assert(offsetof(CTeamRecord, LastTransactionDay) == 2988);
static_assert(offsetof(CTeamRecord, LastDevelopmentNewsDay) == 2992);

// The staff block: record n of "Teams2.dat".
struct CTeamStaffRecord {
    std::int32_t StaffIds[kStaffRoleCount];  // coach id of role r at [r - 1], 0 = vacant
    std::int32_t Reserved24;
};

static_assert(sizeof(CTeamStaffRecord) == kTeamStaffRecordSize);
static_assert(std::is_standard_layout_v<CTeamStaffRecord> &&
              std::is_trivially_copyable_v<CTeamStaffRecord>);
static_assert(offsetof(CTeamStaffRecord, Reserved24) == 24);

class CTeam : public CObject, public CTeamRecord, public CTeamStaffRecord {
public:
    CTeam();
    // Empties Players and WorkList without deleting players; deletes the staff.
    ~CTeam() override;
    CTeam(const CTeam&) = delete;
    CTeam& operator=(const CTeam&) = delete;

    // Writes the team block at n x 3000 of "Teams.dat" and the staff block
    // at n x 28 of "Teams2.dat", creating the files when missing. A number
    // outside 0..kMaxTeamRecords writes nothing; false (reported) on any failure.
    bool Save(int n) const;
    // The same as one step: both blocks in place together, or neither
    // (told; the changes then stay held for the league's next commit). Within
    // a run or a step the blocks go to its held copies, for its commit; after
    // a failed commit whose changes are still held the save is the league's
    // commit (CommitLeague), those changes and every player with it.
    bool SaveAsOneStep(int n) const;
    // Reads both blocks. A missing "Teams.dat" leaves the whole object as it
    // was; a missing "Teams2.dat" only the staff block. Remembers n.
    void Load(int n);
    // Saves the team under the record it was loaded from, never under the
    // team number byte of its record (a damaged byte would overwrite another
    // team). False for a team that was never loaded.
    bool SaveInPlace() const;

    // Players = the organisation; loads the staff when the coach system is
    // on. Returns the list size.
    int BuildRoster();
    // Each builder empties Players (without deleting) and lists the players
    // of its slot range in slot order. An id beyond g_Players is skipped.
    void BuildPlayerList();
    void BuildActiveList();
    void BuildLevelAList();
    void BuildLevelAAList();
    void BuildLevelAAAList();
    void BuildDisabledList();

    // Non-zero slots of each range.
    int CountActive() const;
    int CountLevelA() const;
    int CountLevelAA() const;
    int CountLevelAAA() const;
    int CountDisabled() const;

    // The player of Players with this id, or null.
    CPlayer* FindPlayer(int playerId) const;
    // The loaded staff member holding role 1..6, or null.
    CCoach* FindStaff(int role) const;
    // Rebuilds Staff: the filled roles in role order.
    void LoadStaff();
    // Clears the first disabled-list slot holding the id.
    void RemoveFromDisabledList(int playerId);
    // Writes every listed player to "players.dat" under his record number
    // (callers skip this during a multi-day simulation); false (reported
    // once) when a write failed.
    bool SavePlayers() const;
    // Zeroes the per-game data of every listed player.
    void ClearPlayerGameData();
    // Computer management of a computer-managed team: roster, staff, depth
    // charts and lineups. The front office supplies the steps.
    void AutoManage();

    // Head-to-head counts against team n (1..40), or null for any other n.
    std::uint8_t* WinsAgainstTeam(int n);
    std::uint8_t* LossesAgainstTeam(int n);

    CTeamRecord& Record() { return *this; }
    const CTeamRecord& Record() const { return *this; }
    CTeamStaffRecord& StaffRecord() { return *this; }
    const CTeamStaffRecord& StaffRecord() const { return *this; }

    // Operations defined by the front office and the team screens.
    void AutoManageRoster();
    void GenerateAutoStaff(bool rebuildActiveList);
    void GenerateAutoDepthChart(bool rebuildActiveList);
    void GenerateAutoLineups(bool rebuildActiveList);
    int GetRosterLevel(int playerId) const;
    void AppendNews(const std::string& line);
    void AppendInjuryNews(const std::string& line);
    void AppendTransaction(const std::string& line);
    void AppendDevelopmentNews(const std::string& line);
    void AppendHistory(const std::string& line);
    // Staff changes: a dismissed member becomes available with his contract
    // cleared; a hire fills a vacant role (the caller sets salary and years).
    // Both save the coach and the team (src/teams/StaffManagement.cpp).
    void FireStaff(int role);
    void HireStaff(int role, CCoach& coach);
    // The computer's weekly staff changes from g_CoachPool.
    void ManageStaff();
    // This season's salaries: major-league contracts of the organisation and
    // the six staff (src/teams/Finances.cpp).
    int GetPayroll() const;
    // Whether the team can take on a further yearly salary, and the money
    // left for new salaries (never below 0), counting the salaries it is
    // committed to for next season, or for an extension (src/teams/Finances.cpp).
    bool CanAffordSalary(int amount, bool forExtension) const;
    int GetSpendingRoom(bool forExtension) const;
    // The market that last season's revenue earns is above, or below, the
    // team's market.
    bool MarketBelowRevenueLevel() const;
    bool MarketAboveRevenueLevel() const;
    // Once a season: loyalty follows the crowds, the market moves a step
    // towards what the revenue earns; with news lines. The caller saves.
    void UpdateFanLoyaltyAndMarket();
    // The computer's contract work (src/teams/ComputerContracts.cpp);
    // nothing for a human-managed team. The callers save the team.
    void OfferContractExtensions();
    void SignFreeAgentsForNeeds();
    void SignAvailableFreeAgents();
    void ReleaseSurplusPlayers();
    // Another listed player at the roster position, 24 or younger, promising
    // and good enough already.
    bool HasReadyProspect(int rosterPosition, int excludedPlayerId) const;
    void Export();
    void Import();

    // Front office (src/teams): farm levels, one lineup, and the additions,
    // releases and removals of players.
    void AutoManageMinorLeagues();
    // False (the stored lineup kept) when a starter of the matching depth
    // chart is missing from Players.
    bool GenerateAutoLineup(bool facingLeft, bool withDh, bool rebuildActiveList);
    void RemoveFromLineupsAndStaff(int playerId);
    void RemoveFromRosterLevels(int playerId, bool includeDisabledList);
    // False, with nothing changed, when the organisation's 250 slots are full.
    bool AddPlayer(int playerId);
    bool AddAllStarPlayer(int playerId);
    void ReleasePlayer(int playerId, bool clearContract);
    void PutOnDisabledList(int playerId);
    // End of day for a computer-managed team whose Players hold the
    // organisation: injured players to the disabled list, careers that are
    // over released, healed players activated (src/teams/DailyUpkeep.cpp).
    void ManageInjuredPlayers();

    int LoadedRecord = 0;            // the record Load read; not saved
    CLineupSpot GameLineup[9] = {};  // the lineup of a game in progress; not saved
    CPlayerArray Players;            // refers to players of g_Players
    CPlayerArray WorkList;           // scratch list of the computer's roster work; refers
    CCoachArray Staff;               // the loaded staff; owned
    // Players at each position of a game in progress, indexed by position
    // code 1 (pitcher) to 10 (designated hitter); [0] is unused. Null outside a game.
    CPlayer* GameFielders[11] = {};
};

// True when the id is in none of the slots of that pitching-staff group.
bool IsNotInRotation(const CTeam& team, int playerId);
bool IsNotMiddleReliever(const CTeam& team, int playerId);
bool IsNotSetUpReliever(const CTeam& team, int playerId);
bool IsNotCloser(const CTeam& team, int playerId);
