#pragma once

#include <QDialog>

#include "generator/settings.h"

// The settings dialog "Настройки": coefficient ranges and the first card number.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(GeneratorSettings& settings, QWidget* parent = nullptr);

private:
    GeneratorSettings& settings_;
};
