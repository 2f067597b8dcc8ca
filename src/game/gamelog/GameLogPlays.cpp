// The scorer-style lines of each logged play: fixed wording, no random
// choice, players by last name and fielders by phrase or scoring number.
#include <array>

#include "game/EventCodes.h"
#include "game/Game.h"
#include "game/gamelog/GameLog.h"
#include "records/NameTables.h"
#include "records/Player.h"
#include "records/Team.h"
#include "records/TextHelpers.h"

namespace {

// The line-drive kind of a batted ball; the other air kinds are fly balls
// and pop-ups.
constexpr int kLineDrive = 9;
// The play difficulty the engine gives a double that bounced over the fence.
constexpr int kBouncedOverFence = 4;

// Every play line starts with this prefix, which Line adds, so all play lines share the same
// leading column.
constexpr const char* kPlay = "1   ";

// One logged event: the game plus four digits of its event code, which WriteGameLogPlayLines fills
// from game.EventDigits[1] to [4]. Each writer chooses its wording from these digits and from the
// game's current state.
struct Event {
    CGame& Game;
    int Thousands, Hundreds, Tens, Units;

    // Each play line goes out through the game's WriteLogLine with kPlay in front.
    void Line(const std::string& text) const { Game.WriteLogLine(kPlay + text); }
};

// A null player gives an empty name, so a line still gets written with the name left out.
std::string Last(const CPlayer* player) { return player ? ReadFixedBuffer(player->LastName) : std::string(); }

// The first and last name joined by one space, or empty for a null player.
std::string Full(const CPlayer* player) {
    return player ? ReadFixedBuffer(player->FirstName) + " " + ReadFixedBuffer(player->LastName) : std::string();
}

// Fielder gives the phrase for PlayFielder (6 gives "the shortstop"). FielderNumber gives the bare
// scoring number ("6") for notations such as "6-4-3".
std::string Fielder(const Event& e) { return GetFielderPhrase(e.Game.PlayFielder); }
std::string FielderNumber(const Event& e) { return IntToString(e.Game.PlayFielder); }
// These helpers read the base and runner fields as they stand when the line is written, not as
// they stood when the play began.
std::string Runner(const Event& e) { return Last(e.Game.LastMovedRunner); }
std::string OnFirst(const Event& e) { return Last(e.Game.RunnerOnFirst); }
std::string OnSecond(const Event& e) { return Last(e.Game.RunnerOnSecond); }
std::string OnThird(const Event& e) { return Last(e.Game.RunnerOnThird); }

// ---- Outcomes of the plate appearance ----

void LogStrikeout(const Event& e) {
    // The ejection line only ever follows a strikeout line.
    e.Line(e.Game.CalledThirdStrike ? "Strikes out looking." : "Strikes out swinging.");
    if (e.Game.EjectedForArguing) e.Line("He gets ejected for argueing the call.");
}

void LogBuntStrikeout(const Event& e) { e.Line("Strikes out for bunting the ball foul with 2 strikes."); }

void LogFreeBase(const Event& e) {
    // Units picks the kind of free base. Any other value, 0 included, is logged as a base on
    // balls.
    switch (e.Units) {
    case 1: e.Line("Intentional walk."); break;
    case 2: e.Line("Hit by pitch."); break;
    case 3: e.Line("Catchers interference."); break;
    default: e.Line("Base on balls."); break;
    }
}

void LogSingle(const Event& e) {
    // Thousands 1 describes the ball by its ground-ball direction and 2 by outfield zone and
    // depth. Thousands 3 names no direction, and any other value writes nothing.
    if (e.Thousands == 1) e.Line("SINGLES " + DescribeInfieldHit(e.Game));
    else if (e.Thousands == 2) e.Line("SINGLES " + DescribeOutfieldHit(e.Game));
    else if (e.Thousands == 3) e.Line("Reaches on INFIELD-HIT.");
}

// A hit down a line is told as a ball down that outfield line; the zone stays.
void SetLineZone(const Event& e) {
    // This changes game state. Only when thousands is 2, hundreds 1 moves FlyBallDirection to 1
    // (the left field line) and any other hundreds moves it to 7 (the right field line).
    // FlyBallDepth stays as it was.
    if (e.Thousands == 2) e.Game.FlyBallDirection = e.Hundreds == 1 ? 1 : 7;
}

void LogDouble(const Event& e) {
    SetLineZone(e);
    // A double counts as ground-rule only when it is not down a line, not a line drive, and
    // carries difficulty 4. Example: a fly ball with thousands 1 and difficulty 4 gives "GROUND
    // RULE DOUBLE " plus the outfield description.
    const bool groundRule = e.Thousands != 2 && e.Game.BattedBallKind != kLineDrive &&
                            e.Game.PlayDifficulty == kBouncedOverFence;
    e.Line((groundRule ? "GROUND RULE DOUBLE " : "DOUBLES ") + DescribeOutfieldHit(e.Game));
}

void LogTriple(const Event& e) {
    // SetLineZone runs first so that a triple down a line is described as one.
    SetLineZone(e);
    e.Line("TRIPLES " + DescribeOutfieldHit(e.Game));
}

void LogHomeRun(const Event& e) {
    // The runner count indexes this table: 0 gives "SOLO HOMERUN" and 2 gives "3-RUN HOMERUN". The
    // count must lie in 0..3.
    static constexpr const char* kKinds[] = {"SOLO HOMERUN", "2-RUN HOMERUN", "3-RUN HOMERUN", "GRAND SLAM HOMERUN"};
    // The depth is forced to 3 in the game itself, so the description always says "deep" for a
    // direction of 2 to 6.
    e.Game.FlyBallDepth = 3;
    e.Line(std::string(kKinds[e.Game.CountRunners()]) + " " + DescribeOutfieldHit(e.Game) + " (" +
           IntToString(e.Game.HomeRunDistance) + "feet)");
}

void LogGroundOut(const Event& e) {
    // Units 2 is the fielder's choice at home, naming the runner on third. Every other value is a
    // plain ground out to PlayFielder.
    if (e.Units == 2) e.Line("Hits into fielders choice to the catcher, " + OnThird(e) + " out at home.");
    else e.Line("Grounds out to " + Fielder(e) + ".");
}

void LogAirOut(const Event& e) {
    // Fielders numbered 7 and up get an outfield fly description. An infielder gets "Lines out"
    // only for a line drive (kind 9) and "Popped out" for every other kind.
    if (e.Game.PlayFielder >= 7) e.Line("Flies out " + DescribeOutfieldHit(e.Game));
    else if (e.Game.BattedBallKind == kLineDrive) e.Line("Lines out to " + Fielder(e) + ".");
    else e.Line("Popped out to " + Fielder(e) + ".");
}

// ---- Force plays and multiple outs ----

void LogForceAtSecond(const Event& e) {
    // The runner named is the one forced from the base behind the out: the runner on first for an
    // out at second.
    e.Line("Grounds into fielders choice to " + Fielder(e) + ", " + OnFirst(e) + " out at 2nd base.");
}

void LogForceAtThird(const Event& e) {
    e.Line("Grounds into fielders choice to " + Fielder(e) + ", " + OnSecond(e) + " out at 3rd base.");
}

void LogForceAtHome(const Event& e) {
    e.Line("Grounds into fielders choice to " + Fielder(e) + ", " + OnThird(e) + " out at home.");
}

void LogDoublePlay(const Event& e) {
    // Units picks the scoring pattern. 0 gives fielder, covering fielder, first (PlayFielder 6
    // with CoveringFielder 4 gives "6-4-3"). 1 and 2 give an unassisted out then first ("U6-3"), 3
    // goes through the catcher ("5-2-3"), and any other value writes nothing.
    const std::string f = FielderNumber(e);
    switch (e.Units) {
    case 0: e.Line("Grounded into double play, " + f + "-" + IntToString(e.Game.CoveringFielder) + "-3."); break;
    case 1:
    case 2: e.Line("Grounded into double play, U" + f + "-3."); break;
    case 3: e.Line("Grounded into double play, " + f + "-2-3."); break;
    default: break;
    }
}

void LogLineDoublePlay(const Event& e) {
    const std::string f = FielderNumber(e);
    // For an outfield catch, thousands picks the base of the second out. PlayFielder 8 with
    // thousands 2 gives "Flies into double play, 8-4!". Other thousands write nothing and still
    // return, so outfield plays never reach the infield wording.
    if (e.Game.PlayFielder >= 7) {
        static constexpr const char* kBases[] = {"-3!", "-4!", "-5!"};
        if (e.Thousands >= 1 && e.Thousands <= 3) e.Line("Flies into double play, " + f + kBases[e.Thousands - 1]);
        return;
    }
    // For infielders, units 0 is unassisted at first (thousands 1) or at third (thousands 3),
    // units 1 is at second, and units 2 is unassisted by the fielder. Other combinations write
    // nothing.
    if (e.Units == 0) {
        if (e.Thousands == 1) e.Line("Lines into double play, U3!");
        else if (e.Thousands == 3) e.Line("Lines into double play, U5!");
    } else if (e.Units == 1) {
        e.Line("Lines into double play at second base!");
    } else if (e.Units == 2) {
        e.Line("Lines into double play, U" + f + "!");
    }
}

void LogTriplePlay(const Event& e) {
    const std::string f = FielderNumber(e);
    // Units 1 is a ground triple play ending at home and units 2 is unassisted off a line drive.
    // Any units of 3 or more is a fly through the covering fielder, and units 0 writes nothing.
    if (e.Units == 1) e.Line("Grounded into TRIPLE play, " + f + "-3-2.");
    else if (e.Units == 2) e.Line("Lines into TRIPLE play, U" + f + "!");
    else if (e.Units >= 3) e.Line("Flies into TRIPLE play, " + f + "-" + IntToString(e.Game.CoveringFielder) + "-3!");
}

void LogRunnerHitByBall(const Event& e) {
    // Nonzero units names the runner on first; zero names the runner on second.
    e.Line((e.Units != 0 ? OnFirst(e) : OnSecond(e)) + " called out for being hit with the batted ball!");
}

void LogStretchOut(const Event& e) {
    // Thousands is the base where the batter was thrown out. Any other value writes nothing.
    const std::string batter = Last(e.Game.Batter);
    switch (e.Thousands) {
    case 1: e.Line(batter + " thrown out at first by " + Fielder(e) + "!"); break;
    case 2:
        e.Line(batter + " thrown out at second by " + Fielder(e) + " while trying to stretch a single into a double.");
        break;
    case 3:
        e.Line(batter + " thrown out at third by " + Fielder(e) + " while trying to stretch a double into a triple.");
        break;
    default: break;
    }
}

// ---- Base running ----

void LogRunnerAdvance(const Event& e) {
    // Thousands 1 to 3 picks where LastMovedRunner went; any other value writes nothing.
    static constexpr const char* kWhere[] = {" to second.", " to third.", " scores."};
    if (e.Thousands >= 1 && e.Thousands <= 3) e.Line(Runner(e) + kWhere[e.Thousands - 1]);
}

void LogTagUp(const Event& e) {
    const std::string runner = Runner(e);
    // The thrower is named by last name from the game's fielder at PlayFielder, not by phrase.
    const std::string fielder = Last(e.Game.GetFielder(e.Game.PlayFielder));
    // Tens 1 means a tag-up, otherwise an attempt to advance. Thousands 0 is no throw, 1 safe and
    // 2 out; any other value writes only the opening line.
    if (e.Units != 0) {  // from second to third
        e.Line(e.Tens == 1 ? runner + " tags up at second..." : runner + " tries to advance to third...");
        if (e.Thousands == 0) {
            e.Line("He reaches third base safely without a throw.");
        } else if (e.Thousands == 1 || e.Thousands == 2) {
            e.Line(fielder + " throws to third...");
            e.Line(e.Thousands == 1 ? "SAVE at third base." : "OUT at third base.");
        }
        return;
    }
    // With units 0 the runner goes from third toward home, and the thousands values keep the same
    // meaning.
    e.Line(e.Tens == 1 ? runner + " tags up at third..." : runner + " tries to score...");
    if (e.Thousands == 0) {
        e.Line("He scores without a throw.");
    } else if (e.Thousands == 1 || e.Thousands == 2) {
        e.Line(fielder + " throws home...");
        e.Line(e.Thousands == 1 ? runner + " scores!" : runner + " is out at home!");
    }
}

void LogRunnersOnThrow(const Event& e) {
    // The moved runner always scores. Units 1 lets the runner from first reach second; any other
    // value has him thrown out.
    e.Line(Runner(e) + " scores.");
    e.Line(e.Units == 1 ? OnFirst(e) + " to second." : OnFirst(e) + " thrown out at second.");
}

// A steal of second or third; thousands 0 (no jump) writes nothing.
void LogSteal(const Event& e, const char* base, const char* afterWildThrow) {
    if (e.Thousands == 0) return;
    const std::string runner = Runner(e);
    // With units 1 the catcher's wild throw comes first, whatever the nonzero thousands is: the
    // steal line, then the error line. Otherwise thousands 1 is a steal and 2 caught stealing, and
    // anything else writes nothing.
    if (e.Units == 1) {
        e.Line(runner + " steals " + base + ".");
        e.Line(afterWildThrow);
    } else if (e.Thousands == 1) {
        e.Line(runner + " steals " + base + ".");
    } else if (e.Thousands == 2) {
        e.Line(runner + " caught stealing at " + base + ".");
    }
}

void LogStealSecond(const Event& e) { LogSteal(e, "second", "Throwing error by the catcher, runner to third."); }

void LogStealThird(const Event& e) {
    LogSteal(e, "third", "Throwing error by the catcher, runner scores.");
    if (e.Thousands != 0 && e.Tens == 1) e.Line(OnFirst(e) + " steals second.");  // the double steal
}

void LogPickoff(const Event& e) {
    // Only thousands 1, 3 and 5 write a line; every other value logs nothing.
    switch (e.Thousands) {
    case 1: e.Line(OnFirst(e) + " picked off at first base."); break;
    case 3: e.Line(OnSecond(e) + " picked off at second base."); break;
    case 5: e.Line(OnSecond(e) + " picked off at second base by the catcher."); break;
    default: break;
    }
}

void LogWildPitch(const Event& e) { e.Line("Wild pitch."); }
void LogPassedBall(const Event& e) { e.Line("Passed ball."); }
void LogHitAndRunMissed(const Event& e) { e.Line("HIT&RUN missed, runner out at home!"); }

// ---- Errors and misplayed balls ----

void LogReachOnError(const Event& e) {
    // Thousands 1 (a fielding error) is checked before units. Without it, units 1 reaches first on
    // a throwing error and any other units reaches second.
    if (e.Thousands == 1) e.Line("Reaches on a fielding error by " + Fielder(e) + ".");
    else if (e.Units == 1) e.Line("Reaches on a throwing error by " + Fielder(e) + ".");
    else e.Line("Reaches second base on a throwing error by " + Fielder(e) + ".");
}

void LogDroppedBallError(const Event& e) {
    // Any nonzero thousands puts the batter on second.
    if (e.Thousands != 0) e.Line("Reaches second base on an error by " + Fielder(e) + ".");
    else e.Line("Reaches base on an error by " + Fielder(e) + ".");
}

void LogThrowingError(const Event& e) {
    // Units 4 is a throw home; every other value is a throw to third.
    e.Line((e.Units == 4 ? "Throwing error to home by " : "Throwing error to third by ") + Fielder(e) + ".");
}

void LogMisplayedHit(const Event& e) {
    // Thousands 1 is logged as a plain outfield single and 2 as a fielding error; any other value
    // writes nothing.
    if (e.Thousands == 1) e.Line("SINGLES " + DescribeOutfieldHit(e.Game));
    else if (e.Thousands == 2) e.Line("Fielding error by " + Fielder(e) + "!");
}

// ---- Bunts ----

void LogSacrificeBunt(const Event& e) {
    // Nonzero tens turns the sacrifice into a bunt single. Units 0 advances only the runner on
    // first and 1 only the runner on second. Units 2 advances both, listing the runner from second
    // first.
    e.Line(e.Tens != 0 ? "BUNT SINGLE." : "SAC BUNT.");
    if (e.Units == 1 || e.Units == 2) e.Line(OnSecond(e) + " advances to third.");
    if (e.Units == 0 || e.Units == 2) e.Line(OnFirst(e) + " advances to second.");
}

void LogBuntFieldersChoice(const Event& e) {
    // Units 0 is the lead runner from first out at second. Any other units is the runner from
    // second out at third, and units 2 adds the runner from first safe at second.
    if (e.Units == 0) {
        e.Line("Bunted into fielders choice, " + OnFirst(e) + " out at second.");
        return;
    }
    e.Line("Bunted into fielders choice, " + OnSecond(e) + " out at third.");
    if (e.Units == 2) e.Line(OnFirst(e) + " save at second.");
}

void LogBuntForHit(const Event& e) {
    // Units 0 is a hit and 1 an out; any other value writes nothing.
    if (e.Units == 0) e.Line("BUNT SINGLE.");
    else if (e.Units == 1) e.Line("Grounded out to " + Fielder(e) + " via a bunt.");
}

void LogSqueeze(const Event& e) {
    static constexpr const char* kSqueezes[] = {"SQUEEZE BUNT, runner SAFE at home!", "SQUEEZE BUNT, runner out at home!",
                                                "SQUEEZE BUNT MISSED, runner out at home!"};
    // Units indexes the squeeze outcome directly; values outside 0..2 write nothing.
    if (e.Units >= 0 && e.Units <= 2) e.Line(kSqueezes[e.Units]);
}

// ---- Changes and injuries ----

void LogPitchingChange(const Event& e) { e.Line("New pitcher: " + Full(e.Game.Pitcher) + "."); }

void LogDefensiveChange(const Event& e) {
    const CTeam* team = e.Game.WorkTeam;
    // The team is game.WorkTeam, so it must already be the side that made the change. Units is
    // that team's lineup spot (0..8).
    if (!team || e.Units > 8) return;
    const CLineupSpot& spot = team->GameLineup[e.Units];
    const CPlayer* player = team->FindPlayer(spot.PlayerId);
    if (!player || spot.Position == POS_PITCHER) return;  // a new pitcher has his own event
    e.Line("New " + GetPositionAbbreviation(spot.Position) + ": " + Full(player) + ".");
}

void LogPinchRunner(const Event& e) {
    // The pinch runner already stands on the base.
    const CPlayer* runner = e.Units != 0 ? e.Game.RunnerOnFirst : e.Game.RunnerOnSecond;
    if (!runner) return;
    e.Line((e.Units != 0 ? "Pinch runner at 1st: " : "Pinch runner at 2nd: ") + Full(runner) + ".");
}

void LogInjury(const Event& e) {
    // The line is written only when the game has an injured player set.
    if (e.Game.InjuredPlayer) e.Line(Full(e.Game.InjuredPlayer) + " was injured.");
}

using PlayLogWriter = void (*)(const Event&);

// Pairs an event type with the writer for its lines.
struct PlayLogEntry {
    int Type;
    PlayLogWriter Writer;
};

// Types missing from this list get no writer, so WriteGameLogPlayLines returns false for them.
// EVT_DP_TRY_AT_SECOND reuses the force-at-second wording.
constexpr PlayLogEntry kPlayLogWriters[] = {
    {EVT_STRIKEOUT, LogStrikeout},
    {EVT_FREE_BASE, LogFreeBase},
    {EVT_SINGLE, LogSingle},
    {EVT_DOUBLE, LogDouble},
    {EVT_TRIPLE, LogTriple},
    {EVT_HOME_RUN, LogHomeRun},
    {EVT_GROUND_OUT, LogGroundOut},
    {EVT_AIR_OUT, LogAirOut},
    {EVT_RUNNER_ADVANCE, LogRunnerAdvance},
    {EVT_TRIPLE_PLAY, LogTriplePlay},
    {EVT_DOUBLE_PLAY, LogDoublePlay},
    {EVT_FORCE_AT_SECOND, LogForceAtSecond},
    {EVT_DP_TRY_AT_SECOND, LogForceAtSecond},  // only the lead runner is out
    {EVT_FORCE_AT_THIRD, LogForceAtThird},
    {EVT_RUNNER_HIT_BY_BALL, LogRunnerHitByBall},
    {EVT_TAG_UP, LogTagUp},
    {EVT_STRETCH_OUT, LogStretchOut},
    {EVT_FORCE_AT_HOME, LogForceAtHome},
    {EVT_RUNNERS_ON_THROW, LogRunnersOnThrow},
    {EVT_REACH_ON_ERROR, LogReachOnError},
    {EVT_DROPPED_BALL_ERROR, LogDroppedBallError},
    {EVT_THROWING_ERROR, LogThrowingError},
    {EVT_STEAL_SECOND, LogStealSecond},
    {EVT_LINE_DOUBLE_PLAY, LogLineDoublePlay},
    {EVT_STEAL_THIRD, LogStealThird},
    {EVT_MISPLAYED_HIT, LogMisplayedHit},
    {EVT_SACRIFICE_BUNT, LogSacrificeBunt},
    {EVT_BUNT_FIELDERS_CHOICE, LogBuntFieldersChoice},
    {EVT_BUNT_FOR_HIT, LogBuntForHit},
    {EVT_SQUEEZE, LogSqueeze},
    {EVT_HIT_AND_RUN_MISSED, LogHitAndRunMissed},
    {EVT_WILD_PITCH, LogWildPitch},
    {EVT_PASSED_BALL, LogPassedBall},
    {EVT_PICKOFF, LogPickoff},
    {EVT_BUNT_STRIKEOUT, LogBuntStrikeout},
    {EVT_PITCHING_CHANGE, LogPitchingChange},
    {EVT_DEFENSIVE_CHANGE, LogDefensiveChange},
    {EVT_PINCH_RUNNER, LogPinchRunner},
    {EVT_INJURY, LogInjury},
};

// The table is built at compile time and indexed by event type, so a lookup is one array access.
// Slots with no entry stay null because the array is value-initialized, and a repeated type keeps
// its last writer.
constexpr std::array<PlayLogWriter, EVT_LAST_TYPE + 1> MakeTable() {
    std::array<PlayLogWriter, EVT_LAST_TYPE + 1> table{};
    for (const PlayLogEntry& entry : kPlayLogWriters) table[static_cast<std::size_t>(entry.Type)] = entry.Writer;
    return table;
}

constexpr std::array<PlayLogWriter, EVT_LAST_TYPE + 1> kTable = MakeTable();

} // namespace

