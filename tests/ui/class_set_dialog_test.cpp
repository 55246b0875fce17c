/*
 * Tests the dialog that makes a class set, from its count line and refusals to the pages shown,
 * saved, loaded and written as PDF. Some tests build the dialog alone and read its widgets and its
 * Request(). Others drive the main windows, where OpenPreview() must come before MakeSet(),
 * because the tool bar, the page panel and the file commands are reached through the preview it
 * stores. Each run gets new windows and a new folder, and saveTo_ and messages_ take the place of
 * file and message boxes. The expected counts follow from 20 rows on a sheet: four cards of five
 * rows.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>

#include "common/modal.h"
#include "common/run_program.h"
#include "common/tool_output.h"
#include "common/windows.h"
#include "sheet/fill.h"
#include "sheet/sheet_file.h"
#include "ui/preview_window.h"
#include "ui/program_language.h"
#include "ui/program_look.h"
#include "ui/set_dialog.h"

using namespace Qt::StringLiterals;

namespace {

// The answers a user gives the set dialog.
struct SetAnswers {
    int sheets = 1;
    int setNumber = 0;
    bool noRepeat = false;
    // Has no effect when solutions is set, which is tested first; with both false the answers
    // stand beside the tasks.
    bool separate = false;
    int kind = 0;  // the row in «Уравнения»
    bool solutions = false;
    bool nameLine = false;
    // A textbook look without a title cannot be asked for here, since an empty title selects row 0
    // of the look.
    QString title{};  // with the textbook's look; empty: the window's look
    bool large = false;
};

// Sets every answer, the defaults too, because the dialog opens with the choices of the last set
// made. The answers must be ones the dialog accepts: click() does nothing on a disabled «ОК», and
// the dialog would stay open.
void AnswerSetDialog(SetDialog& dialog, const SetAnswers& answers) {
    dialog.SheetsEdit->setValue(answers.sheets);
    dialog.SetNumberEdit->setValue(answers.setNumber);
    dialog.NoRepeatBox->setChecked(answers.noRepeat);
    dialog.KindBox->setCurrentIndex(answers.kind);
    (answers.solutions  ? dialog.SolutionsButton
     : answers.separate ? dialog.SeparateButton
                        : dialog.BesideButton)
        ->setChecked(true);
    dialog.NameLineBox->setChecked(answers.nameLine);
    // Comes after the kind, since choosing some kinds moves the look by itself.
    dialog.LookBox->setCurrentIndex(answers.title.isEmpty() ? 0 : 1);
    dialog.TitleEdit->setText(answers.title);
    // SetAnswers has no field for the date, so the box is cleared whatever state it opened in.
    dialog.DateBox->setChecked(false);
    dialog.LargeFontBox->setChecked(answers.large);
    dialog.OkButton->click();
}

// The program itself, off any display, in folders of the test's own, with
// this process's locale, so that its answers use the windows' separator.
QByteArray RunProgram(const QStringList& arguments, const QString& home) {
    // A variable that is not set is left out, not passed on as empty, so the child process sees
    // the same locale settings as this one.
    Environment locale;
    for (const QString& name : {u"LC_ALL"_s, u"LC_NUMERIC"_s, u"LANG"_s})
        if (qEnvironmentVariableIsSet(name.toLatin1().constData()))
            locale.emplace_back(name, qEnvironmentVariable(name.toLatin1().constData()));
    const ProgramRun run = RunQuadcards(arguments, {.environment = locale, .home = home});
    // A failed run gives an empty result, the same as a run that printed nothing.
    return run.status == 0 ? run.out : QByteArray();
}

// The page that takes most of the view, as the reader sees it; of two as
// large, the earlier. Pages are laid out from the top down.
int ShownPage(const QGraphicsView& view) {
    // items() returns children as well, so those with a parent are dropped; what is left is taken
    // to be one item for each page.
    QList<QGraphicsItem*> items = view.scene()->items();
    items.removeIf([](const QGraphicsItem* item) { return item->parentItem() != nullptr; });
    // The scene promises no page order, so the items are sorted by height in the scene; index k
    // then is page k + 1.
    std::ranges::sort(items, {}, [](const QGraphicsItem* item) { return item->scenePos().y(); });
    const QRect viewport = view.viewport()->rect();
    int shown = 0;
    // Starts below zero so that the first page counts even when its visible area is 0. The result
    // is 0 just when the scene has no pages.
    int largest = -1;
    for (int k = 0; k < items.size(); ++k) {
        const QRect seen =
            view.mapFromScene(items[k]->sceneBoundingRect()).boundingRect() & viewport;
        // The strict comparison keeps the earlier of two equal pages: with areas 500, 500 and 200
        // the result is page 1.
        if (seen.width() * seen.height() > largest) {
            largest = seen.width() * seen.height();
            shown = k + 1;
        }
    }
    return shown;
}

// One notch of the mouse wheel over the page, down (-1) or up (1).
void TurnWheel(QGraphicsView& view, int notches) {
    // Qt counts wheel turns in eighths of a degree and a usual notch is 15 degrees, hence 120; a
    // negative value scrolls down.
    const QPointF at = QRectF(view.viewport()->rect()).center();
    QWheelEvent wheel(at, view.viewport()->mapToGlobal(at), {}, {0, notches * 120}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // The viewport is the widget that gets wheel events in a scroll area. sendEvent() delivers at
    // once, so the caller can check the view right after.
    QApplication::sendEvent(view.viewport(), &wheel);
}

}  // namespace

// Qt Test runs init() and cleanup() around each test and each data row. The _data functions run
// outside that pair, so they must not use windows_ or dir_.
class ClassSetDialogTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs once, before any window is made; the dialog texts expected below are Russian.
    void initTestCase() { ApplyProgramLook(Language::Russian); }
    void init();
    // The windows go first, while the folder that holds their settings still exists; dir_ is
    // replaced by the next init().
    void cleanup() { windows_.reset(); }

    void countText_data();
    void countText();
    void offersTheNextCardAndTheWindowsLimits();
    void refusedOnEmptyRanges();
    void kindsCountAndRefuse_data();
    void kindsCountAndRefuse();
    void tasksTakeTheTextbookLook();
    void aKindNotInStandardFormTakesTheTextbooksLook();
    void mixedKindsAsTicked();
    void examAnswerOnlyWhereRowsHaveRoots();
    void setShownPrintedAndSavedLeavesTheMainWindowAlone();
    void statusFollowsThePageShown();
    void windowAndCommandLineMakeTheSamePages_data();
    void windowAndCommandLineMakeTheSamePages();
    void loadsAFileOfManySheets();

  private:
    PreviewWindow& OpenPreview();
    // Needs the preview_ that OpenPreview() stores, and returns when the dialog has closed, so the
    // new set can be checked at once.
    void MakeSet(const SetAnswers& answers);
    QString PagePanel() { return preview_->findChild<QLabel*>(u"PagePanel"_s)->text(); }

    std::unique_ptr<Windows> windows_;
    // Not owned here; the pointer turns null by itself when the preview is destroyed.
    QPointer<PreviewWindow> preview_;
    std::unique_ptr<QTemporaryDir> dir_;
    // The path given for any file question. It keeps its value from test to test, so a test sets
    // it before it saves or loads.
    QString saveTo_;
    QString saveFilter_;
    // Texts of the messages the preview wanted to show; an empty list after a save or load means
    // that nothing was reported.
    std::vector<QString> messages_;
};

void ClassSetDialogTest::init() {
    windows_ = std::make_unique<Windows>();
    // Assigning the new folder deletes the one of the test before, with its files.
    dir_ = std::make_unique<QTemporaryDir>();
    // The dialog shows the choices of the last set made: each test starts
    // from a configuration of its own, empty.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_->filePath(u"config"_s));
    messages_.clear();
}

PreviewWindow& ClassSetDialogTest::OpenPreview() {
    // Comes before Preview() is asked for, so that there is a preview window to return.
    windows_->form1.ShowSheetPreview();
    preview_ = windows_->form1.Preview();
    // Answers from saveTo_ instead of opening a file box, which would hold up the test. The first
    // argument is ignored, so one path serves both saving and loading.
    preview_->SetFileChooser([this](bool, QString* filter) {
        // An empty saveFilter_ leaves the filter as the preview passed it.
        if (!saveFilter_.isEmpty()) *filter = saveFilter_;
        return saveTo_;
    });
    // Keeps the text alone; the icon and the title are dropped.
    preview_->SetMessenger([this](QMessageBox::Icon, const QString&, const QString& text) {
        messages_.push_back(text);
    });
    return *preview_;
}

void ClassSetDialogTest::MakeSet(const SetAnswers& answers) {
    // Must be arranged before the click below: the click opens a modal dialog and does not return
    // until that dialog is closed. The answers are captured by value.
    AnswerNextModal<SetDialog>([answers](SetDialog* dialog) { AnswerSetDialog(*dialog, answers); });
    // The tool as the user finds it: in the program's own tool bar, with a Russian tooltip.
    auto* bar = preview_->findChild<QToolBar*>(u"SetToolBar"_s);
    QVERIFY(bar != nullptr);
    QAction* tool = preview_->findChild<QAction*>(u"MakeSet"_s);
    QVERIFY(tool != nullptr);
    QCOMPARE(tool->text(), u"Комплект…"_s);
    QVERIFY(tool->toolTip().startsWith(u"Комплект для класса"_s));
    // The bar knows a widget just for the actions it holds, so a null result would mean that the
    // tool is not in this bar.
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(tool));
    QVERIFY(button != nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Rows on a sheet decide the text: 131 equations / 20 rows = 6 full sheets, 24 / 20 = 1, and 18 do
// not fill even one. The numbers also go through the Russian plural forms: 131 уравнение, 24
// уравнения, 18 уравнений.
void ClassSetDialogTest::countText_data() {
    QTest::addColumn<qint64>("forms");
    QTest::addColumn<int>("sheets");
    QTest::addColumn<bool>("noRepeat");
    QTest::addColumn<QString>("text");
    QTest::newRow("defaults, 8 sheets")
        << qint64(131) << 8 << true
        << u"131 разное уравнение: без повторов хватит на 6 листов, дальше уравнения "
           "повторятся, но не на одном листе."_s;
    // The last count without repeats: 6 sheets take 120 of the 131 equations, while a seventh
    // would need 140.
    QTest::newRow("enough") << qint64(131) << 6 << true
                            << u"131 разное уравнение: без повторов хватит на 6 листов, в этом "
                               "комплекте ни одно не повторится."_s;
    QTest::newRow("one sheet's worth")
        << qint64(24) << 3 << true
        << u"24 разных уравнения: без повторов хватит на 1 лист, дальше уравнения повторятся, "
           "но не на одном листе."_s;
    // With 18 equations for 20 rows a repeat on one sheet cannot be avoided, even though noRepeat
    // is asked for.
    QTest::newRow("less than a sheet")
        << qint64(18) << 1 << true
        << u"18 разных уравнений: меньше, чем строк на листе, уравнения повторятся и на одном "
           "листе."_s;
    // Without noRepeat the text gives no number of sheets, however many equations there are.
    QTest::newRow("repeats allowed") << qint64(445) << 1 << false
                                     << u"445 разных уравнений; повторы возможны, и на одном "
                                        "листе тоже."_s;
    // Zero equations have a text of their own, ahead of anything said about repeats.
    QTest::newRow("none") << qint64(0) << 1 << true
                          << u"При этих диапазонах нет ни одного уравнения."_s;
}

void ClassSetDialogTest::countText() {
    QFETCH(qint64, forms);
    QFETCH(int, sheets);
    QFETCH(bool, noRepeat);
    QFETCH(QString, text);
    QCOMPARE(SetCountText(Language::Russian, forms, sheets, noRepeat), text);
}

void ClassSetDialogTest::offersTheNextCardAndTheWindowsLimits() {
    windows_->form1.Button1->click();  // cards 1 to 4 issued
    // Built from the session's settings after the click, so the dialog sees a counter of 4 and
    // offers card 5 as the first.
    SetDialog dialog(windows_->session.Settings(), Language::Russian);
    QCOMPARE(dialog.FirstCardEdit->value(), 5);
    QCOMPARE(dialog.SheetsEdit->maximum(), 100);
    QCOMPARE(dialog.SetNumberEdit->maximum(), 999999);
    // These are the choices of a dialog with an empty configuration, which init() provides.
    QVERIFY(dialog.BesideButton->isChecked());
    QVERIFY(!dialog.NoRepeatBox->isChecked());
    dialog.SheetsEdit->setValue(8);
    dialog.NoRepeatBox->setChecked(true);
    // The line follows the widgets at once, without the dialog being shown: 8 sheets need 160
    // rows, more than the 131 equations.
    QVERIFY(dialog.CountLabel->text().startsWith(
        u"131 разное уравнение: без повторов хватит на 6 листов, дальше"_s));
    const ClassSetRequest request = dialog.Request();
    // The counter holds the last card issued, one less than the first card in the edit: 5 gives 4.
    QCOMPARE(request.settings.CardCounter, 4);
    QCOMPARE(request.sheets, 8);
    QVERIFY(request.choices.noRepeat);
}

void ClassSetDialogTest::refusedOnEmptyRanges() {
    GeneratorSettings none;
    // Zero as both limits leaves no A other than 0, and without the square term there is no
    // quadratic equation.
    none.AMin = 0;
    none.AMax = 0;
    SetDialog dialog(none, Language::Russian);
    std::vector<std::pair<QString, QString>> told;
    // Collects the messages, so that the refusal can be read without a box that waits for an
    // answer.
    dialog.SetMessenger(
        [&](const QString& title, const QString& text) { told.emplace_back(title, text); });
    dialog.show();
    // «ОК» says why it is disabled; a call by program is refused all the same.
    QVERIFY(!dialog.OkButton->isEnabled());
    QCOMPARE(dialog.OkButton->toolTip(), EmptyPoolMessage(Language::Russian, none));
    QVERIFY(dialog.OkButton->toolTip().contains(u"A всегда равен 0"_s));
    // A disabled button ignores the click, so no message may come of it; the reason is in the
    // tooltip alone.
    QTest::mouseClick(dialog.OkButton, Qt::LeftButton);
    QVERIFY(told.empty());
    // Goes past the disabled button to the dialog's own check, which must tell the reason once and
    // keep the dialog open.
    dialog.accept();
    QCOMPARE(told.size(), std::size_t{1});
    QCOMPARE(told[0].second, EmptyPoolMessage(Language::Russian, none));
    QVERIFY(dialog.isVisible());
    // Rejected is also the result before any answer, so this shows that accept() did not go
    // through.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.CountLabel->text(), u"При этих диапазонах нет ни одного уравнения."_s);
}

void ClassSetDialogTest::kindsCountAndRefuse_data() {
    QTest::addColumn<int>("kind");  // the row in «Уравнения»
    QTest::addColumn<int>("aLower");
    QTest::addColumn<int>("aUpper");
    QTest::addColumn<QString>("count");  // what the line begins with
    QTest::addColumn<bool>("accepted");
    // The test compares the beginning of the line, so a row may leave out the part about sheets
    // and repeats.
    QTest::newRow("complete") << 1 << -10 << 10 << u"«полные»: 96 разных уравнений"_s << true;
    // Here each number of roots has its own supply. The 8 equations with one root run out over 8
    // sheets, while the 131 and the 1363 last.
    QTest::newRow("roots")
        << 5 << -10 << 10
        << u"«сколько корней»: два корня — 131 разное уравнение, один корень — 8 разных "
           "уравнений, нет корней — 1363 разных уравнения; без повторов хватит не всем "
           "строкам: повторятся «один корень»."_s
        << true;
    // 172 / 20 = 8 full sheets, exactly the 8 asked for, so nothing repeats.
    QTest::newRow("vieta-other")
        << 8 << -10 << 10
        << u"«Виет: корень и коэффициент»: 172 разных задания: без повторов хватит на 8 листов, "
           "в этом комплекте ни одно не повторится."_s
        << true;
    // 43 / 20 = 2 full sheets, fewer than the 8 asked for, so tasks repeat from the third sheet
    // on.
    QTest::newRow("vieta-guess")
        << 9 << -10 << 10
        << u"«Виет: корни подбором»: 43 разных задания: без повторов хватит на 2 листа, дальше "
           "задания повторятся, но не на одном листе."_s
        << true;
    // The refused rows differ from the accepted ones in the upper setting, 5 for 10. The message
    // names the kind, since other kinds still have equations.
    QTest::newRow("vieta-sum without A = 1")
        << 6 << -10 << 5
        << u"При этих диапазонах коэффициентов нет ни одного уравнения вида «Виет: сумма и "
           "произведение»."_s
        << false;
    QTest::newRow("reduced without A = 1")
        << 3 << -10 << 5
        << u"При этих диапазонах коэффициентов нет ни одного уравнения вида «приведённые "
           "(A = 1)»."_s
        << false;
}

// The kind chosen speaks in the count line; one the ranges admit nothing of
// disables «ОК» with the reason. "ОК" makes a set of the kind.
void ClassSetDialogTest::kindsCountAndRefuse() {
    QFETCH(int, kind);
    QFETCH(int, aLower);
    QFETCH(int, aUpper);
    QFETCH(QString, count);
    QFETCH(bool, accepted);
    GeneratorSettings settings;
    settings.AMin = aLower;
    settings.AMax = aUpper;
    SetDialog dialog(settings, Language::Russian);
    // Every row of the data is counted for 8 sheets without repeats.
    dialog.SheetsEdit->setValue(8);
    dialog.NoRepeatBox->setChecked(true);
    dialog.KindBox->setCurrentIndex(kind);
    QVERIFY2(dialog.CountLabel->text().startsWith(count), qPrintable(dialog.CountLabel->text()));
    QCOMPARE(dialog.OkButton->isEnabled(), accepted);
    // The tooltip carries the reason for a refusal, so it is empty exactly when «ОК» is enabled.
    QCOMPARE(dialog.OkButton->toolTip().isEmpty(), accepted);
    // The rows of the box follow kKindNames, so one index serves both; a change of order in one
    // must be made in the other.
    QCOMPARE(dialog.Request().choices.kind, kKindNames[static_cast<std::size_t>(kind)].kind);
    dialog.KindBox->setCurrentIndex(0);  // back to all: every range above admits some
    QVERIFY(dialog.OkButton->isEnabled());
}

// Tasks are sentences: while a kind of tasks (or of equations not in
// standard form) is chosen the look is the textbook's, with its choices,
// and cannot be changed; another kind frees it.
void ClassSetDialogTest::tasksTakeTheTextbookLook() {
    SetDialog dialog(GeneratorSettings{}, Language::Russian);
    QCOMPARE(dialog.LookBox->currentIndex(), 0);
    // Visits the rows that stand for one kind; the row «смешанные» comes after them and has its
    // own test.
    for (std::size_t k = 0; k < kKindNames.size(); ++k) {
        dialog.KindBox->setCurrentIndex(static_cast<int>(k));
        // Taken from the table and not from a list of rows, so a kind added to kKindNames is
        // checked without a change here.
        const bool textbook =
            kKindNames[k].form == RowForm::Tasks || kKindNames[k].kind == EquationKind::Nonstandard;
        QCOMPARE(dialog.LookBox->isEnabled(), !textbook);
        if (!textbook) continue;
        QCOMPARE(dialog.LookBox->currentIndex(), 1);
        QVERIFY(dialog.TitleEdit->isEnabled());
        QVERIFY(!dialog.LookBox->toolTip().isEmpty());
        QCOMPARE(dialog.Request().choices.style.look, CardLook::Textbook);
    }
    // Row 1, «полные», is an ordinary kind and must free the look whatever kind the loop ended on.
    dialog.KindBox->setCurrentIndex(1);
    QVERIFY(dialog.LookBox->isEnabled());
    dialog.LookBox->setCurrentIndex(0);
    QCOMPARE(dialog.Request().choices.style.look, CardLook::Classic);
}

// The window's card has no room for such equations: the look is the
// textbook's while the kind is chosen, and the choice comes back after.
void ClassSetDialogTest::aKindNotInStandardFormTakesTheTextbooksLook() {
    SetDialog dialog{GeneratorSettings{}, Language::Russian};
    // Looks the kind up in the table; its position there is its row in the box.
    const auto nonstandard = static_cast<int>(
        std::ranges::find(kKindNames, EquationKind::Nonstandard, &KindNames::kind) -
        kKindNames.begin());
    dialog.KindBox->setCurrentIndex(0);
    dialog.LookBox->setCurrentIndex(0);
    QVERIFY(dialog.LookBox->isEnabled());
    // The title belongs to the textbook's look and is disabled with the window's.
    QVERIFY(!dialog.TitleEdit->isEnabled());
    dialog.KindBox->setCurrentIndex(nonstandard);
    QCOMPARE(dialog.LookBox->currentIndex(), 1);
    QVERIFY(!dialog.LookBox->isEnabled());
    QVERIFY(dialog.LookBox->toolTip().contains(u"как в учебнике"_s));
    QVERIFY(dialog.TitleEdit->isEnabled());
    QCOMPARE(dialog.Request().choices.style.look, CardLook::Textbook);
    // The forced look must reach the finished set and not just the widgets; the second argument is
    // the decimal separator.
    QCOMPARE(MakeClassSet(dialog.Request(), ",")->style.look, CardLook::Textbook);
    dialog.KindBox->setCurrentIndex(0);
    // Row 0 was the choice before the kind took the look over, and it returns without being set
    // again.
    QCOMPARE(dialog.LookBox->currentIndex(), 0);
    QVERIFY(dialog.LookBox->isEnabled());
    QVERIFY(dialog.LookBox->toolTip().isEmpty());
    QCOMPARE(dialog.Request().choices.style.look, CardLook::Classic);
}

// «смешанные» offers every kind to tick; two to five make the mix, the
// count line speaks of each, and a kind not in standard form sets the look.
void ClassSetDialogTest::mixedKindsAsTicked() {
    SetDialog dialog{GeneratorSettings{}, Language::Russian};
    // Finds a tick by its object name, made of the kind's name as an option, for example
    // MixBox_roots.
    const auto box = [&](EquationKind kind) {
        return dialog.findChild<QCheckBox*>(u"MixBox_"_s + OptionName(kind));
    };
    QWidget* mixBox = dialog.findChild<QWidget*>(u"MixBox"_s);
    QVERIFY(mixBox != nullptr);
    dialog.KindBox->setCurrentIndex(0);
    // isHidden() is used because the dialog is not shown: isVisible() would be false for every
    // child whatever the kind.
    QVERIFY(mixBox->isHidden());
    // One row more than there are kinds: «смешанные», which is the last.
    QCOMPARE(dialog.KindBox->count(), static_cast<int>(kKindNames.size()) + 1);
    dialog.KindBox->setCurrentIndex(dialog.KindBox->count() - 1);
    QCOMPARE(dialog.KindBox->currentText(), u"смешанные"_s);
    QVERIFY(!mixBox->isHidden());
    // The list of kinds keeps «ОК» on a school laptop's 1366 × 768 screen.
    QVERIFY2(dialog.sizeHint().height() <= 700,
             qPrintable(QString::number(dialog.sizeHint().height())));
    // Clears the ticks the dialog opens with, so that the counts below start from zero.
    for (QCheckBox* ticked : dialog.MixBoxes) ticked->setChecked(false);
    box(EquationKind::Roots)->setChecked(true);
    // One kind is no mix: the least is two.
    QVERIFY(!dialog.OkButton->isEnabled());
    QVERIFY(dialog.OkButton->toolTip().contains(u"от двух до 5"_s));
    box(EquationKind::Complete)->setChecked(true);
    QVERIFY(dialog.OkButton->isEnabled());
    const ClassSetRequest request = dialog.Request();
    // The mix follows the order of the kinds, not of the ticks: «roots» was ticked first and still
    // comes second. The single kind of the request is then the first of the mix.
    QCOMPARE(request.choices.mix, (std::vector{EquationKind::Complete, EquationKind::Roots}));
    QCOMPARE(request.choices.kind, EquationKind::Complete);
    QVERIFY2(dialog.CountLabel->text().startsWith(u"По очереди: «полные» — 96 "_s),
             qPrintable(dialog.CountLabel->text()));
    QVERIFY(dialog.CountLabel->text().contains(u"«сколько корней» — "_s));
    QVERIFY(dialog.LookBox->isEnabled());
    // One kind not in standard form is enough to give the whole mix the textbook's look.
    box(EquationKind::Nonstandard)->setChecked(true);
    QVERIFY(!dialog.LookBox->isEnabled());
    QCOMPARE(dialog.LookBox->currentIndex(), 1);
    // Adds three to the three already ticked. Six kinds are one more than the five rows of a card.
    for (const EquationKind kind : {EquationKind::All, EquationKind::Reduced, EquationKind::EvenB})
        box(kind)->setChecked(true);
    QVERIFY(!dialog.OkButton->isEnabled());  // six
    box(EquationKind::All)->setChecked(false);
    QVERIFY(dialog.OkButton->isEnabled());  // five, one a row
    // Leaves four kinds, so the set below is made from a mix smaller than the limit.
    box(EquationKind::EvenB)->setChecked(false);
    QVERIFY(dialog.OkButton->isEnabled());
    const std::optional<ClassSet> set = MakeClassSet(dialog.Request(), ",");
    QVERIFY(set.has_value());
    QCOMPARE(set->mix, (std::vector{EquationKind::Complete, EquationKind::Reduced,
                                    EquationKind::Roots, EquationKind::Nonstandard}));
    // A task among them keeps the look the textbook's, saying why.
    box(EquationKind::Nonstandard)->setChecked(false);
    box(EquationKind::VietaCompose)->setChecked(true);
    QVERIFY(!dialog.LookBox->isEnabled());
    QVERIFY2(dialog.LookBox->toolTip().startsWith(u"Задания в предложениях"_s),
             qPrintable(dialog.LookBox->toolTip()));
    QVERIFY2(
        dialog.CountLabel->text().contains(u"«Виет: уравнение по корням» — 65 разных заданий"_s),
        qPrintable(dialog.CountLabel->text()));
    const std::optional<ClassSet> tasks = MakeClassSet(dialog.Request(), ",");
    QVERIFY(tasks.has_value());
    QCOMPARE(tasks->style.look, CardLook::Textbook);
    QCOMPARE(tasks->mix, (std::vector{EquationKind::Complete, EquationKind::Reduced,
                                      EquationKind::Roots, EquationKind::VietaCompose}));
}

// «Ответ как в ОГЭ» asks for one number; not for kinds whose rows may have
// no root, and its tooltip says why.
void ClassSetDialogTest::examAnswerOnlyWhereRowsHaveRoots() {
    SetDialog dialog{GeneratorSettings{}, Language::Russian};
    // The row of a kind in the box, which is its position in the table.
    const auto row = [](EquationKind kind) {
        return static_cast<int>(std::ranges::find(kKindNames, kind, &KindNames::kind) -
                                kKindNames.begin());
    };
    dialog.KindBox->setCurrentIndex(row(EquationKind::Nonstandard));
    QVERIFY(dialog.ExamBox->isEnabled());
    // Row 2 asks for the smaller root; the choice is kept through all the kinds below and checked
    // again at the end.
    dialog.ExamBox->setCurrentIndex(2);
    QCOMPARE(dialog.Request().choices.exam, ExamAnswer::Smaller);
    const std::optional<ClassSet> set = MakeClassSet(dialog.Request(), ",");
    QVERIFY(set.has_value());
    QCOMPARE(set->exam, ExamAnswer::Smaller);
    // Two reasons to refuse: rows that may have no root, as x² + 4 = 0 among the incomplete ones,
    // and kinds with answers of their own. The tooltip must give the right one.
    const struct {
        EquationKind kind;
        QString why;
    } refused[] = {
        {EquationKind::Roots, u"без корней"_s},
        {EquationKind::Incomplete, u"без корней"_s},
        {EquationKind::VietaSum, u"«Виет: сумма и произведение»: у них свои ответы"_s},
        {EquationKind::VietaGuess, u"«Виет: корни подбором»: у них свои ответы"_s},
    };
    for (const auto& [rootless, why] : refused) {
        dialog.KindBox->setCurrentIndex(row(rootless));
        QVERIFY(!dialog.ExamBox->isEnabled());
        QVERIFY2(dialog.ExamBox->toolTip().contains(why), qPrintable(dialog.ExamBox->toolTip()));
        // While the box is disabled the request says None, although row 2 is still remembered, so
        // a set can be made.
        QCOMPARE(dialog.Request().choices.exam, ExamAnswer::None);
        QVERIFY(MakeClassSet(dialog.Request(), ",").has_value());
    }
    dialog.KindBox->setCurrentIndex(dialog.KindBox->count() - 1);  // «смешанные»
    // One of the two kinds ticked may lack roots, and that disables the choice for the whole mix.
    for (QCheckBox* box : dialog.MixBoxes)
        box->setChecked(box->objectName() == u"MixBox_complete"_s ||
                        box->objectName() == u"MixBox_roots"_s);
    QVERIFY(!dialog.ExamBox->isEnabled());
    dialog.findChild<QCheckBox*>(u"MixBox_roots"_s)->setChecked(false);
    // Swaps the reason: no kind without roots is left, but this one has its own answers.
    dialog.findChild<QCheckBox*>(u"MixBox_vieta-other"_s)->setChecked(true);
    QVERIFY(!dialog.ExamBox->isEnabled());
    QVERIFY2(dialog.ExamBox->toolTip().contains(u"свои ответы"_s),
             qPrintable(dialog.ExamBox->toolTip()));
    dialog.findChild<QCheckBox*>(u"MixBox_vieta-other"_s)->setChecked(false);
    dialog.findChild<QCheckBox*>(u"MixBox_reduced"_s)->setChecked(true);
    QVERIFY(dialog.ExamBox->isEnabled());
    // The choice made at the start comes back by itself once both kinds allow it.
    QCOMPARE(dialog.Request().choices.exam, ExamAnswer::Smaller);
}

void ClassSetDialogTest::setShownPrintedAndSavedLeavesTheMainWindowAlone() {
    // Issues cards 1 to 4, so the first card of the set is number 5.
    windows_->form1.Button1->click();
    // A copy from before the set, to compare the main sheet with afterwards.
    const SheetRecord mainSheet = windows_->session.Sheet().Record();
    OpenPreview();
    // The panel is brought up to date through the event loop, so the check waits for the text
    // instead of reading it once.
    QTRY_COMPARE(PagePanel(), u"Page 1 of 1"_s);
    MakeSet({.sheets = 8, .setNumber = 3, .noRepeat = true, .separate = true});
    QVERIFY(windows_->session.Shown().sheets.size() > 1);
    QTRY_COMPARE(PagePanel(), u"Page 1 of 11"_s);  // 8 sheets, 32 cards on 3 key pages
    QCOMPARE(windows_->session.Shown().sheets.front().cards[0].number, 5);
    // The main window, its sheet and its counter saw nothing of it.
    QCOMPARE(windows_->session.Settings().CardCounter, 4);
    QCOMPARE(windows_->session.Sheet().Record(), mainSheet);

    preview_->findChild<QAction*>(u"LastPage"_s)->trigger();
    QTRY_COMPARE(PagePanel(), u"Page 11 of 11"_s);

    // "Save Report" as a sheet file: the set's sheets in the export's shape.
    saveTo_ = dir_->filePath(u"set.json"_s);
    preview_->SaveReport();
    QFile json(saveTo_);
    QVERIFY(json.open(QIODevice::ReadOnly));
    // A copy is needed, because showing the main sheet again replaces what the session shows.
    const ClassSet saved = windows_->session.Shown();
    // Compared byte for byte, with the look of the set written along with its sheets.
    QCOMPARE(json.readAll(), SheetsToJson(saved.sheets, LookOf(saved)));
    QVERIFY(messages_.empty());

    // "Load Report" of it, once the preview shows the main sheet again: the
    // set's very pages, its key pages and its line with them.
    windows_->form1.ShowSheetPreview();
    // The set is gone from the preview here, so the 11 pages at the end can come from the file
    // alone.
    QTRY_COMPARE(PagePanel(), u"Page 1 of 1"_s);
    // saveTo_ still names the file just saved, and the file question is answered with it.
    preview_->LoadReport();
    QVERIFY(messages_.empty());
    QCOMPARE(windows_->session.Shown(), saved);
    QTRY_COMPARE(PagePanel(), u"Page 1 of 11"_s);
}

void ClassSetDialogTest::statusFollowsThePageShown() {
    OpenPreview();
    // ShownPage() measures the viewport, which has its real size once the window is on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(preview_));
    MakeSet({.sheets = 8, .separate = true});
    QTRY_COMPARE(PagePanel(), u"Page 1 of 11"_s);
    auto* view = preview_->findChild<QGraphicsView*>();
    QVERIFY(view != nullptr);
    const auto tool = [this](const char* name) {
        preview_->findChild<QAction*>(QLatin1String(name))->trigger();
    };
    // The steps depend on each other: each page is counted from where the step before stopped,
    // beginning at page 1.
    const struct {
        const char* tool;
        int page;
    } steps[] = {{"NextPage", 2},  {"NextPage", 3},      {"PreviousPage", 2},
                 {"LastPage", 11}, {"PreviousPage", 10}, {"FirstPage", 1}};
    for (const auto& step : steps) {
        tool(step.tool);
        // Read without waiting: view and panel must agree as soon as the tool returns.
        QCOMPARE(ShownPage(*view), step.page);
        QCOMPARE(PagePanel(), u"Page %1 of 11"_s.arg(step.page));
    }
    // The wheel, notch by notch, down to the third page and back up.
    for (const int notches : {-1, 1}) {
        const int goal = notches < 0 ? 3 : 1;
        // The limit of 100 turns ends the loop if the view stops moving; the comparison after it
        // then fails.
        for (int turns = 0; ShownPage(*view) != goal && turns < 100; ++turns) {
            TurnWheel(*view, notches);
            // Checked after each notch, so the panel must change at the very notch where another
            // page takes the larger part.
            QCOMPARE(PagePanel(), u"Page %1 of 11"_s.arg(ShownPage(*view)));
        }
        QCOMPARE(ShownPage(*view), goal);
    }
}

void ClassSetDialogTest::windowAndCommandLineMakeTheSamePages_data() {
    // An index into the choices of the test below, so both lists keep the same order.
    QTest::addColumn<int>("choice");
    QTest::newRow("separate answers") << 0;
    QTest::newRow("how many roots, solutions, name line") << 1;
    QTest::newRow("the textbook's look, a title, large print") << 2;
}

void ClassSetDialogTest::windowAndCommandLineMakeTheSamePages() {
    QFETCH(int, choice);
    // Each entry says one thing twice, as answers for the dialog and as options for the command
    // line; a change to one needs the same change to the other. What all entries share stands in
    // the call of RunProgram().
    const struct {
        SetAnswers answers;
        QStringList options;
        QString mark;
        // A text from the answers or the end of the set. In the last entry 8 sheets make 32 cards
        // numbered from 5, so the last is 5 + 32 − 1 = 36.
        QString keyPlace;
    } choices[] = {
        {{.sheets = 8, .setNumber = 12, .noRepeat = true, .separate = true},
         {u"--answers"_s, u"separate"_s},
         u"Комплект 12, без повторов; A от −10 до 9"_s,
         u"ответы, страница 3 из 3"_s},
        {{.sheets = 8,
          .setNumber = 12,
          .noRepeat = true,
          .kind = 5,
          .solutions = true,
          .nameLine = true},
         {u"--answers"_s, u"solutions"_s, u"--kind"_s, u"roots"_s, u"--name-line"_s},
         u"C от −10 до 9; уравнения «сколько корней»; строка для фамилии"_s,
         u"решения, страница 1 из"_s},
        {{.sheets = 8,
          .setNumber = 12,
          .noRepeat = true,
          .separate = true,
          .nameLine = true,
          .title = u"Самостоятельная работа"_s,
          .large = true},
         {u"--answers"_s, u"separate"_s, u"--name-line"_s, u"--look"_s, u"textbook"_s, u"--title"_s,
          u"Самостоятельная работа"_s, u"--font-size"_s, u"large"_s},
         u"Самостоятельная работа"_s,
         u"Вариант 36"_s},
    };
    const auto& chosen = choices[choice];
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    const QString pdfinfo = QStandardPaths::findExecutable(u"pdfinfo"_s);
    // Both tools are needed to read the PDF files; without them the test is skipped, not failed.
    if (pdftotext.isEmpty() || pdfinfo.isEmpty()) QSKIP("poppler-utils is not installed");
    // Moves the dialog's first card to 5, the number the command line gets as --first-card.
    windows_->form1.Button1->click();
    OpenPreview();
    QTRY_COMPARE(PagePanel(), u"Page 1 of 1"_s);
    MakeSet(chosen.answers);
    // The number of pages differs between the choices, so any total but the main sheet's 1 will
    // do.
    QTRY_VERIFY(PagePanel().startsWith(u"Page 1 of "_s) && PagePanel() != u"Page 1 of 1"_s);
    saveTo_ = dir_->filePath(u"window.pdf"_s);
    preview_->SaveReport();
    QVERIFY(messages_.empty());

    const QString cli = dir_->filePath(u"cli.pdf"_s);
    // The output is not looked at: a run that failed shows up below, where its file is compared.
    RunProgram(QStringList{u"--pdf"_s, cli, u"--sheets"_s, u"8"_s, u"--first-card"_s, u"5"_s,
                           u"--set"_s, u"12"_s, u"--no-repeat"_s} +
                   chosen.options,
               dir_->path());
    const QString windowText = ToolOutput(pdftotext, {saveTo_, u"-"_s});
    // Checked before the two files are compared, since two equal but wrong texts would pass; a
    // failure prints the last 300 characters.
    QVERIFY2(windowText.contains(chosen.mark), qPrintable(windowText.right(300)));
    QVERIFY(windowText.contains(chosen.keyPlace));
    // The texts are compared and not the bytes, as a PDF also records when it was made.
    QCOMPARE(ToolOutput(pdftotext, {cli, u"-"_s}), windowText);
    // Picks the one line with the page count and reduces its spaces, so that "Pages:     11"
    // becomes "Pages: 11".
    const auto pages = [&](const QString& path) {
        return ToolOutput(pdfinfo, {path})
            .split(u'\n')
            .filter(u"Pages:"_s)
            .join(QString())
            .simplified();
    };
    // Turns "Page 1 of 11" into "Pages: 11", which works because the preview still stands on its
    // first page.
    QCOMPARE(pages(saveTo_), PagePanel().replace(u"Page 1 of "_s, u"Pages: "_s));
    QCOMPARE(pages(cli), pages(saveTo_));
}

void ClassSetDialogTest::loadsAFileOfManySheets() {
    // Made without the dialog: 3 sheets with set number 9, and "." as the decimal separator.
    const std::optional<ClassSet> made =
        MakeClassSet({GeneratorSettings{}, 3, {.setNumber = 9}}, ".");
    QVERIFY(made.has_value());
    const QString path = dir_->filePath(u"three.json"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // No look is passed, so the file holds the sheets alone; the loaded set must then have answers
    // beside and an empty line, despite the number 9.
    file.write(SheetsToJson(made->sheets));
    // Writes out what is still buffered, before the preview reads the same path.
    file.close();
    OpenPreview();
    QTRY_COMPARE(PagePanel(), u"Page 1 of 1"_s);
    saveTo_ = path;
    preview_->LoadReport();
    QVERIFY(messages_.empty());
    QVERIFY(windows_->session.Shown().sheets.size() > 1);
    QCOMPARE(windows_->session.Shown().sheets, made->sheets);
    QCOMPARE(windows_->session.Shown().answers, AnswerPlacement::Beside);
    QVERIFY(windows_->session.Shown().mark.isEmpty());
    // Three sheets give three pages, as answers beside the tasks need no key pages.
    QTRY_COMPARE(PagePanel(), u"Page 1 of 3"_s);
}

// Runs the private slots in the order of their declaration. The moc file is included below because
// the Q_OBJECT class is defined in a source file.
QTEST_MAIN(ClassSetDialogTest)
#include "class_set_dialog_test.moc"
