#pragma once
// The split, period and fielding lines an imported game gives a player, as
// the plays of a game played here book them (game/BattingRecording.cpp,
// game/PitchingRecording.cpp, game/RunsRecording.cpp, the game's setup and
// end). A line that takes every play of the game line (the week, the month,
// home or away, the postseason) grows by exactly the game line; lines that
// divide the game line between them (against left- and right-handers) grow
// by parts that are never negative and add up to it exactly; a line of
// some plays only (pinch hitting, close and late, runners in scoring
// position) grows by at most the game line, field by field. Which plays
// went where among the parts is the only thing the file decides. The rates
// they keep are recomputed by the engine's own refresh.
#include <cstdint>
#include <string>

#include "game/ResultExport.h"
#include "records/Player.h"

// Which of the lines against left- and right-handers a play of the game can
// have gone to; a play never goes to a side the game could not book.
struct SHands {
    bool Left = true;
    bool Right = true;
};

// The other side's game lines, summed wide by the hand each of its
// pitchers throws with and the side each of its batters bats from: what the
// players of this side can have done against each hand, and allowed to
// each side, at the most.
struct SHandedCounts {
    long long PlateAppearances = 0, AtBats = 0, Hits = 0, Doubles = 0, Triples = 0, HomeRuns = 0, Walks = 0,
              Strikeouts = 0, HitByPitch = 0;
};
struct SOpponentLines {
    SHandedCounts PitchersThrowing[2];  // left, right: what they allowed
    SHandedCounts BattersBatting[2];    // left, right (a switch hitter's part apart): what they did
    SHandedCounts SwitchHitters;
};
void AddOpponentLine(SOpponentLines& lines, const PlayerRecord& player, const CExportedGameLine& line);

struct SSplitGame {
    bool Postseason = false;
    bool Home = false;
    bool Pitched = false;  // the pitching lines are the file's to divide only then
    // What the game's lines and the league tell beyond the player's own line.
    bool Started = false;      // in the starting lineup: never a pinch hitter
    SHands PitchersFaced;      // the hands of the other side's pitchers who pitched
    SHands BattersFaced;       // his batters' sides against his hand (a pitcher)
    SHands BattersDrivingIn;   // the same as a run batted in against him books it
    int MostCloseLatePlateAppearances = 0xFFFF;
    // The other side's game lines, when known; Throws the player's own hand.
    const SOpponentLines* Opponents = nullptr;
    std::uint8_t Throws = 'R';
};

// The hands a batter's plays against the other side's pitchers go to
// (game/BattingRecording.cpp, game/RunsRecording.cpp): the line against
// right-handers for a pitcher who throws right, else against left-handers.
void AddPitcherHand(SHands& hands, std::uint8_t throws);
// The sides of the other side's batters who batted.
struct SBatterSides {
    bool Left = false, Switch = false, Right = false, Other = false;
};
void AddBatterSide(SBatterSides& sides, std::uint8_t bats);
// The sides a pitcher's plays against those batters go to: his plate
// appearances and what they allow as game/OutcomeModel.cpp books them (a
// switch hitter bats left against a right-hander, right otherwise), his
// runs batted in as game/BattingRecording.cpp does (a switch hitter bats
// right against a left-hander, left otherwise).
SHands SidesOfPlays(const SBatterSides& batters, std::uint8_t throws);
SHands SidesOfRunsBattedIn(const SBatterSides& batters, std::uint8_t throws);

// The most plate appearances a batter can have had close and late (game/
// OutcomeModel.cpp: the seventh inning or later, the score tied or a run
// apart): none in a game of fewer than seven innings; else his turns in the
// order among the side's plate appearances beyond the 18 its first six
// innings take at the least (each out of a half-inning is a batter or a
// runner who came to the plate in it).
int MostCloseLatePlateAppearances(int innings, int sidePlateAppearances);

// Sets every split and period line of derived (a copy of the league's
// player, the file's elsewhere) to what the game gives him, taking from the
// file only the division of the game line among the lines that share it.
void DeriveSplitLines(PlayerRecord& derived, const PlayerRecord& league, const PlayerRecord& exported,
                      const CExportedGameLine& line, const SSplitGame& game);

