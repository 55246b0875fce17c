// The print preview's output: printing, printer setup, and saving and
// loading of the sheet, through the test's hooks and through the real
// dialogs.

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <array>
#include <span>

#include "common/fill_shown.h"
#include "common/modal.h"
#include "os/atomic_file.h"
#include "pdf_tools.h"
#include "preview_fixture.h"
#include "sheet/page_painter.h"
#include "sheet/pdf_export.h"
#include "sheet/sheet_file.h"
#include "ui/report_files.h"

using namespace Qt::StringLiterals;

// Drives a preview window through its named actions and checks what comes out: PDF and sheet
// files, the printer's settings, the status text and the messages. A test first puts pages into
// the session, then sets the output file or the file question's answer, then arms the answers to
// modal dialogs, and triggers the action last, because the trigger returns only when the dialog or
// the print is over. Expected contents and error texts come from calling the program's writers and
// loaders directly, so the preview is held to the same results. The printer, session, window and
// folder come from the fixture; checks of a PDF's contents need poppler's tools.
Q_DECLARE_METATYPE(PageOrientation)

namespace {

// The text layer of a PDF in drawing order, as a reader's search sees it.
QString PdfText(const QString& path) {
    // The "-" argument sends the text to standard output, so no file is left in the test's folder.
    // A failed run gives a marker instead of an empty string. Two failed runs would still compare
    // equal; it is the later search for the card's own texts that then fails.
    QProcess process;
    process.start(u"pdftotext"_s, {u"-raw"_s, u"-enc"_s, u"UTF-8"_s, path, u"-"_s});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return u"<pdftotext failed>"_s;
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Works on its own copy, so the caller's text keeps its spaces. "x1 = -1,5" becomes "x1=-1,5",
// whichever way pdftotext has split it.
QString WithoutSpaces(QString text) {
    text.remove(QRegularExpression(u"\\s"_s));
    return text;
}

// pdfinfo's line that starts with this key.
QString InfoLine(const QString& info, const QString& key) {
    // Multiline mode lets ^ and $ match at each line, and the colon must follow the key directly:
    // "Pages" finds "Pages: 1" but not "Page size: ...". The key is escaped, so it is taken
    // literally.
    const QRegularExpressionMatch line =
        QRegularExpression(u"^"_s + QRegularExpression::escape(key) + u":.*$"_s,
                           QRegularExpression::MultilineOption)
            .match(info);
    // The whole line with its key and padding, or an empty string when pdfinfo has no such line.
    // Callers that compare two lines must rule out the empty case first.
    return line.hasMatch() ? line.captured() : QString();
}

// True when pdftotext could be started and came to an end; its exit code is not looked at. pdfinfo
// is not tried, as poppler's tools are installed together.
bool HavePopplerTools() {
    QProcess process;
    process.start(u"pdftotext"_s, {u"-v"_s});
    return process.waitForFinished(60000);
}

// A file that cannot be opened reads as empty, which then fails the callers' checks of the first
// bytes or of the whole contents.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// A failed check here leaves only this function: the test is marked as failed, but its remaining
// lines still run.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Answers the next "Printer setup" with landscape, chosen in the printer's
// properties as a user does; *answered tells that it got so far.
void AnswerSetupWithLandscape(bool* answered) {
    // A failed check inside the answer leaves only the lambda, not the test. So *answered is set
    // on its last line, and callers verify it after the trigger. The flag must outlive the dialog;
    // a local of the calling test does.
    AnswerNextModal<QPrintDialog>([answered](QPrintDialog* dialog) {
        QAbstractButton* accept = AcceptButton(dialog);
        QVERIFY(accept != nullptr);
        QCOMPARE(accept->text(), u"ОК"_s);  // the dialog stores, it does not print
        auto* properties = dialog->findChild<QAbstractButton*>(u"properties"_s);
        QVERIFY(properties != nullptr && properties->isEnabled());
        // Armed before the click on "properties", because that click opens the second dialog and
        // comes back only when it is closed. The outer dialog is accepted after that, with
        // landscape already chosen.
        AnswerNextModal([](QWidget* propertiesDialog) {
            auto* landscape = propertiesDialog->findChild<QRadioButton*>(u"landscape"_s);
            QVERIFY(landscape != nullptr);
            landscape->click();
            // The properties dialog is a class inside Qt and arrives here as a plain QWidget,
            // while accept() belongs to QDialog. The cast is unchecked: the widget must really be
            // a dialog.
            static_cast<QDialog*>(propertiesDialog)->accept();
        });
        properties->click();
        accept->click();
        *answered = true;
    });
}

}  // namespace

// Keeps no state of its own. A slot ending in _data supplies the rows for the slot of the same
// name, and the fixture's init() and cleanup() run around each row, so a row does not meet the
// files, messages or printer settings of the row before.
class PreviewPrintTest : public PreviewFixture {
    Q_OBJECT

