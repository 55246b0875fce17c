#include "sheet/card_title.h"

#include <QCoreApplication>

#include "sheet/card_style.h"
#include "sheet/visible_text.h"

namespace {

// Messages, in the language the program speaks.
struct Message {
    Q_DECLARE_TR_FUNCTIONS(SheetFile)
};

}  // namespace

std::optional<QString> TitleFault(const QString& title) {
    if (title.trimmed().isEmpty()) return Message::tr("заголовок пуст");
    if (title.toUcs4().size() > card_style_limits::kMaxTitleLength)
        return Message::tr("заголовок длиннее %1 символов").arg(card_style_limits::kMaxTitleLength);
    if (const std::optional<char32_t> hidden = FirstHiddenCharacter(title))
        return Message::tr("в заголовке недопустимый символ U+%1")
            .arg(QString::number(*hidden, 16).toUpper().rightJustified(4, u'0'));
    return std::nullopt;
}
