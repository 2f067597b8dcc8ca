#pragma once
// One player of the league. The saved part, PlayerRecord, is the 11736-byte
// record of "players.dat" and "retired.dat", copied byte for byte; the
// run-time blocks after it in CPlayer are never saved.
#include <cstddef>
#include <cstdint>

#include "records/ItemArray.h"
#include "records/PlayerLines.h"

inline constexpr int kPlayerRecordSize = 11736;
inline constexpr int kHistorySlots = 25;
inline constexpr int kBattingGameLogCapacity = 200;
inline constexpr int kPitchingGameLogCapacity = 130;
inline constexpr int kNameWidth = 15;  // last name, first name, nickname
// Player ids are 16-bit, so no file holds more records than this.
inline constexpr int kMaxPlayerRecords = 32767;

// Position codes.
enum PositionCode : int {
    POS_PITCHER = 1, POS_CATCHER, POS_FIRST_BASE, POS_SECOND_BASE, POS_THIRD_BASE,
    POS_SHORTSTOP, POS_LEFT_FIELD, POS_CENTER_FIELD, POS_RIGHT_FIELD, POS_DESIGNATED_HITTER,
    POS_PINCH_HITTER, POS_PINCH_RUNNER
};

// Special values of InjuryDays; 1..253 are days left, counted down daily.
inline constexpr int kInjuryCareerOver = 254;
inline constexpr int kInjuryOutForSeason = 255;

// Counters of CPlayer::Awards ([5] is unused).
enum PlayerAwardCounter : int {
    AWARD_PITCHER_OF_MONTH = 0, AWARD_BATTER_OF_MONTH = 1, AWARD_PITCHER_OF_WEEK = 2,
    AWARD_BATTER_OF_WEEK = 3, AWARD_OF_THE_YEAR = 4, AWARD_PLAYER_OF_THE_GAME = 6
};

// Game status codes.
enum GameStatusCode : std::uint8_t {
    GAMESTATUS_AVAILABLE = 0, GAMESTATUS_IN_GAME = 1, GAMESTATUS_REMOVED = 2, GAMESTATUS_EJECTED = 3,
    GAMESTATUS_TIRED = 4, GAMESTATUS_INJURED = 5, GAMESTATUS_DAY_TO_DAY = 6
};

// The saved body. Order and widths are the file format; every offset below is
// a position within the record.
struct PlayerRecord {
    BattingLine SeasonBatting;
    BattingLine LastYearBatting;
    SplitBattingLine BattingVsLeft;
    SplitBattingLine BattingVsRight;
    SplitBattingLine LastYearBattingVsLeft;
    SplitBattingLine LastYearBattingVsRight;
    PitchingLine SeasonPitching;
    PitchingLine LastYearPitching;
    SplitPitchingLine PitchingVsLeft;
    SplitPitchingLine PitchingVsRight;
    SplitPitchingLine LastYearPitchingVsLeft;
    SplitPitchingLine LastYearPitchingVsRight;
    // Index p (position 1..9) is this season, p + 10 last season; 0 and 10 unused.
    FieldingLine FieldingByPosition[20];

