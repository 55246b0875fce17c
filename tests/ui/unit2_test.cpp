// The settings dialog: its controls, its three buttons, its close box and the
// first-card field.

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <array>
#include <functional>
#include <memory>

#include "common/modal.h"
#include "common/windows.h"
#include "generator/pool.h"
#include "generator/settings.h"
#include "session/session.h"
#include "ui/Unit2.h"
#include "ui/program_language.h"
#include "ui/program_look.h"
#include "ui/spin_edit.h"

using namespace Qt::StringLiterals;

namespace {

using Bound = std::int32_t GeneratorSettings::*;

// ScrollBar1 ... ScrollBar6 and what "Принять" writes from each.
constexpr std::array<Bound, 6> kBoundOfBar = {
    &GeneratorSettings::AMin, &GeneratorSettings::BMin, &GeneratorSettings::CMin,
    &GeneratorSettings::AMax, &GeneratorSettings::BMax, &GeneratorSettings::CMax,
};

// Must match the pool line's text to the letter: poolLine compares it as a whole, and
// poolLineFitsInFreeSpace uses it to tell the empty state from a count.
const QString kNoEquation = QStringLiteral("Нет уравнений для этих диапазонов");

// Finds the bar by object name, so renaming a control breaks the lookup without a compile error.
// The number must be 1 to 6: findChild gives null for an unknown name, and nearly all callers use
// the result unchecked.
QScrollBar* Bar(TForm2& form, int number) {
    return form.findChild<QScrollBar*>(QStringLiteral("ScrollBar%1").arg(number));
}

// The value labels are numbered three above their bars: bar 1 gives Label4 and bar 6 gives Label9.
QLabel* ValueLabel(TForm2& form, int barNumber) {
    return form.findChild<QLabel*>(QStringLiteral("Label%1").arg(barNumber + 3));
}

// Presses the key on whatever holds the focus, as the keyboard does.
void PressOnFocus(Qt::Key key) {
    // There is no focus widget while no window of the program is active, so this works only with
    // the dialog open. A failing check leaves this helper alone; the test that called it goes on.
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus != nullptr);
    QTest::keyClick(focus, key);
}

// Each bar moved on its own, to its ends and between: the label beside it
// follows (ScrollBar1 -> Label4 ... ScrollBar6 -> Label9), and "Принять"
// writes the position to the bar's bound (kBoundOfBar).
void AddBarPositionRows() {
    // Shared by the label test and the acceptance test, so both go through the same positions.
    // Both fetch the columns by these names, "bar" and "position".
    QTest::addColumn<int>("bar");
    QTest::addColumn<int>("position");
    // Each position must lie in its bar's range, -30 to 0 for bars 1 to 3 and 0 to 30 for bars 4
    // to 6. QScrollBar would clamp any other value, and the comparison with the row's number would
    // then fail.
    const std::pair<int, int> rows[] = {{1, -30}, {2, -7}, {2, -4}, {3, 0}, {4, 0},
                                        {4, 1},   {5, 17}, {5, 23}, {6, 30}};
    for (const auto& [bar, position] : rows)
        QTest::addRow("ScrollBar%d at %d", bar, position) << bar << position;
}

// The point in the middle of one part of a scroll bar (arrow or trough).
QPoint PartOf(QScrollBar* bar, QStyle::SubControl part) {
    // The parts are worked out from the bar's present state, so the trough points shift as the
    // thumb moves. The result is in the bar's own coordinates, which is what QTest::mouseClick
    // expects.
    const QStyleOptionSlider option = ScrollBarOption(bar);
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar).center();
}

}  // namespace

// Qt Test runs the private slots as tests in the order they are declared. A slot whose name ends
// in _data only fills the table for the test of the same name, which then runs once per row.
class Unit2Test : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    // Runs before every test and again before every data row, so no row sees controls or settings
    // left by another.
    void init();
    void cleanup();

    // Looks
    void window();
    void controlsInPlace_data();
    void controlsInPlace();
    void noButtonIsDefault();
    void focusAndThumbCanBeSeen();

    // Opening
    void firstOpeningShowsDefaults();
    void tabOrder();

    // Scroll bars
    void scrollBarRanges_data();
    void scrollBarRanges();
    void scrollBarKeys_data();
    void scrollBarKeys();
    void scrollBarClicks_data();
    void scrollBarClicks();
    void valueLabelsFollow_data();
    void valueLabelsFollow();

    // Buttons and close box
    void acceptWritesEachBound_data();
    void acceptWritesEachBound();
    void acceptScrollBar4At25WidensA();
    void acceptTakesFirstCard_data();
    void acceptTakesFirstCard();
    void cancelKeepsMovesNotSettings_data();
    void cancelKeepsMovesNotSettings();
    void defaultsRestoreAndClose();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void acceptRefusedOnAnEmptyPool();

    // The equation count
    void poolLine_data();
    void poolLine();
    void poolLineFitsInFreeSpace();

    // The first-card field in the dialog
    void fieldClampsOnLeaving_data();
    void fieldClampsOnLeaving();

  private:
    // What the session holds: the settings in effect.
    const GeneratorSettings& Settings() const { return session_->Settings(); }
    // Puts settings in effect as an earlier acceptance would have.
    void Put(const std::function<void(GeneratorSettings&)>& change) {
        // Starts from a copy of the settings in effect, so the callback names only the fields it
        // wants changed and the rest keep their values. The whole set is then handed back to the
        // session at once.
        GeneratorSettings settings = Settings();
        change(settings);
        session_->AcceptSettings(settings);
    }

    // Declared before form_ because the form is built on this session. Members are destroyed in
    // reverse order, so the form goes first here as well as in cleanup().
    std::unique_ptr<Session> session_;
    std::unique_ptr<TForm2> form_;
};

