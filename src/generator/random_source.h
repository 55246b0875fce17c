#pragma once

#include <cstdint>

// The program's only source of chance: a 32-bit linear congruential generator
// that always starts from 0, so the same commands give the same sheets.
struct RandomSource {
    std::uint32_t Seed = 0;

    // An integer in [0, range - 1], or 0 when range is 0; the seed advances either way.
    std::int32_t NextRandom(std::int32_t range) {
        Seed = Seed * 134775813u + 1u;
        const std::uint64_t product =
            static_cast<std::uint64_t>(Seed) * static_cast<std::uint32_t>(range);
        return static_cast<std::int32_t>(product >> 32);
    }
};
