#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The exit confirmation "Завершение работы...".
class TForm3 : public QDialog {
    Q_OBJECT
  public:
    // "Да" accepts, "Нет" and the close box reject; the main window, its
    // parent, closes itself on an accepted answer.
    explicit TForm3(QWidget* parent);

    QLabel* Label1;
    QPushButton* Button1;  // "Да"
    QPushButton* Button2;  // "Нет"

  public slots:
    void Button1Click();
    void Button2Click();
};