    // Identity, condition and ratings. On every 1..5 scale higher is better.
    char LastName[15];
    char FirstName[15];
    std::uint8_t Unused1934[3];
    char Nickname[15];
    std::uint8_t Bats;    // 'R', 'L' or 'S'
    std::uint8_t Throws;  // 'R' or 'L'
    std::int16_t Age;
    std::int16_t Position;  // primary position 1..10
    std::int16_t PlayerId;
    std::int16_t UniformNumber;
    std::int16_t BirthYear;
    std::int16_t BirthDay;
    std::int16_t BirthMonth;
    std::int16_t InjuryRating;  // 0 "Durable", 1 "Normal", 2 "Prone"
    std::int16_t InjuryDays;    // 0 healthy, 1..253 days left, 254 career over, 255 out for the season
    std::int16_t InjuryType;    // entry of the injury table
    std::int16_t DlDaysLeft;
    std::int16_t EffectivenessLoss;  // 100 minus the effectiveness percentage while hurt
    std::int16_t YearsOfService;
    std::int16_t FreeAgentYears;
    std::uint8_t IsPitcher;
    std::uint8_t IsFreeAgent;
    std::uint8_t PlayingHurt;
    std::uint8_t Unused1985;
    // Talent steps 1..5 for [AVG, 2B, 3B, HR, SO, BB].
    std::uint8_t BattingTalent[6];      // as shown (scouted)
    std::uint8_t TrueBattingTalent[6];  // ceiling for development
    std::uint8_t Unused1998[10];
    std::uint8_t DesireToWin;  // 0 "Minimal", 1 "Average", 2 "Strong"
    std::uint8_t Loyalty;      // 0 "Minimal", 1 "Average", 2 "Loyal"
    std::uint8_t Unused2010;
    // Actual ratings [AVG 0..10, 2B, 3B 0..20, HR, SO 0..20, BB].
    std::uint8_t BattingRatingsVsRight[6];
    std::uint8_t BattingRatings[6];
    std::uint8_t BattingRatingsVsLeft[6];
    std::uint8_t Unused2029[2];
    std::uint8_t Speed;
    std::uint8_t StealingAbility;
    std::uint8_t BuntForHit;
    std::uint8_t SacrificeBunt;
    std::uint8_t Unused2035[2];
    // Pitching talent steps 1..5 for [H, 2B, 3B, HR, K, BB]; the shown
    // talent keeps element 2 (3B) at 0.
    std::uint8_t TruePitchingTalent[6];
    std::uint8_t PitchingTalent[6];
    std::uint8_t Unused2049[12];
    std::uint8_t SignedThisSeason;
    std::uint8_t Unused2062[2];
    std::uint8_t EraRating;  // 0..10
    // Actual pitching ratings [H 0..10, 2B, 3B, HR, K, BB].
    std::uint8_t PitchingRatings[6];
    std::uint8_t PitchingRatingsVsRight[6];
    std::uint8_t Unused2077;
    std::uint8_t PitchingRatingsVsLeft[6];
    std::uint8_t DurationAsStarter;   // 0..5
    std::uint8_t DurationAsReliever;  // 0..5
    std::uint8_t GroundballPct;
    std::uint8_t HoldingRunners;  // 0..5
    std::uint8_t Unused2088[3];
    std::uint8_t PitcherRole;  // 1 starter, 2 middle reliever, 3 closer
    std::uint8_t Unused2092[4];
    std::uint8_t CatcherArm;   // 0..5
    std::uint8_t OutfieldArm;  // 0..5
    std::uint8_t FieldingRange[10];  // index = position 1..9, 0..5 (0 cannot play there)
    std::uint8_t PassedBalls;        // per 162 games
    std::uint8_t Unused2109[3];
    double FieldingPct[10];          // index = position 1..9, such as 0.976

    // Rate lines (per 550, the master copy of ability) and split lines.
    SplitBattingLine BattingRates;
    SplitBattingLine BattingRatesVsLeft;
    SplitBattingLine BattingRatesVsRight;
    SplitBattingLine PostseasonBatting;
    SplitBattingLine ThisWeekBatting;
    SplitBattingLine LastWeekBatting;
    SplitBattingLine MonthBatting[6];       // 0 April (and March) .. 5 September (and October)
    SplitBattingLine MinorLeagueBatting[3];  // 0 AAA, 1 AA, 2 A
    SplitBattingLine PinchHittingBatting;
    SplitBattingLine HomeBatting;
    SplitBattingLine AwayBatting;
    SplitBattingLine CloseLateBatting;
    SplitBattingLine ScoringPositionBatting;
    SplitPitchingLine PitchingRates;
    SplitPitchingLine PitchingRatesVsLeft;
    SplitPitchingLine PitchingRatesVsRight;
    SplitPitchingLine PostseasonPitching;
    SplitPitchingLine ThisWeekPitching;
    SplitPitchingLine LastWeekPitching;
    SplitPitchingLine MonthPitching[6];
    SplitPitchingLine MinorLeaguePitching[3];
    SplitPitchingLine HomePitching;
    SplitPitchingLine AwayPitching;

    BattingHistorySlot BattingHistory[kHistorySlots];
    PitchingHistorySlot PitchingHistory[kHistorySlots];

    // Game logs of the current season. The counts come from files: read them
    // through CPlayer::BattingGameLogSize / PitchingGameLogSize.
    BattingGameLogEntry BattingGameLog[kBattingGameLogCapacity];
    std::int32_t BattingGameLogCount;
    PitchingGameLogEntry PitchingGameLog[kPitchingGameLogCapacity];
    std::uint8_t Unused11534[2];
    std::int32_t PitchingGameLogCount;

