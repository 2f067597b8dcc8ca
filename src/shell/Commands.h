/*
 * Command codes shared by the main menu, the main screen and the team menu. Codes from 2000 to
 * 2999 are what screens such as the schedule editor hand back to the main loop, while small codes
 * are actions of the main screen. Some ranges are a base plus an offset.
 */
#pragma once
// The command codes of the main menu, the main screen and the team menu,
// which the main loop carries out.
#include "display/Input.h"
#include "records/League.h"

constexpr int CMD_NEXT_YEAR = 1;
constexpr int CMD_RESET_SEASON = 3;
// A standings view is picked as 100 plus its view number, so 100 to 103.
constexpr int CMD_STANDINGS_VIEW_BASE = 100;  // + view 0..3
constexpr int CMD_OPEN_LEAGUE = 2001;
constexpr int CMD_SAVE_LEAGUE = 2002;
constexpr int CMD_NEW_LEAGUE = 2003;
constexpr int CMD_EXHIBITION_GAME = 2004;
constexpr int CMD_IMPORT_LEAGUE = 2005;
constexpr int CMD_SCHEDULE = 2011;
constexpr int CMD_LEAGUE_LEADERS = 2012;
constexpr int CMD_HISTORY = 2014;
constexpr int CMD_HALL_OF_FAME = 2015;
constexpr int CMD_LEAGUE_SETUP = 2016;
constexpr int CMD_NEWS = 2017;
constexpr int CMD_PERSONNEL = 2018;
constexpr int CMD_RECORD_BOOKS = 2019;
constexpr int CMD_INITIAL_DRAFT = 2020;
constexpr int CMD_FREE_AGENTS = 2021;
constexpr int CMD_PLAYER_TRADE = 2022;
constexpr int CMD_COACHES_SCOUTS = 2023;
constexpr int CMD_HTML_EXPORT = 2024;
constexpr int CMD_SPRING_TRAINING = 2025;

// The team's own menu, while its pages are open.
constexpr int CMD_TEAM_OVERVIEW = 2120;
constexpr int CMD_TEAM_PITCHING_STAFF = 2121;
constexpr int CMD_TEAM_LINEUPS = 2122;
constexpr int CMD_TEAM_DEPTH_CHARTS = 2123;
constexpr int CMD_TEAM_TRANSACTIONS = 2124;
constexpr int CMD_TEAM_FRONT_OFFICE = 2125;
constexpr int CMD_TEAM_SCHEDULE = 2126;
constexpr int CMD_TEAM_SETUP = 2127;
constexpr int CMD_TEAM_NEWS = 2128;
constexpr int CMD_TEAM_COACHES = 2129;
constexpr int CMD_TEAM_PAGE_LAST = 2130;

// Picking a team is 2200 plus its number, so team 7 is 2207.
constexpr int CMD_PICK_TEAM_BASE = 2200;  // + team number 1..99
constexpr int CMD_PICK_TEAM_LAST = 2299;

// Ties the team page codes to the hand-off values. A code handed on by a simulation run therefore
// opens the matching page unchanged.
static_assert(CMD_TEAM_TRANSACTIONS == kHandOffTeamRoster && CMD_TEAM_OVERVIEW == kHandOffTeamOverview,
              "a simulation run hands on the main loop's own team page commands");
