// The one place where putouts, assists, errors and double plays are credited.
#include "game/Game.h"
#include "records/Player.h"
#include "records/Team.h"

void CGame::RecordFielding(int position, int assists, int putouts, int errors, int doublePlays) {
    // Positions outside 1..9 are dropped whole, including the error's entry in the line score.
    if (position < 1 || position > 9) return;
    ErrorsByInning[LineScoreRow()][FieldingSide] += errors;
    CPlayer* fielder = GetFielder(position);
    if (fielder) fielder->GameErrors = static_cast<std::uint16_t>(fielder->GameErrors + errors);
    // Errors reach the line score and the player's game count in every game; in the postseason the
    // season lines below stay as they are.
    if (IsPostseason()) return;
    const int chances = assists + putouts + errors;
    if (fielder) {
        // Lines are kept per position, so a player who moves around the field builds a separate
        // line at each one; chances are assists plus putouts plus errors.
        FieldingLine& line = fielder->FieldingByPosition[position];
        line.Assists = static_cast<std::uint16_t>(line.Assists + assists);
        line.Putouts = static_cast<std::uint16_t>(line.Putouts + putouts);
        line.Errors = static_cast<std::uint8_t>(line.Errors + errors);
        line.DoublePlays = static_cast<std::uint8_t>(line.DoublePlays + doublePlays);
        line.TotalChances = static_cast<std::uint16_t>(line.TotalChances + chances);
        // With no chances the percentage keeps its old value instead of dividing by zero; 3
        // putouts, 1 assist and 1 error give 4 / 5 = 0.800.
        if (line.TotalChances != 0) line.FieldingPct = static_cast<double>(line.Putouts + line.Assists) / line.TotalChances;
    }
    // The team line takes the play even when the position is empty and no player is credited.
    CTeamFielding& team = FieldingTeam()->Fielding;
    team.Assists = static_cast<std::uint16_t>(team.Assists + assists);
    team.PutOuts = static_cast<std::uint16_t>(team.PutOuts + putouts);
    team.Errors = static_cast<std::uint16_t>(team.Errors + errors);
    team.DoublePlays = static_cast<std::uint16_t>(team.DoublePlays + doublePlays);
    team.TotalChances = static_cast<std::uint16_t>(team.TotalChances + chances);
    if (team.TotalChances != 0) team.FieldingPct = static_cast<double>(team.PutOuts + team.Assists) / team.TotalChances;
}
