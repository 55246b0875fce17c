/*
 * Builds the form for a class set, keeps a line about the chosen equations up to date and turns
 * the fields into a request. A change of sheet count, kind or repeat choice runs UpdateCount(),
 * which takes the kind's pool from a cache filled on first use, rewrites the line and switches the
 * OK button. accept() checks the same pool again before it lets the dialog close. The caller runs
 * the dialog and, once it is accepted, reads the choices with Request().
 */
#include "ui/SetDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "sheet/fill.h"
#include "ui/program_look.h"

using namespace Qt::StringLiterals;

namespace {

// The range must come before the value: a new spin box holds 0 to 99, so a first value of 250
// would be cut to 99.
QSpinBox* MakeSpin(QWidget* parent, const char* name, int min, int max, int value) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QLatin1String(name));
    spin->setRange(min, max);
    spin->setValue(value);
    return spin;
}

}  // namespace

// pools_ starts with one empty slot for each row of kKindNames; Pool() fills a slot when its kind
// is first chosen.
SetDialog::SetDialog(const GeneratorSettings& settings, QWidget* parent)
    : QDialog(parent), settings_(settings), pools_(kKindNames.size()) {
    setObjectName(u"SetDialog"_s);
    setWindowTitle(u"Комплект"_s);
    setFont(MessageFont());  // the program's own dialogs speak in its font

    SheetsEdit = MakeSpin(this, "SheetsEdit", 1, class_set_limits::kWindowSheetsMax, 1);
    // The field shows the card after the counter: a CardCounter of 12 gives 13, and Request()
    // takes the 1 off again. The clamp keeps a counter at the end of the range from proposing a
    // card beyond it.
    FirstCardEdit = MakeSpin(this, "FirstCardEdit", settings_limits::kFirstCardMin,
                             settings_limits::kFirstCardMax,
                             std::clamp(settings.CardCounter + 1, settings_limits::kFirstCardMin,
                                        settings_limits::kFirstCardMax));
    SetNumberEdit = MakeSpin(this, "SetNumberEdit", 0, class_set_limits::kSetNumberMax, 0);
    SetNumberEdit->setToolTip(
        u"С другим номером другие листы; 0 — листы кнопки «Создать карточки»."_s);
    KindBox = new QComboBox(this);
    KindBox->setObjectName(u"KindBox"_s);
    // Rows go in table order, because Kind() and Pool() use the box's index directly as the index
    // into kKindNames and pools_. Sorting the box or adding a heading row would pair a text with
    // the wrong kind.
    for (const KindNames& kind : kKindNames) KindBox->addItem(QString::fromUtf8(kind.window));
    NoRepeatBox = new QCheckBox(u"Без повторов"_s, this);
    NoRepeatBox->setObjectName(u"NoRepeatBox"_s);
    BesideButton = new QRadioButton(u"рядом с карточками"_s, this);
    BesideButton->setObjectName(u"BesideButton"_s);
    BesideButton->setChecked(true);
    SeparateButton = new QRadioButton(u"отдельно, после листов"_s, this);
    SeparateButton->setObjectName(u"SeparateButton"_s);
    SolutionsButton = new QRadioButton(u"отдельно, с решениями"_s, this);
    SolutionsButton->setObjectName(u"SolutionsButton"_s);
    NameLineBox = new QCheckBox(u"Строка для фамилии"_s, this);
    NameLineBox->setObjectName(u"NameLineBox"_s);
    NameLineBox->setToolTip(
        u"Строки «Фамилия, имя ____» и «Класс ____» на каждой карточке, на месте ответов; "
        "только когда ответы отдельно."_s);
    // Set by hand to match the checked BesideButton, whose toggled signal is not connected yet.
    NameLineBox->setEnabled(false);
    CountLabel = new QLabel(this);
    CountLabel->setObjectName(u"CountLabel"_s);
    CountLabel->setWordWrap(true);
    OkButton = new QPushButton(u"ОК"_s, this);
    OkButton->setObjectName(u"OkButton"_s);
    OkButton->setDefault(true);
    CancelButton = new QPushButton(u"Отмена"_s, this);
    CancelButton->setObjectName(u"CancelButton"_s);

    auto* answers = new QVBoxLayout;
    answers->addWidget(BesideButton);
    answers->addWidget(SeparateButton);
    answers->addWidget(SolutionsButton);
    auto* form = new QFormLayout;
    form->addRow(u"Листов:"_s, SheetsEdit);
    form->addRow(u"Первая карточка:"_s, FirstCardEdit);
    form->addRow(u"Номер комплекта:"_s, SetNumberEdit);
    form->addRow(u"Уравнения:"_s, KindBox);
    form->addRow(QString(), NoRepeatBox);
    form->addRow(u"Ответы:"_s, answers);
    form->addRow(QString(), NameLineBox);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(CountLabel);
    layout->addLayout(buttons);
    CountLabel->setMinimumWidth(360);
    // Room for the longest count line (of kind Roots), so that a longer text
    // never squeezes the choices above it.
    CountLabel->setMinimumHeight(5 * CountLabel->fontMetrics().lineSpacing());
    CountLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    connect(OkButton, &QPushButton::clicked, this, &SetDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &SetDialog::reject);
    // Just these three fields feed the count line; the first card, set number and answer placement
    // don't change it.
    connect(SheetsEdit, &QSpinBox::valueChanged, this, &SetDialog::UpdateCount);
    connect(NoRepeatBox, &QCheckBox::toggled, this, &SetDialog::UpdateCount);
    connect(KindBox, &QComboBox::currentIndexChanged, this, &SetDialog::UpdateCount);
    // The line takes the place of the answers beside the card.
    connect(BesideButton, &QRadioButton::toggled, NameLineBox,
            [this](bool beside) { NameLineBox->setEnabled(!beside); });
    // Nothing has fired the connections yet, so the first line and the OK button's state are set
    // here.
    UpdateCount();
}

