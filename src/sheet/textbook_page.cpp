#include "sheet/textbook_page.h"

#include <QFontMetrics>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <optional>

#include "sheet/card_sheet.h"
#include "sheet/name_line.h"
#include "sheet/task_text.h"
#include "sheet/textbook_text.h"
#include "sheet/utf8.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kMargin = 38;        // where the sheet's lines start, 10 mm inside the paper
constexpr int kPadding = 8;        // between a card's cut lines and its texts
constexpr int kNumberGap = 6;      // between a row's number and its equation
constexpr int kColumnGap = 24;     // between the equations and the answers
constexpr int kHeadingGap = 16;    // between the texts of one line
constexpr int kNormalPixels = 19;  // the sheet's own font
constexpr int kLargePixels = 25;   // about 1.3 times it
constexpr int kSmallestPixels = 8;
const QString kEquals = u" = "_s;

// An equation up to the « = » the rows are aligned on, and from there on.
QString LeftSide(const QString& equation) {
    return equation.left(equation.indexOf(kEquals));
}
QString RightSide(const QString& equation) {
    return equation.mid(equation.indexOf(kEquals));
}

// What a card says, before it is placed: its equations, or its tasks'
// sentences with the places they may be broken at.
struct CardContent {
    int number;
    std::array<QString, 5> equations;
    std::array<std::vector<qsizetype>, 5> breaks;
    std::array<QString, 5> answers;
    std::array<QStringList, 5> lines;  // a task's sentence as the font breaks it
};

// The spaces of a sentence a line may end at: none inside its mathematics.
std::vector<qsizetype> BreaksOf(const QString& sentence, EquationKind kind, const RowRecord& row) {
    std::vector<bool> kept(static_cast<std::size_t>(sentence.size()), false);
    qsizetype from = 0;
    for (const std::string& piece : TaskMath(kind, row.b, row.c, row.given)) {
        const QString math = FromUtf8(piece);
        const qsizetype at = sentence.indexOf(math, from);
        if (at < 0) continue;
        std::fill_n(kept.begin() + at, math.size(), true);
        from = at + math.size();
    }
    std::vector<qsizetype> breaks;
    for (qsizetype k = 0; k < sentence.size(); ++k)
        if (sentence[k] == u' ' && !kept[static_cast<std::size_t>(k)]) breaks.push_back(k);
    return breaks;
}

std::vector<CardContent> ContentOf(const ClassSet& set, const SheetRecord& sheet) {
    std::vector<CardContent> cards;
    for (const CardRecord& card : sheet.cards) {
        CardContent content{card.number, {}, {}, {}, {}};
        for (std::size_t r = 0; r < card.rows.size(); ++r) {
            const RowRecord& row = card.rows[r];
            content.equations[r] = TextbookEquationText(row);
            if (AsksTasks(set.RowKind(r)))
                content.breaks[r] = BreaksOf(row.task, set.RowKind(r), row);
            content.answers[r] =
                set.answers == AnswerPlacement::Beside
                    ? TextbookAnswerText(row.answer)
                    : TextbookAnswerBlank(set.RowKind(r), row, set.exam, set.language);
        }
        cards.push_back(content);
    }
    return cards;
}

// The sentence in lines of at most the width, each as long as it can be;
// a piece wider than the width stands on a line of its own.
QStringList Wrapped(const QString& text, const std::vector<qsizetype>& breaks, int width,
                    const QFontMetrics& metrics) {
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.size();
        if (metrics.horizontalAdvance(text.mid(start)) > width) {
            end = -1;
            for (const qsizetype at : breaks)
                if (at > start &&
                    (end < 0 || metrics.horizontalAdvance(text.mid(start, at - start)) <= width))
                    end = at;
                else if (at > start)
                    break;
            if (end < 0) end = text.size();
        }
        lines << text.mid(start, end - start);
        start = end + 1;
    }
    return lines;
}

// The frames of the four cards and the lines they are cut along: a column of
// four on a portrait page, two by two on a landscape one.
std::array<QRect, 4> CardFrames(QSize page, std::vector<QLine>& cutLines) {
    const QRect outer(QPoint(kMargin, kMargin),
                      QPoint(page.width() - kMargin, page.height() - kMargin));
    const int columns = page.width() > page.height() ? 2 : 1;
    const int rows = 4 / columns;
    // From the first line to the last, both on the outer frame.
    const auto x = [&](int column) {
        return outer.left() + (outer.right() - outer.left()) * column / columns;
    };
    const auto y = [&](int row) {
        return outer.top() + (outer.bottom() - outer.top()) * row / rows;
    };
    for (int column = 0; column <= columns; ++column)
        cutLines.emplace_back(x(column), outer.top(), x(column), outer.bottom());
    for (int row = 0; row <= rows; ++row)
        cutLines.emplace_back(outer.left(), y(row), outer.right(), y(row));
    std::array<QRect, 4> frames;
    for (int k = 0; k < 4; ++k) {
        const int column = k % columns, row = k / columns;
        frames[static_cast<std::size_t>(k)] =
            QRect(QPoint(x(column) + 1, y(row) + 1), QPoint(x(column + 1) - 1, y(row + 1) - 1));
    }
    return frames;
}

