#pragma once
// The commentary writers of the plays around the batted ball and of the
// game's course: steals, bunts, pitches that get away, rare plays, walks,
// pickoffs, substitutions and injuries, half-innings, the end of a game and
// of a series, misplayed hits, brawls, the runs of a hit and the batter's
// feats. Like the writers of Commentary.h each reads its event from the
// game's event digits and the members the engine set before the report.
// A line that would name a runner is given only when that runner is on his
// base: no writer names a player left over from an earlier play.
class CGame;

// ---- Steals (Steals.cpp) ----
void CommentStealSecond(CGame& game);
void CommentStealThird(CGame& game);

// ---- Bunts and the missed hit-and-run (Bunts.cpp) ----
// kind: 0 sacrifice, 1 bunt for a hit, 2 squeeze.
void AddBuntAttemptLine(CGame& game, int kind);
void CommentSacrificeBunt(CGame& game);
void CommentBuntFieldersChoice(CGame& game);
void CommentBuntForHit(CGame& game);
void CommentSqueeze(CGame& game);
void CommentHitAndRunMissed(CGame& game);
void CommentBuntFouls(CGame& game);
void CommentBuntStrikeout(CGame& game);

// ---- Pitches that get away (WildPitches.cpp) ----
void CommentWildPitch(CGame& game);
void CommentPassedBall(CGame& game);

// ---- A runner hit by the ball, a runner doubled off (RarePlays.cpp) ----
void CommentRunnerHitByBall(CGame& game);
void CommentLineDoublePlay(CGame& game);

// ---- Walks, hit batsmen, catcher's interference (FreeBases.cpp) ----
void CommentFreeBase(CGame& game);

// ---- Pickoffs (Pickoffs.cpp) ----
void CommentPickoff(CGame& game);

// ---- The key prompt of a writer that pauses (ContinuePrompt.cpp) ----
// Draws "Press a key or mouse button to continue...", waits for the user and
// starts an empty window.
void WaitForContinue(CGame& game);

// ---- Substitutions and injuries (Substitutions.cpp) ----
void CommentOnInjury(CGame& game);
void CommentOnPitchingChange(CGame& game);
void CommentOnDefensiveChange(CGame& game);
void CommentOnPinchHitter(CGame& game);
void CommentOnPinchRunner(CGame& game);

// ---- Half-innings, game ends and series (HalfInnings.cpp, GameEnd.cpp) ----
void CommentOnHalfInningEnd(CGame& game);
void CommentOnGameEnd(CGame& game);
// Counts the winner's series win of a postseason game and tells the series.
void CommentOnSeriesStatus(CGame& game, int winnerSide, int loserSide);

// ---- Misplayed hits and brawls (MisplayedHits.cpp, Brawls.cpp) ----
void CommentOnMisplayedHit(CGame& game);
void CommentOnBrawl(CGame& game);

// ---- The runs of a hit and the score (Scoring.cpp) ----
void CommentOnScoring(CGame& game);
// The score from the batting side's point of view.
void CommentOnScore(CGame& game);

// ---- The batter's feats (HittingFeats.cpp) ----
void CommentOnFirstHit(CGame& game);
void CommentOnFirstHomer(CGame& game);
void CommentOnHittingStreak(CGame& game);
void CommentOnBigGame(CGame& game);
