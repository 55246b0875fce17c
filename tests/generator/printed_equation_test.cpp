// Equations printed before their standard form: their texts, their exact
// expansion, and the way to the standard form.
#include "generator/printed_equation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "generator/pool.h"

namespace {

using Numbers = std::vector<std::int32_t>;

// Reads a printed side as a textbook writes it and evaluates it at x, in
// integers: sums of products of numbers, x and brackets, each perhaps
// squared ("−4x² + 4x + 13", "(2x − 3)(−2x + 1)", "x(x − 4)", "(x + 2)²").
// None when the text is not such a side.
class SideValue {
  public:
    SideValue(std::string_view text, std::int64_t x) : text_(text), x_(x) {}

    std::optional<std::int64_t> Read() {
        const std::optional<std::int64_t> value = Sum();
        if (!value || at_ != text_.size()) return std::nullopt;
        return value;
    }

  private:
    bool Take(std::string_view token) {
        if (text_.substr(at_, token.size()) != token) return false;
        at_ += token.size();
        return true;
    }

    std::optional<std::int64_t> Sum() {
        std::int64_t sign = Take("−") ? -1 : 1;
        std::int64_t sum = 0;
        for (;;) {
            const std::optional<std::int64_t> product = Product();
            if (!product) return std::nullopt;
            sum += sign * *product;
            if (Take(" + "))
                sign = 1;
            else if (Take(" − "))
                sign = -1;
            else
                return sum;
        }
    }

    std::optional<std::int64_t> Product() {
        std::int64_t product = 1;
        int factors = 0;
        for (;; ++factors) {
            std::optional<std::int64_t> factor;
            if (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
                if (factors > 0) return std::nullopt;  // a number leads its term
                factor = 0;
                while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9')
                    *factor = *factor * 10 + (text_[at_++] - '0');
            } else if (Take("x")) {
                factor = x_;
            } else if (Take("(")) {
                factor = Sum();
                if (!factor || !Take(")")) return std::nullopt;
            } else {
                break;
            }
            if (Take("²")) *factor *= *factor;
            product *= *factor;
        }
        if (factors == 0) return std::nullopt;
        return product;
    }

    std::string_view text_;
    std::int64_t x_;
    std::size_t at_ = 0;
};

// left − right of the printed text at x.
std::optional<std::int64_t> Difference(const std::string& text, std::int64_t x) {
    const std::size_t equals = text.find(" = ");
    if (equals == std::string::npos) return std::nullopt;
    const auto left = SideValue(std::string_view(text).substr(0, equals), x).Read();
    const auto right = SideValue(std::string_view(text).substr(equals + 3), x).Read();
    if (!left || !right) return std::nullopt;
    return *left - *right;
}

// The printed text says a x² + b x + c = 0 where it agrees with it at five
// points, two more than a quadratic needs.
bool TextExpandsTo(const std::string& text, std::int64_t a, std::int64_t b, std::int64_t c) {
    for (std::int64_t x = -2; x <= 2; ++x)
        if (Difference(text, x) != a * x * x + b * x + c) return false;
    return true;
}

bool NumbersWithin30(const PrintedEquation& printed) {
    for (const std::int32_t n : printed.numbers)
        if (n < -30 || n > 30) return false;
    return true;
}

}  // namespace

// Every equation of the kind, widest ranges, every shape, every form: the
// text as printed reads back to exactly the row's A, B, C, every number
// within ±30, and Sides always holds it.
TEST(PrintedEquation, EveryFormOfEveryEquationExpandsExactly) {
    long forms = 0;
    for (std::int32_t a = -30; a <= 30; ++a)
        for (std::int32_t b = -30; b <= 59; ++b)
            for (std::int32_t c = -30; c <= 59; ++c) {
                if (!Admits({EquationKind::Nonstandard}, a, b, c)) continue;
                EXPECT_FALSE(PrintedForms(EquationShape::Sides, a, b, c).empty())
                    << a << " " << b << " " << c;
                for (const ShapeNames& shape : kShapeNames)
                    for (const PrintedEquation& printed : PrintedForms(shape.shape, a, b, c)) {
                        ++forms;
                        const std::string text = PrintedText(printed);
                        ASSERT_EQ(printed.shape, shape.shape);
                        ASSERT_TRUE(Printable(printed)) << text;
                        ASSERT_TRUE(NumbersWithin30(printed)) << text;
                        ASSERT_TRUE(TextExpandsTo(text, a, b, c))
                            << text << " for " << a << " " << b << " " << c;
                        ASSERT_EQ(StandardFormOf(printed), (Quadratic{a, b, c})) << text;
                    }
            }
    EXPECT_GT(forms, 1'000'000);
}

