#pragma once

#include "app/command_line.h"

// Exit statuses of an export.
inline constexpr int kExitWriteFailed = 1;
inline constexpr int kExitBadInput = 2;
inline constexpr int kExitEmptyPool = 3;
inline constexpr int kExitBadSheetFile = 4;  // --load: unreadable or refused

// Writes the requested sheets: page k is what the k-th press of "Создать
// карточки" shows after a fresh start with the same settings.
int RunExport(const CommandLine& line);
