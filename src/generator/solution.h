#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "generator/kind.h"

// What a step of a worked solution says in words around its mathematics;
// the page puts the words in the language in effect.
enum class Phrase {
    Formula,         // the mathematics alone: "D = b² − 4ac = … = 64, √D = 8"
    NoRealRoots,     // [why]: "D < 0"
    OneRoot,         // [why, the root's formula]: "D = 0", "x = −b/(2a) = 4/2 = 2"
    EitherFactor,    // [one factor is 0, or the other]: "x = 0", "−4x + 2 = 0"
    AnswerTwoRoots,  // [the smaller root, the larger]
    AnswerOneRoot,   // [the root]
    AnswerNoRoots,   // []
    ByVieta,         // [the sum, the product]: "x₁ + x₂ = −p = 5", "x₁·x₂ = q = 6"
    GuessedRoots,    // [what the roots give, the smaller root, the larger]
    Answer,          // [the answer as the card writes it]
};

// The mathematics of a step is UTF-8 and the same in every language: the
// true minus sign (U+2212), subscripts (x₁, D₁), numbers with the given
// decimal separator.
struct SolutionStep {
    Phrase phrase;
    std::vector<std::string> math;

    friend bool operator==(const SolutionStep&, const SolutionStep&) = default;
};

// The worked solution of a x² + b x + c = 0 as a textbook writes it, with
// the numbers substituted and a negative number in brackets where it follows
// an operator or is squared. For a = -4, b = -4, c = 3 the steps read
//   D = b² − 4ac = (−4)² − 4·(−4)·3 = 64, √D = 8
//   x₁,₂ = (−b ± √D)/(2a) = (4 ± 8)/(−8)
//   x₁ = −1,5    x₂ = 0,5    [answer: −1,5; 0,5]
//
// The route follows the lesson of the kind: EvenB always through k = b/2 and
// D₁ = k² − ac, Roots always through D, whose sign tells how many roots; the
// other kinds take c = 0 by taking x out of the brackets, b = 0 through
// x² = −c/a, and D for a complete equation. The equation is solved as it
// stands, a < 0 too. Values on the way are reduced fractions with their sign
// in front (9/4, −3/4, 4), reduced before a root's decimal
// (−4/(−8) = 1/2 = 0,5), a value is not written twice, nor a division by 1;
// roots read as the answers write them (−1,5 with the given separator), x₁
// and x₂ in the answers' order, x₁ = (−b + √D)/(2a), and the answer last,
// its roots in increasing order.
//
// For an equation its kind admits: a != 0, and the real roots, if any, whole
// numbers or halves.
std::vector<SolutionStep> WorkedSolution(std::int32_t a, std::int32_t b, std::int32_t c,
                                         EquationKind kind, std::string_view decimalSeparator);

// The equation as a textbook writes it: "−4x² − 4x + 3 = 0", "x² − 9 = 0".
std::string TextbookEquation(std::int32_t a, std::int32_t b, std::int32_t c);
// A side of an equation as a textbook writes it: "−4x² − 4x + 3", "3x", "−5",
// "0" when every coefficient is 0.
std::string PolynomialText(std::int64_t a, std::int64_t b, std::int64_t c);
