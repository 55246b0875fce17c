/*
 * Looks kinds up by value and by option name, reads comma-separated lists of them, and ties each
 * kind to the rules its rows follow. RulesOf returns a slice of kRules, and RuleIndex gives a
 * rule's place within that slice, so lists kept per rule elsewhere can be indexed by it.
 * DrawRowRule and RuleIndex both convert between RootCount and a number, so the enum's order, the
 * order in kRules and the drawn numbers must change together.
 */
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

// The search result is dereferenced unchecked, so a new kind needs its entry in kKindNames.
const KindNames& NamesOf(EquationKind kind) {
    return *std::ranges::find(kKindNames, kind, &KindNames::kind);
}

std::optional<EquationKind> KindNamed(std::string_view option) {
    const auto it = std::ranges::find(kKindNames, option, &KindNames::option);
    if (it == kKindNames.end()) return std::nullopt;
    return it->kind;
}

std::variant<std::vector<EquationKind>, KindListFault> ReadKindList(std::string_view list) {
    std::vector<EquationKind> kinds;
    for (std::size_t start = 0;;) {
        const std::size_t comma = list.find(',', start);
        // At the last name comma is npos, and the huge count left by the subtraction makes substr
        // take the rest. An empty list or a trailing comma gives an empty name, which ends as
        // UnknownName.
        const std::string_view name = list.substr(start, comma - start);
        const std::optional<EquationKind> kind = KindNamed(name);
        // The fault's name is a view into the caller's list and lives no longer than that text.
        if (!kind) return KindListFault{KindListFault::Cause::UnknownName, name};
        if (std::ranges::find(kinds, *kind) != kinds.end())
            return KindListFault{KindListFault::Cause::NamedTwice, name};
        kinds.push_back(*kind);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    // Checked after the loop, so a long list with a bad name reports the name.
    if (kinds.size() > kMaxMixedKinds) return KindListFault{KindListFault::Cause::TooMany, {}};
    return kinds;
}

std::span<const RowRule> RulesOf(EquationKind kind) {
    const auto first = std::ranges::find(kRules, kind, &RowRule::kind);
    // Stops at the first rule of another kind, so rules of one kind must stay adjacent: Roots
    // gives three, the others one.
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
