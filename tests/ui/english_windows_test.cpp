// Under an English locale the windows speak English, Qt's own texts too, and
// every English text fits where the window has room for it: on its button,
// within its label, clear of the controls beside it.

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTest>

#include <array>
#include <memory>

#include "common/windows.h"
#include "sheet/layout.h"
#include "ui/preview_printer.h"
#include "ui/program_language.h"
#include "ui/program_look.h"
#include "ui/set_dialog.h"

using namespace Qt::StringLiterals;

namespace {

// The controls of a window that hold a text or lie beside one.
QList<QWidget*> Controls(QWidget* window) {
    // Searches at every depth, so controls inside panels are found too. Labels without text are
    // left out, as they have nothing to cut off.
    QList<QWidget*> controls;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        const auto* label = qobject_cast<QLabel*>(child);
        if ((label != nullptr && !label->text().isEmpty()) ||
            qobject_cast<QAbstractButton*>(child) != nullptr ||
            qobject_cast<QScrollBar*>(child) != nullptr ||
            qobject_cast<QAbstractSpinBox*>(child) != nullptr)
            controls << child;
    }
    return controls;
}

// Why a control's text does not fit in it; empty when it does.
QString TextOutside(QWidget* control) {
    // Measures a push button by the room its style leaves inside the frame, and a label by its
    // size hint.
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        QStyleOptionButton option;
        // Copies the button's rectangle, state and font into the option; the text is not part of
        // that and is set separately.
        option.initFrom(button);
        option.text = button->text();
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int width = button->fontMetrics().horizontalAdvance(button->text());
        // An exact fit passes: 80 px of text in 80 px of room is fine, 81 px is reported.
        if (width > room.width())
            return u"«%1» is %2 px on a button with %3 px"_s.arg(button->text())
                .arg(width)
                .arg(room.width());
        return {};
    }
    // A label that wraps can grow downwards, so its preferred width proves nothing and it is
    // passed over.
    if (auto* label = qobject_cast<QLabel*>(control); label != nullptr && !label->wordWrap()) {
        if (label->sizeHint().width() > label->width())
            return u"«%1» needs %2 px in a label of %3 px"_s.arg(label->text())
                .arg(label->sizeHint().width())
                .arg(label->width());
    }
    // Scroll bars, spin boxes and other buttons end here as fitting; they matter in textsFit() as
    // neighbours a label must not cover.
    return {};
}

}  // namespace

// One set of windows serves all the tests, so a change made by one is seen by those after it. The
// slots run in the order declared, and the test that makes cards comes last.
class EnglishWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();

    void qtSpeaksEnglish();
    void texts_data();
    void texts();
    void textsFit_data();
    void textsFit();
    void counts_data();
    void counts();
    void sheetSpeaksEnglish();

  private:
    QWidget* Window(const QString& name);
    std::unique_ptr<Windows> windows_;
};

void EnglishWindowsTest::initTestCase() {
    // The language is set before the windows are made, so that they are built with their English
    // texts.
    ApplyProgramLook(SystemLanguage());  // as the program's entry does
    windows_ = std::make_unique<Windows>(SystemLanguage());
    windows_->form1.show();
    // Waits until the main window is on the screen, so that its controls have their final places.
    QVERIFY(QTest::qWaitForWindowExposed(&windows_->form1));
}

// Any name other than Form2 and Form3 gives the main window. The windows stay owned by windows_.
QWidget* EnglishWindowsTest::Window(const QString& name) {
    if (name == u"Form2") return &windows_->Form2();
    if (name == u"Form3") return &windows_->Form3();
    return &windows_->form1;
}

// No Russian catalog of Qt's: its buttons and dialogs say "OK" and "Cancel".
void EnglishWindowsTest::qtSpeaksEnglish() {
    // translate() gives back the source text when no catalog has it, so equal texts mean that no
    // Russian one is in use.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK"), u"OK"_s);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Cancel"_s);
    QCOMPARE(QCoreApplication::translate("QPrintDialog", "Print"), u"Print"_s);
}

void EnglishWindowsTest::texts_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");  // empty: the window's caption
    QTest::addColumn<QString>("text");
    // An array of three for each row: window, control, text. The first two also form the row's
    // name, such as "Form1 Button1".
    const std::array<const char16_t*, 3> rows[] = {
        {u"Form1", u"", u"Sombrel v 1.0   Tirvan 2005."},
        {u"Form1", u"Button1", u"Make cards"},
        {u"Form1", u"Button2", u"Print cards"},
        {u"Form1", u"Button3", u"Settings"},
        {u"Form1", u"Button4", u"Exit"},
        {u"Form1", u"Label2", u"A generator of algebra task cards on quadratic equations  "},
        {u"Form2", u"", u"Settings"},
        {u"Form2", u"Button1", u"Accept"},
        {u"Form2", u"Button2", u"Cancel"},
        {u"Form2", u"Button3", u"Defaults"},
        {u"Form2", u"Label1", u"Coefficient A"},
        {u"Form2", u"Label16", u"Number of the first card "},
        {u"Form2", u"PoolLabel", u"Suitable equations: 445"},
        {u"Form3", u"", u"Exiting..."},
        {u"Form3", u"Label1", u"Exit the program?"},
        {u"Form3", u"Button1", u"Yes"},
        {u"Form3", u"Button2", u"No"},
    };
    for (const auto& [window, control, text] : rows)
        QTest::newRow(qPrintable(QString::fromUtf16(window) + u' ' + QString::fromUtf16(control)))
            << QString::fromUtf16(window) << QString::fromUtf16(control)
            << QString::fromUtf16(text);
}

