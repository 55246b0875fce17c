/*
 * Lays a text out once as a single line, then measures and draws it from the kept layout.
 */
#include "sheet/shaped_line.h"

#include <QPainter>
#include <QTextLayout>

std::shared_ptr<const QTextLayout> ShapedLine(const QString& text, const QFont& font) {
    auto layout = std::make_shared<QTextLayout>(text, font);
    layout->setCacheEnabled(true);  // the glyphs, for drawing
    layout->beginLayout();
    layout->createLine();
    layout->endLayout();
    return layout;
}

// A layout without a line measures zero, since lineAt(0) may be asked only when a line exists.
int ShapedWidth(const QTextLayout& line) {
    return line.lineCount() == 0 ? 0 : qRound(line.lineAt(0).horizontalAdvance());
}

void DrawShaped(QPainter& painter, const QPointF& baseline, const QTextLayout& line) {
    if (line.lineCount() == 0) return;
    // The line's top is one ascent above the baseline.
    line.draw(&painter, baseline - QPointF(0, line.lineAt(0).ascent()));
}