    // Awards, values, bests, streaks, contract and status.
    // [0] Pitcher of the Month, [1] Batter of the Month, [2] Player of the Week
    // as a pitcher, [3] as a batter, [4] Pitcher or Batter of the Year,
    // [5] unused, [6] Player of the Game.
    std::uint16_t Awards[7];
    std::uint16_t AwardsAtSeasonStart[7];
    std::uint16_t Value;
    std::uint16_t ValueVsLeft;
    std::uint16_t ValueVsRight;
    std::uint16_t BattingValue;
    std::uint16_t BattingValueVsLeft;
    std::uint16_t BattingValueVsRight;
    std::uint16_t BaserunningValue;  // 3 x speed + 2 x stealing ability
    std::uint16_t PotentialValue;
    std::uint16_t ValuePlusPotential;
    std::uint16_t AdjustedValue;
    std::uint16_t AdjustedValueVsRight;
    std::uint16_t AdjustedValueVsLeft;
    // Single-game bests: 16 bytes copied whole into BestsAtSeasonStart.
    std::uint8_t MostRunsInGame;
    std::uint8_t MostHitsInGame;
    std::uint8_t MostRbiInGame;
    std::uint8_t MostHomeRunsInGame;
    std::uint8_t MostWalksAllowedInGame;
    std::uint8_t MostStrikeoutsInGame;
    std::uint8_t LongestCareerHittingStreak;
    std::uint8_t MostHitsAllowedInGame;
    std::uint8_t LongestCareerLosingStreak;
    std::uint8_t LongestCareerWinningStreak;
    std::int16_t LongestHomeRuns[3];  // feet
    std::uint8_t BestsAtSeasonStart[16];
    std::uint8_t CurrentHittingStreak;
    std::uint8_t LongestHittingStreak;
    std::uint8_t LongestRbiStreak;
    std::uint8_t CurrentRbiStreak;
    std::uint8_t LongestHomeRunStreak;
    std::uint8_t CurrentHomeRunStreak;
    std::uint8_t LongestRunStreak;
    std::uint8_t CurrentRunStreak;
    std::uint8_t LongestWinningStreak;
    std::uint8_t CurrentWinningStreak;
    std::uint8_t LongestLosingStreak;
    std::uint8_t CurrentLosingStreak;
    std::uint8_t LongestHomeWinningStreak;
    std::uint8_t CurrentHomeWinningStreak;
    std::uint8_t LongestHomeLosingStreak;
    std::uint8_t CurrentHomeLosingStreak;
    std::uint8_t LongestAwayWinningStreak;
    std::uint8_t CurrentAwayWinningStreak;
    std::uint8_t LongestAwayLosingStreak;
    std::uint8_t CurrentAwayLosingStreak;
    std::uint8_t ConsecutiveSavesConverted;
    std::uint8_t Unused11645[3];
    CContractDemand Contract;   // current contract
    CContractDemand Extension;  // agreed extension, from when the contract runs out
    CContractDemand BestOffer;  // best offer of the free-agent period
    std::uint8_t IsRegular;
    std::uint8_t Unused11697[2];
    std::uint8_t IsRetired;
    std::uint8_t IsEmptySlot;
    std::uint8_t InHallOfFame;
    std::uint8_t Unused11702[3];
    std::uint8_t PitchesLast5Days[5];  // oldest first
    std::uint8_t PitchesToday;
    std::uint8_t Unused11711[4];
    std::uint8_t GamePosition;
    std::uint8_t Unused11716;
    std::uint8_t GameStatus;  // GameStatusCode
    std::uint8_t Unused11718[18];
};

VELK_CHECK_RECORD(PlayerRecord, kPlayerRecordSize);

