#include "sheet/card_title.h"

#include "sheet/card_style.h"
#include "sheet/visible_text.h"

using namespace Qt::StringLiterals;

std::optional<QString> TitleFault(const QString& title) {
    if (title.trimmed().isEmpty()) return u"заголовок пуст"_s;
    if (title.toUcs4().size() > card_style_limits::kMaxTitleLength)
        return u"заголовок длиннее %1 символов"_s.arg(card_style_limits::kMaxTitleLength);
    if (const std::optional<char32_t> hidden = FirstHiddenCharacter(title))
        return u"в заголовке недопустимый символ U+%1"_s.arg(
            QString::number(*hidden, 16).toUpper().rightJustified(4, u'0'));
    return std::nullopt;
}
