// A manager's copy of the league lives its own days: what they decide stays
// the league's own. A real exported game, edited as another copy's own days
// would have left it (an award, development, rest, contracts, money, an
// injury healing or struck in a farm game, the game status, a roster move
// within the organisation, the standings places), imports and leaves the
// league exactly as the untouched file does. A copy that booked other games
// for a team or a player of the game, or that moved a player of the game to
// or from a team, is out of step: the game is refused with a notice that
// says so, and every league file stays as it was. The league draws its own
// collapse for a season-ending injury of the game when the copy holds other
// ratings than the league.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "game/GameConstants.h"
#include "season/gameimport/GameImportFixture.h"
#include "season/gameimport/ImportedOutcomes.h"

namespace {

using namespace gameimport;

PlayerRecord& Own(int id) { return g_Players[id - 1]->Body(); }

// A player of the file who sat the game out, a pitcher or not.
SFilePlayer Idle(SGameResultFile& f, bool pitcher) {
    return FindPlayer(f, [pitcher](const CExportedGameLine& l) {
        return EmptyLine(l) && l.PlayerId > 0 && Own(l.PlayerId).InjuryDays == 0 &&
               (Own(l.PlayerId).IsPitcher != 0) == pitcher;
    });
}

// What a copy's own days left in the file (Forge); a change of the league
// before the import (League); and an outcome of the game both the forged
// file and the one it is held against show (Game).
struct SOwnDaysCase {
    const char* Name;
    std::function<void(SGameResultFile&)> Forge;
    std::function<void(SGameResultFile&)> League = nullptr;
    std::function<void(SGameResultFile&)> Game = nullptr;
};

class GameImportOwnDays : public PlayedGameImportTest {
protected:
    // Imports the file with the import's draws seeded alike; the notices
    // it showed.
    bool Import(const SGameResultFile& file) {
        WriteFile(played_.Id, FileBytes(file));
        view_.notices.clear();
        plat::SeedRandom(77u);
        return ImportGameResult(played_.Id, g_League.CurrentDay, false, view_);
    }
    std::string LastNotice() const { return view_.notices.empty() ? "" : view_.notices.back(); }

};

TEST_F(GameImportOwnDays, WhatACopysOwnDaysDecideStaysTheLeaguesOwn) {
    if (!Loaded()) return;
    const std::vector<SOwnDaysCase> cases = {
        {"an award of the week and of the month for an idle player",
         [](SGameResultFile& f) {
             PlayerRecord& body = Idle(f, false).Body;
             for (int award = AWARD_PITCHER_OF_MONTH; award <= AWARD_OF_THE_YEAR; ++award) AddTo(body.Awards[award], 1);
         }},
        {"the ratings and values of a batter, developed otherwise",
         [](SGameResultFile& f) {
             PlayerRecord& body = Batter(f).Body;
             body.BattingRatings[0] ^= 1;
             AddTo(body.BattingRatesVsLeft.Hits, 3);
             body.Value = 9999;
         }},
        {"the regular flag", [](SGameResultFile& f) { Batter(f).Body.IsRegular ^= 1; }},
        {"the pitches of past days of the other side's pitchers",
         [](SGameResultFile& f) {
             for (PlayerRecord& body : f.Home.Players)
                 if (body.IsPitcher) std::fill(std::begin(body.PitchesLast5Days), std::end(body.PitchesLast5Days), 150);
         }},
        {"a contract", [](SGameResultFile& f) { AddTo(Batter(f).Body.Contract.Salary, 1000); }},
        {"a past season", [](SGameResultFile& f) { AddTo(Batter(f).Body.BattingHistory[0].Hits, 1); }},
        {"a fielding line's unused byte",
         [](SGameResultFile& f) { Batter(f).Body.FieldingByPosition[POS_SHORTSTOP].Unused35[0] ^= 1; }},
        {"the cash and the salaries booked from the copy's contracts",
         [](SGameResultFile& f) {
             f.Home.Team.Cash += 1;
             f.Away.Team.PlayerExpenses = LeagueTeam(f.Away).PlayerExpenses;
         }},
        {"the standings places",
         [](SGameResultFile& f) {
             f.Home.Team.DivisionPosition = 5;
             f.Home.Team.GamesBehind += 3.5;
             f.Home.Team.MagicNumber = 12;
         }},
        {"an idle player out for the season after a farm game",
         [](SGameResultFile& f) {
             PlayerRecord& body = Idle(f, false).Body;
             body.InjuryDays = 255;
             body.InjuryType = 1;
             body.GameStatus = GAMESTATUS_INJURED;
         }},
        {"an idle player healed on the copy, hurt in the league",
         [](SGameResultFile&) {},
         [](SGameResultFile& f) {
             PlayerRecord& own = Own(Idle(f, false).Line.PlayerId);
             own.InjuryDays = 60;
             own.InjuryType = 1;
             own.GameStatus = GAMESTATUS_INJURED;
         }},
        {"an idle pitcher still tired on the copy",
         [](SGameResultFile& f) { Idle(f, true).Body.GameStatus = GAMESTATUS_TIRED; }},
        {"an idle pitcher rested on the copy, tired in the league",
         [](SGameResultFile& f) { Idle(f, true).Body.GameStatus = GAMESTATUS_AVAILABLE; },
         [](SGameResultFile& f) { Own(Idle(f, true).Line.PlayerId).GameStatus = GAMESTATUS_TIRED; }},
        {"the disabled-list days of a batter hurt in the game",
         [](SGameResultFile& f) { Batter(f).Body.DlDaysLeft = 30000; }, nullptr,
         [](SGameResultFile& f) { InjureInFile(Batter(f), INJURY_RUNNING_BASES, 20); }},
        {"a batter still playing hurt on the copy, fit in the league",
         [](SGameResultFile& f) {
             PlayerRecord& body = Batter(f).Body;
             body.InjuryDays = 2;
             body.InjuryType = 1;
             body.PlayingHurt = 1;
             body.EffectivenessLoss = 10;
             body.GameStatus = GAMESTATUS_DAY_TO_DAY;
         }},
        {"a batter the league's own days sent down to the farm",
         [](SGameResultFile&) {},
         [](SGameResultFile& f) {
             const int id = Batter(f).Line.PlayerId;
             CTeamRecord team = LeagueTeam(SideOf(f, id));
             auto* active = std::find(std::begin(team.PlayerSlots) + kActiveSlots.First,
                                      std::begin(team.PlayerSlots) + kActiveSlots.End, id);
             ASSERT_NE(active, std::begin(team.PlayerSlots) + kActiveSlots.End);
             std::swap(*active, team.PlayerSlots[kLevelAAASlots.First]);
             PutBack(team);
         }},
    };
    // What the untouched file gives the league (with the league's own
    // change of a case, if any), and then what the edited one gives.
    const auto honestlyTaken = [&](const SOwnDaysCase& c, SGameResultFile& file) {
        if (c.Game) c.Game(file);
        if (c.League) c.League(file);
        EXPECT_TRUE(Import(file)) << c.Name << ": " << LastNotice();
        auto files = LeagueFilesWithoutTheResult();
        Rewind();
        if (c.League) c.League(file);
        return files;
    };
    SGameResultFile untouched = honest_;
    const auto taken = honestlyTaken(SOwnDaysCase{}, untouched);
    for (const SOwnDaysCase& c : cases) {
        SGameResultFile file = honest_;
        const auto expected = c.League || c.Game ? honestlyTaken(c, file) : taken;
        c.Forge(file);
        EXPECT_TRUE(Import(file)) << c.Name << ": " << LastNotice();
        EXPECT_TRUE(LeagueFilesWithoutTheResult() == expected) << c.Name;
        Rewind();
    }
}

TEST_F(GameImportOwnDays, ACopyOutOfStepIsToldSoAndChangesNothing) {
    if (!Loaded()) return;
    struct SCase {
        const char* Name;
        std::function<void(SGameResultFile&)> Forge;
        std::function<void(SGameResultFile&)> League;
        // The team and the record named, for the file as forged.
        std::function<std::string(SGameResultFile&)> Words;
    };
    const auto batterOf = [](SGameResultFile& f) { return Batter(f).Line.PlayerId; };
    const std::vector<SCase> cases = {
        {"another game booked for a batter",
         [&](SGameResultFile& f) {
             BattingLine& season = Batter(f).Body.SeasonBatting;
             AddTo(season.Games, 1);
             AddTo(season.PlateAppearances, 4);
             AddTo(season.AtBats, 4);
             AddTo(season.Hits, 1);
         },
         nullptr,
         [&](SGameResultFile& f) {
             return OutOfStepWords(SideOf(f, batterOf(f)).Team.TeamNumber, EOutOfStep::PlayerGames, batterOf(f));
         }},
        {"another game booked for a team",
         [](SGameResultFile& f) {
             AddTo(f.Home.Team.GamesPlayed, 1);
             AddTo(f.Home.Team.Losses, 1);
         },
         nullptr, [](SGameResultFile& f) { return OutOfStepWords(f.Home.Team.TeamNumber, EOutOfStep::TeamGames); }},
        {"another game's hit in a team's totals", [](SGameResultFile& f) { AddTo(f.Home.Team.Batting.Hits, 1); },
         nullptr, [](SGameResultFile& f) { return OutOfStepWords(f.Home.Team.TeamNumber, EOutOfStep::TeamGames); }},
        {"another win booked for a team", [](SGameResultFile& f) { AddTo(f.Home.Team.Wins, 1); }, nullptr,
         [](SGameResultFile& f) { return OutOfStepWords(f.Home.Team.TeamNumber, EOutOfStep::TeamGames); }},
        {"another loss booked for a team", [](SGameResultFile& f) { AddTo(f.Away.Team.Losses, 1); }, nullptr,
         [](SGameResultFile& f) { return OutOfStepWords(f.Away.Team.TeamNumber, EOutOfStep::TeamGames); }},
        {"a batter the league traded away",
         [](SGameResultFile&) {},
         [&](SGameResultFile& f) {
             const int id = batterOf(f);
             CTeamRecord team = LeagueTeam(SideOf(f, id));
             std::replace(std::begin(team.PlayerSlots), std::end(team.PlayerSlots), static_cast<std::int16_t>(id),
                          std::int16_t{0});
             PutBack(team);
         },
         [&](SGameResultFile& f) {
             return OutOfStepWords(SideOf(f, batterOf(f)).Team.TeamNumber, EOutOfStep::PlayerNotOnTeam,
                                   batterOf(f));
         }},
        {"a batter the league holds hurt",
         [](SGameResultFile&) {},
         [&](SGameResultFile& f) {
             PlayerRecord& own = Own(batterOf(f));
             own.InjuryDays = 30;
             own.InjuryType = 1;
             own.PlayingHurt = 0;
         },
         [&](SGameResultFile& f) {
             return OutOfStepWords(SideOf(f, batterOf(f)).Team.TeamNumber, EOutOfStep::PlayerHurt, batterOf(f));
         }},
    };
    for (const SCase& c : cases) {
        SGameResultFile file = honest_;
        if (c.League) c.League(file);
        const auto before = LeagueFilesWithoutTheResult();
        c.Forge(file);
        EXPECT_FALSE(Import(file)) << c.Name;
        const std::string notice = LastNotice();
        EXPECT_EQ(notice.rfind("Game " + std::to_string(played_.Id) + " is not imported.|The manager's copy", 0), 0u)
            << c.Name << ": " << notice;
        EXPECT_NE(notice.find(c.Words(file)), std::string::npos) << c.Name << ": " << notice;
        EXPECT_TRUE(notice.ends_with("|He should update his copy and replay the game.")) << c.Name;
        EXPECT_TRUE(LeagueFilesWithoutTheResult() == before) << c.Name;
        Rewind();
    }
}

// Of a player who took no part in the game only what the game's end may
// leave is put back to the league's own: his game status and position. The
// game gives him nothing else, so any other field the file changes refuses
// it: one of his season lines as a copy out of step (it booked another
// game's plays for him), the rest by name.
TEST_F(GameImportOwnDays, AnIdleBatterTakesOnlyHisStatusAndPositionFromTheLeague) {
    if (!Loaded()) return;
    struct SCase {
        const char* Name;
        std::function<void(PlayerRecord&)> Edit;
        // What the "Invalid file !" notice says of him after his number (""
        // when the file is taken), or whether it tells that the copy is out
        // of step over his games.
        const char* Refusal;
        bool OutOfStep = false;
    };
    const std::vector<SCase> cases = {
        {"his game position", [](PlayerRecord& b) { b.GamePosition = b.GamePosition == POS_DH ? POS_CATCHER : POS_DH; },
         ""},
        {"a hit on his season line", [](PlayerRecord& b) { AddTo(b.SeasonBatting.Hits, 1); }, "'s games", true},
        {"a putout at first base", [](PlayerRecord& b) { AddTo(b.FieldingByPosition[POS_FIRST_BASE].Putouts, 1); },
         " other fielding than the game"},
        {"his hitting streak one game on", [](PlayerRecord& b) { AddTo(b.CurrentHittingStreak, 1); },
         " other streaks than the game"},
        {"his most hits in a game raised", [](PlayerRecord& b) { AddTo(b.MostHitsInGame, 1); },
         " other career highs than the game"},
        {"a hit on his line against left-handers", [](PlayerRecord& b) { AddTo(b.BattingVsLeft.Hits, 1); },
         "'s statistics"},
    };
    const auto before = LeagueFilesWithoutTheResult();
    for (const SCase& c : cases) {
        SGameResultFile file = honest_;
        SFilePlayer idle = Idle(file, false);
        const int id = idle.Line.PlayerId;
        const PlayerRecord own = Own(id);
        c.Edit(idle.Body);
        const bool taken = Import(file);
        const std::string notice = LastNotice();
        EXPECT_EQ(taken, *c.Refusal == '\0') << c.Name << ": " << notice;
        if (taken) {
            EXPECT_EQ(Own(id).GamePosition, own.GamePosition) << c.Name;
            Rewind();
            continue;
        }
        const std::string said = "player " + std::to_string(id) + c.Refusal;
        if (c.OutOfStep)
            EXPECT_NE(notice.find(OutOfStepWords(SideOf(file, id).Team.TeamNumber, EOutOfStep::PlayerGames, id)),
                      std::string::npos)
                << c.Name << ": " << notice;
        else
            EXPECT_TRUE(notice.rfind("Invalid file !|" + GameResultFilePath(played_.Id) + ": ", 0) == 0 &&
                        notice.ends_with(said))
                << c.Name << ": " << notice;
        EXPECT_TRUE(LeagueFilesWithoutTheResult() == before) << c.Name;
    }
}

// A season-ending injury of the game may collapse the player's ratings. The
// amounts come from the ratings: a copy whose own days developed its
// players otherwise collapses other ratings than the league's. The league
// takes the collapse and draws its own amounts on its own record; from a
// copy that holds the league's ratings only a collapse the league's ratings
// reach is taken.
TEST_F(GameImportOwnDays, ACollapseOfOtherRatingsIsDrawnOnTheLeaguesOwn) {
    if (!Loaded()) return;
    SGameResultFile file = honest_;
    SFilePlayer hurt = FindPlayer(file, [](const CExportedGameLine& l) {
        return l.Batting.PlateAppearances > 0 && l.InjuredInGame == 0 && Own(l.PlayerId).InjuryDays == 0 &&
               Own(l.PlayerId).IsPitcher == 0;
    });
    const int id = hurt.Line.PlayerId;
    const PlayerRecord own = Own(id);
    InjureInFile(hurt, INJURY_MAKING_CATCH, kInjuryOutForSeason);
    // Ratings no collapse of the league's reaches: every talent grade at 1.
    std::fill(std::begin(hurt.Body.TrueBattingTalent), std::end(hurt.Body.TrueBattingTalent), std::uint8_t{1});
    for (SplitBattingLine* line : {&hurt.Body.BattingRatesVsLeft, &hurt.Body.BattingRatesVsRight}) {
        line->Hits = static_cast<std::uint16_t>(line->Hits / 2);
        line->HomeRuns = 0;
    }
    const auto before = LeagueFilesWithoutTheResult();
    EXPECT_FALSE(Import(file)) << "a copy that holds the league's ratings";
    EXPECT_NE(LastNotice().find("player " + std::to_string(id) + " other"), std::string::npos) << LastNotice();
    EXPECT_TRUE(LeagueFilesWithoutTheResult() == before);

    // Another player of the game developed otherwise on the copy.
    AddTo(FindPlayer(file, [id](const CExportedGameLine& l) { return l.PlayerId > 0 && l.PlayerId != id; })
              .Body.BattingRatesVsRight.Walks,
          2);
    ASSERT_TRUE(Import(file)) << LastNotice();
    const PlayerRecord& taken = Own(id);
    EXPECT_EQ(taken.InjuryDays, kInjuryOutForSeason);
    EXPECT_FALSE(SameRatingFields(taken, hurt.Body)) << "the file's amounts were taken";
    // The engine's collapse of the league's own talent: each grade as it
    // was or one step lower (never the file's grade 1 from far above).
    for (std::size_t g = 0; g < std::size(own.TrueBattingTalent); ++g) {
        EXPECT_LE(taken.TrueBattingTalent[g], own.TrueBattingTalent[g]) << g;
        EXPECT_GE(taken.TrueBattingTalent[g] + 1, own.TrueBattingTalent[g]) << g;
    }
    EXPECT_FALSE(SameRatingFields(taken, own)) << "no collapse drawn";
}

} // namespace