static_assert(offsetof(PlayerRecord, LastYearBatting) == 104);
static_assert(offsetof(PlayerRecord, BattingVsLeft) == 208);
static_assert(offsetof(PlayerRecord, BattingVsRight) == 256);
static_assert(offsetof(PlayerRecord, LastYearBattingVsLeft) == 304);
static_assert(offsetof(PlayerRecord, LastYearBattingVsRight) == 352);
static_assert(offsetof(PlayerRecord, SeasonPitching) == 400);
static_assert(offsetof(PlayerRecord, LastYearPitching) == 624);
static_assert(offsetof(PlayerRecord, PitchingVsLeft) == 848);
static_assert(offsetof(PlayerRecord, PitchingVsRight) == 912);
static_assert(offsetof(PlayerRecord, LastYearPitchingVsLeft) == 976);
static_assert(offsetof(PlayerRecord, LastYearPitchingVsRight) == 1040);
static_assert(offsetof(PlayerRecord, FieldingByPosition) == 1104);
static_assert(offsetof(PlayerRecord, LastName) == 1904);
static_assert(offsetof(PlayerRecord, FirstName) == 1919);
static_assert(offsetof(PlayerRecord, Nickname) == 1937);
static_assert(offsetof(PlayerRecord, Bats) == 1952);
static_assert(offsetof(PlayerRecord, Throws) == 1953);
static_assert(offsetof(PlayerRecord, Age) == 1954);
static_assert(offsetof(PlayerRecord, Position) == 1956);
static_assert(offsetof(PlayerRecord, PlayerId) == 1958);
static_assert(offsetof(PlayerRecord, UniformNumber) == 1960);
static_assert(offsetof(PlayerRecord, BirthYear) == 1962);
static_assert(offsetof(PlayerRecord, BirthDay) == 1964);
static_assert(offsetof(PlayerRecord, BirthMonth) == 1966);
static_assert(offsetof(PlayerRecord, InjuryRating) == 1968);
static_assert(offsetof(PlayerRecord, InjuryDays) == 1970);
static_assert(offsetof(PlayerRecord, InjuryType) == 1972);
static_assert(offsetof(PlayerRecord, DlDaysLeft) == 1974);
static_assert(offsetof(PlayerRecord, EffectivenessLoss) == 1976);
static_assert(offsetof(PlayerRecord, YearsOfService) == 1978);
static_assert(offsetof(PlayerRecord, FreeAgentYears) == 1980);
static_assert(offsetof(PlayerRecord, IsPitcher) == 1982);
static_assert(offsetof(PlayerRecord, IsFreeAgent) == 1983);
static_assert(offsetof(PlayerRecord, PlayingHurt) == 1984);
static_assert(offsetof(PlayerRecord, BattingTalent) == 1986);
static_assert(offsetof(PlayerRecord, TrueBattingTalent) == 1992);
static_assert(offsetof(PlayerRecord, DesireToWin) == 2008);
static_assert(offsetof(PlayerRecord, Loyalty) == 2009);
static_assert(offsetof(PlayerRecord, BattingRatingsVsRight) == 2011);
static_assert(offsetof(PlayerRecord, BattingRatings) == 2017);
static_assert(offsetof(PlayerRecord, BattingRatingsVsLeft) == 2023);
static_assert(offsetof(PlayerRecord, Speed) == 2031);
static_assert(offsetof(PlayerRecord, StealingAbility) == 2032);
static_assert(offsetof(PlayerRecord, BuntForHit) == 2033);
static_assert(offsetof(PlayerRecord, SacrificeBunt) == 2034);
static_assert(offsetof(PlayerRecord, TruePitchingTalent) == 2037);
static_assert(offsetof(PlayerRecord, PitchingTalent) == 2043);
static_assert(offsetof(PlayerRecord, SignedThisSeason) == 2061);
static_assert(offsetof(PlayerRecord, EraRating) == 2064);
static_assert(offsetof(PlayerRecord, PitchingRatings) == 2065);
static_assert(offsetof(PlayerRecord, PitchingRatingsVsRight) == 2071);
static_assert(offsetof(PlayerRecord, PitchingRatingsVsLeft) == 2078);
static_assert(offsetof(PlayerRecord, DurationAsStarter) == 2084);
static_assert(offsetof(PlayerRecord, DurationAsReliever) == 2085);
static_assert(offsetof(PlayerRecord, GroundballPct) == 2086);
static_assert(offsetof(PlayerRecord, HoldingRunners) == 2087);
static_assert(offsetof(PlayerRecord, PitcherRole) == 2091);
static_assert(offsetof(PlayerRecord, CatcherArm) == 2096);
static_assert(offsetof(PlayerRecord, OutfieldArm) == 2097);
static_assert(offsetof(PlayerRecord, FieldingRange) == 2098);
static_assert(offsetof(PlayerRecord, PassedBalls) == 2108);
static_assert(offsetof(PlayerRecord, FieldingPct) == 2112);
static_assert(offsetof(PlayerRecord, BattingRates) == 2192);
static_assert(offsetof(PlayerRecord, BattingRatesVsLeft) == 2240);
static_assert(offsetof(PlayerRecord, BattingRatesVsRight) == 2288);
static_assert(offsetof(PlayerRecord, PostseasonBatting) == 2336);
static_assert(offsetof(PlayerRecord, ThisWeekBatting) == 2384);
static_assert(offsetof(PlayerRecord, LastWeekBatting) == 2432);
static_assert(offsetof(PlayerRecord, MonthBatting) == 2480);
static_assert(offsetof(PlayerRecord, MinorLeagueBatting) == 2768);
static_assert(offsetof(PlayerRecord, PinchHittingBatting) == 2912);
static_assert(offsetof(PlayerRecord, HomeBatting) == 2960);
static_assert(offsetof(PlayerRecord, AwayBatting) == 3008);
static_assert(offsetof(PlayerRecord, CloseLateBatting) == 3056);
static_assert(offsetof(PlayerRecord, ScoringPositionBatting) == 3104);
static_assert(offsetof(PlayerRecord, PitchingRates) == 3152);
static_assert(offsetof(PlayerRecord, PitchingRatesVsLeft) == 3216);
static_assert(offsetof(PlayerRecord, PitchingRatesVsRight) == 3280);
static_assert(offsetof(PlayerRecord, PostseasonPitching) == 3344);
static_assert(offsetof(PlayerRecord, ThisWeekPitching) == 3408);
static_assert(offsetof(PlayerRecord, LastWeekPitching) == 3472);
static_assert(offsetof(PlayerRecord, MonthPitching) == 3536);
static_assert(offsetof(PlayerRecord, MinorLeaguePitching) == 3920);
static_assert(offsetof(PlayerRecord, HomePitching) == 4112);
static_assert(offsetof(PlayerRecord, AwayPitching) == 4176);
static_assert(offsetof(PlayerRecord, BattingHistory) == 4240);
static_assert(offsetof(PlayerRecord, PitchingHistory) == 5840);
static_assert(offsetof(PlayerRecord, BattingGameLog) == 7040);
static_assert(offsetof(PlayerRecord, BattingGameLogCount) == 9840);
static_assert(offsetof(PlayerRecord, PitchingGameLog) == 9844);
static_assert(offsetof(PlayerRecord, PitchingGameLogCount) == 11536);
static_assert(offsetof(PlayerRecord, Awards) == 11540);
static_assert(offsetof(PlayerRecord, AwardsAtSeasonStart) == 11554);
static_assert(offsetof(PlayerRecord, Value) == 11568);
static_assert(offsetof(PlayerRecord, ValueVsLeft) == 11570);
static_assert(offsetof(PlayerRecord, ValueVsRight) == 11572);
static_assert(offsetof(PlayerRecord, BattingValue) == 11574);
static_assert(offsetof(PlayerRecord, BattingValueVsLeft) == 11576);
static_assert(offsetof(PlayerRecord, BattingValueVsRight) == 11578);
static_assert(offsetof(PlayerRecord, BaserunningValue) == 11580);
static_assert(offsetof(PlayerRecord, PotentialValue) == 11582);
static_assert(offsetof(PlayerRecord, ValuePlusPotential) == 11584);
static_assert(offsetof(PlayerRecord, AdjustedValue) == 11586);
static_assert(offsetof(PlayerRecord, AdjustedValueVsRight) == 11588);
static_assert(offsetof(PlayerRecord, AdjustedValueVsLeft) == 11590);
static_assert(offsetof(PlayerRecord, MostRunsInGame) == 11592);
static_assert(offsetof(PlayerRecord, MostHitsInGame) == 11593);
static_assert(offsetof(PlayerRecord, MostRbiInGame) == 11594);
static_assert(offsetof(PlayerRecord, MostHomeRunsInGame) == 11595);
static_assert(offsetof(PlayerRecord, MostWalksAllowedInGame) == 11596);
static_assert(offsetof(PlayerRecord, MostStrikeoutsInGame) == 11597);
static_assert(offsetof(PlayerRecord, LongestCareerHittingStreak) == 11598);
static_assert(offsetof(PlayerRecord, MostHitsAllowedInGame) == 11599);
static_assert(offsetof(PlayerRecord, LongestCareerLosingStreak) == 11600);
static_assert(offsetof(PlayerRecord, LongestCareerWinningStreak) == 11601);
static_assert(offsetof(PlayerRecord, LongestHomeRuns) == 11602);
static_assert(offsetof(PlayerRecord, BestsAtSeasonStart) == 11608);
static_assert(offsetof(PlayerRecord, CurrentHittingStreak) == 11624);
static_assert(offsetof(PlayerRecord, LongestHittingStreak) == 11625);
static_assert(offsetof(PlayerRecord, LongestRbiStreak) == 11626);
static_assert(offsetof(PlayerRecord, CurrentRbiStreak) == 11627);
static_assert(offsetof(PlayerRecord, LongestHomeRunStreak) == 11628);
static_assert(offsetof(PlayerRecord, CurrentHomeRunStreak) == 11629);
static_assert(offsetof(PlayerRecord, LongestRunStreak) == 11630);
static_assert(offsetof(PlayerRecord, CurrentRunStreak) == 11631);
static_assert(offsetof(PlayerRecord, LongestWinningStreak) == 11632);
static_assert(offsetof(PlayerRecord, CurrentWinningStreak) == 11633);
static_assert(offsetof(PlayerRecord, LongestLosingStreak) == 11634);
static_assert(offsetof(PlayerRecord, CurrentLosingStreak) == 11635);
static_assert(offsetof(PlayerRecord, LongestHomeWinningStreak) == 11636);
static_assert(offsetof(PlayerRecord, CurrentHomeWinningStreak) == 11637);
static_assert(offsetof(PlayerRecord, LongestHomeLosingStreak) == 11638);
static_assert(offsetof(PlayerRecord, CurrentHomeLosingStreak) == 11639);
static_assert(offsetof(PlayerRecord, LongestAwayWinningStreak) == 11640);
static_assert(offsetof(PlayerRecord, CurrentAwayWinningStreak) == 11641);
static_assert(offsetof(PlayerRecord, LongestAwayLosingStreak) == 11642);
static_assert(offsetof(PlayerRecord, CurrentAwayLosingStreak) == 11643);
static_assert(offsetof(PlayerRecord, ConsecutiveSavesConverted) == 11644);
static_assert(offsetof(PlayerRecord, Contract) == 11648);
static_assert(offsetof(PlayerRecord, Extension) == 11664);
static_assert(offsetof(PlayerRecord, BestOffer) == 11680);
static_assert(offsetof(PlayerRecord, IsRegular) == 11696);
static_assert(offsetof(PlayerRecord, IsRetired) == 11699);
static_assert(offsetof(PlayerRecord, IsEmptySlot) == 11700);
static_assert(offsetof(PlayerRecord, InHallOfFame) == 11701);
static_assert(offsetof(PlayerRecord, PitchesLast5Days) == 11705);
static_assert(offsetof(PlayerRecord, PitchesToday) == 11710);
static_assert(offsetof(PlayerRecord, GamePosition) == 11715);
static_assert(offsetof(PlayerRecord, GameStatus) == 11717);