  private slots:
    void printToPdf_data();
    void printToPdf();
    void printShowsProgressAndCancelStops();
    void printWithoutPrintServiceSaysSo();
    void printToFileTellsPages_data();
    void printToFileTellsPages();
    void printerSetupTurnsToLandscape();
    void printerSetupTurnedKeepsTheZoom_data();
    void printerSetupTurnedKeepsTheZoom();
    void printerSetupKeepsPortraitWithoutSignal();
    void printerSetupCancelledChangesNothing();
    void printerSetupProposesAFileWithoutPrinter();
    void printerSetupProposesANameWithoutColon();
    void saveAndLoadSheetFile();
    void saveFormat_data();
    void saveFormat();
    void saveUnfilledSheetFileRefused();
    void saveFailureSaysWhy_data();
    void saveFailureSaysWhy();
    void loadBadFileRefused_data();
    void loadBadFileRefused();
    void realFileDialogs();
    void realMessageBox();
};

void PreviewPrintTest::printToPdf_data() {
    QTest::addColumn<PageOrientation>("orientation");
    QTest::addColumn<bool>("wide");

    QTest::newRow("portrait") << PageOrientation::Portrait << false;
    QTest::newRow("landscape") << PageOrientation::Landscape << true;
}

// Prints one filled sheet to a PDF and compares it with the PDF written directly from the same
// session: first the text and pdfinfo's lines, then the answers of the sheet itself, so that two
// equally wrong files do not pass.
void PreviewPrintTest::printToPdf() {
    QFETCH(PageOrientation, orientation);
    QFETCH(bool, wide);
    if (!HavePopplerTools()) QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");

    Fill();
    Run().SetOrientation(orientation);
    Run().ShowSheet();
    ShowWindow();
    const QString printed = TempPath(u"printed.pdf"_s);
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(printed);
    Tool("Print")->trigger();

    QVERIFY(messages_.empty());
    QVERIFY(QFile::exists(printed));
    QCOMPARE(JobStatus(), u"Напечатано в файл «printed.pdf»: 1 страница"_s);
    const QString info = PdfInfo(printed);
    QVERIFY2(info.contains(QRegularExpression(u"Pages:\\s+1\\n"_s)), qPrintable(info));
    // IsWideA4 gives no value when the paper is not A4, and no value equals neither true nor
    // false. So this checks the paper size as well as the direction.
    QCOMPARE(IsWideA4(info), wide);

    // The same drawing as the PDF of "Save Report", so the same text.
    const QString saved = TempPath(u"saved.pdf"_s);
    QString error;
    QVERIFY2(WritePagesPdf(saved, Run().Shown(), Run().Orientation(), &error), qPrintable(error));
    const QString text = PdfText(printed);
    QCOMPARE(text, PdfText(saved));
    const QString savedInfo = PdfInfo(saved);
    for (const QString& key : {u"Pages"_s, u"Page size"_s, u"Title"_s, u"Creator"_s}) {
        // Checked before the comparison, since a line missing from both files would compare as two
        // equal empty strings.
        QVERIFY2(!InfoLine(info, key).isEmpty(), qPrintable(key));
        QCOMPARE(InfoLine(info, key), InfoLine(savedInfo, key));
    }
    // pdftotext spaces words its own way: compare without the spaces. The
    // labels keep their places when the page turns, so on landscape paper
    // the lower rows lie past its edge, in the saved PDF alike.
    const QString letters = WithoutSpaces(text);
    const int pageHeight = Run().Sheet().PageSize().height();
    int onPaper = 0;
    for (const CardSlot& card : CardSlots()) {
        for (const RowSlot& row : card.rows) {
            // A row counts as printed only when its answer box ends above the page's lower edge;
            // rows below it are not searched for in the text.
            if (Run().Sheet().Box(row.answer).bottom() >= pageHeight) continue;
            ++onPaper;
            const QString answer = Run().Sheet().Text(row.answer);
            QVERIFY2(letters.contains(WithoutSpaces(answer)), qPrintable(answer));
            const QString tail = Run().Sheet().Text(row.tail);
            QVERIFY2(letters.contains(WithoutSpaces(tail)), qPrintable(tail));
        }
    }
    // Guards the loop itself: had it skipped every row, no text would have been checked.
    QVERIFY(onPaper >= 10);
    // Portrait must have exactly 20 rows on the paper. Landscape must have another number, and by
    // the check above at least 10, which shows that the page height used really followed the
    // orientation.
    QCOMPARE(onPaper == 20, !wide);
    QVERIFY(text.contains(u"Карточка"_s));
}

// Cancels a print from its progress window, then prints again with the same printer to show that
// the cancelled run left nothing behind.
void PreviewPrintTest::printShowsProgressAndCancelStops() {
    Run().ShowSheet();
    ShowWindow();
    const QString printed = TempPath(u"cancelled.pdf"_s);
    // The .pdf suffix is enough for QPrinter to switch to PDF output, so the format is not set
    // here.
    printer_->setOutputFileName(printed);

    bool sawProgress = false;
    // Armed before the trigger, because printing runs to its end inside it. The timer fires when
    // the print lets events through with its progress window up; if no such window is visible
    // then, sawProgress stays false and the test fails.
    QTimer::singleShot(0, qApp, [&sawProgress] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<QProgressDialog*>(widget);
            if (progress == nullptr || !progress->isVisible()) continue;
            sawProgress = true;
            QCOMPARE(progress->windowTitle(), u"Printing progress"_s);
            // QProgressDialog gives no access to its cancel button, so it is looked up as a child.
            // A mouse click takes the same way as the user's.
            auto* cancel = progress->findChild<QPushButton*>();
            QVERIFY(cancel != nullptr);
            QCOMPARE(cancel->text(), u"Cancel"_s);
            QTest::mouseClick(cancel, Qt::LeftButton);
        }
    });
    Tool("Print")->trigger();
    QVERIFY(sawProgress);
    // A print the user stopped is not an error: it brings no message and leaves no file, not even
    // a partial one.
    QVERIFY(messages_.empty());
    QVERIFY(!QFile::exists(printed));

    // Not cancelled, the same printer writes the page.
    Tool("Print")->trigger();
    QVERIFY(QFile::exists(printed));
}

