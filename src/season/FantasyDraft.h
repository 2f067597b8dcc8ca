#pragma once
// Puts the league where a fantasy draft begins: every team gives up its
// players, the season starts over (the reset of League Setup's "RESET
// SEASON", without the computer roster upkeep), every player becomes an unsigned free agent with a fresh demand,
// the coach hiring period opens when coaches are in use (not for a reset of
// the draft, which keeps the staff), and a 40-round draft in a random order
// is set up with fresh draft and coach logs.
// False when its step did not reach the folder (reported by the file layer;
// the league is then read again from its folder, as before).
bool StartOffseason();
