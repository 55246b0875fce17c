#include "sheet/renderer.h"

#include <QPaintDevice>
#include <QPainter>
#include <QVarLengthArray>

#include <cmath>
#include <vector>

namespace {

constexpr double kPagePixelsPerInch = 96.0;
constexpr double kPixelsPerMm = kPagePixelsPerInch / 25.4;
const QColor kFineGrid(249, 249, 249);
const QColor kCmGrid(240, 240, 240);
const QColor kRulerText(112, 112, 112);
const QColor kMarginOutline(128, 128, 255);
const QColor kBandOutline(96, 96, 96);
constexpr int kCornerMark = 4;

QFont RulerFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(8);  // 6 pt
    return font;
}

QPen HairPen(const QColor& color, Qt::PenStyle style = Qt::SolidLine) {
    QPen pen(color, 0, style);  // width 0: one device pixel on every device
    pen.setCosmetic(true);
    return pen;
}

// The grid's lines, one device pixel wide. Where page pixels are whole device
// pixels, each is filled as a rectangle of that width: the very pixels a
// cosmetic pen draws, at a fraction of its cost.
void PaintGrid(QPainter& painter, const QRectF& area) {
    const qreal ratio = painter.device()->devicePixelRatioF();
    const bool wholePixels = ratio == std::floor(ratio);
    const qreal pixel = 1 / ratio;
    for (const auto& [stepMm, color] : {std::pair{5, kFineGrid}, std::pair{10, kCmGrid}}) {
        const double step = stepMm * kPixelsPerMm;
        QVarLengthArray<QLineF, 64> lines;
        for (int i = 1; i * step < area.width(); ++i) {
            const int x = qRound(area.left() + i * step);  // grid lines on whole pixels
            lines.append(QLineF(x, area.top(), x, area.bottom()));
        }
        for (int i = 1; i * step < area.height(); ++i) {
            const int y = qRound(area.top() + i * step);
            lines.append(QLineF(area.left(), y, area.right(), y));
        }
        if (!wholePixels) {
            painter.setPen(HairPen(color));
            painter.drawLines(lines.constData(), static_cast<int>(lines.size()));
            continue;
        }
        for (const QLineF& line : lines)  // both ends drawn, as by the pen's square cap
            painter.fillRect(QRectF(line.p1(), line.p2() + QPointF(pixel, pixel)), color);
    }
}

void PaintRulerNumbers(QPainter& painter, const QSize& page) {
    painter.setFont(RulerFont());
    painter.setPen(kRulerText);
    const double cm = 10 * kPixelsPerMm;
    for (int i = 1; i * cm < page.width(); ++i)
        painter.drawText(QPointF(i * cm + 2, 9), QString::number(i));
    for (int i = 1; i * cm < page.height(); ++i)
        painter.drawText(QPointF(2, i * cm + 9), QString::number(i));
}

void PaintBandAids(QPainter& painter, const QRect& band) {
    painter.save();
    PaintGrid(painter, band);
    painter.setPen(HairPen(kBandOutline, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(band).adjusted(0, 0, -1, -1));
    painter.setFont(RulerFont());
    painter.setPen(kRulerText);
    painter.drawText(QPointF(band.left() + 2, band.bottom() - 2), QStringLiteral("Title"));
    painter.restore();
}

// A box's four corners, each drawn as two short lines.
void AddCornerMarks(QVarLengthArray<QLine, 1024>& lines, const QRect& box) {
    const int l = box.left(), t = box.top(), r = box.right(), b = box.bottom();
    const int m = kCornerMark - 1;
    for (const QLine& line : {QLine(l, t, l + m, t), QLine(l, t, l, t + m), QLine(r, t, r - m, t),
                              QLine(r, t, r, t + m), QLine(l, b, l + m, b), QLine(l, b, l, b - m),
                              QLine(r, b, r - m, b), QLine(r, b, r, b - m)})
        lines.append(line);
}

// With the black hair pen and no brush in place.
void PaintShape(QPainter& painter, const QRect& box) {
    if (box.height() == 1)
        painter.drawLine(box.left(), box.top(), box.right(), box.top());
    else if (box.width() == 1)
        painter.drawLine(box.left(), box.top(), box.left(), box.bottom());
    else
        painter.drawRect(box.adjusted(0, 0, -1, -1));
}

// Which labels' boxes meet a line painted before them, with a margin for
// glyphs that reach a little out of their boxes; texts are painted after
// every box, so no box needs to cover one. Asked for every label of every
// page of a set: plain comparisons, each box widened once.
std::vector<bool> CoveringEarlier(const std::vector<QRect>& boxes) {
    const auto layout = SheetLayout();
    struct Span {
        int left, top, right, bottom;
    };
    std::vector<Span> spans(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const QRect box = boxes[i].adjusted(-2, -2, 2, 2);
        spans[i] = {box.left(), box.top(), box.right(), box.bottom()};
    }
    std::vector<bool> covering(boxes.size(), false);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (layout[i].kind != ElementKind::Label) continue;
        const Span& a = spans[i];
        for (std::size_t j = 0; j < i && !covering[i]; ++j) {
            const Span& b = spans[j];
            covering[i] = layout[j].kind == ElementKind::Shape && a.left <= b.right &&
                          b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
        }
    }
    return covering;
}

}  // namespace

