// The sentences of the scouting report and the generators that choose
// them. Every family is a table: a band of values and its sentence, chosen
// by one picker; adding a band is adding a row. A sentence may name the
// player ("{name}", "{first}"), his position ("{pos}"), a reliever's role
// ("{role}") or one of the league's award names ("{award}").
#include <climits>
#include <cmath>
#include <limits>
#include <span>
#include <string>

#include "players/ScoutingReport.h"
#include "records/Player.h"
#include "records/Random.h"

namespace {

// Open ends for bands: a row running to kTop or from kBottom takes every value beyond its listed
// bound, so the rows that use them catch extremes.
constexpr int kTop = INT_MAX;
constexpr int kBottom = INT_MIN;

// Values Low to High (both included) read the sentence.
struct Band {
    // Both bounds are inclusive; PickBand returns the first row containing the value, so table
    // order settles any overlap and a gap reads no sentence.
    int Low;
    int High;
    // May hold the tokens that Speaker::Say fills.
    const char* Text;
};

// A relief band: passed by a value above the role factor times Base; the
// last row (Base 0) takes everyone left.
struct ReliefBand {
    // Rows run from the highest Base down; a value passes a row when it exceeds factor times Base,
    // so the first row passed is the highest reached.
    int Base;
    // A Base 0 row gives this text whatever the value.
    const char* Text;
};

// Retirement sentences after the full name, by (birth year - birth month) mod 5.
constexpr const char* kRetirement[] = {
    " is clearly past his prime. Retirement seems not far away for him.",
    " should retire soon. He is not a factor anymore.",
    " has his best years behind him. There is probably no way he will regain his old form.",
    " is probably too old to play a quality game of baseball any longer. Look for him to retire soon.",
    " is declining fast, and he will not get younger, of course. He might be thinking about retiring already.",
};

// Young starter, by potential value.
constexpr Band kYoungStarter[] = {
    {381, kTop, "{name} has star written all over him. He will be a no. 1 starter in the future.  He has a great arm and an attitude to match, a real competitor"},
    {371, 380, "{name} is a great talent, he'll be a top starter for many years. He has great instincts and determination."},
    {361, 370, "{name} will be a great starter for many years to come. He has the stuff you expect from a true winner."},
    {351, 360, "{name} is a tremendous talent, and he will probably be the ace of a staff in the future."},
    {341, 350, "{name} has the makings of a front line starter, shows real composure on the mound no matter the situation."},
    {331, 340, "{name} has good stuff, keeps the ball down and hitters guessing."},
    {321, 330, "{name} has all the makings of a solid big league starter."},
    {311, 320, "Looking to fill a hole in your rotation? {name} will do just that. He has good stuff and really puts the heat on batters."},
    {301, 310, "If you need a consistent starter, go with {name}. He knows how to work the strike zone and will eat up some innings as well."},
    {291, 300, "{name} has above average stuff and will do a good job in a big league rotation."},
    {281, 290, "{name} has decent stuff. He will probably never be anything more than a .500 pitcher though."},
    {271, 280, "{name} should be a better than average pitcher, but his inability to throw strikes has hindered him from moving upward."},
    {261, 270, "{name} is still inconsistent and has trouble leaving too many balls out over the plate. He will have some good starts, but not enough to be an effective member of a rotation."},
    {251, 260, "{name} doesn't have a big upside, but he's got enough to stick in the big leagues for awhile. He might even surprise and win a few ballgames"},
    {241, 250, "{name} is only in the big leagues due to the fact that he has been in the right place at the right time.  He only has marginal stuff so don't expect him to be around long."},
    {231, 240, "{name} has gotten as far as he has on heart, he doesn't have alot of ability.  He has managed some decent appearances though"},
    {221, 230, "{name} won't be around for long, he could surprise you - but don't count on it."},
    {211, 220, "{name} is not gonna pitch much at the big league level, he's probably better suited for a career in the minors."},
    {201, 210, "{name} doesn't have the stuff or control to pitch in the bigs."},
    {kBottom, 200, "{name} should not be a big league pitcher. He simply does not have it."},
};

// Young starter with a value above 330, by value.
constexpr Band kStarterReadyNow[] = {
    {451, kTop, "He could be a star in the big leagues now."},
    {401, 450, "He could pitch well at the big league level."},
    {351, 400, "He could fare pretty well against big league hitters right now."},
    {331, 350, "He's already ready to face big league hitters."},
};

// Established starter, by value from 266 up.
constexpr Band kEstablishedStarter[] = {
    {491, kTop, "{name} is really in a class by himself. He put's his team in a position to win every time out. Truly a dominator!"},
    {471, 490, "{name} has outstanding stuff! He dominates hitters and could really contend for the {award} any given year."},
    {461, 470, "{name} is a quality pitcher which any team would like to add to their staff."},
    {446, 460, "{name} makes good pitches and gets hitters out! He could really anchor a pitching staff. A great competitor!"},
    {431, 445, "In the market for a top-notch pitcher? Look no further than {name}, he uses his arm and his head and looks to be a big time winner."},
    {416, 430, "{name} is an exceptional pitcher, often dominant. Really the kind off stuff you'll need for a no. 1 Starter."},
    {401, 415, " {name} does a pretty good job when on the mound. He is capable of putting together some good outings, but he needs to work more on his consistency."},
    {326, 400, "{name} gives his best every time out. He probably won't be a 20 game winner, but he will make a good no. 2 or no. 3 starter."},
    {316, 325, "{name} has average stuff, but isn't overpowering. He's good enough to make most big league rotations and get the job done, just not a stopper."},
    {306, 315, "{name} is about in the middle of the pack when it comes to starting pitchers. Not the kind of material you'd like to build your staff around, but he will probably give you some decent outings."},
    {296, 305, "{name} has trouble hitting his spots with certain pitches. With him having a good game is ususally hit or miss, just not one to have at the top of your rotation."},
    {286, 295, "{name} is probably best suited as a starter, but he will struggle at times. On days when it is his turn to pitch the manager is gonna have a rough time."},
    {276, 285, "{name} is a marginal starter at best. He tends to pitch behind in the count and therefore gets into quite a few jams."},
    {266, 275, "If {name} is on the mound, make sure the bullpen is rested, cause he's gonna need their help. Your best bet is to make him a spot starter or long reliever."},
};

// Established starter aged 35 or less, by value below 266.
constexpr Band kFadingStarter[] = {
    {256, 265, "{name} will have a hard time being a consistent winner in the bigs. He'll regularly take his turn in the rotation, but there will be days when you'll wish he hadn't."},
    {246, 255, "When {name} gets into the game he'll give you hard work, but he lacks in talent. He has trouble throwing strikes and opposing hitters will often tee off on him."},
    {236, 245, "{name} will give it his all, but it usually isn't enough. If he wins the game you can mark it red in the calender. Not the caliber of starter you'd like in your rotation."},
    {226, 235, "{name} may need more work at AAA. The jury is still out on whether or not he'll make it at the big league level ."},
    {216, 225, "{name} is not ready to be in the big leagues.  He clearly needs more work on his control and finding the right location for his pitches"},
    {206, 215, "{name} may never be ready for the Big show. He simply does not have the stuff to get big league hitters out. Put him in the minors or you'll be in trouble."},
    {kBottom, 205, "{name} is destined to be a career minor leaguers at best.  He just is not a big league pitcher"},
};

// Young reliever or closer, by potential value.
constexpr ReliefBand kYoungReliever[] = {
    {380, "{name} has a really live arm and hits his spots well. He will be a great {role} in the future. Has the perfect makeup to be dominant out of the pen."},
    {370, "{name} has an outstanding outlook and really goes after hitters . Good thing is that he has the stuff to back it up."},
    {360, "{name} will be a great {role} for many years to come. He has the mentality and drive of a true winner."},
    {350, "{name} has tremendous talent.  He could dominate out of the bullpen for years to come."},
    {340, "{name} has great talent. Look for him to be an all-star {role} for years to come."},
    {330, "{name} has a good assortment of pitches already. He should be a quality {role}."},
    {320, "{name} has developed nicely to this point, he will be a very solid {role} in the big leagues."},
    {310, "Looking for a good young arm? {name} is just that. He has good stuff and will give hitters fits for years to come."},
    {300, "If you need a good prospect, go with {name}. He's not quite ready yet, but when he is he will be a quality {role}."},
    {290, "{name} has above average stuff and will be probably eat up some innings."},
    {280, "{name} has about an average arm. Depending on how he uses it will determine whether or not he is a winner or not."},
    {270, "{name} should be an average {role}, but don't expect too much. He'll do ok, but the downs will probably out number the ups."},
    {260, "{name} has average stuff at best, he won't be the ace of the staff. But he should still be a solid {role}."},
    {250, "{name} is not a blue chip prospect, but may surprise and become a part of the bullpen."},
    {240, "{name} just doesn't seem to have the stuff that it takes to be a full time big leaguer. Probably will end up in the minors or in long relief for some club."},
    {230, "{name} has an outside shot at making a big league club, but he will probably not play on a regular basis."},
    {220, "{name} needs quite a bit more work if he ever expects to be a big leaguer."},
    {210, "{name} is destined for a life in the minors. Unless he dramatically improves his pitch selection and location he'll never make a big league roster."},
    {200, "{name} will not make the roster on most teams. It just doesn't look like he has the ability."},
    {0, "{name} should not be a big league pitcher. His stuff is simply not good enough."},
};

// Established reliever or closer, from band 305 up.
constexpr ReliefBand kEstablishedReliever[] = {
    {520, "{name} will shut opposing hitters down. Truly a dominating {role}!"},
    {500, "{name} varies his pitches well and keeps hitters off-balance.  A great {role}."},
    {480, "{name} is one of the top {role} in the league.  Any manager would like him to be a part of his staff."},
    {465, "{name} has worked long and hard to be a good {role} . A great addition to any bullpen. Truly a competitor!"},
    {450, "Need someone to stop a rally? Go with {name}! He is smart, spots his pitches well and gets out of jams."},
    {435, "{name} is a very reliable{role} , someone you can count on with the game on the line. Really the kind off guy you'll need in your bullpen."},
    {420, "With {name} you have the makings of a good reliever. He is capable of dominating opposing hitters."},
    {405, "{name} is a very good {role} . He will be the anchor in the bullpen of many teams and will give opposing hitters real trouble."},
    {395, "{name} does a good job as a  {role} .  He will get plenty of opportunity and make good on many."},
    {385, "{name} has really outstanding stuff, but needs to work on his discipline and get the ball down more."},
    {375, "{name} is without a doubt a quality {role} . He has the kind of intensity to work out of the  bullpen."},
    {365, "{name} is a good {role}. He'll do a nice job and most of the time he'll be someone you can count on."},
    {355, "{name} is an above average {role} . He is capable of putting together some good appearances, but he is not necessarily the guy you want out there when the game is on the line."},
    {345, "{name} will give his best every time out, but he just isn't a dominant pitcher."},
    {335, "{name} is an interesting character, as you are just never sure which guy will take the mound each appearance..the guy who can shut 'em down or the guy who gets slammed."},
    {325, "{name} usually just gets the job done. He's not spectacular but usually doesn't hurt you either."},
    {315, "{name} is pretty much average when it comes to {role}s. He's a real battler, but often comes up on the losing side of the battle."},
    {305, "{name} will probably get the opportunity to pitch, he just needs to take advantage of it. Prepare for some nail biting when he is on the mound."},
};

// Established reliever or closer aged 35 or less, below band 305.
constexpr ReliefBand kFadingReliever[] = {
    {295, "{name} is a mediocre {role} at best. He is not overpowering and will have to get out of alot of jams in order to be effective."},
    {285, "If {name} is on the mound, you could be in trouble. His pitches are only average and he doesn't fool anyone when he is out there."},
    {275, "{name} will be able to get some work for a big league club, but won't be getting many hitters out. He's probably better suited for mopup roles."},
    {265, "When {name} gets the call in the bullpen, don't expect too much. Ocassionally he'll have a good outing, but he tends to allow too many base-runners to be effective."},
    {255, "{name} is tough. Tough on his own team, as they usually have to sweat out each of his trips to the mound."},
    {245, "{name} is a marginal big leaguer at best. Perhaps he can get into a few games, but none that are close or on the line."},
    {235, "{name} needs alot more seasoning in the minors before he will be a big league {role}. I would advise to use him only in extreme cases."},
    {225, "{name} would be better used as a minor league {role}.  Send him down so that maybe he can get some work and develop."},
    {0, "{name} should not be pitching in the big leagues. He doesn't have the stuff or the focus to compete on this level. Period."},
};

// Young batter, by potential value.
constexpr Band kYoungBatter[] = {
    {381, kTop, "{name} is really a big prospect. He will be a star in the future. This is a young man who has a shot at winning many awards!"},
    {371, 380, "{name} will be a great {pos}. Possibly a middle of the lineup hitter on most teams, he will dominate pitchers!"},
    {361, 370, "{name} may be one of the top {pos} for many years to come. He has the tools you expect from a true star."},
    {351, 360, "{name} has tremendous talent, and he will probably be a very good {pos} in the future."},
    {341, 350, "{name} has great talent. He will be a very good {pos} for years to come. An excellent player, great outlook...what more could you want in a player."},
    {331, 340, "{name} has very good skills already. He should be a quality {pos}."},
    {321, 330, "{name} is a blue chip prospect, he will be a very solid {pos} in the big leagues."},
    {311, 320, "Need a quality prospect? {name} is just that. He has all the tools and will give pitchers a hard time."},
    {301, 310, "If you need a good prospect, go with {name}. He is a good prospect and will be a quality {pos}."},
    {291, 300, "{name} has above average talent and will be able to start on a regular basis."},
    {281, 290, "{name} is an average talent. Probably he will make the starting lineup, but he may fall short in some areas."},
    {271, 280, "{name} should be an average {pos}, but don't expect too much. He will get the job done on some days, but not on others."},
    {261, 270, "{name} has average tools at best, and he won't be a star, but should be a consistent {pos}. But he should be a solid player."},
    {251, 260, "{name} is not a big prospect, but perhaps he will become a starting {pos}. Some clubs will give him a shot in the starting lineup."},
    {241, 250, "{name} has some ability, but not enough to make him into an outstanding {pos}. Probably better to have him come off the bench and fill in."},
    {231, 240, "{name} has a shot to play on the big league level, but he will probably not be an everyday player."},
    {221, 230, "{name} doesn't have alot of talent, but has enough to offer that he may play some in the big leagues."},
    {211, 220, "{name} is destined for a life in the minors. Unless he dramatically improves his skills, he won't make it to the big leagues."},
    {201, 210, "{name} will not make the roster on most teams. He may have a shot at a cup of coffee somewhere."},
    {kBottom, 200, "{name} should not be a big league {pos}. He just doesn't have what it takes.  He should stay in the minors."},
};

// Young batter with a value above 330, by value.
constexpr Band kBatterReadyNow[] = {
    {451, kTop, "He could already be a star in the big leagues."},
    {401, 450, "He could already do well at the big league level."},
    {351, 400, "He could already hold his own against big league pitchers."},
    {331, 350, "He is probably ready now to take the big league challenge."},
};

// Established batter, by value from 276 up.
constexpr Band kEstablishedBatter[] = {
    {491, kTop, "{name} is a bright star! You can't ask for more than he does at the plate! {award} every year. He has the tools legends are made of."},
    {471, 490, "{name} is a great talent. His offense is really amazing. He is the kind of {pos} you build your team around."},
    {451, 470, "{name} is really a star caliber player. He's just brilliant and can really make a difference in a team."},
    {436, 450, "{name} is the kind of guy you'd put in the middle of the order! He's solid and will do the job for you."},
    {421, 435, "Need an allstar caliber player? {name} fits the bill! He'll drive in the runs when you need them."},
    {406, 420, "{name} is an outstanding talent, will probably develop into a star. He will deliver."},
    {391, 405, "With {name} you'll have a quality player in the lineup. He is capable of hitting any pitcher with authority!"},
    {376, 390, "{name} is a player with superior talent, no doubt about that. He will be one of the best on some teams and will give opposing pitchers real trouble."},
    {366, 375, "{name} is a pretty good player, he will do everything asked of him and more for the team."},
    {356, 365, "{name} will be one of the best on some teams. He can do a lot at the plate and will definitely contribute."},
    {346, 355, "Put 8 players like {name} in your lineup, and you are sure to have a winner."},
    {336, 345, "{name} has all the basic skills. He isn't destined for stardom, but he certainly will give you 110%."},
    {326, 335, "{name} contributes a lot to your team. He's got a great stoke and some nice pop in his bat."},
    {316, 325, "{name} is a slightly above average player. He can hit, but will struggle against some pitchers."},
    {306, 315, "{name} has alot of ability, but will never be a star."},
    {296, 305, "{name} is really an average all-around player. It could be worse, but it also could be better."},
    {286, 295, "{name} is not the greatest of all players. He'll have some great games and then go cold for several games before producing again."},
    {276, 285, "{name} will probably get a starting opportunity on most teams, but he will not be the best {pos}."},
};

// Established batter aged 35 or less, by value below 276.
constexpr Band kFadingBatter[] = {
    {266, 275, "{name} will probably not rank too high on the depth charts of your team. He  might contribute at times but is best suited as a journeyman."},
    {256, 265, "If {name} is in the game too often don't expect too much as he is very inconsistent."},
    {246, 255, "{name} is not extremely gifted. He should be in the minors, with a September callup if needed."},
    {236, 245, "Should {name} be pressed into your starting lineup, it is time to look for another {pos}. He is really not the everyday player you want."},
    {226, 235, "{name} is clearly not a big league player. He won't make it as a {pos}up here."},
    {216, 225, "{name} clearly belongs in the minors. He is destined for a career there right now."},
    {206, 215, "{name} is not a big league caliber player. He has some serious problems to work through in his game before he gets a look up here."},
    {196, 205, "{name} will never be a big league {pos}. He is better suited for the minors."},
    {kBottom, 195, "{name} will not be in a big league park, at least not as a {pos}. He is clearly lacking the ability and drive to improve himself."},
};

// Pitcher's hits rating (0..10).
constexpr Band kPitcherHits[] = {
    {0, 0, "{first} has a hard time putting pitches where he wants them and often struggles to get batters out. He gives up a HUGE number hits."},
    {1, 1, "{first} doesn't fool alot of hitters and it shows by the number of hits he gives up."},
    {2, 2, "His stuff is inconsistent and in turn he gives up a fair number of hits."},
    {3, 3, "{first} has a live arm and a good assortment of pitches but his lack of consistency is shown by the number of runners he allows to reach base."},
    {4, 4, "He has pretty good stuff, it just seems like hitters know what is coming.  He needs to catch a few breaks and he could make a big impact."},
    {5, 5, "{first} is just a pitch away from going over the top.  He needs more work on his OUT pitch."},
    {6, 6, "Getting hitters out is no problem for {first}. He knows the stike zone and how to use it."},
    {7, 7, "Keeps hitters off balance and guessing."},
    {8, 8, "He mixes his pitches and changes speed often. Hitters beware!!"},
    {9, 9, "He baffles hitters, they can't ever seem to get a good look at his pitches."},
    {10, 10, "He just takes control and dominates batters, his pitches have such good location and movement that he is nearly unhitable"},
};

// Pitcher's home-run rating.
constexpr Band kPitcherHomeRuns[] = {
    {kBottom, 2, "The longball is really a problem for him."},
    {3, 4, "He gives up more than his share of homers."},
    {5, 6, "He is pretty good at avoiding homers. He gives up his share but it could be worse."},
    {7, 8, "He generally keeps the ball in the park. Does a good job of keeping the ball down, making it harder to hit out of the yard."},
    {9, kTop, "You'd be lucky if you see a homer hit against this guy. He excels in keeping the ball from going out."},
};

// Pitcher's walks rating (control).
constexpr Band kPitcherControl[] = {
    {kBottom, 2, "Control is a BIG problem for {first}. He struggles to find the plate when he is on the mound."},
    {3, 4, "His control is shaky at times. The free passes tend to come back to haunt him."},
    {5, 6, "He has good control, although it's not great."},
    {7, 8, "He is a master of hitting the strike zone with his pitches. He will not walk many."},
    {9, kTop, "He has pinpoint control and can seemingly throw strikes at will."},
};

// Pitcher's strikeout rating.
constexpr Band kPitcherStrikeouts[] = {
    {kBottom, 2, "He's not a strike out pitcher. Batters generally get the wood on the ball against {first}."},
    {3, 4, "Strikeouts are not a big part of his game."},
    {5, 6, "He gets his share of K's, he doesn't rely on them though."},
    {7, 8, "{first} will pile up the strike outs. With his stuff he can blow hitters away."},
    {9, kTop, "He is a strike out pitcher from the start. {first} can just flat out throw it by anyone."},
};

// Holding runners; runs on into the fielding piece.
constexpr Band kHoldingRunners[] = {
    {5, 5, "He tends to keep runners close, they have a hard time getting a jump on him, "},
    {4, 4, "He has a pretty good move to first, something he has worked hard on - there are a few runners who will test him though, "},
    {3, 3, "His move to first is deceptively good, he does tend to loose focus from time to time and it is then when guys run on him, "},
    {2, 2, "He really needs to work on holding runners on base morely closely, "},
    {1, 1, "He apparently forgets all about batters once they reach base, as often they run at will, "},
};

// A pitcher's fielding range.
constexpr Band kPitcherFielding[] = {
    {5, 5, "and he really makes a difference in the game by fielding his position well. He keeps his team in the game at times with his defense."},
    {4, 4, "and his ability to field only enhances his game."},
    {3, 3, "and his defense doesn't normally hurt his game, but neither does it help as he does an adequate job with the glove."},
    {2, 2, "and he also struggles fielding his position as well."},
    {1, 1, "and his defense is a real liability when he is on the mound."},
};

// Sacrifice bunting.
constexpr Band kSacrificeBunt[] = {
    {4, kTop, "Bunting is no problem for {first} as he often moves runners into scoring position and sacrifices himself."},
};

// Batter's contact rating (0..10).
constexpr Band kBatterContact[] = {
    {0, 0, "{first} is not able to hit big league pitching. He may get better with time but will have to make significant adjustments."},
    {1, 1, "{first} has a difficult time at the plate, really seems to struggle."},
    {2, 2, "He has difficulty making contact consistently."},
    {3, 3, "{first} doesn't hit for much average, although this could change."},
    {4, 4, "He will collect a few hits. But in order to contribute consistently he will need to improve in this area."},
    {5, 5, "{first} appears to be an average hitter, he'll get his share of base hits - he just won't be outstanding."},
    {6, 6, "Getting base hits seems natural for {first}. He has good bat speed and control which makes hitting alot easier."},
    {7, 7, "He makes good contact and should have no problem hitting for average, he has a good shot at cracking .300!"},
    {8, 8, "This guy can really swing the bat. He may be a top 10 hitter."},
    {9, 9, "He is a tremendous hitter, a pitcher's nightmare."},
    {10, 10, "He has an outstanding stroke, smooth swing, a natural hitter."},
};

// Batter's power rating.
constexpr Band kBatterPower[] = {
    {kBottom, 1, "He is no threat to go deep, zero power."},
    {2, 2, "The longball is really not his best weapon . Every once in awhile he'll hit one out, but not too often."},
    {3, 4, "He will leave the yard on some occasions. But don't expect more than 15 a year."},
    {5, 6, "This guy has pretty good pop. He'll hit quite a few balls over the fence."},
    {7, 8, "He is really a longball threat. Look for him to go deep often."},
    {9, 11, "He doesn't treat baseballs well. He punishes them! He will probably be in the top 10 in homers!"},
    {12, kTop, "He is an amazing slugger! He hits them long, hard and often. He is fun to watch."},
};

// Batter's walks rating.
constexpr Band kBatterPatience[] = {
    {kBottom, 2, "Patience is really not a strength of {first}. He won't draw many walks."},
    {3, 4, "He often swings at bad pitches and needs to go deeper in the count, he looks very impatient at the plate."},
    {5, 6, "He has a pretty good eye, although it's not great. He will draw his share of free passes."},
    {7, 8, "He will pile up a lot of walks and give his team more base runners this way."},
    {9, kTop, "Has a great eye and great patience. 100 walks a year are no problem for him."},
};

// Batter's strikeout rating.
constexpr Band kBatterStrikeouts[] = {
    {kBottom, 2, "{first} will swing at alot of pitches out of the strike zone."},
    {3, 4, "{first} has some skills in avoiding the K, although they're not great."},
    {5, 6, "{first} does a decent job in protecting the plate, he will strike out at times though."},
    {7, 8, "{first} is tough to fan. He get's the bat on the ball most of the time."},
    {9, kTop, "{first} has a good eye and bat control, he is nearly impossible to strikeout!"},
};

// Speed and stealing ability together, both 1..5.
struct RunningSentence {
    // Both fields must equal the player's values for the row to be said.
    int Speed;
    int Stealing;
    const char* Text;
};
// Holds all 25 pairings of speed 1..5 and stealing 1..5, each once, so a player with both in range
// reads exactly one running sentence and one outside that range reads none.
constexpr RunningSentence kRunning[] = {
    {5, 1, "He has amazing speed, he just hasn't gotten his timing down as far as being a base stealer."},
    {5, 2, "He burns the basepaths, but he isn't a great stealing threat."},
    {5, 3, "He is a burner, and also steals a few bases along the way."},
    {5, 4, "He has lightning speed home to first and will able to steal 50+ bases."},
    {5, 5, "He is one of the best baserunners in the league, can pretty much run on his own and rarely gets caught."},
    {4, 1, "He is pretty fast, but has not figured out how to steal bases."},
    {4, 2, "He is speedy on the basepaths, but he isn't a great stealing threat."},
    {4, 3, "He is pretty fast, and also should steal a fair number of bases."},
    {4, 4, "He is a real blazer and is able to steal 30 bases a season and is rarely thrown out."},
    {4, 5, "He is a very good baserunner and is able to steal bases at will."},
    {3, 1, "He is an average runner and not much of a threat to steal."},
    {3, 2, "He is pretty much harmless when he gets on the bases, no threat to run."},
    {3, 3, "He has average speed, but can steal a few bases."},
    {3, 4, "His running speed is average, but he knows when to run on pitchers and when not."},
    {3, 5, "He might not be a fast runner, but he shows an uncanny ability to steal bases."},
    {2, 1, "His speed is below average, if he gets on base he's going nowhere."},
    {2, 2, "He is not even an average baserunner, so no worries when he gets on."},
    {2, 3, "He is less than an average runner, but can steal a few bases successfully."},
    {2, 4, "He is a rather slow runner, but he can read the pitchers well, so gets a good jump and is usually sucessful."},
    {2, 5, "He might be a slow runner, but if he takes off it's difficult to throw him out. Good for 5-7 steals a year."},
    {1, 1, "He is very slow on the basepaths, so it is strictly station-to-station when he gets on."},
    {1, 2, "He is one of the slower runners, and is no threat to run."},
    {1, 3, "He is very slow, but can steal a base or two."},
    {1, 4, "He has almost no speed at all, but he can steal a base successfully if pitchers ignore him. Seems like he picks the right spots for him."},
    {1, 5, "He might be slower than slow, but if he takes off, it's quite hard to throw him out. This won't happen often, though."},
};

// A catcher's arm.
constexpr Band kCatcherArm[] = {
    {1, 1, "{first} has a very weak throwing arm and opposing runners will not have a difficult time stealing bases against him."},
    {2, 2, "{first} doesn't have a strong arm, so he won't throw out many base stealers."},
    {3, 3, "{first} has an average arm, and he will throw out his share of base runners."},
    {4, 4, "{first} has a good arm ,and will throw out a lot of baserunners."},
    {5, 5, "{first} has some kind of a gun, and I mean a GUN! He is capable of throwing out anybody and helps his defense a lot by doing it frequently!"},
};

// Fielding range at his position.
constexpr Band kFieldingRange[] = {
    {1, 1, "{first} is pretty weak at {pos}. He has very little range and will miss even routine balls."},
    {2, 2, "{first} is not a very good defensive {pos}. He doesn't have much range."},
    {3, 3, "{first} is an average {pos} defensively. He has pretty good range and will make most of the routine plays."},
    {4, 4, "{first} is a very good {pos} defensively. He will get to alot of balls and will make some nice plays."},
    {5, 5, "{first} is a spectacular {pos}. He has amazing range and will make plays that few can make and take away quite a few hits."},
};

// Left/right sentences: the first test whose ratio lies above its
// threshold gives the sentence.
struct SideSentence {
    bool LeftOverRight;  // ValueVsLeft / ValueVsRight, else the other way round
    // The ratio must be strictly greater.
    double Threshold;
    const char* Text;
};
// Tested in order: strong left, mild left, strong right, mild right. E.g. values 240 against
// lefties and 200 against righties give 1.2, above 1.15, so the first sentence is said.
constexpr SideSentence kPitcherSides[] = {
    {true, 1.15, "He is much more effective against lefties than righties."},
    {true, 1.07, "Righties give him more trouble than lefties."},
    {false, 1.15, "He is much more effective against righties than lefties."},
    {false, 1.07, "Lefties give him more trouble than righties."},
};
// Wider thresholds than the pitchers'. E.g. 230 against lefties and 200 against righties give
// 1.15: not above 1.2, but above 1.1, so the second sentence is said.
constexpr SideSentence kBatterSides[] = {
    {true, 1.2, "He much more effective against lefties than righties."},
    {true, 1.1, "Righties give him more trouble than lefties."},
    {false, 1.2, "He much more effective against righties than lefties."},
    {false, 1.1, "Lefties give him more trouble than righties."},
};

// The role factors of the relief bands: young / established, reliever / closer.
constexpr double kYoungRelieverFactor = 0.7, kYoungCloserFactor = 0.8;
// Established factors are lower than young ones, so the same Base bar is easier to pass once
// established; at either stage a closer's bar is higher than a reliever's.
constexpr double kEstablishedRelieverFactor = 0.6, kEstablishedCloserFactor = 0.7;
// PitcherRole 2 reads as reliever for {role} and selects the reliever factors; every other
// non-starter role counts as closer.
constexpr int kReliefRole = 2;
// PitcherRole 1 takes the starter sentences; every other role the relief ones.
constexpr int kStarterRole = 1;
// A young starter or batter needs a value above 330 for the ready-now sentence and the rating
// sentences.
constexpr int kReadyNowAbove = 330;
// Above 35, a non-young player whose value is below the established tables reads a retirement
// sentence instead of a fading one.
constexpr int kRetirementAgeAbove = 35;

// Returns null when no row contains the value, and Say then adds nothing; e.g. a pitcher's hits
// rating of 11 or a sacrifice bunt rating of 3 reads no sentence.
const char* PickBand(std::span<const Band> bands, int value) {
    for (const Band& b : bands)
        if (b.Low <= value && value <= b.High) return b.Text;
    return nullptr;
}

// The words a sentence may name.
class Speaker {
public:
    // Keeps references to the report and player, which must outlive the Speaker; the award name is
    // moved in and owned.
    Speaker(CScoutingReport& report, const CPlayer& player, std::string award)
        : report_(report), player_(player), award_(std::move(award)) {}

