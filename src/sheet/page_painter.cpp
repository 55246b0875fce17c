#include "sheet/page_painter.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

#include "os/export_output.h"
#include "sheet/key_page.h"
#include "sheet/name_line.h"
#include "sheet/pdf_export.h"
#include "sheet/renderer.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kMarkLeft = 40;
constexpr int kMarkBaselineAboveBottom = 20;  // inside the 38-pixel bottom margin

QFont MarkFont() {
    QFont font = SheetFont();
    font.setPixelSize(11);
    return font;
}

SheetRecord WithoutAnswers(SheetRecord record) {
    for (CardRecord& card : record.cards)
        for (RowRecord& row : card.rows) row.answer.clear();
    return record;
}

}  // namespace

PagePainter::PagePainter(const ClassSet& set, PageOrientation orientation)
    // The blank sheet is one page of its own.
    : set_(set), cardPages_(std::max(1, static_cast<int>(set.sheets.size()))) {
    sheet_.SetOrientation(orientation);
    switch (set.answers) {
        case AnswerPlacement::Beside:
            keyPages_ = 0;
            break;
        case AnswerPlacement::Separate:
            keyPages_ = KeyPageCount(set, sheet_.PageSize());
            break;
        case AnswerPlacement::Solutions:
            solutionPages_ = SolutionKeyPages(set, sheet_.PageSize(), QFontMetrics(SheetFont()));
            keyPages_ = static_cast<int>(solutionPages_.size());
            break;
    }
}

void PagePainter::Paint(QPainter& painter, const QPaintDevice& device, int index) {
    if (index < cardPages_)
        PaintCards(painter, device, index);
    else
        PaintKey(painter, device, index - cardPages_);
}

void PagePainter::PaintCards(QPainter& painter, const QPaintDevice& device, int index) {
    if (set_.sheets.empty()) {
        PaintPage(painter, device, sheet_);
        return;
    }
    const SheetRecord& record = set_.sheets[static_cast<std::size_t>(index)];
    sheet_.Show(set_.answers == AnswerPlacement::Beside ? record : WithoutAnswers(record));
    PaintPage(painter, device, sheet_);
    if (set_.NameLineShown()) PaintNameLines(painter, device);
    PaintMark(painter, device, u"лист %1 из %2"_s.arg(index + 1).arg(cardPages_));
}

void PagePainter::PaintKey(QPainter& painter, const QPaintDevice& device, int index) {
    painter.save();
    ScaleToPage(painter, device);
    painter.fillRect(QRect(QPoint(0, 0), sheet_.PageSize()), Qt::white);
    painter.setFont(SheetFont());
    painter.setPen(Qt::black);
    const int ascent = sheet_.TextAscent();
    const bool solutions = set_.answers == AnswerPlacement::Solutions;
    const std::vector<PlacedText> texts = solutions
                                              ? solutionPages_[static_cast<std::size_t>(index)]
                                              : KeyPageTexts(set_, index, sheet_.PageSize());
    for (const PlacedText& text : texts)
        painter.drawText(QPointF(text.topLeft.x(), text.topLeft.y() + ascent), text.text);
    painter.restore();
    PaintMark(painter, device,
              u"%1, страница %2 из %3"_s.arg(solutions ? u"решения"_s : u"ответы"_s)
                  .arg(index + 1)
                  .arg(keyPages_));
}

void PagePainter::PaintNameLines(QPainter& painter, const QPaintDevice& device) {
    painter.save();
    ScaleToPage(painter, device);
    painter.setFont(SheetFont());
    painter.setPen(Qt::black);
    const int ascent = sheet_.TextAscent();
    for (const QRect& place : NameLinePlaces(sheet_))
        painter.drawText(QPointF(place.left(), place.top() + ascent), NameLineText());
    painter.restore();
}

void PagePainter::PaintMark(QPainter& painter, const QPaintDevice& device, const QString& place) {
    if (set_.mark.isEmpty()) return;
    painter.save();
    ScaleToPage(painter, device);
    painter.setFont(MarkFont());
    painter.setPen(Qt::black);
    painter.drawText(QPointF(kMarkLeft, sheet_.PageSize().height() - kMarkBaselineAboveBottom),
                     set_.mark + u"; "_s + place);
    painter.restore();
}

void AddPages(SheetPdfWriter& writer, PagePainter& pages, PageSpan span) {
    for (int k = std::max(0, span.first); k < pages.Count() && k <= span.last; ++k)
        writer.AddPage(pages.Orientation(), [&](QPainter& painter, const QPaintDevice& device) {
            pages.Paint(painter, device, k);
        });
}

void WritePagesPdf(ExportOutput& output, const ClassSet& set, PageOrientation orientation,
                   PageSpan pages) {
    SheetPdfWriter writer(output.Device());
    PagePainter painter(set, orientation);
    AddPages(writer, painter, pages);
}

bool WritePagesPdf(const QString& path, const ClassSet& set, PageOrientation orientation,
                   QString* error) {
    ExportOutput output(path);
    if (!output.Open(error)) return false;
    WritePagesPdf(output, set, orientation);
    return output.Finish(error);
}
