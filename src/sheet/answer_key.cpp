/*
 * Lays out the answers of a set as key pages of positioned texts, without drawing them.
 * AnswerKeyPages numbers the cards from 0 across all sheets and cuts that run into pages by the
 * grid of KeyGridFor; PageOf then places each card, with CardAt turning the running index back
 * into a sheet and a card.
 */
#include "sheet/answer_key.h"

#include <algorithm>

#include "sheet/page_text.h"

using namespace Qt::StringLiterals;
using namespace key_measures;

namespace {

constexpr int kColumnWidth = 349;  // an answer line is under 344 pixels
constexpr int kAnswerIndent = 4;
constexpr int kCardHeight = 6 * kLine + 10;  // header, five answers, a gap
constexpr int kCardsOnSheet = 4;

int CardCount(const ClassSet& set) {
    return static_cast<int>(set.sheets.size()) * kCardsOnSheet;
}

// Card 6 is the third card of the second sheet: 6 / 4 = 1, 6 % 4 = 2.
const CardRecord& CardAt(const ClassSet& set, int card) {
    return set.sheets[static_cast<std::size_t>(card / kCardsOnSheet)]
        .cards[static_cast<std::size_t>(card % kCardsOnSheet)];
}

// Both first and last are included; they are indexes, while the title shows the numbers recorded
// on those cards.
KeyPage PageOf(const ClassSet& set, int first, int last, KeyGrid grid) {
    KeyPage page{{kTitle, PageText(set.language, "Key",
                                   QT_TRANSLATE_NOOP("Key", "Ответы к карточкам %1 – %2"))
                              .arg(CardAt(set, first).number)
                              .arg(CardAt(set, last).number)},
                 {}};
    const QString header =
        PageText(set.language, "Key", QT_TRANSLATE_NOOP("Key", "Ответы к карточке %1"));
    for (int card = first; card <= last; ++card) {
        // Down the first column, then the next, as one reads a key.
        const int place = card - first;
        // With 3 rows, place 4 falls in the second column (4 / 3 = 1), second row (4 % 3 = 1).
        const int x = kLeft + (place / grid.rows) * kColumnWidth;
        const int y = kFirstTop + (place % grid.rows) * kCardHeight;
        const CardRecord& record = CardAt(set, card);
        KeyCard& key = page.cards.emplace_back(
            KeyCard{record.number, {{x, y}, header.arg(record.number)}, {}});
        for (std::size_t r = 0; r < record.rows.size(); ++r)
            key.lines.push_back({KeyLineRole::Answer,
                                 {{x + kAnswerIndent, y + kLine * static_cast<int>(r + 1)},
                                  record.rows[r].answer}});
    }
    return page;
}

}  // namespace

KeyGrid KeyGridFor(QSize page) {
    // At least one each way, even on a tiny page: PageOf divides by rows, and a page of no cards
    // would keep the loop in AnswerKeyPages from advancing.
    return {std::max(1, (page.width() - 2 * kMargin) / kColumnWidth),
            std::max(1, (page.height() - kMargin - kFirstTop) / kCardHeight)};
}

int KeyCardsPerPage(QSize page) {
    const KeyGrid grid = KeyGridFor(page);
    return grid.columns * grid.rows;
}

std::vector<KeyPage> AnswerKeyPages(const ClassSet& set, QSize page) {
    const KeyGrid grid = KeyGridFor(page);
    const int perPage = grid.columns * grid.rows;
    std::vector<KeyPage> pages;
    // With 12 to a page, 28 cards give 0–11, 12–23 and 24–27; an empty set gives no pages.
    for (int first = 0; first < CardCount(set); first += perPage)
        pages.push_back(PageOf(set, first, std::min(CardCount(set), first + perPage) - 1, grid));
    return pages;
}
