/*
 * Fills the page's template by replacing each {{...}} with a text in the asked language.
 * FilledPage walks the template once and passes each name on: those starting with '@' go to
 * SettingOf, which answers from the language itself, the others to TextOf, where the name is the
 * source text to translate. An empty optional from either one makes the whole page fail, so a
 * template and tables that disagree give no page rather than one with gaps. No state is kept
 * between calls.
 */
#include "server/page_words.h"

#include <QCoreApplication>

#include <algorithm>

#include "generator/kind.h"
#include "sheet/kind_name.h"
#include "sheet/page_text.h"

using namespace Qt::StringLiterals;

namespace {

// Every text of the page's template but the kinds' names, which are the
// windows' own.
constexpr const char* kPageTexts[] = {
    QT_TRANSLATE_NOOP("WebPage", "Карточки: квадратные уравнения — комплект"),
    QT_TRANSLATE_NOOP("WebPage", "Карточки: квадратные уравнения"),
    QT_TRANSLATE_NOOP("WebPage",
                      "Комплект для класса: у каждого ученика своя карточка, у учителя — ответы.\n"
                      "Одни и те же параметры всегда дают одни и те же карточки."),
    QT_TRANSLATE_NOOP("WebPage", "Комплект"),
    QT_TRANSLATE_NOOP("WebPage", "Листов:"),
    QT_TRANSLATE_NOOP("WebPage", "Первая карточка:"),
    QT_TRANSLATE_NOOP("WebPage", "Номер комплекта:"),
    QT_TRANSLATE_NOOP("WebPage",
                      "С другим номером другие листы; 0 — листы кнопки «Создать карточки»."),
    QT_TRANSLATE_NOOP("WebPage", "Уравнения:"),
    QT_TRANSLATE_NOOP("WebPage", "смешанные"),
    QT_TRANSLATE_NOOP("WebPage",
                      "Отметьте от двух до 5 видов: строки карточки берут их по очереди."),
    QT_TRANSLATE_NOOP("WebPage", "Виды по очереди:"),
    QT_TRANSLATE_NOOP("WebPage",
                      "Для «смешанные»: строки каждой карточки берут отмеченные виды по очереди."),
    QT_TRANSLATE_NOOP("WebPage", "Без повторов"),
    QT_TRANSLATE_NOOP("WebPage", "Ответы:"),
    QT_TRANSLATE_NOOP("WebPage", "рядом с карточками"),
    QT_TRANSLATE_NOOP("WebPage", "отдельно, после листов"),
    QT_TRANSLATE_NOOP("WebPage", "отдельно, с решениями"),
    QT_TRANSLATE_NOOP("WebPage", "Ответ как в ОГЭ:"),
    QT_TRANSLATE_NOOP("WebPage", "нет, оба корня"),
    QT_TRANSLATE_NOOP("WebPage", "больший из корней"),
    QT_TRANSLATE_NOOP("WebPage", "меньший из корней"),
    QT_TRANSLATE_NOOP("WebPage", "сумма корней"),
    QT_TRANSLATE_NOOP("WebPage", "произведение корней"),
    QT_TRANSLATE_NOOP("WebPage",
                      "Не для уравнений «%1»: среди них бывают уравнения без корней, ответить "
                      "одним числом нельзя."),
    QT_TRANSLATE_NOOP("WebPage",
                      "Не для заданий «%1»: у них свои ответы, ответить одним числом нельзя."),
    QT_TRANSLATE_NOOP(
        "WebPage",
        "Одно число в ответ, как в ОГЭ: больший или меньший корень, их сумма или произведение."),
    QT_TRANSLATE_NOOP("WebPage", "Строка для фамилии"),
    QT_TRANSLATE_NOOP("WebPage",
                      "Строки «Фамилия, имя ____» и «Класс ____» на каждой карточке,\n"
                      "на месте ответов; только когда ответы отдельно."),
    QT_TRANSLATE_NOOP("WebPage", "Оформление:"),
    QT_TRANSLATE_NOOP("WebPage", "как в основном окне"),
    QT_TRANSLATE_NOOP("WebPage", "как в учебнике"),
    QT_TRANSLATE_NOOP("WebPage", "Заголовок:"),
    QT_TRANSLATE_NOOP("WebPage",
                      "Например «Самостоятельная работа»: над заданием каждой карточки."),
    QT_TRANSLATE_NOOP("WebPage", "Дата на карточках"),
    QT_TRANSLATE_NOOP("WebPage", "Дата:"),
    QT_TRANSLATE_NOOP("WebPage",
                      "Сегодняшняя по часам этого компьютера, или другой день. Ссылка\n"
                      "хранит сам день: по ней карточки те же в любой день."),
    QT_TRANSLATE_NOOP("WebPage", "Шрифт:"),
    QT_TRANSLATE_NOOP("WebPage", "обычный"),
    QT_TRANSLATE_NOOP("WebPage", "крупный"),
    QT_TRANSLATE_NOOP("WebPage", "Язык карточек:"),
    QT_TRANSLATE_NOOP("WebPage", "Ссылка всегда называет язык: по ней у всех те же карточки."),
    QT_TRANSLATE_NOOP("WebPage",
                      "Заголовок, дата и крупный шрифт — только в оформлении «как в\n"
                      "учебнике»."),
    QT_TRANSLATE_NOOP("WebPage", "Диапазоны коэффициентов"),
    QT_TRANSLATE_NOOP("WebPage",
                      "Коэффициент берётся от нижней настройки L до L + 2·U − 1, где U — верхняя."),
    QT_TRANSLATE_NOOP("WebPage", "A, нижняя:"),
    QT_TRANSLATE_NOOP("WebPage", "A, верхняя:"),
    QT_TRANSLATE_NOOP("WebPage", "B, нижняя:"),
    QT_TRANSLATE_NOOP("WebPage", "B, верхняя:"),
    QT_TRANSLATE_NOOP("WebPage", "C, нижняя:"),
    QT_TRANSLATE_NOOP("WebPage", "C, верхняя:"),
    QT_TRANSLATE_NOOP("WebPage", "Сервер не отвечает."),
    QT_TRANSLATE_NOOP("WebPage", "Получить PDF"),
    QT_TRANSLATE_NOOP("WebPage", "Страницы комплекта"),
    QT_TRANSLATE_NOOP("WebPage", "Документ ODT"),
    QT_TRANSLATE_NOOP("WebPage", "Файл листов (JSON)"),
    QT_TRANSLATE_NOOP("WebPage", "Ссылка на этот комплект"),
    QT_TRANSLATE_NOOP("WebPage", "Страницы"),
    QT_TRANSLATE_NOOP("WebPage", "Предыдущая страница"),
    QT_TRANSLATE_NOOP("WebPage", "Страница %1 из %2"),
    QT_TRANSLATE_NOOP("WebPage", "Страница 1 из 1"),
    QT_TRANSLATE_NOOP("WebPage", "Следующая страница"),
    QT_TRANSLATE_NOOP("WebPage", "Страница 1 комплекта"),
    QT_TRANSLATE_NOOP("WebPage", "Страница %1 комплекта"),
};

// The text of a placeholder in the language; none for a text of no table.
std::optional<QString> TextOf(const QByteArray& source, Language language) {
    // Comparing a QByteArray with a char pointer compares the bytes, not the addresses. The match
    // is exact: one different letter, space or line break between template and table means no
    // text.
    const auto same = [&](const char* text) { return source == text; };
    // The kinds come first, so a text that is both a kind's name and in kPageTexts gets the kind's
    // translation.
    for (const KindNames& names : kKindNames)
        if (same(KindNameSource(names.kind))) return KindName(names.kind, language);
    const auto* text = std::ranges::find_if(kPageTexts, same);
    if (text == std::end(kPageTexts)) return std::nullopt;
    // The context must be the one the table's entries are marked with, since QT_TRANSLATE_NOOP
    // only marks a text for the translation tools and leaves the literal as it is. A %1 in a text
    // gets no value here.
    return PageText(language, "WebPage", *text);
}

// "@lang": the language's code; "@selected:en": " selected" on the page of
// that language, so that its choice of language starts at the page's own.
std::optional<QString> SettingOf(const QByteArray& name, Language language) {
    const QString code = LanguageCode(language).toString();
    if (name == "@lang") return code;
    // The part after these 10 characters is the code to compare: "@selected:en" leaves "en". A
    // code that is not the page's gives an empty string, which still counts as a text, so the
    // placeholder vanishes and the page does not fail.
    constexpr QByteArrayView kSelected("@selected:");
    if (name.startsWith(kSelected))
        return QString::fromLatin1(name.mid(kSelected.size())) == code ? u" selected"_s : QString();
    return std::nullopt;
}

}  // namespace

