#include "ui/program_style.h"

#include <QPainter>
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
    painter->drawRect(option.rect.adjusted(inset + half, inset + half, -inset - half,
                                           -inset - half));
    painter->restore();
}

}  // namespace

void TProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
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

void TProgramStyle::drawControl(ControlElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && (option->state & State_HasFocus))
        PaintFocusFrame(painter, *option, 3);
}
