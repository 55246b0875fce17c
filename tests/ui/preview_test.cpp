// The print preview: its page and status, its tools and keys, printing,
// printer setup, and saving and loading of the sheet.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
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
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "common/modal.h"
#include "generator/settings.h"
#include "sheet/atomic_file.h"
#include "sheet/card_sheet.h"
#include "sheet/fill.h"
#include "sheet/layout.h"
#include "sheet/pdf_export.h"
#include "sheet/sheet_file.h"
#include "ui/PreviewWindow.h"

using namespace Qt::StringLiterals;

// Lets a QVariant carry a PageOrientation: the data column of printToPdf and the argument read
// back from the OrientationChosen spy both go through one. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(PageOrientation)

namespace {

// One call of the window's messenger, recorded instead of shown as a message box.
struct Message {
    QMessageBox::Icon icon;
    QString title;
    QString text;
};

// A sheet as "Создать карточки" leaves it, numbered from the counter.
void Fill(CardSheet& sheet, GeneratorSettings& settings, DrawState& draw) {
    // A failed QVERIFY returns from this helper only: the test is marked failed, but its body runs
    // on. Each call moves the draw state on, so two calls with the same state give sheets with
    // different records, which keepsItsOwnTexts and saveAndLoadSheetFile rely on.
    QVERIFY(FillCardSheet(sheet, settings, draw, ","));
}

std::vector<QString> Texts(const CardSheet& sheet) {
    std::vector<QString> texts;
    // The position in the layout is also the number that Text takes, so two of these lists compare
    // equal only when the sheets agree in every text of the layout.
    for (std::size_t i = 0; i < SheetLayout().size(); ++i)
        texts.push_back(sheet.Text(static_cast<int>(i)));
    return texts;
}

// The text layer of a PDF in drawing order, as a reader's search sees it.
QString PdfText(const QString& path) {
    QProcess process;
    // "-raw" keeps the order of the content stream instead of rebuilding the page layout, and the
    // last "-" sends the text to standard output. The encoding asked for must match the fromUtf8
    // below.
    process.start(u"pdftotext"_s, {u"-raw"_s, u"-enc"_s, u"UTF-8"_s, path, u"-"_s});
    // waitForFinished is also false when the program could not be started. The marker text
    // returned then shows up in the failed check's output, where an empty string would say
    // nothing.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return u"<pdftotext failed>"_s;
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString WithoutSpaces(QString text) {
    // "\s" covers line breaks as well, so a text that pdftotext split over two lines still
    // matches.
    text.remove(QRegularExpression(u"\\s"_s));
    return text;
}

QString PdfInfo(const QString& path) {
    QProcess process;
    process.start(u"pdfinfo"_s, {path});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return u"<pdfinfo failed>"_s;
    return QString::fromUtf8(process.readAllStandardOutput());
}

// pdfinfo's line that starts with this key.
QString InfoLine(const QString& info, const QString& key) {
    // The multiline option makes ^ and $ match at every line, and the dot stops at a line break,
    // so exactly one line is captured. The colon keeps similar keys apart: "Pages" finds "Pages:
    // 1" but not "Page size: ...". A missing key gives an empty string.
    const QRegularExpressionMatch line =
        QRegularExpression(u"^"_s + QRegularExpression::escape(key) + u":.*$"_s,
                           QRegularExpression::MultilineOption)
            .match(info);
    return line.hasMatch() ? line.captured() : QString();
}

// pdfinfo's "Page size: W x H pts (A4)", with W > H.
std::optional<bool> IsWideA4(const QString& info) {
    // For example "595.276 x 841.89 pts (A4)" gives false and "841.89 x 595.276 pts (A4)" gives
    // true. Any other paper, or the marker text of a failed pdfinfo, does not match and gives
    // nullopt, which equals neither true nor false in a comparison.
    const QRegularExpressionMatch size =
        QRegularExpression(u"Page size:\\s+([0-9.]+) x ([0-9.]+) pts \\(A4\\)"_s).match(info);
    if (!size.hasMatch()) return std::nullopt;
    return size.captured(1).toDouble() > size.captured(2).toDouble();
}

// Asks only whether pdftotext can be started and ends; its exit code is not looked at. It answers
// for pdfinfo too, since both come with poppler-utils.
bool HavePopplerTools() {
    QProcess process;
    process.start(u"pdftotext"_s, {u"-v"_s});
    return process.waitForFinished(60000);
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, so a check such as startsWith("%PDF") fails for
    // a missing file without a separate test for existence.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QAbstractButton* AcceptButton(QDialog* dialog) {
    auto* box = dialog->findChild<QDialogButtonBox*>();
    if (box == nullptr) return nullptr;
    // The button is found by its role, so its caption and place in the box do not matter. Null
    // means there is no button box or no accepting button in it.
    for (QAbstractButton* button : box->buttons())
        if (box->buttonRole(button) == QDialogButtonBox::AcceptRole) return button;
    return nullptr;
}

// Looks for one pixel that is not fully transparent. A null icon gives an empty image, so the
// loops do not run and the answer is false; an icon that exists but draws nothing gives false as
// well.
bool HasInk(const QIcon& icon) {
    const QImage image = icon.pixmap(24, 24).toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) return true;
    return false;
}

// The graphics view inside the preview and the one page on it, in view pixels.
struct PageView {
    // Stays null when the window has no graphics view; the page rectangle is then empty.
    QGraphicsView* view = nullptr;
    QRect page;
};

PageView ViewOfPage(TPreviewWindow& window) {
    PageView result;
    result.view = window.findChild<QGraphicsView*>();
    if (result.view == nullptr) return result;
    const QList<QGraphicsItem*> items = result.view->scene()->items();
    for (QGraphicsItem* item : items) {
        // Only top-level items count, because a child drawn inside the page would give a smaller
        // rectangle. With several top-level items the last one would win, so this suits a preview
        // of one page.
        if (item->parentItem() != nullptr) continue;
        // mapFromScene turns a rectangle into a polygon, hence the bounding rectangle. The result
        // depends on the current zoom and scroll position, so it has to be fetched again after
        // either changes.
        result.page = result.view->mapFromScene(item->sceneBoundingRect()).boundingRect();
    }
    return result;
}

}  // namespace

