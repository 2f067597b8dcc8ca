/*
 * Starts a historical-player import from the database through an import box view.
 */
#include "personnel/screens/FreeAgentCallPoints.h"

#include "import/PlayerImport.h"
#include "import/screens/ImportBoxView.h"

void ImportPlayerFromDatabase() {
    CImportBoxView view;
    ImportHistoricalPlayer(view);
}