int WidestOf(const QFontMetrics& metrics, std::initializer_list<QString> texts) {
    int widest = 0;
    for (const QString& text : texts) widest = std::max(widest, metrics.horizontalAdvance(text));
    return widest;
}

// The widths a page's texts take in one font, the widest of every card.
struct Measures {
    int line;
    int number;
    int equationLeft;  // up to the « = » the equations are aligned on
    int equationRight;
    int answer;
    int task;
    int variant;
    int date;
    std::array<int, 2> nameLine;
    int taskLine;   // the widest line of a task's sentence
    int taskLines;  // the most lines a card's tasks take with their answers
};

QString DateText(const CardStyle& style) {
    return style.date.isNull() ? QString() : QLocale().toString(style.date, QLocale::ShortFormat);
}

Measures Measure(const QFontMetrics& metrics, const ClassSet& set,
                 const std::vector<CardContent>& cards) {
    Measures m{};
    m.line = metrics.lineSpacing();
    m.number = WidestOf(metrics, {u"1)"_s, u"2)"_s, u"3)"_s, u"4)"_s, u"5)"_s});
    // Where some rows are tasks, every row is set as one: an equation on its
    // line, its answer under it.
    const bool tasks = HasTasks(set.kind, set.mix);
    for (const CardContent& card : cards) {
        m.variant =
            std::max(m.variant, metrics.horizontalAdvance(VariantText(card.number, set.language)));
        for (std::size_t r = 0; r < card.equations.size(); ++r) {
            if (tasks) continue;
            m.equationLeft =
                std::max(m.equationLeft, metrics.horizontalAdvance(LeftSide(card.equations[r])));
            m.equationRight =
                std::max(m.equationRight, metrics.horizontalAdvance(RightSide(card.equations[r])));
            m.answer = std::max(m.answer, metrics.horizontalAdvance(card.answers[r]));
        }
    }
    m.task = metrics.horizontalAdvance(TextbookTask(set.Kinds(), set.exam, set.language));
    const QString date = DateText(set.style);
    m.date = date.isEmpty() ? 0 : metrics.horizontalAdvance(date);
    const auto nameLine = NameLineTexts(set.language);
    for (std::size_t k = 0; k < nameLine.size(); ++k)
        m.nameLine[k] = metrics.horizontalAdvance(nameLine[k]);
    return m;
}

// Breaks every task's sentence into lines for a card of the frame's size,
// each task's answer on a line under it.
void WrapTasks(std::vector<CardContent>& cards, const QFontMetrics& metrics, QSize frame,
               Measures& m) {
    const int width = frame.width() - 2 * kPadding - m.number - kNumberGap;
    for (CardContent& card : cards) {
        int lines = 0;
        for (std::size_t r = 0; r < card.equations.size(); ++r) {
            card.lines[r] = Wrapped(card.equations[r], card.breaks[r], width, metrics);
            for (const QString& line : card.lines[r])
                m.taskLine = std::max(m.taskLine, metrics.horizontalAdvance(line));
            lines += static_cast<int>(card.lines[r].size()) + 1;
        }
        m.taskLines = std::max(m.taskLines, lines);
    }
}

// The lines a card takes above its rows, and how far apart its rows stand
// (for tasks, the room left between one task's answer and the next task);
// none when the card cannot hold the page's texts in this font.
struct CardPlan {
    bool nameLineOnOneLine;
    int linesAbove;
    int rowStep;
};

std::optional<CardPlan> Plan(const Measures& m, const ClassSet& set, QSize frame) {
    const int width = frame.width() - 2 * kPadding;
    const bool tasks = HasTasks(set.kind, set.mix);
    const int rowWidth =
        tasks ? m.number + kNumberGap + std::max(m.taskLine, m.answer)
              : m.number + kNumberGap + m.equationLeft + m.equationRight + kColumnGap + m.answer;
    const int headingWidth = m.variant + (m.date > 0 ? kHeadingGap + m.date : 0);
    if (rowWidth > width || headingWidth > width || m.task > width) return std::nullopt;
    CardPlan plan{true, 2, 0};
    if (set.NameLineShown()) {
        plan.nameLineOnOneLine = m.nameLine[0] + kHeadingGap + m.nameLine[1] <= width;
        if (std::max(m.nameLine[0], m.nameLine[1]) > width) return std::nullopt;
        plan.linesAbove += plan.nameLineOnOneLine ? 1 : 2;
    }
    const int rowsHeight = frame.height() - 2 * kPadding - plan.linesAbove * m.line;
    if (tasks) {
        // Room to work between the tasks, up to a line's worth.
        const int spare = rowsHeight - m.taskLines * m.line;
        if (spare < 0) return std::nullopt;
        plan.rowStep = std::min(m.line, spare / 5);
        return plan;
    }
    // Room to write between the rows, up to a line's worth.
    plan.rowStep = std::min(2 * m.line, rowsHeight / 5);
    if (plan.rowStep < m.line) return std::nullopt;
    return plan;
}

