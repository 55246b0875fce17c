#pragma once

#include "app/command_line.h"
#include "app/exit_status.h"

// Writes the requested sheets: page k is what the k-th press of "Создать
// карточки" shows after a fresh start with the same settings.
int RunExport(const CommandLine& line);