// Drives a real preview window through its actions, with the two places where it would stop for
// the user, messages and file questions, replaced by recorders. Qt Test calls init and cleanup
// around every test and every data row, so each starts with a new folder, printer, window and
// empty sheet. A test gives the window a sheet, shows it if sizes, focus or painting matter,
// triggers a tool, and then looks at the messages, the folder, the printer and the window's own
// sheet.
class PreviewTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void opensWithOnePage();
    void toolButtonsInOrder();
    void zoomTools_data();
    void zoomTools();
    void opensZoomedToWidth();
    void keys_data();
    void keys();
    void escapeCloses();
    void closeButtonCloses();
    void keepsItsOwnTexts();
    void printToPdf_data();
    void printToPdf();
    void printShowsProgressAndCancelStops();
    void printWithoutPrinterSaysSo();
    void printerSetupTurnsToLandscape();
    void printerSetupKeepsPortraitWithoutSignal();
    void printerSetupCancelledChangesNothing();
    void printerSetupProposesAFileWithoutPrinter();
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

  private:
    // Valid only while the window lives. After a close and its deferred delete the pointer is
    // null, so the closing tests look at window_ itself.
    TPreviewWindow& Window() { return *window_; }
    void ShowWindow();
    // The next file dialog answers with this path and filter.
    void AnswerFile(const QString& path, const QString& filter = {});
    QString TempPath(const QString& name) const { return dir_->filePath(name); }
    // Finds an action by its object name and gives null for an unknown one. The names are a
    // contract with the window: renaming an action there breaks the tests that use it here.
    QAction* Tool(const char* name) { return window_->findChild<QAction*>(QLatin1String(name)); }

    std::unique_ptr<QTemporaryDir> dir_;
    // The window is constructed with a reference to this printer, so the printer has to outlive
    // it; cleanup keeps to that order.
    std::unique_ptr<QPrinter> printer_;
    // A guarded pointer, because the window deletes itself when closed. It then becomes null
    // instead of dangling, which is also how the closing tests see the deletion.
    QPointer<TPreviewWindow> window_;
    GeneratorSettings settings_;
    // Carried from one Fill to the next within a test, so later sheets continue the numbering;
    // init starts it over.
    DrawState draw_;
    CardSheet sheet_;
    std::vector<Message> messages_;
    // The answer the file chooser set up in init gives, until AnswerFile changes it.
    QString chosenPath_;
    // Empty means the filter the window proposed is left as it is.
    QString chosenFilter_;
    std::vector<bool> fileQuestions_;  // true: a save question
};

void PreviewTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Prepared before the window sees it, so the preview starts from the paper that
    // opensWithOnePage checks: A4 portrait, full page, no margins.
    TPreviewWindow::PreparePrinter(*printer_);
    // One PreviewTest object runs all the tests, so whatever a test leaves in the members would
    // reach the next one without these resets.
    settings_ = GeneratorSettings{};
    draw_ = DrawState{};
    sheet_ = CardSheet{};
    messages_.clear();
    fileQuestions_.clear();
    chosenPath_.clear();
    chosenFilter_.clear();
    window_ = new TPreviewWindow(*printer_);
    // Without this a message would open a modal box and the test would wait for a user.
    window_->SetMessenger(
        [this](QMessageBox::Icon icon, const QString& title, const QString& text) {
            messages_.push_back({icon, title, text});
        });
    window_->SetFileChooser([this](bool save, QString* filter) {
        fileQuestions_.push_back(save);
        // The filter goes both ways: the window passes in its proposal, and it is replaced only
        // when the test has set one.
        if (!chosenFilter_.isEmpty()) *filter = chosenFilter_;
        return chosenPath_;
    });
}

void PreviewTest::cleanup() {
    // The window goes first, as it refers to the printer. If it has already deleted itself on
    // closing, the guarded pointer is null and the delete does nothing.
    delete window_;
    printer_.reset();
    dir_.reset();
}

void PreviewTest::ShowWindow() {
    // A fixed size makes the zoom shares comparable between runs, and the width leaves room for
    // the tool buttons: a tool bar hides those that do not fit, which toolButtonsInOrder would
    // report.
    window_->resize(1000, 800);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    // Key clicks and setFocus need an active window, so exposure alone is not enough.
    QApplication::setActiveWindow(window_);
    QVERIFY(QTest::qWaitForWindowActive(window_));
    QCoreApplication::processEvents();  // the zoom that follows the size
}

void PreviewTest::AnswerFile(const QString& path, const QString& filter) {
    chosenPath_ = path;
    chosenFilter_ = filter;
}

void PreviewTest::opensWithOnePage() {
    auto* pages = Window().findChild<QLabel*>(u"PagePanel"_s);
    auto* progress = Window().findChild<QLabel*>(u"ProgressPanel"_s);
    QVERIFY(pages != nullptr && progress != nullptr);
    QCOMPARE(pages->text(), u"Page 1 of 0"_s);  // nothing generated yet
    QVERIFY(!Tool("Print")->isEnabled());
    QVERIFY(!Tool("PrinterSetup")->isEnabled());

    Window().SetSheet(sheet_);  // before any filling: headers and lines only
    ShowWindow();
    QCOMPARE(Window().windowTitle(), u"Print Preview"_s);
    QVERIFY(Window().testAttribute(Qt::WA_DeleteOnClose));
    auto* preview = Window().findChild<QPrintPreviewWidget*>();
    QVERIFY(preview != nullptr);
    QCOMPARE(preview->pageCount(), 1);
    QCOMPARE(pages->text(), u"Page 1 of 1"_s);
    QCOMPARE(progress->text(), u"0%"_s);
    QVERIFY(progress->alignment() & Qt::AlignRight);
    QVERIFY(progress->width() < pages->width());
    // The progress panel stands wholly to the left of the page panel, without overlap.
    QVERIFY(progress->geometry().right() < pages->geometry().left());
    QVERIFY(Tool("Print")->isEnabled());
    QVERIFY(Tool("PrinterSetup")->isEnabled());

    // The page is the paper: A4 portrait, full page, no margins.
    QCOMPARE(printer_->pageLayout().pageSize().id(), QPageSize::A4);
    QCOMPARE(printer_->pageLayout().orientation(), QPageLayout::Portrait);
    QVERIFY(printer_->fullPage());
    QCOMPARE(printer_->pageLayout().margins(QPageLayout::Millimeter), QMarginsF(0, 0, 0, 0));
    const PageView view = ViewOfPage(Window());
    QVERIFY(view.page.height() > view.page.width());
}