void Unit2Test::initTestCase() {
    // Must come before any form is built: the expected texts are Russian literals, and window()
    // compares the form's colour with the application palette.
    ApplyProgramLook(Language::Russian);
}

void Unit2Test::init() {
    // With a new session and form the bars stand at -10 and 10 and the first card at 1. Many rows
    // count from there, such as Right giving -9.
    session_ = std::make_unique<Session>(",");
    form_ = std::make_unique<TForm2>(*session_);
}

void Unit2Test::cleanup() {
    // The form goes before the session it was built with, the reverse of init().
    form_.reset();
    session_.reset();
}

void Unit2Test::window() {
    TForm2& form = *form_;
    QCOMPARE(form.objectName(), QStringLiteral("Form2"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Настройки"));
    // The form is not shown in this test, so position and size are the ones it was constructed
    // with, before a window manager can move or resize it.
    QCOMPARE(form.pos(), QPoint(161, 171));
    QCOMPARE(form.size(), QSize(783, 350));
    QCOMPARE(form.palette().color(QPalette::Window),
             QApplication::palette().color(QPalette::Button));
    QVERIFY(form.autoFillBackground());
    // QFontInfo reports the face really used, while font() gives only the one asked for. The check
    // therefore fails on a machine where this font is not installed.
    QCOMPARE(QFontInfo(form.font()).family(), QStringLiteral("Liberation Sans"));  // MS Sans Serif
    QCOMPARE(form.font().pixelSize(), 19);
    QVERIFY(form.minimumSize() != form.maximumSize());  // sizeable
}

void Unit2Test::controlsInPlace_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");  // an empty size: sized to its text
    QTest::addColumn<QString>("text");

    // The 0 by 0 size is a marker: it sends controlsInPlace() to the branch that compares the
    // label with its own size hint, since the width of a text depends on the font.
    const auto label = [](const char* name, int x, int y, const QString& text) {
        QTest::newRow(name) << QString::fromLatin1(name) << QRect(x, y, 0, 0) << text;
    };
    label("Label10", 160, 16, QStringLiteral("Минимальное значение"));
    label("Label11", 440, 16, QStringLiteral("Максимальное значение"));
    label("Label1", 8, 56, QStringLiteral("Коэфициент А"));
    label("Label2", 8, 96, QStringLiteral("Коэфициент В"));
    label("Label3", 8, 136, QStringLiteral("Коэфициент С"));
    label("Label4", 400, 56, QStringLiteral("-10"));
    label("Label5", 400, 96, QStringLiteral("-10"));
    label("Label6", 400, 136, QStringLiteral("-10"));
    label("Label7", 680, 56, QStringLiteral("10"));
    label("Label8", 680, 96, QStringLiteral("10"));
    label("Label9", 680, 144, QStringLiteral("10"));
    label("Label12", 152, 176, QStringLiteral("-30"));
    label("Label13", 376, 176, QStringLiteral("0"));
    label("Label14", 440, 176, QStringLiteral("0"));
    label("Label15", 648, 176, QStringLiteral("30"));
    // The space at the end belongs to the expected text, because the label is compared exactly.
    label("Label16", 8, 240, QStringLiteral("Номер первой карточки "));

    const auto sized = [](const char* name, QRect place, const QString& text) {
        QTest::newRow(name) << QString::fromLatin1(name) << place << text;
    };
    // The text stays empty for scroll bars. None of the casts at the end of controlsInPlace()
    // matches a bar, so this column is not read for them.
    sized("ScrollBar1", QRect(160, 56, 225, 25), QString());
    sized("ScrollBar2", QRect(160, 96, 225, 25), QString());
    sized("ScrollBar3", QRect(160, 136, 225, 25), QString());
    sized("ScrollBar4", QRect(440, 56, 225, 25), QString());
    sized("ScrollBar5", QRect(440, 96, 225, 25), QString());
    sized("ScrollBar6", QRect(440, 136, 225, 25), QString());
    sized("SpinEdit1", QRect(240, 240, 73, 34), QStringLiteral("1"));
    sized("Button1", QRect(128, 296, 217, 41), QStringLiteral("Принять"));
    sized("Button3", QRect(352, 296, 225, 41), QStringLiteral("По умолчанию"));
    sized("Button2", QRect(584, 296, 193, 41), QStringLiteral("Отмена"));
}

void Unit2Test::controlsInPlace() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, text);

    auto* control = form_->findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    // pos() is relative to the parent, so the coordinates in the table are form coordinates only
    // if the control sits directly on the form.
    QCOMPARE(control->parentWidget(), form_.get());
    QCOMPARE(control->pos(), place.topLeft());
    QCOMPARE(control->font().pixelSize(), 19);
    // QSize counts as empty when its width or height is zero or less, which holds for the rows
    // made by label() and for none made by sized().
    if (place.size().isEmpty()) {
        QCOMPARE(control->size(), control->sizeHint());
    } else {
        QCOMPARE(control->size(), place.size());
    }
    // qobject_cast gives null for a control of another kind, so one of these three lines at most
    // applies to a row.
    if (auto* label = qobject_cast<QLabel*>(control)) QCOMPARE(label->text(), text);
    if (auto* button = qobject_cast<QPushButton*>(control)) QCOMPARE(button->text(), text);
    if (auto* field = qobject_cast<SpinEdit*>(control)) QCOMPARE(field->text(), text);
}

