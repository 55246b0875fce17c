#pragma once

#include <cstdint>

#include "generator/settings.h"

// Settings with these six bounds and the default card counter.
inline GeneratorSettings Ranges(std::int32_t aLower, std::int32_t aUpper, std::int32_t bLower,
                                std::int32_t bUpper, std::int32_t cLower, std::int32_t cUpper) {
    GeneratorSettings s;
    s.AMin = aLower;
    s.AMax = aUpper;
    s.BMin = bLower;
    s.BMax = bUpper;
    s.CMin = cLower;
    s.CMax = cUpper;
    return s;
}

// The widest ranges the settings allow: every coefficient from -30 to 59.
inline GeneratorSettings WidestRanges() {
    using namespace settings_limits;
    return Ranges(kLowerMin, kUpperMax, kLowerMin, kUpperMax, kLowerMin, kUpperMax);
}
