// A new career league: a copy of the standard league kept as templates in
// the program folder's "create" folder, opened in place of the league before.
#include <vector>

#include "display/Boxes.h"
#include "display/Choosers.h"
#include "display/Input.h"
#include "display/Panels.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/Random.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "season/FantasyDraft.h"
#include "shell/NewLeagueFolder.h"
#include "shell/NewLeagueScreen.h"

namespace {

constexpr int kStandardLogoCount = 30;
constexpr int kChallengeSerialBase = 100000;
constexpr int kPlainSerialRange = 99999;

const std::vector<TemplateCopy>& CareerTemplates() {
    static const std::vector<TemplateCopy> templates = {
        {fname::kLeague, fname::kLeague},       {fname::kTeams, fname::kTeams},
        {fname::kTeams2, fname::kTeams2},       {fname::kCoaches, fname::kCoaches},
        {fname::kSchedule, fname::kSchedule},   {fname::kPlayers, fname::kPlayers},
        {fname::kParks, fname::kParks},         {fname::kParkConfig, fname::kParkConfig},
        {fname::kRecords, fname::kRecords},
    };
    return templates;
}

// Only a team of the league may become the challenge team: the chooser hands
// back any other command (a redraw after the window was reactivated) in
// place of a choice, and is then asked again.
int ChooseChallengeTeam() {
    for (;;) {
        const int answer = ChooseTeam("CHOOSE YOUR TEAM:");
        if (answer >= 1 && answer <= g_League.ValidTeamCount()) return answer;
        if (answer == CMD_QUIT) return 0;
    }
}

} // namespace

bool CNewLeagueScreen::CreateCareerLeague() {
    FadeScreen();
    const std::string folder = CreateNewLeagueFolder(LeagueName);
    if (folder.empty()) return false;

    // The folder is filled before the open league is touched, so a template
    // that cannot be copied leaves the open league exactly as it was.
    ShowWaitBox("CREATING LEAGUE");
    if (const std::string failed = FillNewLeagueFolder(folder, CareerTemplates(), kStandardLogoCount);
        !failed.empty()) {
        AbandonNewLeagueFolder(folder, failed);
        return false;
    }

    CloseOpenLeague();
    EnterLeagueFolder(folder);
    g_League.Load();
    CopyToFixedBuffer(LeagueName, g_League.Name);
    g_League.LeagueSerial =
        ChallengeMode ? RandomInt(kChallengeSerialBase) + kChallengeSerialBase : RandomInt(kPlainSerialRange);
    g_League.ChallengeLeague = ChallengeMode;
    g_League.NoticeInjuries = 1;
    g_League.NoticeTradeOffers = 1;
    g_League.SimulateMinors = 1;
    g_League.LoadPlayers(ShowFileProgress);

    if (AskYesNoToDestroy("Start league with a draft ?", "")) StartOffseason();

    if (!ChallengeMode) return true;
    const int team = ChooseChallengeTeam();
    if (team == 0) return true;
    g_League.ChallengeTeam = team;
    CTeam challenge;
    challenge.Load(team);
    challenge.IsHumanControlled = 1;
    challenge.Save(team);
    return true;
}
