/*
 * Rewrites a standard equation into shapes that must first be opened or rearranged, and takes such
 * shapes back to standard form. The builders list the printable forms of a, b, c for a shape, and
 * DrawPrinted picks one of them at random. Opened and StandardFormOf go the other way, and
 * WorkedSolution uses them for its first steps. In every shape the last two numbers are t and u of
 * the right side t x + u; code that reads them from the end depends on this.
 */
#include "generator/printed_equation.h"

#include <algorithm>
#include <cstdlib>

namespace {

// What a bracket holds besides x, and how far terms moved to the right
// reach where they can: small numbers, as a textbook's exercises have them.
constexpr std::int32_t kBracketBound = 9;
constexpr std::int32_t kMovedBound = 10;

bool Within(std::int64_t value, std::int64_t bound = kPrintedBound) {
    return value >= -bound && value <= bound;
}

// The right side t x + u as the shape allows it.
bool RightPrintable(EquationShape shape, std::int64_t t, std::int64_t u) {
    // A product needs exactly one of t and u to be nonzero, while other shapes need at least one,
    // so the right side is never a bare 0.
    if (shape == EquationShape::Product) return (t == 0) != (u == 0);
    return t != 0 || u != 0;
}

// "(x − 3)", "(2x + 1)".
std::string Bracket(std::int64_t p, std::int64_t q) {
    std::string text = "(";
    text += PolynomialText(0, p, q);
    text += ')';
    return text;
}

using Forms = std::vector<PrintedEquation>;

// The numbers a bracket holds besides x, 0 aside.
std::vector<std::int32_t> BracketNumbers() {
    std::vector<std::int32_t> numbers;
    for (std::int32_t q = -kBracketBound; q <= kBracketBound; ++q)
        if (q != 0) numbers.push_back(q);
    return numbers;
}

// Adds t x + u to both sides: x² - 5x + 6 with t = 2 and u = -3 becomes x² - 3x + 3 = 2x - 3.
Forms SidesForms(std::int32_t a, std::int32_t b, std::int32_t c) {
    Forms forms;
    if (!Within(a)) return forms;
    // The wider bound is tried only when the small one gives nothing. Since t and u reach at most
    // kPrintedBound, a form exists only while b and c lie within twice that bound.
    for (const std::int32_t bound : {kMovedBound, kPrintedBound}) {
        for (std::int32_t t = -bound; t <= bound; ++t)
            for (std::int32_t u = -bound; u <= bound; ++u)
                if (RightPrintable(EquationShape::Sides, t, u) && Within(b + t) && Within(c + u))
                    forms.push_back({EquationShape::Sides, {a, b + t, c + u, t, u}});
        if (!forms.empty()) break;
    }
    return forms;
}

// Builds (p x + q)(r x + s) = t x + u, with t and u making up the difference from b and c. For x²
// - 5x + 6, q = -1 and s = -4 give t = 0 and u = -2, so (x - 1)(x - 4) = -2. The true factors -2
// and -3 leave t = u = 0 and are refused.
Forms ProductForms(std::int32_t a, std::int32_t b, std::int32_t c) {
    Forms forms;
    // Only positive p is tried, so r carries the sign of a. Both orders of two different brackets
    // are listed as separate forms when both first factors are positive.
    for (std::int32_t p = 1; p <= std::min(std::abs(a), kPrintedBound); ++p) {
        if (a % p != 0 || !Within(a / p)) continue;
        const std::int32_t r = a / p;
        for (const std::int32_t q : BracketNumbers())
            for (const std::int32_t s : BracketNumbers()) {
                const std::int32_t t = p * s + q * r - b;
                const std::int32_t u = q * s - c;
                if (RightPrintable(EquationShape::Product, t, u) && Within(t) && Within(u))
                    forms.push_back({EquationShape::Product, {p, q, r, s, t, u}});
            }
    }
    return forms;
}

// Builds (p x + q)² = t x + u, which needs a to be a positive square; otherwise the list is empty.
// For 4x² + 4x - 3, p = 2 and q = 1 give t = 0 and u = 4, so (2x + 1)² = 4.
Forms SquareForms(std::int32_t a, std::int32_t b, std::int32_t c) {
    Forms forms;
    for (std::int32_t p = 1; p * p <= a; ++p) {
        if (p * p != a) continue;
        for (const std::int32_t q : BracketNumbers()) {
            const std::int32_t t = 2 * p * q - b;
            const std::int32_t u = q * q - c;
            if (RightPrintable(EquationShape::Square, t, u) && Within(t) && Within(u))
                forms.push_back({EquationShape::Square, {p, q, t, u}});
        }
    }
    return forms;
}

// Builds x(a x + q) = t x + u. The left side has no constant, so u is always -c: x² - 5x + 6 with
// q = -5 gives x(x - 5) = -6.
Forms TimesForms(std::int32_t a, std::int32_t b, std::int32_t c) {
    Forms forms;
    if (a == 0 || !Within(a)) return forms;
    for (const std::int32_t q : BracketNumbers()) {
        const std::int32_t t = q - b;
        const std::int32_t u = -c;
        if (RightPrintable(EquationShape::Times, t, u) && Within(t) && Within(u))
            forms.push_back({EquationShape::Times, {a, q, t, u}});
    }
    return forms;
}

}  // namespace

const ShapeNames& NamesOf(EquationShape shape) {
    return *std::ranges::find(kShapeNames, shape, &ShapeNames::shape);
}

std::optional<EquationShape> ShapeNamed(std::string_view name) {
    const auto it = std::ranges::find(kShapeNames, name, &ShapeNames::name);
    if (it == kShapeNames.end()) return std::nullopt;
    return it->shape;
}

