/*
 * Passes the command line to RunProgram, which ends the process itself.
 */
#include "app/program_entry.h"

int main(int argc, char** argv) { app::RunProgram(argc, argv); }
