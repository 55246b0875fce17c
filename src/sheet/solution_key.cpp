#include "sheet/solution_key.h"

#include <QStringList>

#include <string>

#include "generator/solution.h"
#include "sheet/text_shapes.h"
#include "sheet/utf8.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kMargin = 38;    // where the sheet's lines start
constexpr int kLine = 22;      // the sheet font's line spacing
constexpr int kFirstTop = 90;  // below the title, as on the answer key
constexpr int kCardGap = 10;
constexpr char16_t kStepJoint[] = u";  ";
constexpr std::size_t kCards = std::tuple_size_v<decltype(SheetRecord::cards)>;

// The answers write their roots with the set's separator; the solutions follow them.
std::string SeparatorOfAnswers(const ClassSet& set) {
    for (const SheetRecord& sheet : set.sheets)
        for (const CardRecord& card : sheet.cards)
            for (const RowRecord& row : card.rows)
                if (row.answer.contains(u',')) return ",";
    return ".";
}

// The steps joined on as few lines as the width allows.
QStringList PackedSteps(const std::vector<std::string>& steps, int width, const TextShapes& texts) {
    QStringList lines;
    for (const std::string& step : steps) {
        const QString text = FromUtf8(step);
        if (!lines.isEmpty()) {
            const QString longer = lines.back() + QString::fromUtf16(kStepJoint) + text;
            if (texts.Width(longer) <= width) {
                lines.back() = longer;
                continue;
            }
        }
        lines.push_back(text);
    }
    return lines;
}

// One card's texts from (0, 0), and its height.
struct CardBlock {
    int number;
    std::vector<PlacedText> texts;
    int height;
};

CardBlock BlockOf(const CardRecord& card, EquationKind kind, int width, std::string_view separator,
                  const TextShapes& texts) {
    CardBlock block{card.number, {{{0, 0}, u"Решения к карточке %1"_s.arg(card.number)}}, kLine};
    for (std::size_t r = 0; r < card.rows.size(); ++r) {
        const RowRecord& row = card.rows[r];
        block.texts.push_back(
            {{kSolutionEquationIndent, block.height},
             u"%1)  %2"_s.arg(r + 1).arg(FromUtf8(TextbookEquation(row.a, row.b, row.c)))});
        block.height += kLine;
        const std::vector<std::string> steps = WorkedSolution(row.a, row.b, row.c, kind, separator);
        for (const QString& line : PackedSteps(steps, width - kSolutionStepIndent, texts)) {
            block.texts.push_back({{kSolutionStepIndent, block.height}, line});
            block.height += kLine;
        }
    }
    return block;
}

}  // namespace

SolutionKey::SolutionKey(const ClassSet& set, QSize page, const TextShapes& texts)
    : set_(&set), width_(page.width() - 2 * kMargin - 4), separator_(SeparatorOfAnswers(set)) {
    const int bottom = page.height() - kMargin;
    int y = bottom;  // no page open yet
    int card = 0;
    for (const SheetRecord& sheet : set.sheets)
        for (const CardRecord& record : sheet.cards) {
            const int height = BlockOf(record, set.kind, width_, separator_, texts).height;
            if (y + height > bottom) {
                starts_.push_back(card);
                y = kFirstTop;
            }
            y += height + kCardGap;
            ++card;
        }
    starts_.push_back(card);
}

KeyPage SolutionKey::Page(int index, const TextShapes& texts) const {
    const auto page = static_cast<std::size_t>(index);
    KeyPage placed{{}};  // the title, once its cards are known
    int y = kFirstTop;
    int first = 0;
    int last = 0;
    for (int card = starts_[page]; card < starts_[page + 1]; ++card) {
        const auto k = static_cast<std::size_t>(card);
        CardBlock block = BlockOf(set_->sheets[k / kCards].cards[k % kCards], set_->kind, width_,
                                  separator_, texts);
        if (card == starts_[page]) first = block.number;
        last = block.number;
        for (PlacedText& text : block.texts) {
            text.topLeft += QPoint(kMargin + 2, y);
            placed.push_back(std::move(text));
        }
        y += block.height + kCardGap;
    }
    placed.front() = {{kMargin + 2, kMargin + 10},
                      u"Решения к карточкам %1 – %2"_s.arg(first).arg(last)};
    return placed;
}

std::vector<KeyPage> SolutionKeyPages(const ClassSet& set, QSize page, const TextShapes& texts) {
    const SolutionKey key(set, page, texts);
    std::vector<KeyPage> pages;
    for (int k = 0; k < key.PageCount(); ++k) pages.push_back(key.Page(k, texts));
    return pages;
}
