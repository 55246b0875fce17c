#pragma once

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include "app/main_windows.h"

// The windows as the program's entry makes them.
using Windows = MainWindows;

// What the style needs to find the parts of a scroll bar (arrows, trough, slider).
inline QStyleOptionSlider ScrollBarOption(QScrollBar* bar) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    if (bar->orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
    return option;
}
