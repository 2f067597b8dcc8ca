#pragma once
// What the computer's pitching staff (CTeam::GenerateAutoStaff) takes for
// its rotation, asked also by the notices that send a manager to its button.
class CPlayer;
class CTeam;

// A candidate of the staff: a pitcher who is not injured.
bool IsStaffCandidate(const CPlayer& player);
// A candidate the rotation can take: a starter, or any pitcher who can start.
bool CanTakeRotationSpot(const CPlayer& player);
// How many of the rotation's spots (1 to its size) the staff would fill
// from the team's active roster as it stands: the others stay empty.
int RotationSpotsAutoStaffFills(const CTeam& team);
