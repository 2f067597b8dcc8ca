/*
 * The team setup page shows the team's logo, its name fields, its controller, its home park, the
 * password button in an internet league, export and import, and five managerial tendencies. Each
 * button's command changes Team in memory through OnCommand or a prompt, and every command ends in
 * a full redraw. Whether the park and tendencies may change depends on MaySetOrders, and the
 * controller may change only outside a challenge league.
 */
#include "teams/screens/TeamSetupScreen.h"

#include <cstring>

#include "display/Boxes.h"
#include "display/Input.h"
#include "display/Choosers.h"
#include "display/Drawing.h"
#include "display/MainWindow.h"
#include "display/MenuBar.h"
#include "display/Panels.h"
#include "display/Pictures.h"
#include "display/Text.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Park.h"
#include "records/Password.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "teams/TeamExchange.h"
#include "teams/TeamPasswordRule.h"

namespace {

constexpr int CMD_EXPORT = 1;
constexpr int CMD_IMPORT = 2;
// Draw makes these buttons as CMD_NAME + i over kLabels, so 10..15 must stay in the order of
// kLabels and values there.
constexpr int CMD_NAME = 10, CMD_NICKNAME = 11, CMD_ABBREVIATION = 12, CMD_MANAGER = 13;
constexpr int CMD_CONTROL = 14, CMD_PARK = 15, CMD_PASSWORD = 16;
// The buttons are numbered 21..25; OnCommand maps command - 21 back to a row of kTendencies.
constexpr int CMD_TENDENCY_BASE = 21;  // + 0..4 in the order below
// The length is checked after the two entries match, so a longer entry gives a notice and changes
// nothing.
constexpr std::size_t kMaxPasswordLength = 10;

// The buttons from top to bottom and the tendency each sets.
struct TendencyRow {
    const char* Caption;
    int Tendency;
};
// The row order fixes both the button's screen position and its command number.
constexpr TendencyRow kTendencies[] = {{"Stealing :", TENDENCY_STEALING},
                                       {"Sac Bunt :", TENDENCY_SAC_BUNT},
                                       {"Hit&Run :", TENDENCY_HIT_AND_RUN},
                                       {"Hook :", TENDENCY_HOOK},
                                       {"Pitch Around :", TENDENCY_PITCH_AROUND}};

std::string ParkName(int park) {
    CPark record;
    // The park record is loaded by number only to show its name beside "Home Park :".
    record.Load(park);
    return ReadFixedBuffer(record.Name);
}

// The user's team in a challenge league, or a computer team outside one.
bool MaySetOrders(const CTeam& team) { return team.IsHumanControlled || !g_League.ChallengeLeague; }

} // namespace

std::string TendencyWord(int tendency, int value) {
    static constexpr const char* kUsual[] = {"Almost Never", "Not Often", "Normal", "Often", "Very Often"};
    static constexpr const char* kHook[] = {"Very Slow", "Slow", "Normal", "Quick", "Very Quick"};
    // Values are stored from -2 to 2; anything else shows as an empty string.
    if (value < -2 || value > 2) return {};
    // The value plus 2 indexes the words: hook value 1 gives "Quick", and stealing value 1 gives
    // "Often".
    return (tendency == TENDENCY_HOOK ? kHook : kUsual)[value + 2];
}

// Each click moves one step and wraps: -2, -1, 0, 1, 2, then back to -2. An out-of-range value
// restarts at -2.
int NextTendencyValue(int value) { return value >= 2 || value < -2 ? -2 : value + 1; }

CTeamSetupScreen::CTeamSetupScreen(CTeam& team) : CTeamPage(team) { Draw(); }

void CTeamSetupScreen::Draw() {
    BeginScreenUpdate();
    BlitSurface(g_BackgroundPicture, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 1000);
    Buttons.DeleteAll();
    SelectPanelTile(0);
    DrawPanel(360, 100, 300, 200, 200);
    DrawTeamLogo(Team.TeamNumber, 435, 115, 150, 150);
    SetFontNumber(1);
    SetTextAnchor(6);
    SetTextColourIndex(COLOUR_WHITE);
    PaintText(510, 270, "Logo-File: " + TeamLogoFile(Team.TeamNumber));

    DrawPanel(50, 330, 400, 300, 200);
    SetFontNumber(2);
    SetTextAnchor(0);
    SetTextColourIndex(6);
    PaintShadowText(60, 340, ReadFixedBuffer(Team.Name) + " " + ReadFixedBuffer(Team.Nickname) + " Setup");
    // The order must match kLabels and CMD_NAME..CMD_PARK.
    const std::string values[] = {ReadFixedBuffer(Team.Name),
                                  ReadFixedBuffer(Team.Nickname),
                                  ReadFixedBuffer(Team.Abbreviation),
                                  ReadFixedBuffer(Team.ManagerName),
                                  Team.IsHumanControlled ? "Human Manager" : "Computer",
                                  ParkName(Team.HomePark)};
    static constexpr const char* kLabels[] = {"Team Name:", "Nickname :", "Abbreviation :",
                                              "Manager :",  "Controlled By :", "Home Park :"};
    SetFontNumber(3);
    SetTextColourIndex(COLOUR_WHITE);
    for (int i = 0; i < 6; ++i) {
        const int y = 405 + 25 * i;
        Buttons.Add(new CScreenButton(60, y, 180, y + 20, CMD_NAME + i, kLabels[i]));
        PaintText(190, y, values[i]);
    }
    // The button appears only in an internet league, and OnCommand checks the same flag again
    // before acting.
    if (g_League.InternetLeague) Buttons.Add(new CScreenButton(60, 555, 440, 575, CMD_PASSWORD, "Enter new Team Password"));
    Buttons.Add(new CScreenButton(60, 580, 230, 605, CMD_EXPORT, "Export Team"));
    Buttons.Add(new CScreenButton(270, 580, 440, 605, CMD_IMPORT, "Import Team"));

    DrawPanel(570, 330, 400, 300, 200);
    SetFontNumber(2);
    SetTextColourIndex(6);
    PaintShadowText(580, 340, "Managerial Tendencies");
    SetFontNumber(3);
    SetTextColourIndex(COLOUR_WHITE);
    for (int i = 0; i < 5; ++i) {
        const int y = 410 + 35 * i;
        Buttons.Add(new CScreenButton(580, y, 700, y + 20, CMD_TENDENCY_BASE + i, kTendencies[i].Caption));
        // Tendencies is indexed by the tendency constant, not by the row number.
        PaintText(710, y, TendencyWord(kTendencies[i].Tendency, Team.Tendencies[kTendencies[i].Tendency]));
    }
    if (g_MenuBar) g_MenuBar->Draw();
    DrawButtons();
    EndScreenUpdate();
}

