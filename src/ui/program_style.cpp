#include "ui/program_style.h"

#include <QPainter>
#include <QPixmap>
#include <QStyleOption>

namespace {

const QColor kThumb(112, 112, 112);
const QColor kThumbEdge(64, 64, 64);
constexpr int kFocusWidth = 2;

void PaintFocusFrame(QPainter* painter, const QStyleOption& option, int inset) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(option.palette.color(QPalette::Highlight), kFocusWidth));
    painter->setBrush(Qt::NoBrush);
    const int half = kFocusWidth / 2;
    painter->drawRect(
        option.rect.adjusted(inset + half, inset + half, -inset - half, -inset - half));
    painter->restore();
}

// What a scroll bar's look depends on, as the key of its drawing.
QString ScrollBarKey(const QStyleOptionSlider& bar, qreal ratio) {
    const qint64 values[] = {qint64(bar.state),
                             bar.rect.width(),
                             bar.rect.height(),
                             qint64(bar.subControls),
                             qint64(bar.activeSubControls),
                             bar.orientation,
                             bar.minimum,
                             bar.maximum,
                             bar.sliderPosition,
                             bar.sliderValue,
                             bar.pageStep,
                             bar.upsideDown,
                             bar.direction,
                             bar.palette.cacheKey()};
    QString key = QString::number(ratio);
    for (const qint64 value : values) key += u',' + QString::number(value);
    return key;
}

}  // namespace

ProgramStyle::ProgramStyle(int keptScrollBars) : scrollBars_(keptScrollBars) {}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    // Kept only as a scroll bar draws itself: its whole own rectangle.
    if (control != CC_ScrollBar || bar == nullptr || bar->rect.isEmpty() ||
        bar->rect.topLeft() != QPoint(0, 0) || scrollBars_.maxCost() == 0) {
        DrawInPlace(control, option, painter, widget);
        return;
    }
    // A long scroll bar costs the base style more than a page of text: the
    // bars as last drawn are kept, so that a window shown again, uncovered or
    // left by the pointer draws them at the cost of a copy. Drawn over their
    // own opaque trough, they are the very pixels a drawing in place gives.
    const qreal ratio = painter->device()->devicePixelRatioF();
    const QString key = ScrollBarKey(*bar, ratio);
    if (const QPixmap* kept = scrollBars_.object(key)) {
        painter->drawPixmap(0, 0, *kept);
        return;
    }
    QPixmap drawn(bar->rect.size() * ratio);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(Qt::transparent);
    QPainter into(&drawn);
    DrawInPlace(control, option, &into, widget);
    into.end();
    painter->drawPixmap(0, 0, drawn);
    scrollBars_.insert(key, new QPixmap(drawn));
}

void ProgramStyle::DrawInPlace(ComplexControl control, const QStyleOptionComplex* option,
                               QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || bar == nullptr) return;
    if (bar->subControls & SC_ScrollBarSlider) {
        const QRect thumb = subControlRect(CC_ScrollBar, bar, SC_ScrollBarSlider, widget);
        if (thumb.isValid()) {
            painter->save();
            painter->setPen(kThumbEdge);
            painter->setBrush(kThumb);
            painter->drawRect(thumb.adjusted(1, 1, -2, -2));
            painter->restore();
        }
    }
    if (bar->state & State_HasFocus) PaintFocusFrame(painter, *bar, 0);
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && (option->state & State_HasFocus))
        PaintFocusFrame(painter, *option, 3);
}
