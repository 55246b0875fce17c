// The preview's printing: the printer kept on A4 with no margins, "Printer
// setup", "Print" and what the print server says about either.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressDialog>

#include <optional>

#include "os/shown_text.h"
#include "sheet/renderer.h"
#include "sheet/set_pages.h"
#include "ui/PreviewWindow.h"
#include "ui/print_service.h"

using namespace Qt::StringLiterals;

namespace {

QPageLayout::Orientation LayoutOrientation(PageOrientation orientation) {
    return orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                     : QPageLayout::Portrait;
}

// The printer of the print service that Qt's printer names; empty when it
// prints to a PDF file of its own (no printer was there when it was made).
QString ChosenPrinter(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::NativeFormat ? printer.printerName() : QString();
}

}  // namespace

void TPreviewWindow::PreparePrinter(QPrinter& printer) {
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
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
                       ShownPath(file)));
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
            u"Напечатано в файл «%1»: %2"_s.arg(ShownText(QFileInfo(file).fileName()), printed));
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
