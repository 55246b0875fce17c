#include "sheet/solution_key.h"

#include <QFontMetrics>
#include <QStringList>

#include <string>

#include "generator/exam_answer.h"
#include "generator/printed_equation.h"
#include "generator/solution.h"
#include "sheet/page_text.h"
#include "sheet/solution_text.h"
#include "sheet/textbook_text.h"

using namespace Qt::StringLiterals;
using namespace key_measures;

namespace {

// Below the title, and between cards: four cards of eleven lines fit a
// portrait page.
constexpr int kSolutionsFirstTop = 80;
constexpr int kCardGap = 8;
// Between an equation and its steps, and between steps.
const QString kStepJoint = u"; "_s;

// The answers write their roots with the set's separator; the solutions follow them.
std::string SeparatorOfAnswers(const ClassSet& set) {
    for (const SheetRecord& sheet : set.sheets)
        for (const CardRecord& card : sheet.cards)
            for (const RowRecord& row : card.rows)
                if (row.answer.contains(u',')) return ",";
    return ".";
}

// A step in the pieces a line may end after: "… = 64," "√D = 8".
QStringList Pieces(const QString& step) {
    QStringList pieces = step.split(u", "_s);
    for (qsizetype k = 0; k + 1 < pieces.size(); ++k) pieces[k] += u',';
    return pieces;
}

// The equation and its steps packed greedily, the first line the
// equation's, the others the steps'; with `inner`, a line may also end after
// a comma inside a step.
QStringList Packed(const QString& equation, const QStringList& steps, bool inner, int firstWidth,
                   int width, const QFontMetrics& metrics) {
    QStringList lines{equation};
    const auto add = [&](const QString& joint, const QString& piece) {
        const QString longer = lines.back() + joint + piece;
        if (metrics.horizontalAdvance(longer) <= (lines.size() == 1 ? firstWidth : width))
            lines.back() = longer;
        else
            lines.push_back(piece);
    };
    for (const QString& step : steps) {
        const QStringList pieces = inner ? Pieces(step) : QStringList{step};
        for (qsizetype k = 0; k < pieces.size(); ++k) add(k == 0 ? kStepJoint : u" "_s, pieces[k]);
    }
    return lines;
}

// A step is split between lines only where that saves a line.
QStringList PackedRow(const QString& equation, const std::vector<SolutionStep>& steps,
                      int firstWidth, int width, const QFontMetrics& metrics, Language language) {
    QStringList texts;
    for (const SolutionStep& step : steps) texts.push_back(SolutionStepText(step, language));
    const QStringList whole = Packed(equation, texts, false, firstWidth, width, metrics);
    const QStringList split = Packed(equation, texts, true, firstWidth, width, metrics);
    return split.size() < whole.size() ? split : whole;
}

// One card from (0, 0), and its height.
struct CardBlock {
    KeyCard card;
    int height;
};

// "Решения к карточке 40": a card's header, and the title of a page of it alone.
QString CardTitle(int card, Language language) {
    return PageText(language, "Key", QT_TRANSLATE_NOOP("Key", "Решения к карточке %1")).arg(card);
}

CardBlock BlockOf(const CardRecord& card, const ClassSet& set, int width,
                  std::string_view separator, const QFontMetrics& metrics) {
    CardBlock block{{card.number, {{0, 0}, CardTitle(card.number, set.language)}, {}}, kLine};
    for (std::size_t r = 0; r < card.rows.size(); ++r) {
        const RowRecord& row = card.rows[r];
        const QString equation = u"%1)  %2"_s.arg(r + 1).arg(TextbookEquationText(row));
        std::vector<SolutionStep> steps =
            row.printed ? WorkedSolution(*row.printed, separator)
                        : WorkedSolution(row.a, row.b, row.c, set.RowKind(r), separator);
        if (set.exam != ExamAnswer::None)
            steps = WithExamAnswer(std::move(steps), set.exam, row.a, row.b, row.c, separator);
        const QStringList lines = PackedRow(equation, steps, width - kSolutionEquationIndent,
                                            width - kSolutionStepIndent, metrics, set.language);
        for (qsizetype k = 0; k < lines.size(); ++k) {
            // The equation's line, then the lines that continue its steps.
            const bool first = k == 0;
            block.card.lines.push_back(
                {first ? KeyLineRole::Equation : KeyLineRole::Step,
                 {{first ? kSolutionEquationIndent : kSolutionStepIndent, block.height},
                  lines[k]}});
            block.height += kLine;
        }
    }
    return block;
}

// "Решения к карточкам 1 – 4", or for a page of one card "Решения к карточке 40".
QString PageTitle(int first, int last, Language language) {
    if (first == last) return CardTitle(first, language);
    return PageText(language, "Key", QT_TRANSLATE_NOOP("Key", "Решения к карточкам %1 – %2"))
        .arg(first)
        .arg(last);
}

}  // namespace

std::vector<KeyPage> SolutionKeyPages(const ClassSet& set, QSize page,
                                      const QFontMetrics& metrics) {
    const int width = page.width() - 2 * kMargin - 4;
    const int bottom = page.height() - kMargin;
    const std::string separator = SeparatorOfAnswers(set);

    std::vector<KeyPage> pages;
    int y = bottom;  // no page open yet
    const auto closePage = [&pages, &set] {
        if (pages.empty()) return;
        KeyPage& last = pages.back();
        last.title = {kTitle,
                      PageTitle(last.cards.front().number, last.cards.back().number, set.language)};
    };
    for (const SheetRecord& sheet : set.sheets)
        for (const CardRecord& card : sheet.cards) {
            CardBlock block = BlockOf(card, set, width, separator, metrics);
            if (y + block.height > bottom) {
                closePage();
                pages.emplace_back();
                y = kSolutionsFirstTop;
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
