// Every solution of every equation a kind admits in the widest ranges, its
// numbers read back out of its steps and checked in exact rational
// arithmetic, and its mathematics checked free of words.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <numeric>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "generator/equation.h"
#include "generator/solution.h"

namespace {

// An exact fraction in lowest terms with a positive denominator. Each value then has a single
// representation, which is what lets the defaulted == compare values. Whole numbers convert
// implicitly, so the checks can mix them with fractions, as in (r.top + s) / r.bottom.
struct Rational {
    std::int64_t num = 0;
    std::int64_t den = 1;

    Rational(std::int64_t n = 0, std::int64_t d = 1) {
        // The sign of d goes into g and so ends up in the numerator: 4/(-6) gives g = -2 and the
        // fraction -2/3. Zero becomes 0/1, since gcd(0, d) is |d|. d must not be 0.
        const std::int64_t g = std::gcd(n, d) * (d < 0 ? -1 : 1);
        num = n / g;
        den = d / g;
    }
    friend Rational operator+(Rational x, Rational y) {
        return {x.num * y.den + y.num * x.den, x.den * y.den};
    }
    friend Rational operator-(Rational x, Rational y) { return x + Rational(-y.num, y.den); }
    friend Rational operator*(Rational x, Rational y) { return {x.num * y.num, x.den * y.den}; }
    friend Rational operator/(Rational x, Rational y) { return {x.num * y.den, x.den * y.num}; }
    friend bool operator==(Rational, Rational) = default;
    double ToDouble() const { return double(num) / double(den); }
};

// The widest draw space: lower -30, upper 30 for every coefficient.
constexpr int kWidestLow = -30;
constexpr int kWidestHigh = 59;

// The whole number whose square is d, or -1.
std::int64_t ExactRoot(std::int64_t d) {
    // Stops at the first s with s² ≥ d: for 12 that is 4, and 16 is not 12, so the result is -1. A
    // negative d stops at 0 and gives -1 as well.
    std::int64_t s = 0;
    while (s * s < d) ++s;
    return s * s == d ? s : -1;
}

// Two different roots, each whole or a half. 3x² − 4x + 1 has D = 4 and s = 2: (4 + 2) % 3 is 0,
// but (4 − 2) % 3 is 2, so its root 1/3 keeps it out.
bool TwoRoots(std::int64_t a, std::int64_t b, std::int64_t c) {
    const std::int64_t d = b * b - 4 * a * c;
    // a = 0 has to leave here, before the remainders below divide by it.
    if (a == 0 || d <= 0) return false;
    const std::int64_t s = ExactRoot(d);
    // 2·x = (−b ± s)/a is whole exactly when the root is whole or a half.
    return s > 0 && (-b + s) % a == 0 && (-b - s) % a == 0;
}
// The double root −b/(2a) is whole or a half when a divides b: 4x² − 12x + 9 gives 12/8 = 3/2. The
// condition on b leaves out a x² = 0.
bool OneRoot(std::int64_t a, std::int64_t b, std::int64_t c) {
    return a != 0 && b != 0 && b * b == 4 * a * c && b % a == 0;
}
bool NoRoot(std::int64_t a, std::int64_t b, std::int64_t c) {
    return a != 0 && b * b - 4 * a * c < 0;
}

// Decides in integers alone which triples a sweep visits, without asking the solution code. A kind
// that breaks out of the switch admits nothing, so a sweep over it would pass without checking a
// single solution.
bool Admits(EquationKind kind, std::int64_t a, std::int64_t b, std::int64_t c) {
    switch (kind) {
        case EquationKind::All:
            return TwoRoots(a, b, c);
        case EquationKind::Complete:
            return TwoRoots(a, b, c) && b != 0 && c != 0;
        case EquationKind::Incomplete:
            // Exactly one of b and c is 0. With b = 0, a and c of the same sign are let in too: x²
            // = −c/a is then negative, and the solution has to end without roots.
            return a != 0 && (b == 0) != (c == 0) && (TwoRoots(a, b, c) || (b == 0 && a * c > 0));
        case EquationKind::Reduced:
            return TwoRoots(a, b, c) && a == 1;
        case EquationKind::EvenB:
            return TwoRoots(a, b, c) && b != 0 && b % 2 == 0;
        case EquationKind::Roots:
            // The sign of D keeps the three cases apart, so no triple is counted under two of
            // them.
            return TwoRoots(a, b, c) || OneRoot(a, b, c) || NoRoot(a, b, c);
        case EquationKind::VietaSum:  // solved by the theorem: vieta_sweep_test.cpp
        case EquationKind::VietaCompose:
        case EquationKind::VietaOther:
        case EquationKind::VietaGuess:
            break;
        case EquationKind::Nonstandard:
            return TwoRoots(a, b, c) && a >= -30 && a <= 30;
    }
    return false;
}

// Reads a line against a pattern of literal text and placeholders, giving the
// numbers in the order they stand, or nothing when the line does not fit:
//   {n} a whole number standing first: "4", "−4"
//   {o} a whole number after an operator or under a power: "4", "(−4)"
//   {f} a reduced fraction: "4", "−9/4"
//   {r} a root as the answers write it: "0", "−1,5"
//   {l} a linear factor, its coefficient and its constant: "−4x + 2", "x − 5"
class LineReader {
  public:
    // Both views are held, not copied, so the line and the separator must outlive the reader. One
    // reader serves one line, because Read eats up rest_ and gathers values_ as it goes.
    LineReader(std::string_view line, std::string_view separator)
        : rest_(line), separator_(separator) {}

