#pragma once
// A manager's copy of an internet league lives its own days: it ends them
// with its own draws (injuries healing, rest, development, roster moves,
// standings places), plays or simulates its own other games and farm games,
// and may play a game from a coming day's card before it ends today. So the
// records of a result file hold, besides what the game did, what the copy's
// own days decided. Before the file is judged, every such field is put back
// to the league's own value, so that the league applies the game to its own
// records and judges only what the game gives (docs/FILES.md, "What a copy
// holds for itself"):
// - every field no game changes (the field table's "unchanged"), the news
//   days of the teams and the standings places the end of a day sets;
// - for a player who took no part in the game, his game status (but for the
//   reset the game's end may make) and game position; the rest of his
//   record is judged as anyone's: the game gives him nothing, so any other
//   change refuses the file (one of his season lines as out of step);
// - the injury, when the game line records none (an injury of the game keeps
//   the fields the engine's own InjurePlayer leaves alone as the league's);
// - the game status, when the copy's own earlier status shows through it;
// - the pitches of today of one who did not pitch;
// - the ratings, talents and values, unless the game's season-ending injury
//   collapsed them;
// - the lines of the week, when the league's last end of day began a new
//   week that the copy, playing ahead, has not begun: the game's part is read
//   against the league's last week and added to its new one.
// What remains to differ from the game the league derives is what the copy's
// own games did (it booked other games for a player than the league did) or
// a forged file: ImportedCounts.h tells the two apart (SeasonLinesInStep).
#include "game/ResultExport.h"
#include "records/Player.h"
#include "records/Team.h"
#include "season/gameimport/ImportedOutcomes.h"

// The exported player on the league's own record. league is the league's
// player as the file shows him (through the team's scouting director), raw
// the league's own record; view how the file shows the players.
// otherRatings: the copy holds other ratings than the league for players of
// the game no injury of it collapsed (its own days developed them); only
// then may a collapse of the game's injury the league's ratings do not
// reach be the copy's honest one, and the league draws its own.
// A collapse of the game's season-ending injury that no draw gives the
// league's ratings, from a copy that holds other ratings: the record then
// holds the league's own collapse, drawn on its record, which the
// derivation judges as any other.
PlayerRecord RebasePlayer(const PlayerRecord& league, const PlayerRecord& raw, const PlayerRecord& exported,
                            const CExportedGameLine& line, const SRatingsView& view, bool otherRatings,
                            bool postseason);

// The exported team on the league's own record: every unchanged field, the
// news days and the standings places the league's.
CTeamRecord RebaseTeam(const CTeamRecord& league, const CTeamRecord& exported);