void Unit2Test::noButtonIsDefault() {
    // Shown first because a QDialog may pick one of its autoDefault buttons as the default when it
    // appears. Checked before showing, isDefault() could miss that.
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    for (QPushButton* button : form_->findChildren<QPushButton*>()) {
        QVERIFY2(!button->autoDefault(), qPrintable(button->objectName()));
        QVERIFY2(!button->isDefault(), qPrintable(button->objectName()));
    }
}

// The focus frame shows in the highlight colour round a focused scroll bar
// and inside a focused button, and a scroll bar's thumb is darker than its
// trough, so that a keyboard user sees where the focus is and what moves.
void Unit2Test::focusAndThumbCanBeSeen() {
    TForm2& form = *form_;
    // The checks run in the callback, while the dialog is open and can hold the focus. A failing
    // QCOMPARE in there returns from the callback, not from the test function.
    RunModal(form, [&form] {
        const QColor highlight = form.palette().color(QPalette::Highlight);
        for (QWidget* control : std::initializer_list<QWidget*>{form.ScrollBar1, form.Button3}) {
            // The focus is given with the keyboard's reason, as a style may draw the frame only
            // for focus reached by key. It then moves to ScrollBar2, which is not one of the two
            // controls under test, to get the unfocused picture.
            control->setFocus(Qt::TabFocusReason);
            const QImage focused = control->grab().toImage();
            form.ScrollBar2->setFocus(Qt::TabFocusReason);
            const QImage unfocused = control->grab().toImage();
            // One pixel on the frame is sampled, halfway along the top edge. Both controls are 225
            // wide, so that is (112, 0) on the bar, whose frame runs along its border, and (112,
            // 3) on the button, whose frame lies inside.
            const QPoint edge = qobject_cast<QScrollBar*>(control) != nullptr
                                    ? QPoint(control->width() / 2, 0)
                                    : QPoint(control->width() / 2, 3);
            QCOMPARE(focused.pixelColor(edge), highlight);
            QVERIFY2(unfocused.pixelColor(edge) != highlight, qPrintable(control->objectName()));
        }
        // This bar stands at 10 in 0 to 30, away from its upper end, so there is trough to sample
        // beyond the thumb.
        QScrollBar* bar = form.ScrollBar4;
        const QStyleOptionSlider option = ScrollBarOption(bar);
        const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                         QStyle::SC_ScrollBarSlider, bar);
        const QRect trough = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                          QStyle::SC_ScrollBarAddPage, bar);
        const QImage image = bar->grab().toImage();
        // Lightness runs from 0 to 255 and the gap must be more than 60: with a thumb at 100, the
        // trough needs at least 161.
        QVERIFY(image.pixelColor(thumb.center()).lightness() + 60 <
                image.pixelColor(trough.center()).lightness());
    });
}

