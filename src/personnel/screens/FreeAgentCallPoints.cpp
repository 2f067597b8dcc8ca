#include "personnel/screens/FreeAgentCallPoints.h"

// The text reports and the historical import are not built yet.
bool WriteFreeAgentsReportFile(bool /*rookies*/) { return false; }
bool ImportPlayerFromDatabase() { return false; }