    const CPlayer& Player() const { return player_; }

    // Appends the sentence with its names filled in; nothing for null.
    void Say(const char* sentence) {
        // Null from a band pick means no sentence at all.
        if (!sentence) return;
        std::string text = sentence;
        // Every token is filled for every sentence, in this order, whether or not the sentence
        // holds it.
        Fill(text, "{name}", ScoutingFullName(player_));
        Fill(text, "{first}", ScoutingFirstName(player_));
        Fill(text, "{pos}", ScoutingPositionWord(player_));
        // Reliever for PitcherRole 2, closer for any other role.
        Fill(text, "{role}", player_.PitcherRole == kReliefRole ? "reliever" : "closer");
        Fill(text, "{award}", award_);
        // The filled sentence is one phrase; AppendPhrase splits it into words and wraps.
        report_.AppendPhrase(text);
    }
    // A value in no row of the table says nothing.
    void SayBand(std::span<const Band> bands, int value) { Say(PickBand(bands, value)); }

private:
    static void Fill(std::string& text, const std::string& token, const std::string& word) {
        // The search resumes just past the inserted word, so every occurrence is replaced and a
        // word holding the token itself is not filled again.
        for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + word.size()))
            text.replace(at, token.size(), word);
    }

    // Reference members: a Speaker cannot be reassigned and is used only within the generator call
    // that made it.
    CScoutingReport& report_;
    const CPlayer& player_;
    std::string award_;
};

