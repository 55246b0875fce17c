#include "generator/pool.h"

#include <cmath>

DrawRange DrawRangeOf(std::int32_t lower, std::int32_t upper) {
    return {lower, upper > 0 ? lower + 2 * upper - 1 : lower};
}

bool TripleAcceptable(std::int32_t a, std::int32_t b, std::int32_t c) {
    if (a == 0) return false;
    const std::int64_t d = std::int64_t{b} * b - std::int64_t{a} * 4 * c;
    if (d <= 0) return false;
    const auto s = static_cast<std::int64_t>(std::sqrt(static_cast<double>(d)));
    if (s * s != d) return false;
    return (s - b) % a == 0 && (-s - b) % a == 0;
}

std::int64_t CountAcceptable(const GeneratorSettings& settings) {
    const DrawRange ra = DrawRangeOf(settings.AMin, settings.AMax);
    const DrawRange rb = DrawRangeOf(settings.BMin, settings.BMax);
    const DrawRange rc = DrawRangeOf(settings.CMin, settings.CMax);
    std::int64_t count = 0;
    for (std::int32_t a = ra.first; a <= ra.last; ++a) {
        if (a == 0) continue;
        for (std::int32_t b = rb.first; b <= rb.last; ++b)
            for (std::int32_t c = rc.first; c <= rc.last; ++c) count += TripleAcceptable(a, b, c);
    }
    return count;
}