void PreviewTest::toolButtonsInOrder() {
    Window().SetSheet(sheet_);
    ShowWindow();
    auto* toolBar = Window().findChild<QToolBar*>();
    QVERIFY(toolBar != nullptr);
    QStringList toolTips;
    QList<QToolButton*> buttons;
    for (QAction* action : toolBar->actions()) {
        if (action->isSeparator()) continue;
        // Takes the widget that actually stands on the bar for the action, so tool tip, icon and
        // position are checked as the user sees them.
        auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(action));
        QVERIFY(button != nullptr);
        toolTips << button->toolTip();
        buttons << button;
    }
    const QStringList expected{u"Zoom to fit"_s, u"100%"_s,          u"Zoom to width"_s,
                               u"First page"_s,  u"Previous page"_s, u"Next page"_s,
                               u"Last page"_s,   u"Printer setup"_s, u"Print"_s,
                               u"Save Report"_s, u"Load Report"_s,   u"Close"_s};
    // The whole lists are compared, so a missing, extra or misplaced button fails here.
    QCOMPARE(toolTips, expected);
    QCOMPARE(buttons.last()->text(), u"&Close"_s);
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        QToolButton* button = buttons.at(i);
        QVERIFY2(button->isVisible(), qPrintable(toolTips.at(i)));
        // Something to see on every button, whatever the desktop's icon theme:
        // an icon with something drawn in it, or for "&Close" its word.
        if (i + 1 < buttons.size())
            QVERIFY2(HasInk(button->icon()), qPrintable(toolTips.at(i)));
        else
            QVERIFY(button->icon().isNull() && !button->text().isEmpty());  // drawn as text
        // Rising x positions show that the order on the screen is the order of the actions.
        if (i > 0) QVERIFY(button->x() > buttons.at(i - 1)->x());
    }
}

void PreviewTest::zoomTools_data() {
    QTest::addColumn<QString>("tool");
    QTest::addColumn<int>("presses");

    QTest::newRow("zoom to fit") << u"ZoomToFit"_s << 1;
    // A second press must change nothing, which would catch a tool that toggles its zoom mode off.
    QTest::newRow("zoom to fit twice stays") << u"ZoomToFit"_s << 2;
    QTest::newRow("100%") << u"ZoomTo100"_s << 1;
    QTest::newRow("zoom to width") << u"ZoomToWidth"_s << 1;
    QTest::newRow("zoom to width twice stays") << u"ZoomToWidth"_s << 2;
}

void PreviewTest::zoomTools() {
    QFETCH(QString, tool);
    QFETCH(int, presses);
    Window().SetSheet(sheet_);
    ShowWindow();
    // The window opens zoomed to width, so without this step the "zoom to width" rows would pass
    // even if the tool did nothing.
    Tool("ZoomTo100")->trigger();  // start away from the initial zoom
    QAction* action = Window().findChild<QAction*>(tool);
    QVERIFY(action != nullptr);
    for (int i = 0; i < presses; ++i) action->trigger();
    QCoreApplication::processEvents();

    auto* preview = Window().findChild<QPrintPreviewWidget*>();
    const PageView view = ViewOfPage(Window());
    QVERIFY(view.view != nullptr && !view.page.isEmpty());
    // The viewport leaves out the scroll bars, so the shares below are of the area where the page
    // can really be seen.
    const QSize viewport = view.view->viewport()->size();
    if (tool == u"ZoomTo100"_s) {
        QCOMPARE(preview->zoomFactor(), 1.0);
        // 100 % is the paper's own size on the screen: A4 is 794 px wide at 96 dpi.
        const double scale = view.view->transform().m11();
        // The page is laid out in printer pixels, so at 100% the scale is screen dpi over printer
        // dpi. With 96 and 1200 that is 0.08, and A4's 210 mm, about 9921 printer pixels, becomes
        // about 794 on the screen.
        QVERIFY(qAbs(scale - view.view->logicalDpiX() / double(printer_->resolution())) < 1e-6);
        const double paper =
            scale * printer_->pageLayout().fullRectPixels(printer_->resolution()).width();
        QVERIFY2(qAbs(paper - 794) < 1, qPrintable(QString::number(paper)));
    } else if (tool == u"ZoomToFit"_s) {
        // The larger of the two shares belongs to the side that limits the zoom. In this window,
        // wider than it is high, that is the height of a portrait page, and it should fill between
        // 93% and 97% of the viewport.
        const double share = qMax(double(view.page.width()) / viewport.width(),
                                  double(view.page.height()) / viewport.height());
        QVERIFY2(qAbs(share - 0.95) < 0.02, qPrintable(QString::number(share)));
    } else {
        const double share = double(view.page.width()) / viewport.width();
        // The vertical scroll bar that appears takes a little of the width.
        QVERIFY2(share > 0.88 && share < 0.95, qPrintable(QString::number(share)));
    }
}

void PreviewTest::opensZoomedToWidth() {
    Window().SetSheet(sheet_);
    ShowWindow();
    const PageView view = ViewOfPage(Window());
    const double share = double(view.page.width()) / view.view->viewport()->width();
    QVERIFY2(share > 0.88 && share < 0.95, qPrintable(QString::number(share)));

    // It keeps to the width when the window changes size.
    Window().resize(700, 900);
    QCoreApplication::processEvents();
    const PageView resized = ViewOfPage(Window());
    const double shareAfter = double(resized.page.width()) / resized.view->viewport()->width();
    QVERIFY2(shareAfter > 0.88 && shareAfter < 0.95, qPrintable(QString::number(shareAfter)));
    // The share alone could stay in range by chance; the page itself must have shrunk with the
    // window.
    QVERIFY(resized.page.width() < view.page.width());
}

