#include "ui/preview_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <functional>

#include "session/session.h"
#include "ui/preview_icons.h"
#include "ui/report_files.h"
#include "ui/set_dialog.h"

using namespace Qt::StringLiterals;

namespace {

constexpr double kFitShare = 0.95;    // "Zoom to fit" leaves a little grey around the page
constexpr double kWidthShare = 0.90;  // "Zoom to width" likewise at the sides
// Any zoom at which an A4 page overflows every screen.
constexpr double kOverflowZoom = 10.0;

// One row per tool, in the tool bar's order; a row without a name stands
// for a separator. The text is also the tooltip, less the & of a mnemonic.
struct PreviewTool {
    const char* name = nullptr;
    QString text;
    QIcon icon;
    std::function<void(PreviewWindow&)> run;
    // Window-wide keys, whatever inside the window has the focus.
    QList<QKeySequence> keys = {};
    QAction** kept = nullptr;  // where the window keeps the action, if it does
};

}  // namespace

PreviewWindow::PreviewWindow(QPrinter& printer, Session& session, OnClose onClose, QWidget* parent)
    : PreviewWindow(printer, session, MakePreviewIcons(*QApplication::style()), onClose, parent) {}

PreviewWindow::PreviewWindow(QPrinter& printer, Session& session, const PreviewIcons& icons,
                             OnClose onClose, QWidget* parent)
    : QWidget(parent),
      session_(session),
      printing_(printer, session, *this,
                [this](QMessageBox::Icon icon, const QString& title, const QString& text) {
                    ShowMessage(icon, title, text);
                }),
      onClose_(onClose),
      lastFolder_(QDir::homePath()) {
    setObjectName(u"PreviewWindow"_s);
    setWindowTitle(u"Print Preview"_s);
    setAttribute(Qt::WA_DeleteOnClose, onClose == OnClose::Delete);
    resize(kRestoredSize);  // the main window shows it maximised

    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName(u"PreviewToolBar"_s);
    toolBar_->setMovable(false);
    toolBar_->setIconSize(QSize(24, 24));

    AddTools(icons);
    // The program's own tool, in Russian, beside the preview's tools.
    auto* setBar = new QToolBar(this);
    setBar->setObjectName(u"SetToolBar"_s);
    setBar->setMovable(false);
    AddSetTool(setBar);
    AddPrintPartBox(setBar);

    preview_ = new QPrintPreviewWidget(&printer, this);
    preview_->setObjectName(u"PreviewWidget"_s);
    preview_->installEventFilter(this);

    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(u"PreviewStatusBar"_s);
    statusBar_->setSizeGripEnabled(false);
    progressPanel_ = new QLabel(u"0%"_s, statusBar_);
    progressPanel_->setObjectName(u"ProgressPanel"_s);
    progressPanel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    progressPanel_->setFixedWidth(progressPanel_->fontMetrics().horizontalAdvance(u"100%"_s) + 12);
    pagePanel_ = new QLabel(statusBar_);
    pagePanel_->setObjectName(u"PagePanel"_s);
    statusBar_->addWidget(progressPanel_);
    statusBar_->addWidget(pagePanel_, 1);
    jobPanel_ = new QLabel(statusBar_);
    jobPanel_->setObjectName(u"JobPanel"_s);
    statusBar_->addWidget(jobPanel_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bars = new QHBoxLayout;
    bars->setSpacing(0);
    bars->addWidget(toolBar_);
    bars->addWidget(setBar);
    bars->addStretch(1);
    layout->addLayout(bars);
    layout->addWidget(preview_, 1);
    layout->addWidget(statusBar_);

    connect(preview_, &QPrintPreviewWidget::paintRequested, this, &PreviewWindow::PaintPreview);
    connect(preview_, &QPrintPreviewWidget::previewChanged, this, &PreviewWindow::UpdateStatus);
    connect(&session_, &Session::PagesChanged, this, &PreviewWindow::ShowNewPages);
    connect(&session_, &Session::OrientationChanged, this, &PreviewWindow::FollowOrientation);
    // The widget's current page follows its view's scrolling (the page tools,
    // the wheel, the scroll bar) without always telling previewChanged.
    connect(preview_->findChild<QGraphicsView*>()->verticalScrollBar(), &QScrollBar::valueChanged,
            this, &PreviewWindow::UpdateStatus);

    UpdateStatus();  // "Page 1 of 0" and no printing until the page is there
}

void PreviewWindow::AddTools(const PreviewIcons& icons) {
    using Window = PreviewWindow;
    // Unformatted, as the formatter would give every field of a tool a line.
    // clang-format off
    const PreviewTool tools[] = {
        {"ZoomToFit", u"Zoom to fit"_s, icons.fit, &Window::ZoomToFit},
        {"ZoomTo100", u"100%"_s, icons.actualSize, &Window::ZoomTo100},
        {"ZoomToWidth", u"Zoom to width"_s, icons.fitWidth, &Window::ZoomToWidth},
        {},
        {"FirstPage", u"First page"_s, icons.firstPage, &Window::FirstPage,
         {Qt::CTRL | Qt::Key_PageUp, Qt::Key_Home}},
        {"PreviousPage", u"Previous page"_s, icons.previousPage, &Window::PreviousPage,
         {Qt::Key_PageUp}},
        {"NextPage", u"Next page"_s, icons.nextPage, &Window::NextPage,
         {Qt::Key_PageDown}},
        {"LastPage", u"Last page"_s, icons.lastPage, &Window::LastPage,
         {Qt::CTRL | Qt::Key_PageDown, Qt::Key_End}},
        {},
        {"PrinterSetup", u"Printer setup"_s, icons.printerSetup, &Window::PrinterSetup,
         {}, &printerSetup_},
        {"Print", u"Print"_s, icons.print, &Window::Print, {}, &print_},
        {},
        {"SaveReport", u"Save Report"_s, icons.save, &Window::SaveReport},
        {"LoadReport", u"Load Report"_s, icons.load, &Window::LoadReport},
        {},
        // No icon: shown as typed, with its Alt+C mnemonic.
        {"Close", u"&Close"_s, QIcon(), &QWidget::close, {Qt::Key_Escape}},
    };
    // clang-format on
    for (const PreviewTool& tool : tools) {
        if (tool.name == nullptr) {
            toolBar_->addSeparator();
            continue;
        }
        QAction* action = toolBar_->addAction(tool.icon, tool.text);
        action->setObjectName(QLatin1String(tool.name));
        action->setIconText(tool.text);
        action->setToolTip(QString(tool.text).remove(u'&'));
        action->setShortcuts(tool.keys);
        connect(action, &QAction::triggered, this, [this, run = tool.run] { run(*this); });
        if (tool.kept != nullptr) *tool.kept = action;
    }
}

void PreviewWindow::AddSetTool(QToolBar* bar) {
    QAction* action = bar->addAction(tr("Комплект…"));
    action->setObjectName(u"MakeSet"_s);
    action->setToolTip(tr("Комплект для класса: много листов, ключ с ответами, без повторов"));
    connect(action, &QAction::triggered, this, &PreviewWindow::MakeSet);
}

void PreviewWindow::AddPrintPartBox(QToolBar* bar) {
    auto* label = new QLabel(tr("Печатать:"), bar);
    label->setContentsMargins(8, 0, 4, 0);
    printPart_ = new QComboBox(bar);
    printPart_->setObjectName(u"PrintPartBox"_s);
    printPart_->setToolTip(
        tr("Что напечатает «Print»: весь комплект, только карточки для учеников или только ключ; "
           "страницы, выбранные в «Printer setup», берутся из них."));
    printPart_->addItem(tr("всё"), QVariant::fromValue(PageSelection::Part::All));
    printPart_->addItem(tr("только карточки"), QVariant::fromValue(PageSelection::Part::Cards));
    printPart_->addItem(tr("только ключ"), QVariant::fromValue(PageSelection::Part::Key));
    label->setBuddy(printPart_);
    bar->addWidget(label);
    bar->addWidget(printPart_);
    FollowKey();
}

void PreviewWindow::FollowKey() {
    const bool key = session_.Shown().HasKey();
    const int keyRow = printPart_->findData(QVariant::fromValue(PageSelection::Part::Key));
    qobject_cast<QStandardItemModel*>(printPart_->model())->item(keyRow)->setEnabled(key);
    if (!key && printPart_->currentIndex() == keyRow) printPart_->setCurrentIndex(0);
}

void PreviewWindow::MakeSet() {
    SetDialog dialog(session_.Settings(), session_.PageLanguage(), this);
    if (dialog.exec() == QDialog::Accepted) session_.ShowClassSet(dialog.Request());
}

// The new pages from the first.
void PreviewWindow::ShowNewPages() {
    FollowKey();
    if (session_.Shown() != painted_) preview_->updatePreview();
    preview_->setCurrentPage(1);
}

void PreviewWindow::FollowOrientation(PageOrientation orientation) {
    printing_.FollowOrientation(orientation);
    preview_->updatePreview();
    ApplyZoom();  // the turned page, fitted as the chosen zoom fits
}

// The pages in the preview as on paper.
void PreviewWindow::PaintPreview(QPrinter* printer) {
    QPainter painter;
    if (!painter.begin(printer)) return;
    PagePainter pages = session_.Pages();
    for (int k = 0; k < pages.Count(); ++k) {
        if (k > 0) printer->newPage();
        pages.Paint(painter, *printer, k);
    }
    painter.end();
    painted_ = session_.Shown();
}

void PreviewWindow::PrinterSetup() {
    const QPointer<PreviewWindow> self(this);
    const PageOrientation before = session_.Orientation();
    SetAsking(true);
    const bool accepted = printing_.Setup(preview_->pageCount());
    if (!self) return;
    SetAsking(false);
    // A turn repaints the pages by itself; other choices may change the paper.
    if (accepted && session_.Orientation() == before) preview_->updatePreview();
}

void PreviewWindow::Print() {
    const QPointer<PreviewWindow> self(this);
    SetAsking(true, printing_.AsksPrintService());
    const QString job = printing_.Print(printPart_->currentData().value<PageSelection::Part>());
    if (!self) return;
    SetAsking(false);
    jobPanel_->setText(job);
}

void PreviewWindow::SetAsking(bool asking, bool tell) {
    asking_ = asking;
    jobPanel_->setText(asking && tell ? tr("Проверка принтера…") : QString());
    UpdateStatus();
}

void PreviewWindow::SaveReport() {
    QString filter = PdfFilter();
    QString path = ChooseFile(true, &filter);
    if (path.isEmpty()) return;
    const SetFormat format = SavedFormat(&path, filter);
    lastFolder_ = QFileInfo(path).absolutePath();
    if (const QString error = SaveSet(path, format, session_.Shown(), session_.Orientation());
        !error.isEmpty())
        ShowMessage(QMessageBox::Warning, tr("Сохранение листа"), error);
}

void PreviewWindow::LoadReport() {
    QString filter = SheetFileFilter();
    const QString path = ChooseFile(false, &filter);
    if (path.isEmpty()) return;
    lastFolder_ = QFileInfo(path).absolutePath();
    // The loaded pages are shown as they were saved.
    if (const QString error = session_.ShowFile(path); !error.isEmpty())
        ShowMessage(QMessageBox::Warning, tr("Загрузка листа"), error);
}

QString PreviewWindow::ChooseFile(bool save, QString* filter) {
    if (chooseFile_) return chooseFile_(save, filter);
    return AskReportFile(this, lastFolder_, save, filter);
}

void PreviewWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (onClose_ == OnClose::Delete) return;
    ForgetViewing();
    // Closing gives up the native window. A new one is made at once, while
    // nothing waits for it, so that the next showing only maps it.
    const auto makeNext = [this] {
        if (isHidden()) create();
    };
    QMetaObject::invokeMethod(this, makeNext, Qt::QueuedConnection);
}