ClassSetRequest SetDialog::Request() const {
    ClassSetRequest request;
    request.settings = settings_;
    request.settings.CardCounter = FirstCardEdit->value() - 1;
    request.sheets = SheetsEdit->value();
    request.choices.setNumber = SetNumberEdit->value();
    request.choices.kind = Kind();
    request.choices.noRepeat = NoRepeatBox->isChecked();
    request.choices.answers = SolutionsButton->isChecked()  ? AnswerPlacement::Solutions
                              : SeparateButton->isChecked() ? AnswerPlacement::Separate
                                                            : AnswerPlacement::Beside;
    // A disabled box keeps its tick: ticked under separate answers and then switched back to
    // answers beside the cards, it still reads as checked, yet the request must say no name line.
    request.choices.nameLine = NameLineBox->isEnabled() && NameLineBox->isChecked();
    return request;
}

EquationKind SetDialog::Kind() const {
    return kKindNames[static_cast<std::size_t>(std::max(0, KindBox->currentIndex()))].kind;
}

// Counts a kind once and keeps the result, which holds only while settings_ stays the same. The
// box must have a current row. The returned reference stays good as long as pools_ is not resized.
const KindPool& SetDialog::Pool() {
    std::optional<KindPool>& pool = pools_[static_cast<std::size_t>(KindBox->currentIndex())];
    if (!pool) pool = CountKind(settings_, Kind());
    return *pool;
}

// Also covers an accept() that doesn't come through the OK button, which is disabled for an empty
// pool. Returning without the base call leaves the dialog open for another choice.
void SetDialog::accept() {
    if (const std::optional<RowRule> empty = Pool().EmptyRule()) {
        if (tell_)
            tell_(windowTitle(), EmptyPoolMessage(*empty));
        else
            QMessageBox::warning(this, windowTitle(), EmptyPoolMessage(*empty));
        return;
    }
    QDialog::accept();
}

void SetDialog::UpdateCount() {
    const KindPool& pool = Pool();
    const std::optional<RowRule> empty = pool.EmptyRule();
    CountLabel->setText(SetCountLine(pool, SheetsEdit->value(), NoRepeatBox->isChecked()));
    OkButton->setEnabled(!empty);
    // The tooltip gives the reason for the disabled button; the empty string removes it once a
    // kind with equations is chosen.
    OkButton->setToolTip(empty ? EmptyPoolMessage(*empty) : QString());
}
