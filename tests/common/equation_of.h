#pragma once

#include "generator/equation.h"

// The equation with these coefficients and its roots, as the draw leaves it.
inline Equation EquationOf(int a, int b, int c) {
    Equation e;
    e.A = a;
    e.B = b;
    e.C = c;
    e.D = double(b) * b - 4.0 * a * c;
    e.ComputeRoots();
    return e;
}
