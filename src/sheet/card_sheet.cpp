#include "sheet/card_sheet.h"

#include <QFontInfo>

#include <algorithm>

#include "sheet/kept_shapes.h"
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

// The band and the cut lines, around every text of the sheet.
QRectF SheetFrame() {
    QRectF frame;
    for (const LayoutEntry& entry : SheetLayout())
        if (entry.kind != ElementKind::Label)
            frame |= QRectF(entry.x, entry.y, entry.width, entry.height);
    return frame;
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
    // The layout's numbers stand after the Russian headers' words.
    if (language == Language::Russian) return;
    for (const CardSlot& card : CardSlots()) {
        states_[Index(card.number)].follows = card.header;
        states_[Index(card.answerNumber)].follows = card.answerHeader;
    }
}

const TextShapes& CardSheet::Texts() const {
    if (!keptTexts_ && !texts_) {
        const QFont font = SheetFont();
        keptTexts_ = KeptShapes::Of(font);
        if (!keptTexts_) texts_.emplace(font);
    }
    return keptTexts_ ? *keptTexts_ : *texts_;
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
    if (state.follows == kFixed) return {entry.x, entry.y, state.width, height};
    const int left = SheetLayout()[Index(state.follows)].x + Texts().Width(Text(state.follows)) +
                     Texts().Width(QStringLiteral(" "));
    return {left, entry.y, state.width, height};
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

QTransform CardSheet::Placement() const {
    if (orientation_ == PageOrientation::Portrait) return {};
    static const QRectF frame = SheetFrame();
    const QSizeF page = PageSize();
    const double scale = std::min((page.width() - 2 * kPageMargin) / frame.width(),
                                  (page.height() - 2 * kPageMargin) / frame.height());
    return QTransform::fromTranslate(page.width() / 2, page.height() / 2)
        .scale(scale, scale)
        .translate(-frame.center().x(), -frame.center().y());
}
