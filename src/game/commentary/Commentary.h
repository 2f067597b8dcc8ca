#pragma once
// The commentary writers of a displayed game and the phrase kits they share.
// A writer takes no argument besides the game: it reads its event from the
// game's event digits and the play members the engine set before the report,
// and adds its lines through AddCommentaryLine (CommentaryLines.h).
// Phrases are chosen with RandomInt and CoinFlip in a fixed order, so a game
// replays the same lines from the same draws.
#include <string>

class CGame;
class CPlayer;

// ---- Names, exclamations, the swing (PhraseKit.cpp) ----
// Nickname (half the time, when he has one), first name, full name or last
// name; a missing player has no name and costs no draw.
std::string GetCommentaryName(const CPlayer* player);
void AddExclamation(CGame& game);
void AddSwingLine(CGame& game);

// ---- Before the pitch and the balk (PrePitch.cpp) ----
void CommentNextPitch(CGame& game);
// Introductions of pitchers and batters (0: the side's first pitcher, 1: a reliever).
void IntroducePitcher(CGame& game, int reliever);
void CommentNewBatter(CGame& game);

// ---- Strikeouts (Strikeouts.cpp) ----
void CommentStrikeout(CGame& game);
void CommentCalledStrikeThree(CGame& game);
void CommentSwingingStrikeThree(CGame& game);
void AddStrikeoutNotes(CGame& game);

// ---- Ground-ball kit (GroundBallKit.cpp) ----
void AddGroundBallLine(CGame& game);
void AddGroundBallDirection(CGame& game);
void AddFielderCharges(CGame& game);
void AddThrowToFirst(CGame& game);
// base: 1 the batter at first, 2 the runner from first at second, 3 the
// runner from second at third, 4 the runner from third at home.
void AddThrowReceived(CGame& game, int base);

// ---- Ground outs and force plays (GroundOuts.cpp) ----
void CommentGroundOut(CGame& game);
void CommentForceAtSecond(CGame& game);
void CommentForceAtThird(CGame& game);
void CommentForceAtHome(CGame& game);

// ---- Double and triple plays (DoublePlays.cpp) ----
void CommentDoublePlayTry(CGame& game);
void CommentDoublePlay(CGame& game);
void CommentTriplePlay(CGame& game);

// ---- Fly-ball kit (FlyBallKit.cpp) ----
void AddFlyBallLine(CGame& game);
void AddFlyBallDepth(CGame& game);
void AddFielderUnderIt(CGame& game);
void AddCatchLine(CGame& game);

// ---- Air outs (AirOuts.cpp) ----
void CommentAirOut(CGame& game);

// ---- Errors (Errors.cpp) ----
void CommentReachOnError(CGame& game);
void CommentDroppedBallError(CGame& game);

// ---- Throwing errors, close plays, runner advances (ClosePlays.cpp) ----
void AddClosePlayLine(CGame& game);
void CommentThrowingError(CGame& game);
void CommentRunnerAdvance(CGame& game);

// ---- Hits (Singles.cpp, ExtraBaseHits.cpp, HomeRuns.cpp) ----
void CommentSingle(CGame& game);
void AddHardHitLine(CGame& game);
void CommentDouble(CGame& game);
void CommentThrowToSecond(CGame& game);
void CommentTriple(CGame& game);
void CommentHomeRun(CGame& game);
// The distance of the last home run; the scoring commentary calls it.
void AddHomeRunDistance(CGame& game);

// ---- Tag-ups, throws, stretches, held runners (RunnerThrows.cpp) ----
void CommentTagUp(CGame& game);
void CommentRunnersOnThrow(CGame& game);
void CommentStretchOut(CGame& game);
void CommentRunnersHeld(CGame& game);