// The suite's print server is a socket where nothing listens: one that is
// set up but not running.
void PreviewPrintTest::printWithoutPrintServiceSaysSo() {
    // Where printers can be listed, a print service does answer, so the silent service this test
    // needs is not there.
    if (!QPrinterInfo::availablePrinters().isEmpty()) QSKIP("a printer is reachable here");
    Run().ShowSheet();
    ShowWindow();
    // A precondition: with a file name set, the print would go to that file and need no service.
    QVERIFY(printer_->outputFileName().isEmpty());
    Tool("Print")->trigger();
    QCOMPARE(messages_.size(), std::size_t{1});
    QCOMPARE(messages_[0].icon, QMessageBox::Warning);
    QCOMPARE(messages_[0].title, u"Печать"_s);
    QVERIFY2(messages_[0].text.startsWith(u"Служба печати не отвечает"_s),
             qPrintable(messages_[0].text));
    // Tells this case from a running service without printers, whose message says that no printer
    // is installed.
    QVERIFY(!messages_[0].text.contains(u"не установлен"_s));
    QVERIFY(messages_[0].text.contains(u"в файл PDF кнопкой «Save Report»"_s));
    QVERIFY(JobStatus().isEmpty());
    // The print must not fall back to writing a file on its own.
    QVERIFY(QDir(dir_->path()).isEmpty());
}

void PreviewPrintTest::printToFileTellsPages_data() {
    QTest::addColumn<int>("copies");
    QTest::addColumn<QString>("status");

    // The three counts call for the three Russian forms of the noun: 1 страница, 2 страницы, 5
    // страниц.
    QTest::newRow("one copy") << 1 << u"Напечатано в файл «копии.pdf»: 1 страница"_s;
    QTest::newRow("two copies") << 2 << u"Напечатано в файл «копии.pdf»: 2 страницы"_s;
    QTest::newRow("five copies") << 5 << u"Напечатано в файл «копии.pdf»: 5 страниц"_s;
}

// A PDF file makes no copies of its own: each copy is a page of it.
void PreviewPrintTest::printToFileTellsPages() {
    QFETCH(int, copies);
    QFETCH(QString, status);
    Run().ShowSheet();
    ShowWindow();
    const QString printed = TempPath(u"копии.pdf"_s);
    printer_->setOutputFileName(printed);
    printer_->setCopyCount(copies);
    Tool("Print")->trigger();
    QVERIFY(messages_.empty());
    QCOMPARE(JobStatus(), status);
    // Only this check depends on poppler. The status and the failing print below are tested
    // without it too, so the test is not skipped as a whole.
    if (HavePopplerTools())
        QVERIFY(PdfInfo(printed).contains(QRegularExpression(u"Pages:\\s+%1\\n"_s.arg(copies))));

    // A print that cannot start leaves no word of the last one.
    printer_->setOutputFileName(TempPath(u"missing/копии.pdf"_s));
    Tool("Print")->trigger();
    // Exactly one message, and it belongs to the second print, since the list was still empty
    // after the first.
    QCOMPARE(messages_.size(), std::size_t{1});
    QVERIFY(JobStatus().isEmpty());
}

