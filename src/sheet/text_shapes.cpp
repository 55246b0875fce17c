/*
 * Width and Draw both go through ShapeOf, so a text measured and then drawn is shaped once as long
 * as either of the two maps still holds it.
 */
#include "sheet/text_shapes.h"

#include "sheet/shaped_line.h"

TextShapes::TextShapes(const QFont& font, std::size_t recent)
    : font_(font), metrics_(font), recentAtMost_(recent) {}

TextShapes::Shape TextShapes::Shaped(const QString& text) const {
    std::shared_ptr<const QTextLayout> layout = ShapedLine(text, font_);
    // Braces evaluate left to right, so the width is read before the layout is moved from.
    return {ShapedWidth(*layout), std::move(layout)};
}

const TextShapes::Shape& TextShapes::ShapeOf(const QString& text) const {
    if (const auto it = recent_.find(text); it != recent_.end()) return it->second;
    // A full recent_ becomes older_, whose former texts are dropped; with a bound of 512, at most
    // 1024 shapes are held.
    if (recent_.size() >= recentAtMost_) older_ = std::exchange(recent_, {});
    if (auto old = older_.extract(text)) return recent_.insert(std::move(old)).position->second;
    return recent_.emplace(text, Shaped(text)).first->second;
}

int TextShapes::Width(const QString& text) const {
    return ShapeOf(text).width;
}

void TextShapes::Draw(QPainter& painter, const QPointF& baseline, const QString& text) const {
    DrawShaped(painter, baseline, *ShapeOf(text).layout);
}