void EnglishWindowsTest::texts() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, text);
    QWidget* shown = Window(window);
    // An empty control name means the window itself, and there is no widget to look for.
    if (control.isEmpty()) {
        QCOMPARE(shown->windowTitle(), text);
        return;
    }
    auto* widget = shown->findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    // A control that is no button is taken for a label, so the table may name just these two
    // sorts.
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        QCOMPARE(button->text(), text);
    else
        QCOMPARE(qobject_cast<QLabel*>(widget)->text(), text);
}

void EnglishWindowsTest::textsFit_data() {
    QTest::addColumn<QString>("window");
    for (const char* window : {"Form1", "Form2", "Form3"})
        QTest::newRow(window) << QString::fromLatin1(window);
}

void EnglishWindowsTest::textsFit() {
    QFETCH(QString, window);
    const QList<QWidget*> controls = Controls(Window(window));
    // With no controls the loop below would pass without checking anything.
    QVERIFY(!controls.isEmpty());
    for (QWidget* control : controls) {
        const QString outside = TextOutside(control);
        QVERIFY2(outside.isEmpty(), qPrintable(control->objectName() + u": "_s + outside));
        // Labels are held against their siblings. geometry() is relative to the parent, so
        // rectangles under different parents cannot be compared.
        for (QWidget* other : controls) {
            if (other == control || other->parentWidget() != control->parentWidget() ||
                qobject_cast<QLabel*>(control) == nullptr)
                continue;
            // Controls may touch: a label covering x from 0 to 49 does not intersect one that
            // starts at 50.
            QVERIFY2(!control->geometry().intersects(other->geometry()),
                     qPrintable(control->objectName() + u" covers "_s + other->objectName()));
        }
    }
}

// Counts by English plural forms: the class set's count line, a sent job.
void EnglishWindowsTest::counts_data() {
    // The texts are built here, after initTestCase() has set the language, and the test just
    // compares them.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one equation") << SetCountText(Language::English, 1, 1, false)
                                  << u"1 different equation; repeats are possible, on one sheet "
                                     u"too."_s;
    // 131 equations at 20 rows a sheet last for 6 sheets, just as many as are asked for.
    QTest::newRow("equations for sheets")
        << SetCountText(Language::English, 131, 6, true)
        << u"131 different equations: enough for 6 sheets without repeats, none repeats in "
           u"this set."_s;
    // 25 / 20 = 1 full sheet, which tests the singular "1 sheet"; the set wants 3, so equations
    // repeat.
    QTest::newRow("equations for one sheet")
        << SetCountText(Language::English, 25, 3, true)
        << u"25 different equations: enough for 1 sheet without repeats, then equations repeat, "
           u"but not on one sheet."_s;
    // The Russian source text is the key to the catalog; tr() picks the plural form by the number
    // and puts it in place of %n.
    QTest::newRow("one page")
        << PreviewPrinter::tr("Отправлено на принтер «%1»: %n страниц", nullptr, 1).arg(u"PDF"_s)
        << u"Sent to the printer \"PDF\": 1 page"_s;
    // 21 tells the two languages apart: Russian uses the singular form for it, English needs
    // "pages".
    QTest::newRow("pages")
        << PreviewPrinter::tr("Отправлено на принтер «%1»: %n страниц", nullptr, 21).arg(u"PDF"_s)
        << u"Sent to the printer \"PDF\": 21 pages"_s;
}

void EnglishWindowsTest::counts() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

// The main window's sheet and the pages it prints are English too.
void EnglishWindowsTest::sheetSpeaksEnglish() {
    const CardSlot& card = CardSlots()[0];
    // A reference and not a copy, so the cards made by the click below are seen through it.
    const CardSheet& sheet = windows_->session.Sheet();
    // The headings are read before any card is made, so they must be English from the start.
    QCOMPARE(sheet.Text(card.header), u"Card"_s);
    QCOMPARE(sheet.Text(card.answerHeader), u"Answers to card"_s);
    QTest::mouseClick(windows_->form1.findChild<QPushButton*>(u"Button1"_s), Qt::LeftButton);
    QVERIFY(sheet.HasCards());
    // Hands the sheet over as the set of pages to show; the language checked next is the one those
    // pages carry.
    windows_->session.ShowSheet();
    QCOMPARE(windows_->session.Shown().language, Language::English);
}

// The Q_OBJECT class is defined in this source file, so its moc output is included after it.
QTEST_MAIN(EnglishWindowsTest)
#include "english_windows_test.moc"
