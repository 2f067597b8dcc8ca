#pragma once
// The fields of an imported player that are one of the engine's outcomes
// from his record before the game (docs/FILES.md, the "outcome" class of
// season/gameimport/ImportedFieldTable.h): the injury of the game, the
// collapse of ratings a season-ending injury may bring, and the game status
// after the game's own reset (the stored rates are
// season/gameimport/ImportedStaleRates.h). Each is judged by running the
// engine's own code from the league's record over the draws it could take
// (season/gameimport/ImportedDraws.h): the file's value goes into the
// derived record only when a run gives it; otherwise the derived record
// keeps the league's (or the run nearest the file) and the comparison
// refuses the file, naming the field.
#include <cstdint>
#include <vector>

#include "game/InGameInjuries.h"
#include "game/ResultExport.h"
#include "records/Player.h"

class CCoach;

// How the file shows the players: through the team's scouting director
// (records/ScoutingView.h) when the coach system is on.
struct SRatingsView {
    bool Scouted = false;
    const CCoach* Scout = nullptr;
};

// What the file shows of the player's part in the game: whether he played
// and pitched, and each part of a play (game/InGameInjuries.h: EInjuryPart)
// his game's lines show him in, or cannot rule out.
struct SPlayerPart {
    bool Played = false;  // he batted, ran, fielded or pitched
    bool Pitched = false;
    std::uint32_t Shown = 0;  // bit 1 << part for each part shown
    bool Shows(EInjuryPart part) const { return (Shown >> part & 1u) != 0; }
};
// Every part of a play shown: a test's player at risk on any play rolled.
constexpr std::uint32_t kEveryInjuryPart = ((1u << kInjuryParts) - 1) & ~(1u << INJURY_PART_NONE);

// The parts his lines show, from the game line and his record's change
// from the league's: hit by a pitch, a single allowed and pitching from the
// game line; a catch (a putout) and a throw (an assist) at their positions
// and catching from the fielding lines; running from a plate appearance, or
// for one who neither started nor fielded, who may have come in to run.
// A postseason game books no fielding lines: every fielding part is shown,
// but for one the file ends off the field (designated hitter, pinch hitter
// or runner) and not playing hurt.
SPlayerPart PartInGame(const PlayerRecord& league, const PlayerRecord& exported, const CExportedGameLine& line,
                       bool played, bool pitched, bool postseason);

// Whether the roll of the play type could strike him: the engine's own
// who-may-be-hurt rule (CanBeInjuredOn) and the part the play type strikes
// (InjuryPartStruck) shown in his game.
bool AtRiskOn(const PlayerRecord& league, int playType, const SPlayerPart& part);

// The player's record as the game may leave it before the end of the game
// resets the statuses: the league's with each status the game may give
// him, and for a game line that records an injury he was at risk of, each
// injury the engine's InjurePlayer gives for some draw (only injuries of
// the file's days are drawn out: no other can equal the file).
struct SGameEnd {
    PlayerRecord Record;
    bool ResetAtEnd = true;  // the end of the game resets his status
    bool Injured = false;    // hurt in this game
};
std::vector<SGameEnd> GameEnds(const PlayerRecord& league, const PlayerRecord& exported,
                                   const CExportedGameLine& line, const SPlayerPart& part);

// The injury fields and the game status: those of the end that, after the
// engine's reset of the game's end (game/PostGame.h: ResetGameStatus),
// equals the file's, else of the end that agrees with it longest in the
// order of the record (so the refusal names the field that is wrong).
// Returns whether the taken end is a season-ending injury of this game
// that may collapse the player's ratings.
bool TakeInjuryAndStatus(PlayerRecord& derived, const PlayerRecord& exported, const std::vector<SGameEnd>& ends);

// After a season-ending injury of the game: the engine's collapse
// (players/Development.h), its talent coins run over every draw and its ten
// passes over the rate lines with each draw at its lowest or highest. Each
// talent grade, each count of the side's rate lines and the durations are
// the file's when they lie within what those runs reach (the durations one
// pair they reach); the line's average as it was or the hits over the rate
// base, as the passes set it; the shown talent, ratings and values then as
// the engine computes them from those (and the view of the export).
void DeriveCollapsedRatings(PlayerRecord& derived, const PlayerRecord& exported, const SRatingsView& view);

// The outcomes of the game for one player, all of the above.
void DeriveGameOutcomes(PlayerRecord& derived, const PlayerRecord& league, const PlayerRecord& exported,
                        const CExportedGameLine& line, const SPlayerPart& part, const SRatingsView& view);

// The fields a collapse changes, its recomputing and the view included:
// the talents, durations, rate lines, shown ratings and values.
void CopyRatingFields(PlayerRecord& to, const PlayerRecord& from);
bool SameRatingFields(const PlayerRecord& a, const PlayerRecord& b);

// Whether the file's ratings are a collapse the engine gives the record
// before it (its injury of the game applied) for some draw.
bool CollapseReaches(const PlayerRecord& before, const PlayerRecord& exported, const SRatingsView& view);
// Whether the file's ratings lie nearer to what a collapse of the record
// before reaches than to the record's own: the file shows a collapse of
// other ratings (another copy's) rather than those ratings untouched.
bool NearerToCollapse(const PlayerRecord& before, const PlayerRecord& exported);
// The league's own collapse of its player (raw, his injury of the game
// applied), drawn now with the league's draws, as the file shows players.
PlayerRecord DrawnCollapse(const PlayerRecord& raw, const SRatingsView& view);