void PlaceSheet(QPainter& painter, const CardSheet& sheet) {
    // Set alone, the same transform again would still cost a PDF a
    // graphics state of its own.
    if (const QTransform placement = sheet.Placement(); !placement.isIdentity())
        painter.setTransform(placement, true);
}

void PaintSheet(QPainter& painter, const CardSheet& sheet, PageAids aids, const QRect& area) {
    painter.save();
    const QSize page = sheet.PageSize();
    painter.fillRect(QRect(QPoint(0, 0), page), Qt::white);
    if (aids == PageAids::Screen) {
        PaintGrid(painter, QRectF(QPointF(0, 0), page));
        PaintRulerNumbers(painter, page);
        painter.setPen(HairPen(kMarginOutline, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(kPageMargin, kPageMargin, page.width() - 2 * kPageMargin,
                                page.height() - 2 * kPageMargin));
    }

    // The aids above belong to the page, the elements below to the sheet.
    PlaceSheet(painter, sheet);

    const auto layout = SheetLayout();
    std::vector<QRect> boxes(layout.size());
    for (std::size_t i = 0; i < layout.size(); ++i) boxes[i] = sheet.Box(static_cast<int>(i));
    // Glyphs reach a little out of their boxes.
    const QRect reach =
        area.isNull() ? QRect() : sheet.Placement().inverted().mapRect(area).adjusted(-8, -8, 8, 8);
    const auto outside = [&reach](const QRect& box) {
        return !reach.isNull() && !reach.intersects(box);
    };

    // On paper a label's box covers something only where it meets a line that
    // came before; elsewhere it is white on white, and a PDF is leaner without it.
    const std::vector<bool> covering =
        aids == PageAids::Screen ? std::vector<bool>(boxes.size(), true) : CoveringEarlier(boxes);
    const int ascent = sheet.TextAscent();
    // One pen for lines and texts alike, one font for every label.
    painter.setFont(SheetFont());
    painter.setPen(HairPen(Qt::black));
    painter.setBrush(Qt::NoBrush);
    QVarLengthArray<QLine, 1024> corners;
    // A label's white box covers the lines and boxes before it, as the layout
    // orders them, but never a text: the texts come after every box. A wide
    // lead ("-30 x") reaches under the exponent's box, and black over black
    // is the same ink in either order.
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const QRect& box = boxes[i];
        if (outside(box)) continue;
        switch (layout[i].kind) {
            case ElementKind::Band:
                painter.fillRect(box, Qt::white);
                if (aids == PageAids::Screen) PaintBandAids(painter, box);
                continue;
            case ElementKind::Shape:
                PaintShape(painter, box);
                break;
            case ElementKind::Label:
                if (covering[i]) painter.fillRect(box, Qt::white);
                break;
        }
        if (aids == PageAids::Screen) AddCornerMarks(corners, box);
    }
    const TextShapes& texts = sheet.Texts();
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const QRect& box = boxes[i];
        if (layout[i].kind != ElementKind::Label || outside(box)) continue;
        texts.Draw(painter, QPointF(box.left(), box.top() + ascent),
                   sheet.Text(static_cast<int>(i)));
    }
    if (!corners.isEmpty())
        painter.drawLines(corners.constData(), static_cast<int>(corners.size()));
    painter.restore();
}

void ScaleToPage(QPainter& painter, const QPaintDevice& device) {
    painter.scale(device.logicalDpiX() / kPagePixelsPerInch,
                  device.logicalDpiY() / kPagePixelsPerInch);
}

void PaintPage(QPainter& painter, const QPaintDevice& device, const CardSheet& sheet) {
    painter.save();
    ScaleToPage(painter, device);
    PaintSheet(painter, sheet, PageAids::None);
    painter.restore();
}