std::string GetFielderPhrase(int position) {
    static constexpr const char* kPhrases[] = {"the pitcher",        "the catcher",     "the first baseman",
                                               "the second baseman", "the third baseman", "the shortstop",
                                               "the leftfielder",    "the centerfielder", "the rightfielder"};
    // The phrases follow the scoring numbers 1 (pitcher) to 9 (rightfielder).
    if (position < 1 || position > 9) return {};
    return kPhrases[position - 1];
}

std::string DescribeOutfieldHit(const CGame& game) {
    // The depth text carries its own spaces so that "to" + depth + field reads correctly. Depth 2
    // with direction 5 gives "to shallow right-center.". Directions 1, 7, 8 and 9 ignore depth.
    std::string depth;
    switch (game.FlyBallDepth) {
    case 0: depth = " "; break;
    case 1: depth = " short "; break;
    case 2: depth = " shallow "; break;
    case 3: depth = " deep "; break;
    default: break;
    }
    switch (game.FlyBallDirection) {
    case 1: return "down the left field line.";
    case 2: return "to" + depth + "left field.";
    case 3: return "to" + depth + "left-center.";
    case 4: return "to" + depth + "center field.";
    case 5: return "to" + depth + "right-center.";
    case 6: return "to" + depth + "right field.";
    case 7: return "down the right field line.";
    case 8: return "to the gap in left-center.";
    case 9: return "to the gap in right-center.";
    default: return {};
    }
}

std::string DescribeInfieldHit(const CGame& game) {
    // PlayDirection runs from 1 at the third-base line to 9 at the first-base line. Directions 3
    // and 4 share "to left", 6 to 8 share "to right", and any other value gives an empty text.
    switch (game.PlayDirection) {
    case 1: return "down the third-base line.";
    case 2: return "to left.";
    case 3:
    case 4: return "to left";
    case 5: return "to center";
    case 6:
    case 7:
    case 8: return "to right";
    case 9: return "down the first-base line.";
    default: return {};
    }
}

bool WriteGameLogPlayLines(CGame& game, int type) {
    // The result is false only for a type out of range or without a writer. It is true even when
    // the writer chose to write no line, as a steal with thousands 0 does. Digit 0 of EventDigits
    // goes unread here.
    if (type < 0 || type > EVT_LAST_TYPE) return false;
    const PlayLogWriter writer = kTable[static_cast<std::size_t>(type)];
    if (!writer) return false;
    writer(Event{game, game.EventDigits[1], game.EventDigits[2], game.EventDigits[3], game.EventDigits[4]});
    return true;
}
