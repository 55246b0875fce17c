#include "sheet/solution_key.h"

#include <QFontMetrics>
#include <QStringList>

#include <string>

#include "generator/solution.h"
#include "sheet/utf8.h"

using namespace Qt::StringLiterals;
using namespace key_measures;

namespace {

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

// One card from (0, 0), and its height.
struct CardBlock {
    KeyCard card;
    int height;
};

CardBlock BlockOf(const CardRecord& card, EquationKind kind, int width, std::string_view separator,
                  const QFontMetrics& metrics) {
    CardBlock block{{card.number, {{0, 0}, u"Решения к карточке %1"_s.arg(card.number)}, {}},
                    kLine};
    const auto addLine = [&block](KeyLineRole role, int indent, const QString& text) {
        block.card.lines.push_back({role, {{indent, block.height}, text}});
        block.height += kLine;
    };
    for (std::size_t r = 0; r < card.rows.size(); ++r) {
        const RowRecord& row = card.rows[r];
        addLine(KeyLineRole::Equation, kSolutionEquationIndent,
                u"%1)  %2"_s.arg(r + 1).arg(FromUtf8(TextbookEquation(row.a, row.b, row.c))));
        const std::vector<std::string> steps = WorkedSolution(row.a, row.b, row.c, kind, separator);
        for (const QString& line : PackedSteps(steps, width - kSolutionStepIndent, metrics))
            addLine(KeyLineRole::Step, kSolutionStepIndent, line);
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
    int y = bottom;  // no page open yet
    const auto closePage = [&pages] {
        if (pages.empty()) return;
        KeyPage& last = pages.back();
        last.title = {kTitle, u"Решения к карточкам %1 – %2"_s.arg(last.cards.front().number)
                                  .arg(last.cards.back().number)};
    };
    for (const SheetRecord& sheet : set.sheets)
        for (const CardRecord& card : sheet.cards) {
            CardBlock block = BlockOf(card, set.kind, width, separator, metrics);
            if (y + block.height > bottom) {
                closePage();
                pages.emplace_back();
                y = kFirstTop;
            }
            const QPoint offset(kLeft, y);
            block.card.header.topLeft += offset;
            for (KeyLine& line : block.card.lines) line.placed.topLeft += offset;
            pages.back().cards.push_back(std::move(block.card));
            y += block.height + kCardGap;
        }
    closePage();
    return pages;
}
