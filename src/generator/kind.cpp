#include "generator/kind.h"

#include <algorithm>

namespace {

// The rules of every kind, those of one kind side by side: Roots has one for
// each target, in the order of RootCount.
constexpr std::array<RowRule, 13> kRules{{
    {EquationKind::All},
    {EquationKind::Complete},
    {EquationKind::Incomplete},
    {EquationKind::Reduced},
    {EquationKind::EvenB},
    {EquationKind::Roots, RootCount::Two},
    {EquationKind::Roots, RootCount::One},
    {EquationKind::Roots, RootCount::None},
    {EquationKind::VietaSum},
    {EquationKind::VietaCompose},
    {EquationKind::VietaOther},
    {EquationKind::VietaGuess},
    {EquationKind::Nonstandard},
}};

}  // namespace

const KindNames& NamesOf(EquationKind kind) {
    return *std::ranges::find(kKindNames, kind, &KindNames::kind);
}

std::optional<EquationKind> KindNamed(std::string_view option) {
    const auto it = std::ranges::find(kKindNames, option, &KindNames::option);
    if (it == kKindNames.end()) return std::nullopt;
    return it->kind;
}

std::span<const RowRule> RulesOf(EquationKind kind) {
    const auto first = std::ranges::find(kRules, kind, &RowRule::kind);
    const auto end = std::find_if(first, kRules.end(),
                                  [kind](const RowRule& rule) { return rule.kind != kind; });
    return {first, end};
}

std::size_t RuleIndex(RowRule rule) {
    return rule.kind == EquationKind::Roots ? static_cast<std::size_t>(rule.target) : 0;
}

RowRule DrawRowRule(EquationKind kind, RandomSource& random) {
    if (kind != EquationKind::Roots) return {kind};
    return {kind, static_cast<RootCount>(random.NextRandom(3))};
}
