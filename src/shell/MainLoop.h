#pragma once
// The number of the team whose pages are open; the team pages read it.
extern int g_CurrentTeam;
