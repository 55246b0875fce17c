#pragma once

#include <QCache>
#include <QPixmap>
#include <QProxyStyle>
#include <QString>

// The desktop's style with a focus frame that can be seen on scroll bars and
// push buttons (the plain style shows none on a scroll bar), and a scroll-bar
// thumb darker than its trough. Metrics stay those of the base style.
class ProgramStyle : public QProxyStyle {
  public:
    // How many scroll bars' drawings are kept for drawing them again; with
    // none, each is drawn in place every time.
    static constexpr int kKeptScrollBars = 8;
    explicit ProgramStyle(int keptScrollBars = kKeptScrollBars);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

  private:
    void DrawInPlace(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                     const QWidget* widget) const;

    // Each a pixmap as tall as its window: a handful of windows' worth, the
    // least recently drawn given up first.
    mutable QCache<QString, QPixmap> scrollBars_;
};
