/*
 * Paints the pages of a class set one at a time, card pages first and key pages after them, and
 * can write them all to a PDF. One CardSheet is filled anew for each card page; key pages take
 * only its page size and text ascent. WriteSetPdf opens the writer, lets AddSetPages paint each
 * page through SetPages, then finishes the file.
 */
#include "sheet/set_pages.h"

#include <QPaintDevice>
#include <QPainter>

#include "sheet/key_page.h"
#include "sheet/pdf_export.h"
#include "sheet/renderer.h"

using namespace Qt::StringLiterals;

namespace {

constexpr double kPagePixelsPerInch = 96.0;
constexpr int kMarkLeft = 40;
constexpr int kMarkBaselineAboveBottom = 20;  // inside the 38-pixel bottom margin

QFont MarkFont() {
    QFont font = SheetFont();
    font.setPixelSize(11);
    return font;
}

// Page pixels on the device, as PaintPage does for the sheet.
void ScaleToPage(QPainter& painter, const QPaintDevice& device) {
    painter.scale(device.logicalDpiX() / kPagePixelsPerInch,
                  device.logicalDpiY() / kPagePixelsPerInch);
}

// Clears the copy taken by value, so the set keeps its answers for the key pages.
SheetRecord WithoutAnswers(SheetRecord record) {
    for (CardRecord& card : record.cards)
        for (RowRecord& row : card.rows) row.answer.clear();
    return record;
}

}  // namespace

SetPages::SetPages(const ClassSet& set, PageOrientation orientation)
    : set_(set), cardPages_(static_cast<int>(set.sheets.size())) {
    // The orientation goes in first, because the key page count depends on the page size it gives.
    sheet_.SetOrientation(orientation);
    keyPages_ = set.answers == AnswerPlacement::Separate ? KeyPageCount(set, sheet_.PageSize()) : 0;
}

void SetPages::Paint(QPainter& painter, const QPaintDevice& device, int index) {
    // With 3 sheets and 2 key pages, index 3 is key page 0 and index 4 the last page. The index
    // must be below Count(); it is not checked here.
    if (index < cardPages_)
        PaintCards(painter, device, index);
    else
        PaintKey(painter, device, index - cardPages_);
}

void SetPages::PaintCards(QPainter& painter, const QPaintDevice& device, int index) {
    const SheetRecord& record = set_.sheets[static_cast<std::size_t>(index)];
    sheet_.Show(set_.answers == AnswerPlacement::Separate ? WithoutAnswers(record) : record);
    PaintPage(painter, device, sheet_);
    PaintMark(painter, device, u"лист %1 из %2"_s.arg(index + 1).arg(cardPages_));
}

void SetPages::PaintKey(QPainter& painter, const QPaintDevice& device, int index) {
    painter.save();
    ScaleToPage(painter, device);
    painter.fillRect(QRect(QPoint(0, 0), sheet_.PageSize()), Qt::white);
    painter.setFont(SheetFont());
    painter.setPen(Qt::black);
    // KeyPageTexts gives each text's top left corner while drawText wants the baseline, so each
    // text moves down by the ascent.
    const int ascent = sheet_.TextAscent();
    for (const PlacedText& text : KeyPageTexts(set_, index, sheet_.PageSize()))
        painter.drawText(QPointF(text.topLeft.x(), text.topLeft.y() + ascent), text.text);
    // Restored before the mark is painted, because PaintMark scales the painter itself and the two
    // scales would multiply.
    painter.restore();
    PaintMark(painter, device, u"ответы, страница %1 из %2"_s.arg(index + 1).arg(keyPages_));
}

void SetPages::PaintMark(QPainter& painter, const QPaintDevice& device, const QString& place) {
    if (set_.mark.isEmpty()) return;
    painter.save();
    ScaleToPage(painter, device);
    painter.setFont(MarkFont());
    painter.setPen(Qt::black);
    painter.drawText(QPointF(kMarkLeft, sheet_.PageSize().height() - kMarkBaselineAboveBottom),
                     set_.mark + u"; "_s + place);
    painter.restore();
}

bool WriteSetPdf(const QString& path, const ClassSet& set, PageOrientation orientation,
                 QString* error) {
    SheetPdfWriter writer(path);
    if (!writer.Open(error)) return false;
    AddSetPages(writer, set, orientation);
    return writer.Finish(error);
}

void AddSetPages(SheetPdfWriter& writer, const ClassSet& set, PageOrientation orientation) {
    SetPages pages(set, orientation);
    for (int k = 0; k < pages.Count(); ++k)
        writer.AddPage(pages.Orientation(), [&](QPainter& painter, const QPaintDevice& device) {
            // The callback holds pages and k by reference, so it is good only during this pass of
            // the loop.
            pages.Paint(painter, device, k);
        });
}
