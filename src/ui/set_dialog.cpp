#include "ui/set_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

#include "generator/no_repeat.h"
#include "os/today.h"
#include "sheet/card_title.h"
#include "sheet/fill.h"
#include "sheet/russian_count.h"
#include "ui/program_look.h"
#include "ui/set_dialog_memory.h"

using namespace Qt::StringLiterals;

namespace {

QSpinBox* MakeSpin(QWidget* parent, const char* name, int min, int max, int value) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QLatin1String(name));
    spin->setRange(min, max);
    spin->setValue(value);
    return spin;
}

}  // namespace

namespace {

// Each target of kind Roots, as the count line names it.
constexpr const char16_t* kTargetNames[] = {u"два корня", u"один корень", u"нет корней"};

QString KindName(EquationKind kind) {
    return QString::fromUtf8(NamesOf(kind).window);
}

}  // namespace

QString SetCountText(const KindPool& pool, int sheets, bool noRepeat) {
    if (pool.kind == EquationKind::All)
        return SetCountText(pool.admitted[0].equations, sheets, noRepeat);
    if (pool.kind != EquationKind::Roots)
        return u"«%1»: "_s.arg(KindName(pool.kind)) +
               SetCountText(pool.admitted[0].equations, sheets, noRepeat);
    // Each target takes about a third of the rows, and keeps its own list.
    const std::int64_t share = (std::int64_t{sheets} * kRowsOnSheet + 2) / 3;
    QStringList counts;
    QStringList repeat;
    for (std::size_t t = 0; t < pool.admitted.size(); ++t) {
        const std::int64_t forms = pool.admitted[t].equations;
        const QString name = QString::fromUtf16(kTargetNames[t]);
        counts << u"%1 — %2"_s.arg(
            name, CountWithNoun(forms, u"разное уравнение"_s, u"разных уравнения"_s,
                                u"разных уравнений"_s));
        if (forms < share) repeat << name;
    }
    QString text = u"«%1»: "_s.arg(KindName(pool.kind)) + counts.join(u", "_s) + u"; "_s;
    if (!noRepeat) return text + u"повторы возможны, и на одном листе тоже."_s;
    if (repeat.isEmpty()) return text + u"в этом комплекте ни одно не повторится."_s;
    return text +
           u"без повторов хватит не всем строкам: повторятся «%1»."_s.arg(repeat.join(u"», «"_s));
}

QString SetCountText(std::int64_t forms, int sheets, bool noRepeat) {
    if (forms == 0) return u"При этих диапазонах нет ни одного уравнения."_s;
    const QString equations =
        CountWithNoun(forms, u"разное уравнение"_s, u"разных уравнения"_s, u"разных уравнений"_s);
    if (!noRepeat) return equations + u"; повторы возможны, и на одном листе тоже."_s;
    if (forms < kRowsOnSheet)
        return equations +
               u": меньше, чем строк на листе, уравнения повторятся и на одном листе."_s;
    const std::int64_t enough = forms / kRowsOnSheet;
    const QString lasts = equations + u": без повторов хватит на "_s +
                          CountWithNoun(enough, u"лист"_s, u"листа"_s, u"листов"_s);
    if (enough >= sheets) return lasts + u", в этом комплекте ни одно не повторится."_s;
    return lasts + u", дальше уравнения повторятся, но не на одном листе."_s;
}

SetDialog::SetDialog(const GeneratorSettings& settings, QWidget* parent)
    : QDialog(parent), settings_(settings), pools_(kKindNames.size()) {
    setObjectName(u"SetDialog"_s);
    setWindowTitle(u"Комплект"_s);
    setFont(MessageFont());  // the program's own dialogs speak in its font
    QSettings kept;
    const SetDialogChoices last = RecalledSetChoices(kept);

    SheetsEdit = MakeSpin(this, "SheetsEdit", 1, class_set_limits::kWindowSheetsMax, last.sheets);
    FirstCardEdit = MakeSpin(this, "FirstCardEdit", settings_limits::kFirstCardMin,
                             settings_limits::kFirstCardMax,
                             std::clamp(settings.CardCounter + 1, settings_limits::kFirstCardMin,
                                        settings_limits::kFirstCardMax));
    SetNumberEdit =
        MakeSpin(this, "SetNumberEdit", 0, class_set_limits::kSetNumberMax, last.choices.setNumber);
    SetNumberEdit->setToolTip(
        u"С другим номером другие листы; 0 — листы кнопки «Создать карточки»."_s);
    KindBox = new QComboBox(this);
    KindBox->setObjectName(u"KindBox"_s);
    for (const KindNames& kind : kKindNames) KindBox->addItem(QString::fromUtf8(kind.window));
    KindBox->setCurrentIndex(static_cast<int>(
        std::ranges::find(kKindNames, last.choices.kind, &KindNames::kind) - kKindNames.begin()));
    NoRepeatBox = new QCheckBox(u"Без повторов"_s, this);
    NoRepeatBox->setObjectName(u"NoRepeatBox"_s);
    NoRepeatBox->setChecked(last.choices.noRepeat);
    BesideButton = new QRadioButton(u"рядом с карточками"_s, this);
    BesideButton->setObjectName(u"BesideButton"_s);
    SeparateButton = new QRadioButton(u"отдельно, после листов"_s, this);
    SeparateButton->setObjectName(u"SeparateButton"_s);
    SolutionsButton = new QRadioButton(u"отдельно, с решениями"_s, this);
    SolutionsButton->setObjectName(u"SolutionsButton"_s);
    (last.choices.answers == AnswerPlacement::Solutions  ? SolutionsButton
     : last.choices.answers == AnswerPlacement::Separate ? SeparateButton
                                                         : BesideButton)
        ->setChecked(true);
    NameLineBox = new QCheckBox(u"Строка для фамилии"_s, this);
    NameLineBox->setObjectName(u"NameLineBox"_s);
    NameLineBox->setToolTip(
        u"Строки «Фамилия, имя ____» и «Класс ____» на каждой карточке, на месте ответов; "
        "только когда ответы отдельно."_s);
    NameLineBox->setChecked(last.choices.nameLine);
    NameLineBox->setEnabled(last.choices.answers != AnswerPlacement::Beside);
    AddLookChoices(last.choices.style);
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
    form->addRow(u"Оформление:"_s, LookBox);
    form->addRow(u"Заголовок:"_s, TitleEdit);
    form->addRow(QString(), DateBox);
    form->addRow(QString(), LargeFontBox);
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
    connect(SheetsEdit, &QSpinBox::valueChanged, this, &SetDialog::UpdateCount);
    connect(NoRepeatBox, &QCheckBox::toggled, this, &SetDialog::UpdateCount);
    connect(KindBox, &QComboBox::currentIndexChanged, this, &SetDialog::UpdateCount);
    // The line takes the place of the answers beside the card.
    connect(BesideButton, &QRadioButton::toggled, NameLineBox,
            [this](bool beside) { NameLineBox->setEnabled(!beside); });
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
    request.choices.nameLine = NameLineBox->isEnabled() && NameLineBox->isChecked();
    if (LookBox->currentIndex() == 1) {
        CardStyle& style = request.choices.style;
        style.look = CardLook::Textbook;
        if (!TitleEdit->text().trimmed().isEmpty()) style.title = TitleEdit->text();
        if (DateBox->isChecked()) style.date = Today();
        if (LargeFontBox->isChecked()) style.fontSize = CardFontSize::Large;
    }
    return request;
}

