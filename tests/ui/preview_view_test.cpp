// The print preview on the screen: its page and status, its tools, its zoom
// and its keys, closing, and the texts it keeps of its own.

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "preview_fixture.h"

using namespace Qt::StringLiterals;

namespace {

bool HasInk(const QIcon& icon) {
    const QImage image = icon.pixmap(24, 24).toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) return true;
    return false;
}

}  // namespace

class PreviewViewTest : public PreviewFixture {
    Q_OBJECT

  private slots:
    void opensWithOnePage();
    void toolButtonsInOrder();
    void zoomTools_data();
    void zoomTools();
    void opensZoomedToWidth();
    void zoomToWidthIsTheSameWhateverCameBefore();
    void keys_data();
    void keys();
    void escapeCloses();
    void closeButtonCloses();
    void keepsItsOwnTexts();
};

void PreviewViewTest::opensWithOnePage() {
    auto* pages = Window().findChild<QLabel*>(u"PagePanel"_s);
    auto* progress = Window().findChild<QLabel*>(u"ProgressPanel"_s);
    QVERIFY(pages != nullptr && progress != nullptr);
    QCOMPARE(pages->text(), u"Page 1 of 0"_s);  // nothing generated yet
    QVERIFY(!Tool("Print")->isEnabled());
    QVERIFY(!Tool("PrinterSetup")->isEnabled());

    Run().ShowSheet();  // before any filling: headers and lines only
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

void PreviewViewTest::toolButtonsInOrder() {
    Run().ShowSheet();
    ShowWindow();
    auto* toolBar = Window().findChild<QToolBar*>();
    QVERIFY(toolBar != nullptr);
    QStringList toolTips;
    QList<QToolButton*> buttons;
    for (QAction* action : toolBar->actions()) {
        if (action->isSeparator()) continue;
        auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(action));
        QVERIFY(button != nullptr);
        toolTips << button->toolTip();
        buttons << button;
    }
    const QStringList expected{u"Zoom to fit"_s, u"100%"_s,          u"Zoom to width"_s,
                               u"First page"_s,  u"Previous page"_s, u"Next page"_s,
                               u"Last page"_s,   u"Printer setup"_s, u"Print"_s,
                               u"Save Report"_s, u"Load Report"_s,   u"Close"_s};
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
        if (i > 0) QVERIFY(button->x() > buttons.at(i - 1)->x());
    }
}

void PreviewViewTest::zoomTools_data() {
    QTest::addColumn<QString>("tool");
    QTest::addColumn<int>("presses");

    QTest::newRow("zoom to fit") << u"ZoomToFit"_s << 1;
    QTest::newRow("zoom to fit twice stays") << u"ZoomToFit"_s << 2;
    QTest::newRow("100%") << u"ZoomTo100"_s << 1;
    QTest::newRow("zoom to width") << u"ZoomToWidth"_s << 1;
    QTest::newRow("zoom to width twice stays") << u"ZoomToWidth"_s << 2;
}

void PreviewViewTest::zoomTools() {
    QFETCH(QString, tool);
    QFETCH(int, presses);
    Run().ShowSheet();
    ShowWindow();
    Tool("ZoomTo100")->trigger();  // start away from the initial zoom
    QAction* action = Window().findChild<QAction*>(tool);
    QVERIFY(action != nullptr);
    for (int i = 0; i < presses; ++i) action->trigger();
    QCoreApplication::processEvents();

    auto* preview = Window().findChild<QPrintPreviewWidget*>();
    const PageView view = ViewOfPage(Window());
    QVERIFY(view.view != nullptr && !view.page.isEmpty());
    const QSize viewport = view.view->viewport()->size();
    if (tool == u"ZoomTo100"_s) {
        QCOMPARE(preview->zoomFactor(), 1.0);
        // 100 % is the paper's own size on the screen: A4 is 794 px wide at 96 dpi.
        const double scale = view.view->transform().m11();
        QVERIFY(qAbs(scale - view.view->logicalDpiX() / double(printer_->resolution())) < 1e-6);
        const double paper =
            scale * printer_->pageLayout().fullRectPixels(printer_->resolution()).width();
        QVERIFY2(qAbs(paper - 794) < 1, qPrintable(QString::number(paper)));
    } else if (tool == u"ZoomToFit"_s) {
        const double share = qMax(double(view.page.width()) / viewport.width(),
                                  double(view.page.height()) / viewport.height());
        QVERIFY2(qAbs(share - 0.95) < 0.02, qPrintable(QString::number(share)));
    } else {
        const double share = double(view.page.width()) / viewport.width();
        // The vertical scroll bar that appears takes a little of the width.
        QVERIFY2(share > 0.88 && share < 0.95, qPrintable(QString::number(share)));
    }
}

