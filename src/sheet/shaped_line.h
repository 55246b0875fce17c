#pragma once

#include <QString>

#include <memory>

class QFont;
class QPainter;
class QPointF;
class QTextLayout;

// One line of text shaped once and kept, to be measured and drawn again
// without shaping it anew. QTextLayout shapes the text as QFontMetrics and
// QPainter::drawText do: the same items, glyphs and advances, and its one
// line's advance is their width.
std::shared_ptr<const QTextLayout> ShapedLine(const QString& text, const QFont& font);

// QFontMetrics::horizontalAdvance of the line's text.
int ShapedWidth(const QTextLayout& line);

// What QPainter::drawText(baseline, text) draws with the painter's font set
// to the line's, on every device (a PDF gets the same bytes, an image the
// same pixels), from the line shaped before.
void DrawShaped(QPainter& painter, const QPointF& baseline, const QTextLayout& line);
