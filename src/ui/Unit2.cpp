#include "ui/Unit2.h"

#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <array>
#include <cstdint>

#include "generator/pool.h"
#include "session/session.h"
#include "ui/enter_presses.h"
#include "ui/program_look.h"
#include "ui/spin_edit.h"

namespace {

using namespace settings_limits;

// Which bar holds which bound, and which label shows its position.
struct BarBinding {
    QScrollBar* TForm2::*bar;
    QLabel* TForm2::*label;
    std::int32_t GeneratorSettings::*bound;
};
constexpr std::array<BarBinding, 6> kBars{{
    {&TForm2::ScrollBar1, &TForm2::Label4, &GeneratorSettings::AMin},
    {&TForm2::ScrollBar2, &TForm2::Label5, &GeneratorSettings::BMin},
    {&TForm2::ScrollBar3, &TForm2::Label6, &GeneratorSettings::CMin},
    {&TForm2::ScrollBar4, &TForm2::Label7, &GeneratorSettings::AMax},
    {&TForm2::ScrollBar5, &TForm2::Label8, &GeneratorSettings::BMax},
    {&TForm2::ScrollBar6, &TForm2::Label9, &GeneratorSettings::CMax},
}};

// A label sized to its text, as the form's auto-sized labels are.
QLabel* MakeLabel(QWidget* parent, const char* name, int x, int y, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->move(x, y);
    label->adjustSize();
    return label;
}

// One step for arrows, trough clicks and keys alike (the keys are mapped in
// TForm2::eventFilter).
QScrollBar* MakeScrollBar(QWidget* parent, const char* name, int x, int y, int minimum,
                          int maximum) {
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(QLatin1String(name));
    bar->setGeometry(x, y, 225, 25);
    bar->setRange(minimum, maximum);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setFocusPolicy(Qt::StrongFocus);  // scroll bars take no focus by default
    bar->installEventFilter(parent);
    return bar;
}

// No button is the default: Enter presses only the button that has the focus.
QPushButton* MakeButton(QWidget* parent, const char* name, int x, int y, int width,
                        const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(x, y, width, 41);
    button->setAutoDefault(false);
    button->setDefault(false);
    PressOnEnter(button);
    return button;
}

}  // namespace

TForm2::TForm2(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Настройки"));
    // 791 x 381 outside with a sizeable frame and a caption leaves 783 x 350
    // inside; move() places the frame, resize() the inside.
    move(161, 171);
    resize(783, 350);

    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setAutoFillBackground(true);

    setFont(ProgramFont(Face::Sans, 19));

    // Created in tab order, so the chain starts right even before setTabOrder.
    ScrollBar1 = MakeScrollBar(this, "ScrollBar1", 160, 56, kLowerMin, kLowerMax);
    ScrollBar2 = MakeScrollBar(this, "ScrollBar2", 160, 96, kLowerMin, kLowerMax);
    ScrollBar3 = MakeScrollBar(this, "ScrollBar3", 160, 136, kLowerMin, kLowerMax);
    Button1 = MakeButton(this, "Button1", 128, 296, 217, tr("Принять"));
    ScrollBar4 = MakeScrollBar(this, "ScrollBar4", 440, 56, kUpperMin, kUpperMax);
    ScrollBar5 = MakeScrollBar(this, "ScrollBar5", 440, 96, kUpperMin, kUpperMax);
    ScrollBar6 = MakeScrollBar(this, "ScrollBar6", 440, 136, kUpperMin, kUpperMax);
    Button2 = MakeButton(this, "Button2", 584, 296, 193, tr("Отмена"));
    SpinEdit1 = new SpinEdit(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setGeometry(240, 240, 73, 34);
    SpinEdit1->setRange(kFirstCardMin, kFirstCardMax);
    SpinEdit1->setValue(GeneratorSettings::kDefaultFirstCard);
    Button3 = MakeButton(this, "Button3", 352, 296, 225, tr("По умолчанию"));

    QWidget::setTabOrder(ScrollBar1, ScrollBar2);
    QWidget::setTabOrder(ScrollBar2, ScrollBar3);
    QWidget::setTabOrder(ScrollBar3, Button1);
    QWidget::setTabOrder(Button1, ScrollBar4);
    QWidget::setTabOrder(ScrollBar4, ScrollBar5);
    QWidget::setTabOrder(ScrollBar5, ScrollBar6);
    QWidget::setTabOrder(ScrollBar6, Button2);
    QWidget::setTabOrder(Button2, SpinEdit1->lineEdit());
    QWidget::setTabOrder(SpinEdit1->lineEdit(), Button3);

    Label10 = MakeLabel(this, "Label10", 160, 16, tr("Минимальное значение"));
    Label11 = MakeLabel(this, "Label11", 440, 16, tr("Максимальное значение"));
    Label1 = MakeLabel(this, "Label1", 8, 56, tr("Коэфициент А"));
    Label2 = MakeLabel(this, "Label2", 8, 96, tr("Коэфициент В"));
    Label3 = MakeLabel(this, "Label3", 8, 136, tr("Коэфициент С"));
    Label4 = MakeLabel(this, "Label4", 400, 56, QStringLiteral("0"));
    Label5 = MakeLabel(this, "Label5", 400, 96, QStringLiteral("0"));
    Label6 = MakeLabel(this, "Label6", 400, 136, QStringLiteral("0"));
    Label7 = MakeLabel(this, "Label7", 680, 56, QStringLiteral("0"));
    Label8 = MakeLabel(this, "Label8", 680, 96, QStringLiteral("0"));
    Label9 = MakeLabel(this, "Label9", 680, 144, QStringLiteral("0"));
    Label12 = MakeLabel(this, "Label12", 152, 176, QStringLiteral("-30"));
    Label13 = MakeLabel(this, "Label13", 376, 176, QStringLiteral("0"));
    Label14 = MakeLabel(this, "Label14", 440, 176, QStringLiteral("0"));
    Label15 = MakeLabel(this, "Label15", 648, 176, QStringLiteral("30"));
    Label16 = MakeLabel(this, "Label16", 8, 240, tr("Номер первой карточки "));
    // In the free space right of the first-card field, clear of every control.
    PoolLabel = MakeLabel(this, "PoolLabel", 336, 248, QString());

    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm2::ScrollBar1Change);
    connect(ScrollBar2, &QScrollBar::valueChanged, this, &TForm2::ScrollBar2Change);
    connect(ScrollBar3, &QScrollBar::valueChanged, this, &TForm2::ScrollBar3Change);
    connect(ScrollBar4, &QScrollBar::valueChanged, this, &TForm2::ScrollBar4Change);
    connect(ScrollBar5, &QScrollBar::valueChanged, this, &TForm2::ScrollBar5Change);
    connect(ScrollBar6, &QScrollBar::valueChanged, this, &TForm2::ScrollBar6Change);
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm2::Button3Click);

    FormCreate();
    ScrollBar1->setFocus();
}

