#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The exit confirmation "Завершение работы...".
class TForm3 : public QDialog {
    Q_OBJECT
  public:
    // mainWindow is closed by "Да".
    explicit TForm3(QWidget* mainWindow);

    QLabel* Label1;
    QPushButton* Button1;  // "Да"
    QPushButton* Button2;  // "Нет"

  public slots:
    void Button1Click();
    void Button2Click();

  private:
    QWidget* mainWindow_;
};
