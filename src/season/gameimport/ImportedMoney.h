#pragma once
// The money an imported game books for a team, derived as a game played here
// books it (game/GameFinances.h): the salaries from the league's contracts
// and staff, the gate from the game's crowd; only the random draws are the
// file's, each taken when it lies within its range. The gate is a ticket
// price times the crowd: the file's is the price of the copy that played the
// game, which its manager or the commissioner may have set otherwise, so the
// draws are found at the copy's price and booked at the league's.
#include "records/Team.h"

// What the money of one team is derived from.
struct SImportMoney {
    bool Postseason = false;
    bool Home = false;
    int Salaries = 0;  // SalariesPerGame of the league's team
    int Crowd = 0;     // the regular season's crowd, from the attendance
    int Capacity = 0;  // the park's, for a postseason crowd
};

// The draws of one game's money, each 1 to its count.
struct SMoneyDraws {
    int Merchandising = 1;
    int Broadcasting = 1;
    int Playoff = 1;
    int PostseasonCrowd = 1;  // the home side's: its park less 0 to 99 seats
};

// The draws with which the game's money booked on `booked` (the team's record
// after the game's standings are booked, as the broadcasting share reads
// them, at the ticket price the file's gate was taken at) gives the file's
// figures; draw 1 for a figure no draw gives, so that the comparison with
// the file names the money. A home side's playoff money may split into a
// share and a crowd in more than one way: the fullest house that fits is
// taken, with the share that goes with it.
SMoneyDraws ImportedMoneyDraws(const CTeamRecord& booked, const CTeamRecord& exported, const SImportMoney& game);

// Books the game's money into derived with those draws, at its own ticket
// price.
void BookImportedMoney(CTeamRecord& derived, const SImportMoney& game, const SMoneyDraws& draws);

// Whether the home side's playoff money of the file is a playoff share and
// the gate, at booked's ticket price, of a crowd that a park of `capacity`
// seats never draws and some other park does: the copy's park differs.
bool PlayoffGateOfAnotherPark(const CTeamRecord& booked, const CTeamRecord& exported, int capacity);

// Both at derived's ticket price: the file's draws booked into derived.
void DeriveImportedMoney(CTeamRecord& derived, const CTeamRecord& exported, const SImportMoney& game);