// The texts a teacher reads, and the way from each to its standard form.
TEST(PrintedEquation, EachShapeAsATextbookPrintsIt) {
    const struct {
        EquationShape shape;
        Numbers numbers;
        const char* text;
        std::vector<std::string> toStandard;
    } cases[] = {
        {EquationShape::Sides, {2, 0, 0, 5, -2}, "2x² = 5x − 2", {"2x² − 5x + 2 = 0"}},
        {EquationShape::Sides, {1, 0, -3, 2, 5}, "x² − 3 = 2x + 5", {"x² − 2x − 8 = 0"}},
        {EquationShape::Sides, {-1, 1, 0, 0, -6}, "−x² + x = −6", {"−x² + x + 6 = 0"}},
        {EquationShape::Product,
         {1, -3, 1, 2, 0, 6},
         "(x − 3)(x + 2) = 6",
         {"x² − x − 6 = 6", "x² − x − 12 = 0"}},
        {EquationShape::Product,
         {2, -1, 1, 4, 3, 0},
         "(2x − 1)(x + 4) = 3x",
         {"2x² + 7x − 4 = 3x", "2x² + 4x − 4 = 0"}},
        {EquationShape::Product,
         {2, -3, -2, 1, 0, -3},
         "(2x − 3)(−2x + 1) = −3",
         {"−4x² + 8x − 3 = −3", "−4x² + 8x = 0"}},
        {EquationShape::Square,
         {1, 2, 3, 10},
         "(x + 2)² = 3x + 10",
         {"x² + 4x + 4 = 3x + 10", "x² + x − 6 = 0"}},
        {EquationShape::Square,
         {2, -1, 0, 1},
         "(2x − 1)² = 1",
         {"4x² − 4x + 1 = 1", "4x² − 4x = 0"}},
        {EquationShape::Times, {1, -4, 0, 5}, "x(x − 4) = 5", {"x² − 4x = 5", "x² − 4x − 5 = 0"}},
        {EquationShape::Times,
         {-1, 2, -1, -3},
         "x(−x + 2) = −x − 3",
         {"−x² + 2x = −x − 3", "−x² + 3x + 3 = 0"}},
    };
    for (const auto& c : cases) {
        const PrintedEquation printed{c.shape, c.numbers};
        EXPECT_TRUE(Printable(printed)) << c.text;
        EXPECT_EQ(PrintedText(printed), c.text);
        const std::vector<SolutionStep> steps = WorkedSolution(printed, ",");
        ASSERT_GE(steps.size(), c.toStandard.size()) << c.text;
        for (std::size_t k = 0; k < c.toStandard.size(); ++k)
            EXPECT_EQ(steps[k], (SolutionStep{Phrase::Formula, {c.toStandard[k]}})) << c.text;
    }
}

// After the standard form, the route kind All takes for it.
TEST(PrintedEquation, SolvedOnAsItsStandardForm) {
    const PrintedEquation printed{EquationShape::Product, {1, -3, 1, 2, 0, 6}};
    std::vector<SolutionStep> expected{{Phrase::Formula, {"x² − x − 6 = 6"}},
                                       {Phrase::Formula, {"x² − x − 12 = 0"}}};
    for (const SolutionStep& step : WorkedSolution(1, -1, -12, EquationKind::All, ","))
        expected.push_back(step);
    EXPECT_EQ(WorkedSolution(printed, ","), expected);
    EXPECT_EQ(expected.back(), (SolutionStep{Phrase::AnswerTwoRoots, {"−3", "4"}}));
}

TEST(PrintedEquation, WhatTheProgramNeverPrints) {
    const struct {
        const char* why;
        EquationShape shape;
        Numbers numbers;
    } cases[] = {
        {"a number too few", EquationShape::Sides, {2, 0, 0, 5}},
        {"a number too many", EquationShape::Times, {1, -4, 0, 5, 1}},
        {"a number past 30", EquationShape::Sides, {31, 0, 0, 5, -2}},
        {"a number past −30", EquationShape::Times, {1, -4, -31, 5}},
        {"no square", EquationShape::Sides, {0, 1, 0, 5, -2}},
        {"nothing on the right", EquationShape::Sides, {1, 0, -3, 0, 0}},
        {"a product equal to a term and a number", EquationShape::Product, {1, -3, 1, 2, 1, 6}},
        {"a product equal to 0", EquationShape::Product, {1, -3, 1, 2, 0, 0}},
        {"a bracket of one term", EquationShape::Product, {1, 0, 1, 2, 0, 6}},
        {"a bracket led by −x", EquationShape::Product, {-1, 3, 1, 2, 0, 6}},
        {"a square of −x", EquationShape::Square, {-1, 2, 3, 10}},
        {"x times x", EquationShape::Times, {1, 0, 0, 5}},
    };
    for (const auto& c : cases) EXPECT_FALSE(Printable({c.shape, c.numbers})) << c.why;
}

// From the set's random source alone: the same seed the same equation, and
// the draws of a set come in every shape.
TEST(PrintedEquation, DrawnFromTheRandomSource) {
    RandomSource first, second;
    first.Seed = second.Seed = 17;
    std::set<EquationShape> shapes;
    for (int k = 0; k < 200; ++k) {
        const PrintedEquation printed = DrawPrinted(1, -1, -12, first);
        EXPECT_EQ(printed, DrawPrinted(1, -1, -12, second));
        EXPECT_EQ(StandardFormOf(printed), (Quadratic{1, -1, -12}));
        shapes.insert(printed.shape);
    }
    EXPECT_EQ(shapes.size(), kShapeNames.size());
    // No form of a square: a shape that cannot hold it gives way to Sides.
    RandomSource random;
    for (int k = 0; k < 50; ++k)
        EXPECT_NE(DrawPrinted(2, -1, -1, random).shape, EquationShape::Square);
}

TEST(PrintedEquation, ShapeNamesInTheSheetFile) {
    for (const ShapeNames& names : kShapeNames) EXPECT_EQ(ShapeNamed(names.name), names.shape);
    EXPECT_EQ(ShapeNamed("Sides"), std::nullopt);
    EXPECT_EQ(ShapeNamed(""), std::nullopt);
}
