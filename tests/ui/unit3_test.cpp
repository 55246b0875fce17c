// The exit confirmation: its looks, and which answers close the main window.

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "common/modal.h"
#include "common/windows.h"
#include "ui/Unit1.h"
#include "ui/Unit3.h"
#include "ui/program_language.h"
#include "ui/program_look.h"

// The first tests build the form alone on a plain parent widget. The last two go through the main
// window's exit button, because only there can an answer close the main window or leave it open.
class Unit3Test : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();

    void window();
    void controlsInPlace_data();
    void controlsInPlace();
    void firstFocusOnYes();
    void answers_data();
    void answers();
    void noLeavesItReadyForNextTime();
};

void Unit3Test::initTestCase() {
    ApplyProgramLook(Language::Russian);
}

void Unit3Test::window() {
    // The parent is declared first so that it is destroyed last. In the other order it would try
    // to delete its child, which lives on the stack.
    QWidget main;
    TForm3 form(&main);
    QCOMPARE(form.objectName(), QStringLiteral("Form3"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Завершение работы..."));
    QCOMPARE(form.pos(), QPoint(217, 158));
    QCOMPARE(form.size(), QSize(480, 265));
    // A fixed green, independent of the application palette.
    QCOMPARE(form.palette().color(QPalette::Window), QColor(0, 128, 0));
    QVERIFY(form.autoFillBackground());
    QVERIFY(form.minimumSize() != form.maximumSize());  // sizeable
}

void Unit3Test::controlsInPlace_data() {
    QTest::addColumn<QString>("name");
    // For the label the width is a lower limit; for the buttons all four numbers must match
    // exactly.
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    // The faces drawn for Times New Roman and MS Sans Serif.
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::newRow("Label1") << QStringLiteral("Label1") << QRect(88, 24, 305, 42)
                            << QStringLiteral("Завершить работу ?")
                            << QStringLiteral("Liberation Serif") << 37;
    QTest::newRow("Button1") << QStringLiteral("Button1") << QRect(32, 88, 417, 57)
                             << QStringLiteral("Да") << QStringLiteral("Liberation Sans") << 32;
    QTest::newRow("Button2") << QStringLiteral("Button2") << QRect(32, 152, 417, 57)
                             << QStringLiteral("Нет") << QStringLiteral("Liberation Sans") << 32;
}

void Unit3Test::controlsInPlace() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QWidget main;
    TForm3 form(&main);
    auto* control = form.findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    QCOMPARE(control->pos(), place.topLeft());
    QCOMPARE(control->height(), place.height());
    // The label may only grow, so that a wider font does not cut the "?".
    if (qobject_cast<QLabel*>(control) != nullptr) {
        QVERIFY(control->width() >= place.width());
        QVERIFY(control->width() >= control->sizeHint().width());
        // right() is left + width - 1, so at its least width of 305 the label ends at 88 + 305 - 1
        // = 392. It may grow to a width of 392, which ends at 479, the last column inside a form
        // 480 wide.
        QVERIFY(control->geometry().right() < form.width());
    } else {
        QCOMPARE(control->width(), place.width());
    }
    // The family is that of the face really used, so the fonts must be installed, while the pixel
    // size is the one requested.
    QCOMPARE(QFontInfo(control->font()).family(), family);
    QCOMPARE(control->font().pixelSize(), pixels);
    if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->text(), text);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
    }
    if (auto* button = qobject_cast<QPushButton*>(control)) QCOMPARE(button->text(), text);
}

void Unit3Test::firstFocusOnYes() {
    QWidget main;
    TForm3 form(&main);
    QWidget* focus = nullptr;
    // The callback only notes the focus while the dialog is open. The comparison waits until
    // afterwards, where a failure ends the test function itself.
    RunModal(form, [&] { focus = QApplication::focusWidget(); });
    QCOMPARE(focus, form.Button1);
}

void Unit3Test::answers_data() {
    // This text selects the branch in answers(), so a new row needs a branch with exactly the same
    // string; otherwise it ends in QFAIL.
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("mainCloses");
    QTest::addColumn<int>("result");
    QTest::newRow("click Да") << QStringLiteral("click yes") << true << int(QDialog::Accepted);
    QTest::newRow("Enter at once") << QStringLiteral("Enter") << true << int(QDialog::Accepted);
    QTest::newRow("Space at once") << QStringLiteral("Space") << true << int(QDialog::Accepted);
    QTest::newRow("click Нет") << QStringLiteral("click no") << false << int(QDialog::Rejected);
    // "Да" has the focus at the start, so one Tab reaches "Нет" and Return then presses that
    // button.
    QTest::newRow("Tab then Enter")
        << QStringLiteral("Tab Enter") << false << int(QDialog::Rejected);
    QTest::newRow("close box") << QStringLiteral("close box") << false << int(QDialog::Rejected);
}

void Unit3Test::answers() {
    QFETCH(QString, how);
    QFETCH(bool, mainCloses);
    QFETCH(int, result);

    Windows w;
    w.form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.form1));
    // Form3() has to give the same window that the exit button opens, because the answer is
    // arranged on it beforehand and its result is read from it afterwards.
    TForm3& form = w.Form3();

    const auto press = [](Qt::Key key) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus != nullptr);
        QTest::keyClick(focus, key);
    };
    // The answer must be arranged before Button4Click() is called. That call opens the
    // confirmation, and with no answer waiting nobody would close it.
    AnswerDialog(form, [&] {
        if (how == QLatin1String("click yes")) {
            QTest::mouseClick(form.Button1, Qt::LeftButton);
        } else if (how == QLatin1String("Enter")) {
            press(Qt::Key_Return);
        } else if (how == QLatin1String("Space")) {
            press(Qt::Key_Space);
        } else if (how == QLatin1String("click no")) {
            QTest::mouseClick(form.Button2, Qt::LeftButton);
        } else if (how == QLatin1String("Tab Enter")) {
            press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), form.Button2);
            press(Qt::Key_Return);
        } else if (how == QLatin1String("close box")) {
            // The close box counts as "Нет": the result is Rejected and the main window stays.
            form.close();
        } else {
            QFAIL("unknown answer");
        }
    });
    w.form1.Button4Click();  // "Выход"
    QCOMPARE(form.result(), result);
    QVERIFY(!form.isVisible());
    // The main window must be gone exactly when the answer was yes, so this one line covers both
    // kinds of row.
    QCOMPARE(w.form1.isVisible(), !mainCloses);
}

void Unit3Test::noLeavesItReadyForNextTime() {
    Windows w;
    w.form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.form1));
    TForm3& form = w.Form3();
    // An answer serves for one showing only, so a second one is arranged before the exit button is
    // used again. Both rounds use the same form, which shows that the first "Нет" left nothing
    // behind to block the later "Да".
    AnswerDialog(form, [&] { QTest::mouseClick(form.Button2, Qt::LeftButton); });
    w.form1.Button4Click();
    QVERIFY(w.form1.isVisible());
    // Shown again, the same window asks again and "Да" still ends the program.
    AnswerDialog(form, [&] { QTest::mouseClick(form.Button1, Qt::LeftButton); });
    w.form1.Button4Click();
    QVERIFY(!w.form1.isVisible());
}

QTEST_MAIN(Unit3Test)
#include "unit3_test.moc"
