// Every solution of every equation a kind admits in the widest ranges, its
// numbers read back out of the lines and checked in exact rational arithmetic.
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "generator/equation.h"
#include "generator/solution.h"

namespace {

struct Rational {
    std::int64_t num = 0;
    std::int64_t den = 1;

    Rational(std::int64_t n = 0, std::int64_t d = 1) {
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
    std::int64_t s = 0;
    while (s * s < d) ++s;
    return s * s == d ? s : -1;
}

bool TwoRoots(std::int64_t a, std::int64_t b, std::int64_t c) {
    const std::int64_t d = b * b - 4 * a * c;
    if (a == 0 || d <= 0) return false;
    const std::int64_t s = ExactRoot(d);
    // 2·x = (−b ± s)/a is whole exactly when the root is whole or a half.
    return s > 0 && (-b + s) % a == 0 && (-b - s) % a == 0;
}
bool OneRoot(std::int64_t a, std::int64_t b, std::int64_t c) {
    return a != 0 && b != 0 && b * b == 4 * a * c && b % a == 0;
}
bool NoRoot(std::int64_t a, std::int64_t b, std::int64_t c) {
    return a != 0 && b * b - 4 * a * c < 0;
}

bool Admits(EquationKind kind, std::int64_t a, std::int64_t b, std::int64_t c) {
    switch (kind) {
        case EquationKind::All:
            return TwoRoots(a, b, c);
        case EquationKind::Complete:
            return TwoRoots(a, b, c) && b != 0 && c != 0;
        case EquationKind::Incomplete:
            return a != 0 && (b == 0) != (c == 0) && (TwoRoots(a, b, c) || (b == 0 && a * c > 0));
        case EquationKind::Reduced:
            return TwoRoots(a, b, c) && a == 1;
        case EquationKind::EvenB:
            return TwoRoots(a, b, c) && b != 0 && b % 2 == 0;
        case EquationKind::Roots:
            return TwoRoots(a, b, c) || OneRoot(a, b, c) || NoRoot(a, b, c);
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
    LineReader(std::string_view line, std::string_view separator)
        : rest_(line), separator_(separator) {}

    std::optional<std::vector<Rational>> Read(std::string_view pattern) {
        while (!pattern.empty()) {
            if (pattern.front() == '{') {
                const char type = pattern[1];
                pattern.remove_prefix(3);
                if (!Placeholder(type)) return std::nullopt;
            } else {
                const std::string_view literal = pattern.substr(0, pattern.find('{'));
                if (!Take(literal)) return std::nullopt;
                pattern.remove_prefix(literal.size());
            }
        }
        if (!rest_.empty()) return std::nullopt;
        return values_;
    }

  private:
    static constexpr std::string_view kMinus = "−";

    bool Take(std::string_view text) {
        if (!rest_.starts_with(text)) return false;
        rest_.remove_prefix(text.size());
        return true;
    }

    // Digits without a leading zero.
    std::optional<std::int64_t> Digits() {
        std::size_t n = 0;
        while (n < rest_.size() && rest_[n] >= '0' && rest_[n] <= '9') ++n;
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
                if (!Take("(")) return Push(Digits());
                const auto value = Whole();
                return value && *value < 0 && Take(")") && Push(value);
            }
            case 'f': {
                const auto numerator = Whole();
                if (!numerator) return false;
                if (!Take("/")) return Push(numerator);
                const auto denominator = Digits();
                return denominator && *denominator > 1 && std::gcd(*numerator, *denominator) == 1 &&
                       Push(Rational(*numerator, *denominator));
            }
            case 'r': {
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
                if (Take("−x")) {
                    coefficient = -1;
                } else if (!Take("x")) {
                    const auto whole = Whole();
                    if (!whole || *whole == 0 || *whole == 1 || *whole == -1 || !Take("x"))
                        return false;
                    coefficient = *whole;
                }
                const bool negative = Take(" − ");
                if (!negative && !Take(" + ")) return false;
                const auto constant = Digits();
                return constant && *constant != 0 && Push(Rational(coefficient)) &&
                       Push(Rational(negative ? -*constant : *constant));
            }
        }
        return false;
    }

