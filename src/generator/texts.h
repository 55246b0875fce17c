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

// The answer of an equation the kind admits. Two roots: FormatAnswer of the
// roots as the draw computes them, with kind EvenB "D1 = 16;       x1 = ..."
// (D1 = (B/2)^2 - AC). One root: "D = 0;       x = 1,5". No root:
// "D = -39;       корней нет".
std::string AnswerText(EquationKind kind, std::int32_t a, std::int32_t b, std::int32_t c,
                       std::string_view decimalSeparator);

// Everything a row of the kind shows for A, B, C (the exponent aside): the
// equation of A, B, C.
struct RowTexts {
    std::string lead;
    std::string tail;
    std::string answer;
};
RowTexts RowTextsOf(EquationKind kind, std::int32_t a, std::int32_t b, std::int32_t c,
                    std::string_view decimalSeparator);
