/*
 * Lets the user choose a class set: how many sheets, which kinds of equations, where the answers
 * go and how the cards look. The constructor fills the widgets from the remembered choices,
 * connects their signals and then runs the three Update methods once, so that the first showing
 * obeys the same rules as later changes. Those methods read the chosen kinds and enable, force or
 * explain other widgets. Request() turns the widgets into a request, while accept() checks the
 * choices, stores them for the next time and closes the dialog.
 */
#include "ui/set_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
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
#include "sheet/kind_name.h"
#include "sheet/set_count.h"
#include "ui/program_look.h"
#include "ui/set_dialog_memory.h"

using namespace Qt::StringLiterals;

namespace {

// The range is set before the value, because a spin box clamps a value to the range it has at that
// moment, and a new one ends at 99. A remembered value outside the range is pulled to its nearest
// end.
QSpinBox* MakeSpin(QWidget* parent, const char* name, int min, int max, int value) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QLatin1String(name));
    spin->setRange(min, max);
    spin->setValue(value);
    return spin;
}

}  // namespace

// pools_ starts with one empty slot for each entry of kKindNames; Pool() fills a slot when its
// kind is first needed.
SetDialog::SetDialog(const GeneratorSettings& settings, Language language, QWidget* parent)
    : QDialog(parent), settings_(settings), language_(language), pools_(kKindNames.size()) {
    setObjectName(u"SetDialog"_s);
    setWindowTitle(tr("Комплект"));
    setFont(MessageFont());  // the program's own dialogs speak in its font
    QSettings kept;
    const SetDialogChoices last = RecalledSetChoices(kept);

    SheetsEdit = MakeSpin(this, "SheetsEdit", 1, class_set_limits::kWindowSheetsMax, last.sheets);
    // CardCounter is one less than the number of the first card: 12 shows as 13 here, and
    // Request() turns 13 back into 12.
    FirstCardEdit = MakeSpin(this, "FirstCardEdit", settings_limits::kFirstCardMin,
                             settings_limits::kFirstCardMax,
                             std::clamp(settings.CardCounter + 1, settings_limits::kFirstCardMin,
                                        settings_limits::kFirstCardMax));
    SetNumberEdit =
        MakeSpin(this, "SetNumberEdit", 0, class_set_limits::kSetNumberMax, last.choices.setNumber);
    SetNumberEdit->setToolTip(
        tr("С другим номером другие листы; 0 — листы кнопки «Создать карточки»."));
    KindBox = new QComboBox(this);
    KindBox->setObjectName(u"KindBox"_s);
    // The entries follow kKindNames, with the mix after the last of them. So an index is a place
    // in that table, and an index equal to its size means a mix; Mixed() and Kind() rely on this.
    for (const KindNames& kind : kKindNames) KindBox->addItem(KindWindowName(kind.kind));
    KindBox->addItem(tr("смешанные"));
    // A remembered mix goes before the remembered single kind.
    KindBox->setCurrentIndex(
        last.choices.mix.empty()
            ? static_cast<int>(std::ranges::find(kKindNames, last.choices.kind, &KindNames::kind) -
                               kKindNames.begin())
            : static_cast<int>(kKindNames.size()));
    auto* mixBox = new QWidget(this);
    mixBox->setObjectName(u"MixBox"_s);
    // In columns of four, down then across: one column of every kind would
    // push «ОК» below a laptop's screen.
    auto* mixLayout = new QGridLayout(mixBox);
    mixLayout->setContentsMargins(0, 0, 0, 0);
    constexpr int kMixRows = 4;
    for (const KindNames& kind : kKindNames) {
        auto* box = new QCheckBox(KindWindowName(kind.kind), mixBox);
        box->setObjectName(u"MixBox_"_s + OptionName(kind.kind));
        box->setChecked(std::ranges::find(last.choices.mix, kind.kind) != last.choices.mix.end());
        // The index of this box, taken before it is added: the sixth box has k = 5 and lands in
        // row 1, column 1, counted from 0.
        const int k = static_cast<int>(MixBoxes.size());
        mixLayout->addWidget(box, k % kMixRows, k / kMixRows);
        // Same order as kKindNames, since Mix() turns the index of a box into its kind.
        MixBoxes.push_back(box);
    }
    mixBox->setToolTip(tr("Строки каждой карточки берут отмеченные виды по очереди."));
    ExamBox = new QComboBox(this);
    ExamBox->setObjectName(u"ExamBox"_s);
    // The order must match the values of ExamAnswer: the index is cast to and from that enum,
    // below and in Request().
    ExamBox->addItems({tr("нет, оба корня"), tr("больший из корней"), tr("меньший из корней"),
                       tr("сумма корней"), tr("произведение корней")});
    ExamBox->setCurrentIndex(static_cast<int>(last.choices.exam));
    NoRepeatBox = new QCheckBox(tr("Без повторов"), this);
    NoRepeatBox->setObjectName(u"NoRepeatBox"_s);
    NoRepeatBox->setChecked(last.choices.noRepeat);
    // The three buttons exclude one another because they share a parent.
    BesideButton = new QRadioButton(tr("рядом с карточками"), this);
    BesideButton->setObjectName(u"BesideButton"_s);
    SeparateButton = new QRadioButton(tr("отдельно, после листов"), this);
    SeparateButton->setObjectName(u"SeparateButton"_s);
    SolutionsButton = new QRadioButton(tr("отдельно, с решениями"), this);
    SolutionsButton->setObjectName(u"SolutionsButton"_s);
    (last.choices.answers == AnswerPlacement::Solutions  ? SolutionsButton
     : last.choices.answers == AnswerPlacement::Separate ? SeparateButton
                                                         : BesideButton)
        ->setChecked(true);
    NameLineBox = new QCheckBox(tr("Строка для фамилии"), this);
    NameLineBox->setObjectName(u"NameLineBox"_s);
    NameLineBox->setToolTip(
        tr("Строки «Фамилия, имя ____» и «Класс ____» на каждой карточке, на месте ответов; "
           "только когда ответы отдельно."));
    NameLineBox->setChecked(last.choices.nameLine);
    // Set by hand, as the connection that follows the buttons is made further down, after they
    // have their first state.
    NameLineBox->setEnabled(last.choices.answers != AnswerPlacement::Beside);
    AddLookChoices(last.choices.style);
    CountLabel = new QLabel(this);
    CountLabel->setObjectName(u"CountLabel"_s);
    CountLabel->setWordWrap(true);
    OkButton = new QPushButton(tr("ОК"), this);
    OkButton->setObjectName(u"OkButton"_s);
    OkButton->setDefault(true);
    CancelButton = new QPushButton(tr("Отмена"), this);
    CancelButton->setObjectName(u"CancelButton"_s);

    auto* answers = new QVBoxLayout;
    answers->addWidget(BesideButton);
    answers->addWidget(SeparateButton);
    answers->addWidget(SolutionsButton);
    auto* form = new QFormLayout;
    form->addRow(tr("Листов:"), SheetsEdit);
    form->addRow(tr("Первая карточка:"), FirstCardEdit);
    form->addRow(tr("Номер комплекта:"), SetNumberEdit);
    form->addRow(tr("Уравнения:"), KindBox);
    form->addRow(QString(), mixBox);
    form->addRow(QString(), NoRepeatBox);
    form->addRow(tr("Ответы:"), answers);
    form->addRow(tr("Ответ как в ОГЭ:"), ExamBox);
    form->addRow(QString(), NameLineBox);
    form->addRow(tr("Оформление:"), LookBox);
    form->addRow(tr("Заголовок:"), TitleEdit);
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

    // Connected after all the widgets are made: the Update methods read many of them through
    // Request(), and a signal during the set-up would reach widgets that do not exist yet.
    connect(OkButton, &QPushButton::clicked, this, &SetDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &SetDialog::reject);
    connect(SheetsEdit, &QSpinBox::valueChanged, this, &SetDialog::UpdateCount);
    connect(NoRepeatBox, &QCheckBox::toggled, this, &SetDialog::UpdateCount);
    connect(KindBox, &QComboBox::currentIndexChanged, this, &SetDialog::UpdateCount);
    connect(KindBox, &QComboBox::currentIndexChanged, this, &SetDialog::UpdateLook);
    connect(KindBox, &QComboBox::currentIndexChanged, mixBox,
            [this, mixBox] { mixBox->setVisible(Mixed()); });
    // The signal tells only of changes, so the first state is set here.
    mixBox->setVisible(Mixed());
    connect(KindBox, &QComboBox::currentIndexChanged, this, &SetDialog::UpdateExam);
    for (QCheckBox* box : MixBoxes) {
        connect(box, &QCheckBox::toggled, this, &SetDialog::UpdateCount);
        connect(box, &QCheckBox::toggled, this, &SetDialog::UpdateLook);
        connect(box, &QCheckBox::toggled, this, &SetDialog::UpdateExam);
    }
    // The line takes the place of the answers beside the card.
    connect(BesideButton, &QRadioButton::toggled, NameLineBox,
            [this](bool beside) { NameLineBox->setEnabled(!beside); });
    UpdateCount();
    UpdateLook();
    UpdateExam();
}

