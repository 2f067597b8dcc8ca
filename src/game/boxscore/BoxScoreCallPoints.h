#pragma once
// Where the box score hands over to the box-score viewer of the game
// screens: shows the box score of the game key (0: the exhibition box score)
// in the viewer and returns when the user closes it.
void CallShowBoxScore(int gameKey);
