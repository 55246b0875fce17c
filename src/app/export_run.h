#pragma once

#include "app/command_line.h"
#include "app/exit_status.h"
#include "os/language.h"

// Writes the requested sheets: page k is what the k-th press of "Создать
// карточки" shows after a fresh start with the same settings, its words in
// the language (a loaded file keeps its own).
int RunExport(const CommandLine& line, Language language);
