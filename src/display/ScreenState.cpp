#include "display/ScreenState.h"

#include "display/Drawing.h"
#include "display/Input.h"
#include "display/MainWindow.h"
#include "display/MenuBar.h"
#include "platform/Input.h"
#include "platform/Signals.h"

void ResetScreenState() {
    TakeCloseRequest();
    g_ScreenCommand = CMD_NONE;
    g_LeftButtonDown = g_RightButtonDown = false;
    g_DrawColour = 0;
    SetTextColourIndex(COLOUR_WHITE);
    SetFontNumber(1);
    SetTextAnchor(0);
    g_PresentSuspended = false;
    g_ResizedInFullScreen = false;
    g_WasActivated = false;
    g_SurfacesRestored = false;
    g_OpenMenu = nullptr;
    plat::ClearEvents();
    // A run of the program leaves its termination handler and any request
    // it did not act on.
    SetTerminationHandler({});
    plat::ClearTerminationRequest();
}
