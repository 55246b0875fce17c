#include "document/odt_textbook_fit.h"

#include <QFontMetrics>

#include <algorithm>

#include "sheet/name_line.h"
#include "sheet/textbook_text.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kNormalPoints = 14;
constexpr int kLargePoints = 18;
constexpr int kSmallestTaskPoints = 8;  // tasks' sentences take lines of their own
constexpr double kLineInSizes = 1.17;   // a reader's line of the sheet's font
constexpr double kSlackMm = 1.0;        // a reader's rounding within a column

double PixelsOfMm(double mm) {
    return mm * 96.0 / 25.4;
}

QFontMetrics MetricsAt(int points) {
    QFont font = SheetFont();
    font.setPixelSize(points * 96 / 72);
    return QFontMetrics(font);
}

struct Columns {
    double card;  // the room for texts in page pixels
    double strip;
};

// The widest texts of the set's cards, bar the title, which is cut to fit.
struct Widest {
    int cardColumn;
    int strip;
};

Widest WidestAt(const QFontMetrics& metrics, const ClassSet& set, const OdtMeasures& m) {
    Widest widest{metrics.horizontalAdvance(TextbookTask(set.Kinds(), set.exam, set.language)), 0};
    const int tab = static_cast<int>(PixelsOfMm(m.tailTab));
    for (const SheetRecord& sheet : set.sheets)
        for (const CardRecord& card : sheet.cards) {
            const QString date = set.style.date.isNull() ? QString() : u"00.00.0000    "_s;
            widest.strip =
                std::max(widest.strip,
                         metrics.horizontalAdvance(date + VariantText(card.number, set.language)));
            for (std::size_t r = 0; r < card.rows.size(); ++r) {
                const RowRecord& row = card.rows[r];
                widest.cardColumn = std::max(
                    widest.cardColumn, tab + metrics.horizontalAdvance(TextbookEquationText(row)));
                const QString answer =
                    set.answers == AnswerPlacement::Beside
                        ? TextbookAnswerText(row.answer)
                        : TextbookAnswerBlank(set.RowKind(r), row, set.exam, set.language);
                widest.strip = std::max(widest.strip, metrics.horizontalAdvance(answer));
            }
        }
    return widest;
}

// The height the tasks of the set's fullest card take across the card, each
// its sentence after the row's tab and its answer on a line under it; a
// reader breaks lines between words, so a line holds somewhat less than
// the room.
double TasksHeight(const QFontMetrics& metrics, const ClassSet& set, const OdtMeasures& m,
                   double room, double line) {
    constexpr double kWordSlack = 0.85;
    const double tab = PixelsOfMm(m.tailTab);
    double most = 0;
    for (const SheetRecord& sheet : set.sheets)
        for (const CardRecord& card : sheet.cards) {
            double height = 0;
            for (const RowRecord& row : card.rows) {
                const int lines =
                    2 +
                    static_cast<int>((tab + metrics.horizontalAdvance(TextbookEquationText(row))) /
                                     (kWordSlack * room));
                height += std::max(m.equationRow, lines * line);
            }
            most = std::max(most, height);
        }
    return most;
}

}  // namespace

OdtTextbookFit FitTextbook(const ClassSet& set, const OdtMeasures& m) {
    const Columns room{PixelsOfMm(m.cardColumn - m.cardIndent - kSlackMm),
                       PixelsOfMm(m.answerColumn - m.answerIndent - kSlackMm)};
    const double cardHeight = m.headerRow + 5 * m.equationRow;  // a quarter of the body
    const auto texts = NameLineTexts(set.language);
    const bool large = set.style.fontSize == CardFontSize::Large;
    const bool tasks = HasTasks(set.kind, set.mix);
    OdtTextbookFit fit{kNormalPoints, false, false, {}};
    const int smallest = tasks ? kSmallestTaskPoints : kNormalPoints;
    for (int points = large ? kLargePoints : kNormalPoints; points >= smallest; --points) {
        const QFontMetrics metrics = MetricsAt(points);
        fit = {points, points != kNormalPoints,
               metrics.horizontalAdvance(texts[0] + kOdtNameLineGap + texts[1]) < room.strip,
               metrics.elidedText(set.style.title, Qt::ElideRight, static_cast<int>(room.card))};
        // A name line too wide for the strip goes on over the next line.
        const auto linesOf = [&](const QString& text) {
            return 1 + static_cast<int>(metrics.horizontalAdvance(text) / room.strip);
        };
        const int nameLines = !set.NameLineShown()    ? 0
                              : fit.nameLineOnOneLine ? 1
                                                      : linesOf(texts[0]) + linesOf(texts[1]);
        const int headerLines = std::max(fit.title.isEmpty() ? 1 : 2, 1 + nameLines);
        // Rows are at least as high as the measures make them, and grow to their lines.
        const double line = kLineInSizes * points * 25.4 / 72.0;
        const double header = std::max(m.headerRow, headerLines * line);
        if (tasks) {
            const double across = room.card + PixelsOfMm(m.answerColumn);
            if (header + TasksHeight(metrics, set, m, across, line) <= cardHeight) break;
            continue;
        }
        const double height = header + 5 * std::max(m.equationRow, line);
        const Widest widest = WidestAt(metrics, set, m);
        const bool fits =
            height <= cardHeight && widest.cardColumn <= room.card && widest.strip <= room.strip;
        if (fits) break;
    }
    return fit;
}
