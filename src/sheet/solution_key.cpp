#include "sheet/solution_key.h"

#include <QFontMetrics>
#include <QStringList>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "generator/exam_answer.h"
#include "generator/printed_equation.h"
#include "generator/solution.h"
#include "generator/vieta.h"
#include "sheet/page_text.h"
#include "sheet/solution_text.h"
#include "sheet/textbook_text.h"
#include "sheet/utf8.h"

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

// Widths of texts measured once: a set's rows of the same equation (at
// another place on a card) and their steps come again and again.
class Widths {
  public:
    explicit Widths(const QFontMetrics& metrics) : metrics_(metrics) {}
    int Of(const QString& text) {
        if (const auto it = widths_.find(text); it != widths_.end()) return it->second;
        return widths_.emplace(text, metrics_.horizontalAdvance(text)).first->second;
    }

  private:
    const QFontMetrics& metrics_;
    std::unordered_map<QString, int> widths_;
};

// What a joint and the piece after it add to a line differs from their own
// width by at most this many pixels: the kerning across the joint and the
// rounding of either width.
constexpr int kJointSlack = 4;

// The equation and its steps packed greedily, the first line the
// equation's, the others the steps'; with `inner`, a line may also end after
// a comma inside a step. A longer line is measured whole only where the sum
// of its parts' widths comes near the limit: measuring a line again with
// every piece took most of a key's time.
QStringList Packed(const QString& equation, const QStringList& steps, bool inner, int firstWidth,
                   int width, Widths& widths) {
    QStringList lines{equation};
    int lineWidth = widths.Of(equation);
    int slack = 0;  // how far lineWidth may be from the line's own width
    const auto start = [&](const QString& piece) {
        lines.push_back(piece);
        lineWidth = widths.Of(piece);
        slack = 0;
    };
    const auto add = [&](const QString& joint, const QString& piece) {
        const int limit = lines.size() == 1 ? firstWidth : width;
        const int guess = lineWidth + widths.Of(joint + piece);
        const int bound = slack + kJointSlack;
        if (guess - bound > limit) return start(piece);
        const QString longer = lines.back() + joint + piece;
        if (guess + bound <= limit) {
            lines.back() = longer;
            lineWidth = guess;
            slack = bound;
            return;
        }
        const int exact = widths.Of(longer);
        if (exact > limit) return start(piece);
        lines.back() = longer;
        lineWidth = exact;
        slack = 0;
    };
    for (const QString& step : steps) {
        const QStringList pieces = inner ? Pieces(step) : QStringList{step};
        for (qsizetype k = 0; k < pieces.size(); ++k) add(k == 0 ? kStepJoint : u" "_s, pieces[k]);
    }
    return lines;
}

// A step is split between lines only where that saves a line.
QStringList PackedRow(const QString& equation, const std::vector<SolutionStep>& steps,
                      int firstWidth, int width, Widths& widths, Language language) {
    QStringList texts;
    for (const SolutionStep& step : steps) texts.push_back(SolutionStepText(step, language));
    const QStringList whole = Packed(equation, texts, false, firstWidth, width, widths);
    const QStringList split = Packed(equation, texts, true, firstWidth, width, widths);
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

// The lines of each row of a set's key, packed once for its place on the
// card and what it prints: a set repeats most of its equations.
class RowLines {
  public:
    RowLines(const ClassSet& set, int width, std::string_view separator,
             const QFontMetrics& metrics)
        : set_(set), width_(width), separator_(separator), widths_(metrics) {}

    const QStringList& Of(std::size_t r, const RowRecord& row) {
        // A nonstandard row's equation is printed in one of several ways.
        const std::string printed = row.printed ? PrintedText(*row.printed) : std::string();
        const auto key =
            std::make_tuple(r, row.a, row.b, row.c, row.given.hidden, row.given.root, printed);
        if (const auto it = packed_.find(key); it != packed_.end()) return it->second;
        return packed_
            .emplace(key,
                     PackedRow(Heading(r, row), Steps(r, row), width_ - kSolutionEquationIndent,
                               width_ - kSolutionStepIndent, widths_, set_.language))
            .first->second;
    }

  private:
    // A task is headed by what it gives, and solved by the theorem.
    QString Heading(std::size_t r, const RowRecord& row) const {
        const EquationKind kind = set_.RowKind(r);
        return u"%1)  %2"_s.arg(r + 1).arg(
            AsksTasks(kind) ? FromUtf8(TaskStatement(kind, row.b, row.c, row.given))
                            : TextbookEquationText(row));
    }

    std::vector<SolutionStep> Steps(std::size_t r, const RowRecord& row) const {
        const EquationKind kind = set_.RowKind(r);
        if (AsksTasks(kind)) return TaskSolution(kind, row.b, row.c, row.given);
        std::vector<SolutionStep> steps =
            row.printed ? WorkedSolution(*row.printed, separator_)
                        : WorkedSolution(row.a, row.b, row.c, kind, separator_);
        if (set_.exam == ExamAnswer::None) return steps;
        return WithExamAnswer(std::move(steps), set_.exam, row.a, row.b, row.c, separator_);
    }

    const ClassSet& set_;
    int width_;
    std::string_view separator_;
    Widths widths_;
    std::map<std::tuple<std::size_t, std::int32_t, std::int32_t, std::int32_t, HiddenCoefficient,
                        std::int32_t, std::string>,
             QStringList>
        packed_;
};

CardBlock BlockOf(const CardRecord& card, RowLines& rowLines, Language language) {
    CardBlock block{{card.number, {{0, 0}, CardTitle(card.number, language)}, {}}, kLine};
    for (std::size_t r = 0; r < card.rows.size(); ++r) {
        const QStringList& lines = rowLines.Of(r, card.rows[r]);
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
    RowLines rowLines(set, width, separator, metrics);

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
            CardBlock block = BlockOf(card, rowLines, set.language);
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
