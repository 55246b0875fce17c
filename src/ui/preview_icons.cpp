/*
 * Builds the preview's icon set from two sources. Zoom and print icons go through a theme lookup
 * that carries a hand-painted fallback, while page and file icons come straight from the given
 * style. The fallbacks are drawn in a 24 by 24 coordinate space, with a pen and brush set up
 * before each drawing function runs.
 */
#include "ui/preview_icons.h"

#include <QColor>
#include <QFont>
#include <QLatin1String>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStyle>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Needs a running QGuiApplication, as any QPixmap does. The painter is ended before the pixmap is
// copied into the icon, since a pixmap should not be shared while it is still being painted on.
QIcon PaintedIcon(const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 40, 40), 1.5));
    painter.setBrush(Qt::white);
    draw(painter);
    painter.end();
    return QIcon(pixmap);
}

// The desktop's icon where its theme has one, a drawn one otherwise.
QIcon ThemedIcon(const char* name, const std::function<void(QPainter&)>& draw) {
    // The fallback is an ordinary argument, so it is painted on every call, even when the theme
    // has the icon.
    return QIcon::fromTheme(QLatin1String(name), PaintedIcon(draw));
}

void DrawPage(QPainter& painter, const QRectF& page) {
    painter.drawRect(page);
    painter.save();
    painter.setPen(QPen(QColor(140, 140, 140), 1));
    // For the page of the fit icon, top 4.5 and bottom 19.5, this gives lines at 7.5, 10.5, 13.5
    // and 16.5; the next, 19.5, is past the limit of 17.5.
    for (double y = page.top() + 3; y < page.bottom() - 2; y += 3)
        painter.drawLine(QPointF(page.left() + 2, y), QPointF(page.right() - 2, y));
    // Gives callers their own pen back: the corner marks of the fit icon rely on it.
    painter.restore();
}

// Order matters: the body covers the lower edge of the upper sheet, and the lower sheet then lies
// over the body.
void DrawPrinter(QPainter& painter) {
    painter.drawRect(QRectF(7.5, 3.5, 9, 6));  // paper going in
    painter.setBrush(QColor(200, 200, 200));
    painter.drawRoundedRect(QRectF(3.5, 9.5, 17, 8), 1.5, 1.5);  // body
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(7.5, 14.5, 9, 6.5));  // paper coming out
}

QIcon FitIcon() {
    return ThemedIcon("zoom-fit-best", [](QPainter& p) {
        DrawPage(p, QRectF(7.5, 4.5, 9, 15));
        for (const QPointF corner :
             {QPointF(2, 2), QPointF(22, 2), QPointF(2, 22), QPointF(22, 22)}) {
            // Both strokes point inwards: corner (22, 2) gets dx -3 and dy 3, so they end at (19,
            // 2) and (22, 5).
            const double dx = corner.x() < 12 ? 3 : -3;
            const double dy = corner.y() < 12 ? 3 : -3;
            p.drawLine(corner, corner + QPointF(dx, 0));
            p.drawLine(corner, corner + QPointF(0, dy));
        }
    });
}

QIcon ActualSizeIcon() {
    return ThemedIcon("zoom-original", [](QPainter& p) {
        QFont font = p.font();
        font.setPixelSize(11);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, u"1:1"_s);
    });
}

QIcon FitWidthIcon() {
    return ThemedIcon("zoom-fit-width", [](QPainter& p) {
        DrawPage(p, QRectF(5.5, 2.5, 13, 19));
        p.setPen(QPen(QColor(0, 90, 180), 1.5));
        p.drawLine(QPointF(1, 12), QPointF(23, 12));
        for (const double end : {1.0, 23.0}) {
            // The arrowhead's strokes lean back towards the middle: from (23, 12) they run to (20,
            // 9) and (20, 15).
            const double back = end < 12 ? 3 : -3;
            p.drawLine(QPointF(end, 12), QPointF(end + back, 9));
            p.drawLine(QPointF(end, 12), QPointF(end + back, 15));
        }
    });
}

QIcon PrinterSetupIcon() {
    return ThemedIcon("document-page-setup", [](QPainter& p) {
        DrawPrinter(p);
        p.setPen(QPen(QColor(0, 90, 180), 2));  // a plus: settings for the printer
        p.drawLine(QPointF(15, 3), QPointF(22, 3));
        p.drawLine(QPointF(18.5, 0.5), QPointF(18.5, 5.5));
    });
}

QIcon PrintIcon() {
    return ThemedIcon("document-print", DrawPrinter);
}

}  // namespace

PreviewIcons MakePreviewIcons(const QStyle& style) {
    using enum QStyle::StandardPixmap;
    // Designated initialisers must keep the order in which the struct declares its fields.
    return {.fit = FitIcon(),
            .actualSize = ActualSizeIcon(),
            .fitWidth = FitWidthIcon(),
            .firstPage = style.standardIcon(SP_MediaSkipBackward),
            .previousPage = style.standardIcon(SP_ArrowLeft),
            .nextPage = style.standardIcon(SP_ArrowRight),
            .lastPage = style.standardIcon(SP_MediaSkipForward),
            .printerSetup = PrinterSetupIcon(),
            .print = PrintIcon(),
            .save = style.standardIcon(SP_DialogSaveButton),
            .load = style.standardIcon(SP_DialogOpenButton)};
}
