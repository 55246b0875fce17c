#include "ui/PreviewWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressDialog>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <functional>
#include <span>

#include "sheet/atomic_file.h"
#include "sheet/pdf_export.h"
#include "sheet/renderer.h"
#include "sheet/set_pages.h"
#include "sheet/sheet_file.h"
#include "ui/SetDialog.h"
#include "ui/preview_icons.h"
#include "ui/print_service.h"

using namespace Qt::StringLiterals;

namespace {

constexpr double kFitShare = 0.95;    // "Zoom to fit" leaves a little grey around the page
constexpr double kWidthShare = 0.90;  // "Zoom to width" likewise at the sides
// Any zoom at which an A4 page overflows every screen.
constexpr double kOverflowZoom = 10.0;

QString SuffixOf(const QString& filter) {
    return filter == TPreviewWindow::SheetFileFilter() ? u"json"_s : u"pdf"_s;
}

QPageLayout::Orientation LayoutOrientation(PageOrientation orientation) {
    return orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                     : QPageLayout::Portrait;
}

// The printer of the print service that Qt's printer names; empty when it
// prints to a PDF file of its own (no printer was there when it was made).
QString ChosenPrinter(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::NativeFormat ? printer.printerName() : QString();
}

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

    UpdateStatus();  // "Page 1 of 0" and no printing until the page is there
}

