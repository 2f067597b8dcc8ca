// The outcomes of an imported game (the injury of the game, the collapse of
// ratings a season-ending one may bring, the game status) are taken only as
// the engine's own code gives them for some draw: a real exported game,
// edited one forgery a row, is refused naming the player and the field with
// every league file as it was; outcomes the engine does give (its own
// collapse, an injury at its type's most days, a tired reliever) import.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/GameConstants.h"
#include "game/InGameInjuries.h"
#include "platform/Random.h"
#include "players/Development.h"
#include "players/DevelopmentProfile.h"
#include "players/RatingSteps.h"
#include "season/gameimport/GameImportFixture.h"

namespace {

using namespace gameimport;

// Whether the file's player gained a putout in the field at a position
// other than pitcher: one a catch could hurt.
bool PutOutInField(const PlayerRecord& filed) {
    const PlayerRecord& league = g_Players[filed.PlayerId - 1]->Body();
    for (int pos = POS_CATCHER; pos <= POS_RIGHT_FIELD; ++pos)
        if (filed.FieldingByPosition[pos].Putouts != league.FieldingByPosition[pos].Putouts) return true;
    return false;
}

// A batter of the file who batted and made a putout in the field, fit
// before the game: the away side's first, or the home side's most valuable.
SFilePlayer FitBatter(SGameResultFile& f, bool bestOfHome = false) {
    SExportedTeam& side = bestOfHome ? f.Home : f.Away;
    std::size_t chosen = side.Lines.size();
    for (std::size_t i = 0; i < side.Lines.size(); ++i) {
        const PlayerRecord& b = side.Players[i];
        if (side.Lines[i].Batting.PlateAppearances == 0 || b.InjuryDays != 0 || b.IsPitcher || !PutOutInField(b))
            continue;
        if (chosen == side.Lines.size() || (bestOfHome && b.Value > side.Players[chosen].Value)) chosen = i;
        if (!bestOfHome) break;
    }
    if (chosen == side.Lines.size()) throw std::runtime_error("no fit batter in the file");
    return {side.Players[chosen], side.Lines[chosen]};
}

// The game's starting pitcher of a side who pitched, fit before the game,
// with a duration as a starter of 3 or more.
SFilePlayer StarterOf(SGameResultFile& f) {
    return FindPlayer(f, [&](const CExportedGameLine& l) {
        const CPlayer& own = *g_Players[l.PlayerId - 1];
        return l.Pitching.GamesStarted > 0 && own.InjuryDays == 0 && own.DurationAsStarter >= 3;
    });
}

int TeamOf(const SGameResultFile& f, const PlayerRecord& body) {
    const bool home = &body >= f.Home.Players.data() && &body < f.Home.Players.data() + f.Home.Players.size();
    return (home ? f.Home : f.Away).Team.TeamNumber;
}

// A type of the table for the play type whose longest injury is the days.
const CInjuryType* TypeEndingAt(int playType, int days) {
    for (int n = 1; n <= g_InjuryTypes.GetSize(); ++n)
        if (const CInjuryType* t = FindInjuryType(n); t && t->FollowsCause(playType + 1) && t->MaxDays == days)
            return t;
    throw std::runtime_error("no type ends there");
}

// Each draw by the n of its RandomInt(n).
class CDrawsByRange : public plat::IDrawSource {
public:
    explicit CDrawsByRange(std::function<int(int)> draw) : draw_(std::move(draw)) {}
    int Draw(int range) override { return draw_(range); }

private:
    std::function<int(int)> draw_;
};
std::function<int(int)> Always(int draw) {
    return [draw](int) { return draw; };
}
// The coins down (every talent falls), each RandomInt(3) at its highest
// (the strikeouts' largest step): a deep collapse.
int DeepCollapse(int range) { return range == 3 ? plat::kRandomMax : 0; }

// The file's batter collapsed by the engine: out for the season in the game,
// his record as CollapsePlayerRatings leaves it with every draw at `draw`,
// and `morePasses` passes over his rate lines beyond the collapse's ten.
void CollapseInFile(SGameResultFile& f, SFilePlayer p, const std::function<int(int)>& draw, int morePasses = 0,
                    int days = kInjuryOutForSeason) {
    InjureInFile(p, p.Body.IsPitcher ? INJURY_PITCHING : INJURY_MAKING_CATCH, days);
    CPlayer player = *g_Players[p.Line.PlayerId - 1];
    CTeam scratch;
    {
        CDrawsByRange draws(draw);
        const plat::ScopedDrawSource source(draws);
        if (morePasses == 0) {
            CollapsePlayerRatings(player, scratch);
        } else {
            // Its steps, the passes over the rate lines (before the overall
            // rates are computed anew) more than ten.
            CollapseTalents(player, scratch);
            for (int pass = 0; pass < kCollapsePasses + morePasses; ++pass)
                for (int g = 1; g <= kRatingGroupCount; ++g)
                    if (CanLowerRatingGroup(player, g))
                    (player.IsPitcher ? LowerPitcherRatings : LowerBatterRatings)(g, 1, player, scratch);
        }
    }
    const CPlayer& before = *g_Players[p.Line.PlayerId - 1];
    if (std::memcmp(&player.BattingRatesVsLeft, &before.BattingRatesVsLeft, sizeof player.BattingRatesVsLeft) == 0 &&
        std::memcmp(&player.PitchingRatesVsLeft, &before.PitchingRatesVsLeft, sizeof player.PitchingRatesVsLeft) == 0)
        throw std::runtime_error("the collapse moved no rate");
    CopyRatingsSpans(p.Body, AsExported(player, TeamOf(f, p.Body)));
}

// The batter's true talent set and everything shown from it recomputed.
void TalentInFile(SGameResultFile& f, SFilePlayer p, const std::function<void(std::uint8_t (&)[6])>& set) {
    InjureInFile(p, INJURY_MAKING_CATCH, kInjuryOutForSeason);
    CPlayer player = *g_Players[p.Line.PlayerId - 1];
    set(player.TrueBattingTalent);
    CopyRatingsSpans(p.Body, AsExported(player, TeamOf(f, p.Body)));
}

struct SOutcomeCase {
    const char* Name;
    // Forges the file (and the league's player before the game, when it
    // must); returns the player it names.
    std::function<int(SGameResultFile&)> Forge;
    const char* Field;  // "" for an outcome the engine gives: the file imports
};

class GameImportOutcomes : public GameImportTest {
protected:
    // The cases on today's first game, or on the first of today's games
    // whose file `wanted` finds fit.
    void Check(const std::vector<SOutcomeCase>& cases,
               const std::function<bool(SGameResultFile&)>& wanted = nullptr) {
        SPlayedGame played;
        SGameResultFile honest;
        for (const int slot : GameSlotsOfToday()) {
            played = PlaySlot(slot);
            Rewind();
            ASSERT_GT(played.Id, 0);
            ASSERT_TRUE(ParseGameResultFile(played.File, honest));
            if (!wanted || wanted(honest)) break;
            played = SPlayedGame{};
        }
        ASSERT_GT(played.Id, 0) << "no game of today fits";
        const auto leagueFiles = [&] {
            auto files = LeagueFiles();
            files.erase(GameResultFilePath(played.Id));
            return files;
        };
        WriteFile(played.Id, played.File);
        const auto files = leagueFiles();
        for (const SOutcomeCase& c : cases) {
            SGameResultFile file = honest;
            int id = 0;
            try {
                id = c.Forge(file);
            } catch (const std::exception& e) {
                ADD_FAILURE() << c.Name << ": " << e.what();
                continue;
            }
            WriteFile(played.Id, FileBytes(file));
            view_.notices.clear();
            const bool taken = ImportGameResult(played.Id, g_League.CurrentDay, false, view_);
            const std::string notice = view_.notices.empty() ? "" : view_.notices.back();
            if (*c.Field == '\0') {
                EXPECT_TRUE(taken) << c.Name << ": " << notice;
                if (taken) {
                    const PlayerRecord& now = g_Players[id - 1]->Body();
                    const PlayerRecord& filed = FindPlayer(file, [id](const CExportedGameLine& l) {
                                                    return l.PlayerId == id;
                                                }).Body;
                    EXPECT_EQ(std::memcmp(&now, &filed, sizeof now), 0) << c.Name << ": the league takes the file's";
                }
                Rewind();
                WriteFile(played.Id, played.File);
                continue;
            }
            EXPECT_FALSE(taken) << c.Name;
            // Named: the player, then the field ("other <field> than the
            // game", or a record damaged there).
            const std::string player = "player " + std::to_string(id);
            const std::size_t at = notice.find(player);
            EXPECT_NE(at, std::string::npos) << c.Name << ": " << notice;
            const bool field = at != std::string::npos &&
                               (notice.find(std::string(" other ") + c.Field + " than the game", at) != std::string::npos ||
                                notice.find(std::string("damaged: ") + c.Field, at) != std::string::npos);
            EXPECT_TRUE(field) << c.Name << ": " << notice;
            EXPECT_TRUE(leagueFiles() == files) << c.Name;
            // The league's player as he was, for a case that set him.
            Rewind();
            WriteFile(played.Id, played.File);
        }
    }
};

TEST_F(GameImportOutcomes, OutcomesNoDrawGivesAreRefusedByName) {
    if (!Loaded()) return;
    const auto hurt = [](int days, bool dayToDay, const std::function<void(PlayerRecord&)>& edit) {
        return [=](SGameResultFile& f) {
            SFilePlayer p = FitBatter(f);
            InjureInFile(p, INJURY_MAKING_CATCH, days, dayToDay);
            edit(p.Body);
            return p.Line.PlayerId;
        };
    };
    const std::vector<SOutcomeCase> cases = {
        {"an injury to a player who took no part",
         [](SGameResultFile& f) {
             SFilePlayer p = Unhurt(f);
             InjureInFile(p, INJURY_MAKING_CATCH, kInjuryOutForSeason);
             return p.Line.PlayerId;
         },
         "injury days"},
        {"a pitcher's injury to one who did not pitch",
         [](SGameResultFile& f) {
             SFilePlayer p = FitBatter(f);
             InjureInFile(p, INJURY_LINE_DRIVE, 5);
             return p.Line.PlayerId;
         },
         "injury days"},
        {"an effectiveness loss of -300", hurt(5, true, [](PlayerRecord& b) { b.EffectivenessLoss = -300; }),
         "effectiveness loss"},
        {"the type's loss and one more",
         hurt(5, true, [](PlayerRecord& b) { b.EffectivenessLoss = static_cast<std::int16_t>(b.EffectivenessLoss + 1); }),
         "effectiveness loss"},
        {"8 days of a type of 1 to 7",
         [](SGameResultFile& f) {
             SFilePlayer p = FitBatter(f);
             InjureInFile(p, INJURY_MAKING_CATCH, 7);
             p.Body.InjuryType = static_cast<std::int16_t>(TypeEndingAt(INJURY_MAKING_CATCH, 7)->Number);
             p.Body.InjuryDays = 8;
             return p.Line.PlayerId;
         },
         "injury type"},
        {"253 days", hurt(255, false, [](PlayerRecord& b) { b.InjuryDays = 253; }), "injury days"},
        {"an injury type of 30,000", hurt(5, false, [](PlayerRecord& b) { b.InjuryType = 30000; }), "injury type"},
        {"-7 injury days", hurt(5, false, [](PlayerRecord& b) { b.InjuryDays = -7; }), "injury days"},
        {"every talent grade 1",
         [](SGameResultFile& f) {
             SFilePlayer p = FitBatter(f, true);
             TalentInFile(f, p, [](std::uint8_t(&t)[6]) { std::fill(std::begin(t), std::end(t), std::uint8_t{1}); });
             return p.Line.PlayerId;
         },
         "shown batting talent"},
        {"the doubles grade lowered one step",
         [](SGameResultFile& f) {
             SFilePlayer p = FitBatter(f, true);
             TalentInFile(f, p, [](std::uint8_t(&t)[6]) { --t[TalentIndex(RATING_GROUP_DOUBLES)]; });
             return p.Line.PlayerId;
         },
         "shown batting talent"},
        {"a talent grade of 0",
         [](SGameResultFile& f) {
             SFilePlayer p = FitBatter(f, true);
             TalentInFile(f, p, [](std::uint8_t(&t)[6]) { t[TalentIndex(RATING_GROUP_HITS)] = 0; });
             return p.Line.PlayerId;
         },
         "batting talent"},
        {"a collapse one pass past its reach",
         [](SGameResultFile& f) {
             SFilePlayer p = FitBatter(f, true);
             CollapseInFile(f, p, DeepCollapse, 1);
             return p.Line.PlayerId;
         },
         "batting ratings"},
        {"a pitcher's duration two steps lower in his collapse",
         [](SGameResultFile& f) {
             SFilePlayer p = StarterOf(f);
             CollapseInFile(f, p, Always(0));
             p.Body.DurationAsStarter = static_cast<std::uint8_t>(g_Players[p.Line.PlayerId - 1]->DurationAsStarter - 2);
             return p.Line.PlayerId;
         },
         "pitching durations"},
        {"a batter tired",
         [](SGameResultFile& f) {
             SFilePlayer p = FitBatter(f);
             p.Body.GameStatus = GAMESTATUS_TIRED;
             return p.Line.PlayerId;
         },
         "game status"},
    };
    Check(cases);
}

TEST_F(GameImportOutcomes, OutcomesTheEngineGivesAreTaken) {
    if (!Loaded()) return;
    const std::vector<SOutcomeCase> cases = {
        {"the engine's own collapse, every draw at its lowest",
         [](SGameResultFile& f) {
             SFilePlayer p = FitBatter(f, true);
             CollapseInFile(f, p, Always(0));
             return p.Line.PlayerId;
         },
         ""},
        {"the engine's own deep collapse",
         [](SGameResultFile& f) {
             SFilePlayer p = FitBatter(f, true);
             CollapseInFile(f, p, DeepCollapse);
             return p.Line.PlayerId;
         },
         ""},
        {"the engine's own collapse of a starting pitcher, his duration one lower",
         [](SGameResultFile& f) {
             SFilePlayer p = StarterOf(f);
             CollapseInFile(f, p, Always(0));
             if (p.Body.DurationAsStarter + 1 != g_Players[p.Line.PlayerId - 1]->DurationAsStarter)
                 throw std::runtime_error("the duration did not fall");
             return p.Line.PlayerId;
         },
         ""},
        {"the engine's own collapse, every draw in the middle",
         [](SGameResultFile& f) {
             SFilePlayer p = FitBatter(f, true);
             CollapseInFile(f, p, Always(plat::kRandomMax / 2));
             return p.Line.PlayerId;
         },
         ""},
        {"an injury at its type's most days",
         [](SGameResultFile& f) {
             SFilePlayer p = FitBatter(f);
             InjureInFile(p, INJURY_MAKING_CATCH, 7, true);
             p.Body.InjuryType = static_cast<std::int16_t>(TypeEndingAt(INJURY_MAKING_CATCH, 7)->Number);
             p.Body.EffectivenessLoss =
                 static_cast<std::int16_t>(TypeEndingAt(INJURY_MAKING_CATCH, 7)->PlayingHurtLoss);
             return p.Line.PlayerId;
         },
         ""},
        {"a tired reliever who pitched",
         [](SGameResultFile& f) {
             SFilePlayer p = FindPlayer(f, [](const CExportedGameLine& l) {
                 return l.Pitching.BattersFaced > 0 && l.Pitching.GamesStarted == 0;
             });
             p.Body.GameStatus = GAMESTATUS_TIRED;
             return p.Line.PlayerId;
         },
         ""},
        {"a reliever tired before the game who pitched and is tired",
         [](SGameResultFile& f) {
             SFilePlayer p = FindPlayer(f, [](const CExportedGameLine& l) {
                 return l.Pitching.BattersFaced > 0 && l.Pitching.GamesStarted == 0;
             });
             g_Players[p.Line.PlayerId - 1]->GameStatus = GAMESTATUS_TIRED;
             p.Body.GameStatus = GAMESTATUS_TIRED;
             return p.Line.PlayerId;
         },
         ""},
    };
    Check(cases);
}

// ---- An injury struck outside the part its play strikes ----

// What the file's player's lines show of his part (the game line, and his
// fielding lines' change from the league's).
struct SShownPart {
    bool Batted = false, Fielded = false, PutOut = false, Caught = false, Started = false;
};
SShownPart ShownPart(const PlayerRecord& filed, const CExportedGameLine& line) {
    const PlayerRecord& league = g_Players[filed.PlayerId - 1]->Body();
    SShownPart shown;
    shown.Batted = line.Batting.PlateAppearances > 0;
    shown.PutOut = PutOutInField(filed);
    shown.Started = filed.SeasonBatting.GamesStarted != league.SeasonBatting.GamesStarted;
    for (int pos = POS_PITCHER; pos <= POS_RIGHT_FIELD; ++pos) {
        const FieldingLine& a = league.FieldingByPosition[pos];
        const FieldingLine& b = filed.FieldingByPosition[pos];
        if (std::memcmp(&a, &b, sizeof a) == 0) continue;
        shown.Fielded = true;
        if (a.GamesStarted != b.GamesStarted) shown.Started = true;
        if (pos == POS_CATCHER) shown.Caught = true;
    }
    return shown;
}

// The first player of the file, fit before the game, whose part fits.
SFilePlayer FitWhere(SGameResultFile& f, bool pitcher,
                     const std::function<bool(const SShownPart&, const CExportedGameLine&)>& fits) {
    for (SExportedTeam* side : {&f.Away, &f.Home})
        for (std::size_t i = 0; i < side->Lines.size(); ++i) {
            const PlayerRecord& b = side->Players[i];
            if (b.PlayerId == 0 || b.InjuryDays != 0 || (b.IsPitcher != 0) != pitcher) continue;
            if (fits(ShownPart(b, side->Lines[i]), side->Lines[i])) return {side->Players[i], side->Lines[i]};
        }
    throw std::runtime_error("no such player in the file");
}

using FitsPart = std::function<bool(const SShownPart&, const CExportedGameLine&)>;

// The player who fits hurt on the play type for the days.
std::function<int(SGameResultFile&)> HurtWhere(bool pitcher, FitsPart fits, int playType, int days) {
    return [=](SGameResultFile& f) {
        SFilePlayer p = FitWhere(f, pitcher, fits);
        InjureInFile(p, playType, days);
        return p.Line.PlayerId;
    };
}

TEST_F(GameImportOutcomes, AnInjuryOutsideThePartItsPlayStrikesIsRefusedByName) {
    if (!Loaded()) return;
    const FitsPart neverFielded = [](const SShownPart& s, const CExportedGameLine&) { return s.Batted && !s.Fielded; };
    const FitsPart noHitAllowed = [](const SShownPart&, const CExportedGameLine& l) {
        return l.Pitching.BattersFaced > 0 && l.Pitching.Hits == 0;
    };
    const FitsPart fieldedNotCatching = [](const SShownPart& s, const CExportedGameLine&) {
        return s.PutOut && !s.Caught;
    };
    const FitsPart batted = [](const SShownPart& s, const CExportedGameLine&) { return s.Batted; };
    const std::vector<SOutcomeCase> cases = {
        {"a catch injury to a batter who never took the field", HurtWhere(false, neverFielded, INJURY_MAKING_CATCH, 5),
         "injury days"},
        {"a line drive at a pitcher who allowed no hit", HurtWhere(true, noHitAllowed, INJURY_LINE_DRIVE, 5),
         "injury days"},
        {"a collision at home for a fielder who is not the catcher",
         HurtWhere(false, fieldedNotCatching, INJURY_HOME_COLLISION, 5), "injury days"},
        {"a stealing injury", HurtWhere(false, batted, INJURY_STEALING, 5), "injury days"},
        {"ratings collapsed after an injury of 20 days",
         [](SGameResultFile& f) {
             SFilePlayer p = FitBatter(f, true);
             CollapseInFile(f, p, Always(0), 0, 20);
             return p.Line.PlayerId;
         },
         "shown batting talent"},
    };
    Check(cases);
}

// The line drive back at the pitcher is rolled on an infield single alone:
// a pitcher whose every hit allowed went for extra bases was never at risk.
bool SinglesAllowed(const CExportedGameLine& l) {
    return l.Pitching.Hits > l.Pitching.Doubles + l.Pitching.Triples + l.Pitching.HomeRuns;
}
bool OnlyExtraBaseHitsAllowed(const SShownPart&, const CExportedGameLine& l) {
    return l.Pitching.Hits > 0 && !SinglesAllowed(l);
}
bool ASingleAllowed(const SShownPart&, const CExportedGameLine& l) { return SinglesAllowed(l); }

TEST_F(GameImportOutcomes, ALineDriveAtAPitcherIsTakenOnlyWhereHeAllowedASingle) {
    if (!Loaded()) return;
    const std::vector<SOutcomeCase> cases = {
        {"a line drive at a pitcher whose every hit allowed went for extra bases",
         HurtWhere(true, OnlyExtraBaseHitsAllowed, INJURY_LINE_DRIVE, 5), "injury days"},
        {"a line drive at a pitcher who allowed a single",
         [](SGameResultFile& f) {
             SFilePlayer p = FitWhere(f, true, ASingleAllowed);
             // Day-to-day where the type has a loss, as the engine leaves
             // an injury of five days.
             InjureInFile(p, INJURY_LINE_DRIVE, 5, true);
             return p.Line.PlayerId;
         },
         ""},
    };
    // The first of today's games with a pitcher of each.
    Check(cases, [](SGameResultFile& f) {
        try {
            FitWhere(f, true, OnlyExtraBaseHitsAllowed);
            FitWhere(f, true, ASingleAllowed);
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    });
}

// A defensive substitute: he came into the field without a plate
// appearance, so he never ran the bases.
bool DefensiveSubstitute(const SShownPart& s, const CExportedGameLine&) {
    return s.Fielded && !s.Started && !s.Batted;
}

TEST_F(GameImportOutcomes, ARunningInjuryToADefensiveSubstituteIsRefusedByName) {
    if (!Loaded()) return;
    const std::vector<SOutcomeCase> cases = {
        {"a running injury to a defensive substitute without a plate appearance",
         HurtWhere(false, DefensiveSubstitute, INJURY_RUNNING_BASES, 5), "injury days"},
    };
    // Today's first game has none: the first of today's games that has one.
    Check(cases, [](SGameResultFile& f) {
        try {
            FitWhere(f, false, DefensiveSubstitute);
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    });
}

// ---- In the postseason, which books no fielding lines ----

class GameImportPostseasonOutcomes : public GameImportOutcomes {
protected:
    // The league on the first day of its postseason: the regular season's
    // remaining games dropped.
    void SetUp() override {
        GameImportOutcomes::SetUp();
        if (!Loaded()) return;
        ASSERT_NO_FATAL_FAILURE(PlayOnToThePostseason());
        ASSERT_TRUE(CommitLeague());
        KeepAsRewindPoint();
    }
};

// A batter of the file the game ends at the position, fit and not playing
// hurt before the game.
std::function<int(SGameResultFile&)> PostseasonHurtAt(const std::function<bool(int)>& endsAt, int days,
                                                      bool dayToDay = false) {
    return [=](SGameResultFile& f) {
        SFilePlayer p = FindPlayer(f, [&](const CExportedGameLine& l) {
            const CPlayer& own = *g_Players[l.PlayerId - 1];
            const PlayerRecord* filed = nullptr;
            for (const SExportedTeam* side : {&f.Away, &f.Home})
                for (std::size_t i = 0; i < side->Lines.size(); ++i)
                    if (side->Lines[i].PlayerId == l.PlayerId) filed = &side->Players[i];
            return filed && l.Batting.PlateAppearances > 0 && !own.IsPitcher && own.InjuryDays == 0 &&
                   own.PlayingHurt == 0 && endsAt(filed->GamePosition);
        });
        InjureInFile(p, INJURY_MAKING_CATCH, days, dayToDay);
        if (dayToDay) {
            const CInjuryType* type = TypeEndingAt(INJURY_MAKING_CATCH, days);
            p.Body.InjuryType = static_cast<std::int16_t>(type->Number);
            p.Body.PlayingHurt = 1;
            p.Body.EffectivenessLoss = static_cast<std::int16_t>(type->PlayingHurtLoss);
            p.Body.GameStatus = GAMESTATUS_DAY_TO_DAY;
        }
        return p.Line.PlayerId;
    };
}

bool OffTheField(int position) {
    return position == POS_DH || position == POS_PINCH_HITTER || position == POS_PINCH_RUNNER;
}
bool InTheField(int position) { return position >= POS_CATCHER && position <= POS_RIGHT_FIELD; }

// A player the postseason game ends at designated hitter, pinch hitter or
// runner never took the field: an injury not playing hurt took him out
// where it struck him.
TEST_F(GameImportPostseasonOutcomes, ACatchInjuryToOneWhoEndedOffTheFieldIsRefusedByName) {
    if (!Loaded()) return;
    const std::vector<SOutcomeCase> cases = {
        {"a postseason catch injury to a designated or pinch hitter", PostseasonHurtAt(OffTheField, 20),
         "injury days"},
    };
    Check(cases);
}

// A fielder's catch injury is the engine's; so, in the file's favour, is
// one playing hurt who ends off the field (hurt in the field, he may have
// come back to bat).
TEST_F(GameImportPostseasonOutcomes, ACatchInjuryToAFielderOrOnePlayingHurtIsTaken) {
    if (!Loaded()) return;
    const std::vector<SOutcomeCase> cases = {
        {"a postseason fielder's catch injury", PostseasonHurtAt(InTheField, 20), ""},
        {"a postseason catch injury playing hurt to a designated or pinch hitter",
         PostseasonHurtAt(OffTheField, 7, true), ""},
    };
    Check(cases);
}

TEST_F(GameImportOutcomes, AnInjuryInsideThePartItsPlayStrikesIsTaken) {
    if (!Loaded()) return;
    const FitsPart caught = [](const SShownPart& s, const CExportedGameLine&) { return s.Caught; };
    const FitsPart pitched = [](const SShownPart&, const CExportedGameLine& l) { return l.Pitching.BattersFaced > 0; };
    const FitsPart putOut = [](const SShownPart& s, const CExportedGameLine&) { return s.PutOut; };
    const std::vector<SOutcomeCase> cases = {
        {"a catcher's collision at home", HurtWhere(false, caught, INJURY_HOME_COLLISION, 20), ""},
        {"a pitcher's injury pitching", HurtWhere(true, pitched, INJURY_PITCHING, 20), ""},
        {"a fielder's injury making a catch", HurtWhere(false, putOut, INJURY_MAKING_CATCH, 20), ""},
    };
    Check(cases);
}

} // namespace
