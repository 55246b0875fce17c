/*
 * Drives the main window, its dialogs and the print preview with simulated clicks and keys, then
 * checks the session's sheet, the pages shown and the state of the widgets. Button1 puts a new
 * sheet into the session, Button2 shows that sheet in the preview, and Button3 and Button4 open
 * the settings and the exit question. Tests that need the whole set of windows build their own
 * Windows object, so sheets and settings do not carry over from one to the next. A modal dialog
 * holds up the click that opens it, so its handler has to be given to AnswerNextModal before that
 * click.
 */
#include <QFile>
#include <QGraphicsView>
#include <QLabel>
#include <QMessageBox>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <span>
#include <tuple>

#include "common/first_sheet.h"
#include "common/modal.h"
#include "common/shown_sheet.h"
#include "common/windows.h"
#include "sheet/class_set.h"
#include "sheet/layout.h"
#include "sheet/sheet_file.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/preview_window.h"
#include "ui/program_language.h"
#include "ui/program_look.h"
#include "ui/set_dialog.h"
#include "ui/spin_edit.h"

using namespace Qt::StringLiterals;

namespace {

// Searches all descendants by object name and type, so a widget of another type counts as missing.
// A miss ends the run through qFatal, which lets callers use the result without a null check.
template <typename T>
T* Find(QWidget& window, const char* name) {
    T* child = window.findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr) qFatal("no %s", name);
    return child;
}

// Reads the text from the session's sheet, not from a widget, so it works whether or not the
// window has been shown.
QString LabelText(const Session& session, const char* name) {
    return session.Sheet().Text(ElementIndex(name));
}

// Gives the page the preview holds, as opposed to session.Sheet(), the one in the main window. The
// two differ after a new sheet is made under an open preview.
SheetRecord ShownRecord(const Session& session) {
    return ShownSheet(session).Record();
}

// What the preview shows besides the page's texts.
struct PreviewState {
    QSize size;
    double zoom;
    int horizontalScroll;
    int verticalScroll;
    QString pageStatus;
    QString jobStatus;
    // Compared by address, so two states are equal only if the same widget object has the focus.
    // That suits a preview that is kept and reopened; a newly built one could not match.
    QWidget* focus;

    // Compares member by member, the zoom exactly and without tolerance, so the same window size
    // has to lead to the very same factor.
    friend bool operator==(const PreviewState&, const PreviewState&) = default;
};

PreviewState StateOf(PreviewWindow& preview) {
    // Looked up by type alone: this is the view inside the QPrintPreviewWidget, and its scroll
    // bars hold the reading position.
    const auto* view = preview.findChild<QGraphicsView*>();
    return {preview.size(),
            Find<QPrintPreviewWidget>(preview, "PreviewWidget")->zoomFactor(),
            view->horizontalScrollBar()->value(),
            view->verticalScrollBar()->value(),
            Find<QLabel>(preview, "PagePanel")->text(),
            Find<QLabel>(preview, "JobPanel")->text(),
            preview.focusWidget()};
}

// QCOMPARE finds this overload by the argument's type and prints both states when they differ.
// QtTest frees the returned string. The focus is printed as a class name, so two widgets of one
// class look alike in the message.
[[maybe_unused]] char* toString(const PreviewState& state) {
    return QTest::toString(
        u"%1x%2 zoom %3 scroll %4,%5 «%6» «%7» focus %8"_s.arg(state.size.width())
            .arg(state.size.height())
            .arg(state.zoom)
            .arg(state.horizontalScroll)
            .arg(state.verticalScroll)
            .arg(state.pageStatus, state.jobStatus)
            .arg(state.focus != nullptr ? state.focus->metaObject()->className() : "none"));
}

}  // namespace

class Unit1Test : public QObject {
    Q_OBJECT
  private slots:
    // QtTest runs this once before the other slots. The Russian captions and messages expected
    // below depend on it.
    void initTestCase() { ApplyProgramLook(Language::Russian); }