void Unit2Test::firstOpeningShowsDefaults() {
    TForm2& form = *form_;
    RunModal(form, [&form] {
        QCOMPARE(QApplication::focusWidget(), Bar(form, 1));
        for (int n = 1; n <= 3; ++n) {
            QCOMPARE(Bar(form, n)->value(), -10);
            QCOMPARE(ValueLabel(form, n)->text(), QStringLiteral("-10"));
        }
        for (int n = 4; n <= 6; ++n) {
            QCOMPARE(Bar(form, n)->value(), 10);
            QCOMPARE(ValueLabel(form, n)->text(), QStringLiteral("10"));
        }
        // Text and value are checked apart because they can differ: the field may hold a text such
        // as "+-" that is no number.
        QCOMPARE(form.SpinEdit1->text(), QStringLiteral("1"));
        QCOMPARE(form.SpinEdit1->value(), 1);
    });
}

void Unit2Test::tabOrder() {
    TForm2& form = *form_;
    // Ten stops and then the first again, so ten presses of Tab must close the ring. The order is
    // not that of the numbers, since Button1 comes between ScrollBar3 and ScrollBar4. The card
    // field appears as its line edit, the part that takes the focus.
    const QList<QWidget*> expected = {
        form.ScrollBar1, form.ScrollBar2, form.ScrollBar3,
        form.Button1,    form.ScrollBar4, form.ScrollBar5,
        form.ScrollBar6, form.Button2,    form.SpinEdit1->lineEdit(),
        form.Button3,    form.ScrollBar1,
    };
    QList<QWidget*> forward;
    QList<QWidget*> backward;
    RunModal(form, [&] {
        // The walk begins wherever the dialog puts the focus on opening, so the test also needs
        // that to be ScrollBar1.
        forward.append(QApplication::focusWidget());
        for (qsizetype i = 1; i < expected.size(); ++i) {
            PressOnFocus(Qt::Key_Tab);
            forward.append(QApplication::focusWidget());
        }
        // Shift+Tab walks the same ring the other way round.
        backward.prepend(QApplication::focusWidget());
        for (qsizetype i = 1; i < expected.size(); ++i) {
            PressOnFocus(Qt::Key_Backtab);
            // Prepending turns the backward walk round, so both lists can be compared with the
            // same expected order.
            backward.prepend(QApplication::focusWidget());
        }
    });
    // Compared after the dialog has closed, so that a difference fails the test function itself
    // and shows the whole list.
    QCOMPARE(forward, expected);
    QCOMPARE(backward, expected);
}

void Unit2Test::scrollBarRanges_data() {
    QTest::addColumn<int>("bar");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::newRow("ScrollBar1") << 1 << -30 << 0;
    QTest::newRow("ScrollBar2") << 2 << -30 << 0;
    QTest::newRow("ScrollBar3") << 3 << -30 << 0;
    QTest::newRow("ScrollBar4") << 4 << 0 << 30;
    QTest::newRow("ScrollBar5") << 5 << 0 << 30;
    QTest::newRow("ScrollBar6") << 6 << 0 << 30;
}

void Unit2Test::scrollBarRanges() {
    QFETCH(int, bar);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QScrollBar* scroll = Bar(*form_, bar);
    QVERIFY(scroll != nullptr);
    QCOMPARE(scroll->orientation(), Qt::Horizontal);
    QCOMPARE(scroll->minimum(), minimum);
    QCOMPARE(scroll->maximum(), maximum);
    QCOMPARE(scroll->singleStep(), 1);
    // A page is as small as a single step, which is why PageDown, PageUp and a click in the trough
    // move the value by 1 in the tests below.
    QCOMPARE(scroll->pageStep(), 1);
    QVERIFY(scroll->focusPolicy() & Qt::TabFocus);
}

void Unit2Test::scrollBarKeys_data() {
    QTest::addColumn<int>("bar");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    // Lower bars start at -10 in -30 ... 0, upper bars at 10 in 0 ... 30.
    QTest::newRow("Right") << 1 << int(Qt::Key_Right) << -9;
    QTest::newRow("Left") << 1 << int(Qt::Key_Left) << -11;
    QTest::newRow("Down") << 2 << int(Qt::Key_Down) << -9;
    QTest::newRow("Up") << 2 << int(Qt::Key_Up) << -11;
    QTest::newRow("PageDown") << 3 << int(Qt::Key_PageDown) << -9;
    QTest::newRow("PageUp") << 3 << int(Qt::Key_PageUp) << -11;
    // Home and End go to the bar's own limits: 0 and 30 for an upper bar, -30 and 0 for a lower
    // one.
    QTest::newRow("Home") << 4 << int(Qt::Key_Home) << 0;
    QTest::newRow("End") << 4 << int(Qt::Key_End) << 30;
    QTest::newRow("Home lower") << 1 << int(Qt::Key_Home) << -30;
    QTest::newRow("End lower") << 1 << int(Qt::Key_End) << 0;
    QTest::newRow("PageDown upper") << 6 << int(Qt::Key_PageDown) << 11;
}