void PreviewPrintTest::printerSetupTurnsToLandscape() {
    Fill();
    Run().ShowSheet();
    ShowWindow();
    // A file that must not appear: setup prints nothing.
    const QString target = TempPath(u"setup.pdf"_s);
    printer_->setOutputFileName(target);
    QSignalSpy chosen(&Run(), &Session::OrientationChanged);
    auto* preview = Window().findChild<QPrintPreviewWidget*>();
    // Set up after the window is shown, so the first paintings are not counted and the single
    // repaint expected below is the one for the turn.
    QSignalSpy repainted(preview, &QPrintPreviewWidget::paintRequested);

    bool answered = false;
    AnswerSetupWithLandscape(&answered);
    Tool("PrinterSetup")->trigger();
    QVERIFY(answered);

    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).value<PageOrientation>(), PageOrientation::Landscape);
    QCOMPARE(Shown().Orientation(), PageOrientation::Landscape);
    QCOMPARE(Shown().Record(), Run().Sheet().Record());  // turned, not refilled
    QCOMPARE(printer_->pageLayout().orientation(), QPageLayout::Landscape);
    // Only the orientation may differ after the dialog: the paper stays A4, the full page is used
    // and the margins are zero, as the drawing covers the whole sheet.
    QCOMPARE(printer_->pageLayout().pageSize().id(), QPageSize::A4);
    QVERIFY(printer_->fullPage());
    QCOMPARE(printer_->pageLayout().margins(QPageLayout::Millimeter), QMarginsF(0, 0, 0, 0));
    // One repaint for the one change. More would mean that the page is drawn again for every
    // setting stored, none that the old page is still on the screen.
    QCOMPARE(repainted.count(), 1);
    const PageView view = ViewOfPage(Window());
    QVERIFY(view.page.width() > view.page.height());
    QCOMPARE(printer_->outputFileName(), target);
    QVERIFY(!QFile::exists(target));

    // The next print is landscape.
    Tool("Print")->trigger();
    QVERIFY(QFile::exists(target));
    if (HavePopplerTools()) QVERIFY(IsWideA4(PdfInfo(target)));
}

void PreviewPrintTest::printerSetupTurnedKeepsTheZoom_data() {
    // The object name of the zoom action, by which the test finds and triggers it before the
    // setup.
    QTest::addColumn<QString>("tool");

    QTest::newRow("zoom to width") << u"ZoomToWidth"_s;
    QTest::newRow("zoom to fit") << u"ZoomToFit"_s;
    QTest::newRow("100%") << u"ZoomTo100"_s;
}

// The turned page is fitted again as the zoom chosen before fits it.
void PreviewPrintTest::printerSetupTurnedKeepsTheZoom() {
    QFETCH(QString, tool);
    Run().ShowSheet();
    ShowWindow();
    printer_->setOutputFileName(TempPath(u"setup.pdf"_s));
    Window().findChild<QAction*>(tool)->trigger();
    bool answered = false;
    AnswerSetupWithLandscape(&answered);
    Tool("PrinterSetup")->trigger();
    QVERIFY(answered);
    // Lets the pending layout and zoom events run; measured earlier, the view could still have the
    // scale of the portrait page.
    QCoreApplication::processEvents();

    const PageView view = ViewOfPage(Window());
    QVERIFY(view.view != nullptr && view.page.width() > view.page.height());
    const QSize viewport = view.view->viewport()->size();
    // How much of the view the page takes on each axis: a page 883 px wide in a view of 960 has a
    // width share of about 0.92, which passes for "zoom to width".
    const double widthShare = double(view.page.width()) / viewport.width();
    const double heightShare = double(view.page.height()) / viewport.height();
    if (tool == u"ZoomToWidth"_s) {
        QVERIFY2(widthShare > 0.88 && widthShare < 0.95, qPrintable(QString::number(widthShare)));
    } else if (tool == u"ZoomToFit"_s) {
        // The tighter side decides the fit, so the larger share is the one held to 0.95. In a view
        // of 960 x 700, a landscape A4 page 912 px wide is about 645 high: the shares are 0.95 and
        // 0.92, and the first counts.
        const double share = qMax(widthShare, heightShare);
        QVERIFY2(qAbs(share - 0.95) < 0.02, qPrintable(QString::number(share)));
    } else {
        // 100 % is the paper's own size: A4 across is 1123 px at 96 dpi.
        QCOMPARE(Window().findChild<QPrintPreviewWidget*>()->zoomFactor(), 1.0);
        // The page's width in printer pixels times the view's horizontal scale is its width on the
        // screen. At 1200 dpi, 297 mm are about 14031 pixels; at a scale of 96/1200 = 0.08 that
        // gives 1122.5, within the one pixel allowed for rounding.
        const double paper = view.view->transform().m11() *
                             printer_->pageLayout().fullRectPixels(printer_->resolution()).width();
        QVERIFY2(qAbs(paper - 1123) < 1, qPrintable(QString::number(paper)));
    }
}