    void startsWithDefaultsAndAnEmptySheet() {
        GeneratorSettings settings;
        // Values other than the defaults go in first. Otherwise the comparison with
        // GeneratorSettings{} would hold even if the window's constructor left the settings alone.
        settings.AMax = 3;
        settings.CardCounter = 40;
        Session session(",");
        session.AcceptSettings(settings);
        TForm1 form(session);  // creating the window puts the defaults in effect
        QCOMPARE(session.Settings(), GeneratorSettings{});
        QCOMPARE(form.windowTitle(), QStringLiteral("Сомбрель v 1.0   Тирвань 2005 год."));
        QCOMPARE(form.palette().color(QPalette::Window), QColor(0, 128, 0));
        QVERIFY(!session.Sheet().HasCards());
        QCOMPARE(LabelText(session, "QRLabel1"), QStringLiteral("Карточка"));
        // Blank until a sheet is made. This element later holds a card number: after the second
        // press firstPressGivesTheFirstSheetSecondNumbersOn() finds "5" in it.
        QCOMPARE(LabelText(session, "QRLabel89"), QStringLiteral(" "));
        QCOMPARE(LabelText(session, "QRLabel3"), QStringLiteral("2"));
    }

    void elementsStandWhereTheyBelong_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        // Positions are relative to the widget's parent, so a label may start above it, here at y
        // = -8.
        QTest::newRow("Label1") << "Label1" << QRect(8, -8, 765, 55)
                                << "К в а д р а т н ы е     у р а в н е н и я" << 48 << true;
        QTest::newRow("Label2")
            << "Label2" << QRect(56, 48, 669, 23)
            << "Генератор карточек с заданиями по алгебре по теме квадратные уравнения  " << 21
            << false;
        QTest::newRow("Button1") << "Button1" << QRect(8, 88, 193, 41) << "Создать карточки" << 16
                                 << true;
        QTest::newRow("Button2") << "Button2" << QRect(208, 88, 193, 41) << "Напечатать карточки"
                                 << 16 << true;
        QTest::newRow("Button3") << "Button3" << QRect(408, 88, 193, 41) << "Настройки" << 16
                                 << true;
        QTest::newRow("Button4") << "Button4" << QRect(626, 88, 177, 41) << "Выход" << 19 << false;
    }
    void elementsStandWhereTheyBelong() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        Windows w;
        // The rows mix labels and buttons, so the search is for plain QWidget and the caption is
        // read below through the "text" property, which both classes have.
        QWidget* widget = w.form1.findChild<QWidget*>(name);
        QVERIFY(widget != nullptr);
        QCOMPARE(widget->geometry(), geometry);
        QCOMPARE(widget->property("text").toString(), text);
        QCOMPARE(widget->font().pixelSize(), pixelSize);
        QCOMPARE(widget->font().bold(), bold);
        // Applies to the button rows only, as the cast gives null for the labels. No button may
        // claim Enter as a default; enterPressesTheFocusedButton() checks that the key goes to the
        // focused one.
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            QVERIFY(!button->autoDefault());
            QVERIFY(!button->isDefault());
        }
    }

    void sheetAndPictureInTheScrolledContent() {
        Windows w;
        QCOMPARE(Find<QWidget>(w.form1, "QuickRep1")->geometry(), QRect(8, 136, 794, 1123));
        auto* image = Find<QLabel>(w.form1, "Image1");
        QCOMPARE(image->geometry(), QRect(784, -40, 137, 747));
        // The picture is 153 by 726 and its label 137 by 747, so the label's size must stay fixed
        // and not follow the pixmap.
        QCOMPARE(image->pixmap().size(), QSize(153, 726));
        // Near its corner the picture has the same green as the window's background.
        QCOMPARE(image->pixmap().toImage().pixel(2, 2), qRgb(0, 128, 0));
        // The content just encloses its children. Its width comes from the picture, 784 + 137 =
        // 921, as the sheet ends at 8 + 794 = 802. Its height comes from the sheet, 136 + 1123 =
        // 1259.
        QCOMPARE(Find<QWidget>(w.form1, "Content")->size(), QSize(921, 1259));
        QCOMPARE(w.form1.font().pixelSize(), 11);
        // QFontInfo names the family really in use, not the one asked for, so a substituted font
        // fails here.
        QCOMPARE(QFontInfo(w.form1.findChild<QPushButton*>("Button1")->font()).family(),
                 QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(Find<QLabel>(w.form1, "Label1")->font()).family(),
                 QStringLiteral("Liberation Serif"));
    }

    void startsScrolledDownBy19AtMost_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("scrolled");
        // The start position is 19 or the furthest the content can scroll, whichever is less. With
        // content 1259 high, a height of 480 leaves 779 to scroll, so 19 applies; 1250 leaves 9
        // and 1300 leaves none.
        QTest::newRow("restored size") << 480 << 19;
        QTest::newRow("nine pixels left to scroll") << 1250 << 9;
        QTest::newRow("everything shows") << 1300 << 0;
    }
    void startsScrolledDownBy19AtMost() {
        QFETCH(int, height);
        QFETCH(int, scrolled);
        Windows w;
        // The width of 1000 exceeds the content's 921, so no horizontal scroll bar takes height
        // from the view and upsets the 9 pixel row.
        w.form1.resize(1000, height);
        w.form1.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.form1));
        auto* area = w.form1.findChild<QScrollArea*>();
        QTRY_COMPARE(area->verticalScrollBar()->value(), scrolled);
    }

    void firstPressGivesTheFirstSheetSecondNumbersOn() {
        Windows w;
        // The number texts follow the window's locale at the time a sheet is made, so it is set
        // before the press. The expected rows are compared as exact text.
        w.form1.setLocale(QLocale(QLocale::Russian, QLocale::Russia));
        QTest::mouseClick(Find<QPushButton>(w.form1, "Button1"), Qt::LeftButton);
        const auto& cards = CardSlots();
        for (std::size_t k = 0; k < 4; ++k) {
            QCOMPARE(w.session.Sheet().Text(cards[k].number), QString::number(k + 1));
            QCOMPARE(w.session.Sheet().Text(cards[k].answerNumber), QString::number(k + 1));
            for (std::size_t r = 0; r < 5; ++r) {
                // The expected rows lie in one flat table, five to a card: the third row of the
                // second card (k = 1, r = 2) is entry 7. A change in the order in which the
                // generator draws its numbers would break these comparisons.
                const ExpectedRow& row = kFirstSheet[5 * k + r];
                QCOMPARE(w.session.Sheet().Text(cards[k].rows[r].lead).toStdString(), row.lead);
                QCOMPARE(w.session.Sheet().Text(cards[k].rows[r].tail).toStdString(), row.tail);
                QCOMPARE(w.session.Sheet().Text(cards[k].rows[r].answer).toStdString(), row.answer);
            }
        }
        // A sheet has four cards, so the first press numbers them 1 to 4 and the second 5 to 8.
        // The two labels hold the first and last number.
        QTest::mouseClick(Find<QPushButton>(w.form1, "Button1"), Qt::LeftButton);
        QCOMPARE(LabelText(w.session, "QRLabel89"), QStringLiteral("5"));
        QCOMPARE(LabelText(w.session, "QRLabel96"), QStringLiteral("8"));
    }

    void localeChangeReachesOnlyLaterSheets() {
        Windows w;
        w.form1.setLocale(QLocale(QLocale::Russian, QLocale::Russia));
        QTest::mouseClick(Find<QPushButton>(w.form1, "Button1"), Qt::LeftButton);
        const QString first = LabelText(w.session, "QRLabel5");
        // Makes sure the label holds a decimal comma at all. With a whole number in it, the check
        // after the locale change would prove nothing.
        QVERIFY2(first.contains(QStringLiteral("-1,5")), qPrintable(first));
        w.form1.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(LabelText(w.session, "QRLabel5"), first);
        bool pointSeen = false;
        QTest::mouseClick(Find<QPushButton>(w.form1, "Button1"), Qt::LeftButton);
        for (const CardRecord& card : w.session.Sheet().Record().cards)
            for (const RowRecord& row : card.rows) {
                QVERIFY(!row.answer.contains(QLatin1Char(',')));
                // Sheets of whole numbers would also be free of commas, so at least one decimal
                // point must turn up in the answers.
                pointSeen |= row.answer.contains(QLatin1Char('.'));
            }
        QVERIFY(pointSeen);
    }

    void anEmptyPoolIsRefusedWithAMessage() {
        Windows w;
        QTest::mouseClick(Find<QPushButton>(w.form1, "Button1"), Qt::LeftButton);
        // A sheet is made first so that there is real content a refused press could wrongly
        // replace.
        const SheetRecord before = w.session.Sheet().Record();
        GeneratorSettings none = w.session.Settings();
        // With both ends of the range at 0, A can only be 0, which leaves no quadratic equation to
        // choose from.
        none.AMin = 0;
        none.AMax = 0;
        w.session.AcceptSettings(none);
        const GeneratorSettings settingsBefore = w.session.Settings();
        QString shown;
        QFont font;
        QString button;
        // The box exists only while the click below is running, so the handler copies out what is
        // needed and the checks follow after the click. The label's object name is the one
        // QMessageBox gives its text internally.
        AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
            shown = box->text();
            font = box->findChild<QLabel*>(u"qt_msgbox_label"_s)->font();
            button = box->button(QMessageBox::Ok)->text();
            box->accept();
        });
        QTest::mouseClick(Find<QPushButton>(w.form1, "Button1"), Qt::LeftButton);
        QVERIFY2(shown.contains(QStringLiteral("нет ни одного уравнения")), qPrintable(shown));
        // The range that stands in the way, and where to change it; no false advice.
        QVERIFY2(shown.contains(u"A всегда равен 0"_s), qPrintable(shown));
        QVERIFY(shown.contains(u"«Настройки»"_s));
        QVERIFY(!shown.contains(u"больше 0"_s));
        // In the program's own font and words: «ОК» in Cyrillic letters.
        QCOMPARE(font, MessageFont());
        // Written as escapes because the Cyrillic letters look just like the Latin "OK", which
        // must not pass here.
        QCOMPARE(button, u"\u041E\u041A"_s);
        QCOMPARE(w.session.Sheet().Record(), before);
        // The settings include the card counter, so a refused press must not use up card numbers
        // either.
        QCOMPARE(w.session.Settings(), settingsBefore);
    }

    void buttonsShowTheirDialogs() {
        Windows w;
        w.form1.show();
        QWidget* seen = nullptr;
        AnswerNextModal([&](QWidget* modal) {
            seen = modal;
            modal->close();
        });
        QTest::mouseClick(Find<QPushButton>(w.form1, "Button3"), Qt::LeftButton);
        QCOMPARE(seen, &w.Form2());

        // Answering "Нет" must leave the main window open; "Да", further down, must close both it
        // and the question.
        AnswerNextModal([&](QWidget* modal) {
            seen = modal;
            QTest::mouseClick(Find<QPushButton>(*modal, "Button2"), Qt::LeftButton);  // "Нет"
        });
        QTest::mouseClick(Find<QPushButton>(w.form1, "Button4"), Qt::LeftButton);
        QCOMPARE(seen, &w.Form3());
        QVERIFY(w.form1.isVisible());

        AnswerNextModal([&](QWidget* modal) {
            QTest::mouseClick(Find<QPushButton>(*modal, "Button1"), Qt::LeftButton);  // "Да"
        });
        QTest::mouseClick(Find<QPushButton>(w.form1, "Button4"), Qt::LeftButton);
        QVERIFY(!w.form1.isVisible());
        QVERIFY(!w.Form3().isVisible());
    }

    // The dialogs are made at their first showing: whatever the run did
    // before, the settings dialog first shows the defaults where it stands,
    // the exit question with "Да" focused; shown again, each is the same
    // window in the state it was left in.
    void dialogsMadeAtFirstShowingShowTheirFirstState() {
        Windows w;
        w.form1.show();
        GeneratorSettings other;
        // These values differ from what the dialog has to show, bars at -10 and 10 and a first
        // card of 1, so a dialog filled from the session would be noticed.
        other.AMin = -3;
        other.CMax = 25;
        other.CardCounter = 40;
        w.session.AcceptSettings(other);
        QTest::mouseClick(Find<QPushButton>(w.form1, "Button1"), Qt::LeftButton);
        const GeneratorSettings before = w.session.Settings();

        QWidget* settings = nullptr;
        AnswerNextModal(
            [&](QWidget* modal) {
                settings = modal;
                QCOMPARE(modal->pos(), QPoint(161, 171));
                QCOMPARE(modal->size(), QSize(783, 350));
                // The application's focus widget is known only while one of its windows is active,
                // hence Answer::OnceActive for this handler and for the one on the exit question.
                QCOMPARE(QApplication::focusWidget(), Find<QScrollBar>(*modal, "ScrollBar1"));
                // Only the first entry names std::tuple; the loop takes the element type from it
                // and the other braces convert to that type.
                for (const auto& [bar, label, value] : {std::tuple{"ScrollBar1", "Label4", -10},
                                                        {"ScrollBar2", "Label5", -10},
                                                        {"ScrollBar3", "Label6", -10},
                                                        {"ScrollBar4", "Label7", 10},
                                                        {"ScrollBar5", "Label8", 10},
                                                        {"ScrollBar6", "Label9", 10}}) {
                    QCOMPARE(Find<QScrollBar>(*modal, bar)->value(), value);
                    QCOMPARE(Find<QLabel>(*modal, label)->text(), QString::number(value));
                }
                QCOMPARE(Find<SpinEdit>(*modal, "SpinEdit1")->text(), u"1"_s);
                // The bar is moved and the dialog cancelled: the session's settings must stay as
                // they were, while the dialog itself keeps 25 for its next showing.
                Find<QScrollBar>(*modal, "ScrollBar4")->setValue(25);
                QTest::mouseClick(Find<QPushButton>(*modal, "Button2"),
                                  Qt::LeftButton);  // "Отмена"
            },
            Answer::OnceActive);
        QTest::mouseClick(Find<QPushButton>(w.form1, "Button3"), Qt::LeftButton);
        QCOMPARE(settings, &w.Form2());
        QCOMPARE(w.session.Settings(), before);

        AnswerNextModal([&](QWidget* modal) {
            QCOMPARE(modal, settings);
            QCOMPARE(Find<QScrollBar>(*modal, "ScrollBar4")->value(), 25);  // kept
            QCOMPARE(Find<QLabel>(*modal, "Label7")->text(), u"25"_s);
        });
        QTest::mouseClick(Find<QPushButton>(w.form1, "Button3"), Qt::LeftButton);

        AnswerNextModal(
            [&](QWidget* modal) {
                QCOMPARE(modal, &w.Form3());
                QCOMPARE(modal->pos(), QPoint(217, 158));
                QCOMPARE(QApplication::focusWidget(), Find<QPushButton>(*modal, "Button1"));
                QTest::mouseClick(Find<QPushButton>(*modal, "Button2"), Qt::LeftButton);  // "Нет"
            },
            Answer::OnceActive);
        QTest::mouseClick(Find<QPushButton>(w.form1, "Button4"), Qt::LeftButton);
        QVERIFY(w.form1.isVisible());
    }

    void previewShowsACopyAndStaysSingle() {
        Windows w;
        w.form1.show();
        QTest::mouseClick(Find<QPushButton>(w.form1, "Button1"), Qt::LeftButton);
        const SheetRecord first = w.session.Sheet().Record();
        QTest::mouseClick(Find<QPushButton>(w.form1, "Button2"), Qt::LeftButton);
        // A QPointer turns null when the window is deleted, which the end of this test waits for.
        // A plain pointer would be left dangling.
        QPointer<PreviewWindow> preview = w.form1.Preview();
        QVERIFY(preview != nullptr);
        QVERIFY(preview->isVisible());
        QCOMPARE(preview->windowTitle(), QStringLiteral("Print Preview"));
        QCOMPARE(ShownRecord(w.session), first);
        QVERIFY(w.form1.isEnabled());  // not modal: the main window goes on working

        QTest::mouseClick(Find<QPushButton>(w.form1, "Button1"), Qt::LeftButton);
        // First proves that the new sheet differs from the old one; only then does the next check
        // show that the preview kept its own copy.
        QVERIFY(w.session.Sheet().Record() != first);
        QCOMPARE(ShownRecord(w.session), first);  // an open preview keeps its page

        QTest::mouseClick(Find<QPushButton>(w.form1, "Button2"), Qt::LeftButton);
        QCOMPARE(w.form1.Preview(), preview.data());
        // Counts the application's top-level windows, so a second preview would be found even if
        // Preview() still returned the first.
        int previews = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            previews += qobject_cast<PreviewWindow*>(top) != nullptr;
        QCOMPARE(previews, 1);

        w.form1.close();  // the preview goes with the main window
        QTRY_VERIFY(preview.isNull());
    }

    // Raised again, the preview shows the sheet now on screen, at the zoom the
    // user chose, whatever it showed meanwhile: a loaded file, a class set.
    void raisedPreviewShowsTheSheetOnScreen() {
        Windows w;
        w.form1.show();
        auto* create = Find<QPushButton>(w.form1, "Button1");
        auto* print = Find<QPushButton>(w.form1, "Button2");
        QTest::mouseClick(create, Qt::LeftButton);
        const SheetRecord first = w.session.Sheet().Record();
        QTest::mouseClick(print, Qt::LeftButton);
        PreviewWindow* preview = w.form1.Preview();
        // A zoom of exactly 1.0 stands for the user's choice. closedPreviewOpensAgainAsNew()
        // checks that the zoom a new preview starts with is a different one.
        preview->ZoomTo100();
        auto* view = Find<QPrintPreviewWidget>(*preview, "PreviewWidget");

        QTest::mouseClick(create, Qt::LeftButton);
        const SheetRecord second = w.session.Sheet().Record();
        QTest::mouseClick(print, Qt::LeftButton);
        QCOMPARE(w.form1.Preview(), preview);
        QCOMPARE(ShownRecord(w.session), second);
        QCOMPARE(view->zoomFactor(), 1.0);

        const QTemporaryDir folder;
        const QString file = folder.filePath(u"first.json"_s);
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // SheetsToJson() takes a run of sheets, so the single record is passed as a span of length
        // one. The file is closed before the preview loads it, so all the bytes are written out by
        // then.
        out.write(SheetsToJson(std::span(&first, 1)));
        out.close();
        // Supplies the path directly, so no file dialog waits for an answer. The lambda refers to
        // the local file name, which lives until the end of the test.
        preview->SetFileChooser([&file](bool, QString*) { return file; });
        preview->LoadReport();
        // Loading changes only what the preview shows. The session's own sheet is still the second
        // one, which is why the next press of Button2 can bring it back.
        QCOMPARE(ShownRecord(w.session), first);
        QTest::mouseClick(print, Qt::LeftButton);
        QCOMPARE(ShownRecord(w.session), second);  // not the file: the sheet on screen
        QCOMPARE(w.session.Shown().sheets.size(), std::size_t{1});

        // A class set gives way to the sheet on screen alike.
        AnswerNextModal<SetDialog>([](SetDialog* dialog) {
            dialog->SheetsEdit->setValue(3);
            dialog->FirstCardEdit->setValue(50);
            dialog->accept();
        });
        preview->MakeSet();
        QCOMPARE(w.session.Shown().sheets.size(), std::size_t{3});
        // The page count is checked along with the session's list, so the preview must have laid
        // out the three sheets and not merely stored them.
        QCOMPARE(view->pageCount(), 3);
        QCOMPARE(w.session.Shown().sheets.front().cards[0].number, 50);
        QTest::mouseClick(print, Qt::LeftButton);
        QCOMPARE(w.session.Shown().sheets.size(), std::size_t{1});
        QCOMPARE(ShownRecord(w.session), second);
        QCOMPARE(view->pageCount(), 1);
        QCOMPARE(view->zoomFactor(), 1.0);
        preview->close();
    }

    // Closed, the preview is kept and opens again as a new one would: the
    // sheet on screen now, zoomed to width from the top of page 1, nothing
    // printed, whatever the user did before closing it.
    void closedPreviewOpensAgainAsNew() {
        Windows w;
        w.form1.show();
        auto* create = Find<QPushButton>(w.form1, "Button1");
        auto* print = Find<QPushButton>(w.form1, "Button2");
        QTest::mouseClick(create, Qt::LeftButton);
        QTest::mouseClick(print, Qt::LeftButton);
        const QPointer<PreviewWindow> preview = w.form1.Preview();
        QVERIFY(preview != nullptr);
        // The reference state is taken only after the window is exposed and its events are
        // handled. Taken earlier, it could hold a zoom from before the final size.
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        QCoreApplication::processEvents();  // the zoom that follows the size
        const PreviewState fresh = StateOf(*preview);
        // If the zoom to width happened to be 1.0, ZoomTo100() below would change nothing and the
        // final comparison would not show a reset.
        QVERIFY(fresh.zoom != 1.0);

        preview->ZoomTo100();
        auto* view = preview->findChild<QGraphicsView*>();
        // Zoom, scroll position and job status are all disturbed, so that reopening has something
        // to restore in each.
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        preview->findChild<QLabel*>(u"JobPanel"_s)->setText(u"Напечатано"_s);
        preview->close();
        // Preview() reports only an open preview, so it gives null here, while the QPointer shows
        // that the object itself lives on.
        QVERIFY(w.form1.Preview() == nullptr);
        QVERIFY(!preview.isNull());
        // Its next native window is made while nothing waits for it.
        QTRY_VERIFY(preview->testAttribute(Qt::WA_WState_Created));
        QVERIFY(!preview->isVisible());

        // A new sheet is made while the preview is closed, so that showing the page from before
        // the closing would fail.
        QTest::mouseClick(create, Qt::LeftButton);
        QTest::mouseClick(print, Qt::LeftButton);
        QCOMPARE(w.form1.Preview(), preview.data());
        QCOMPARE(ShownRecord(w.session), w.session.Sheet().Record());
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        QCoreApplication::processEvents();
        QCOMPARE(StateOf(*preview), fresh);

        // Shown again unchanged, the pages need no new painting and look the same.
        preview->close();
        // This time no sheet is made in between, which covers reopening with unchanged content.
        QTest::mouseClick(print, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        QCoreApplication::processEvents();
        QCOMPARE(StateOf(*preview), fresh);
        QCOMPARE(ShownRecord(w.session), w.session.Sheet().Record());
    }

    // Enter presses the button that has the focus, as Space does.
    void enterPressesTheFocusedButton() {
        Windows w;
        w.form1.show();
        // Key presses depend on the focus, and a widget has it only in an active window.
        QVERIFY(QTest::qWaitForWindowActive(&w.form1));
        auto* create = Find<QPushButton>(w.form1, "Button1");
        create->setFocus(Qt::TabFocusReason);
        QTest::keyClick(create, Qt::Key_Return);
        QVERIFY(w.session.Sheet().HasCards());
        QCOMPARE(w.session.Sheet().Record().cards[0].number, 1);
        // Qt has separate key codes for Return and the keypad's Enter, so each is tried. The first
        // card goes from 1 to 5, which shows that each key made exactly one sheet of four cards.
        QTest::keyClick(create, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(w.session.Sheet().Record().cards[0].number, 5);

        auto* exit = Find<QPushButton>(w.form1, "Button4");
        exit->setFocus(Qt::TabFocusReason);
        QWidget* seen = nullptr;
        // The handler only notes which dialog came up and presses neither answer, so the main
        // window has to stay open.
        AnswerNextModal([&](QWidget* modal) { seen = modal; });
        QTest::keyClick(exit, Qt::Key_Return);
        QCOMPARE(seen, &w.Form3());
        QVERIFY(w.form1.isVisible());  // the question was left unanswered
    }

    void landscapeChosenInThePreviewTurnsTheSheet() {
        Windows w;
        QTest::mouseClick(Find<QPushButton>(w.form1, "Button2"), Qt::LeftButton);
        PreviewWindow* preview = w.form1.Preview();
        QVERIFY(preview != nullptr);
        // The orientation is set through the session, and the main window has to follow it without
        // a call of its own.
        w.session.SetOrientation(PageOrientation::Landscape);
        QCOMPARE(w.session.Orientation(), PageOrientation::Landscape);
        QCOMPARE(Find<QWidget>(w.form1, "QuickRep1")->geometry(), QRect(8, 136, 1123, 794));
        // The turned sheet now reaches further right than the picture, 8 + 1123 = 1131. The height
        // stays 1259 although the sheet ends at 136 + 794 = 930, so turning it must not shrink the
        // scrolled content.
        QCOMPARE(Find<QWidget>(w.form1, "Content")->size(), QSize(1131, 1259));
        preview->close();
        QTRY_VERIFY(w.form1.Preview() == nullptr);
        QTest::mouseClick(Find<QPushButton>(w.form1, "Button2"), Qt::LeftButton);
        // The orientation belongs to the session and not to the preview, so closing and reopening
        // must not reset it.
        QCOMPARE(w.session.Orientation(), PageOrientation::Landscape);
        w.session.SetOrientation(PageOrientation::Portrait);
        QCOMPARE(Find<QWidget>(w.form1, "QuickRep1")->size(), QSize(794, 1123));
        // Back in portrait the width returns to 921, so it is worked out anew at each turn and
        // does not only grow.
        QCOMPARE(Find<QWidget>(w.form1, "Content")->size(), QSize(921, 1259));
    }

    void closeBoxEndsWithoutAsking() {
        Windows w;
        w.form1.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.form1));
        // close() returns true only if the window accepted it. Button4, by contrast, asks first.
        QVERIFY(w.form1.close());
        QVERIFY(!w.Form3().isVisible());
        // Catches a question of another kind too, not just the exit dialog checked above.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }
};

QTEST_MAIN(Unit1Test)
#include "unit1_test.moc"