class CPlayer;

// State of the game in progress, never saved; zeroed with the game lines
// after every game (CPlayer::ClearGameData).
struct PlayerInGameBlock {
    std::uint16_t PitchesThrown{};
    std::uint16_t PitchLimit{};    // 0: no limit
    std::uint16_t StrikesThrown{};
    std::uint16_t WarmupPitches{};
    std::uint16_t FormStatus{};    // 0 normal, 1 hot, 2 cold
    std::uint16_t FormGames{};     // recent games the form was measured over
    std::uint16_t LeaderRanks[9]{};  // rank 1..10 per leader category 1..8; 0 not ranked
    std::uint16_t PositionsPlayed[5]{};  // positions held in this game, in order
    std::uint16_t GamePlateAppearances{};
    std::uint16_t GameErrors{};
    std::uint16_t InjuryCause{};   // play type of the injury suffered in this game
    std::uint8_t InjuredInGame{};
    // Flags of this game.
    std::uint8_t WarmedUp{};
    std::uint8_t WarmingUp{};
    std::uint8_t RestingToday{};
    std::uint8_t InSaveSituation{};
    std::uint8_t InHoldSituation{};
    std::uint8_t SaveCandidate{};
    std::uint8_t HoldCandidate{};
    std::uint8_t ReachedOnError{};
    std::uint8_t EarnedRunner{};
    std::uint8_t PlateAppearanceLogged{};
    std::uint8_t BatterLineLogged{};
    std::uint8_t IntroducedInGame{};
    // Set while records and milestones are checked during the game.
    std::uint8_t HitsHighThisGame{};
    std::uint8_t RbiHighThisGame{};
    std::uint8_t HomeRunsHighThisGame{};
    std::uint8_t RunsHighThisGame{};
    std::uint8_t StrikeoutsHighThisGame{};
    std::uint8_t WalksAllowedHighThisGame{};
    std::uint8_t HitsAllowedHighThisGame{};
    std::int32_t MilestoneHit[5]{};  // kind 1..4, inning, outs, runs, pitcher id
    // Extra-base hits of this game: pitcher id, outs, runners on base, inning.
    std::int32_t GameHomeRunDetails[5][4]{};
    std::int32_t GameDoubleDetails[5][4]{};
    std::int32_t GameTripleDetails[5][4]{};
    CPlayer* ResponsiblePitcher = nullptr;  // pitcher charged with this runner
    double SelectionScore{};  // award, all-star and prospect choices
};
static_assert(sizeof(PlayerInGameBlock) <= 856, "stays within the size of the original block");