void CTeamSetupScreen::AskField(const char* prompt, char* field, int size) {
    // The field is overwritten only when a name comes back; on a close it is left untouched.
    if (const auto typed = AskNameUnlessClosed(prompt, "", static_cast<std::size_t>(size)))
        CopyToFixedBuffer(*typed, field, size);
}

void CTeamSetupScreen::ChangePassword() {
    // The old password is asked for only when one is set, meaning its first byte is non-zero.
    if (Team.Password[0] != 0 &&
        !IsTeamPasswordAccepted(Team, AskText("Enter old Password:", "(Team or Commish Password)", kPasswordMaxLength))) {
        ShowNotice("Incorrect Password !", "");
        return;
    }
    const std::string first = AskText("Enter new Password:", "(Max. 10 characters)", kPasswordMaxLength);
    const std::string second = AskText("Please enter it again:", "(Max. 10 characters)", kPasswordMaxLength);
    if (CloseRequested()) return;  // a close never clears the password
    if (first != second) {
        ShowNotice("Verification failed !", "Please try again.");
    } else if (first.size() > kMaxPasswordLength) {
        ShowNotice("The maximum length of the", "password is 10 characters.");
    } else {
        // The whole buffer is cleared first. An empty new password leaves it all zero, which the
        // check above treats as no password.
        std::memset(Team.Password, 0, sizeof Team.Password);
        if (!first.empty()) ScramblePassword(first, Team.Password);
        ShowNotice("Password accepted !", "");
    }
}

void CTeamSetupScreen::OnCommand(int command) {
    // The exchange path is worked out once so that export and import notices both show it.
    const std::string path = TeamExchangePath(Team.TeamNumber);
    switch (command) {
    case CMD_EXPORT:
        if (ExportTeam(Team) == TeamExchangeResult::Done) ShowNotice("Export done :", path);
        else ShowNotice("Could not create file :", path);
        break;
    case CMD_IMPORT:
        switch (ImportTeam(Team)) {
        case TeamExchangeResult::Done: ShowNotice("Import done !", path); break;
        case TeamExchangeResult::CannotOpen: ShowNotice("Could not open :", path); break;
        // Any import result other than Done or CannotOpen is reported as an invalid file.
        default: ShowNotice("Invalid file !", "Import not completed !"); break;
        }
        break;
    case CMD_NAME: AskField("Enter New Name :", Team.Name, sizeof Team.Name); break;
    case CMD_NICKNAME: AskField("Enter New Nickname :", Team.Nickname, sizeof Team.Nickname); break;
    case CMD_ABBREVIATION:
        AskField("Enter New Abbreviation :", Team.Abbreviation, sizeof Team.Abbreviation);
        break;
    case CMD_MANAGER: AskField("Enter New Manager :", Team.ManagerName, sizeof Team.ManagerName); break;
    case CMD_CONTROL:
        // Inside a challenge league the click is ignored, so the user's team stays under human
        // control.
        if (!g_League.ChallengeLeague) Team.IsHumanControlled = Team.IsHumanControlled ? 0 : 1;
        break;
    case CMD_PARK:
        if (MaySetOrders(Team)) {
            const int park = ChooseBallpark();
            // Only park numbers from 1 to the loaded park count are stored, so a cancelled or
            // out-of-range choice keeps the old park.
            if (park >= 1 && park <= LoadParkCount()) Team.HomePark = static_cast<std::uint8_t>(park);
        }
        // The background is reloaded for the park in force, changed or not, before Draw blits it.
        LoadParkBackground(Team.HomePark);
        break;
    case CMD_PASSWORD:
        if (g_League.InternetLeague) ChangePassword();
        break;
    default:
        // The range check keeps kTendencies from being read outside its five rows.
        if (command >= CMD_TENDENCY_BASE && command < CMD_TENDENCY_BASE + 5 && MaySetOrders(Team)) {
            std::int8_t& value = Team.Tendencies[kTendencies[command - CMD_TENDENCY_BASE].Tendency];
            value = static_cast<std::int8_t>(NextTendencyValue(value));
        }
        break;
    }
    // Every command redraws, so the edited values and the new tendency words show at once.
    Draw();
}