void Unit2Test::scrollBarKeys() {
    QFETCH(int, bar);
    QFETCH(int, key);
    QFETCH(int, expected);
    QScrollBar* scroll = Bar(*form_, bar);
    // The key is sent to the bar itself, so the form need not be shown and the focus does not
    // matter. That the bars can be reached by keyboard is covered by tabOrder().
    QTest::keyClick(scroll, Qt::Key(key));
    QCOMPARE(scroll->value(), expected);
    QCOMPARE(ValueLabel(*form_, bar)->text(), QString::number(expected));
}

void Unit2Test::scrollBarClicks_data() {
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("expected");
    QTest::newRow("left arrow") << int(QStyle::SC_ScrollBarSubLine) << -11;
    QTest::newRow("right arrow") << int(QStyle::SC_ScrollBarAddLine) << -9;
    // A click in the trough moves by one page, here 1, so it ends at the same value as a click on
    // the arrow of that side.
    QTest::newRow("trough left") << int(QStyle::SC_ScrollBarSubPage) << -11;
    QTest::newRow("trough right") << int(QStyle::SC_ScrollBarAddPage) << -9;
}

void Unit2Test::scrollBarClicks() {
    QFETCH(int, part);
    QFETCH(int, expected);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QScrollBar* scroll = form_->ScrollBar1;
    // PartOf() is asked at the moment of the click, with the form on screen and the thumb still at
    // -10, so the point lies in the part the row names.
    QTest::mouseClick(scroll, Qt::LeftButton, {},
                      PartOf(scroll, static_cast<QStyle::SubControl>(part)));
    QCOMPARE(scroll->value(), expected);
    QCOMPARE(form_->Label4->text(), QString::number(expected));
}

void Unit2Test::valueLabelsFollow_data() {
    AddBarPositionRows();
}

void Unit2Test::valueLabelsFollow() {
    QFETCH(int, bar);
    QFETCH(int, position);
    QLabel* label = ValueLabel(*form_, bar);
    // Taken before the move: a change from "-10" to "-7" alters the label's width, and the label
    // must refit itself without shifting its top left corner.
    const QPoint place = label->pos();
    Bar(*form_, bar)->setValue(position);
    QCOMPARE(label->text(), QString::number(position));
    QCOMPARE(label->pos(), place);
    QCOMPARE(label->size(), label->sizeHint());
    // The other five stay as they were.
    for (int other = 1; other <= 6; ++other) {
        if (other == bar) continue;
        QCOMPARE(ValueLabel(*form_, other)->text(), QString::number(other <= 3 ? -10 : 10));
    }
}

void Unit2Test::acceptWritesEachBound_data() {
    AddBarPositionRows();
}

void Unit2Test::acceptWritesEachBound() {
    QFETCH(int, bar);
    QFETCH(int, position);
    TForm2& form = *form_;
    const int result = RunModal(form, [&] {
        Bar(form, bar)->setValue(position);
        QTest::mouseClick(form.Button1, Qt::LeftButton);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(!form.isVisible());
    // Starts from the defaults and changes a single bound, so the comparison also proves that the
    // other five bounds and the card counter were not disturbed. For bar 5 at 17, index 4 is BMax,
    // which becomes 17.
    GeneratorSettings expected;
    expected.*kBoundOfBar[static_cast<std::size_t>(bar - 1)] = position;
    QCOMPARE(Settings(), expected);
}

void Unit2Test::acceptScrollBar4At25WidensA() {
    TForm2& form = *form_;
    RunModal(form, [&] {
        // Only the upper bar of A moves. The lower bound must stay at -10, since it is the start
        // of the draw: -10 + 2 * 25 - 1 gives 39, while the default upper bound of 10 would give
        // 9.
        form.ScrollBar4->setValue(25);
        QTest::mouseClick(form.Button1, Qt::LeftButton);
    });
    QCOMPARE(Settings().AMin, -10);
    QCOMPARE(Settings().AMax, 25);
    // The draw takes A from AMin + [0, 2 * AMax - 1]: -10 ... 39.
    QCOMPARE(Settings().AMin + 2 * Settings().AMax - 1, 39);
}

void Unit2Test::acceptTakesFirstCard_data() {
    QTest::addColumn<QString>("typed");  // empty: the field is not touched
    // The counter is one less than the first card's number, so 7 is stored as 6 and 1000 as 999.
    QTest::addColumn<int>("counter");
    QTest::addColumn<QString>("fieldAfter");
    QTest::newRow("untouched resets numbering") << QString() << 0 << QStringLiteral("1");
    QTest::newRow("7") << QStringLiteral("7") << 6 << QStringLiteral("7");
    QTest::newRow("1000") << QStringLiteral("1000") << 999 << QStringLiteral("1000");
    // Clamping comes before the subtraction: 5000 becomes 1000 in the field and then 999 in the
    // settings.
    QTest::newRow("5000 clamps") << QStringLiteral("5000") << 999 << QStringLiteral("1000");
    QTest::newRow("0 clamps") << QStringLiteral("0") << 0 << QStringLiteral("1");
    QTest::newRow("-5 clamps") << QStringLiteral("-5") << 0 << QStringLiteral("1");
    // A text that is no number is left standing in the field, yet acceptance takes it as 1, so the
    // counter becomes 0.
    QTest::newRow("+- counts as 1") << QStringLiteral("+-") << 0 << QStringLiteral("+-");
    QTest::newRow("12-3 counts as 1") << QStringLiteral("12-3") << 0 << QStringLiteral("12-3");
}

void Unit2Test::acceptTakesFirstCard() {
    QFETCH(QString, typed);
    QFETCH(int, counter);
    QFETCH(QString, fieldAfter);
    // The counter starts away from 0, so a row that expects 0 proves that acceptance wrote it. In
    // the untouched row the field still reads 1, not 9.
    Put([](GeneratorSettings& s) { s.CardCounter = 8; });  // two sheets made already
    TForm2& form = *form_;
    RunModal(form, [&] {
        QLineEdit* edit = form.SpinEdit1->lineEdit();
        if (!typed.isEmpty()) {
            QTest::mouseClick(edit, Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), edit);
            // Typing replaces the selection. Without this the old "1" would stay and mix with the
            // new digits.
            edit->selectAll();
            QTest::keyClicks(edit, typed);
            QCOMPARE(form.SpinEdit1->text(), typed);
        }
        // A real click: the button takes the focus, and the field clamps on leaving.
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QCOMPARE(form.SpinEdit1->text(), fieldAfter);
    });
    QCOMPARE(Settings().CardCounter, counter);
}

void Unit2Test::cancelKeepsMovesNotSettings_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Отмена") << false;
    QTest::newRow("close box") << true;
}

