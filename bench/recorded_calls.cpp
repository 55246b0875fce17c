/*
 * Replays card pages from flat tables of drawing calls, onto a painter the caller has begun or
 * into a PDF of its own. A call names its pen and font by index, and these become Qt objects only
 * when a page's calls move to another index. The PDF is made by one painter over one writer, page
 * after page.
 */
#include "recorded_calls.h"

#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QString>

namespace {

// The style numbers are cast unchecked, so a record must hold values of Qt's own enums.
QPen PenOf(const RecordedPen& p) {
    QPen pen(QColor::fromRgba(p.color), p.width, static_cast<Qt::PenStyle>(p.style),
             static_cast<Qt::PenCapStyle>(p.cap), static_cast<Qt::PenJoinStyle>(p.join));
    // A cosmetic pen keeps its width under the page's scale; another grows with it.
    pen.setCosmetic(p.cosmetic);
    return pen;
}

QFont FontOf(const RecordedFont& f) {
    QFont font(f.family.toString());
    // In pixels, so that only the painter's scale enlarges the text; a point size would follow the
    // device's resolution as well.
    font.setPixelSize(f.pixelSize);
    font.setWeight(static_cast<QFont::Weight>(f.weight));
    font.setItalic(f.italic);
    font.setHintingPreference(static_cast<QFont::HintingPreference>(f.hinting));
    return font;
}

}  // namespace

void ReplayPage(QPainter& painter, const QPaintDevice& device, const RecordedPages& pages,
                int page) {
    // Starts of 0, 40 and 95 make page 1 the calls 40 to 94. The page must lie between 0 and
    // Count() - 1, as nothing here checks it.
    const auto index = static_cast<std::size_t>(page);
    const auto first = static_cast<std::size_t>(pages.pageStarts[index]);
    const auto last = static_cast<std::size_t>(pages.pageStarts[index + 1]);
    // Pens and fonts are set only when they change, as a painter's own
    // state does.
    int pen = -1;
    // -1 is no index, so the first use on each page sets the pen or font.
    int font = -1;
    const auto usePen = [&](int wanted) {
        if (wanted == pen) return;
        pen = wanted;
        painter.setPen(PenOf(pages.pens[static_cast<std::size_t>(wanted)]));
    };
    painter.save();  // the page, scaled to the device
    // At the 1200 dpi of WriteRecordedPdf the factor is 12.5.
    painter.scale(device.logicalDpiX() / 96.0, device.logicalDpiY() / 96.0);
    painter.save();  // the sheet on it
    for (const RecordedCall& call : pages.calls.subspan(first, last - first)) {
        switch (call.kind) {
            case CallKind::Fill:
                painter.fillRect(QRectF(call.a, call.b, call.c, call.d),
                                 QColor::fromRgba(call.color));
                break;
            case CallKind::Line:
                usePen(call.pen);
                painter.drawLine(QLineF(call.a, call.b, call.c, call.d));
                break;
            case CallKind::Frame:
                usePen(call.pen);
                painter.drawRect(QRectF(call.a, call.b, call.c, call.d));
                break;
            case CallKind::Text:
                usePen(call.pen);
                if (call.font != font) {
                    font = call.font;
                    painter.setFont(FontOf(pages.fonts[static_cast<std::size_t>(font)]));
                }
                painter.drawText(QPointF(call.a, call.b),
                                 QString::fromRawData(call.text.data(), call.text.size()));
                break;
        }
    }
    painter.restore();
    painter.restore();
}

bool WriteRecordedPdf(const QString& path, const RecordedPages& pages) {
    QPdfWriter writer(path);
    writer.setResolution(1200);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setCreator(QStringLiteral("quadcards"));
    writer.setTitle(QStringLiteral("Карточки: квадратные уравнения"));
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    for (int page = 0; page < pages.Count(); ++page) {
        // A writer begins with its first page open.
        if (page > 0) writer.newPage();
        ReplayPage(painter, writer, pages, page);
    }
    return painter.end();
}
