#pragma once

#include <QProxyStyle>

// The desktop's style with a focus frame that can be seen on scroll bars and
// push buttons (the plain style shows none on a scroll bar), and a scroll-bar
// thumb darker than its trough. Metrics stay those of the base style.
class TProgramStyle : public QProxyStyle {
  public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};
