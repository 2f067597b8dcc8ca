// The program entry: everything happens in the shell's RunProgram.
#include "shell/Program.h"

int main(int argc, char** argv) { return RunProgram(argc, argv); }
