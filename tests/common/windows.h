#pragma once

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

// The windows as the program's entry makes them.
struct Windows {
    GeneratorSettings settings;
    TForm1 form1{settings};
    TForm2 form2{settings};
    TForm3 form3{&form1};
    Windows() { form1.SetDialogs(&form2, &form3); }
};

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