void Unit2Test::cancelKeepsMovesNotSettings() {
    QFETCH(bool, closeBox);
    // Neither value is a default, so the comparison with the earlier settings would catch a cancel
    // that restored the defaults as well as one that wrote the controls.
    Put([](GeneratorSettings& s) {
        s.CardCounter = 4;
        s.BMin = -3;
    });
    // This has to be a copy. Settings() returns a reference, and a reference could follow a later
    // change and make the comparison pass regardless.
    const GeneratorSettings before = Settings();
    TForm2& form = *form_;
    const int result = RunModal(form, [&] {
        form.ScrollBar2->setValue(-25);
        QTest::keyClick(form.ScrollBar6, Qt::Key_Home);
        form.SpinEdit1->setValue(7);
        if (closeBox) {
            // Closing by the close box must give the same result as "Отмена", so both rows share
            // all the checks that follow.
            form.close();
        } else {
            QTest::mouseClick(form.Button2, Qt::LeftButton);
        }
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(Settings(), before);

    // The next showing has the moved controls, not the settings in effect.
    RunModal(form, [&] {
        QCOMPARE(form.ScrollBar2->value(), -25);
        QCOMPARE(form.Label5->text(), QStringLiteral("-25"));
        QCOMPARE(form.ScrollBar6->value(), 0);
        QCOMPARE(form.Label9->text(), QStringLiteral("0"));
        QCOMPARE(form.SpinEdit1->text(), QStringLiteral("7"));
        QTest::mouseClick(form.Button2, Qt::LeftButton);
    });
    QCOMPARE(Settings(), before);
}

void Unit2Test::defaultsRestoreAndClose() {
    Put([](GeneratorSettings& s) {
        s.CardCounter = 12;
        s.AMin = -30;
        s.CMax = 2;
    });
    TForm2& form = *form_;
    const int result = RunModal(form, [&] {
        // End takes the lower bars to 0 and the upper ones to 30, so each of the six has left its
        // default before the button is pressed.
        for (int n = 1; n <= 6; ++n) QTest::keyClick(Bar(form, n), Qt::Key_End);
        form.SpinEdit1->setValue(50);
        QTest::mouseClick(form.Button3, Qt::LeftButton);
    });
    // "По умолчанию" closes the dialog with the same result as "Принять", so the result alone does
    // not tell the two apart.
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(!form.isVisible());
    QCOMPARE(Settings(), GeneratorSettings{});
    for (int n = 1; n <= 6; ++n) {
        const int expected = n <= 3 ? -10 : 10;
        QCOMPARE(Bar(form, n)->value(), expected);
        QCOMPARE(ValueLabel(form, n)->text(), QString::number(expected));
    }
    QCOMPARE(form.SpinEdit1->text(), QStringLiteral("1"));
}

void Unit2Test::enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");   // -1: the dialog stays open
    QTest::addColumn<int>("aMin");     // the lower setting of A afterwards
    QTest::addColumn<int>("counter");  // the card counter afterwards
    // QDialog's own codes are 0 for Rejected and 1 for Accepted, so -1 cannot be mistaken for an
    // answer.
    const int open = -1, accepted = QDialog::Accepted, rejected = QDialog::Rejected;
    for (const auto& [name, key] : {std::pair{"Return", int(Qt::Key_Return)},
                                    std::pair{"keypad Enter", int(Qt::Key_Enter)}}) {
        // Builds the row name from control and key, because each control appears once for each of
        // the two keys. The joined text lives only during the call; newRow keeps its own copy.
        const auto row = [name](const char* control) -> QTestData& {
            return QTest::newRow((QByteArray(control) + ", " + name).constData());
        };
        row("ScrollBar1") << u"ScrollBar1"_s << key << open << -10 << 3;
        row("SpinEdit1") << u"SpinEdit1"_s << key << open << -10 << 3;
        // The test moves ScrollBar1 to -5 and sets the counter to 3 beforehand. Accepting stores
        // -5, and 0 from the untouched field; cancelling leaves -10 and 3; the defaults give -10
        // and 0.
        row("Принять") << u"Button1"_s << key << accepted << -5 << 0;
        row("Отмена") << u"Button2"_s << key << rejected << -10 << 3;
        row("По умолчанию") << u"Button3"_s << key << accepted << -10 << 0;
    }
}

// Enter presses the button that has the focus, as Space does; there is no
// default button, so Enter anywhere else presses none.
void Unit2Test::enterPressesTheFocusedButton() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, result);
    QFETCH(int, aMin);
    QFETCH(int, counter);
    Put([](GeneratorSettings& s) { s.CardCounter = 3; });
    TForm2& form = *form_;
    form.ScrollBar1->setValue(-5);
    bool stillOpen = false;
    const int answer = RunModal(form, [&] {
        form.findChild<QWidget*>(focus)->setFocus(Qt::TabFocusReason);
        // The Enter key of the keypad arrives with this modifier on a real keyboard, so the test
        // sends it the same way.
        const Qt::KeyboardModifiers keypad =
            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        // Sent to whatever has the focus and not to the named control, because focus on SpinEdit1
        // is held by its line edit.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), keypad);
        // Has to be read inside the callback, because the dialog is no longer open once RunModal
        // returns. In the rows where it stays open no button was pressed, so the answer is not
        // compared.
        stillOpen = form.isVisible();
    });
    QCOMPARE(stillOpen, result == -1);
    if (result != -1) QCOMPARE(answer, result);
    QCOMPARE(Settings().AMin, aMin);
    QCOMPARE(Settings().CardCounter, counter);
}

