/*
 * Finds which coefficient ranges leave a rule without equations, and which condition they fail.
 * EmptyCauseOf tries sets of coefficients from the smallest up, keeping the settings' ranges for
 * those and opening the others to every possible value, and searches the triples for one the rule
 * admits. The first set without any is the cause; the rule's conditions are then tried one by one
 * on the same ranges.
 */
#include "generator/empty_cause.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "generator/equation.h"
#include "generator/pool.h"

namespace {

using Test = std::function<bool(std::int32_t a, std::int32_t b, std::int32_t c)>;
using Ranges = std::array<DrawRange, 3>;  // of A, B and C

// Every value some setting draws: a range left free may be set to any of them.
constexpr DrawRange kAnySetting{settings_limits::kLowerMin,
                                settings_limits::kLowerMax + 2 * settings_limits::kUpperMax - 1};

// Stops at the first triple that passes, so the full product of the three ranges is walked only
// when the answer is no.
bool AnyOf(const Ranges& r, const Test& test) {
    for (std::int32_t a = r[0].first; a <= r[0].last; ++a)
        for (std::int32_t b = r[1].first; b <= r[1].last; ++b)
            for (std::int32_t c = r[2].first; c <= r[2].last; ++c)
                if (test(a, b, c)) return true;
    return false;
}

// The settings' ranges of the coefficients given, the others free.
Ranges KeepingOnly(const GeneratorSettings& s, std::span<const Coefficient> kept) {
    const Ranges own{DrawRangeOf(s.AMin, s.AMax), DrawRangeOf(s.BMin, s.BMax),
                     DrawRangeOf(s.CMin, s.CMax)};
    Ranges ranges{kAnySetting, kAnySetting, kAnySetting};
    // The enumerators A, B and C count from 0 and serve as indices, so their order must stay that
    // of the arrays.
    for (const Coefficient k : kept)
        ranges[static_cast<std::size_t>(k)] = own[static_cast<std::size_t>(k)];
    return ranges;
}

bool Meets(Need need, std::int32_t a, std::int32_t b, std::int32_t c) {
    switch (need) {
        case Need::None:
            break;
        case Need::ANotZero:
            return a != 0;
        case Need::AIsOne:
            return a == 1;
        case Need::BNotZero:
            return b != 0;
        case Need::CNotZero:
            return c != 0;
        case Need::BEvenNotZero:
            // The remainder of a negative even number is 0 too, so -4 passes.
            return b != 0 && b % 2 == 0;
        case Need::OneOfBCZero:
            return (b == 0) != (c == 0);
        case Need::ACPositive:
            // Widened first, since the product of two 32-bit values may not fit in 32 bits.
            return std::int64_t{a} * c > 0;
    }
    return true;
}

// The rule's conditions, in the order they are named.
std::vector<Need> NeedsOf(RowRule rule) {
    // The order matters: EmptyCauseOf names the first condition that fails. Roots leaves this
    // switch, as its conditions depend on the target count.
    switch (rule.kind) {
        case EquationKind::All:
        case EquationKind::Nonstandard:
            return {Need::ANotZero};
        case EquationKind::Complete:
            return {Need::ANotZero, Need::BNotZero, Need::CNotZero};
        case EquationKind::Incomplete:
            return {Need::ANotZero, Need::OneOfBCZero};
        case EquationKind::Reduced:
            return {Need::AIsOne};
        case EquationKind::EvenB:
            return {Need::ANotZero, Need::BEvenNotZero};
        case EquationKind::VietaCompose:
            return {Need::AIsOne};
        case EquationKind::VietaSum:
        case EquationKind::VietaOther:
        case EquationKind::VietaGuess:
            return {Need::AIsOne, Need::BNotZero, Need::CNotZero};
        case EquationKind::Roots:
            break;
    }
    switch (rule.target) {
        case RootCount::Two:
            return {Need::ANotZero};
        case RootCount::One:
            // One root means B² = 4AC, and with B not 0 the left side is above 0, so A and C share
            // a sign.
            return {Need::ANotZero, Need::BNotZero, Need::ACPositive};
        case RootCount::None:
            break;
    }
    // No roots means B² < 4AC, and as B² is at least 0, AC must be above 0.
    return {Need::ANotZero, Need::ACPositive};
}

using enum Coefficient;
// Fewest first, then in the order A, B, C.
const std::vector<Coefficient> kChoices[] = {{A}, {B}, {C}, {A, B}, {A, C}, {B, C}, {A, B, C}};

}  // namespace

EmptyCause EmptyCauseOf(const GeneratorSettings& settings, RowRule rule) {
    EmptyCause cause{kChoices[std::size(kChoices) - 1]};
    for (const std::vector<Coefficient>& kept : kChoices) {
        const Ranges ranges = KeepingOnly(settings, kept);
        // Some triple is admitted, so these ranges alone are not to blame.
        if (AnyOf(ranges, [rule](auto a, auto b, auto c) { return Admits(rule, a, b, c); }))
            continue;
        cause.coefficients = kept;
        break;
    }
    const Ranges ranges = KeepingOnly(settings, cause.coefficients);
    for (const Need need : NeedsOf(rule)) {
        // If C can only be 0, the rule is Complete and neither A nor B blocks it alone, {C} was
        // chosen above. A and B are then free and can be nonzero, so CNotZero is the first
        // condition to fail.
        if (AnyOf(ranges, [need](auto a, auto b, auto c) { return Meets(need, a, b, c); }))
            continue;
        cause.need = need;
        break;
    }
    return cause;
}
