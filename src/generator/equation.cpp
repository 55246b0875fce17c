/*
 * Draws coefficients, computes the roots and judges their fractions. ComputeRoots reads A, B and
 * D, and RootsAcceptable reads the fractions it leaves, so the calls must come in that order after
 * a draw.
 */
#include "generator/equation.h"

#include <cmath>

namespace {

// The fraction is a double; times ten it needs at most 64 mantissa bits, so
// long double forms it exactly and only halves and whole numbers pass.
bool FractionPasses(double fraction) {
    // 0.5 gives 5 and passes, 0.25 gives 2.5 and fails.
    const long double p = static_cast<long double>(fraction) * 10.0L;
    return p == std::trunc(p);
}

}  // namespace

std::int64_t WholeSquareRoot(std::int64_t square) {
    // Only an estimate, as a double holds 53 bits of the number; the loops below step it to the
    // exact root.
    auto root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(square)));
    while (root * root > square) --root;
    while ((root + 1) * (root + 1) <= square) ++root;
    return root;
}

Equation EquationOf(std::int32_t a, std::int32_t b, std::int32_t c) {
    Equation e;
    e.A = a;
    e.B = b;
    e.C = c;
    e.D = static_cast<double>(Discriminant(a, b, c));
    e.ComputeRoots();
    return e;
}

void Equation::DrawCoefficients(const GeneratorSettings& settings, RandomSource& random) {
    std::int64_t d = 0;
    do {
        const Triple t = DrawTriple(settings, random);
        A = t.A;
        B = t.B;
        C = t.C;
        d = Discriminant(A, B, C);
    } while (d <= 0 || A == 0);
    D = static_cast<double>(d);
}

// Needs A other than 0 and D not below 0. X1 is the larger root only when A is positive. For 2,
// -3, 1 D is 1, the roots are 1 and 0.5, and the fractions 0 and 0.5.
void Equation::ComputeRoots() {
    const long double s = std::sqrt(static_cast<long double>(D));
    const long double minusB = -static_cast<long double>(B);
    const long double twoA = 2.0L * A;
    X1 = static_cast<double>((s + minusB) / twoA);
    X2 = static_cast<double>((minusB - s) / twoA);
    Frac1 = X1 - std::trunc(X1);
    Frac2 = X2 - std::trunc(X2);
}

bool Equation::RootsAcceptable() const {
    return FractionPasses(Frac1) && FractionPasses(Frac2);
}
