/*
 * Paints made-up card pages straight through QPainter and writes them with QPdfWriter.
 * WriteFloorPdf sets up the writer and calls PaintFloorPage once a page, which takes its strings
 * from CardTexts and places them by fixed coordinates. The order of the strings matters, since
 * their index alone decides line and column.
 */
#include "floor_pages.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>

namespace {

constexpr int kCards = 4;
constexpr int kRows = 5;
constexpr int kHeaderX[] = {136, 220, 408, 560};
constexpr int kRowX[] = {120, 152, 176, 408};

// A card's 24 texts, varied from page to page as the equations are.
QStringList CardTexts(int page, int card) {
    const int number = page * kCards + card + 1;
    QStringList texts{QStringLiteral("Карточка"), QString::number(number),
                      QStringLiteral("Ответы к карточке"), QString::number(number)};
    for (int row = 0; row < kRows; ++row) {
        // Stays within -9 to 9. Card 1, row 0 gives 7 % 19 - 9 = -2, hence "-2 x", " + 1 x   1 =
        // 0" and D = 8.
        const int k = (number * 7 + row * 13) % 19 - 9;
        texts << QStringLiteral("%1 x").arg(k) << QStringLiteral("2")
              << QStringLiteral(" + %1 x   %2 = 0").arg(k + 3).arg(-k - 1)
              << QStringLiteral("D = %1;       x1 = %2,5;        x2 = %3")
                     .arg(k * k + 4)
                     .arg(k)
                     .arg(-k);
    }
    return texts;
}

}  // namespace

void PaintFloorPage(QPainter& painter, const QPaintDevice& device, int page) {
    // The sheet's font, so that the same glyphs are shaped and embedded.
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(19);
    font.setHintingPreference(QFont::PreferFullHinting);
    QPen hairline(Qt::black, 0);
    hairline.setCosmetic(true);

    painter.save();
    painter.scale(device.logicalDpiX() / 96.0, device.logicalDpiY() / 96.0);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int card = 0; card < kCards; ++card) {
        const QStringList texts = CardTexts(page, card);
        const int top = 80 + card * 245;
        for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
            // The header line, then five rows of lead, exponent, tail and answer.
            const int column = i % 4;
            const int line = i / 4;
            const int x = line == 0 ? kHeaderX[column] : kRowX[column];
            // Exponents sit 16 pixels higher: on the first card's first row, 80 + 40 - 16 = 104.
            const int y = top + line * 40 - (line > 0 && column == 1 ? 16 : 0);
            painter.drawText(QPointF(x, y), texts[i]);
        }
    }
    painter.setPen(hairline);
    painter.drawLine(38, 38, 751, 38);
    painter.drawLine(360, 40, 360, 1089);
    for (int i = 0; i < 6; ++i) painter.drawLine(40, 320 + i * 122, 753, 320 + i * 122);
    painter.restore();
}

bool WriteFloorPdf(const QString& path, int pages) {
    QPdfWriter writer(path);
    // Set before begin(), so that the first page already has this size and resolution.
    writer.setResolution(1200);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));

    QPainter painter;
    if (!painter.begin(&writer)) return false;
    for (int page = 0; page < pages; ++page) {
        // The writer starts with a page open; a call before page 0 would leave a blank one.
        if (page > 0) writer.newPage();
        PaintFloorPage(painter, writer, page);
    }
    return painter.end();
}
