#pragma once
// "Setup": the team's names, manager, control, home park and password, the
// five managerial tendencies, and the export and import of the team for a
// manager's other copy of the league.
#include <string>

#include "teams/screens/TeamPage.h"

// The word of a tendency value (-2..2); Hook has words of its own. Empty
// for any other value.
std::string TendencyWord(int tendency, int value);
// The next tendency value: -2, -1, 0, 1, 2, -2.
int NextTendencyValue(int value);

class CTeamSetupScreen : public CTeamPage {
public:
    explicit CTeamSetupScreen(CTeam& team);
    void Draw() override;
    // The password change with its questions.
    void ChangePassword();

protected:
    void OnCommand(int command) override;

private:
    void AskField(const char* prompt, char* field, int size);
};
