#pragma once

#include <cstdint>
#include <string>

// The pieces of the textbook's mathematics, in UTF-8 with the true minus
// sign (U+2212); the answers of the classic sheet keep the hyphen.
inline constexpr char kMinus[] = "−";

// "−4" or "4": a number where nothing stands before it.
std::string Signed(std::int64_t value);
// "(−4)" or "4": a number after an operator or under a power.
std::string Operand(std::int64_t value);
// A term after the first: " + 4x", " − x", " − 3"; nothing for 0.
std::string FollowingTerm(std::int64_t value, const char* unknown);