namespace {

// With "Simulate Minors" on each copy plays its own farm games: the league
// plays the game's at the import, as after a game played here, a game at
// each level for both organisations.
TEST_F(GameImportTest, WithTheMinorsOnTheImportPlaysTheGamesFarmGames) {
    if (!Loaded()) return;
    g_League.SimulateMinors = 1;
    ASSERT_TRUE(CommitLeague());
    KeepAsRewindPoint();
    const SPlayedGame played = PlayAndRewind();
    ASSERT_GT(played.Id, 0);
    // The plate appearances of each farm level of both organisations.
    const auto farmAppearances = [&] {
        std::vector<long long> appearances;
        for (const int n : {played.Away, played.Home}) {
            CTeam team;
            team.Load(n);
            for (const CSlotRange level : {kLevelAAASlots, kLevelAASlots, kLevelASlots}) {
                long long sum = 0;
                for (int slot = level.First; slot < level.End; ++slot)
                    if (const int id = team.PlayerSlots[slot]; id > 0)
                        for (const SplitBattingLine& line : g_Players[id - 1]->MinorLeagueBatting)
                            sum += line.PlateAppearances;
                appearances.push_back(sum);
            }
        }
        return appearances;
    };
    const std::vector<long long> before = farmAppearances();
    WriteFile(played.Id, played.File);
    ASSERT_TRUE(ImportGameResult(played.Id, g_League.CurrentDay, false, view_));
    const std::vector<long long> after = farmAppearances();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_GT(after[i], before[i]) << "organisation level " << i;
}

} // namespace
