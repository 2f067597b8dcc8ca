#include "players/screens/CreatePlayerDialog.h"

#include "display/Boxes.h"
#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/Panels.h"
#include "display/PopupBackdrop.h"
#include "display/Text.h"
#include "players/NameLists.h"
#include "players/PlayerGeneration.h"
#include "records/LeagueCommit.h"
#include "records/Player.h"

namespace {

struct PositionButton {
    int id;
    const char* caption;
    int left, top;
};
constexpr PositionButton kPositionButtons[] = {
    {1, "P", 365, 370},  {2, "C", 425, 370},  {3, "1B", 485, 370}, {4, "2B", 545, 370}, {5, "3B", 605, 370},
    {6, "SS", 365, 405}, {7, "LF", 425, 405}, {8, "CF", 485, 405}, {9, "RF", 545, 405}, {10, "Random", 605, 405},
};
constexpr int kButtonWidth = 55, kButtonHeight = 30;

} // namespace

CPositionChoicePopup::~CPositionChoicePopup() { Buttons.DeleteAll(); }

CPositionChoicePopup::CPositionChoicePopup() : Backdrop(kWholeScreen) {}

void CPositionChoicePopup::Draw() {
    BeginScreenUpdate();
    Backdrop.Lay();
    SelectPanelTile(14);
    DrawPanel(335, 305, 350, 180, 220);
    SetFontNumber(2);
    SetTextColourIndex(6);
    SetTextAnchor(6);
    PaintShadowText(510, 315, "SELECT POSITION");
    Buttons.DeleteAll();
    for (const PositionButton& b : kPositionButtons)
        Buttons.Add(new CScreenButton(b.left, b.top, b.left + kButtonWidth, b.top + kButtonHeight, b.id, b.caption));
    FocusIndex = 0;
    Buttons[0]->Focus();
    for (int i = 0; i < Buttons.GetSize(); ++i) Buttons[i]->Draw();
    EndScreenUpdate();
}

int CPositionChoicePopup::Run() {
    for (;;) {
        g_ScreenCommand = 0;
        if (PollLeftClick()) HandleButtonsMouse(Buttons);
        if (g_ScreenCommand == 0) HandleButtonKey(Buttons, FocusIndex, PumpOneMessage());
        const int command = g_ScreenCommand;
        if (command == 0) continue;
        // Only the popup's own buttons choose; a window command ends it
        // without a position.
        return command >= 1 && command <= kRandomPositionChoice ? command : 0;
    }
}

int ChoosePosition() {
    CPositionChoicePopup popup;
    popup.Draw();
    const int choice = popup.Run();
    // The wait box and the question that follow lie on the screen as it was.
    popup.Backdrop.Lift();
    PresentBackBuffer();
    ClearScreenCommand();
    return choice;
}

CPlayer* CreatePlayerOnRequest(bool youngster) {
    const int choice = ChoosePosition();
    if (CloseRequested()) return nullptr;  // a close creates nobody
    ShowWaitBox("GENERATING PLAYER");
    LoadSurnames();
    LoadFirstNames();
    // The count, the new record and the draft answer reach "players.dat" as
    // one step: a crash never leaves a count naming a record not written.
    CPlayer* player = nullptr;
    bool given = true;
    {
        CLeagueStep step(StepPlayers::AsRecords);
        player = GenerateRequestedPlayer(youngster, choice == 0 ? kRandomPositionChoice : choice);
        EmptyNameLists();
        const bool intoTheDraft =
            AskYesNo("Make him available for rookie draft ?", "(Normal free agent otherwise)");
        if (CloseRequested()) {
            // The close answers nothing: the player just made is given up again.
            player->IsFreeAgent = 0;
            player->IsEmptySlot = 1;
            given = false;
        } else if (intoTheDraft) {
            player->YearsOfService = 0;
        } else if (player->YearsOfService == 0) {
            player->YearsOfService = 1;
        }
        player->Save(player->PlayerId);
        // A refused step reads the league back: the player made is gone.
        if (!step.Commit()) return nullptr;
    }
    return given ? player : nullptr;
}
