/*
 * Decides which triples a rule accepts, draws until one is accepted, and counts beforehand what
 * the ranges can give. DrawAdmitted and CountKind both ask Admits, so drawing and counting judge a
 * triple alike. CountKind should come first: EmptyRule then tells whether drawing can end, and the
 * equation counts give NoRepeatRule the size of its lists.
 */
#include "generator/pool.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "generator/equation.h"
#include "generator/normal_form.h"
#include "generator/printed_equation.h"
#include "generator/vieta.h"

namespace {

bool HasRoots(RootCount count, std::int32_t a, std::int32_t b, std::int32_t c) {
    switch (count) {
        case RootCount::Two:
            return TripleAcceptable(a, b, c);
        case RootCount::One:  // the root -B / (2A) is whole or a half when A divides B
            return a != 0 && b != 0 && Discriminant(a, b, c) == 0 && b % a == 0;
        case RootCount::None:
            return a != 0 && Discriminant(a, b, c) < 0;
    }
    return false;
}

// The different equations met in a walk: a bit for every normal form whose
// values lie within the largest magnitude the ranges hold (A from 1).
class FormsMet {
  public:
    // The table has bound values for A and side_ = 2 * bound + 1 for B and for C, so its size
    // grows with the cube of the bound.
    explicit FormsMet(std::int32_t bound)
        : bound_(bound),
          side_(2 * static_cast<std::size_t>(bound) + 1),
          met_(static_cast<std::size_t>(bound) * side_ * side_) {}

    void Add(const NormalForm& f) {
        // A is shifted by 1, B and C by the bound, to start from 0. With bound 2 the form 1, -1,
        // -2 lands at (0 * 5 + 1) * 5 + 0 = 5. Dividing by the common divisor never enlarges a
        // value, so forms of triples from the ranges stay inside the table.
        const std::size_t at =
            (static_cast<std::size_t>(f.a - 1) * side_ + static_cast<std::size_t>(f.b + bound_)) *
                side_ +
            static_cast<std::size_t>(f.c + bound_);
        if (met_[at]) return;
        met_[at] = true;
        ++count_;
    }
    std::int64_t Different() const { return count_; }

  private:
    std::int32_t bound_;
    std::size_t side_;
    std::vector<bool> met_;
    std::int64_t count_ = 0;
};

std::int32_t LargestMagnitude(std::initializer_list<DrawRange> ranges) {
    std::int32_t bound = 0;
    // The ends are enough, since the magnitudes in a range peak at one of them.
    for (const DrawRange& r : ranges)
        bound = std::max({bound, std::abs(r.first), std::abs(r.last)});
    return bound;
}

}  // namespace

DrawRange DrawRangeOf(std::int32_t lower, std::int32_t upper) {
    // Lower -10 with upper 10 gives -10 to 9.
    return {lower, upper > 0 ? lower + 2 * upper - 1 : lower};
}

bool TripleAcceptable(std::int32_t a, std::int32_t b, std::int32_t c) {
    if (a == 0) return false;
    const std::int64_t d = Discriminant(a, b, c);
    if (d <= 0) return false;
    // The floating-point root is only a candidate; the integer comparison below decides whether D
    // is a square.
    const auto s = static_cast<std::int64_t>(std::sqrt(static_cast<double>(d)));
    if (s * s != d) return false;
    // Dividing by A rather than 2A is what lets halves through. For 4, 4, -3, D is 64 and s is 8;
    // 4 and -12 are both divisible by 4, and the roots are 1/2 and -3/2.
    return (s - b) % a == 0 && (-s - b) % a == 0;
}