// Accepts the setup with the orientation left alone and only the copies changed: the session must
// not report a turn, yet the copies must reach the next print.
void PreviewPrintTest::printerSetupKeepsPortraitWithoutSignal() {
    Run().ShowSheet();
    ShowWindow();
    printer_->setOutputFileName(TempPath(u"setup.pdf"_s));
    // Set explicitly, so that the 2 found later can only come from the dialog.
    printer_->setCopyCount(1);
    QSignalSpy chosen(&Run(), &Session::OrientationChanged);
    AnswerNextModal<QPrintDialog>([](QPrintDialog* dialog) {
        auto* copies = dialog->findChild<QSpinBox*>(u"copies"_s);
        QVERIFY(copies != nullptr);
        copies->setValue(2);
        AcceptButton(dialog)->click();
    });
    Tool("PrinterSetup")->trigger();
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(Shown().Orientation(), PageOrientation::Portrait);
    QCOMPARE(printer_->copyCount(), 2);  // kept for the next print
    // Checked before "Print" is triggered, since after it the file exists anyway and would prove
    // nothing about the setup.
    QVERIFY(!QFile::exists(TempPath(u"setup.pdf"_s)));

    Tool("Print")->trigger();
    QVERIFY(QFile::exists(TempPath(u"setup.pdf"_s)));
    if (HavePopplerTools()) {
        const QString info = PdfInfo(TempPath(u"setup.pdf"_s));
        // A PDF file has no copies of its own: each copy is a page of it.
        const int pages = printer_->supportsMultipleCopies() ? 1 : 2;
        QVERIFY2(info.contains(QRegularExpression(u"Pages:\\s+%1\\n"_s.arg(pages))),
                 qPrintable(info));
    }
}

void PreviewPrintTest::printerSetupCancelledChangesNothing() {
    Run().ShowSheet();
    ShowWindow();
    // An accepted setup can give the printer an output file, as the next test shows. After a
    // rejected one, the name and the format must be as they were read here.
    const QString before = printer_->outputFileName();
    const QPrinter::OutputFormat formatBefore = printer_->outputFormat();
    QSignalSpy chosen(&Run(), &Session::OrientationChanged);
    AnswerNextModal<QPrintDialog>([](QPrintDialog* dialog) { dialog->reject(); });
    Tool("PrinterSetup")->trigger();
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(printer_->outputFileName(), before);
    QCOMPARE(printer_->outputFormat(), formatBefore);
    QCOMPARE(printer_->pageLayout().orientation(), QPageLayout::Portrait);
    QVERIFY(messages_.empty());
}

void PreviewPrintTest::printerSetupProposesAFileWithoutPrinter() {
    if (!QPrinterInfo::availablePrinters().isEmpty()) QSKIP("a printer is installed here");
    const QByteArray home = qgetenv("HOME");
    // The file proposed without a printer lies in the home folder. Moving HOME into the test's own
    // folder keeps the print below from writing among the user's files.
    qputenv("HOME", QFile::encodeName(dir_->path()));
    const QString proposed = QDir(dir_->path()).filePath(u"карточки.pdf"_s);

    Run().ShowSheet();
    ShowWindow();
    QString shownName;
    AnswerNextModal<QPrintDialog>([&shownName](QPrintDialog* dialog) {
        auto* name = dialog->findChild<QLineEdit*>(u"filename"_s);
        QVERIFY(name != nullptr);
        shownName = name->text();
        AcceptButton(dialog)->click();
    });
    Tool("PrinterSetup")->trigger();
    // Put back before the first comparison: a failing QCOMPARE returns from the test, and HOME
    // would then go on naming a folder that cleanup() removes.
    qputenv("HOME", home);

    QCOMPARE(shownName, proposed);
    QCOMPARE(printer_->outputFileName(), proposed);
    QVERIFY(!QFile::exists(proposed));
    // Print now writes the file chosen in the dialog.
    Tool("Print")->trigger();
    QVERIFY(messages_.empty());
    QVERIFY(ReadAll(proposed).startsWith("%PDF"));
}

// Qt's dialog proposes the document's name for printing to a file (on X11):
// "карточки", the name «Save Report» proposes, whatever title the last job
// had. The printed PDF keeps its title.
void PreviewPrintTest::printerSetupProposesANameWithoutColon() {
    Run().ShowSheet();
    ShowWindow();
    const QString printed = TempPath(u"printed.pdf"_s);
    printer_->setOutputFileName(printed);
    Tool("Print")->trigger();
    QVERIFY(messages_.empty());
    // InfoLine keeps pdfinfo's padding after the key, so the expected line needs the same run of
    // spaces.
    if (HavePopplerTools())
        QCOMPARE(InfoLine(PdfInfo(printed), u"Title"_s),
                 u"Title:           Карточки: квадратные уравнения"_s);

    QString proposed;
    // The name is read while the dialog is up. It must not be the title of the job just printed,
    // «Карточки: квадратные уравнения», whose colon is unwelcome in a file name.
    AnswerNextModal<QPrintDialog>(
        [&proposed](QPrintDialog* dialog) { proposed = dialog->printer()->docName(); });
    Tool("PrinterSetup")->trigger();
    QCOMPARE(proposed, u"карточки"_s);
}

