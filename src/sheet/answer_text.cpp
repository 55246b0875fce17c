/*
 * Turns the generator's UTF-8 texts into the strings a row shows. The overload for A, B, C and
 * RowTextsOf both end in the first AnswerText, so an answer is worded in one place.
 */
#include "sheet/answer_text.h"

#include "sheet/page_text.h"
#include "sheet/utf8.h"

QString AnswerText(const RowAnswer& answer, std::string_view decimalSeparator, Language language) {
    const QString math = FromUtf8(AnswerMath(answer, decimalSeparator));
    // Only the phrase depends on the language; other answers are the formulas alone.
    if (answer.phrase != AnswerPhrase::NoRealRoots) return math;
    return PageText(language, "Answer", QT_TRANSLATE_NOOP("Answer", "%1;       корней нет"))
        .arg(math);
}

QString AnswerText(EquationKind kind, std::int32_t a, std::int32_t b, std::int32_t c,
                   std::string_view decimalSeparator, Language language) {
    return AnswerText(AnswerOf(kind, a, b, c), decimalSeparator, language);
}

RowTexts RowTextsOf(EquationKind kind, std::int32_t a, std::int32_t b, std::int32_t c,
                    std::string_view decimalSeparator, Language language) {
    return {FromUtf8(FormatATerm(a)), FromUtf8(TailText(b, c)),
            AnswerText(kind, a, b, c, decimalSeparator, language)};
}
