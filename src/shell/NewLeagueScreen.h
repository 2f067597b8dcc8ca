#pragma once
// The "CREATE NEW LEAGUE" screen of File > Create New League: the kind of
// league (career, custom, historic), its options, and GENERATE LEAGUE. The
// creation of each kind is a method of the screen (CareerLeague.cpp,
// CustomLeague.cpp, HistoricLeague.cpp) reading the choices held here.
#include <cstdint>
#include <string>

#include "display/ScreenButton.h"
#include "records/ItemArray.h"

constexpr int kLeagueTypeCareer = 1;
constexpr int kLeagueTypeCustom = 2;
constexpr int kLeagueTypeHistoric = 3;

constexpr int kPlayersDefault = 0;
constexpr int kPlayersFictional = 1;
constexpr int kPlayersNone = 2;

constexpr int kMaxTeamsPerDivision = 10;

class CNewLeagueScreen : public CObject {
public:
    CNewLeagueScreen() = default;
    ~CNewLeagueScreen() override;
    CNewLeagueScreen(const CNewLeagueScreen&) = delete;
    CNewLeagueScreen& operator=(const CNewLeagueScreen&) = delete;

    // The whole screen for the current kind; rebuilds the buttons.
    void Draw();
    // Ends with g_ScreenCommand at 2010 after a creation, 9999999 (Escape),
    // 9999998 or a main-menu code 2000..2999.
    void Run();
    void FocusNext();
    void FocusPrevious();
    void ActivateFocused();
    void HandleMouse();
    // One command of the screen (1..107); every one but 5 redraws.
    void ActOn(int command);
    // GENERATE LEAGUE / IMPORT LEAGUE.
    void Generate();

    // True when the league was made and opened; false after a refusal or a
    // failure that was told, with the screen to stay open.
    bool CreateCareerLeague();
    bool CreateCustomLeague();
    bool CreateHistoricLeague();

    // The custom structure's checks, each showing its notice when it fails:
    // every sub-league has an even number of teams, 40 teams at most, and no
    // division in use without teams.
    bool CheckCustomStructure() const;
    // Teams of the divisions in use (counts of 0 or less add nothing).
    int CustomTeamCount() const;

    CScreenButtonArray Buttons;  // the buttons of the page shown (owned)
    std::int32_t FocusIndex = 0;
    std::int32_t LeagueType = kLeagueTypeCareer;
    std::int32_t PlayersMode = kPlayersDefault;
    std::int32_t DivisionsPerLeague = 2;
    std::int32_t LeagueCount = 2;
    std::int32_t TeamsPerDivision[2][3] = {{4, 4, 4}, {4, 4, 4}};
    std::int32_t StartingYear = 2001;
    std::uint8_t ChallengeMode = 0;
    std::uint8_t BlankRecordBook = 0;
    std::string LeagueName = "New League";

private:
    void DrawCareerPage();
    void DrawCustomPage();
    void DrawHistoricPage();
    CScreenButton* AddButton(int left, int top, int right, int bottom, int command, const std::string& caption);
};

// File > Create New League: builds the screen, runs it and deletes it.
void CreateNewLeague();

// An answer of a text box read as a number: leading blanks and a sign, then
// digits up to the first other character; no digits give 0.
int ParseTypedNumber(const std::string& text);
