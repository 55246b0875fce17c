#pragma once

// The program's exit statuses besides 0 (done) and 128 + the number of the
// signal that ended an export.
inline constexpr int kExitWriteFailed = 1;   // also: no sheet font, no display for the window
inline constexpr int kExitBadInput = 2;      // an option or its value
inline constexpr int kExitEmptyPool = 3;     // the ranges admit no equation
inline constexpr int kExitBadSheetFile = 4;  // --load: unreadable or refused
