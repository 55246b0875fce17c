// The first-card field on its own: what it reads, which keys it takes, its
// steps and its arrows.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "ui/spin_edit.h"

namespace {

// Builds the events by hand so that a row can pair key, text and modifiers freely, such as
// Key_unknown with "ж". sendEvent() delivers at once, so the field has dealt with the key when
// this returns.
void SendKey(QWidget* widget, Qt::Key key, const QString& text,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

}  // namespace

class SpinEditTest : public QObject {
    Q_OBJECT

  private slots:
    void fieldValue_data();
    void fieldValue();
    void fieldKeyFilter_data();
    void fieldKeyFilter();
    void fieldSteps_data();
    void fieldSteps();
    void fieldArrowsRepeat();
};

void SpinEditTest::fieldValue_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("1") << QStringLiteral("1") << 1;
    // 5000 and -3 lie outside the 1 to 1000 that fieldValue() sets and still come back as typed,
    // so reading must not clamp. Text that is no whole number, or one too large for an int, reads
    // as 1.
    QTest::newRow("5000 is read unclamped") << QStringLiteral("5000") << 5000;
    QTest::newRow("plus sign") << QStringLiteral("+7") << 7;
    QTest::newRow("minus sign") << QStringLiteral("-3") << -3;
    QTest::newRow("empty") << QString() << 1;
    QTest::newRow("abc") << QStringLiteral("abc") << 1;
    QTest::newRow("+-") << QStringLiteral("+-") << 1;
    QTest::newRow("12-3") << QStringLiteral("12-3") << 1;
    QTest::newRow("decimal") << QStringLiteral("1.5") << 1;
    QTest::newRow("beyond 32 bits") << QStringLiteral("99999999999") << 1;
}

void SpinEditTest::fieldValue() {
    QFETCH(QString, text);
    QFETCH(int, value);
    SpinEdit field;
    field.setRange(1, 1000);
    field.setText(text);
    QCOMPARE(field.value(), value);
    QCOMPARE(field.text(), text);  // reading leaves the text as it is
}

void SpinEditTest::fieldKeyFilter_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("after");  // from "12" with the cursor between the digits
    QTest::addColumn<bool>("refused");

    const int none = int(Qt::NoModifier);
    const QString c = QStringLiteral("C");
    const QString de = QStringLiteral("de_DE");
    // The key and modifiers travel as plain int, and fieldKeyFilter() casts them back. The texts
    // are decoded as UTF-8, which the Cyrillic row needs.
    const auto row = [](const char* name, Qt::Key key, const char* text, int modifiers,
                        const QString& locale, const char* after, bool refused) {
        QTest::newRow(name) << int(key) << QString::fromUtf8(text) << modifiers << locale
                            << QString::fromUtf8(after) << refused;
    };
    row("digit", Qt::Key_7, "7", none, c, "172", false);
    row("zero", Qt::Key_0, "0", none, c, "102", false);
    row("keypad digit", Qt::Key_5, "5", int(Qt::KeypadModifier), c, "152", false);
    row("plus", Qt::Key_Plus, "+", none, c, "1+2", false);
    row("minus", Qt::Key_Minus, "-", none, c, "1-2", false);
    // The separator is let in although fieldValue() reads "1.5" as 1: the filter judges the single
    // key against the field's locale, not the number that results.
    row("point in C", Qt::Key_Period, ".", none, c, "1.2", false);
    row("comma in C", Qt::Key_Comma, ",", none, c, "12", true);
    row("comma in German", Qt::Key_Comma, ",", none, de, "1,2", false);
    row("point in German", Qt::Key_Period, ".", none, de, "12", true);
    row("letter", Qt::Key_A, "a", none, c, "12", true);
    row("capital", Qt::Key_E, "E", int(Qt::ShiftModifier), c, "12", true);
    row("Cyrillic", Qt::Key_unknown, "ж", none, c, "12", true);
    row("space", Qt::Key_Space, " ", none, c, "12", true);
    row("Alt letter", Qt::Key_A, "a", int(Qt::AltModifier), c, "12", true);
    row("Return", Qt::Key_Return, "\r", none, c, "12", true);
    // The keypad modifier alone does not let a key through: keypad 5 is taken, keypad Enter
    // refused.
    row("Enter", Qt::Key_Enter, "\r", int(Qt::KeypadModifier), c, "12", true);
    // Editing keys carry control characters or no text and must still pass. From 1|2, Backspace
    // leaves "2" and Delete leaves "1". Left, Home and Ctrl+A leave "12" like a refused key, so
    // only the last column tells them apart.
    row("Backspace", Qt::Key_Backspace, "\b", none, c, "2", false);
    row("Delete", Qt::Key_Delete, "\x7f", none, c, "1", false);
    row("Left", Qt::Key_Left, "", none, c, "12", false);
    row("Home", Qt::Key_Home, "", none, c, "12", false);
    row("Ctrl+A", Qt::Key_A, "\x01", int(Qt::ControlModifier), c, "12", false);
}

