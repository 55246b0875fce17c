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

// One draw of three coefficients, as DrawCoefficients makes it; the count of
// such draws is what the draw loop spends.
struct Triple {
    std::int32_t A;
    std::int32_t B;
    std::int32_t C;
};
Triple DrawTriple(const GeneratorSettings& settings, RandomSource& random);
