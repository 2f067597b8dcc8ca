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
    CNewLeagueBuild build(LeagueName);
    if (!build.Ok()) return false;

    // The folder is filled before the open league is touched, so a template
    // that cannot be copied leaves the open league exactly as it was.
    ShowWaitBox("CREATING LEAGUE");
    if (const std::string failed = build.Fill(CareerTemplates(), kStandardLogoCount); !failed.empty()) {
        CNewLeagueBuild::TellFailedPiece(failed);
        return false;
    }
    if (!build.Enter()) return false;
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

    if (const int team = ChallengeMode ? ChooseChallengeTeam() : 0; team != 0) {
        g_League.ChallengeTeam = team;
        CTeam challenge;
        challenge.Load(team);
        challenge.IsHumanControlled = 1;
        challenge.Save(team);
    }
    return build.Finish();
}