// In "<b>{{@lang}}</b>" the placeholder opens at 3 and closes at 10, the name is the 5 bytes from
// 5, and copying goes on from 12.
std::optional<QByteArray> FilledPage(const QByteArray& page, Language language) {
    QByteArray filled;
    qsizetype from = 0;
    // The search runs over the template and never over what was filled in, so braces inside a
    // translated text would not be taken for a placeholder.
    for (qsizetype open = page.indexOf("{{"); open >= 0; open = page.indexOf("{{", from)) {
        const qsizetype close = page.indexOf("}}", open);
        // An opening without its end fails the page, while a "}}" with no opening before it is
        // copied like other text.
        if (close < 0) return std::nullopt;
        // Positions count bytes, not letters. Cutting at the braces still keeps Cyrillic names
        // whole, because in UTF-8 an ASCII byte never occurs inside a longer character.
        const QByteArray name = page.mid(open + 2, close - open - 2);
        const std::optional<QString> text =
            name.startsWith('@') ? SettingOf(name, language) : TextOf(name, language);
        if (!text) return std::nullopt;
        // Copies what stands between the last placeholder and this one; nothing when they touch.
        filled += page.mid(from, open - from);
        filled += text->toUtf8();
        // Moves past both closing braces; the next search and the next copy start here.
        from = close + 2;
    }
    // The rest after the last placeholder; for a template without placeholders, the whole of it.
    return filled + page.mid(from);
}