// As a new window starts: at its restored size, zoomed to width once shown
// (the view fits the page whole until then, as a new view does), at home for
// files, nothing printed yet, the whole set to print, no control with the focus.
void PreviewWindow::ForgetViewing() {
    resize(kRestoredSize);
    zoom_ = Zoom::Width;
    preview_->setZoomMode(QPrintPreviewWidget::FitInView);
    preview_->setCurrentPage(1);
    lastFolder_ = QDir::homePath();
    printPart_->setCurrentIndex(0);
    jobPanel_->clear();
    if (QWidget* focused = focusWidget()) focused->clearFocus();
}

bool PreviewWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == preview_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        ScheduleZoom();
    return QWidget::eventFilter(watched, event);
}

// The fitting zooms follow the window's size. The preview's own view is laid
// out after its Resize event, so the zoom waits for the event loop.
void PreviewWindow::ScheduleZoom() {
    if (zoom_ == Zoom::Actual || zoomPending_) return;
    zoomPending_ = true;
    QMetaObject::invokeMethod(this, &PreviewWindow::ApplyZoom, Qt::QueuedConnection);
}

void PreviewWindow::ApplyZoom() {
    zoomPending_ = false;
    switch (zoom_) {
        case Zoom::Fit:
            // fitInView() keeps the zoom when the page already fits (as it
            // does after an earlier "Zoom to fit"): start from one that doesn't.
            preview_->setZoomFactor(kOverflowZoom);
            preview_->fitInView();
            preview_->setZoomFactor(preview_->zoomFactor() * kFitShare);
            break;
        case Zoom::Actual:
            preview_->setZoomFactor(1.0);
            break;
        case Zoom::Width: {
            FitWidth();
            // A page fitted to a view without its scroll bar grows taller than
            // the view: once the bar shows, fitted again to the narrower view.
            auto* view = preview_->findChild<QGraphicsView*>();
            const int width = view->viewport()->width();
            QCoreApplication::sendPostedEvents(view, QEvent::MetaCall);  // the bar shown or hidden
            if (view->viewport()->width() != width) FitWidth();
            break;
        }
    }
}