// The retirement sentence; none when the remainder is negative.
void SayRetirement(Speaker& s) {
    const CPlayer& p = s.Player();
    // The remainder of year minus month selects one of the five texts; e.g. a difference of 1974
    // gives 4, the last text. The remainder takes the sign of the difference, so it is negative
    // only when the month is larger than the year.
    const int k = (p.BirthYear - p.BirthMonth) % 5;
    if (k < 0) return;
    // The full-name token leads, as every retirement text starts right after the name.
    s.Say((std::string("{name}") + kRetirement[k]).c_str());
}

// Value a over value b; a zero b counts as above every threshold unless a
// is zero too.
double SideRatio(int a, int b) {
    // 0 over 0 gives 0, above no threshold; a positive value over 0 gives infinity, above every
    // threshold.
    if (b == 0) return a > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return static_cast<double>(a) / b;
}

void SaySide(Speaker& s, std::span<const SideSentence> sentences) {
    // Both values are ints and either may be zero; SideRatio handles the zero divisor.
    const int left = s.Player().ValueVsLeft;
    const int right = s.Player().ValueVsRight;
    // The first passing test speaks and ends the search; when none passes no side sentence is
    // said.
    for (const SideSentence& t : sentences) {
        const double ratio = t.LeftOverRight ? SideRatio(left, right) : SideRatio(right, left);
        if (ratio > t.Threshold) {
            s.Say(t.Text);
            return;
        }
    }
}