void PreviewTest::keys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("tool");

    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    // keys() casts the plain integers back to Qt::Key and Qt::KeyboardModifiers. Each key is named
    // with the action it must trigger, and two of the actions are reached by two keys.
    QTest::newRow("PgUp") << int(Qt::Key_PageUp) << none << u"PreviousPage"_s;
    QTest::newRow("PgDn") << int(Qt::Key_PageDown) << none << u"NextPage"_s;
    QTest::newRow("Ctrl+PgUp") << int(Qt::Key_PageUp) << ctrl << u"FirstPage"_s;
    QTest::newRow("Home") << int(Qt::Key_Home) << none << u"FirstPage"_s;
    QTest::newRow("Ctrl+PgDn") << int(Qt::Key_PageDown) << ctrl << u"LastPage"_s;
    QTest::newRow("End") << int(Qt::Key_End) << none << u"LastPage"_s;
}

void PreviewTest::keys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, tool);
    Window().SetSheet(sheet_);
    ShowWindow();
    QAction* action = Window().findChild<QAction*>(tool);
    QVERIFY(action != nullptr);
    // With a single page the page label cannot tell these tools apart, so the signal of the
    // expected action is what shows that the right one ran.
    QSignalSpy triggered(action, &QAction::triggered);
    // Whatever inside the window holds the focus, the page view included.
    auto* view = Window().findChild<QGraphicsView*>();
    view->setFocus();
    // A scroll area uses PgUp and PgDn itself to scroll. Sending the key to the view therefore
    // also checks that the window's page keys win over it.
    QTest::keyClick(view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(triggered.count(), 1);
    // One page: every page key stays on it.
    QCOMPARE(Window().findChild<QLabel*>(u"PagePanel"_s)->text(), u"Page 1 of 1"_s);
    QVERIFY(Window().isVisible());
}

void PreviewTest::escapeCloses() {
    Window().SetSheet(sheet_);
    ShowWindow();
    QTest::keyClick(Window().findChild<QGraphicsView*>(), Qt::Key_Escape);
    // Closing hides the window at once but only posts its deletion, so at this point the object
    // must still exist.
    QVERIFY(!window_.isNull() && !window_->isVisible());
    // A deferred delete waits for control to return to an event loop, which does not happen inside
    // a test function, so it is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window_.isNull());  // deleted on close: the main window's pointer goes null
}

void PreviewTest::closeButtonCloses() {
    Window().SetSheet(sheet_);
    ShowWindow();
    auto* toolBar = Window().findChild<QToolBar*>();
    // The real button is clicked instead of triggering the action, so the test also covers the way
    // from the tool bar to the closing.
    QWidget* button = toolBar->widgetForAction(Tool("Close"));
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window_.isNull());
}

void PreviewTest::keepsItsOwnTexts() {
    Fill(sheet_, settings_, draw_);
    Window().SetSheet(sheet_);
    ShowWindow();
    // Copies taken now: the next Fill overwrites sheet_, and the window must go on showing what it
    // was given.
    const SheetRecord shown = sheet_.Record();
    const std::vector<QString> shownTexts = Texts(sheet_);

    Fill(sheet_, settings_, draw_);  // the next "Создать карточки" in the main window
    // Makes sure the second filling really changed the sheet; otherwise the checks below would
    // prove nothing.
    QVERIFY(sheet_.Record() != shown);
    QCOMPARE(Window().Sheet().Record(), shown);
    QVERIFY(Texts(Window().Sheet()) == shownTexts);
    QVERIFY(Texts(Window().Sheet()) != Texts(sheet_));
}

void PreviewTest::printToPdf_data() {
    QTest::addColumn<PageOrientation>("orientation");
    QTest::addColumn<bool>("wide");

    QTest::newRow("portrait") << PageOrientation::Portrait << false;
    QTest::newRow("landscape") << PageOrientation::Landscape << true;
}

void PreviewTest::printToPdf() {
    QFETCH(PageOrientation, orientation);
    QFETCH(bool, wide);
    if (!HavePopplerTools()) QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");

    Fill(sheet_, settings_, draw_);
    // Only the sheet is turned. The test does not touch the printer's orientation, so a wide PDF
    // means that the window carried it over.
    sheet_.SetOrientation(orientation);
    Window().SetSheet(sheet_);
    ShowWindow();
    const QString printed = TempPath(u"printed.pdf"_s);
    printer_->setOutputFormat(QPrinter::PdfFormat);
    // With an output file set, printing needs no installed printer.
    printer_->setOutputFileName(printed);
    Tool("Print")->trigger();

    QVERIFY(messages_.empty());
    QVERIFY(QFile::exists(printed));
    const QString info = PdfInfo(printed);
    QVERIFY2(info.contains(QRegularExpression(u"Pages:\\s+1\\n"_s)), qPrintable(info));
    // Both rows fail when the page size cannot be read, because nullopt equals neither value of
    // the column.
    QCOMPARE(IsWideA4(info), wide);

    // The same drawing as the PDF of "Save Report", so the same text.
    const QString saved = TempPath(u"saved.pdf"_s);
    QString error;
    QVERIFY2(WriteSheetPdf(saved, sheet_, &error), qPrintable(error));
    const QString text = PdfText(printed);
    QCOMPARE(text, PdfText(saved));
    const QString savedInfo = PdfInfo(saved);
    for (const QString& key : {u"Pages"_s, u"Page size"_s, u"Title"_s, u"Creator"_s}) {
        // Checked before the comparison, since a key missing from both files would give two empty
        // strings that compare equal.
        QVERIFY2(!InfoLine(info, key).isEmpty(), qPrintable(key));
        QCOMPARE(InfoLine(info, key), InfoLine(savedInfo, key));
    }
    // pdftotext spaces words its own way: compare without the spaces. The
    // labels keep their places when the page turns, so on landscape paper
    // the lower rows lie past its edge, in the saved PDF alike.
    const QString letters = WithoutSpaces(text);
    const int pageHeight = sheet_.PageSize().height();
    int onPaper = 0;
    for (const CardSlot& card : CardSlots()) {
        for (const RowSlot& row : card.rows) {
            // A row whose answer reaches the lower edge of the page is skipped together with its
            // tail. Both heights come from the sheet, so the limit follows its orientation.
            if (sheet_.Box(row.answer).bottom() >= pageHeight) continue;
            ++onPaper;
            const QString answer = sheet_.Text(row.answer);
            QVERIFY2(letters.contains(WithoutSpaces(answer)), qPrintable(answer));
            const QString tail = sheet_.Text(row.tail);
            QVERIFY2(letters.contains(WithoutSpaces(tail)), qPrintable(tail));
        }
    }
    QVERIFY(onPaper >= 10);
    // Two conditions compared: portrait must have all 20 rows on the paper, and landscape must
    // not. Together with the line above, landscape has from 10 to 19.
    QCOMPARE(onPaper == 20, !wide);
    QVERIFY(text.contains(u"Карточка"_s));
}

