#include "sheet/solution_key.h"

#include <QFontMetrics>
#include <QStringList>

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

// The answers write their roots with the set's separator; the solutions follow them.
std::string SeparatorOfAnswers(const ClassSet& set) {
    for (const SheetRecord& sheet : set.sheets)
        for (const CardRecord& card : sheet.cards)
            for (const RowRecord& row : card.rows)
                if (row.answer.contains(u',')) return ",";
    return ".";
}

// The steps joined on as few lines as the width allows.
QStringList PackedSteps(const std::vector<std::string>& steps, int width,
                        const QFontMetrics& metrics) {
    QStringList lines;
    for (const std::string& step : steps) {
        const QString text = FromUtf8(step);
        if (!lines.isEmpty()) {
            const QString longer = lines.back() + QString::fromUtf16(kStepJoint) + text;
            if (metrics.horizontalAdvance(longer) <= width) {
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
                  const QFontMetrics& metrics) {
    CardBlock block{card.number, {{{0, 0}, u"Решения к карточке %1"_s.arg(card.number)}}, kLine};
    for (std::size_t r = 0; r < card.rows.size(); ++r) {
        const RowRecord& row = card.rows[r];
        block.texts.push_back(
            {{kSolutionEquationIndent, block.height},
             u"%1)  %2"_s.arg(r + 1).arg(FromUtf8(TextbookEquation(row.a, row.b, row.c)))});
        block.height += kLine;
        const std::vector<std::string> steps = WorkedSolution(row.a, row.b, row.c, kind, separator);
        for (const QString& line : PackedSteps(steps, width - kSolutionStepIndent, metrics)) {
            block.texts.push_back({{kSolutionStepIndent, block.height}, line});
            block.height += kLine;
        }
    }
    return block;
}

}  // namespace

std::vector<KeyPage> SolutionKeyPages(const ClassSet& set, QSize page,
                                      const QFontMetrics& metrics) {
    const int width = page.width() - 2 * kMargin - 4;
    const int bottom = page.height() - kMargin;
    const std::string separator = SeparatorOfAnswers(set);

    std::vector<KeyPage> pages;
    int first = 0;  // the number of the first card on the page
    int last = 0;
    int y = bottom;  // no page open yet
    const auto closePage = [&] {
        if (pages.empty()) return;
        pages.back().insert(
            pages.back().begin(),
            {{kMargin + 2, kMargin + 10}, u"Решения к карточкам %1 – %2"_s.arg(first).arg(last)});
    };
    for (const SheetRecord& sheet : set.sheets)
        for (const CardRecord& card : sheet.cards) {
            CardBlock block = BlockOf(card, set.kind, width, separator, metrics);
            if (y + block.height > bottom) {
                closePage();
                pages.emplace_back();
                y = kFirstTop;
                first = block.number;
            }
            for (PlacedText& text : block.texts) {
                text.topLeft += QPoint(kMargin + 2, y);
                pages.back().push_back(std::move(text));
            }
            y += block.height + kCardGap;
            last = block.number;
        }
    closePage();
    return pages;
}