OpenedSides Opened(const PrintedEquation& printed) {
    // Widened to 64 bits before the products below are taken.
    std::vector<std::int64_t> n(printed.numbers.begin(), printed.numbers.end());
    switch (printed.shape) {
        case EquationShape::Sides:
            return {{n[0], n[1], n[2]}, {0, n[3], n[4]}};
        case EquationShape::Product:
            return {{n[0] * n[2], n[0] * n[3] + n[1] * n[2], n[1] * n[3]}, {0, n[4], n[5]}};
        case EquationShape::Square:
            return {{n[0] * n[0], 2 * n[0] * n[1], n[1] * n[1]}, {0, n[2], n[3]}};
        case EquationShape::Times:
            break;
    }
    return {{n[0], n[1], 0}, {0, n[2], n[3]}};
}

// Moves the right side to the left, undoing what the builders did: (x - 1)(x - 4) = -2 opens to 1,
// -5, 4 against 0, 0, -2 and gives 1, -5, 6.
Quadratic StandardFormOf(const PrintedEquation& printed) {
    const OpenedSides sides = Opened(printed);
    return {sides.left.a - sides.right.a, sides.left.b - sides.right.b,
            sides.left.c - sides.right.c};
}

bool Printable(const PrintedEquation& printed) {
    const std::vector<std::int32_t>& n = printed.numbers;
    // Must come first, because the checks below index into the numbers and count back from their
    // end.
    if (n.size() != NamesOf(printed.shape).numbers) return false;
    if (!std::ranges::all_of(n, [](std::int32_t v) { return Within(v); })) return false;
    if (!RightPrintable(printed.shape, n[n.size() - 2], n.back())) return false;
    switch (printed.shape) {
        case EquationShape::Sides:
            return n[0] != 0;
        case EquationShape::Product:
            // The second bracket may start with a negative factor, as in ProductForms. The
            // brackets' constants are held to kPrintedBound here, not to the tighter
            // kBracketBound.
            return n[0] > 0 && n[1] != 0 && n[2] != 0 && n[3] != 0;
        case EquationShape::Square:
            return n[0] > 0 && n[1] != 0;
        case EquationShape::Times:
            break;
    }
    return n[0] != 0 && n[1] != 0;
}

std::vector<PrintedEquation> PrintedForms(EquationShape shape, std::int32_t a, std::int32_t b,
                                          std::int32_t c) {
    switch (shape) {
        case EquationShape::Sides:
            return SidesForms(a, b, c);
        case EquationShape::Product:
            return ProductForms(a, b, c);
        case EquationShape::Square:
            return SquareForms(a, b, c);
        case EquationShape::Times:
            break;
    }
    return TimesForms(a, b, c);
}

// Draws two numbers from the random source, the shape and then the form, so the order of
// kShapeNames and of each builder's list decides what a given sequence yields.
PrintedEquation DrawPrinted(std::int32_t a, std::int32_t b, std::int32_t c, RandomSource& random) {
    const auto shape = static_cast<std::int32_t>(kShapeNames.size());
    Forms forms = PrintedForms(
        kShapeNames[static_cast<std::size_t>(random.NextRandom(shape))].shape, a, b, c);
    // Some shapes cannot show every equation: a = 2 is no square, so Square has no forms. Sides
    // then steps in without drawing a new shape.
    if (forms.empty()) forms = SidesForms(a, b, c);
    const auto count = static_cast<std::int32_t>(forms.size());
    return forms[static_cast<std::size_t>(random.NextRandom(count))];
}

std::string PrintedText(const PrintedEquation& printed) {
    const std::vector<std::int32_t>& n = printed.numbers;
    std::string text;
    switch (printed.shape) {
        case EquationShape::Sides:
            text = PolynomialText(n[0], n[1], n[2]);
            break;
        case EquationShape::Product:
            text = Bracket(n[0], n[1]);
            text += Bracket(n[2], n[3]);
            break;
        case EquationShape::Square:
            text = Bracket(n[0], n[1]);
            text += "²";
            break;
        case EquationShape::Times:
            text = Bracket(n[0], n[1]);
            // The x goes before the finished bracket, turning "(x − 5)" into "x(x − 5)".
            text.insert(text.begin(), 'x');
            break;
    }
    text += " = ";
    text += PolynomialText(0, n[n.size() - 2], n.back());
    return text;
}

std::vector<SolutionStep> WorkedSolution(const PrintedEquation& printed,
                                         std::string_view decimalSeparator) {
    std::vector<SolutionStep> steps;
    const OpenedSides sides = Opened(printed);
    // Sides has no brackets to open, so this step would only repeat the printed equation.
    if (printed.shape != EquationShape::Sides)
        steps.push_back({Phrase::Formula,
                         {PolynomialText(sides.left.a, sides.left.b, sides.left.c) + " = " +
                          PolynomialText(sides.right.a, sides.right.b, sides.right.c)}});
    const Quadratic f = StandardFormOf(printed);
    // Narrowing back is lossless for numbers within the bound Printable checks, as their products
    // stay small.
    const auto a = static_cast<std::int32_t>(f.a);
    const auto b = static_cast<std::int32_t>(f.b);
    const auto c = static_cast<std::int32_t>(f.c);
    steps.push_back({Phrase::Formula, {TextbookEquation(a, b, c)}});
    // From the standard form on, the steps are those of an ordinary equation, so kind All is
    // passed.
    for (SolutionStep& step : WorkedSolution(a, b, c, EquationKind::All, decimalSeparator))
        steps.push_back(std::move(step));
    return steps;
}