void AppendPitchingRatingSentences(Speaker& s) {
    const auto& r = s.Player().PitchingRatings;
    // Sentence order follows the calls: rating indices 0, 3, 5, then 4, matching the tables for
    // hits, homers, control and strikeouts.
    s.SayBand(kPitcherHits, r[0]);
    s.SayBand(kPitcherHomeRuns, r[3]);
    s.SayBand(kPitcherControl, r[5]);
    s.SayBand(kPitcherStrikeouts, r[4]);
    SaySide(s, kPitcherSides);
}

void AppendHoldingFieldingSentences(Speaker& s) {
    const CPlayer& p = s.Player();
    // Holding texts end with a comma and fielding texts begin with "and", so the two read as one
    // sentence in the report.
    s.SayBand(kHoldingRunners, p.HoldingRunners);
    s.SayBand(kPitcherFielding, p.FieldingRange[POS_PITCHER]);
    // Only a sacrifice bunt rating of 4 or more reads a sentence.
    s.SayBand(kSacrificeBunt, p.SacrificeBunt);
}

void AppendHittingRatingSentences(Speaker& s) {
    const auto& r = s.Player().BattingRatings;
    // Same index order as the pitcher's ratings, read from BattingRatings.
    s.SayBand(kBatterContact, r[0]);
    s.SayBand(kBatterPower, r[3]);
    s.SayBand(kBatterPatience, r[5]);
    s.SayBand(kBatterStrikeouts, r[4]);
    SaySide(s, kBatterSides);
}

