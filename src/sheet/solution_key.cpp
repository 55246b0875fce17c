#include "sheet/solution_key.h"

#include <QFontMetrics>
#include <QHash>

#include <algorithm>
#include <string>

#include "generator/solution.h"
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

// The widths of the lines a key tries: the same steps come again with every
// card of the same equation. A key from the widest ranges hardly repeats
// one, so past this many they start afresh.
class LineWidths {
  public:
    explicit LineWidths(const QFontMetrics& metrics) : metrics_(metrics) {}
    int operator()(const QString& text) {
        auto it = widths_.constFind(text);
        if (it != widths_.constEnd()) return *it;
        if (widths_.size() >= kMostWidths) widths_.clear();
        return *widths_.insert(text, metrics_.horizontalAdvance(text));
    }

  private:
    static constexpr qsizetype kMostWidths = 4096;
    const QFontMetrics& metrics_;
    QHash<QString, int> widths_;
};

QString Joined(const QString& line, const QString& step) {
    return line + QString::fromUtf16(kStepJoint) + step;
}

std::vector<std::string> StepsOf(const RowRecord& row, EquationKind kind,
                                 std::string_view separator) {
    return WorkedSolution(row.a, row.b, row.c, kind, separator);
}

// For each step of the card's rows in order, whether it goes on the line
// before: as many as the width allows.
std::vector<bool> JoinsOf(const CardRecord& card, EquationKind kind, int width,
                          std::string_view separator, LineWidths& widthOf) {
    std::vector<bool> joins;
    for (const RowRecord& row : card.rows) {
        QString line;
        for (const std::string& step : StepsOf(row, kind, separator)) {
            const QString text = FromUtf8(step);
            const bool join =
                !line.isEmpty() && widthOf(Joined(line, text)) <= width - kSolutionStepIndent;
            line = join ? Joined(line, text) : text;
            joins.push_back(join);
        }
    }
    return joins;
}

int HeightOf(const CardRecord& card, const std::vector<bool>& joins) {
    const auto lines = std::count(joins.begin(), joins.end(), false);
    return kLine * (1 + static_cast<int>(card.rows.size()) + static_cast<int>(lines));
}

// One card's texts from (0, 0), its steps joined as said, and its height.
struct CardBlock {
    int number;
    std::vector<PlacedText> texts;
    int height;
};

CardBlock BlockOf(const CardRecord& card, EquationKind kind, std::string_view separator,
                  const std::vector<bool>& joins) {
    CardBlock block{card.number, {{{0, 0}, u"Решения к карточке %1"_s.arg(card.number)}}, kLine};
    std::size_t step = 0;
    for (std::size_t r = 0; r < card.rows.size(); ++r) {
        const RowRecord& row = card.rows[r];
        block.texts.push_back(
            {{kSolutionEquationIndent, block.height},
             u"%1)  %2"_s.arg(r + 1).arg(FromUtf8(TextbookEquation(row.a, row.b, row.c)))});
        block.height += kLine;
        for (const std::string& text : StepsOf(row, kind, separator)) {
            if (joins[step++]) {
                block.texts.back().text = Joined(block.texts.back().text, FromUtf8(text));
                continue;
            }
            block.texts.push_back({{kSolutionStepIndent, block.height}, FromUtf8(text)});
            block.height += kLine;
        }
    }
    return block;
}

const CardRecord& CardAt(const ClassSet& set, std::size_t card) {
    return set.sheets[card / kCards].cards[card % kCards];
}

}  // namespace

SolutionKey::SolutionKey(const ClassSet& set, QSize page, const QFontMetrics& metrics)
    : set_(&set), separator_(SeparatorOfAnswers(set)) {
    const int width = page.width() - 2 * kMargin - 4;
    const int bottom = page.height() - kMargin;
    LineWidths widthOf(metrics);
    int y = bottom;  // no page open yet
    for (const SheetRecord& sheet : set.sheets)
        for (const CardRecord& card : sheet.cards) {
            std::vector<bool> joins = JoinsOf(card, set.kind, width, separator_, widthOf);
            const int height = HeightOf(card, joins);
            if (y + height > bottom) {
                starts_.push_back(static_cast<int>(joins_.size()));
                y = kFirstTop;
            }
            y += height + kCardGap;
            joins_.push_back(std::move(joins));
        }
    starts_.push_back(static_cast<int>(joins_.size()));
}

KeyPage SolutionKey::Page(int index) const {
    const auto page = static_cast<std::size_t>(index);
    KeyPage placed{{}};  // the title, once its cards are known
    int y = kFirstTop;
    int first = 0;
    int last = 0;
    for (auto card = static_cast<std::size_t>(starts_[page]);
         card < static_cast<std::size_t>(starts_[page + 1]); ++card) {
        CardBlock block = BlockOf(CardAt(*set_, card), set_->kind, separator_, joins_[card]);
        if (placed.size() == 1) first = block.number;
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

std::vector<KeyPage> SolutionKeyPages(const ClassSet& set, QSize page,
                                      const QFontMetrics& metrics) {
    const SolutionKey key(set, page, metrics);
    std::vector<KeyPage> pages;
    for (int k = 0; k < key.PageCount(); ++k) pages.push_back(key.Page(k));
    return pages;
}