void PreviewViewTest::opensZoomedToWidth() {
    Run().ShowSheet();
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
    QVERIFY(resized.page.width() < view.page.width());
}

// Fitted to the view without its scroll bar (after "Zoom to fit"), the page
// grows taller than the view; once the bar shows, it is fitted again.
void PreviewViewTest::zoomToWidthIsTheSameWhateverCameBefore() {
    Run().ShowSheet();
    ShowWindow();
    auto* preview = Window().findChild<QPrintPreviewWidget*>();
    QList<double> zooms;
    for (const char* before : {"ZoomTo100", "ZoomToFit", "ZoomToWidth"}) {
        Tool(before)->trigger();
        QCoreApplication::processEvents();  // the scroll bar shown or hidden
        Tool("ZoomToWidth")->trigger();
        QCoreApplication::processEvents();
        zooms << preview->zoomFactor();
    }
    QCOMPARE(zooms.at(1), zooms.at(0));
    QCOMPARE(zooms.at(2), zooms.at(0));
}

void PreviewViewTest::keys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("tool");

    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("PgUp") << int(Qt::Key_PageUp) << none << u"PreviousPage"_s;
    QTest::newRow("PgDn") << int(Qt::Key_PageDown) << none << u"NextPage"_s;
    QTest::newRow("Ctrl+PgUp") << int(Qt::Key_PageUp) << ctrl << u"FirstPage"_s;
    QTest::newRow("Home") << int(Qt::Key_Home) << none << u"FirstPage"_s;
    QTest::newRow("Ctrl+PgDn") << int(Qt::Key_PageDown) << ctrl << u"LastPage"_s;
    QTest::newRow("End") << int(Qt::Key_End) << none << u"LastPage"_s;
}

void PreviewViewTest::keys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, tool);
    Run().ShowSheet();
    ShowWindow();
    QAction* action = Window().findChild<QAction*>(tool);
    QVERIFY(action != nullptr);
    QSignalSpy triggered(action, &QAction::triggered);
    // Whatever inside the window holds the focus, the page view included.
    auto* view = Window().findChild<QGraphicsView*>();
    view->setFocus();
    QTest::keyClick(view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(triggered.count(), 1);
    // One page: every page key stays on it.
    QCOMPARE(Window().findChild<QLabel*>(u"PagePanel"_s)->text(), u"Page 1 of 1"_s);
    QVERIFY(Window().isVisible());
}

void PreviewViewTest::escapeCloses() {
    Run().ShowSheet();
    ShowWindow();
    QTest::keyClick(Window().findChild<QGraphicsView*>(), Qt::Key_Escape);
    QVERIFY(!window_.isNull() && !window_->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window_.isNull());  // deleted on close: the main window's pointer goes null
}

void PreviewViewTest::closeButtonCloses() {
    Run().ShowSheet();
    ShowWindow();
    auto* toolBar = Window().findChild<QToolBar*>();
    QWidget* button = toolBar->widgetForAction(Tool("Close"));
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window_.isNull());
}

void PreviewViewTest::keepsItsOwnTexts() {
    Fill();
    Run().ShowSheet();
    ShowWindow();
    const SheetRecord shown = Run().Sheet().Record();
    const std::vector<QString> shownTexts = Texts(Run().Sheet());

    Fill();  // the next "Создать карточки" in the main window
    QVERIFY(Run().Sheet().Record() != shown);
    QCOMPARE(Shown().Record(), shown);
    QVERIFY(Texts(Shown()) == shownTexts);
    QVERIFY(Texts(Shown()) != Texts(Run().Sheet()));
}

QTEST_MAIN(PreviewViewTest)
#include "preview_view_test.moc"
