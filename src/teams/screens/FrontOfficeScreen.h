#pragma once
// "Front Office": the team's market and fan loyalty, this season's and last
// season's finances, the ticket price, the salary and financial reports and
// the players whose contracts end with this season.
#include <cstdint>

#include "teams/screens/TeamPage.h"

// Revenue per home game: the whole revenue before the first home game.
int RevenuePerGame(int revenue, int homeGames);

class CFrontOfficeScreen : public CTeamPage {
public:
    explicit CFrontOfficeScreen(CTeam& team);
    void Draw() override;

protected:
    void OnCommand(int command) override;

private:
    // Whether the figures may be set here: never in a challenge league; in
    // an internet league only after the commissioner's password.
    bool MaySetFinances();
    void AskAmount(const char* prompt, std::int32_t& field);
    bool commissionerChecked_ = false;
};
