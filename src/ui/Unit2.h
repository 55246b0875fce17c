#pragma once

#include <QDialog>

#include <cstddef>

#include "generator/settings.h"

class QLabel;
class QPushButton;
class QScrollBar;
class Session;
class SpinEdit;

// The settings dialog "Настройки": coefficient ranges and the first card number.
// Created once and only hidden between showings, so its controls keep their
// positions; only "Принять" and "По умолчанию" write the settings in effect.
class TForm2 : public QDialog {
    Q_OBJECT
  public:
    explicit TForm2(Session& session, QWidget* parent = nullptr);

    // The six bounds as the scroll bars hold them (the card counter as in
    // the defaults), and the bars and their labels set to the given bounds.
    GeneratorSettings BoundsOnBars() const;
    void ShowBounds(const GeneratorSettings& bounds);

    // The controls, by the names they carry as objects too.
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label12;
    QLabel* Label13;
    QLabel* Label14;
    QLabel* Label15;
    QLabel* Label16;
    QScrollBar* ScrollBar1;
    QScrollBar* ScrollBar2;
    QScrollBar* ScrollBar3;
    QScrollBar* ScrollBar4;
    QScrollBar* ScrollBar5;
    QScrollBar* ScrollBar6;
    SpinEdit* SpinEdit1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    // How many equations the ranges on the scroll bars admit.
    QLabel* PoolLabel;

  public slots:
    void FormCreate();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void ScrollBar3Change();
    void ScrollBar4Change();
    void ScrollBar5Change();
    void ScrollBar6Change();
    void Button1Click();  // "Принять"
    void Button2Click();  // "Отмена"
    void Button3Click();  // "По умолчанию"

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowPosition(std::size_t bar);  // index into the bars' table
    void UpdatePool();

    Session& session_;
};