class CPlayer : public CObject, public PlayerRecord, public PlayerInGameBlock {
public:
    // Zero-fills the body and every run-time block.
    CPlayer();
    CPlayer(const CPlayer&) = default;
    CPlayer& operator=(const CPlayer&) = default;
    ~CPlayer() override = default;

    // The saved body, written and read as one block.
    PlayerRecord& Body() { return *this; }
    const PlayerRecord& Body() const { return *this; }

    // Run-time lines (never saved).
    SplitBattingLine GameBattingLine{};
    SplitBattingLine SplitBatting{};    // scratch: matchup line, split or period sum
    SplitPitchingLine GamePitchingLine{};
    SplitPitchingLine SplitPitching{};  // scratch, as SplitBatting
    // Filled by lists that gather players of several teams before they read it.
    std::int32_t ScratchTeam = 0;
    char ScratchTeamAbbreviation[5]{};  // blank-padded

    // Writes the body as record n of "players.dat" (callers pass the player's
    // id), creating the file when missing. False when n is not a valid
    // record number (1..kMaxPlayerRecords) or the write failed. Nothing is
    // written (true) during a run or a league step (g_MultiDaySimulation),
    // whose commit saves every player with the rest of it.
    bool Save(int n) const;

    // Zeroes the game lines and the in-game block; the scratch lines stay.
    void ClearGameData();