void PreviewTest::printShowsProgressAndCancelStops() {
    Window().SetSheet(sheet_);
    ShowWindow();
    const QString printed = TempPath(u"cancelled.pdf"_s);
    printer_->setOutputFileName(printed);

    bool sawProgress = false;
    // Queued before printing because trigger() returns only when printing is over. The timer fires
    // when the print run handles events, which is while its progress dialog is open.
    QTimer::singleShot(0, qApp, [&sawProgress] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<QProgressDialog*>(widget);
            if (progress == nullptr || !progress->isVisible()) continue;
            sawProgress = true;
            QCOMPARE(progress->windowTitle(), u"Printing progress"_s);
            auto* cancel = progress->findChild<QPushButton*>();
            QVERIFY(cancel != nullptr);
            QCOMPARE(cancel->text(), u"Cancel"_s);
            QTest::mouseClick(cancel, Qt::LeftButton);
        }
    });
    Tool("Print")->trigger();
    // Shows that the timer ran in the middle of printing and found the dialog; a failed check
    // inside the lambda returns from the lambda only.
    QVERIFY(sawProgress);
    QVERIFY(messages_.empty());
    QVERIFY(!QFile::exists(printed));

    // Not cancelled, the same printer writes the page.
    Tool("Print")->trigger();
    QVERIFY(QFile::exists(printed));
}

void PreviewTest::printWithoutPrinterSaysSo() {
    if (!QPrinterInfo::availablePrinters().isEmpty()) QSKIP("a printer is installed here");
    Window().SetSheet(sheet_);
    ShowWindow();
    // The precondition of this case: with neither a printer nor a file name there is nowhere to
    // print.
    QVERIFY(printer_->outputFileName().isEmpty());
    Tool("Print")->trigger();
    QCOMPARE(messages_.size(), std::size_t{1});
    QCOMPARE(messages_[0].icon, QMessageBox::Information);
    QCOMPARE(messages_[0].title, u"Печать"_s);
    QVERIFY2(messages_[0].text.contains(u"Принтер не установлен"_s), qPrintable(messages_[0].text));
    QVERIFY(messages_[0].text.contains(u"«Save Report»"_s));
    QVERIFY(QDir(dir_->path()).isEmpty());
}

void PreviewTest::printerSetupTurnsToLandscape() {
    Fill(sheet_, settings_, draw_);
    Window().SetSheet(sheet_);
    ShowWindow();
    // A file that must not appear: setup prints nothing.
    const QString target = TempPath(u"setup.pdf"_s);
    printer_->setOutputFileName(target);
    QSignalSpy chosen(&Window(), &TPreviewWindow::OrientationChosen);
    auto* preview = Window().findChild<QPrintPreviewWidget*>();
    // Created after the window is shown, so the first painting is not counted and the count below
    // belongs to the setup alone.
    QSignalSpy repainted(preview, &QPrintPreviewWidget::paintRequested);

    bool answered = false;
    // The answer has to be arranged before the tool is triggered, because the dialog holds up the
    // trigger() call until it is closed.
    AnswerNextModal<QPrintDialog>([&answered](QPrintDialog* dialog) {
        QAbstractButton* accept = AcceptButton(dialog);
        QVERIFY(accept != nullptr);
        QCOMPARE(accept->text(), u"OK"_s);  // the dialog stores, it does not print
        // Orientation lives in the printer's properties, as for a user.
        auto* properties = dialog->findChild<QAbstractButton*>(u"properties"_s);
        QVERIFY(properties != nullptr && properties->isEnabled());
        // The properties open a second modal dialog, so its answer is arranged in the same way
        // before the click that opens it. That click returns once the inner dialog has closed, and
        // only then is the outer one accepted.
        AnswerNextModal([](QWidget* propertiesDialog) {
            auto* landscape = propertiesDialog->findChild<QRadioButton*>(u"landscape"_s);
            QVERIFY(landscape != nullptr);
            landscape->click();
            static_cast<QDialog*>(propertiesDialog)->accept();
        });
        properties->click();
        accept->click();
        // Set last, so a check that fails and leaves the lambda early also fails the QVERIFY after
        // the trigger.
        answered = true;
    });
    Tool("PrinterSetup")->trigger();
    QVERIFY(answered);

    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).value<PageOrientation>(), PageOrientation::Landscape);
    QCOMPARE(Window().Sheet().Orientation(), PageOrientation::Landscape);
    QCOMPARE(Window().Sheet().Record(), sheet_.Record());  // turned, not refilled
    QCOMPARE(printer_->pageLayout().orientation(), QPageLayout::Landscape);
    QCOMPARE(printer_->pageLayout().pageSize().id(), QPageSize::A4);
    // The dialog writes its own page settings to the printer; full page and zero margins must
    // still hold afterwards, or the drawing would no longer match the paper.
    QVERIFY(printer_->fullPage());
    QCOMPARE(printer_->pageLayout().margins(QPageLayout::Millimeter), QMarginsF(0, 0, 0, 0));
    // Exactly one repaint: none would leave the old page on the screen, and more would be needless
    // drawing.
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

