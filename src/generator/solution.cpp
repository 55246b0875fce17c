#include "generator/solution.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <utility>

#include "generator/equation.h"
#include "generator/math_text.h"

namespace {

using Steps = std::vector<SolutionStep>;

SolutionStep Formula(std::string math) {
    return {Phrase::Formula, {std::move(math)}};
}

// "top/bottom", or top alone for a division by 1.
std::string Quotient(const std::string& top, std::int64_t bottom) {
    return bottom == 1 ? top : top + "/" + Operand(bottom);
}

// "x = a = b = c" without a value written twice in a row.
std::string Chain(const std::vector<std::string>& parts) {
    std::string text;
    for (std::size_t k = 0; k < parts.size(); ++k)
        if (k == 0 || parts[k] != parts[k - 1]) text += (k == 0 ? "" : " = ") + parts[k];
    return text;
}

struct Ratio {
    std::int64_t numerator;
    std::int64_t denominator;  // positive
};

Ratio Reduced(std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t divisor = std::gcd(numerator, denominator);
    const std::int64_t sign = denominator < 0 ? -1 : 1;
    return {sign * numerator / divisor, sign * denominator / divisor};
}

// "9/4", "−3/4", "4".
std::string FractionText(std::int64_t numerator, std::int64_t denominator) {
    const Ratio r = Reduced(numerator, denominator);
    return Quotient(Signed(r.numerator), r.denominator);
}

// A root as the answers write it, a whole number or a half: "−1,5".
std::string RootText(Ratio r, std::string_view separator) {
    if (r.denominator == 1) return Signed(r.numerator);
    const std::string whole = std::to_string(std::abs(r.numerator) / 2);
    return (r.numerator < 0 ? kMinus : "") + whole + std::string(separator) + "5";
}

std::string RootText(std::int64_t numerator, std::int64_t denominator, std::string_view separator) {
    return RootText(Reduced(numerator, denominator), separator);
}

// top/bottom as substituted, reduced, and as the root: "−4/(−8) = 1/2 = 0,5".
std::string RootOfQuotient(std::int64_t top, std::int64_t bottom, std::string_view separator) {
    return Chain({Quotient(Signed(top), bottom), FractionText(top, bottom),
                  RootText(top, bottom, separator)});
}

bool Smaller(Ratio x, Ratio y) {
    return x.numerator * y.denominator < y.numerator * x.denominator;
}

// x₁ and x₂ in the answers' order, then the answer in increasing order.
Steps WithRoots(Steps steps, Ratio x1, Ratio x2, std::string_view separator) {
    steps.push_back(Formula("x₁ = " + RootText(x1, separator)));
    steps.push_back(Formula("x₂ = " + RootText(x2, separator)));
    if (Smaller(x2, x1)) std::swap(x1, x2);
    steps.push_back({Phrase::AnswerTwoRoots, {RootText(x1, separator), RootText(x2, separator)}});
    return steps;
}

// What sets the D route and the D₁ route apart; the rest they share.
struct Discriminant {
    const char* name;             // "D"
    const char* oneRootFormula;   // "x = −b/(2a)"
    const char* twoRootsFormula;  // "x₁,₂ = (−b ± √D)/(2a)"
    std::string formula;          // "D = b² − 4ac = 4² − 4·1·3"
    std::int64_t value;
    std::int64_t top;     // the roots' numerator before ± √: −b or −k
    std::int64_t bottom;  // their denominator: 2a or a
};

Steps ThroughDiscriminant(Steps steps, const Discriminant& d, std::string_view separator) {
    const std::string name = d.name;
    if (d.value < 0) {
        steps.push_back(Formula(d.formula + " = " + Signed(d.value)));
        steps.push_back({Phrase::NoRealRoots, {name + " < 0"}});
        steps.push_back({Phrase::AnswerNoRoots, {}});
    } else if (d.value == 0) {
        steps.push_back(Formula(d.formula + " = 0"));
        const std::string root = RootOfQuotient(d.top, d.bottom, separator);
        steps.push_back({Phrase::OneRoot, {name + " = 0", d.oneRootFormula + (" = " + root)}});
        steps.push_back({Phrase::AnswerOneRoot, {RootText(d.top, d.bottom, separator)}});
    } else {
        const std::int64_t s = WholeSquareRoot(d.value);
        steps.push_back(Formula(d.formula + " = " + Signed(d.value) + ", √" + name + " = " +
                                std::to_string(s)));
        const std::string put = Signed(d.top) + " ± " + std::to_string(s);
        steps.push_back(Formula(d.twoRootsFormula + std::string(" = ") +
                                (d.bottom == 1 ? put : Quotient("(" + put + ")", d.bottom))));
        steps = WithRoots(std::move(steps), Reduced(d.top + s, d.bottom),
                          Reduced(d.top - s, d.bottom), separator);
    }
    return steps;
}

Steps ByFormula(std::int64_t a, std::int64_t b, std::int64_t c, std::string_view separator) {
    return ThroughDiscriminant(
        {},
        {"D", "x = −b/(2a)", "x₁,₂ = (−b ± √D)/(2a)",
         "D = b² − 4ac = " + Operand(b) + "² − 4·" + Operand(a) + "·" + Operand(c),
         b * b - 4 * a * c, -b, 2 * a},
        separator);
}

// b even: the shorter discriminant of the half coefficient k.
Steps ByHalfB(std::int64_t a, std::int64_t b, std::int64_t c, std::string_view separator) {
    const std::int64_t k = b / 2;
    return ThroughDiscriminant(
        {Formula("k = b/2 = " + Signed(k))},
        {"D₁", "x = −k/a", "x₁,₂ = (−k ± √D₁)/a",
         "D₁ = k² − ac = " + Operand(k) + "² − " + Operand(a) + "·" + Operand(c), k * k - a * c, -k,
         a},
        separator);
}

// a x + b with the textbook's signs: "−4x + 2", "x − 5".
std::string LinearFactor(std::int64_t a, std::int64_t b) {
    const std::string coefficient = a == 1 ? "" : a == -1 ? kMinus : Signed(a);
    return coefficient + "x " + (b < 0 ? kMinus : "+") + " " + std::to_string(std::abs(b));
}

// c = 0: x(a x + b) = 0, one root is 0 and the other −b/a.
Steps ByFactoring(std::int64_t a, std::int64_t b, std::string_view separator) {
    const std::string factor = LinearFactor(a, b);
    const Ratio other = Reduced(-b, a);
    return WithRoots(
        {Formula("x(" + factor + ") = 0"), {Phrase::EitherFactor, {"x = 0", factor + " = 0"}}},
        b > 0 ? Ratio{0, 1} : other, b > 0 ? other : Ratio{0, 1}, separator);
}

// b = 0: x² = −c/a, x = ±√(−c/a).
Steps BySquare(std::int64_t a, std::int64_t c, std::string_view separator) {
    const std::string square = FractionText(-c, a);
    Steps steps{Formula(Chain({"x² = −c/a", Quotient(kMinus + Operand(c), a), square}))};
    const Ratio q = Reduced(-c, a);
    if (q.numerator < 0) {
        steps.push_back({Phrase::NoRealRoots, {"x² < 0"}});
        steps.push_back({Phrase::AnswerNoRoots, {}});
        return steps;
    }
    // The roots are whole or halves: q is a square over 1 or 4.
    const std::string rootText =
        RootText(WholeSquareRoot(q.numerator), WholeSquareRoot(q.denominator), separator);
    const std::string under = q.denominator == 1 ? square : "(" + square + ")";
    steps.push_back(Formula("x = ±√" + under + " = ±" + rootText));
    steps.push_back({Phrase::AnswerTwoRoots, {kMinus + rootText, rootText}});
    return steps;
}

}  // namespace

std::vector<SolutionStep> WorkedSolution(std::int32_t a, std::int32_t b, std::int32_t c,
                                         EquationKind kind, std::string_view decimalSeparator) {
    // The kinds that teach a discriminant go through it whatever the form.
    if (kind == EquationKind::EvenB) return ByHalfB(a, b, c, decimalSeparator);
    if (kind != EquationKind::Roots) {
        if (c == 0) return ByFactoring(a, b, decimalSeparator);
        if (b == 0) return BySquare(a, c, decimalSeparator);
    }
    return ByFormula(a, b, c, decimalSeparator);
}

std::string PolynomialText(std::int64_t a, std::int64_t b, std::int64_t c) {
    std::string text = FollowingTerm(a, "x²") + FollowingTerm(b, "x") + FollowingTerm(c, "");
    if (text.empty()) return "0";
    // The first term: its sign before it without spaces, no plus.
    if (text.starts_with(" + ")) return text.substr(3);
    return kMinus + text.substr(2 + std::string_view(kMinus).size());
}

std::string TextbookEquation(std::int32_t a, std::int32_t b, std::int32_t c) {
    return PolynomialText(a, b, c) + " = 0";
}