    // The current contract and the extension under the names used across
    // the program; both refer into Contract and Extension.
    std::uint8_t& HasMajorContract() { return Contract.IsMajorContract; }
    std::uint8_t HasMajorContract() const { return Contract.IsMajorContract; }
    std::int32_t& YearsLeft() { return Contract.Years; }
    std::int32_t YearsLeft() const { return Contract.Years; }
    std::int32_t& Salary() { return Contract.Salary; }
    std::int32_t Salary() const { return Contract.Salary; }
    std::int32_t& ExtensionYears() { return Extension.Years; }
    std::int32_t ExtensionYears() const { return Extension.Years; }
    std::int32_t& ExtensionSalary() { return Extension.Salary; }
    std::int32_t ExtensionSalary() const { return Extension.Salary; }

    // Entries of a game log in use: the stored count clamped to the log's
    // capacity (a count read from a foreign file may be anything).
    int BattingGameLogSize() const;
    int PitchingGameLogSize() const;

    // First history slot whose year is 0; -1 when all 25 are used.
    int FirstFreeBattingHistorySlot() const;
    int FirstFreePitchingHistorySlot() const;

    // True for a record slot that holds no player: IsEmptySlot set or an id
    // below 1.
    bool HoldsNoPlayer() const { return IsEmptySlot != 0 || PlayerId < 1; }
    // Turns this object into an empty slot for record n (the form the bulk
    // load and save give such records).
    void MarkEmptySlot(int n);
};
