#pragma once

#include <cstdint>
#include <functional>

// An equation up to a common factor: A, B and C divided by their greatest
// common divisor, A made positive. -4x^2 - 4x + 3 = 0 and 4x^2 + 4x - 3 = 0
// have one normal form, as do x^2 - x - 2 = 0 and 2x^2 - 2x - 4 = 0.
struct NormalForm {
    std::int32_t a = 0;
    std::int32_t b = 0;
    std::int32_t c = 0;

    friend bool operator==(const NormalForm&, const NormalForm&) = default;
};

// For A != 0.
NormalForm NormalFormOf(std::int32_t a, std::int32_t b, std::int32_t c);

template <>
struct std::hash<NormalForm> {
    std::size_t operator()(const NormalForm& f) const noexcept {
        const auto part = [](std::int32_t v) {
            return static_cast<std::uint64_t>(static_cast<std::uint32_t>(v));
        };
        return std::hash<std::uint64_t>{}((part(f.a) << 42) ^ (part(f.b) << 21) ^ part(f.c));
    }
};
