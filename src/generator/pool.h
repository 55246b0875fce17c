#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "generator/equation.h"
#include "generator/kind.h"
#include "generator/random_source.h"
#include "generator/settings.h"

// The values a coefficient's draw gives: [lower, lower + 2 * upper - 1], or
// lower alone when upper is 0.
struct DrawRange {
    std::int32_t first;
    std::int32_t last;
};
DrawRange DrawRangeOf(std::int32_t lower, std::int32_t upper);

// The main window's acceptance in integers: A != 0, D > 0, D is a square s*s and A
// divides -B +- s, so both roots are whole numbers or halves.
bool TripleAcceptable(std::int32_t a, std::int32_t b, std::int32_t c);

// Whether the rule takes A x^2 + B x + C = 0, in exact integer arithmetic.
// Two roots: as TripleAcceptable. One root: A != 0, B != 0, D = 0, the root
// whole or a half. No root: A != 0, D < 0. Nonstandard: as two roots, with
// |A| ≤ 30, since its printed equation writes A.
bool Admits(RowRule rule, std::int32_t a, std::int32_t b, std::int32_t c);

// Draws one triple an attempt until the rule admits one. Never call it with
// a rule that admits nothing of the settings' draw space (see
// KindPool::EmptyRule): it would not return.
Triple DrawAdmitted(RowRule rule, const GeneratorSettings& settings, RandomSource& random);

// What a rule admits of the settings' draw space: the triples, and the
// different equations (normal forms) they make; for a kind of tasks, the
// different tasks they make.
struct Admitted {
    std::int64_t triples = 0;
    std::int64_t equations = 0;

    friend bool operator==(const Admitted&, const Admitted&) = default;
};

// What each rule of a kind admits, in the order of RulesOf(kind).
struct KindPool {
    EquationKind kind = EquationKind::All;
    std::vector<Admitted> admitted;

    const Admitted& Of(RowRule rule) const { return admitted[RuleIndex(rule)]; }
    // The first rule that admits no triple: then no sheet of the kind can be
    // filled from these ranges. None when every rule has equations.
    std::optional<RowRule> EmptyRule() const;
};

// Counts what each rule of the kind admits, walking every triple of the
// settings' draw space: the one place that walks them.
KindPool CountKind(const GeneratorSettings& settings, EquationKind kind);

// The triples of kind All: zero means a sheet can never be filled with these
// settings.
std::int64_t CountAcceptable(const GeneratorSettings& settings);
// The different equations (normal forms) those triples give.
std::int64_t CountNormalForms(const GeneratorSettings& settings);
