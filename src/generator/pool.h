#pragma once

#include <cstdint>

#include "generator/settings.h"

// How many coefficient triples of the settings' draw space give an equation
// the draw accepts: A != 0, D > 0, both roots whole numbers or halves. Zero
// means a sheet can never be filled with these settings.
std::int64_t CountAcceptable(const GeneratorSettings& settings);

// The same acceptance in integers: D is a square s*s and A divides -B +- s.
bool TripleAcceptable(std::int32_t a, std::int32_t b, std::int32_t c);
