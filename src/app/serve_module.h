#pragma once

#include <QString>

#include <optional>

#include "app/command_line.h"

// Runs the web edition (see RunServer) from a module of its own, opened for
// --serve alone: its HTTP library and the OpenSSL it brings would cost
// every start of the window about 4 MB and the time to load them. The exit
// status; none when the module cannot be opened, *why then says why.
std::optional<int> RunServerModule(int& argc, char** argv, const CommandLine& line, QString* why);
