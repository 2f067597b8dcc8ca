#pragma once
// The command codes of the League Setup page and its menu.
#include <string>

// Menu.
constexpr int kSetupResetLeague = 1;
constexpr int kSetupRunComputerManager = 2;
constexpr int kSetupReleaseAllForDraft = 3;
constexpr int kSetupResetInjuries = 6;
constexpr int kSetupEditStructure = 2101;
constexpr int kSetupEditSchedule = 2102;
constexpr int kSetupEditBallpark = 2103;
constexpr int kSetupEditFreeAgents = 2104;

// "League Options:".
constexpr int kSetupLeagueMode = 10;
constexpr int kSetupFinancialSystem = 11;
constexpr int kSetupInternetMode = 12;
constexpr int kSetupInjuries = 13;
constexpr int kSetupComputerTrades = 14;
constexpr int kSetupSimulateMinors = 15;
constexpr int kSetupCoachSystem = 16;
constexpr int kSetupTradingFrequency = 17;
constexpr int kSetupInjuryFrequency = 445;

// "League Totals / Era:" (the totals 20..27 are in setup/LeagueTotals).
constexpr int kSetupRecalculateTotals = 28;
constexpr int kSetupChangeEra = 500;
constexpr int kSetupEditEra = 501;

// "Other Options:".
constexpr int kSetupAllTeamsHuman = 18;
constexpr int kSetupAllTeamsComputer = 19;
constexpr int kSetupCommissionerPassword = 410;
constexpr int kSetupAdjustMarkets = 411;
constexpr int kSetupFindByName = 412;
constexpr int kSetupTeamCashMaximum = 413;
constexpr int kSetupFindByRatings = 414;
constexpr int kSetupEraseCareerStats = 417;
constexpr int kSetupInitSpringTraining = 418;
constexpr int kSetupScoutsAverage = 419;
constexpr int kSetupFillMinors = 444;

// "League(s) / Names:": 100 x sub-league (1 or 2) + offset, division d at
// the abbreviation's offset + d.
constexpr int kSetupNameOffset = 1;
constexpr int kSetupAbbreviationOffset = 2;
constexpr int kSetupDesignatedHitterOffset = 10;
constexpr int kSetupDivisionNames = 3;
constexpr int kSetupPlayoffRoundBase = 300;  // + round 1..4
constexpr int kSetupBatterAward = 310;
constexpr int kSetupPitcherAward = 311;
constexpr int kSetupRookieAward = 312;

// Widths of the typed names.
constexpr int kSubLeagueNameWidth = 25;
constexpr int kAbbreviationWidth = 3;
constexpr int kDivisionNameWidth = 25;
constexpr int kPlayoffRoundNameWidth = 25;
constexpr int kAwardNameWidth = 50;

// Hall of Fame thresholds.
constexpr int kSetupHofHits = 400;
constexpr int kSetupHofHomeRuns = 401;
constexpr int kSetupHofHitsWithAverage = 402;
constexpr int kSetupHofAverage = 403;
constexpr int kSetupHofWins = 404;
constexpr int kSetupHofSaves = 405;
constexpr int kSetupHofWinsWithEra = 406;
constexpr int kSetupHofEra = 407;

// Back, quit, a File or League menu command or a Teams menu command.
bool IsSetupEndingCommand(int command);
// 1 "VERY LOW" .. 5 "VERY HIGH"; nothing for other values.
std::string FrequencyWord(int value);
