#include "sheet/card_sheet.h"

#include <QFontInfo>

#include "sheet/page_text.h"

namespace {

QFont SheetFontOf(const QString& family) {
    QFont font(family);
    font.setPixelSize(19);
    // Full hinting gives the widths of the screen this page was laid out on
    // ("Карточка" 76 pixels) and whole-pixel glyph positions in a PDF.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

}  // namespace

QFont SheetFont() {
    // Times New Roman is an alias to fontconfig (Liberation Serif where
    // fonts-liberation2 is installed): asked for by name, it would be sorted
    // against every installed font again for each script and size, so the
    // family it resolves to is asked once a run, in the sheet's own size.
    static const QString family =
        QFontInfo(SheetFontOf(QStringLiteral("Times New Roman"))).family();
    return SheetFontOf(family);
}

CardSheet::CardSheet(Language language) {
    const auto layout = SheetLayout();
    states_.reserve(layout.size());
    for (const LayoutEntry& entry : layout)
        states_.push_back({PageText(language, "Card", entry.text), entry.width, entry.height});
}

const TextShapes& CardSheet::Texts() const {
    if (!texts_) texts_.emplace(SheetFont());
    return *texts_;
}

void CardSheet::SetText(int element, const QString& text) {
    ElementState& state = states_[Index(element)];
    state.text = text;
    state.width = kUnmeasured;
    state.textSet = true;
}

QRect CardSheet::Box(int element) const {
    const LayoutEntry& entry = SheetLayout()[Index(element)];
    const ElementState& state = states_[Index(element)];
    if (state.width == kUnmeasured) state.width = Texts().Width(state.text) + 1;
    // One font for every text: the height it grows to is the same for all.
    if (state.textSet && textHeight_ == kUnmeasured) textHeight_ = Texts().Metrics().height();
    const int height = state.textSet ? std::max(state.height, textHeight_ + 1) : state.height;
    return {entry.x, entry.y, state.width, height};
}

void CardSheet::Show(const SheetRecord& record) {
    const auto& cards = CardSlots();
    for (std::size_t k = 0; k < cards.size(); ++k) {
        const CardRecord& card = record.cards[k];
        const QString number = QString::number(card.number);
        SetText(cards[k].number, number);
        SetText(cards[k].answerNumber, number);
        for (std::size_t r = 0; r < cards[k].rows.size(); ++r) {
            const RowSlot& slot = cards[k].rows[r];
            SetText(slot.lead, card.rows[r].lead);
            SetText(slot.tail, card.rows[r].tail);
            SetText(slot.answer, card.rows[r].answer);
        }
    }
    record_ = record;
    hasCards_ = true;
}

QSize CardSheet::PageSize() const {
    return orientation_ == PageOrientation::Portrait ? QSize(kPageShortSide, kPageLongSide)
                                                     : QSize(kPageLongSide, kPageShortSide);
}
