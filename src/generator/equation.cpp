#include "generator/equation.h"

#include <cmath>

namespace {

std::int64_t Discriminant(std::int32_t a, std::int32_t b, std::int32_t c) {
    return std::int64_t{b} * b - std::int64_t{a} * 4 * c;
}

// The fraction is a double; times ten it needs at most 64 mantissa bits, so
// long double forms it exactly and only halves and whole numbers pass.
bool FractionPasses(double fraction) {
    const long double p = static_cast<long double>(fraction) * 10.0L;
    return p == std::trunc(p);
}

}  // namespace

Triple DrawTriple(const GeneratorSettings& settings, RandomSource& random) {
    Triple t{};
    t.A = settings.AMin + random.NextRandom(2 * settings.AMax);
    t.B = settings.BMin + random.NextRandom(2 * settings.BMax);
    t.C = settings.CMin + random.NextRandom(2 * settings.CMax);
    return t;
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

void Equation::ComputeRoots() {
    const long double s = std::sqrt(static_cast<long double>(D));
    const long double minusB = -static_cast<long double>(B);
    const long double twoA = 2.0L * A;
    X1 = static_cast<double>((s + minusB) / twoA);
    X2 = static_cast<double>((minusB - s) / twoA);
    Frac1 = X1 - std::trunc(X1);
    Frac2 = X2 - std::trunc(X2);
}

bool Equation::RootsAcceptable() const { return FractionPasses(Frac1) && FractionPasses(Frac2); }