void PreviewTest::printerSetupKeepsPortraitWithoutSignal() {
    Window().SetSheet(sheet_);
    ShowWindow();
    printer_->setOutputFileName(TempPath(u"setup.pdf"_s));
    // Starts from a known count, so the 2 found later can only come from the dialog.
    printer_->setCopyCount(1);
    QSignalSpy chosen(&Window(), &TPreviewWindow::OrientationChosen);
    AnswerNextModal<QPrintDialog>([](QPrintDialog* dialog) {
        auto* copies = dialog->findChild<QSpinBox*>(u"copies"_s);
        QVERIFY(copies != nullptr);
        copies->setValue(2);
        AcceptButton(dialog)->click();
    });
    Tool("PrinterSetup")->trigger();
    // The signal reports a change of orientation, not every accepted dialog.
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(Window().Sheet().Orientation(), PageOrientation::Portrait);
    QCOMPARE(printer_->copyCount(), 2);  // kept for the next print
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

void PreviewTest::printerSetupCancelledChangesNothing() {
    Window().SetSheet(sheet_);
    ShowWindow();
    // The setup may put a proposed file into the printer before the dialog opens; compared with
    // these values, a cancelled dialog must leave no trace of it.
    const QString before = printer_->outputFileName();
    const QPrinter::OutputFormat formatBefore = printer_->outputFormat();
    QSignalSpy chosen(&Window(), &TPreviewWindow::OrientationChosen);
    AnswerNextModal<QPrintDialog>([](QPrintDialog* dialog) { dialog->reject(); });
    Tool("PrinterSetup")->trigger();
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(printer_->outputFileName(), before);
    QCOMPARE(printer_->outputFormat(), formatBefore);
    QCOMPARE(printer_->pageLayout().orientation(), QPageLayout::Portrait);
    QVERIFY(messages_.empty());
}

void PreviewTest::printerSetupProposesAFileWithoutPrinter() {
    if (!QPrinterInfo::availablePrinters().isEmpty()) QSKIP("a printer is installed here");
    const QByteArray home = qgetenv("HOME");
    // The proposed file lies in the home folder, so HOME points to the temporary folder while the
    // dialog is open and nothing lands in the real one.
    qputenv("HOME", QFile::encodeName(dir_->path()));
    const QString proposed = QDir(dir_->path()).filePath(u"карточки.pdf"_s);

    Window().SetSheet(sheet_);
    ShowWindow();
    QString shownName;
    AnswerNextModal<QPrintDialog>([&shownName](QPrintDialog* dialog) {
        auto* name = dialog->findChild<QLineEdit*>(u"filename"_s);
        QVERIFY(name != nullptr);
        // Copied out here, as the dialog is gone once trigger() returns.
        shownName = name->text();
        AcceptButton(dialog)->click();
    });
    Tool("PrinterSetup")->trigger();
    // Restored before the checks below, because a failed one returns at once and would leave HOME
    // pointing to a folder that is about to be removed.
    qputenv("HOME", home);

    QCOMPARE(shownName, proposed);
    QCOMPARE(printer_->outputFileName(), proposed);
    QVERIFY(!QFile::exists(proposed));
    // Print now writes the file chosen in the dialog.
    Tool("Print")->trigger();
    QVERIFY(messages_.empty());
    QVERIFY(ReadAll(proposed).startsWith("%PDF"));
}

void PreviewTest::saveAndLoadSheetFile() {
    Fill(sheet_, settings_, draw_);
    Window().SetSheet(sheet_);
    ShowWindow();
    AnswerFile(TempPath(u"лист"_s), TPreviewWindow::SheetFileFilter());
    Tool("SaveReport")->trigger();
    QVERIFY(messages_.empty());
    QCOMPARE(fileQuestions_, std::vector<bool>{true});
    const QString path = TempPath(u"лист.json"_s);
    const SheetRecord record = sheet_.Record();
    // The span views the single record as a list of one, the form SheetsToJson takes. The file
    // must match byte for byte.
    QCOMPARE(ReadAll(path), SheetsToJson(std::span(&record, 1)));

    // Another preview, of another sheet, turned to landscape, loads it.
    QPrinter otherPrinter(QPrinter::HighResolution);
    TPreviewWindow::PreparePrinter(otherPrinter);
    // This window lives on the stack although it deletes itself on closing, so it must not be
    // closed here; it is used without being shown. Its printer is declared first and therefore
    // destroyed after it.
    TPreviewWindow other(otherPrinter);
    other.SetMessenger([this](QMessageBox::Icon icon, const QString& title, const QString& text) {
        messages_.push_back({icon, title, text});
    });
    other.SetFileChooser([&path](bool save, QString* filter) {
        // Answers only a load question that proposes the sheet file filter. Any other question
        // gets an empty path, and the record comparison below would then fail.
        if (save || *filter != TPreviewWindow::SheetFileFilter()) return QString();
        return path;
    });
    CardSheet otherSheet;
    // Uses the shared draw state, so these cards differ from the saved ones and the load has
    // something to replace.
    Fill(otherSheet, settings_, draw_);
    otherSheet.SetOrientation(PageOrientation::Landscape);
    other.SetSheet(otherSheet);
    auto* preview = other.findChild<QPrintPreviewWidget*>();
    QSignalSpy repainted(preview, &QPrintPreviewWidget::paintRequested);
    other.findChild<QAction*>(u"LoadReport"_s)->trigger();

    QVERIFY(messages_.empty());
    QCOMPARE(other.Sheet().Record(), record);
    QVERIFY(Texts(other.Sheet()) == Texts(sheet_));
    QVERIFY(other.Sheet().HasCards());
    // The sheet file brings the cards, while the orientation stays as this window had it.
    QCOMPARE(other.Sheet().Orientation(), PageOrientation::Landscape);
    QCOMPARE(repainted.count(), 1);
    QCOMPARE(otherSheet.Record() == record, false);  // the sheet it was given is untouched
}

void PreviewTest::saveFormat_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("start");

    const QString pdf = TPreviewWindow::PdfFilter();
    const QString sheet = TPreviewWindow::SheetFileFilter();
    // The rows show the rule: a .pdf or .json suffix in the name decides the format, even against
    // the filter and, as with c.PDF, in capitals. Any other name gets the filter's suffix
    // appended, so d.txt becomes d.txt.json instead of losing its own.
    QTest::newRow("pdf filter, no suffix") << u"a"_s << pdf << u"a.pdf"_s << "%PDF"_ba;
    QTest::newRow("sheet filter, no suffix") << u"a"_s << sheet << u"a.json"_s << "{"_ba;
    QTest::newRow("pdf filter, sheet suffix") << u"b.json"_s << pdf << u"b.json"_s << "{"_ba;
    QTest::newRow("sheet filter, PDF suffix") << u"c.PDF"_s << sheet << u"c.PDF"_s << "%PDF"_ba;
    QTest::newRow("sheet filter, other suffix") << u"d.txt"_s << sheet << u"d.txt.json"_s << "{"_ba;
    // The chooser leaves the window's proposal in place here, which is PDF.
    QTest::newRow("no filter") << u"e"_s << QString() << u"e.pdf"_s << "%PDF"_ba;
}