// The sole place where a kind's meaning becomes a test on coefficients. Each case requires A != 0,
// directly or through the test it calls, so NormalFormOf can take any admitted triple.
bool Admits(RowRule rule, std::int32_t a, std::int32_t b, std::int32_t c) {
    // The cheap tests first: the sparse kinds reject most triples drawn.
    switch (rule.kind) {
        case EquationKind::All:
            return TripleAcceptable(a, b, c);
        case EquationKind::Complete:
            return b != 0 && c != 0 && TripleAcceptable(a, b, c);
        case EquationKind::Incomplete:
            // Refuses unless exactly one of B and C is zero.
            if ((b == 0) == (c == 0)) return false;
            // With B = 0 and A and C of one sign there is no real root, and the row is still
            // taken. The other incomplete equations need roots that are whole or halves: x² - 4 =
            // 0 passes, x² - 2 = 0 does not. The 64-bit product avoids overflow.
            return (b == 0 && std::int64_t{a} * c > 0) || TripleAcceptable(a, b, c);
        case EquationKind::Reduced:
            return a == 1 && TripleAcceptable(a, b, c);
        case EquationKind::EvenB:
            return b != 0 && b % 2 == 0 && TripleAcceptable(a, b, c);
        case EquationKind::Roots:
            return HasRoots(rule.target, a, b, c);
        case EquationKind::VietaSum:  // the roots need not be whole
            return a == 1 && b != 0 && c != 0 && Discriminant(a, b, c) > 0;
        case EquationKind::VietaCompose:  // any two whole roots, 0 too
            return a == 1 && TripleAcceptable(a, b, c);
        case EquationKind::VietaOther:  // a root 0 would tell nothing of p
        case EquationKind::VietaGuess:
            return a == 1 && b != 0 && c != 0 && TripleAcceptable(a, b, c);
        case EquationKind::Nonstandard:  // its leading term is printed as it is
            return a >= -kPrintedBound && a <= kPrintedBound && TripleAcceptable(a, b, c);
    }
    return false;
}

Triple DrawAdmitted(RowRule rule, const GeneratorSettings& settings, RandomSource& random) {
    Triple t{};
    do t = DrawTriple(settings, random);
    while (!Admits(rule, t.A, t.B, t.C));
    return t;
}

std::optional<RowRule> KindPool::EmptyRule() const {
    const auto rules = RulesOf(kind);
    // Relies on admitted having one entry for each rule, in the same order, as CountKind builds
    // it.
    for (std::size_t i = 0; i < rules.size(); ++i)
        if (admitted[i].triples == 0) return rules[i];
    return std::nullopt;
}

KindPool CountKind(const GeneratorSettings& settings, EquationKind kind) {
    const DrawRange ra = DrawRangeOf(settings.AMin, settings.AMax);
    const DrawRange rb = DrawRangeOf(settings.BMin, settings.BMax);
    const DrawRange rc = DrawRangeOf(settings.CMin, settings.CMax);
    const auto rules = RulesOf(kind);
    KindPool pool{kind, std::vector<Admitted>(rules.size())};
    // One table for each rule, all sized by the largest magnitude in any of the three ranges,
    // since a form's A, B and C share one bound.
    std::vector<FormsMet> forms(rules.size(), FormsMet(LargestMagnitude({ra, rb, rc})));
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const RowRule rule = rules[i];
        Admitted& admitted = pool.admitted[i];
        for (std::int32_t a = ra.first; a <= ra.last; ++a)
            for (std::int32_t b = rb.first; b <= rb.last; ++b)
                for (std::int32_t c = rc.first; c <= rc.last; ++c)
                    if (Admits(rule, a, b, c)) {
                        ++admitted.triples;
                        // Multiples of one equation each count as a triple but set the same bit,
                        // so x² - x - 2 and 2x² - 2x - 4 add two triples and one form.
                        forms[i].Add(NormalFormOf(a, b, c));
                    }
    }
    for (std::size_t i = 0; i < rules.size(); ++i)
        pool.admitted[i].equations = forms[i].Different() * TasksPerEquation(kind);
    return pool;
}

std::int64_t CountAcceptable(const GeneratorSettings& settings) {
    // Kind All has a single rule, so the front entry is the whole count.
    return CountKind(settings, EquationKind::All).admitted.front().triples;
}

std::int64_t CountNormalForms(const GeneratorSettings& settings) {
    return CountKind(settings, EquationKind::All).admitted.front().equations;
}