// Reads the widgets as they stand. The exam answer and the name line count only while their boxes
// are enabled, so a choice the user can no longer change has no effect. UpdateCount() and accept()
// take the kinds from here too, and so judge what the caller will get.
ClassSetRequest SetDialog::Request() const {
    ClassSetRequest request;
    request.settings = settings_;
    request.settings.CardCounter = FirstCardEdit->value() - 1;
    request.sheets = SheetsEdit->value();
    request.choices.setNumber = SetNumberEdit->value();
    request.choices.kind = Kind();
    request.choices.mix = Mix();
    if (ExamBox->isEnabled())
        request.choices.exam = static_cast<ExamAnswer>(ExamBox->currentIndex());
    request.choices.noRepeat = NoRepeatBox->isChecked();
    request.choices.answers = SolutionsButton->isChecked()  ? AnswerPlacement::Solutions
                              : SeparateButton->isChecked() ? AnswerPlacement::Separate
                                                            : AnswerPlacement::Beside;
    request.choices.nameLine = NameLineBox->isEnabled() && NameLineBox->isChecked();
    // A forced look also stands at index 1, although its box is disabled then, so it reaches the
    // request as well. In the other look the title, date and font size stay at their defaults.
    if (LookBox->currentIndex() == 1) {
        CardStyle& style = request.choices.style;
        style.look = CardLook::Textbook;
        // A title of blanks alone counts as none; another goes in as typed, outer spaces included.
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
    LookBox->addItems({tr("как в основном окне"), tr("как в учебнике")});
    LookBox->setCurrentIndex(last.look == CardLook::Textbook ? 1 : 0);
    TitleEdit = new QLineEdit(last.title, this);
    TitleEdit->setObjectName(u"TitleEdit"_s);
    TitleEdit->setMaxLength(static_cast<int>(card_style_limits::kMaxTitleLength));
    TitleEdit->setPlaceholderText(tr("например, Самостоятельная работа"));
    DateBox = new QCheckBox(tr("Сегодняшняя дата"), this);
    DateBox->setObjectName(u"DateBox"_s);
    // Only whether a date was kept matters here; the day itself is taken anew from Today().
    DateBox->setChecked(!last.date.isNull());
    LargeFontBox = new QCheckBox(tr("Крупный шрифт"), this);
    LargeFontBox->setObjectName(u"LargeFontBox"_s);
    LargeFontBox->setChecked(last.fontSize == CardFontSize::Large);
    // Index 1 is the textbook's look. The three widgets keep their contents while disabled, so
    // going to the other look and back loses nothing.
    const auto textbook = [this](int index) {
        for (QWidget* choice : std::initializer_list<QWidget*>{TitleEdit, DateBox, LargeFontBox})
            choice->setEnabled(index == 1);
    };
    textbook(LookBox->currentIndex());
    connect(LookBox, &QComboBox::currentIndexChanged, this, textbook);
}

// Forces the textbook's look while the chosen kinds need it, and gives the user's own choice back
// afterwards. With the box at 0, a forcing kind stores 0 in lookChosen_ and moves the box to 1; a
// return to an ordinary kind sets it to 0 again.
void SetDialog::UpdateLook() {
    const bool forced = NeedsTextbookLook(Kind(), Mix());
    LookBox->setToolTip(!forced ? QString()
                        : HasTasks(Kind(), Mix())
                            ? tr("Задания в предложениях ставятся только как в учебнике.")
                            : tr("Уравнения не в стандартном виде не помещаются в карточку "
                                 "основного окна: они печатаются как в учебнике."));
    // The disabled box itself records that the look is already forced. Without this return, going
    // from one forcing kind to another would store the forced 1 over the user's 0.
    if (forced == !LookBox->isEnabled()) return;
    if (forced) {
        lookChosen_ = LookBox->currentIndex();
        LookBox->setCurrentIndex(1);
    } else {
        LookBox->setCurrentIndex(lookChosen_);
    }
    LookBox->setEnabled(!forced);
}

// Disables the one-number answer when a chosen kind rules it out, and names that kind in the
// tooltip. The kind found may also be one of tasks, which gets its own wording. The index is left
// alone, so the user's choice is there again once the kind is gone.
void SetDialog::UpdateExam() {
    const std::optional<EquationKind> rootless =
        NotExamAnswerable(KindsOf({.kind = Kind(), .mix = Mix()}));
    ExamBox->setEnabled(!rootless);
    ExamBox->setToolTip(!rootless ? tr("Одно число в ответ, как в ОГЭ: больший или меньший "
                                       "корень, их сумма или произведение.")
                        : AsksTasks(*rootless)
                            ? tr("Не для заданий «%1»: у них свои ответы, ответить одним числом "
                                 "нельзя.")
                                  .arg(KindWindowName(*rootless))
                            : tr("Не для уравнений «%1»: среди них бывают уравнения без корней, "
                                 "ответить одним числом нельзя.")
                                  .arg(KindWindowName(*rootless)));
}

// The look the user chose, as against the one in force: while the box is disabled its index is the
// forced 1, so lookChosen_ answers instead.
bool SetDialog::TextbookChosen() const {
    return (LookBox->isEnabled() ? LookBox->currentIndex() : lookChosen_) == 1;
}

bool SetDialog::Mixed() const {
    return KindBox->currentIndex() == static_cast<int>(kKindNames.size());
}

// Empty unless the mix is chosen, even if hidden boxes are ticked. The kinds come in the order of
// the table, not in that of the ticking.
std::vector<EquationKind> SetDialog::Mix() const {
    std::vector<EquationKind> mix;
    if (!Mixed()) return mix;
    for (std::size_t k = 0; k < MixBoxes.size(); ++k)
        if (MixBoxes[k]->isChecked()) mix.push_back(kKindNames[k].kind);
    return mix;
}

// For a mix this is the first ticked kind, or All when none is ticked; callers that need the whole
// choice take Mix() along with it.
EquationKind SetDialog::Kind() const {
    if (Mixed()) {
        const std::vector<EquationKind> mix = Mix();
        return mix.empty() ? EquationKind::All : mix.front();
    }
    // A combo box with nothing selected gives -1, which is raised to 0, the first kind.
    return kKindNames[static_cast<std::size_t>(std::max(0, KindBox->currentIndex()))].kind;
}

// Returns the text to show, or an empty string when there is nothing to object to. For a mix, no
// tick, one tick or more than kMaxMixedKinds ticks is a fault; a single kind passes without a look
// at the boxes.
QString SetDialog::MixFault() const {
    if (!Mixed()) return {};
    const std::size_t ticked = Mix().size();
    if (ticked >= 2 && ticked <= kMaxMixedKinds) return {};
    return tr("Отметьте от двух до %1 видов: строки карточки берут их по очереди.")
        .arg(kMaxMixedKinds);
}

// Counts a kind at its first use and keeps the result. The count is made from the settings and the
// kind alone, so a change of the sheets or of the no-repeat tick reuses it. The kind must be in
// kKindNames, otherwise the index would lie one past the end of pools_.
const KindPool& SetDialog::Pool(EquationKind kind) {
    const auto at = static_cast<std::size_t>(std::ranges::find(kKindNames, kind, &KindNames::kind) -
                                             kKindNames.begin());
    // A reference, so that the new count is stored in the slot itself.
    std::optional<KindPool>& pool = pools_[at];
    if (!pool) pool = CountKind(settings_, kind);
    return *pool;
}

// Checks the mix, then the pools, then the title. The first fault is told and the dialog stays
// open with nothing stored; the choices are kept and the dialog closes only after all three pass.
void SetDialog::accept() {
    // A messenger, where one is set, takes the place of the modal box.
    const auto tell = [this](const QString& text) {
        if (tell_)
            tell_(windowTitle(), text);
        else
            QMessageBox::warning(this, windowTitle(), text);
    };
    if (const QString fault = MixFault(); !fault.isEmpty()) return tell(fault);
    for (const EquationKind kind : KindsOf(Request().choices))
        if (const std::optional<RowRule> empty = Pool(kind).EmptyRule())
            return tell(EmptyPoolMessage(language_, settings_, *empty));
    const QString title = TitleEdit->text();
    // The box's index is asked here, not TextbookChosen(), because a forced look prints the title
    // too. In the other look the title is not part of the request and goes unchecked.
    if (LookBox->currentIndex() == 1 && !title.trimmed().isEmpty())
        if (const std::optional<QString> fault = TitleFault(title))
            return tell(tr("Такой заголовок не напечатать: %1.").arg(*fault));
    SetDialogChoices made{SheetsEdit->value(), Request().choices};
    // Request() drops the tick while the answers stand beside the cards; the box is read directly,
    // so that the next dialog still shows it.
    made.choices.nameLine = NameLineBox->isChecked();
    // The textbook's choices as set, also while the look is the window's.
    CardStyle& style = made.choices.style;
    // The user's own look is kept, so a look forced by the kinds is not remembered as a choice.
    style.look = TextbookChosen() ? CardLook::Textbook : CardLook::Classic;
    style.title = title.trimmed().isEmpty() ? QString() : title;
    style.date = DateBox->isChecked() ? Today() : QDate();
    style.fontSize = LargeFontBox->isChecked() ? CardFontSize::Large : CardFontSize::Normal;
    QSettings kept;
    KeepSetChoices(kept, made);
    QDialog::accept();
}

// Runs after a change of the sheets, the kinds or the no-repeat tick. A faulty mix ends it before
// a pool is counted, with the reason both in the label and on the disabled button.
void SetDialog::UpdateCount() {
    if (const QString fault = MixFault(); !fault.isEmpty()) {
        CountLabel->setText(fault);
        OkButton->setEnabled(false);
        OkButton->setToolTip(fault);
        return;
    }
    std::vector<KindPool> pools;
    std::optional<RowRule> empty;
    for (const EquationKind kind : KindsOf(Request().choices)) {
        pools.push_back(Pool(kind));
        // The first rule found is kept while the remaining pools are still gathered for the count
        // line. accept() goes through the same kinds and stops at the first such rule, so both
        // name the same reason.
        if (!empty) empty = pools.back().EmptyRule();
    }
    CountLabel->setText(
        SetCountLine(language_, pools, SheetsEdit->value(), NoRepeatBox->isChecked()));
    // This also undoes an earlier fault: with no empty pool the button works again and its tooltip
    // is cleared.
    OkButton->setEnabled(!empty);
    OkButton->setToolTip(empty ? EmptyPoolMessage(language_, settings_, *empty) : QString());
}
