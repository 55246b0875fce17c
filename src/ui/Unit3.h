#pragma once

#include <QDialog>

// The exit confirmation "Завершение работы...".
class TForm3 : public QDialog {
    Q_OBJECT
public:
    // mainWindow is closed by "Да".
    explicit TForm3(QWidget* mainWindow);

private:
    QWidget* mainWindow_;
};
