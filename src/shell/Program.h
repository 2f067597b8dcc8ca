#pragma once
// Start-up, the main loop and shut-down of the program.
int RunProgram(int argc, char** argv);