void SpinEditTest::fieldKeyFilter() {
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(QString, locale);
    QFETCH(QString, after);
    QFETCH(bool, refused);

    SpinEdit field;
    field.setLocale(QLocale(locale));
    field.setText(QStringLiteral("12"));
    // Comes after setText(), since a line edit puts its cursor at the end when its text is set.
    // Between the digits, a typed 7 gives "172".
    field.lineEdit()->setCursorPosition(1);
    // Starts counting after the setup, so the count belongs to the one key sent below.
    QSignalSpy refusals(&field, &SpinEdit::keyRejected);
    SendKey(field.lineEdit(), Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(field.text(), after);
    QCOMPARE(refusals.count(), refused ? 1 : 0);
}

void SpinEditTest::fieldSteps_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("after");
    const auto row = [](const char* start, const char* how, const char* after) {
        QTest::addRow("%s %s", start, how)
            << QString::fromLatin1(start) << QString::fromLatin1(how) << QString::fromLatin1(after);
    };
    row("5", "Up", "6");
    row("5", "Down", "4");
    row("5", "up arrow", "6");
    row("5", "down arrow", "4");
    row("1", "Down", "1");
    row("1", "down arrow", "1");
    row("1000", "Up", "1000");
    row("1000", "up arrow", "1000");
    row("999", "Up", "1000");
    // A step starts from the value as read and the result is then clamped: 5000 down is 4999,
    // which becomes 1000, and -7 up is -6, which becomes 1. Clamping first would give 999 and 2.
    // Unreadable text counts as 1, so "+-" steps up to 2.
    row("5000", "Up", "1000");
    row("5000", "Down", "1000");
    row("-7", "Up", "1");
    row("+-", "Up", "2");
    row("12-3", "Down", "1");
}

void SpinEditTest::fieldSteps() {
    QFETCH(QString, start);
    QFETCH(QString, how);
    QFETCH(QString, after);
    SpinEdit field;
    field.setRange(1, 1000);
    field.resize(73, 34);
    field.show();
    // The mouse rows click the middle of an arrow, so the field needs its size and an exposed
    // window first.
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    field.setText(start);
    if (how == QLatin1String("Up")) {
        QTest::keyClick(field.lineEdit(), Qt::Key_Up);
    } else if (how == QLatin1String("Down")) {
        QTest::keyClick(field.lineEdit(), Qt::Key_Down);
    } else if (how == QLatin1String("up arrow")) {
        QTest::mouseClick(field.upButton(), Qt::LeftButton);
    } else if (how == QLatin1String("down arrow")) {
        QTest::mouseClick(field.downButton(), Qt::LeftButton);
    } else {
        // Without this a misspelled step would do nothing, and a row such as 1 to 1 would still
        // pass.
        QFAIL("unknown step");
    }
    QCOMPARE(field.text(), after);
}

void SpinEditTest::fieldArrowsRepeat() {
    SpinEdit field;
    for (QToolButton* arrow : {field.upButton(), field.downButton()}) {
        // A held arrow repeats after 400 ms and then every 100 ms. NoFocus keeps the keyboard
        // focus where it was when an arrow is clicked.
        QVERIFY(arrow->autoRepeat());
        QCOMPARE(arrow->autoRepeatDelay(), 400);
        QCOMPARE(arrow->autoRepeatInterval(), 100);
        QCOMPARE(arrow->focusPolicy(), Qt::NoFocus);
    }
}

// Supplies the QApplication that widgets need. The .moc include below is required because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(SpinEditTest)
#include "spin_edit_test.moc"