// QScrollBar's inverted controls turn Left and Right round on a horizontal bar.
// Here Left, Up and PgUp step down, Right, Down and PgDn step up, Home and End
// go to the ends.
bool TForm2::eventFilter(QObject* watched, QEvent* event) {
    auto* bar = qobject_cast<QScrollBar*>(watched);
    if (bar == nullptr || event->type() != QEvent::KeyPress) {
        return QDialog::eventFilter(watched, event);
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return QDialog::eventFilter(watched, event);
    }
    switch (key.key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_PageUp:
            bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
            return true;
        case Qt::Key_Right:
        case Qt::Key_Down:
        case Qt::Key_PageDown:
            bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            return true;
        case Qt::Key_Home:
            bar->triggerAction(QAbstractSlider::SliderToMinimum);
            return true;
        case Qt::Key_End:
            bar->triggerAction(QAbstractSlider::SliderToMaximum);
            return true;
        default:
            return QDialog::eventFilter(watched, event);
    }
}

void TForm2::FormCreate() {
    ShowBounds(GeneratorSettings{});
}

GeneratorSettings TForm2::BoundsOnBars() const {
    GeneratorSettings bounds;
    for (const BarBinding& b : kBars) bounds.*b.bound = (this->*b.bar)->value();
    return bounds;
}

void TForm2::ShowBounds(const GeneratorSettings& bounds) {
    for (std::size_t i = 0; i < kBars.size(); ++i) {
        QScrollBar* bar = this->*kBars[i].bar;
        const int value = bounds.*kBars[i].bound;
        // A move shows itself; a bar already in place moves nothing.
        if (bar->value() == value)
            ShowPosition(i);
        else
            bar->setValue(value);
    }
}

void TForm2::ShowPosition(std::size_t bar) {
    QLabel* label = this->*kBars[bar].label;
    label->setText(QString::number((this->*kBars[bar].bar)->value()));
    label->adjustSize();
    UpdatePool();
}

void TForm2::ScrollBar1Change() {
    ShowPosition(0);
}
void TForm2::ScrollBar2Change() {
    ShowPosition(1);
}
void TForm2::ScrollBar3Change() {
    ShowPosition(2);
}
void TForm2::ScrollBar4Change() {
    ShowPosition(3);
}
void TForm2::ScrollBar5Change() {
    ShowPosition(4);
}
void TForm2::ScrollBar6Change() {
    ShowPosition(5);
}

void TForm2::UpdatePool() {
    const std::int64_t count = CountAcceptable(BoundsOnBars());

    // Red warns that "Создать карточки" could never fill a sheet with these
    // ranges, and "Принять" does not take them.
    QPalette look = palette();
    if (count == 0) {
        PoolLabel->setText(tr("Нет уравнений для этих диапазонов"));
        look.setColor(QPalette::WindowText, Qt::red);
    } else {
        PoolLabel->setText(tr("Подходящих уравнений: %1").arg(count));
    }
    PoolLabel->setPalette(look);
    PoolLabel->adjustSize();
    Button1->setEnabled(count > 0);
    Button1->setToolTip(count > 0 ? QString()
                                  : tr("При этих диапазонах нет ни одного "
                                       "подходящего уравнения. Расширьте диапазоны "
                                       "или нажмите «По умолчанию»."));
}

void TForm2::Button1Click() {
    // A click always takes the focus from the field, which clamps it; a call by
    // program does not, so the counter is kept in range here as well.
    const int firstCard = std::clamp(SpinEdit1->value(), kFirstCardMin, kFirstCardMax);
    GeneratorSettings settings = BoundsOnBars();
    settings.CardCounter = firstCard - 1;
    session_.AcceptSettings(settings);
    accept();
}

void TForm2::Button2Click() {
    reject();
}

void TForm2::Button3Click() {
    session_.ResetSettings();
    ShowBounds(session_.Settings());
    SpinEdit1->setValue(GeneratorSettings::kDefaultFirstCard);
    accept();
}
