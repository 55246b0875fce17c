#include "ui/Unit3.h"

TForm3::TForm3(QWidget* mainWindow) : QDialog(nullptr), mainWindow_(mainWindow) {
    setObjectName("Form3");
}
