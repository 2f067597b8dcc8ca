#include "personnel/screens/FreeAgentCallPoints.h"

// The historical import is not built yet.
bool ImportPlayerFromDatabase() { return false; }