    std::optional<std::vector<Rational>> Read(std::string_view pattern) {
        while (!pattern.empty()) {
            if (pattern.front() == '{') {
                const char type = pattern[1];
                // A placeholder takes three bytes, brace, letter, brace, so its length is fixed.
                pattern.remove_prefix(3);
                if (!Placeholder(type)) return std::nullopt;
            } else {
                // After the last placeholder find gives npos, and the literal runs to the end of
                // the pattern.
                const std::string_view literal = pattern.substr(0, pattern.find('{'));
                if (!Take(literal)) return std::nullopt;
                pattern.remove_prefix(literal.size());
            }
        }
        // Text left over after the pattern is a mismatch too, so a pattern describes the whole
        // line and not just its start.
        if (!rest_.empty()) return std::nullopt;
        return values_;
    }

  private:
    static constexpr std::string_view kMinus = "−";

    // Consumes the text only if it stands next. A failed try leaves the line as it was, so the
    // caller can try another spelling.
    bool Take(std::string_view text) {
        if (!rest_.starts_with(text)) return false;
        rest_.remove_prefix(text.size());
        return true;
    }

    // Digits without a leading zero.
    std::optional<std::int64_t> Digits() {
        std::size_t n = 0;
        while (n < rest_.size() && rest_[n] >= '0' && rest_[n] <= '9') ++n;
        // "0" passes, "04" and an empty run of digits do not.
        if (n == 0 || (n > 1 && rest_[0] == '0')) return std::nullopt;
        const std::int64_t value = std::stoll(std::string(rest_.substr(0, n)));
        rest_.remove_prefix(n);
        return value;
    }

    // "−4" or "4", never "−0".
    std::optional<std::int64_t> Whole() {
        const bool negative = Take(kMinus);
        const auto digits = Digits();
        if (!digits || (negative && *digits == 0)) return std::nullopt;
        return negative ? -*digits : *digits;
    }