void AppendRunningDefenceSentences(Speaker& s) {
    const CPlayer& p = s.Player();
    // A linear search through the 25 pairs; at most one row matches.
    for (const RunningSentence& r : kRunning)
        if (r.Speed == p.Speed && r.Stealing == p.StealingAbility) s.Say(r.Text);
    // Positions up to POS_CATCHER read the catcher's arm instead of a range; the next positions up
    // to POS_RIGHT_FIELD read the range at their own index.
    if (p.Position <= POS_CATCHER) {
        s.SayBand(kCatcherArm, p.CatcherArm);
    } else if (p.Position <= POS_RIGHT_FIELD) {
        // A designated hitter has no range of his own: no sentence.
        s.SayBand(kFieldingRange, p.FieldingRange[p.Position]);
    }
}

// The first relief band the value passes.
const char* PickReliefBand(std::span<const ReliefBand> bands, double factor, int value, bool young) {
    for (const ReliefBand& b : bands) {
        // A Base 0 row is taken without a test. kYoungReliever and kFadingReliever end with one,
        // so they always give a text; kEstablishedReliever has none and may return null, which the
        // caller uses to choose the fading or retirement branch.
        if (b.Base == 0) return b.Text;
        const double bar = factor * b.Base;
        // Young players compare against the exact bar, established ones against the bar converted
        // by RoundToInt. E.g. a young closer, factor 0.8, with potential value 310 passes the top
        // row, whose bar is 0.8 times 380, or 304.
        if (young ? value > bar : value > RoundToInt(bar)) return b.Text;
    }
    return nullptr;
}

