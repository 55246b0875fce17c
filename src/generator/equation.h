#pragma once

#include <cstdint>

#include "generator/random_source.h"
#include "generator/settings.h"

// The current equation A x^2 + B x + C = 0, overwritten by every draw.
struct Equation {
    std::int32_t A = 0;
    std::int32_t B = 0;
    std::int32_t C = 0;
    double D = 0;
    double X1 = 0;
    double X2 = 0;
    double Frac1 = 0;
    double Frac2 = 0;

    // Draws triples until D > 0 and A != 0. Never call it with settings whose
    // draw space holds no such triple (see CountAcceptable): it would not return.
    void DrawCoefficients(const GeneratorSettings& settings, RandomSource& random);
    void ComputeRoots();
    // True when both roots are whole numbers or halves.
    bool RootsAcceptable() const;
};

// B^2 - 4AC in 64-bit integers.
inline std::int64_t Discriminant(std::int32_t a, std::int32_t b, std::int32_t c) {
    return std::int64_t{b} * b - std::int64_t{a} * 4 * c;
}

// The whole square root of a number not below 0, rounded down: exact for
// every square of 64 bits, which a double alone is not.
std::int64_t WholeSquareRoot(std::int64_t square);

// The equation of these coefficients with its roots, as the draw leaves it.
Equation EquationOf(std::int32_t a, std::int32_t b, std::int32_t c);

// One draw of three coefficients, as DrawCoefficients makes it; the count of
// such draws is what the draw loop spends.
struct Triple {
    std::int32_t A;
    std::int32_t B;
    std::int32_t C;
};
inline Triple DrawTriple(const GeneratorSettings& settings, RandomSource& random) {
    Triple t{};
    t.A = settings.AMin + random.NextRandom(2 * settings.AMax);
    t.B = settings.BMin + random.NextRandom(2 * settings.BMax);
    t.C = settings.CMin + random.NextRandom(2 * settings.CMax);
    return t;
}
