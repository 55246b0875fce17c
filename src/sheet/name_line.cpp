/*
 * Words the student's two blank lines and finds their place on each card from the sheet's current
 * boxes, so places taken before a label changes may no longer fit. The four places share one size
 * and differ only in position.
 */
#include "sheet/name_line.h"

#include <QFontMetrics>

#include <algorithm>

#include "sheet/layout.h"
#include "sheet/page_text.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kBelowHeader = 3;
constexpr int kAnswerIndent = 8;  // right of the empty answers' boxes

}  // namespace

std::array<QString, 2> NameLineTexts(Language language) {
    return {
        PageText(language, "Card", QT_TRANSLATE_NOOP("Card", "Фамилия, имя ____________________")),
        PageText(language, "Card", QT_TRANSLATE_NOOP("Card", "Класс _______"))};
}

int NameLineSpacing() {
    return QFontMetrics(SheetFont()).lineSpacing();
}

std::array<QRect, 4> NameLinePlaces(const CardSheet& sheet, Language language) {
    // The wider line sets the width, so both fit in the chosen language.
    int width = 0;
    for (const QString& text : NameLineTexts(language))
        width = std::max(width, sheet.Texts().Width(text));
    const QSize size(width + 1, 2 * NameLineSpacing() + 1);
    std::array<QRect, 4> places;
    const auto& cards = CardSlots();
    for (std::size_t k = 0; k < cards.size(); ++k) {
        const CardSlot& card = cards[k];
        // Header and number can differ in height, 22 and 25 as stored for the first card, so the
        // lower edge counts.
        const int top =
            std::max(sheet.Box(card.answerHeader).bottom(), sheet.Box(card.answerNumber).bottom()) +
            kBelowHeader;
        const int left = sheet.Box(card.rows[0].answer).left() + kAnswerIndent;
        places[k] = QRect(QPoint(left, top), size);
    }
    return places;
}