// The look of the cards, and what only the textbook's look carries.
void SetDialog::AddLookChoices(const CardStyle& last) {
    LookBox = new QComboBox(this);
    LookBox->setObjectName(u"LookBox"_s);
    LookBox->addItems({u"как в основном окне"_s, u"как в учебнике"_s});
    LookBox->setCurrentIndex(last.look == CardLook::Textbook ? 1 : 0);
    TitleEdit = new QLineEdit(last.title, this);
    TitleEdit->setObjectName(u"TitleEdit"_s);
    TitleEdit->setMaxLength(static_cast<int>(card_style_limits::kMaxTitleLength));
    TitleEdit->setPlaceholderText(u"например, Самостоятельная работа"_s);
    DateBox = new QCheckBox(u"Сегодняшняя дата"_s, this);
    DateBox->setObjectName(u"DateBox"_s);
    DateBox->setChecked(!last.date.isNull());
    LargeFontBox = new QCheckBox(u"Крупный шрифт"_s, this);
    LargeFontBox->setObjectName(u"LargeFontBox"_s);
    LargeFontBox->setChecked(last.fontSize == CardFontSize::Large);
    const auto textbook = [this](int index) {
        for (QWidget* choice : std::initializer_list<QWidget*>{TitleEdit, DateBox, LargeFontBox})
            choice->setEnabled(index == 1);
    };
    textbook(LookBox->currentIndex());
    connect(LookBox, &QComboBox::currentIndexChanged, this, textbook);
}

EquationKind SetDialog::Kind() const {
    return kKindNames[static_cast<std::size_t>(std::max(0, KindBox->currentIndex()))].kind;
}

const KindPool& SetDialog::Pool() {
    std::optional<KindPool>& pool = pools_[static_cast<std::size_t>(KindBox->currentIndex())];
    if (!pool) pool = CountKind(settings_, Kind());
    return *pool;
}

void SetDialog::accept() {
    if (const std::optional<RowRule> empty = Pool().EmptyRule()) {
        if (tell_)
            tell_(windowTitle(), EmptyPoolMessage(*empty));
        else
            QMessageBox::warning(this, windowTitle(), EmptyPoolMessage(*empty));
        return;
    }
    const QString title = TitleEdit->text();
    if (LookBox->currentIndex() == 1 && !title.trimmed().isEmpty())
        if (const std::optional<QString> fault = TitleFault(title)) {
            const QString text = u"Такой заголовок не напечатать: %1."_s.arg(*fault);
            if (tell_)
                tell_(windowTitle(), text);
            else
                QMessageBox::warning(this, windowTitle(), text);
            return;
        }
    SetDialogChoices made{SheetsEdit->value(), Request().choices};
    made.choices.nameLine = NameLineBox->isChecked();
    // The textbook's choices as set, also while the look is the window's.
    CardStyle& style = made.choices.style;
    style.title = title.trimmed().isEmpty() ? QString() : title;
    style.date = DateBox->isChecked() ? Today() : QDate();
    style.fontSize = LargeFontBox->isChecked() ? CardFontSize::Large : CardFontSize::Normal;
    QSettings kept;
    KeepSetChoices(kept, made);
    QDialog::accept();
}

void SetDialog::UpdateCount() {
    const KindPool& pool = Pool();
    const std::optional<RowRule> empty = pool.EmptyRule();
    CountLabel->setText(empty && pool.kind == EquationKind::All
                            ? SetCountText(0, SheetsEdit->value(), NoRepeatBox->isChecked())
                        : empty
                            ? EmptyPoolMessage(*empty).section(u". "_s, 0, 0) + u'.'
                            : SetCountText(pool, SheetsEdit->value(), NoRepeatBox->isChecked()));
    OkButton->setEnabled(!empty);
    OkButton->setToolTip(empty ? EmptyPoolMessage(*empty) : QString());
}
