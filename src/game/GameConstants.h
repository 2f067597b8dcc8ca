#pragma once
// Codes shared by the game engine, its computer manager and its screens.
#include "records/Player.h"
#include "records/ScheduleDay.h"  // GAME_KEY_ALL_STAR, the game key of the all-star game

// Sides of a game.
constexpr int SIDE_AWAY = 0;
constexpr int SIDE_HOME = 1;

// In the postseason and a team's last game the computer starts the first
// rested pitcher of the rotation's top spots, and it goes on from his spot.
constexpr int kLateSeasonRotationSpots = 4;

// Plate-appearance outcomes.
constexpr int PA_NONE = 0;
constexpr int PA_SINGLE = 1;
constexpr int PA_DOUBLE = 2;
constexpr int PA_TRIPLE = 3;
constexpr int PA_HOME_RUN = 4;
constexpr int PA_WALK = 5;
constexpr int PA_HIT_BY_PITCH = 6;
constexpr int PA_STRIKEOUT = 7;
constexpr int PA_CATCHER_INTERFERENCE = 9;
constexpr int PA_BALL_IN_PLAY = 10;

// Tactics chosen for a pitch (0: none chosen yet).
constexpr int TACTIC_NONE = 0;
constexpr int TACTIC_PITCH = 17;
constexpr int TACTIC_PITCH_AROUND = 18;
constexpr int TACTIC_INTENTIONAL_WALK = 19;
constexpr int TACTIC_SWING_AWAY = 21;
constexpr int TACTIC_BUNT = 22;
constexpr int TACTIC_HIT_AND_RUN = 23;
constexpr int TACTIC_STEAL_SECOND = 25;
constexpr int TACTIC_STEAL_THIRD = 26;
constexpr int TACTIC_SQUEEZE = 27;
constexpr int TACTIC_DOUBLE_STEAL = 28;
constexpr int TACTIC_INFIELD_IN = 30;
constexpr int TACTIC_OUTFIELD_IN = 31;
constexpr int TACTIC_GUARD_LINES = 33;
constexpr int TACTIC_HOLD_RUNNER = 34;
constexpr int TACTIC_CORNERS_IN = 35;
constexpr int TACTIC_NORMAL_DEFENSE = 36;
constexpr int TACTIC_BACK = 38;
constexpr int TACTIC_PITCH_OUT = 40;
constexpr int TACTIC_BUNT_FOR_HIT = 41;

// In-game player statuses (CPlayer::GameStatus), under the game's names.
constexpr int GAME_STATUS_AVAILABLE = GAMESTATUS_AVAILABLE;
constexpr int GAME_STATUS_IN_LINEUP = GAMESTATUS_IN_GAME;
constexpr int GAME_STATUS_REMOVED = GAMESTATUS_REMOVED;
constexpr int GAME_STATUS_EJECTED = GAMESTATUS_EJECTED;
constexpr int GAME_STATUS_TIRED = GAMESTATUS_TIRED;
constexpr int GAME_STATUS_INJURED = GAMESTATUS_INJURED;
constexpr int GAME_STATUS_DAY_TO_DAY = GAMESTATUS_DAY_TO_DAY;

// Lineup position codes are the player's position codes (POS_PITCHER ..
// POS_PINCH_RUNNER); 0 marks a spot whose position another spot took over.
constexpr int POS_NONE = 0;
constexpr int POS_DH = POS_DESIGNATED_HITTER;

// Relief roles of the computer manager.
constexpr int RELIEF_MOPUP = 0;
constexpr int RELIEF_MIDDLE = 1;
constexpr int RELIEF_SETUP = 2;
constexpr int RELIEF_CLOSER = 3;

// The line score keeps innings 1..79; later innings are booked on the last row.
constexpr int MAX_LINE_SCORE_INNINGS = 80;
