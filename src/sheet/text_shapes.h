#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include <memory>
#include <unordered_map>

class QPainter;
class QPointF;
class QTextLayout;

// The texts of one font, each shaped once: its width, and the layout it is
// drawn from. A set's pages repeat most of their texts (the headers, the
// same equations again), and shaping is most of what measuring and drawing
// a text costs.
class TextShapes {
  public:
    // At most `recent` texts are kept unused for long (see recent_).
    explicit TextShapes(const QFont& font, std::size_t recent = kRecentShapes);

    // The default bound: the default ranges repeat a text within some pages,
    // the widest hardly ever; a kept layout takes about a kilobyte and a
    // half, and more of them would hold more than they save in one run.
    static constexpr std::size_t kRecentShapes = 512;

    const QFont& Font() const { return font_; }
    const QFontMetrics& Metrics() const { return metrics_; }
    // QFontMetrics::horizontalAdvance of the text.
    int Width(const QString& text) const;
    // What QPainter::drawText(baseline, text) draws with the painter's font
    // set to this one, on every device (a PDF gets the same bytes, an image
    // the same pixels), from the text shaped before.
    void Draw(QPainter& painter, const QPointF& baseline, const QString& text) const;

  private:
    struct Shape {
        int width;
        std::shared_ptr<const QTextLayout> layout;  // one line, shaped and kept
    };
    using Shapes = std::unordered_map<QString, Shape>;
    Shape Shaped(const QString& text) const;
    const Shape& ShapeOf(const QString& text) const;

    QFont font_;
    QFontMetrics metrics_;
    std::size_t recentAtMost_;
    // The texts used lately, and those used before them: a text not used
    // again meanwhile goes once the newer ones are many, so that texts used
    // once (a card's number) do not pile up.
    mutable Shapes recent_;
    mutable Shapes older_;
};
