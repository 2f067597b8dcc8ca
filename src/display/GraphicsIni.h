#pragma once
// "Graphics.INI": the display settings of the program folder, one
// "key,value" per line, read without regard to case.
#include <string>

// Reads the file when it exists; a missing file changes nothing.
void ReadGraphicsIni();
// Applies one line of the file to g_FullScreen and g_Use3D.
void ApplyGraphicsIniLine(std::string line);
