#pragma once
// The ratings of an imported player that the database has no column for:
// position when none was found, pitcher role and durations, career highs,
// speed, stealing, bunting, arms, fielding at his position, uniform number.
class CPlayer;

// The next of left, centre and right field (7, 8, 9) that a player listed
// only as an outfielder gets in a season or rookie import.
class COutfieldRotation {
public:
    int Next() {
        const int position = next_;
        next_ = next_ >= 9 ? 7 : next_ + 1;
        return position;
    }

private:
    int next_ = 7;
};

// bulk: the season and rookie imports, which spread the outfielders over
// the three positions with the rotation.
void RateImportedPlayer(CPlayer& player, bool bulk, COutfieldRotation& outfield);
// The duration as a starter by innings per start (relief games counted as
// one inning each), by the league year's standards.
int StarterDuration(double inningsPerStart, int leagueYear);
// The duration as a reliever by innings per game.
int RelieverDuration(double inningsPerGame);
// The stealing rating by last year's stolen bases and times caught.
int StealingRating(int stolenBases, int caughtStealing);
