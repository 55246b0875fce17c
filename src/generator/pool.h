#pragma once

#include <cstdint>

#include "generator/settings.h"

// How many coefficient triples of the settings' draw space give an equation
// the draw accepts: A != 0, D > 0, both roots whole numbers or halves. Zero
// means a sheet can never be filled with these settings.
std::int64_t CountAcceptable(const GeneratorSettings& settings);

// The values a coefficient's draw gives: [lower, lower + 2 * upper - 1], or
// lower alone when upper is 0.
struct DrawRange {
    std::int32_t first;
    std::int32_t last;
};
DrawRange DrawRangeOf(std::int32_t lower, std::int32_t upper);

// The same acceptance in integers: D is a square s*s and A divides -B +- s.
bool TripleAcceptable(std::int32_t a, std::int32_t b, std::int32_t c);