void TPreviewWindow::PreparePrinter(QPrinter& printer) {
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

QString TPreviewWindow::PdfFilter() {
    return u"PDF (*.pdf)"_s;
}

QString TPreviewWindow::SheetFileFilter() {
    return u"Лист карточек (*.json)"_s;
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

void TPreviewWindow::SetPrinterOrientation(PageOrientation orientation) {
    printer_.setPageOrientation(LayoutOrientation(orientation));
}

PageOrientation TPreviewWindow::PrinterOrientation() const {
    return printer_.pageLayout().orientation() == QPageLayout::Landscape
               ? PageOrientation::Landscape
               : PageOrientation::Portrait;
}

// The sheet's coordinates are the paper's: A4, the whole sheet, no margins.
// The print dialog may touch these; orientation, copies and the printer
// chosen there stay.
void TPreviewWindow::KeepPageSetup() {
    printer_.setFullPage(true);
    if (!printer_.pageLayout().pageSize().isEquivalentTo(QPageSize(QPageSize::A4)))
        printer_.setPageSize(QPageSize(QPageSize::A4));
    printer_.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void TPreviewWindow::PrinterSetup() {
    // Qt's dialog asks the print server with no time limit: a server that
    // hangs would hang the window.
    const PrinterCheck check = CheckPrinter(ChosenPrinter(printer_));
    if (check.service == PrintService::NotAnswering) {
        Tell(QMessageBox::Warning, u"Печать"_s, PrintProblemText(check));
        return;
    }
    // With no printer the dialog offers only printing to a PDF file and
    // would propose the bare home folder as its name.
    const QString fileBefore = printer_.outputFileName();
    const QPrinter::OutputFormat formatBefore = printer_.outputFormat();
    const bool proposeFile = fileBefore.isEmpty() && (check.service == PrintService::NoPrinter ||
                                                      check.service == PrintService::NotRunning);
    if (proposeFile) printer_.setOutputFileName(QDir(QDir::homePath()).filePath(u"карточки.pdf"_s));
    // Beside a printer the dialog proposes the document's name for a file: the
    // name «Save Report» proposes, not the job's title, whose colon no USB
    // stick (vfat) takes.
    printer_.setDocName(u"карточки"_s);

    QPrintDialog dialog(&printer_, this);
    dialog.setWindowTitle(u"Printer setup"_s);
    // The dialog's own "Print" would promise what this step does not do.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        for (QAbstractButton* button : buttons->buttons())
            if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                button->setText(u"OK"_s);
    }
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                      QAbstractPrintDialog::PrintCollateCopies |
                      QAbstractPrintDialog::PrintShowPageSize);
    dialog.setMinMax(1, qMax(1, preview_->pageCount()));
    // Accepting stores the choices in the printer; printing waits for "Print".
    if (dialog.exec() != QDialog::Accepted) {
        if (proposeFile) {
            printer_.setOutputFileName(fileBefore);
            printer_.setOutputFormat(formatBefore);
        }
        return;
    }
    KeepPageSetup();
    const PageOrientation chosen = PrinterOrientation();
    const bool turned = chosen != sheet_.Orientation();
    sheet_.SetOrientation(chosen);
    preview_->updatePreview();
    if (!turned) return;
    ApplyZoom();  // the turned page, fitted as the chosen zoom fits
    emit OrientationChosen(chosen);
}

void TPreviewWindow::Print() {
    jobPanel_->clear();
    const QString file = printer_.outputFileName();
    if (file.isEmpty() && !ReadyPrinter()) return;
    // Printers without copies of their own get the pages as often as asked.
    const int copies = qMax(1, printer_.copyCount());
    const int copiesSent = printer_.supportsMultipleCopies() ? 1 : copies;
    std::optional<SetPages> setPages;
    if (set_) setPages.emplace(*set_, sheet_.Orientation());
    const int perCopy = setPages ? setPages->Count() : 1;
    const int pages = copiesSent * perCopy;

    QProgressDialog progress(u"Printing page 1 of %1"_s.arg(pages), u"Cancel"_s, 0, pages, this);
    progress.setObjectName(u"PrintingProgress"_s);
    progress.setWindowTitle(u"Printing progress"_s);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.show();
    QCoreApplication::processEvents();  // let it appear and take a Cancel
    if (progress.wasCanceled()) return;

    // The job's name in the printer queue, the title of a PDF.
    printer_.setDocName(u"Карточки: квадратные уравнения"_s);
    printer_.setCreator(u"quadcards"_s);
    QPainter painter;
    if (!painter.begin(&printer_)) {
        Tell(QMessageBox::Warning, u"Печать"_s,
             file.isEmpty()
                 ? u"Не удалось начать печать на принтере «%1»."_s.arg(printer_.printerName())
                 : u"Не удалось начать печать в файл «%1»: его нельзя создать или записать."_s.arg(
                       QDir::toNativeSeparators(file)));
        return;
    }
    bool canceled = false;
    for (int page = 0; page < pages; ++page) {
        progress.setLabelText(u"Printing page %1 of %2"_s.arg(page + 1).arg(pages));
        if (page > 0) printer_.newPage();
        if (setPages)
            setPages->Paint(painter, printer_, page % perCopy);
        else
            PaintPage(painter, printer_, sheet_);
        progress.setValue(page + 1);
        QCoreApplication::processEvents();
        if (progress.wasCanceled()) {
            canceled = true;
            printer_.abort();
            break;
        }
    }
    if (!painter.end()) {
        if (!canceled)
            Tell(QMessageBox::Warning, u"Печать"_s, u"Печать не завершилась: принтер отказал."_s);
        return;
    }
    if (canceled) return;
    const QString printed = PagesText(copies * perCopy);
    if (!file.isEmpty()) {
        jobPanel_->setText(
            u"Напечатано в файл «%1»: %2"_s.arg(QFileInfo(file).fileName(), printed));
        return;
    }
    const PrinterCheck taken{LastJobOutcome(), printer_.printerName()};
    if (taken.service != PrintService::Ready) {
        Tell(QMessageBox::Warning, u"Печать"_s, PrintProblemText(taken));
        return;
    }
    jobPanel_->setText(u"Отправлено на принтер «%1»: %2"_s.arg(printer_.printerName(), printed));
}

// Asks the print server, with a time limit, before Qt does without one; tells
// the user what stands in the way. A printer deleted since, or none when Qt's
// printer was made, gives way to the server's default.
bool TPreviewWindow::ReadyPrinter() {
    const PrinterCheck check = CheckPrinter(ChosenPrinter(printer_));
    if (check.service != PrintService::Ready) {
        Tell(check.service == PrintService::NoPrinter ? QMessageBox::Information
                                                      : QMessageBox::Warning,
             u"Печать"_s, PrintProblemText(check));
        return false;
    }
    if (ChosenPrinter(printer_) != check.printer) {
        printer_.setOutputFormat(QPrinter::NativeFormat);
        printer_.setPrinterName(check.printer);
        KeepPageSetup();
        SetPrinterOrientation(sheet_.Orientation());
    }
    return true;
}

void TPreviewWindow::SaveReport() {
    QString filter = PdfFilter();
    QString path = ChooseFile(true, &filter);
    if (path.isEmpty()) return;
    // A known suffix decides; otherwise the chosen filter does and lends its suffix.
    const QString suffix = QFileInfo(path).suffix().toLower();
    bool asSheetFile = suffix == u"json"_s;
    if (suffix != u"pdf"_s && suffix != u"json"_s) {
        asSheetFile = filter == SheetFileFilter();
        path += u'.' + SuffixOf(filter);
    }
    lastFolder_ = QFileInfo(path).absolutePath();

    const QString title = u"Сохранение листа"_s;
    QString error;
    if (asSheetFile && set_) {
        if (!WriteFileAtomically(path, SheetsToJson(set_->sheets), &error))
            Tell(QMessageBox::Warning, title, error);
    } else if (asSheetFile) {
        if (!sheet_.HasCards()) {
            Tell(QMessageBox::Warning, title,
                 u"Лист ещё не заполнен: в файл листа сохранять нечего. Сначала создайте "
                 "карточки; в PDF можно сохранить и пустой лист."_s);
            return;
        }
        const SheetRecord record = sheet_.Record();
        if (!WriteFileAtomically(path, SheetsToJson(std::span(&record, 1)), &error))
            Tell(QMessageBox::Warning, title, error);
    } else if (set_ ? !WriteSetPdf(path, *set_, sheet_.Orientation(), &error)
                    : !WriteSheetPdf(path, sheet_, &error)) {
        Tell(QMessageBox::Warning, title, error);
    }
}

void TPreviewWindow::LoadReport() {
    QString filter = SheetFileFilter();
    const QString path = ChooseFile(false, &filter);
    if (path.isEmpty()) return;
    lastFolder_ = QFileInfo(path).absolutePath();
    SheetSetFileResult result = LoadSheetSetFile(path);
    if (result.sheets.empty()) {
        Tell(QMessageBox::Warning, u"Загрузка листа"_s, result.error);
        return;
    }
    // Only this preview shows the loaded sheets, in its own orientation,
    // each with its answers beside it.
    if (result.sheets.size() > 1) {
        ClassSet set;
        set.sheets = std::move(result.sheets);
        ShowSet(std::move(set));
        return;
    }
    set_.reset();
    sheet_.Show(result.sheets.front());
    preview_->updatePreview();
}

QString TPreviewWindow::ChooseFile(bool save, QString* filter) {
    if (chooseFile_) return chooseFile_(save, filter);
    QFileDialog dialog(this, save ? u"Save Report"_s : u"Load Report"_s, lastFolder_);
    dialog.setObjectName(save ? u"SaveReportDialog"_s : u"LoadReportDialog"_s);
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters({PdfFilter(), SheetFileFilter()});
        dialog.selectNameFilter(*filter);
        // The suffix comes before the overwrite question, so that it asks
        // about the file that will really be written.
        dialog.setDefaultSuffix(SuffixOf(*filter));
        connect(&dialog, &QFileDialog::filterSelected, &dialog,
                [&dialog](const QString& chosen) { dialog.setDefaultSuffix(SuffixOf(chosen)); });
        dialog.selectFile(u"карточки"_s);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilter(*filter);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    *filter = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
}

void TPreviewWindow::Tell(QMessageBox::Icon icon, const QString& title, const QString& text) {
    if (tell_) {
        tell_(icon, title, text);
        return;
    }
    QMessageBox box(icon, title, text, QMessageBox::Ok, this);
    box.exec();
}
