#pragma once
// The one entry of the play-by-play: splits an event code into the game's
// event digits, resets the per-event text state and calls the writer of the
// event's type. The whole code 99 draws the key prompt instead.
class CGame;

using CommentaryWriter = void (*)(CGame&);

void ShowEventCommentary(CGame& game, int code);

// The writer of an event type, null for a type without commentary.
CommentaryWriter FindCommentaryWriter(int type);