void AppendStarterSentences(Speaker& s) {
    const CPlayer& p = s.Player();
    // A young starter with value 330 or less reads only the potential sentence and then holding
    // and fielding, with no rating sentences.
    if (IsYoungForScouting(p)) {
        s.SayBand(kYoungStarter, p.PotentialValue);
        if (p.Value > kReadyNowAbove) {
            s.SayBand(kStarterReadyNow, p.Value);
            AppendPitchingRatingSentences(s);
        }
    } else {
        // The lowest Low of the established table, 266, splits established starters from fading or
        // retiring ones; e.g. value 265 at age 36 reads a retirement sentence, at 35 a fading one.
        if (p.Value >= kEstablishedStarter[std::size(kEstablishedStarter) - 1].Low) s.SayBand(kEstablishedStarter, p.Value);
        else if (p.Age > kRetirementAgeAbove) SayRetirement(s);
        else s.SayBand(kFadingStarter, p.Value);
        // Every non-young starter reads the rating sentences, whichever table spoke.
        AppendPitchingRatingSentences(s);
    }
    // Holding and fielding close the report of every starter, young or not.
    AppendHoldingFieldingSentences(s);
}

void AppendReliefSentences(Speaker& s) {
    const CPlayer& p = s.Player();
    // Role 2 selects the reliever factor; other non-starter roles the closer factor.
    const bool reliever = p.PitcherRole == kReliefRole;
    if (IsYoungForScouting(p)) {
        const double factor = reliever ? kYoungRelieverFactor : kYoungCloserFactor;
        // The young table ends in a Base 0 row, so some sentence is always said.
        s.Say(PickReliefBand(kYoungReliever, factor, p.PotentialValue, true));
    } else {
        const double factor = reliever ? kEstablishedRelieverFactor : kEstablishedCloserFactor;
        // Null here means the value passed no established bar.
        if (const char* band = PickReliefBand(kEstablishedReliever, factor, p.Value, false)) s.Say(band);
        else if (p.Age > kRetirementAgeAbove) SayRetirement(s);
        else s.Say(PickReliefBand(kFadingReliever, factor, p.Value, false));
        AppendPitchingRatingSentences(s);
    }
    // Holding and fielding close the report of every relief pitcher too.
    AppendHoldingFieldingSentences(s);
}