    bool Placeholder(char type) {
        switch (type) {
            case 'n':
                return Push(Whole());
            case 'o': {
                // Brackets and a negative number go together: "(4)" fails on the sign, and a bare
                // "−4" fails because Digits takes no minus.
                if (!Take("(")) return Push(Digits());
                const auto value = Whole();
                return value && *value < 0 && Take(")") && Push(value);
            }
            case 'f': {
                const auto numerator = Whole();
                if (!numerator) return false;
                if (!Take("/")) return Push(numerator);
                const auto denominator = Digits();
                // Refuses "4/1" for its denominator and "2/4" for its common factor 2, so a
                // fraction that could still be reduced never reads as {f}.
                return denominator && *denominator > 1 && std::gcd(*numerator, *denominator) == 1 &&
                       Push(Rational(*numerator, *denominator));
            }
            case 'r': {
                // The sign is kept aside until the half is added: "−1,5" is −(1 + 1/2) = −3/2,
                // while adding to −1 would give −1/2. It also tells "−0,5", which is a root, from
                // "−0", which is refused.
                const bool negative = Take(kMinus);
                const auto whole = Digits();
                if (!whole) return false;
                const bool half = Take(separator_);
                if ((half && !Take("5")) || (negative && *whole == 0 && !half)) return false;
                const Rational size = Rational(*whole) + Rational(half ? 1 : 0, 2);
                return Push(negative ? Rational(0) - size : size);
            }
            case 'l': {
                std::int64_t coefficient = 1;  // written "x", and -1 "−x"
                // Tried before Whole, which would take the minus and then find no digit in front
                // of the x.
                if (Take("−x")) {
                    coefficient = -1;
                } else if (!Take("x")) {
                    const auto whole = Whole();
                    // A coefficient of 1 or −1 must be written without its digit, so "1x" is
                    // refused, and so is "0x".
                    if (!whole || *whole == 0 || *whole == 1 || *whole == -1 || !Take("x"))
                        return false;
                    coefficient = *whole;
                }
                const bool negative = Take(" − ");
                if (!negative && !Take(" + ")) return false;
                const auto constant = Digits();
                // Pushes two values, the coefficient first: "−4x + 2" gives −4 and 2. Callers
                // compare them with a and b in that order.
                return constant && *constant != 0 && Push(Rational(coefficient)) &&
                       Push(Rational(negative ? -*constant : *constant));
            }
        }
        return false;
    }

    // An empty optional from a failed reading gives false and ends the caller's chain of
    // conditions with nothing pushed.
    bool Push(std::optional<std::int64_t> value) { return value && Push(Rational(*value)); }
    // Always true, so that a push can stand as the last condition of a placeholder.
    bool Push(Rational value) {
        values_.push_back(value);
        return true;
    }

    std::string_view rest_;
    std::string_view separator_;
    std::vector<Rational> values_;
};

}  // namespace

