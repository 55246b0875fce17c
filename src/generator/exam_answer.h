#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/kind.h"
#include "generator/solution.h"

// The one number an exam asks for instead of both roots: the larger or the
// smaller root, their sum or their product.
enum class ExamAnswer { None, Larger, Smaller, Sum, Product };

struct ExamNames {
    ExamAnswer exam;
    std::string_view option;  // on the command line and in the sheet file
};

inline constexpr std::array<ExamNames, 4> kExamNames{{
    {ExamAnswer::Larger, "larger"},
    {ExamAnswer::Smaller, "smaller"},
    {ExamAnswer::Sum, "sum"},
    {ExamAnswer::Product, "product"},
}};

const ExamNames& NamesOf(ExamAnswer exam);
std::optional<ExamAnswer> ExamNamed(std::string_view option);

// Whether every row of the kind has two roots to answer with one number:
// not so for Roots and Incomplete, whose rows may have none, nor for the
// kinds of tasks, whose answers are what their tasks ask.
bool ExamAnswerable(EquationKind kind);

// A rational number in lowest terms, its denominator positive.
struct Fraction {
    std::int64_t numerator;
    std::int64_t denominator;

    friend bool operator==(const Fraction&, const Fraction&) = default;
};

// The exam's number of a x² + b x + c = 0 with two roots, whole or halves,
// exactly: a root, −b/a or c/a.
Fraction ExamValue(ExamAnswer exam, std::int32_t a, std::int32_t b, std::int32_t c);

// Its exact decimal ("0,25", "-1,5", "3"), the minus as given: the answers
// keep the hyphen, the solutions the true minus. The denominator divides a
// power of ten: a root's 2, a product's 4.
std::string DecimalText(Fraction value, std::string_view separator, std::string_view minus);

// The worked solution with the exam's number as its answer instead of both
// roots: the steps up to the roots as they are, then "Ответ: 0,5.".
std::vector<SolutionStep> WithExamAnswer(std::vector<SolutionStep> steps, ExamAnswer exam,
                                         std::int32_t a, std::int32_t b, std::int32_t c,
                                         std::string_view separator);