// Saves a sheet in one preview and loads it in a second one with its own printer and session, so
// the sheet can only have come through the file.
void PreviewPrintTest::saveAndLoadSheetFile() {
    Fill();
    Run().ShowSheet();
    ShowWindow();
    AnswerFile(TempPath(u"лист"_s), SheetFileFilter());
    Tool("SaveReport")->trigger();
    QVERIFY(messages_.empty());
    QCOMPARE(fileQuestions_, std::vector<bool>{true});
    const QString path = TempPath(u"лист.json"_s);
    const SheetRecord record = Run().Sheet().Record();
    // The span presents the single record as a list of one without copying it, so the record must
    // outlive the call. The file must match byte for byte.
    QCOMPARE(ReadAll(path), SheetsToJson(std::span(&record, 1)));

    // Another preview, of another sheet, turned to landscape, loads it.
    QPrinter otherPrinter(QPrinter::HighResolution);
    PreviewPrinter::PreparePrinter(otherPrinter);
    // The printer and the session are declared before the window that uses them, so they are
    // destroyed after it.
    Session otherRun(",");
    // Two fills take this session one sheet further than the first, so its main sheet differs from
    // the saved one; the last check of the test relies on that.
    QVERIFY(otherRun.FillNextSheet());
    QVERIFY(otherRun.FillNextSheet());
    otherRun.SetOrientation(PageOrientation::Landscape);
    otherRun.ShowSheet();
    PreviewWindow other(otherPrinter, otherRun);
    other.SetMessenger([this](QMessageBox::Icon icon, const QString& title, const QString& text) {
        messages_.push_back({icon, title, text});
    });
    other.SetFileChooser([&path](bool save, QString* filter) {
        // Any question other than opening with the sheet filter gets an empty path. Nothing is
        // loaded then, and the checks below fail.
        if (save || *filter != SheetFileFilter()) return QString();
        return path;
    });
    auto* preview = other.findChild<QPrintPreviewWidget*>();
    QSignalSpy repainted(preview, &QPrintPreviewWidget::paintRequested);
    other.findChild<QAction*>(u"LoadReport"_s)->trigger();

    QVERIFY(messages_.empty());
    QCOMPARE(otherRun.Shown().sheets, std::vector<SheetRecord>{record});
    CardSheet loaded;
    loaded.Show(otherRun.Shown().sheets.front());
    QVERIFY(Texts(loaded) == Texts(Run().Sheet()));
    // Loading replaces the sheet but not the orientation: the second session was landscape and
    // stays so.
    QCOMPARE(otherRun.Orientation(), PageOrientation::Landscape);
    QCOMPARE(repainted.count(), 1);
    QCOMPARE(otherRun.Sheet().Record() == record, false);  // its main sheet is untouched
}

void PreviewPrintTest::saveFormat_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("start");

    // A known suffix in the name wins over the filter, in either case of letters: "c.PDF" with the
    // sheet filter is written as a PDF. Otherwise the filter's suffix is appended, even after
    // another one: "d.txt" becomes "d.txt.json". The last column holds the first bytes, which tell
    // the format really written.
    const QString pdf = PdfFilter();
    const QString sheet = SheetFileFilter();
    QTest::newRow("pdf filter, no suffix") << u"a"_s << pdf << u"a.pdf"_s << "%PDF"_ba;
    QTest::newRow("sheet filter, no suffix") << u"a"_s << sheet << u"a.json"_s << "{"_ba;
    QTest::newRow("pdf filter, sheet suffix") << u"b.json"_s << pdf << u"b.json"_s << "{"_ba;
    QTest::newRow("sheet filter, PDF suffix") << u"c.PDF"_s << sheet << u"c.PDF"_s << "%PDF"_ba;
    QTest::newRow("sheet filter, other suffix") << u"d.txt"_s << sheet << u"d.txt.json"_s << "{"_ba;
    // With an empty filter the fixture's chooser leaves the preview's own preselected filter in
    // place, and that one is the PDF's.
    QTest::newRow("no filter") << u"e"_s << QString() << u"e.pdf"_s << "%PDF"_ba;
    // A zip whose first entry is the ODF type, stored.
    const QString odt = OdtFilter();
    QTest::newRow("odt filter, no suffix") << u"f"_s << odt << u"f.odt"_s << "PK\x03\x04"_ba;
    QTest::newRow("pdf filter, odt suffix") << u"g.ODT"_s << pdf << u"g.ODT"_s << "PK\x03\x04"_ba;
    QTest::newRow("odt filter, sheet suffix") << u"h.json"_s << odt << u"h.json"_s << "{"_ba;
}

void PreviewPrintTest::saveFormat() {
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QFETCH(QString, written);
    QFETCH(QByteArray, start);
    Fill();
    Run().ShowSheet();
    AnswerFile(TempPath(name), filter);
    Tool("SaveReport")->trigger();
    QVERIFY(messages_.empty());
    // The list must hold this one name: no second file under the name without its suffix, and no
    // temporary file left over.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{written});
    QVERIFY(ReadAll(TempPath(written)).startsWith(start));
}

