#pragma once

#include "generator/equation.h"

// The floor of one sheet: twenty accepted rows from a fresh random sequence,
// the same triples the fill draws, with no texts and no pool count. Returns
// the last row, so that the work cannot be optimised away.
inline Equation DrawTwentyAcceptedRows(const GeneratorSettings& settings) {
    RandomSource random;
    Equation e;
    for (int row = 0; row < 20; ++row) {
        do {
            e.DrawCoefficients(settings, random);
            e.ComputeRoots();
        } while (!e.RootsAcceptable());
    }
    return e;
}