void PreviewTest::saveFormat() {
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QFETCH(QString, written);
    QFETCH(QByteArray, start);
    Fill(sheet_, settings_, draw_);
    Window().SetSheet(sheet_);
    AnswerFile(TempPath(name), filter);
    Tool("SaveReport")->trigger();
    QVERIFY(messages_.empty());
    // The full list of files is compared, so a file under a second name or a visible leftover of
    // the writing fails as well.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{written});
    QVERIFY(ReadAll(TempPath(written)).startsWith(start));
}

void PreviewTest::saveUnfilledSheetFileRefused() {
    Window().SetSheet(sheet_);  // no "Создать карточки" yet
    AnswerFile(TempPath(u"пустой.json"_s), TPreviewWindow::SheetFileFilter());
    Tool("SaveReport")->trigger();
    QCOMPARE(messages_.size(), std::size_t{1});
    QCOMPARE(messages_[0].icon, QMessageBox::Warning);
    QVERIFY2(messages_[0].text.contains(u"не заполнен"_s), qPrintable(messages_[0].text));
    QVERIFY(QDir(dir_->path()).isEmpty());

    // Headers and lines make a fine PDF.
    AnswerFile(TempPath(u"пустой"_s), TPreviewWindow::PdfFilter());
    Tool("SaveReport")->trigger();
    // Still the one message from the refused sheet file: saving the PDF added none.
    QCOMPARE(messages_.size(), std::size_t{1});
    QVERIFY(ReadAll(TempPath(u"пустой.pdf"_s)).startsWith("%PDF"));
}

void PreviewTest::saveFailureSaysWhy_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter");

    // A folder standing in the file's place and a missing parent folder stop the writing whatever
    // rights the test runs with, unlike permission bits, which do not hold back root.
    QTest::newRow("pdf onto a folder") << u"folder.pdf"_s << TPreviewWindow::PdfFilter();
    QTest::newRow("sheet file onto a folder")
        << u"folder.json"_s << TPreviewWindow::SheetFileFilter();
    QTest::newRow("pdf into a missing folder") << u"missing/a.pdf"_s << TPreviewWindow::PdfFilter();
    QTest::newRow("sheet file into a missing folder")
        << u"missing/a.json"_s << TPreviewWindow::SheetFileFilter();
}

void PreviewTest::saveFailureSaysWhy() {
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QVERIFY(QDir(dir_->path()).mkdir(u"folder.pdf"_s));
    QVERIFY(QDir(dir_->path()).mkdir(u"folder.json"_s));
    Fill(sheet_, settings_, draw_);
    Window().SetSheet(sheet_);
    AnswerFile(TempPath(name), filter);
    Tool("SaveReport")->trigger();

    // The writer's own reason, which names the file.
    QString expected;
    if (filter == TPreviewWindow::PdfFilter()) {
        // The writer is called directly with the same path. It fails for the same reason, so its
        // text is what the window must have shown, and the wording need not be repeated here.
        QVERIFY(!WriteSheetPdf(TempPath(name), sheet_, &expected));
    } else {
        const SheetRecord record = sheet_.Record();
        QVERIFY(
            !WriteFileAtomically(TempPath(name), SheetsToJson(std::span(&record, 1)), &expected));
    }
    QCOMPARE(messages_.size(), std::size_t{1});
    QCOMPARE(messages_[0].icon, QMessageBox::Warning);
    QCOMPARE(messages_[0].title, u"Сохранение листа"_s);
    QCOMPARE(messages_[0].text, expected);
    QVERIFY(messages_[0].text.startsWith(u"Не удалось записать файл"_s));
    // A failed save must not have removed or replaced what stood in its way.
    QVERIFY(QFileInfo(TempPath(u"folder.pdf"_s)).isDir());
    QVERIFY(QFileInfo(TempPath(u"folder.json"_s)).isDir());
}