void Unit2Test::acceptRefusedOnAnEmptyPool() {
    TForm2& form = *form_;
    QVERIFY(form.Button1->isEnabled());
    QVERIFY(form.Button1->toolTip().isEmpty());
    // Only the bounds of A are named; the other fields keep their defaults. The form alone gets
    // these values, and the session's settings stay as they were.
    form.ShowBounds(GeneratorSettings{.AMin = 0, .AMax = 0});  // A is always 0
    QVERIFY(!form.Button1->isEnabled());
    QCOMPARE(form.Button1->toolTip(),
             u"При этих диапазонах нет ни одного подходящего уравнения. Расширьте диапазоны или "
             "нажмите «По умолчанию»."_s);
    // "Отмена" and "По умолчанию" stay; the defaults make "Принять" usable again.
    QVERIFY(form.Button2->isEnabled());
    QVERIFY(form.Button3->isEnabled());
    const GeneratorSettings before = Settings();
    // A click on a disabled button does nothing, so the dialog must still be visible after the
    // first one. The second click closes it, and since the defaults were in effect all along, the
    // settings compare equal.
    RunModal(form, [&] {
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QVERIFY(form.isVisible());
        QTest::mouseClick(form.Button3, Qt::LeftButton);
    });
    QCOMPARE(Settings(), before);
    QVERIFY(form.Button1->isEnabled());
    QVERIFY(form.Button1->toolTip().isEmpty());
}

