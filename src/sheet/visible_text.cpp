/*
 * Looks through a text for the first character outside a fixed list of what counts as visible. A
 * character must pass two tests, its script and then its category; an empty text has nothing
 * hidden.
 */
#include "sheet/visible_text.h"

#include <QChar>
#include <QList>

namespace {

bool Shows(char32_t ch) {
    // The plain space is let through by itself because separators are not among the categories
    // below; a no-break space or a tab therefore counts as hidden.
    if (ch == U' ') return true;
    switch (QChar::script(ch)) {
        case QChar::Script_Common:
        case QChar::Script_Latin:
        case QChar::Script_Cyrillic:
            break;
        // Other alphabets stop here, and so do combining accents, whose script is Inherited.
        default:
            return false;
    }
    switch (QChar::category(ch)) {
        case QChar::Letter_Uppercase:
        case QChar::Letter_Lowercase:
        case QChar::Letter_Titlecase:
        case QChar::Number_DecimalDigit:
        case QChar::Number_Letter:
        case QChar::Number_Other:
        case QChar::Punctuation_Connector:
        case QChar::Punctuation_Dash:
        case QChar::Punctuation_Open:
        case QChar::Punctuation_Close:
        case QChar::Punctuation_InitialQuote:
        case QChar::Punctuation_FinalQuote:
        case QChar::Punctuation_Other:
        case QChar::Symbol_Math:
        case QChar::Symbol_Currency:
        case QChar::Symbol_Modifier:
        case QChar::Symbol_Other:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::optional<char32_t> FirstHiddenCharacter(QStringView text) {
    // A lone surrogate reads as U+FFFD, the replacement character, which
    // is a symbol but no text of the program holds.
    for (const char32_t ch : text.toUcs4())
        if (ch == QChar::ReplacementCharacter || !Shows(ch)) return ch;
    return std::nullopt;
}
