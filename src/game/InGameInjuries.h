#pragma once
// Injuries during play: whether a play hurts the player at risk, for how
// long, which injury it is, and the diagnosis in the news and the game notes.
#include <cstdint>
#include <string>

class CGame;
class CPlayer;
class CTeam;
class CInjuryType;
struct PlayerRecord;

// Injury play types: the argument of CGame::RollInjury; the cause key of an
// injury type is the play type + 1.
enum EInjuryPlayType {
    INJURY_HIT_BY_PITCH = 0,
    INJURY_MAKING_CATCH = 1,
    INJURY_THROWING = 2,
    INJURY_LINE_DRIVE = 3,
    INJURY_HOME_COLLISION = 4,
    INJURY_RUNNING_BASES = 5,
    INJURY_PITCHING = 6,
    INJURY_STEALING = 7,
    kInjuryPlayTypes = 8
};

// The part in the game that the roll of each play type strikes: each roll
// site names the part of the player it rolls for, and CGame::RollInjury
// rolls only when that is the play type's part. The import of a game played
// elsewhere reads it to judge who the file's injury could have struck.
enum EInjuryPart : std::uint8_t {
    INJURY_PART_NONE,              // no play rolls it (the stealing injury)
    INJURY_PART_HIT_BATTER,        // the batter hit by the pitch
    INJURY_PART_CATCHING_FIELDER,  // the fielder at a position other than pitcher making a catch (his putout)
    INJURY_PART_THROWING_FIELDER,  // the fielder at a position other than pitcher and first base throwing
                                   // a ground ball to first (his assist)
    INJURY_PART_PITCHER_HIT_BACK,  // the pitcher on an infield single back at him (a single he allowed)
    INJURY_PART_CATCHER,           // the catcher in a play at the plate
    INJURY_PART_RUNNER,            // a runner on base: the batter who reached on the hit, or a runner advancing
    INJURY_PART_PITCHER,           // the pitcher after each plate appearance (one just come in included)
    kInjuryParts
};
EInjuryPart InjuryPartStruck(int playType);

// Whether the play type can hurt the player at all: some plays hurt only
// pitchers, most only the others.
bool CanBeInjuredOn(const PlayerRecord& player, int playType);
// The days out of an injury on the play type (a full season 255, a career
// 254), from the play type's draws.
int DrawInjuryDays(int playType);
// What an injury the roll of a play struck does to the player, from the
// draws alone: the days, a type of the table that fits them, and out
// (status 5) or day-to-day (status 6, playing hurt with exactly the type's
// loss). Null, the player untouched, when no type fits the days. The game
// and the import of a game played elsewhere both run it.
const CInjuryType* InjurePlayer(CPlayer& player, int playType);
// An injury that may bring the collapse of the player's ratings (on a coin,
// CollapsePlayerRatings, players/Development.h): one for the season.
bool InjuryMayCollapse(const PlayerRecord& player);

// A type of the table that can follow the cause and lasts the days, drawn
// among all that can; null when none can.
const CInjuryType* PickInjuryType(int causeKey, int days);

// The news and the note of an injury, already applied to the player.
struct SInjuryReport {
    std::string TeamNews;    // one dated item of the team's injury news (lines joined by "\n")
    std::string LeagueNews;  // the same for the league's injury news
    std::string GameNote;    // for the box score's game notes
};
// outlookCoin picks between the two wordings of an ordinary injury's outlook.
SInjuryReport BuildInjuryReport(const CPlayer& player, const CTeam& team, int playType, const CInjuryType& type,
                                bool outlookCoin);

// Marks the player hurt in this game (InjurePlayer has hurt him), collapses
// his ratings on a coin when the injury may, and writes the injury's news,
// note and (for a long injury of a valuable player) story.
void ApplyInjury(CGame& game, CPlayer& player, CTeam& team, int playType, const CInjuryType& type);

// " was injured while running the bases." and the like: how an injury of
// the play type came about, "" outside the play types.
const char* InjuryCauseText(int playType);
// "6 days", "one week", "1-2 weeks", "3 weeks", "full season", "career over".
std::string FormatInjuryDuration(int days);
