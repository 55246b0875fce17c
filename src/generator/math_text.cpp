/*
 * Writes integers as pieces of formulas, with the true minus in place of the one std::to_string
 * would give.
 */
#include "generator/math_text.h"

#include <cstdlib>

std::string Signed(std::int64_t value) {
    const std::string digits = std::to_string(std::abs(value));
    return value < 0 ? kMinus + digits : digits;
}

std::string Operand(std::int64_t value) {
    const std::string number = Signed(value);
    return value < 0 ? "(" + number + ")" : number;
}

std::string FollowingTerm(std::int64_t value, const char* unknown) {
    if (value == 0) return {};
    // A factor of 1 is dropped only before an unknown: -1 with "x" gives " − x", but with an empty
    // unknown " − 1".
    const std::string magnitude =
        std::abs(value) == 1 && *unknown != 0 ? std::string() : std::to_string(std::abs(value));
    return (value < 0 ? std::string(" ") + kMinus + " " : std::string(" + ")) + magnitude + unknown;
}
