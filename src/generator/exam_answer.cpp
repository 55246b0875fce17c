/*
 * Computes the single value an exam question asks of an equation, as an exact fraction, and writes
 * it as a decimal. ExamValue keeps to integers throughout, and WithExamAnswer puts its text in
 * place of a solution's last step.
 */
#include "generator/exam_answer.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "generator/equation.h"

namespace {

// The divisor takes the denominator's sign, so the result's denominator is positive: 3/-6 is
// divided by -3 and gives -1/2. The denominator must not be 0.
Fraction Reduced(std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t divisor = std::gcd(numerator, denominator) * (denominator < 0 ? -1 : 1);
    return {numerator / divisor, denominator / divisor};
}

// Cross-multiplying keeps the order only because Reduced makes both denominators positive.
bool Smaller(Fraction x, Fraction y) {
    return x.numerator * y.denominator < y.numerator * x.denominator;
}

}  // namespace

const ExamNames& NamesOf(ExamAnswer exam) {
    return *std::ranges::find(kExamNames, exam, &ExamNames::exam);
}

std::optional<ExamAnswer> ExamNamed(std::string_view option) {
    const auto it = std::ranges::find(kExamNames, option, &ExamNames::option);
    if (it == kExamNames.end()) return std::nullopt;
    return it->exam;
}

bool ExamAnswerable(EquationKind kind) {
    return kind != EquationKind::Roots && kind != EquationKind::Incomplete && !AsksTasks(kind);
}

Fraction ExamValue(ExamAnswer exam, std::int32_t a, std::int32_t b, std::int32_t c) {
    switch (exam) {
        case ExamAnswer::Sum:
            return Reduced(-std::int64_t{b}, a);
        case ExamAnswer::Product:
            return Reduced(c, a);
        case ExamAnswer::None:
        case ExamAnswer::Larger:
        case ExamAnswer::Smaller:
            break;
    }
    // The root is rounded down, so the values are exact only when the discriminant is a perfect
    // square.
    const std::int64_t s = WholeSquareRoot(Discriminant(a, b, c));
    const Fraction one = Reduced(-std::int64_t{b} + s, 2 * std::int64_t{a});
    const Fraction other = Reduced(-std::int64_t{b} - s, 2 * std::int64_t{a});
    const bool larger = exam == ExamAnswer::Larger;
    // For 2, -3, 1 the roots are 1 and 1/2: Larger returns the first and Smaller the second.
    // Comparing them also covers a negative a, which swaps the two.
    return Smaller(one, other) == larger ? other : one;
}

std::string DecimalText(Fraction value, std::string_view separator, std::string_view minus) {
    // The fewest places whose power of ten the denominator divides.
    int places = 0;
    std::int64_t scale = 1;
    // Ends only for a denominator with no prime factors but 2 and 5; 3/4 stops at 100 with two
    // places.
    while (scale % value.denominator != 0) {
        scale *= 10;
        ++places;
    }
    const std::int64_t scaled = std::abs(value.numerator) * (scale / value.denominator);
    // The sign is written apart, as the whole part of -1/2 is 0 and would lose it.
    std::string text = value.numerator < 0 ? std::string(minus) : std::string();
    text += std::to_string(scaled / scale);
    if (places > 0) {
        // The added scale keeps leading zeros: 1/20 gives 100 + 5 = 105, and without its first
        // digit "05".
        const std::string fraction = std::to_string(scale + scaled % scale);  // "1" and the places
        text += separator;
        text += fraction.substr(1);
    }
    return text;
}

std::vector<SolutionStep> WithExamAnswer(std::vector<SolutionStep> steps, ExamAnswer exam,
                                         std::int32_t a, std::int32_t b, std::int32_t c,
                                         std::string_view separator) {
    // The steps must not be empty, since the last one is overwritten.
    steps.back() = {Phrase::AnswerOneRoot, {DecimalText(ExamValue(exam, a, b, c), separator, "−")}};
    return steps;
}