    bool Push(std::optional<std::int64_t> value) { return value && Push(Rational(*value)); }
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

constexpr std::size_t kLongestLine = 60;  // characters of a key page's column

std::size_t CharacterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (const char byte : utf8) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

Rational Square(Rational x) {
    return x * x;
}

// The lines of one solution, read one after the other.
class Solution {
  public:
    Solution(std::int64_t a, std::int64_t b, std::int64_t c, EquationKind kind)
        : a_(a),
          b_(b),
          c_(c),
          kind_(kind),
          lines_(WorkedSolution(int(a), int(b), int(c), kind, ",")) {}

    AssertionResult Holds() {
        for (const std::string& line : lines_) {
            if (CharacterCount(line) > kLongestLine) return Fail("too long", line);
            if (line.find('-') != std::string::npos) return Fail("a hyphen for a minus", line);
        }
        AssertionResult route = kind_ == EquationKind::EvenB                   ? ThroughHalfB()
                                : kind_ == EquationKind::Roots || b_ * c_ != 0 ? ByFormula()
                                : c_ == 0                                      ? ByFactoring()
                                                                               : BySquare();
        if (!route) return route;
        if (next_ != lines_.size()) return Fail("a line too many", lines_[next_]);
        return AssertionSuccess();
    }

  private:
    AssertionResult Fail(std::string_view what, std::string_view line) const {
        return AssertionFailure() << what << ": \"" << line << "\"";
    }

    std::optional<Values> Read(std::string_view pattern) {
        if (next_ == lines_.size()) return std::nullopt;
        return LineReader(lines_[next_++], ",").Read(pattern);
    }
    std::string_view Last() const {
        return next_ == 0 ? std::string_view() : std::string_view(lines_[next_ - 1]);
    }

    // The last line, x1 and x2: as the answers give them, and both roots.
    AssertionResult Roots(Rational x1, Rational x2) {
        const auto v = Read("x1 = {r};  x2 = {r}");
        if (!v) return Fail("not the roots", Last());
        const Equation answer = EquationOf(int(a_), int(b_), int(c_));
        if ((*v)[0] != x1 || (*v)[1] != x2) return Fail("roots not from the formula", Last());
        if (x1.ToDouble() != answer.X1 || x2.ToDouble() != answer.X2)
            return Fail("roots not the answer's", Last());
        return BothSolve(*v);
    }

    AssertionResult BothSolve(const Values& roots) const {
        for (const Rational x : roots)
            if (Rational(a_) * Square(x) + Rational(b_) * x + Rational(c_) != 0)
                return Fail("not a root", Last());
        return AssertionSuccess();
    }

    // After D (or D1 = D/4): "no root", the one root, or the two.
    AssertionResult Discriminant(std::string_view name, std::int64_t value, std::int64_t top,
                                 std::int64_t bottom, std::string_view oneRoot,
                                 std::string_view twoRoots) {
        if (value < 0) {
            const std::string expected = std::string(name) + " < 0, корней нет";
            if (next_ == lines_.size() || lines_[next_++] != expected)
                return Fail("not no root", Last());
            return AssertionSuccess();
        }
        if (value == 0) {
            const auto v = Read(std::string(oneRoot) + "{n}/{o} = {r}");
            if (!v || (*v)[0] != top || (*v)[1] != bottom || (*v)[2] != Rational(top, bottom))
                return Fail("not the one root", Last());
            const Equation answer = EquationOf(int(a_), int(b_), int(c_));
            if ((*v)[2].ToDouble() != answer.X1) return Fail("root not the answer's", Last());
            return BothSolve({(*v)[2]});
        }
        const auto v = Read(std::string(twoRoots) + "({n} ± {n}) / {o}");
        if (!v || (*v)[0] != top || (*v)[2] != bottom) return Fail("not the formula", Last());
        const Rational s = (*v)[1];
        if (s.num <= 0 || Square(s) != value) return Fail("not the root of D", Last());
        return Roots((top + s) / bottom, (top - s) / bottom);
    }

