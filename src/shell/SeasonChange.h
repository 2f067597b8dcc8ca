#pragma once
// Main-screen commands 1 and 3: carrying a finished season into the next
// year, and replaying the current season from its opening day. The main
// loop shows their wait boxes first.
bool RunProceedToNextYear();
bool RunResetSeason();
