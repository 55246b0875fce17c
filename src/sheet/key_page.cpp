#include "sheet/key_page.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMargin = 38;        // where the sheet's lines start
constexpr int kLine = 22;          // the sheet font's line spacing
constexpr int kFirstTop = 90;      // below the title
constexpr int kColumnWidth = 349;  // an answer line is under 344 pixels
constexpr int kAnswerIndent = 4;
constexpr int kCardHeight = 6 * kLine + 10;  // header, five answers, a gap
constexpr int kCardsOnSheet = 4;

int CardCount(const ClassSet& set) {
    return static_cast<int>(set.sheets.size()) * kCardsOnSheet;
}

const CardRecord& CardAt(const ClassSet& set, int card) {
    return set.sheets[static_cast<std::size_t>(card / kCardsOnSheet)]
        .cards[static_cast<std::size_t>(card % kCardsOnSheet)];
}

}  // namespace

KeyGrid KeyGridFor(QSize page) {
    return {std::max(1, (page.width() - 2 * kMargin) / kColumnWidth),
            std::max(1, (page.height() - kMargin - kFirstTop) / kCardHeight)};
}

int KeyCardsPerPage(QSize page) {
    const KeyGrid grid = KeyGridFor(page);
    return grid.columns * grid.rows;
}

int KeyPageCount(const ClassSet& set, QSize page) {
    const int perPage = KeyCardsPerPage(page);
    return (CardCount(set) + perPage - 1) / perPage;
}

std::vector<PlacedText> KeyPageTexts(const ClassSet& set, int index, QSize page) {
    const KeyGrid grid = KeyGridFor(page);
    const int perPage = grid.columns * grid.rows;
    const int first = index * perPage;
    const int last = std::min(CardCount(set), first + perPage) - 1;
    if (first > last) return {};

    std::vector<PlacedText> texts;
    texts.push_back({{kMargin + 2, kMargin + 10},
                     u"Ответы к карточкам %1 – %2"_s.arg(CardAt(set, first).number)
                         .arg(CardAt(set, last).number)});
    for (int card = first; card <= last; ++card) {
        // Down the first column, then the next, as one reads a key.
        const int place = card - first;
        const int x = kMargin + 2 + (place / grid.rows) * kColumnWidth;
        const int y = kFirstTop + (place % grid.rows) * kCardHeight;
        const CardRecord& record = CardAt(set, card);
        texts.push_back({{x, y}, u"Ответы к карточке %1"_s.arg(record.number)});
        for (std::size_t r = 0; r < record.rows.size(); ++r)
            texts.push_back(
                {{x + kAnswerIndent, y + kLine * static_cast<int>(r + 1)}, record.rows[r].answer});
    }
    return texts;
}