void PreviewPrintTest::saveUnfilledSheetFileRefused() {
    Run().ShowSheet();  // no "Создать карточки" yet
    AnswerFile(TempPath(u"пустой.json"_s), SheetFileFilter());
    Tool("SaveReport")->trigger();
    QCOMPARE(messages_.size(), std::size_t{1});
    QCOMPARE(messages_[0].icon, QMessageBox::Warning);
    QVERIFY2(messages_[0].text.contains(u"не заполнен"_s), qPrintable(messages_[0].text));
    QVERIFY(QDir(dir_->path()).isEmpty());

    // Headers and lines make a fine PDF.
    AnswerFile(TempPath(u"пустой"_s), PdfFilter());
    Tool("SaveReport")->trigger();
    // Still the one message of the refused save, so the PDF was saved without a word.
    QCOMPARE(messages_.size(), std::size_t{1});
    QVERIFY(ReadAll(TempPath(u"пустой.pdf"_s)).startsWith("%PDF"));
}

void PreviewPrintTest::saveFailureSaysWhy_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter");

    QTest::newRow("pdf onto a folder") << u"folder.pdf"_s << PdfFilter();
    QTest::newRow("sheet file onto a folder") << u"folder.json"_s << SheetFileFilter();
    QTest::newRow("pdf into a missing folder") << u"missing/a.pdf"_s << PdfFilter();
    QTest::newRow("sheet file into a missing folder") << u"missing/a.json"_s << SheetFileFilter();
}

void PreviewPrintTest::saveFailureSaysWhy() {
    QFETCH(QString, name);
    QFETCH(QString, filter);
    // A folder bearing the target's name cannot be replaced by a file. Both folders are made for
    // every row, and the end of the test checks that they are still folders.
    QVERIFY(QDir(dir_->path()).mkdir(u"folder.pdf"_s));
    QVERIFY(QDir(dir_->path()).mkdir(u"folder.json"_s));
    Fill();
    Run().ShowSheet();
    AnswerFile(TempPath(name), filter);
    Tool("SaveReport")->trigger();

    // The writer's own reason, which names the file.
    QString expected;
    // The same write is repeated directly, only to get its reason; it has to fail too, or there
    // would be nothing to compare the message with.
    if (filter == PdfFilter()) {
        QVERIFY(!WritePagesPdf(TempPath(name), Run().Shown(), Run().Orientation(), &expected));
    } else {
        const SheetRecord record = Run().Sheet().Record();
        QVERIFY(
            !WriteFileAtomically(TempPath(name), SheetsToJson(std::span(&record, 1)), &expected));
    }
    QCOMPARE(messages_.size(), std::size_t{1});
    QCOMPARE(messages_[0].icon, QMessageBox::Warning);
    QCOMPARE(messages_[0].title, u"Сохранение листа"_s);
    QCOMPARE(messages_[0].text, expected);
    QVERIFY(messages_[0].text.startsWith(u"Не удалось записать файл"_s));
    QVERIFY(QFileInfo(TempPath(u"folder.pdf"_s)).isDir());
    QVERIFY(QFileInfo(TempPath(u"folder.json"_s)).isDir());
}

void PreviewPrintTest::loadBadFileRefused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kind");  // 0: a file with these bytes, 1: no file, 2: a folder

    CardSheet sheet;
    GeneratorSettings settings;
    DrawState draw;
    // A good sheet made without a session. The damaged files below each differ from its JSON in
    // one respect, so that alone can be the reason for the refusal.
    FillShown(sheet, settings, draw, ",");
    const SheetRecord record = sheet.Record();
    const QByteArray good = SheetsToJson(std::span(&record, 1));
    QByteArray zeroA = good;
    // Relies on a fresh DrawState drawing an equation with a = -4. If the draw changes, replace()
    // finds nothing, the bytes stay good, and the row fails because the file loads.
    zeroA.replace("\"a\":-4,", "\"a\":0,");
    QByteArray unknownKey = good;
    unknownKey.replace("\"number\":", "\"numero\":");
    QByteArray bigNumber = good;
    // The comma belongs to the text searched for: without it, "number":1 would also match the
    // start of "number":10.
    bigNumber.replace("\"number\":1,", "\"number\":1000001,");

    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("not JSON") << "карточки"_ba << 0;
    QTest::newRow("cut short") << good.left(good.size() / 2) << 0;
    // Several sheets are a class set, which loads; none at all is no sheet.
    QTest::newRow("no sheets") << SheetsToJson({}) << 0;
    QTest::newRow("coefficient a zero") << zeroA << 0;
    QTest::newRow("unknown key") << unknownKey << 0;
    QTest::newRow("card number out of range") << bigNumber << 0;
    QTest::newRow("a PDF") << "%PDF-1.4\n"_ba << 0;
    QTest::newRow("no such file") << QByteArray() << 1;
    QTest::newRow("a folder") << QByteArray() << 2;
}

