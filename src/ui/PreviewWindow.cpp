#include "ui/PreviewWindow.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <functional>

#include "sheet/renderer.h"
#include "sheet/set_pages.h"
#include "ui/SetDialog.h"
#include "ui/preview_icons.h"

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
    std::function<void(TPreviewWindow&)> run;
    // Window-wide keys, whatever inside the window has the focus.
    QList<QKeySequence> keys = {};
    QAction** kept = nullptr;  // where the window keeps the action, if it does
};

}  // namespace

TPreviewWindow::TPreviewWindow(QPrinter& printer, QWidget* parent)
    : QWidget(parent), printer_(printer), lastFolder_(QDir::homePath()) {
    setObjectName(u"PreviewWindow"_s);
    setWindowTitle(u"Print Preview"_s);
    // The main window keeps only a QPointer: closing is the end of this window.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 700);  // the restored size; the main window shows it maximised

    KeepPageSetup();
    SetPrinterOrientation(sheet_.Orientation());

    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName(u"PreviewToolBar"_s);
    toolBar_->setMovable(false);
    toolBar_->setIconSize(QSize(24, 24));

    AddTools();
    // The program's own tool, in Russian, beside the preview's tools.
    auto* setBar = new QToolBar(this);
    setBar->setObjectName(u"SetToolBar"_s);
    setBar->setMovable(false);
    AddSetTool(setBar);

    preview_ = new QPrintPreviewWidget(&printer_, this);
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

    connect(preview_, &QPrintPreviewWidget::paintRequested, this, &TPreviewWindow::PaintPreview);
    connect(preview_, &QPrintPreviewWidget::previewChanged, this, &TPreviewWindow::UpdateStatus);
    // The widget's current page follows its view's scrolling (the page tools,
    // the wheel, the scroll bar) without always telling previewChanged.
    connect(preview_->findChild<QGraphicsView*>()->verticalScrollBar(), &QScrollBar::valueChanged,
            this, &TPreviewWindow::UpdateStatus);

    UpdateStatus();  // "Page 1 of 0" and no printing until the page is there
}

void TPreviewWindow::SetSheet(const CardSheet& sheet) {
    sheet_ = sheet;
    set_.reset();
    SetPrinterOrientation(sheet_.Orientation());
    preview_->updatePreview();
}

