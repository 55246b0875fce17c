#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "generator/kind.h"

// The worked solution of a x² + b x + c = 0 as a textbook writes it, one step
// a line (UTF-8, the true minus sign U+2212), with the numbers substituted
// and a negative number in brackets where it follows an operator or is
// squared. Joined by ";  ", the lines for a = -4, b = -4, c = 3 read
//   D = b² − 4ac = (−4)² − 4·(−4)·3 = 64;  x = (4 ± 8) / (−8);  x1 = −1,5;  x2 = 0,5
//
// The route follows the lesson of the kind: EvenB always through k = b/2 and
// D1 = k² − ac, Roots always through D, whose sign tells how many roots; the
// other kinds take c = 0 by taking x out of the brackets, b = 0 through
// x² = −c/a, and D for a complete equation. Values on the way are reduced
// fractions with their sign in front (9/4, −3/4, 4); roots read as the
// answers write them (−1,5 with the given separator) and in the answers'
// order, x1 = (−b + √D)/(2a).
// With coefficients of the widest ranges (−30 … 59) no line is longer than
// 45 characters.
//
// For an equation its kind admits: a != 0, and the real roots, if any, whole
// numbers or halves.
std::vector<std::string> WorkedSolution(std::int32_t a, std::int32_t b, std::int32_t c,
                                        EquationKind kind, std::string_view decimalSeparator);

// The equation as a textbook writes it: "−4x² − 4x + 3 = 0", "x² − 9 = 0".
std::string TextbookEquation(std::int32_t a, std::int32_t b, std::int32_t c);