    AssertionResult ByFormula() {
        const auto v = Read("D = b² − 4ac = {o}² − 4·{o}·{o} = {n}");
        const std::int64_t d = b_ * b_ - 4 * a_ * c_;
        if (!v || *v != Values{b_, a_, c_, d}) return Fail("not D", Last());
        return Discriminant("D", d, -b_, 2 * a_, "x = −b/(2a) = ", "x = ");
    }

    AssertionResult ThroughHalfB() {
        const auto k = Read("k = b/2 = {n}/2 = {n}");
        if (!k || (*k)[0] != b_ || (*k)[1] * 2 != b_) return Fail("not k", Last());
        const std::int64_t half = (*k)[1].num;
        const auto v = Read("D1 = k² − ac = {o}² − {o}·{o} = {n}");
        const std::int64_t d1 = half * half - a_ * c_;
        if (!v || *v != Values{half, a_, c_, d1}) return Fail("not D1", Last());
        return Discriminant("D1", d1, -half, a_, "x = −k/a = ", "x = (−k ± √D1)/a = ");
    }

    AssertionResult ByFactoring() {
        const auto bracket = Read("x({l}) = 0");
        if (!bracket || *bracket != Values{a_, b_}) return Fail("not x(ax + b)", Last());
        const auto zero = Read("x = 0 или {l} = 0");
        if (!zero || *zero != Values{a_, b_}) return Fail("not the two factors", Last());
        const Rational other(-b_, a_);
        return b_ > 0 ? Roots(0, other) : Roots(other, 0);
    }

    AssertionResult BySquare() {
        const auto v = Read("x² = −c/a = −{o}/{o} = {f}");
        const Rational square(-c_, a_);
        if (!v || *v != Values{c_, a_, square}) return Fail("not x²", Last());
        if (square.num < 0) {
            if (next_ == lines_.size() || lines_[next_++] != "x² < 0, корней нет")
                return Fail("not no root", Last());
            return AssertionSuccess();
        }
        const std::int64_t s = ExactRoot(-4 * a_ * c_);  // x = ±√(−4ac)/(2a)
        return Roots(Rational(s, 2 * a_), Rational(-s, 2 * a_));
    }

    std::int64_t a_, b_, c_;
    EquationKind kind_;
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

struct KindSweep {
    EquationKind kind;
    const char* name;
    int admittedByDefault;  // triples of -10 … 9, as counted for the kinds

    friend void PrintTo(const KindSweep& sweep, std::ostream* out) { *out << sweep.name; }
};

class SolutionSweep : public testing::TestWithParam<KindSweep> {};

// The admission rule here is the kinds' own: it finds their counts.
TEST_P(SolutionSweep, AdmissionAsTheKindsCountIt) {
    int admitted = 0;
    for (int a = -10; a <= 9; ++a)
        for (int b = -10; b <= 9; ++b)
            for (int c = -10; c <= 9; ++c) admitted += Admits(GetParam().kind, a, b, c);
    EXPECT_EQ(admitted, GetParam().admittedByDefault);
}

TEST_P(SolutionSweep, EveryNumberOfEverySolutionIsExact) {
    const EquationKind kind = GetParam().kind;
    for (int a = kWidestLow; a <= kWidestHigh; ++a)
        for (int b = kWidestLow; b <= kWidestHigh; ++b)
            for (int c = kWidestLow; c <= kWidestHigh; ++c) {
                if (!Admits(kind, a, b, c)) continue;
                ASSERT_TRUE(Solution(a, b, c, kind).Holds())
                    << "A = " << a << ", B = " << b << ", C = " << c;
            }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SolutionSweep,
                         testing::Values(KindSweep{EquationKind::All, "All", 445},
                                         KindSweep{EquationKind::Complete, "Complete", 272},
                                         KindSweep{EquationKind::Incomplete, "Incomplete", 354},
                                         KindSweep{EquationKind::Reduced, "Reduced", 65},
                                         KindSweep{EquationKind::EvenB, "EvenB", 187},
                                         KindSweep{EquationKind::Roots, "Roots", 445 + 38 + 2878}),
                         [](const auto& kind) { return std::string(kind.param.name); });

}  // namespace