// The season line's rates each play refreshes (average, slugging, isolated
// power and extra-base hits; earned run average, the rates per nine innings
// and the opponents' rates), in the regular season, for a player who played
// (the pitching rates if he pitched): the engine's refresh of his counts,
// never the file's.
void DeriveSeasonRates(PlayerRecord& derived, const PlayerRecord& league, const SSplitGame& game);

// The pitches a pitcher can have thrown in the game (game/ApplyOutcome.cpp,
// game/Bunts.cpp, game/PrePitchPlays.cpp). At the least: the deciding pitch
// of each batter he faced, three balls more for a walk and two strikes more
// for a strikeout. A reliever may take over a count: it saves only his first
// batter's walk its three balls, or his strikeout its two strikes, or, with
// two strikes, a bunt its pitch (a bunt adds no strike past two); every
// other batter costs him at least one. At the most: a full count and the deciding
// pitch for each batter (an intentional walk's four pitches are within it),
// one more for each wild pitch and balk (a play before the pitch may take
// back a ball of the count), and a count cut off without a batter faced in
// each inning he ended and once more (an out on the bases ends an inning
// with the batter at the plate; he may leave, or the game end, in a count),
// and one count more for the balls passed balls take back (the catcher's).
int LeastPitchesInGame(const SplitPitchingLine& game, bool started);
int MostPitchesInGame(const SplitPitchingLine& game);
// The pitches when the game can give them, else the nearest it can.
int PitchesInGame(int pitches, const SplitPitchingLine& game, bool started);

// A player's fielding this season as the game books it: nothing in the
// postseason; else the file's counts (which fielder made which play), the
// fielding and throw-out percentages recomputed from them as each credit
// recomputes them.
void DeriveFielding(PlayerRecord& derived, const PlayerRecord& league, const PlayerRecord& exported, bool postseason);

// What the players of one side add to their fielding, summed for the side.
struct SSideFielding {
    long long OutsAt[10] = {};  // outs recorded at each position 1..9
    long long StartsAt[10] = {};
    long long Putouts = 0;
    long long StealAttempts = 0;  // the catchers' lines
    long long RunnersThrownOut = 0;
    // Stolen bases and runners caught stealing counted in the runners' week
    // lines, and against the pitchers in their season lines.
    long long WeekSteals = 0, WeekCaught = 0;
    long long StealsAgainst = 0, CaughtAgainst = 0;
    // The counts a play books at once in the batter's season line and in
    // the pitcher's (kBookedTogether): what the side's batters took, what
    // its pitchers were charged.
    long long Batted[7] = {};
    long long Charged[7] = {};
};
void AddSideFielding(const PlayerRecord& league, const PlayerRecord& exported, SSideFielding& sum);

// The other side's running of the game, from its game lines.
struct SOpponentRunning {
    int Steals = 0;
    int Caught = 0;
    int MostStealsOfOne = 0;  // the most stolen bases of one runner
    long long WeekSteals = 0, WeekCaught = 0;  // its runners' week lines (SSideFielding)
    const long long* Batted = nullptr;          // its batters' (SSideFielding::Batted)
};

// True when the side's fielding is its game in the field: in the regular
// season each of the nine positions has one starter, every out it recorded
// counts at each of them and as one putout, its catchers throw out every
// runner caught stealing and face every steal attempt. The trailing runner
// of a double steal makes none, and steals beside a teammate who stole on
// the same play: such steals are at most half the side's and at most those
// of the runners other than the one who stole most.
bool SideFieldingFits(const SSideFielding& sum, bool postseason, int outsInField, const SOpponentRunning& running);

// True when the side's pitchers' steals and runners caught stealing against
// grew by exactly those the other side's runners' week lines took
// (game/RunsRecording.cpp books both at once; a steal of third and a double
// steal's trailing runner neither): in the regular season (the postseason
// books none against the pitchers).
bool StealsAgainstFit(const SSideFielding& sum, bool postseason, const SOpponentRunning& running);

// "" when, in the regular season, the side's pitchers were charged with
// exactly the intentional walks, catcher's interference, double plays,
// sacrifices, runs batted in and singles the other side's batters' season
// lines took (game/ApplyOutcome.cpp, game/GroundBalls.cpp and
// game/BattingRecording.cpp book each in both lines at once); else the
// field of the side's pitchers that differs, as the field table names it.
std::string PlaysChargedProblem(const SSideFielding& sum, bool postseason, const SOpponentRunning& running);
