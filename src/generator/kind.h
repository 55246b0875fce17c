#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "generator/random_source.h"

// What the equations of a set are for: which drawn equations a card takes
// and how its answer reads. All is the one kind of the main window. The
// Vieta kinds ask of a reduced equation x² + px + q = 0 (A = 1, p = B,
// q = C) what the theorem tells: the sum and the product of its roots, the
// equation of two roots, the other root and a hidden coefficient, the roots
// found by inspection.
enum class EquationKind {
    All,
    Complete,
    Incomplete,
    Reduced,
    EvenB,
    Roots,
    VietaSum,
    VietaCompose,
    VietaOther,
    VietaGuess,
    Nonstandard
};

// How many real roots an equation has; a row of kind Roots asks for one of them.
enum class RootCount { Two, One, None };

// How a card's rows read: equations to solve under one line, or tasks in
// sentences of their own, which only the textbook look sets.
enum class RowForm { Equations, Tasks };

// How a kind is called on the command line and in sheet files, and how its
// rows read.
struct KindNames {
    EquationKind kind;
    std::string_view option;
    RowForm form = RowForm::Equations;
};

// Every kind, in the order the windows list them.
inline constexpr std::array<KindNames, 11> kKindNames{{
    {EquationKind::All, "all"},
    {EquationKind::Complete, "complete"},
    {EquationKind::Incomplete, "incomplete"},
    {EquationKind::Reduced, "reduced"},
    {EquationKind::EvenB, "even-b"},
    {EquationKind::Roots, "roots"},
    {EquationKind::VietaSum, "vieta-sum", RowForm::Tasks},
    {EquationKind::VietaCompose, "vieta-compose", RowForm::Tasks},
    {EquationKind::VietaOther, "vieta-other", RowForm::Tasks},
    {EquationKind::VietaGuess, "vieta-guess", RowForm::Tasks},
    {EquationKind::Nonstandard, "nonstandard"},
}};

// A card may take up to this many kinds in turn, row after row.
inline constexpr std::size_t kMaxMixedKinds = 5;

// The kind of row r (from 0) of every card: the mix's kinds in turn, or the
// one kind where there is no mix.
inline EquationKind KindOfRow(EquationKind kind, std::span<const EquationKind> mix,
                              std::size_t row) {
    return mix.empty() ? kind : mix[row % mix.size()];
}

const KindNames& NamesOf(EquationKind kind);
// The kind of a command-line name; none for a name no kind has.
std::optional<EquationKind> KindNamed(std::string_view option);
// Why a list of kinds by their names cannot be taken, and the name at fault
// (none for too many).
struct KindListFault {
    enum class Cause { UnknownName, NamedTwice, TooMany } cause;
    std::string_view name;
};
// The kinds a comma-separated list of command-line names gives in turn
// ("complete,incomplete,roots"): one, or up to kMaxMixedKinds different
// ones; of its faults the first name's, then too many.
std::variant<std::vector<EquationKind>, KindListFault> ReadKindList(std::string_view list);
// Whether the kind's rows are tasks in sentences.
inline bool AsksTasks(EquationKind kind) {
    return NamesOf(kind).form == RowForm::Tasks;
}

// What one row accepts: its kind, and for kind Roots the row's target.
struct RowRule {
    EquationKind kind = EquationKind::All;
    RootCount target = RootCount::Two;  // read for kind Roots only

    friend bool operator==(const RowRule&, const RowRule&) = default;
};

// The rules a kind's rows follow: its own, or for Roots one per target in
// the order of RootCount.
std::span<const RowRule> RulesOf(EquationKind kind);
// Where the rule stands in RulesOf(rule.kind).
std::size_t RuleIndex(RowRule rule);

// The rule of the next row: for Roots, NextRandom(3) picks the target
// (0 two roots, 1 one root, 2 none); other kinds draw nothing here.
RowRule DrawRowRule(EquationKind kind, RandomSource& random);
