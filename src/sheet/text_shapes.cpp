#include "sheet/text_shapes.h"

#include <QPainter>
#include <QTextLayout>

TextShapes::TextShapes(const QFont& font, std::size_t recent)
    : font_(font), metrics_(font), recentAtMost_(recent) {}

// QTextLayout shapes the text as QFontMetrics and QPainter::drawText do: the
// same items, glyphs and advances, and its one line's advance is their width.
TextShapes::Shape TextShapes::Shaped(const QString& text) const {
    auto layout = std::make_shared<QTextLayout>(text, font_);
    layout->setCacheEnabled(true);  // the glyphs, for drawing
    layout->beginLayout();
    const QTextLine line = layout->createLine();
    layout->endLayout();
    return {qRound(line.horizontalAdvance()), std::move(layout)};
}

const TextShapes::Shape& TextShapes::ShapeOf(const QString& text) const {
    if (const auto it = recent_.find(text); it != recent_.end()) return it->second;
    if (recent_.size() >= recentAtMost_) older_ = std::exchange(recent_, {});
    if (auto old = older_.extract(text)) return recent_.insert(std::move(old)).position->second;
    return recent_.emplace(text, Shaped(text)).first->second;
}

int TextShapes::Width(const QString& text) const {
    return ShapeOf(text).width;
}

void TextShapes::Draw(QPainter& painter, const QPointF& baseline, const QString& text) const {
    // The line's top is one ascent above the baseline.
    const QTextLayout& layout = *ShapeOf(text).layout;
    if (layout.lineCount() == 0) return;
    layout.draw(&painter, baseline - QPointF(0, layout.lineAt(0).ascent()));
}
