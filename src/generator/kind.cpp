#include "generator/kind.h"

#include <algorithm>

namespace {

// One rule for each kind in the order of EquationKind, then the further
// targets of Roots, the last kind.
constexpr std::array<RowRule, 8> kRules{{
    {EquationKind::All},
    {EquationKind::Complete},
    {EquationKind::Incomplete},
    {EquationKind::Reduced},
    {EquationKind::EvenB},
    {EquationKind::Roots, RootCount::Two},
    {EquationKind::Roots, RootCount::One},
    {EquationKind::Roots, RootCount::None},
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
    return std::span(kRules).subspan(static_cast<std::size_t>(kind),
                                     kind == EquationKind::Roots ? 3 : 1);
}

std::size_t RuleIndex(RowRule rule) {
    return rule.kind == EquationKind::Roots ? static_cast<std::size_t>(rule.target) : 0;
}

RowRule DrawRowRule(EquationKind kind, RandomSource& random) {
    if (kind != EquationKind::Roots) return {kind};
    return {kind, static_cast<RootCount>(random.NextRandom(3))};
}
