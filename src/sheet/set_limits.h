#pragma once

// What a class set may be, wherever it comes from: the command line or a
// set's file.
namespace set_limits {
inline constexpr int kMaxSheets = 1000;
}  // namespace set_limits
