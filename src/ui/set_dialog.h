#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "generator/pool.h"
#include "generator/settings.h"
#include "os/language.h"
#include "sheet/class_set.h"
#include "sheet/set_count.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// "Комплект": the class set the preview then shows, made from the ranges in
// effect; the main window, its sheet and its counter stay as they are.
class SetDialog : public QDialog {
    Q_OBJECT
  public:
    // settings: the ranges and the card counter in effect; the first card
    // offered is the one "Создать карточки" would number next, the other
    // choices those of the last set made (see set_dialog_memory.h). The
    // count line and the refusals speak the program's language.
    explicit SetDialog(const GeneratorSettings& settings, Language language,
                       QWidget* parent = nullptr);

    ClassSetRequest Request() const;

    // Tells the user why "ОК" is refused; tests answer in place of the box.
    using Messenger = std::function<void(const QString& title, const QString& text)>;
    void SetMessenger(Messenger messenger) { tell_ = std::move(messenger); }

    QSpinBox* SheetsEdit;
    QSpinBox* FirstCardEdit;
    QSpinBox* SetNumberEdit;
    QComboBox* KindBox;  // «Уравнения»: every kind, then «смешанные»
    // While «смешанные» is chosen: a box for each kind, in the kinds' order.
    std::vector<QCheckBox*> MixBoxes;
    QCheckBox* NoRepeatBox;
    QComboBox* ExamBox;  // «Ответ как в ОГЭ»: both roots, or one number
    QRadioButton* BesideButton;
    QRadioButton* SeparateButton;
    QRadioButton* SolutionsButton;
    QCheckBox* NameLineBox;
    QComboBox* LookBox;  // «Оформление»
    QLineEdit* TitleEdit;
    QCheckBox* DateBox;
    QCheckBox* LargeFontBox;
    QLabel* CountLabel;
    QPushButton* OkButton;
    QPushButton* CancelButton;

    EquationKind Kind() const;
    // The kinds ticked under «смешанные», when it is chosen; else none.
    std::vector<EquationKind> Mix() const;

  public slots:
    // Refused, with the message of "Создать карточки", when the ranges admit
    // no equation of the kind; "ОК" is disabled then and says why. Refused
    // too, saying why, for a title the cards cannot carry. Accepted,
    // the choices are kept for the next showing.
    void accept() override;

  private:
    void AddLookChoices(const CardStyle& last);
    // The window's look holds equations in standard form only: for a kind
    // of others the look is the textbook's, and the choice waits.
    void UpdateLook();
    // A number for an answer only where every row has roots.
    void UpdateExam();
    // The look as chosen, "как в учебнике" or not, also while a kind overrides it.
    bool TextbookChosen() const;
    const KindPool& Pool(EquationKind kind);
    bool Mixed() const;
    // Why the ticked kinds make no mix; empty when they do.
    QString MixFault() const;
    void UpdateCount();

    GeneratorSettings settings_;
    Language language_;
    std::vector<std::optional<KindPool>> pools_;  // by kind, counted when first chosen
    Messenger tell_;
    int lookChosen_ = 0;  // LookBox's row while the kind leaves it free
};