void Unit2Test::poolLine_data() {
    QTest::addColumn<QList<int>>("positions");  // ScrollBar1 ... ScrollBar6
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("red");
    // The default count is written out as a number, while the later rows ask CountAcceptable. A
    // change to the default bounds or to what counts as acceptable needs a new number here and at
    // the end of poolLine().
    QTest::newRow("defaults") << QList<int>{-10, -10, -10, 10, 10, 10}
                              << QStringLiteral("Подходящих уравнений: 445") << false;
    QTest::newRow("A fixed at 0") << QList<int>{0, -10, -10, 0, 10, 10} << kNoEquation << true;
    // The two lists are ordered differently. The positions give the three lower bounds and then
    // the three upper ones; the settings give a leading 0 and then lower and upper bound for A, B
    // and C in turn.
    QTest::newRow("C fixed at 0 still fits")
        << QList<int>{-10, -10, 0, 10, 10, 0}
        << QStringLiteral("Подходящих уравнений: %1")
               .arg(CountAcceptable({0, -10, 10, -10, 10, 0, 0}))
        << false;
    QTest::newRow("widest") << QList<int>{-30, -30, -30, 30, 30, 30}
                            << QStringLiteral("Подходящих уравнений: %1")
                                   .arg(CountAcceptable({0, -30, 30, -30, 30, -30, 30}))
                            << false;
}

void Unit2Test::poolLine() {
    QFETCH(QList<int>, positions);
    QFETCH(QString, text);
    QFETCH(bool, red);
    QLabel* pool = form_->findChild<QLabel*>(QStringLiteral("PoolLabel"));
    QVERIFY(pool != nullptr);
    for (int n = 1; n <= 6; ++n) Bar(*form_, n)->setValue(positions[n - 1]);
    QCOMPARE(pool->text(), text);
    // Compares two truth values, so the line must be red in the empty case and must not be red in
    // the others.
    QCOMPARE(pool->palette().color(QPalette::WindowText) == QColor(Qt::red), red);

    // Back to the defaults, the line reads as at the start again.
    form_->Button3Click();
    QCOMPARE(pool->text(), QStringLiteral("Подходящих уравнений: 445"));
    QVERIFY(pool->palette().color(QPalette::WindowText) != QColor(Qt::red));
}

void Unit2Test::poolLineFitsInFreeSpace() {
    QLabel* pool = form_->PoolLabel;
    const QRect inside = form_->rect();
    const int lineHeight = pool->fontMetrics().height();
    for (const bool empty : {false, true}) {
        // With both bars of A at 0 no equation fits; at 10 and -10 the default count returns. The
        // label is thus measured with both kinds of text.
        form_->ScrollBar4->setValue(empty ? 0 : 10);
        form_->ScrollBar1->setValue(empty ? 0 : -10);
        QCOMPARE(pool->text() == kNoEquation, empty);
        QVERIFY2(inside.contains(pool->geometry()), qPrintable(pool->text()));
        // Less than twice the line height means that the text has not wrapped onto a second line.
        QVERIFY(pool->height() < 2 * lineHeight);
        QCOMPARE(pool->size(), pool->sizeHint());
        // Only direct children, because geometry() is relative to the parent. The line edit inside
        // the card field, for example, has coordinates that cannot be compared with the label's.
        for (QWidget* other : form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == pool) continue;
            QVERIFY2(!other->geometry().intersects(pool->geometry()),
                     qPrintable(other->objectName()));
        }
    }
}

void Unit2Test::fieldClampsOnLeaving_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::newRow("5000") << QStringLiteral("5000") << QStringLiteral("1000");
    // The first value above the upper limit, to show that the limit is exactly 1000.
    QTest::newRow("1001") << QStringLiteral("1001") << QStringLiteral("1000");
    QTest::newRow("0") << QStringLiteral("0") << QStringLiteral("1");
    QTest::newRow("-30") << QStringLiteral("-30") << QStringLiteral("1");
    QTest::newRow("in range") << QStringLiteral("999") << QStringLiteral("999");
    QTest::newRow("+- stays") << QStringLiteral("+-") << QStringLiteral("+-");
    QTest::newRow("12-3 stays") << QStringLiteral("12-3") << QStringLiteral("12-3");
    // A fraction is treated like "+-": it is not a whole number, so there is nothing to clamp and
    // the text stays.
    QTest::newRow("1.5 stays") << QStringLiteral("1.5") << QStringLiteral("1.5");
}

void Unit2Test::fieldClampsOnLeaving() {
    QFETCH(QString, typed);
    QFETCH(QString, after);
    TForm2& form = *form_;
    QString left;
    QString before;
    RunModal(form, [&] {
        QLineEdit* edit = form.SpinEdit1->lineEdit();
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        // Read before Tab moves the focus away, which separates what typing does to the text from
        // what leaving does.
        before = form.SpinEdit1->text();
        PressOnFocus(Qt::Key_Tab);  // on to "По умолчанию"
        QCOMPARE(QApplication::focusWidget(), form.Button3);
        left = form.SpinEdit1->text();
    });
    QCOMPARE(before, typed);  // no clamping while typing
    QCOMPARE(left, after);
}

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(Unit2Test)
#include "unit2_test.moc"
