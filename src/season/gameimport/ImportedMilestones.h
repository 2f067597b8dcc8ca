#pragma once
// The highlights of a game another manager played (season/gameimport/GameImport.h):
// big games, the cycle, career milestones, shutouts, no-hitters and perfect
// games, long hitting streaks and the game's injuries, into the team and
// league news (season/gameimport/ImportNews.h), the injury news and the feat lists.
// Changes no statistic and no record.
#include "season/gameimport/ImportedRecords.h"

void CheckImportedMilestones(const SImportedGame& game);
