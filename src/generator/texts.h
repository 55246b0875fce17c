#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "generator/kind.h"

// The texts of an equation row. Their spacing is uneven on purpose ("+ x" but
// " + 5 x", "-5 x" but "   -7 = 0"): these are the texts teachers know.
std::string FormatATerm(std::int32_t a);
std::string FormatBTerm(std::int32_t b);
std::string FormatCTerm(std::int32_t c);
// The rest of the equation after the exponent: FormatBTerm, then FormatCTerm.
std::string TailText(std::int32_t b, std::int32_t c);

// A double in the general format: 15 significant digits, trailing zeros
// dropped, positional from 1e-4 to below 1e15, the given decimal separator,
// and "0" for either zero.
std::string FormatGeneral(double value, std::string_view decimalSeparator);

// "D = 64;       x1 = -1,5;        x2 = 0,5"
std::string FormatAnswer(double d, double x1, double x2, std::string_view decimalSeparator);

// What an answer says besides its numbers; the page puts it in words.
enum class AnswerPhrase { TwoRoots, OneRoot, NoRealRoots };

// The answer of an equation the kind admits, as its parts: two roots as the
// draw computes them, with kind EvenB through D1 = (B/2)^2 - AC in place of
// D; one root (D = 0) in x1; no real root, D alone.
struct RowAnswer {
    AnswerPhrase phrase;
    bool reduced;  // D1 in place of D
    double d;
    double x1;
    double x2;
};
RowAnswer AnswerOf(EquationKind kind, std::int32_t a, std::int32_t b, std::int32_t c);

// The mathematics of an answer with two roots or one, without words:
// FormatAnswer of the roots, "D1 = 16;       x1 = ...", "D = 0;       x = 1,5";
// for no real root its discriminant, "D = -39".
std::string AnswerMath(const RowAnswer& answer, std::string_view decimalSeparator);
