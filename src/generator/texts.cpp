/*
 * Builds the plain-text pieces of an equation row and works out the row's answer. The term
 * functions return fragments that are joined without further spacing, so the blanks inside them
 * are part of the printed row. An answer takes two steps: AnswerOf sorts the equation by the sign
 * of its discriminant and fills a RowAnswer, then AnswerMath picks the layout from the phrase
 * stored there. The numbers of an answer go through FormatGeneral, which puts in the caller's
 * decimal separator.
 */
#include "generator/texts.h"

#include <charconv>
#include <cmath>

#include "generator/equation.h"

std::string FormatATerm(std::int32_t a) {
    if (a == 1) return "x";
    if (a == -1) return "-x";
    return std::to_string(a) + " x";
}

// For ±1 the digit is left out, so the sign is written by hand; from -2 down std::to_string
// supplies the minus itself.
std::string FormatBTerm(std::int32_t b) {
    if (b == 0) return "";
    if (b == 1) return "+ x";
    if (b == -1) return "- x";
    if (b > 1) return " + " + std::to_string(b) + " x";
    return std::to_string(b) + " x";
}

// The " = 0" stands in every branch because this term closes the equation: TailText(0, 0) is still
// " = 0".
std::string FormatCTerm(std::int32_t c) {
    if (c == 0) return " = 0";
    if (c > 0) return " + " + std::to_string(c) + " = 0";
    return "   " + std::to_string(c) + " = 0";
}

std::string TailText(std::int32_t b, std::int32_t c) {
    return FormatBTerm(b) + FormatCTerm(c);
}

std::string FormatGeneral(double value, std::string_view decimalSeparator) {
    if (value == 0) return "0";
    char buffer[64];
    // Whole numbers below 10^15 read the same in the general format; most
    // answers are such, and the integer conversion is much the cheaper.
    if (std::abs(value) < 1e15 && value == std::trunc(value)) {
        // The bound keeps the cast within long long; NaN and the infinities fail the test above
        // and go on to the general format.
        const auto whole = static_cast<long long>(value);
        return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, whole).ptr);
    }
    // Fifteen digits round away binary noise: 0.1 + 0.2 comes out as "0.3", not
    // 0.30000000000000004.
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    const std::string_view text(buffer,
                                ec == std::errc{} ? static_cast<std::size_t>(end - buffer) : 0);

    // to_chars writes "1.5e+20"; the program writes "1,5E20" and "1E-5".
    std::string out;
    out.reserve(text.size() + decimalSeparator.size());
    // Without an exponent find gives npos, and substr(0, npos) takes the whole text as the
    // mantissa.
    const std::size_t e = text.find('e');
    const std::string_view mantissa = text.substr(0, e);
    for (const char ch : mantissa) {
        if (ch == '.')
            out += decimalSeparator;
        else
            out += ch;
    }
    if (e != std::string_view::npos) {
        // to_chars writes at least two exponent digits, so "1e-05" keeps its minus and loses the
        // zero; a plus is dropped. The loop stops at the last digit, so the exponent is never left
        // empty.
        std::string_view exponent = text.substr(e + 1);
        out += 'E';
        if (exponent.front() == '-') out += '-';
        if (exponent.front() == '-' || exponent.front() == '+') exponent.remove_prefix(1);
        while (exponent.size() > 1 && exponent.front() == '0') exponent.remove_prefix(1);
        out += exponent;
    }
    return out;
}

namespace {

// "D = 64" and, with roots, ";       " and the roots.
std::string Answer(std::string_view name, double d, std::string_view roots,
                   std::string_view decimalSeparator) {
    std::string out(name);
    out += " = ";
    out += FormatGeneral(d, decimalSeparator);
    // Empty roots mean no real root: the text ends after the discriminant.
    if (roots.empty()) return out;
    out += ";       ";
    out += roots;
    return out;
}

std::string TwoRootsAnswer(std::string_view name, double d, double x1, double x2,
                           std::string_view decimalSeparator) {
    std::string roots = "x1 = ";
    roots += FormatGeneral(x1, decimalSeparator);
    roots += ";        x2 = ";
    roots += FormatGeneral(x2, decimalSeparator);
    return Answer(name, d, roots, decimalSeparator);
}

}  // namespace

std::string FormatAnswer(double d, double x1, double x2, std::string_view decimalSeparator) {
    return TwoRootsAnswer("D", d, x1, x2, decimalSeparator);
}

// Needs a != 0, since the double root divides by it. For 4, -12, 9 the discriminant is 0, -b / a
// is 3 in integers, and halving it as a double gives 1.5.
RowAnswer AnswerOf(EquationKind kind, std::int32_t a, std::int32_t b, std::int32_t c) {
    const std::int64_t d = Discriminant(a, b, c);
    if (d < 0) return {AnswerPhrase::NoRealRoots, false, static_cast<double>(d), 0, 0};
    // -B / (2A) is whole or a half: A divides B.
    if (d == 0) return {AnswerPhrase::OneRoot, false, 0, static_cast<double>(-b / a) / 2, 0};
    const Equation e = EquationOf(a, b, c);
    // With b = 2k, D = 4(k² - ac), so d / 4 is exact: 1, 4, 3 has D = 4 and D1 = 1. The roots are
    // the same by either route.
    if (kind == EquationKind::EvenB)
        return {AnswerPhrase::TwoRoots, true, static_cast<double>(d / 4), e.X1, e.X2};
    return {AnswerPhrase::TwoRoots, false, e.D, e.X1, e.X2};
}

std::string AnswerMath(const RowAnswer& answer, std::string_view decimalSeparator) {
    const std::string_view name = answer.reduced ? "D1" : "D";
    switch (answer.phrase) {
        case AnswerPhrase::TwoRoots:
            return TwoRootsAnswer(name, answer.d, answer.x1, answer.x2, decimalSeparator);
        case AnswerPhrase::OneRoot:
            return Answer(name, answer.d, "x = " + FormatGeneral(answer.x1, decimalSeparator),
                          decimalSeparator);
        case AnswerPhrase::NoRealRoots:
            break;
    }
    return Answer(name, answer.d, {}, decimalSeparator);
}
