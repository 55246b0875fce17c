#include "ui/Unit2.h"

TForm2::TForm2(GeneratorSettings& settings, QWidget* parent) : QDialog(parent), settings_(settings) {
    setObjectName("Form2");
}
