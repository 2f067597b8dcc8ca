#pragma once
// The ballpark editor's checks on what is typed: numbers held to their
// fields, screen points held to the screen, and picture names that can only
// name a file of the graphics folder.
#include <cstdint>
#include <string>

struct CPark;

// Screen size of the coordinates.
constexpr int kParkScreenWidth = 1024;
constexpr int kParkScreenHeight = 768;
constexpr int kParkPictureNameWidth = 20;
// The point whose x and y are the field picture's width and height.
constexpr int kFieldDimensionsPoint = 17;

// A typed number held to the 16 bits of a park field.
std::int16_t ParkFieldValue(int typed);
// A typed coordinate of point j held to the screen (the field's width and
// height at least 1).
std::int16_t ParkPointX(int point, int typed);
std::int16_t ParkPointY(int point, int typed);

enum class PictureNameCheck { Accepted, NotPlain, TooLong };
// A bare file name of at most 20 characters, no folder and no "..".
PictureNameCheck CheckPictureName(const std::string& name);

// Park n read into a zeroed record: a missing record reads as all zero.
void LoadParkFresh(CPark& park, int n);
