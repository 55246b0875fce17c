/*
 * Reduces an equation to its normal form with a single signed division.
 */
#include "generator/normal_form.h"

#include <numeric>

NormalForm NormalFormOf(std::int32_t a, std::int32_t b, std::int32_t c) {
    std::int32_t divisor = std::gcd(std::gcd(a, b), c);
    // The negative divisor flips all three signs: -4, -4, 3 becomes 4, 4, -3.
    if (a < 0) divisor = -divisor;
    return {a / divisor, b / divisor, c / divisor};
}