void PreviewTest::loadBadFileRefused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kind");  // 0: a file with these bytes, 1: no file, 2: a folder

    // Local objects, because Qt Test calls the data function before init, when the members are not
    // yet set up for this test.
    CardSheet sheet;
    GeneratorSettings settings;
    DrawState draw;
    FillCardSheet(sheet, settings, draw, ",");
    const SheetRecord record = sheet.Record();
    const QByteArray good = SheetsToJson(std::span(&record, 1));
    const std::array<SheetRecord, 2> two{record, record};
    QByteArray zeroA = good;
    // Relies on the first sheet drawn from fresh settings having a card with a = -4. If that
    // changes, nothing is replaced, the file stays good, and the row fails at the check that no
    // sheet was loaded.
    zeroA.replace("\"a\":-4,", "\"a\":0,");
    QByteArray unknownKey = good;
    unknownKey.replace("\"number\":", "\"numero\":");
    QByteArray bigNumber = good;
    // The comma in the pattern keeps it to number 1 alone; without it, numbers such as 10 or 12
    // would match too.
    bigNumber.replace("\"number\":1,", "\"number\":1000001,");

    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("not JSON") << "карточки"_ba << 0;
    QTest::newRow("cut short") << good.left(good.size() / 2) << 0;
    // Each sheet is good by itself and the writer accepts two, but the loader takes a file of one.
    QTest::newRow("two sheets") << SheetsToJson(two) << 0;
    QTest::newRow("coefficient a zero") << zeroA << 0;
    QTest::newRow("unknown key") << unknownKey << 0;
    QTest::newRow("card number out of range") << bigNumber << 0;
    QTest::newRow("a PDF") << "%PDF-1.4\n"_ba << 0;
    // The bytes are not used in this row and the next: the kind alone decides what stands at the
    // path.
    QTest::newRow("no such file") << QByteArray() << 1;
    QTest::newRow("a folder") << QByteArray() << 2;
}

void PreviewTest::loadBadFileRefused() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    const QString path = TempPath(u"bad.json"_s);
    if (kind == 0) WriteAll(path, bytes);
    if (kind == 2) QVERIFY(QDir(dir_->path()).mkdir(u"bad.json"_s));
    // The loader's own reason, which the window must pass on word for word. An empty one is ruled
    // out below, as it would tell the user nothing.
    const QString expected = LoadSheetFile(path).error;
    QVERIFY(!LoadSheetFile(path).sheet.has_value());
    QVERIFY(!expected.isEmpty());

    Fill(sheet_, settings_, draw_);
    Window().SetSheet(sheet_);
    ShowWindow();
    auto* preview = Window().findChild<QPrintPreviewWidget*>();
    QSignalSpy repainted(preview, &QPrintPreviewWidget::paintRequested);
    AnswerFile(path, TPreviewWindow::SheetFileFilter());
    Tool("LoadReport")->trigger();

    // A single question, and not a save question.
    QCOMPARE(fileQuestions_, std::vector<bool>{false});
    QCOMPARE(messages_.size(), std::size_t{1});
    QCOMPARE(messages_[0].icon, QMessageBox::Warning);
    QCOMPARE(messages_[0].title, u"Загрузка листа"_s);
    QCOMPARE(messages_[0].text, expected);
    QCOMPARE(Window().Sheet().Record(), sheet_.Record());
    QVERIFY(Texts(Window().Sheet()) == Texts(sheet_));
    // A refused file must not even cause a redraw, as the sheet on view is unchanged.
    QCOMPARE(repainted.count(), 0);
}

// The file dialogs and a message box themselves, as the user meets them.
void PreviewTest::realFileDialogs() {
    // An empty chooser brings back the window's own file dialogs.
    Window().SetFileChooser({});
    Fill(sheet_, settings_, draw_);
    Window().SetSheet(sheet_);
    ShowWindow();

    const QString base = TempPath(u"через диалог"_s);
    QStringList offered;
    AnswerNextModal<QFileDialog>([&offered, &base](QFileDialog* dialog) {
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        offered = dialog->nameFilters();
        QCOMPARE(dialog->selectedNameFilter(), TPreviewWindow::PdfFilter());
        // Choose the sheet file type in the combo box the way a user does.
        auto* types = dialog->findChild<QComboBox*>(u"fileTypeCombo"_s);
        QVERIFY(types != nullptr);
        types->setFocus();
        // One step down leads from the PDF filter, selected at first, to the sheet file filter,
        // the second in the list.
        QTest::keyClick(types, Qt::Key_Down);
        QCOMPARE(dialog->selectedNameFilter(), TPreviewWindow::SheetFileFilter());
        dialog->selectFile(base);                 // typed without a suffix
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept checks the name
    });
    Tool("SaveReport")->trigger();
    QCOMPARE(offered,
             (QStringList{TPreviewWindow::PdfFilter(), TPreviewWindow::SheetFileFilter()}));
    QVERIFY(messages_.empty());
    const QString saved = base + u".json"_s;
    QVERIFY(QFile::exists(saved));

    CardSheet other;
    // Replaces the filled sheet with an empty one, so the record compared after loading can only
    // come from the file.
    Window().SetSheet(other);
    AnswerNextModal<QFileDialog>([&saved](QFileDialog* dialog) {
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
        QCOMPARE(dialog->nameFilters(), QStringList{TPreviewWindow::SheetFileFilter()});
        // It opens where the last file went.
        QCOMPARE(QDir(dialog->directory()).canonicalPath(), QFileInfo(saved).canonicalPath());
        dialog->selectFile(saved);
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept checks the name
    });
    Tool("LoadReport")->trigger();
    QVERIFY(messages_.empty());
    QCOMPARE(Window().Sheet().Record(), sheet_.Record());

    // Given up: nothing happens.
    AnswerNextModal<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    Tool("SaveReport")->trigger();
    // Still only the file from the first save.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{QFileInfo(saved).fileName()});
}

void PreviewTest::realMessageBox() {
    // Brings back the window's own message box, while the file question is still answered by the
    // chooser from init. Saving an unfilled sheet serves as a simple way to raise a warning.
    Window().SetMessenger({});
    Window().SetSheet(sheet_);
    ShowWindow();
    AnswerFile(TempPath(u"пустой.json"_s), TPreviewWindow::SheetFileFilter());
    QString shown;
    AnswerNextModal<QMessageBox>([&shown](QMessageBox* box) {
        QCOMPARE(box->icon(), QMessageBox::Warning);
        shown = box->text();
        box->accept();
    });
    Tool("SaveReport")->trigger();
    // Stays empty when no box was opened, so this check also covers a message that did not appear.
    QVERIFY2(shown.contains(u"не заполнен"_s), qPrintable(shown));
}

// Supplies main() with a QApplication and runs the slots of the class. The moc output has to be
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(PreviewTest)
#include "preview_test.moc"