void PreviewWindow::FitWidth() {
    preview_->fitToWidth();
    preview_->setZoomFactor(preview_->zoomFactor() * kWidthShare);
}

void PreviewWindow::ZoomToFit() {
    zoom_ = Zoom::Fit;
    ApplyZoom();
}

void PreviewWindow::ZoomTo100() {
    zoom_ = Zoom::Actual;
    ApplyZoom();
}

void PreviewWindow::ZoomToWidth() {
    zoom_ = Zoom::Width;
    ApplyZoom();
}

void PreviewWindow::FirstPage() {
    preview_->setCurrentPage(1);
}

void PreviewWindow::PreviousPage() {
    preview_->setCurrentPage(preview_->currentPage() - 1);
}

void PreviewWindow::NextPage() {
    preview_->setCurrentPage(preview_->currentPage() + 1);
}

void PreviewWindow::LastPage() {
    preview_->setCurrentPage(preview_->pageCount());
}

void PreviewWindow::UpdateStatus() {
    const int count = preview_->pageCount();
    pagePanel_->setText(
        u"Page %1 of %2"_s.arg(qBound(1, preview_->currentPage(), qMax(1, count))).arg(count));
    printerSetup_->setEnabled(count > 0 && !asking_);
    print_->setEnabled(count > 0 && !asking_);
}

void PreviewWindow::ShowMessage(QMessageBox::Icon icon, const QString& title, const QString& text) {
    if (tell_) {
        tell_(icon, title, text);
        return;
    }
    QMessageBox box(icon, title, text, QMessageBox::Ok, this);
    box.exec();
}