void PreviewPrintTest::loadBadFileRefused() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    const QString path = TempPath(u"bad.json"_s);
    // Kind 1 creates nothing, so the path names no file at all.
    if (kind == 0) WriteAll(path, bytes);
    if (kind == 2) QVERIFY(QDir(dir_->path()).mkdir(u"bad.json"_s));
    // The preview loads sheet files and class sets' files alike.
    const QString expected = LoadSheetSetFile(path).error;
    // Both loaders must refuse the file, and the reason must not be empty; otherwise the
    // comparison with the message below would prove little.
    QVERIFY(LoadSheetSetFile(path).sheets.empty());
    QVERIFY(!LoadSheetFile(path).sheet.has_value());
    QVERIFY(!expected.isEmpty());

    Fill();
    Run().ShowSheet();
    ShowWindow();
    auto* preview = Window().findChild<QPrintPreviewWidget*>();
    QSignalSpy repainted(preview, &QPrintPreviewWidget::paintRequested);
    AnswerFile(path, SheetFileFilter());
    Tool("LoadReport")->trigger();

    QCOMPARE(fileQuestions_, std::vector<bool>{false});
    QCOMPARE(messages_.size(), std::size_t{1});
    QCOMPARE(messages_[0].icon, QMessageBox::Warning);
    QCOMPARE(messages_[0].title, u"Загрузка листа"_s);
    QCOMPARE(messages_[0].text, expected);
    // A failed load leaves the old sheet in place: the same record, the same texts and no repaint.
    QCOMPARE(Shown().Record(), Run().Sheet().Record());
    QVERIFY(Texts(Shown()) == Texts(Run().Sheet()));
    QCOMPARE(repainted.count(), 0);
}

// The file dialogs and a message box themselves, as the user meets them.
void PreviewPrintTest::realFileDialogs() {
    // An empty function takes the fixture's answer away, so the preview opens its real file
    // dialog.
    Window().SetFileChooser({});
    Fill();
    Run().ShowSheet();
    ShowWindow();

    const QString base = TempPath(u"через диалог"_s);
    QStringList offered;
    AnswerNextModal<QFileDialog>([&offered, &base](QFileDialog* dialog) {
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        offered = dialog->nameFilters();
        QCOMPARE(dialog->selectedNameFilter(), PdfFilter());
        // Choose the sheet file type in the combo box the way a user does.
        auto* types = dialog->findChild<QComboBox*>(u"fileTypeCombo"_s);
        QVERIFY(types != nullptr);
        // The key press needs the focus. One step down leads from the PDF filter to the sheet
        // filter, so this depends on the order of the filters checked below.
        types->setFocus();
        QTest::keyClick(types, Qt::Key_Down);
        QCOMPARE(dialog->selectedNameFilter(), SheetFileFilter());
        dialog->selectFile(base);                 // typed without a suffix
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept checks the name
    });
    Tool("SaveReport")->trigger();
    QCOMPARE(offered, (QStringList{PdfFilter(), SheetFileFilter(), OdtFilter()}));
    QVERIFY(messages_.empty());
    const QString saved = base + u".json"_s;
    QVERIFY(QFile::exists(saved));

    // Puts other pages on view, so that finding the main sheet's record again after the load shows
    // that the file was really read.
    QVERIFY(Run().ShowClassSet({{}, 2, {.setNumber = 5}}));
    AnswerNextModal<QFileDialog>([&saved](QFileDialog* dialog) {
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
        QCOMPARE(dialog->nameFilters(), QStringList{SheetFileFilter()});
        // It opens where the last file went.
        QCOMPARE(QDir(dialog->directory()).canonicalPath(), QFileInfo(saved).canonicalPath());
        dialog->selectFile(saved);
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept checks the name
    });
    Tool("LoadReport")->trigger();
    QVERIFY(messages_.empty());
    QCOMPARE(Shown().Record(), Run().Sheet().Record());

    // Given up: nothing happens.
    AnswerNextModal<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    Tool("SaveReport")->trigger();
    // Only the file saved before is there: the dialog given up has written nothing.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{QFileInfo(saved).fileName()});
}

void PreviewPrintTest::realMessageBox() {
    // Takes away the fixture's recorder, so the real message box appears. The file question is
    // still answered by the fixture, and saving an unfilled sheet is what brings up the warning.
    Window().SetMessenger({});
    Run().ShowSheet();
    ShowWindow();
    AnswerFile(TempPath(u"пустой.json"_s), SheetFileFilter());
    QString shown;
    AnswerNextModal<QMessageBox>([&shown](QMessageBox* box) {
        QCOMPARE(box->icon(), QMessageBox::Warning);
        // Copied while the box is open, as it may be gone once the trigger returns.
        shown = box->text();
        box->accept();
    });
    Tool("SaveReport")->trigger();
    QVERIFY2(shown.contains(u"не заполнен"_s), qPrintable(shown));
}

// Gives the suite its main() with a QApplication, which the widgets need. The .moc file is
// included because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(PreviewPrintTest)
#include "preview_print_test.moc"