namespace {

using Values = std::vector<Rational>;
using testing::AssertionFailure;
using testing::AssertionResult;
using testing::AssertionSuccess;

constexpr std::size_t kLongestMath = 60;  // characters of one step's formula

std::size_t CharacterCount(std::string_view utf8) {
    std::size_t count = 0;
    // Counts the bytes that do not continue a character; in UTF-8 those that do have 10 as their
    // top bits. "x²" is three bytes but two characters.
    for (const char byte : utf8) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

// Cyrillic letters are U+0400 … U+04FF: two bytes led by 0xD0 … 0xD3.
bool HasCyrillic(std::string_view utf8) {
    for (const char byte : utf8) {
        // Where char is signed, such a byte would be negative and would never reach 0xD0.
        const auto lead = static_cast<unsigned char>(byte);
        if (lead >= 0xD0 && lead <= 0xD3) return true;
    }
    return false;
}

// "(3 ± 3)/1", "4/1": a division by 1 left standing.
bool DividesBy1(std::string_view utf8) {
    // A digit after "/1" means a longer denominator, as in "5/12", and the search goes on from the
    // next byte.
    for (std::size_t at = utf8.find("/1"); at != std::string_view::npos;
         at = utf8.find("/1", at + 1))
        if (at + 2 == utf8.size() || utf8[at + 2] < '0' || utf8[at + 2] > '9') return true;
    return false;
}

// "x = −b/(2a) = 4/2 = 2" as "x", "−b/(2a)", "4/2", "2".
std::vector<std::string_view> Parts(std::string_view utf8) {
    // The parts are views into the caller's text and live no longer than it does. Text without " =
    // " comes back as one part, so the list is never empty.
    std::vector<std::string_view> parts;
    for (std::size_t at; (at = utf8.find(" = ")) != std::string_view::npos;) {
        parts.push_back(utf8.substr(0, at));
        utf8.remove_prefix(at + 3);
    }
    parts.push_back(utf8);
    return parts;
}

// "x² = −5/(−5) = 1 = 1": a value written twice in a row.
bool RepeatsAValue(std::string_view utf8) {
    const std::vector<std::string_view> parts = Parts(utf8);
    // Compares the writing, not the value: "4/2 = 2" is a proper step, "2 = 2" is not.
    return std::adjacent_find(parts.begin(), parts.end()) != parts.end();
}

// For one part of a chain of equalities. An empty result compares unequal to any list of values,
// so callers can test it with != directly.
std::optional<std::vector<Rational>> ReadPart(std::string_view part, std::string_view pattern) {
    return LineReader(part, ",").Read(pattern);
}

Rational Square(Rational x) {
    return x * x;
}

// The steps of one solution, read one after the other.
class Solution {
  public:
    // Asks the code under test for the steps at once, with a comma as the decimal separator; the
    // readers below expect the same comma.
    Solution(std::int64_t a, std::int64_t b, std::int64_t c, EquationKind kind)
        : a_(a),
          b_(b),
          c_(c),
          kind_(kind),
          steps_(WorkedSolution(int(a), int(b), int(c), kind, ",")) {}

    // Checks the writing of all steps first, then follows the one route that fits the kind and the
    // coefficients. Reading moves next_ forward, so a Solution can be checked only once.
    AssertionResult Holds() {
        for (const SolutionStep& step : steps_)
            for (const std::string& math : step.math) {
                if (CharacterCount(math) > kLongestMath) return Fail("too long", math);
                // The minus sign of the formulas is a different character, and none of its UTF-8
                // bytes equals the ASCII hyphen.
                if (math.find('-') != std::string::npos) return Fail("a hyphen for a minus", math);
                if (HasCyrillic(math)) return Fail("a word in the mathematics", math);
                if (DividesBy1(math)) return Fail("a division by 1", math);
                if (RepeatsAValue(math)) return Fail("a value written twice", math);
            }
        // EvenB goes through k and Roots through D even when a coefficient is 0. The other kinds
        // do so only when b and c are both non-zero: x² − 4x = 0 is factored under All but solved
        // by D under Roots.
        AssertionResult route = kind_ == EquationKind::EvenB                   ? ThroughHalfB()
                                : kind_ == EquationKind::Roots || b_ * c_ != 0 ? ByFormula()
                                : c_ == 0                                      ? ByFactoring()
                                                                               : BySquare();
        if (!route) return route;
        // The route has read what it expects, so a step still unread is one the solution should
        // not have.
        if (next_ != steps_.size()) return Fail("a step too many", Shown(steps_[next_]));
        return AssertionSuccess();
    }

  private:
    static std::string Shown(const SolutionStep& step) {
        std::string text = "phrase " + std::to_string(static_cast<int>(step.phrase)) + ":";
        for (const std::string& math : step.math) text += " \"" + math + "\"";
        return text;
    }

    AssertionResult Fail(std::string_view what, std::string_view text) const {
        return AssertionFailure() << what << ": " << text;
    }
    // Shows the last step consumed. After a refused Take that is the step before the one refused,
    // because Take does not move on.
    AssertionResult Fail(std::string_view what) const {
        return Fail(what, next_ == 0 ? std::string() : Shown(steps_[next_ - 1]));
    }

    // The next step if it says `phrase`, its mathematics read against the
    // patterns, one a part, the values of all in order.
    std::optional<Values> Read(Phrase phrase, std::initializer_list<std::string_view> patterns) {
        if (next_ == steps_.size()) return std::nullopt;
        // Moves on even if the step turns out not to fit, so that Fail can show that very step.
        const SolutionStep& step = steps_[next_++];
        // The equal sizes also keep the math iterator below inside the step while the patterns are
        // walked.
        if (step.phrase != phrase || step.math.size() != patterns.size()) return std::nullopt;
        Values values;
        auto math = step.math.begin();
        for (const std::string_view pattern : patterns) {
            const auto read = LineReader(*math++, ",").Read(pattern);
            if (!read) return std::nullopt;
            values.insert(values.end(), read->begin(), read->end());
        }
        return values;
    }
    std::optional<Values> Read(std::string_view formula) {
        return Read(Phrase::Formula, {formula});
    }
    // The next step's mathematics, unread.
    std::optional<std::vector<std::string>> Take(Phrase phrase) {
        // Unlike Read, leaves the step unconsumed when its phrase is another one.
        if (next_ == steps_.size() || steps_[next_].phrase != phrase) return std::nullopt;
        return steps_[next_++].math;
    }

    // Exact comparison of doubles works here: the roots it is given are whole or halves, which
    // binary floating point holds without rounding.
    bool IsTheAnswer(Rational x, double answer) const { return x.ToDouble() == answer; }

    // x₁ and x₂ as the answers give them, both roots, then the answer in
    // increasing order.
    AssertionResult Roots(Rational x1, Rational x2) {
        // The order of x1 and x2 matters, since they are held against X1 and X2 of the equation.
        // The caller passes them in that order, which need not be the increasing one.
        const auto first = Read("x₁ = {r}");
        const auto second = Read("x₂ = {r}");
        if (!first || !second || (*first)[0] != x1 || (*second)[0] != x2)
            return Fail("not the roots");
        const Equation answer = EquationOf(int(a_), int(b_), int(c_));
        if (!IsTheAnswer(x1, answer.X1) || !IsTheAnswer(x2, answer.X2))
            return Fail("roots not the answer's");
        if (!BothSolve({x1, x2})) return Fail("not a root");
        return TwoRootsAnswer(x1, x2);
    }

    AssertionResult TwoRootsAnswer(Rational x1, Rational x2) {
        const auto v = Read(Phrase::AnswerTwoRoots, {"{r}", "{r}"});
        // x₁ may be the larger root, as for x² − x − 12 with 4 and −3, while the answer lists −3
        // first.
        const Rational low = x1.ToDouble() < x2.ToDouble() ? x1 : x2;
        const Rational high = x1.ToDouble() < x2.ToDouble() ? x2 : x1;
        if (!v || *v != Values{low, high}) return Fail("not the answer in increasing order");
        return AssertionSuccess();
    }

    // Two steps are expected: the reason, such as "D < 0", and then an answer without any
    // mathematics.
    AssertionResult NoRootsAnswer(std::string_view why) {
        const auto no = Take(Phrase::NoRealRoots);
        if (!no || *no != std::vector<std::string>{std::string(why)}) return Fail("not no root");
        const auto answer = Take(Phrase::AnswerNoRoots);
        if (!answer || !answer->empty()) return Fail("not the answer of no root");
        return AssertionSuccess();
    }

    // Puts each root back into a x² + b x + c in exact fractions, so rounding cannot hide a wrong
    // root. Also called with a single root.
    bool BothSolve(const Values& roots) const {
        for (const Rational x : roots)
            if (Rational(a_) * Square(x) + Rational(b_) * x + Rational(c_) != 0) return false;
        return true;
    }

    // The root's formula, then the numbers put in (top alone for a bottom
    // of 1), a fraction that is not reduced followed by its reduced form, and
    // the root as the answers write it.
    AssertionResult OneRootChain(std::string_view text, std::string_view formula, std::int64_t top,
                                 std::int64_t bottom) {
        const std::vector<std::string_view> all = Parts(text);
        const std::vector<std::string_view> formulaParts = Parts(formula);
        if (!std::equal(formulaParts.begin(), formulaParts.end(), all.begin()))
            return Fail("not the root's formula", text);
        // The formula, such as "x = −b/(2a)", takes up the first two parts, so the numbers begin
        // at the third.
        const std::vector<std::string_view> parts(all.begin() + 2, all.end());
        const Rational root(top, bottom);
        // A negative bottom stands in brackets, as in "4/(−2)", which {o} reads.
        const auto first = ReadPart(parts.front(), bottom == 1 ? "{n}" : "{n}/{o}");
        if (!first || (*first)[0] != top || (bottom != 1 && (*first)[1] != bottom))
            return Fail("not the numbers put in", text);
        const auto last = ReadPart(parts.back(), "{r}");
        if (!last || (*last)[0] != root) return Fail("not the root", text);
        // A negative bottom counts as not reduced, because the sign still has to move to the top.
        const bool reduced = std::gcd(top, bottom) == 1 && bottom > 0;
        // One part for the numbers, one more if they can be reduced, one more if the root is a
        // half. 12/8 gives three, "12/8 = 3/2 = 1,5", and 4/2 gives two, "4/2 = 2".
        if (parts.size() != 1u + !reduced + (root.den != 1))
            return Fail("not reduced before the root", text);
        if (parts.size() == 3 && ReadPart(parts[1], "{f}") != Values{root})
            return Fail("not the reduced fraction", text);
        if (!BothSolve({root})) return Fail("not a root", text);
        if (!IsTheAnswer(root, EquationOf(int(a_), int(b_), int(c_)).X1))
            return Fail("root not the answer's", text);
        const auto answer = Read(Phrase::AnswerOneRoot, {"{r}"});
        if (!answer || (*answer)[0] != root) return Fail("not the answer of one root");
        return AssertionSuccess();
    }

    // After D (or D₁ = D/4): no root, the one root, or the two.
    struct Route {
        std::string_view name;      // "D"
        std::string_view oneRoot;   // "x = −b/(2a)"
        std::string_view twoRoots;  // "x₁,₂ = (−b ± √D)/(2a)"
        // value is D or D₁; top and bottom are the numerator and denominator of the root formula,
        // −b and 2a or −k and a.
        std::int64_t value, top, bottom;
    };
    // Must follow ReadDiscriminant, which stores in root_ the square root that the two-root case
    // compares with.
    AssertionResult Discriminant(const Route& r) {
        const std::string name(r.name);
        if (r.value < 0) return NoRootsAnswer(name + " < 0");
        if (r.value == 0) {
            const auto one = Take(Phrase::OneRoot);
            if (!one || one->size() != 2 || (*one)[0] != name + " = 0")
                return Fail("not the one root");
            return OneRootChain((*one)[1], r.oneRoot, r.top, r.bottom);
        }
        const std::string formula = std::string(r.twoRoots) + " = ";
        // With a bottom of 1 no fraction is written. For x² − 6x + 5 by way of k, the line ends in
        // "3 ± 2", and v then holds two values instead of three.
        const auto v = Read(r.bottom == 1 ? formula + "{n} ± {n}" : formula + "({n} ± {n})/{o}");
        if (!v || (*v)[0] != r.top || (r.bottom != 1 && (*v)[2] != r.bottom))
            return Fail("not the formula");
        const Rational s = (*v)[1];
        if (s != root_) return Fail("not the root of D");
        // The plus sign gives x₁. For 2x² − 3x + 1 that is (3 + 1)/4 = 1, and x₂ is (3 − 1)/4 =
        // 1/2. With a negative a, x₁ is the smaller one.
        return Roots((r.top + s) / r.bottom, (r.top - s) / r.bottom);
    }

    // "… = value" and, when it is positive, ", √D = s" with s² = value.
    std::optional<Values> ReadDiscriminant(const std::string& formula, std::string_view name,
                                           std::int64_t value) {
        // The square root is expected only for a positive value; at 0 or below the step ends with
        // the value itself.
        const auto v = Read(value > 0 ? formula + ", √" + std::string(name) + " = {n}" : formula);
        if (!v) return v;
        if (value > 0) {
            root_ = v->back();
            // The written root must be positive and give the value when squared, so −7 would not
            // do for 49.
            if (root_.num <= 0 || Square(root_) != value) return std::nullopt;
        }
        return v;
    }

    AssertionResult ByFormula() {
        const std::int64_t d = b_ * b_ - 4 * a_ * c_;
        const auto v = ReadDiscriminant("D = b² − 4ac = {o}² − 4·{o}·{o} = {n}", "D", d);
        // The four values come in the order they are written: b, a, c and D. For x² − x − 12 they
        // are 1·, −1 and so on only after sorting by place: b = −1, a = 1, c = −12, D = 1 + 48 =
        // 49.
        if (!v || !std::equal(v->begin(), v->begin() + 4, Values{b_, a_, c_, d}.begin()))
            return Fail("not D");
        return Discriminant({"D", "x = −b/(2a)", "x₁,₂ = (−b ± √D)/(2a)", d, -b_, 2 * a_});
    }

    AssertionResult ThroughHalfB() {
        const auto k = Read("k = b/2 = {n}");
        if (!k || (*k)[0] * 2 != b_) return Fail("not k");
        // {n} reads whole numbers only, so the denominator is 1 and num is the whole value of k.
        const std::int64_t half = (*k)[0].num;
        // A quarter of D, since b = 2k. For x² − 6x + 5, k = −3 and D₁ = 9 − 5 = 4.
        const std::int64_t d1 = half * half - a_ * c_;
        const auto v = ReadDiscriminant("D₁ = k² − ac = {o}² − {o}·{o} = {n}", "D₁", d1);
        if (!v || !std::equal(v->begin(), v->begin() + 4, Values{half, a_, c_, d1}.begin()))
            return Fail("not D₁");
        return Discriminant({"D₁", "x = −k/a", "x₁,₂ = (−k ± √D₁)/a", d1, -half, a_});
    }

    AssertionResult ByFactoring() {
        // The bracket holds a x + b and must come back unchanged in the second of the two factors.
        const auto bracket = Read("x({l}) = 0");
        if (!bracket || *bracket != Values{a_, b_}) return Fail("not x(ax + b)");
        const auto zero = Read(Phrase::EitherFactor, {"x = 0", "{l} = 0"});
        if (!zero || *zero != Values{a_, b_}) return Fail("not the two factors");
        const Rational other(-b_, a_);
        // Follows the order of the formula, where x₁ takes +√D and √D is |b|. A positive b cancels
        // and puts 0 first; for x² − 4x, x₁ is (4 + 4)/2 = 4 and 0 comes second.
        return b_ > 0 ? Roots(0, other) : Roots(other, 0);
    }

    // x² = −c/a = the numbers put in = the reduced fraction, the last two
    // as one when they read the same.
    AssertionResult BySquare() {
        const Rational square(-c_, a_);
        const auto x2 = Take(Phrase::Formula);
        // A step with more or less than one formula becomes an empty list, which the size check
        // below turns down before any part is touched.
        const std::vector<std::string_view> parts =
            x2 && x2->size() == 1 ? Parts(x2->front()) : std::vector<std::string_view>();
        // The minus belongs to the formula and the number put in keeps its own sign: c = −9 with a
        // = 4 reads "−(−9)/4", then "9/4". With a = 1 and c = 9 the single part "−9" has to fit
        // both patterns.
        const std::string_view put = a_ == 1 ? "−{o}" : "−{o}/{o}";
        const Values putIn = a_ == 1 ? Values{c_} : Values{c_, a_};
        if (parts.size() < 3 || parts.size() > 4 || parts[0] != "x²" || parts[1] != "−c/a" ||
            ReadPart(parts[2], put) != putIn || ReadPart(parts.back(), "{f}") != Values{square})
            return Fail("not x²");
        if (square.num < 0) return NoRootsAnswer("x² < 0");
        // A fraction under the root needs brackets, a whole number does not: "x = ±√(9/4) = ±1,5",
        // but "x = ±√9 = ±3".
        const auto v = Read(square.den == 1 ? "x = ±√{f} = ±{r}" : "x = ±√({f}) = ±{r}");
        if (!v || (*v)[0] != square || (*v)[1].num <= 0 || Square((*v)[1]) != square)
            return Fail("not x = ±√(x²)");
        const Rational x = (*v)[1];
        if (!BothSolve({x, Rational(0) - x})) return Fail("not a root");
        // The ± line already names both roots, so no x₁ and x₂ steps are expected before the
        // answer.
        return TwoRootsAnswer(Rational(0) - x, x);
    }

    std::int64_t a_, b_, c_;
    EquationKind kind_;
    std::vector<SolutionStep> steps_;
    // Index of the first step not yet read; Read and Take are what move it.
    std::size_t next_ = 0;
    Rational root_;  // √D read from the discriminant's step
};

struct KindSweep {
    EquationKind kind;
    const char* name;
    int admittedByDefault;  // triples of -10 … 9, as counted for the kinds

    // Found by GoogleTest when it prints the parameter, so a failure shows the kind's name.
    friend void PrintTo(const KindSweep& sweep, std::ostream* out) { *out << sweep.name; }
};

class SolutionSweep : public testing::TestWithParam<KindSweep> {};

// The admission rule here is the kinds' own: it finds their counts.
TEST_P(SolutionSweep, AdmissionAsTheKindsCountIt) {
    int admitted = 0;
    for (int a = -10; a <= 9; ++a)
        for (int b = -10; b <= 9; ++b)
            for (int c = -10; c <= 9; ++c) admitted += Admits(GetParam().kind, a, b, c);
    // Catches a wrong rule in Admits, which would otherwise make the sweep below skip equations
    // unnoticed.
    EXPECT_EQ(admitted, GetParam().admittedByDefault);
}

TEST_P(SolutionSweep, EveryNumberOfEverySolutionIsExact) {
    const EquationKind kind = GetParam().kind;
    for (int a = kWidestLow; a <= kWidestHigh; ++a)
        for (int b = kWidestLow; b <= kWidestHigh; ++b)
            for (int c = kWidestLow; c <= kWidestHigh; ++c) {
                if (!Admits(kind, a, b, c)) continue;
                // Stops at the first bad equation of a kind. The message from Holds names the
                // broken check, and the coefficients are added to it.
                ASSERT_TRUE(Solution(a, b, c, kind).Holds())
                    << "A = " << a << ", B = " << b << ", C = " << c;
            }
}

// The counts hang together. All less Complete leaves 445 − 272 = 173 with b or c equal to 0;
// Incomplete adds the 10·10 + 9·9 = 181 triples with b = 0 and a, c of one sign, which makes 354.
// Roots adds up two roots, one root and none.
INSTANTIATE_TEST_SUITE_P(Kinds, SolutionSweep,
                         testing::Values(KindSweep{EquationKind::All, "All", 445},
                                         KindSweep{EquationKind::Complete, "Complete", 272},
                                         KindSweep{EquationKind::Incomplete, "Incomplete", 354},
                                         KindSweep{EquationKind::Reduced, "Reduced", 65},
                                         KindSweep{EquationKind::EvenB, "EvenB", 187},
                                         KindSweep{EquationKind::Roots, "Roots", 445 + 38 + 2878}),
                         [](const auto& kind) { return std::string(kind.param.name); });

}  // namespace
