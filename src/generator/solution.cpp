#include "generator/solution.h"

#include <cstdlib>
#include <numeric>
#include <utility>

namespace {

using Lines = std::vector<std::string>;

constexpr char kMinus[] = "−";  // U+2212; the answers keep the hyphen
constexpr char kNoRoots[] = "корней нет";

// "−4" or "4": a number where nothing stands before it.
std::string Signed(std::int64_t value) {
    const std::string digits = std::to_string(std::abs(value));
    return value < 0 ? kMinus + digits : digits;
}

// "(−4)" or "4": a number after an operator or under a power.
std::string Operand(std::int64_t value) {
    const std::string number = Signed(value);
    return value < 0 ? "(" + number + ")" : number;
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
    const std::string whole = Signed(r.numerator);
    return r.denominator == 1 ? whole : whole + "/" + std::to_string(r.denominator);
}

// A root as the answers write it, a whole number or a half: "−1,5".
std::string RootText(std::int64_t numerator, std::int64_t denominator, std::string_view separator) {
    const Ratio r = Reduced(numerator, denominator);
    if (r.denominator == 1) return Signed(r.numerator);
    const std::string whole = std::to_string(std::abs(r.numerator) / 2);
    return (r.numerator < 0 ? kMinus : "") + whole + std::string(separator) + "5";
}

// x1 = (top + s) / bottom, x2 = (top − s) / bottom: the answers' order.
std::string RootsLine(std::int64_t top, std::int64_t s, std::int64_t bottom,
                      std::string_view separator) {
    return "x1 = " + RootText(top + s, bottom, separator) +
           ";  x2 = " + RootText(top - s, bottom, separator);
}

std::int64_t SquareRoot(std::int64_t square) {
    std::int64_t root = square;
    for (std::int64_t next = (root + 1) / 2; next < root; next = (root + square / root) / 2)
        root = next;
    return root;
}

// What sets the D route and the D1 route apart; the rest they share.
struct Discriminant {
    const char* name;             // "D"
    const char* oneRootFormula;   // "x = −b/(2a) = "
    const char* twoRootsFormula;  // "x = "
    std::int64_t value;
    std::int64_t top;     // the roots' numerator before ± √: −b or −k
    std::int64_t bottom;  // their denominator: 2a or a
};

Lines ThroughDiscriminant(Lines lines, const Discriminant& d, std::string_view separator) {
    if (d.value < 0) {
        lines.push_back(d.name + std::string(" < 0, ") + kNoRoots);
    } else if (d.value == 0) {
        lines.push_back(d.oneRootFormula + Signed(d.top) + "/" + Operand(d.bottom) + " = " +
                        RootText(d.top, d.bottom, separator));
    } else {
        const std::int64_t s = SquareRoot(d.value);
        lines.push_back(std::string(d.twoRootsFormula) + "(" + Signed(d.top) + " ± " +
                        std::to_string(s) + ") / " + Operand(d.bottom));
        lines.push_back(RootsLine(d.top, s, d.bottom, separator));
    }
    return lines;
}

Lines ByFormula(std::int64_t a, std::int64_t b, std::int64_t c, std::string_view separator) {
    const std::int64_t d = b * b - 4 * a * c;
    Lines lines{"D = b² − 4ac = " + Operand(b) + "² − 4·" + Operand(a) + "·" + Operand(c) + " = " +
                Signed(d)};
    return ThroughDiscriminant(std::move(lines), {"D", "x = −b/(2a) = ", "x = ", d, -b, 2 * a},
                               separator);
}

// b even: the shorter discriminant of the half coefficient k.
Lines ByHalfB(std::int64_t a, std::int64_t b, std::int64_t c, std::string_view separator) {
    const std::int64_t k = b / 2;
    const std::int64_t d1 = k * k - a * c;
    Lines lines{"k = b/2 = " + Signed(b) + "/2 = " + Signed(k),
                "D1 = k² − ac = " + Operand(k) + "² − " + Operand(a) + "·" + Operand(c) + " = " +
                    Signed(d1)};
    return ThroughDiscriminant(std::move(lines),
                               {"D1", "x = −k/a = ", "x = (−k ± √D1)/a = ", d1, -k, a}, separator);
}

// a x + b with the textbook's signs: "−4x + 2", "x − 5".
std::string LinearFactor(std::int64_t a, std::int64_t b) {
    const std::string coefficient = a == 1 ? "" : a == -1 ? kMinus : Signed(a);
    return coefficient + "x " + (b < 0 ? kMinus : "+") + " " + std::to_string(std::abs(b));
}

// c = 0: x(a x + b) = 0, one root is 0.
Lines ByFactoring(std::int64_t a, std::int64_t b, std::string_view separator) {
    const std::string factor = LinearFactor(a, b);
    return {"x(" + factor + ") = 0", "x = 0 или " + factor + " = 0",
            RootsLine(-b, std::abs(b), 2 * a, separator)};
}

// b = 0: x² = −c/a.
Lines BySquare(std::int64_t a, std::int64_t c, std::string_view separator) {
    Lines lines{"x² = −c/a = −" + Operand(c) + "/" + Operand(a) + " = " + FractionText(-c, a)};
    const std::int64_t d = -4 * a * c;
    if (d < 0)
        lines.push_back(std::string("x² < 0, ") + kNoRoots);
    else
        lines.push_back(RootsLine(0, SquareRoot(d), 2 * a, separator));
    return lines;
}

}  // namespace

std::vector<std::string> WorkedSolution(std::int32_t a, std::int32_t b, std::int32_t c,
                                        EquationKind kind, std::string_view decimalSeparator) {
    // The kinds that teach a discriminant go through it whatever the form.
    if (kind == EquationKind::EvenB) return ByHalfB(a, b, c, decimalSeparator);
    if (kind != EquationKind::Roots) {
        if (c == 0) return ByFactoring(a, b, decimalSeparator);
        if (b == 0) return BySquare(a, c, decimalSeparator);
    }
    return ByFormula(a, b, c, decimalSeparator);
}

namespace {

// A term after the first: " + 4x", " − x", " − 3"; nothing for 0.
std::string FollowingTerm(std::int64_t value, const char* unknown) {
    if (value == 0) return {};
    const std::string magnitude =
        std::abs(value) == 1 && *unknown != 0 ? std::string() : std::to_string(std::abs(value));
    return (value < 0 ? std::string(" ") + kMinus + " " : std::string(" + ")) + magnitude + unknown;
}

}  // namespace

std::string TextbookEquation(std::int32_t a, std::int32_t b, std::int32_t c) {
    const std::string lead = a == 1 ? "" : a == -1 ? kMinus : Signed(a);
    return lead + "x²" + FollowingTerm(b, "x") + FollowingTerm(c, "") + " = 0";
}
