/*
 * Tests whether a text can head the cards and words the reason when it cannot. One template holds
 * the tests, and the two public overloads hand it only a way to look words up: Qt's translation
 * for the program's language, or PageText for a stated one. So both reach the same verdict on the
 * same title.
 */
#include "sheet/card_title.h"

#include <QCoreApplication>

#include "sheet/card_style.h"
#include "sheet/page_text.h"
#include "sheet/visible_text.h"

namespace {

// Messages, in the language the program speaks.
struct Message {
    Q_DECLARE_TR_FUNCTIONS(SheetFile)
};

// `say` looks a text of the context up in the language wanted.
template <class Say>
std::optional<QString> Fault(const QString& title, const Say& say) {
    if (title.trimmed().isEmpty()) return say(QT_TRANSLATE_NOOP("SheetFile", "заголовок пуст"));
    // Counts code points, not QChar units: 80 characters outside the basic plane take 160 units
    // and still pass.
    if (title.toUcs4().size() > card_style_limits::kMaxTitleLength)
        return say(QT_TRANSLATE_NOOP("SheetFile", "заголовок длиннее %1 символов"))
            .arg(card_style_limits::kMaxTitleLength);
    if (const std::optional<char32_t> hidden = FirstHiddenCharacter(title))
        return say(QT_TRANSLATE_NOOP("SheetFile", "в заголовке недопустимый символ U+%1"))
            .arg(QString::number(*hidden, 16).toUpper().rightJustified(4, u'0'));
    return std::nullopt;
}

}  // namespace

std::optional<QString> TitleFault(const QString& title) {
    return Fault(title, [](const char* source) { return Message::tr(source); });
}

std::optional<QString> TitleFault(const QString& title, Language language) {
    return Fault(
        title, [language](const char* source) { return PageText(language, "SheetFile", source); });
}
