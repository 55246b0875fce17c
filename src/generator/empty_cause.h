#pragma once

#include <vector>

#include "generator/kind.h"
#include "generator/settings.h"

// Why the settings' ranges admit nothing of a rule, so that the program can
// say which range stands in the way rather than guess.

enum class Coefficient { A, B, C };

// A condition on the coefficients every equation of a rule meets, and which
// ranges can fail to give.
enum class Need {
    None,          // no single condition: the ranges fail together
    ANotZero,      // every rule: the equation is quadratic
    AIsOne,        // reduced, the Vieta kinds
    BNotZero,      // complete, Vieta but composing; one root, whose rule takes no x² = 0
    CNotZero,      // complete, Vieta but composing
    BEvenNotZero,  // even B
    OneOfBCZero,   // incomplete: exactly one of B and C is 0
    ACPositive,    // one root (B² = 4AC with B ≠ 0) or none (B² < 4AC)
};

struct EmptyCause {
    // The fewest coefficients whose ranges alone leave no equation of the
    // rule however the other ranges are set, in the order A, B, C; of as few
    // others, the first in that order. All three when only together.
    std::vector<Coefficient> coefficients;
    // What those ranges never give, when one condition of the rule says it.
    Need need = Need::None;
};

// For settings under which the rule admits no triple (see KindPool::EmptyRule).
EmptyCause EmptyCauseOf(const GeneratorSettings& settings, RowRule rule);
