#pragma once

#include <QString>

#include <cstdint>
#include <string_view>

#include "generator/kind.h"
#include "generator/texts.h"
#include "os/language.h"

// An answer as a card's strip and the key write it, in the language of the
// set: "D = 64;       x1 = -1,5;        x2 = 0,5", "D = -39;       корней нет".
QString AnswerText(const RowAnswer& answer, std::string_view decimalSeparator, Language language);
QString AnswerText(EquationKind kind, std::int32_t a, std::int32_t b, std::int32_t c,
                   std::string_view decimalSeparator, Language language = Language::Russian);

// Everything a row of the kind shows for A, B, C (the exponent aside): the
// equation of A, B, C and its answer.
struct RowTexts {
    QString lead;
    QString tail;
    QString answer;
};
RowTexts RowTextsOf(EquationKind kind, std::int32_t a, std::int32_t b, std::int32_t c,
                    std::string_view decimalSeparator, Language language = Language::Russian);
