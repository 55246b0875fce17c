#pragma once

#include "app/command_line.h"

// Serves browsers at the line's address without any window until SIGTERM,
// SIGINT or SIGHUP, then lets what is in flight finish. The exit status: 0
// after a stop, 1 when the address cannot be had, the server fails or the
// sheet's font is missing.
int RunServer(int& argc, char** argv, const CommandLine& line);

// The same as the entry of the module the program opens for --serve (see
// RunServerModule), by this name.
extern "C" int QuadcardsRunServer(int& argc, char** argv, const CommandLine& line);
inline constexpr char kRunServerEntry[] = "QuadcardsRunServer";
