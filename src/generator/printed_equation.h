#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/random_source.h"
#include "generator/solution.h"

// How a row of kind Nonstandard prints its equation before it is brought to
// the standard form a x² + b x + c = 0.
enum class EquationShape {
    Sides,    // a x² + b x + c = t x + u, numbers a, b, c, t, u: "x² − 3 = 2x + 5"
    Product,  // (p x + q)(r x + s) = t x + u, numbers p, q, r, s, t, u: "(x − 3)(x + 2) = 6"
    Square,   // (p x + q)² = t x + u, numbers p, q, t, u: "(x + 2)² = 3x + 10"
    Times,    // x(p x + q) = t x + u, numbers p, q, t, u: "x(x − 4) = 5"
};

struct ShapeNames {
    EquationShape shape;
    std::string_view name;  // in the sheet file
    std::size_t numbers;    // how many numbers the shape writes
};

inline constexpr std::array<ShapeNames, 4> kShapeNames{{
    {EquationShape::Sides, "sides", 5},
    {EquationShape::Product, "product", 6},
    {EquationShape::Square, "square", 4},
    {EquationShape::Times, "times", 4},
}};

const ShapeNames& NamesOf(EquationShape shape);
std::optional<EquationShape> ShapeNamed(std::string_view name);

// Every number a printed equation writes lies within ±30.
inline constexpr std::int32_t kPrintedBound = 30;

struct PrintedEquation {
    EquationShape shape = EquationShape::Sides;
    std::vector<std::int32_t> numbers;  // as many as the shape writes, in its order

    friend bool operator==(const PrintedEquation&, const PrintedEquation&) = default;
};

// A polynomial a x² + b x + c with exact integer coefficients.
struct Quadratic {
    std::int64_t a = 0;
    std::int64_t b = 0;
    std::int64_t c = 0;

    friend bool operator==(const Quadratic&, const Quadratic&) = default;
};

// The left side with its brackets opened, and the right side.
struct OpenedSides {
    Quadratic left;
    Quadratic right;
};
// For an equation of the right count of numbers.
OpenedSides Opened(const PrintedEquation& printed);
// Everything moved to the left and collected: (left) − (right).
Quadratic StandardFormOf(const PrintedEquation& printed);

// Whether the program could print it: the shape's count of numbers, each
// within ±30, a quadratic term, brackets of two terms (a bracket's x
// positive but in x(p x + q)), a right side that is not 0, for a product a
// number or a term alone.
bool Printable(const PrintedEquation& printed);

// Every printable equation of the shape whose standard form is a, b, c, in
// a fixed order; the numbers a bracket holds besides x stay within ±9, and
// the terms moved to the right within ±10 where that allows any.
std::vector<PrintedEquation> PrintedForms(EquationShape shape, std::int32_t a, std::int32_t b,
                                          std::int32_t c);

// Draws the shape (NextRandom(4)), then one of its forms; a shape that holds
// none of a, b, c gives way to Sides, which holds every equation with
// |a| ≤ 30.
PrintedEquation DrawPrinted(std::int32_t a, std::int32_t b, std::int32_t c, RandomSource& random);

// The equation as a textbook prints it: "(2x − 1)(x + 4) = 3x".
std::string PrintedText(const PrintedEquation& printed);

// The way to the standard form, from the equation as printed: brackets
// opened ("x² − x − 6 = 6", for shapes with brackets), then everything on
// the left ("x² − x − 12 = 0"); then the worked solution of that form as
// kind All solves it.
std::vector<SolutionStep> WorkedSolution(const PrintedEquation& printed,
                                         std::string_view decimalSeparator);