void TPreviewWindow::AddTools() {
    const auto standard = [this](QStyle::StandardPixmap pixmap) {
        return style()->standardIcon(pixmap, nullptr, this);
    };
    using Window = TPreviewWindow;
    using enum QStyle::StandardPixmap;
    // Unformatted, as the formatter would give every field of a tool a line.
    // clang-format off
    const PreviewTool tools[] = {
        {"ZoomToFit", u"Zoom to fit"_s, FitIcon(), &Window::ZoomToFit},
        {"ZoomTo100", u"100%"_s, ActualSizeIcon(), &Window::ZoomTo100},
        {"ZoomToWidth", u"Zoom to width"_s, FitWidthIcon(), &Window::ZoomToWidth},
        {},
        {"FirstPage", u"First page"_s, standard(SP_MediaSkipBackward), &Window::FirstPage,
         {Qt::CTRL | Qt::Key_PageUp, Qt::Key_Home}},
        {"PreviousPage", u"Previous page"_s, standard(SP_ArrowLeft), &Window::PreviousPage,
         {Qt::Key_PageUp}},
        {"NextPage", u"Next page"_s, standard(SP_ArrowRight), &Window::NextPage,
         {Qt::Key_PageDown}},
        {"LastPage", u"Last page"_s, standard(SP_MediaSkipForward), &Window::LastPage,
         {Qt::CTRL | Qt::Key_PageDown, Qt::Key_End}},
        {},
        {"PrinterSetup", u"Printer setup"_s, PrinterSetupIcon(), &Window::PrinterSetup,
         {}, &printerSetup_},
        {"Print", u"Print"_s, PrintIcon(), &Window::Print, {}, &print_},
        {},
        {"SaveReport", u"Save Report"_s, standard(SP_DialogSaveButton), &Window::SaveReport},
        {"LoadReport", u"Load Report"_s, standard(SP_DialogOpenButton), &Window::LoadReport},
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

void TPreviewWindow::AddSetTool(QToolBar* bar) {
    QAction* action = bar->addAction(u"Комплект…"_s);
    action->setObjectName(u"MakeSet"_s);
    action->setToolTip(u"Комплект для класса: много листов, ключ с ответами, без повторов"_s);
    connect(action, &QAction::triggered, this, &TPreviewWindow::MakeSet);
}

void TPreviewWindow::SetSetSource(const GeneratorSettings& settings,
                                  const std::string& decimalSeparator) {
    settings_ = &settings;
    decimalSeparator_ = &decimalSeparator;
}

void TPreviewWindow::MakeSet() {
    const GeneratorSettings settings = settings_ != nullptr ? *settings_ : GeneratorSettings{};
    TSetDialog dialog(settings, this);
    if (setDialogHook_) setDialogHook_(dialog);
    if (dialog.exec() != QDialog::Accepted) return;
    std::optional<ClassSet> set = MakeClassSet(
        dialog.Request(), decimalSeparator_ != nullptr ? *decimalSeparator_ : std::string("."));
    if (set) ShowSet(std::move(*set));
}

void TPreviewWindow::ShowSet(ClassSet set) {
    set_ = std::move(set);
    preview_->updatePreview();
    preview_->setCurrentPage(1);
}

// The pages in the preview as on paper: the one sheet, or the whole set.
void TPreviewWindow::PaintPreview(QPrinter* printer) {
    QPainter painter;
    if (!painter.begin(printer)) return;
    if (set_) {
        SetPages pages(*set_, sheet_.Orientation());
        for (int k = 0; k < pages.Count(); ++k) {
            if (k > 0) printer->newPage();
            pages.Paint(painter, *printer, k);
        }
    } else {
        PaintPage(painter, *printer, sheet_);
    }
    painter.end();
}

bool TPreviewWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == preview_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        ScheduleZoom();
    return QWidget::eventFilter(watched, event);
}

// The fitting zooms follow the window's size. The preview's own view is laid
// out after its Resize event, so the zoom waits for the event loop.
void TPreviewWindow::ScheduleZoom() {
    if (zoom_ == Zoom::Actual || zoomPending_) return;
    zoomPending_ = true;
    QMetaObject::invokeMethod(this, &TPreviewWindow::ApplyZoom, Qt::QueuedConnection);
}

void TPreviewWindow::ApplyZoom() {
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
        case Zoom::Width:
            preview_->fitToWidth();
            preview_->setZoomFactor(preview_->zoomFactor() * kWidthShare);
            break;
    }
}

void TPreviewWindow::ZoomToFit() {
    zoom_ = Zoom::Fit;
    ApplyZoom();
}

void TPreviewWindow::ZoomTo100() {
    zoom_ = Zoom::Actual;
    ApplyZoom();
}

void TPreviewWindow::ZoomToWidth() {
    zoom_ = Zoom::Width;
    ApplyZoom();
}

void TPreviewWindow::FirstPage() {
    preview_->setCurrentPage(1);
}

void TPreviewWindow::PreviousPage() {
    preview_->setCurrentPage(preview_->currentPage() - 1);
}

void TPreviewWindow::NextPage() {
    preview_->setCurrentPage(preview_->currentPage() + 1);
}

void TPreviewWindow::LastPage() {
    preview_->setCurrentPage(preview_->pageCount());
}

void TPreviewWindow::UpdateStatus() {
    const int count = preview_->pageCount();
    pagePanel_->setText(
        u"Page %1 of %2"_s.arg(qBound(1, preview_->currentPage(), qMax(1, count))).arg(count));
    printerSetup_->setEnabled(count > 0);
    print_->setEnabled(count > 0);
}

void TPreviewWindow::Tell(QMessageBox::Icon icon, const QString& title, const QString& text) {
    if (tell_) {
        tell_(icon, title, text);
        return;
    }
    QMessageBox box(icon, title, text, QMessageBox::Ok, this);
    box.exec();
}