// The frames differ by a pixel where the page does not divide evenly.
QSize Smallest(const std::array<QRect, 4>& frames) {
    QSize smallest = frames[0].size();
    for (const QRect& frame : frames) smallest = smallest.boundedTo(frame.size());
    return smallest;
}

TextbookCard PlaceCard(const CardContent& content, const ClassSet& set, const QRect& frame,
                       const QFontMetrics& metrics, const Measures& m, const CardPlan& plan) {
    TextbookCard card;
    card.frame = frame;
    const int left = frame.left() + kPadding;
    const int right = frame.right() - kPadding + 1;  // the first pixel past the texts
    int top = frame.top() + kPadding;

    // The heading: the title at the left, the date and the variant at the right.
    const QString variant = VariantText(content.number, set.language);
    const QString date = DateText(set.style);
    const int variantLeft = right - metrics.horizontalAdvance(variant);
    const int dateLeft = variantLeft - kHeadingGap - metrics.horizontalAdvance(date);
    const int titleRight = (date.isEmpty() ? variantLeft : dateLeft) - kHeadingGap;
    const QString title = metrics.elidedText(set.style.title, Qt::ElideRight, titleRight - left);
    card.title = {QPoint(left, top), title};
    card.date = {QPoint(dateLeft, top), date};
    card.variant = {QPoint(variantLeft, top), variant};
    top += m.line;

    if (set.NameLineShown()) {
        const auto texts = NameLineTexts(set.language);
        card.nameLine.push_back({QPoint(left, top), texts[0]});
        if (plan.nameLineOnOneLine)
            card.nameLine.push_back({QPoint(right - m.nameLine[1], top), texts[1]});
        else
            card.nameLine.push_back({QPoint(left, top + m.line), texts[1]});
        top += (plan.nameLineOnOneLine ? 1 : 2) * m.line;
    }

    card.task = {QPoint(left, top), TextbookTask(set.Kinds(), set.exam, set.language)};
    top += m.line;
    const int equationsAt = left + m.number + kNumberGap;
    if (HasTasks(set.kind, set.mix)) {
        for (std::size_t r = 0; r < content.lines.size(); ++r) {
            card.numbers[r] = {QPoint(left, top), u"%1)"_s.arg(r + 1)};
            const QStringList& lines = content.lines[r];
            card.equations[r] = {QPoint(equationsAt, top), lines.front()};
            for (qsizetype k = 1; k < lines.size(); ++k)
                card.continued[r].push_back(
                    {QPoint(equationsAt, top + static_cast<int>(k) * m.line), lines[k]});
            top += static_cast<int>(lines.size()) * m.line;
            card.answers[r] = {QPoint(equationsAt, top), content.answers[r]};
            top += m.line + plan.rowStep;
        }
        return card;
    }
    const int answersAt = right - m.answer;
    for (std::size_t r = 0; r < content.equations.size(); ++r) {
        const QString& equation = content.equations[r];
        const int leftWidth = metrics.horizontalAdvance(LeftSide(equation));
        card.numbers[r] = {QPoint(left, top), u"%1)"_s.arg(r + 1)};
        card.equations[r] = {QPoint(equationsAt + m.equationLeft - leftWidth, top), equation};
        card.answers[r] = {QPoint(answersAt, top), content.answers[r]};
        top += plan.rowStep;
    }
    return card;
}

}  // namespace

std::vector<PlacedText> TextbookCard::Texts() const {
    std::vector<PlacedText> texts;
    for (const PlacedText& text : {title, date, variant})
        if (!text.text.isEmpty()) texts.push_back(text);
    texts.insert(texts.end(), nameLine.begin(), nameLine.end());
    texts.push_back(task);
    for (std::size_t r = 0; r < equations.size(); ++r) {
        texts.push_back(numbers[r]);
        texts.push_back(equations[r]);
        texts.insert(texts.end(), continued[r].begin(), continued[r].end());
        texts.push_back(answers[r]);
    }
    return texts;
}

QFont TextbookFont(int pixelSize) {
    QFont font = SheetFont();
    font.setPixelSize(pixelSize);
    return font;
}

TextbookPage TextbookPageOf(const ClassSet& set, const SheetRecord& sheet, QSize page) {
    TextbookPage result{};
    const std::array<QRect, 4> frames = CardFrames(page, result.cutLines);
    std::vector<CardContent> cards = ContentOf(set, sheet);
    int pixels = set.style.fontSize == CardFontSize::Large ? kLargePixels : kNormalPixels;
    for (;; --pixels) {
        const QFontMetrics metrics(TextbookFont(pixels));
        Measures m = Measure(metrics, set, cards);
        if (HasTasks(set.kind, set.mix)) WrapTasks(cards, metrics, Smallest(frames), m);
        const std::optional<CardPlan> plan = Plan(m, set, Smallest(frames));
        if (!plan && pixels > kSmallestPixels) continue;
        result.pixelSize = pixels;
        for (std::size_t k = 0; k < cards.size(); ++k)
            result.cards[k] = PlaceCard(cards[k], set, frames[k], metrics, m,
                                        plan.value_or(CardPlan{true, 2, m.line}));
        return result;
    }
}
