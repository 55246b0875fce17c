#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>

#include "generator/settings.h"
#include "sheet/class_set.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

// What the dialog says the ranges' different equations mean for the set:
// "131 разное уравнение: без повторов хватит на 6 листов, дальше ...".
QString SetCountText(std::int64_t forms, int sheets, bool noRepeat);

// "Комплект": the class set the preview then shows, made from the ranges in
// effect; the main window, its sheet and its counter stay as they are.
class TSetDialog : public QDialog {
    Q_OBJECT
  public:
    // settings: the ranges and the card counter in effect; the first card
    // offered is the one "Создать карточки" would number next.
    explicit TSetDialog(const GeneratorSettings& settings, QWidget* parent = nullptr);

    ClassSetRequest Request() const;

    // Tells the user why "ОК" is refused; tests answer in place of the box.
    using Messenger = std::function<void(const QString& title, const QString& text)>;
    void SetMessenger(Messenger messenger) { tell_ = std::move(messenger); }

    QSpinBox* SheetsEdit;
    QSpinBox* FirstCardEdit;
    QSpinBox* SetNumberEdit;
    QCheckBox* NoRepeatBox;
    QRadioButton* BesideButton;
    QRadioButton* SeparateButton;
    QRadioButton* SolutionsButton;
    QCheckBox* NameLineBox;
    QLabel* CountLabel;
    QPushButton* OkButton;
    QPushButton* CancelButton;

  public slots:
    // Refused, with the message of "Создать карточки", when the ranges admit
    // no equation.
    void accept() override;

  private:
    void UpdateCount();

    GeneratorSettings settings_;
    std::int64_t forms_;
    Messenger tell_;
};