void AppendBatterSentences(Speaker& s) {
    const CPlayer& p = s.Player();
    if (IsYoungForScouting(p)) {
        s.SayBand(kYoungBatter, p.PotentialValue);
        // Same rule as starters: above 330 the ready-now sentence and the hitting ratings follow.
        if (p.Value > kReadyNowAbove) {
            s.SayBand(kBatterReadyNow, p.Value);
            AppendHittingRatingSentences(s);
        }
    } else {
        // The lowest Low of the established table, 276, is the cut for batters.
        if (p.Value >= kEstablishedBatter[std::size(kEstablishedBatter) - 1].Low) s.SayBand(kEstablishedBatter, p.Value);
        else if (p.Age > kRetirementAgeAbove) SayRetirement(s);
        else s.SayBand(kFadingBatter, p.Value);
        AppendHittingRatingSentences(s);
    }
    // Running and defence sentences follow for every batter, young or not.
    AppendRunningDefenceSentences(s);
}

} // namespace

void AppendPitcherScouting(CScoutingReport& report, const CPlayer& player, const ScoutingAwardNames& awards) {
    // Pitchers speak the league's pitcher award name in {award}.
    Speaker s(report, player, awards.Pitcher);
    // Only role 1 is a starter; any other value goes to the relief sentences.
    if (player.PitcherRole == kStarterRole) AppendStarterSentences(s);
    else AppendReliefSentences(s);
}

void AppendBatterScouting(CScoutingReport& report, const CPlayer& player, const ScoutingAwardNames& awards) {
    // Batters speak the league's batter award name in {award}.
    Speaker s(report, player, awards.Batter);
    AppendBatterSentences(s);
}
