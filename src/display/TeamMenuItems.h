#pragma once
// The league's teams as items of a pull-down menu, by name, each choosing
// firstCommand + its team number (the main menu's Teams menu and the team
// choosers of the personnel pages).
class CPullDownMenu;

void AddTeamItemsByName(CPullDownMenu& menu, int firstCommand);
