#include "ui/preview_printer.h"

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
#include <QPrinter>
#include <QProgressDialog>

#include <optional>

#include "os/shown_text.h"
#include "print/print_service.h"
#include "session/session.h"
#include "sheet/page_selection.h"

using namespace Qt::StringLiterals;

namespace {

// The printer of the print service that Qt's printer names; empty when it
// prints to a PDF file of its own (no printer was there when it was made).
QString ChosenPrinter(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::NativeFormat ? printer.printerName() : QString();
}

}  // namespace

PreviewPrinter::PreviewPrinter(QPrinter& printer, Session& session, QWidget& window, Messenger tell)
    : printer_(printer), session_(session), window_(window), tell_(std::move(tell)) {
    KeepPageSetup();
    FollowOrientation(session_.Orientation());
}

void PreviewPrinter::PreparePrinter(QPrinter& printer) {
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void PreviewPrinter::FollowOrientation(PageOrientation orientation) {
    printer_.setPageOrientation(LayoutOrientationOf(orientation));
}

// The sheet's coordinates are the paper's: A4, the whole sheet, no margins.
// The print dialog may touch these; orientation, copies and the printer
// chosen there stay.
bool PreviewPrinter::AsksPrintService() const {
    return printer_.outputFileName().isEmpty();
}

void PreviewPrinter::KeepPageSetup() {
    printer_.setFullPage(true);
    if (!printer_.pageLayout().pageSize().isEquivalentTo(QPageSize(QPageSize::A4)))
        printer_.setPageSize(QPageSize(QPageSize::A4));
    printer_.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

bool PreviewPrinter::Setup(int pageCount) {
    // Qt's dialog asks the print server with no time limit: a server that
    // hangs would hang the window.
    const std::optional<PrinterCheck> asked = AwaitPrinterCheck(ChosenPrinter(printer_), window_);
    if (!asked) return false;  // the window is closed, perhaps gone
    const PrinterCheck& check = *asked;
    if (check.service == PrintService::NotAnswering) {
        tell_(QMessageBox::Warning, tr("Печать"), PrintProblemText(check));
        return false;
    }
    // With no printer the dialog offers only printing to a PDF file and
    // would propose the bare home folder as its name.
    const QString fileBefore = printer_.outputFileName();
    const QPrinter::OutputFormat formatBefore = printer_.outputFormat();
    const bool proposeFile = fileBefore.isEmpty() && (check.service == PrintService::NoPrinter ||
                                                      check.service == PrintService::NotRunning);
    if (proposeFile)
        printer_.setOutputFileName(QDir(QDir::homePath()).filePath(tr("карточки.pdf")));
    // Beside a printer the dialog proposes the document's name for a file: the
    // name «Save Report» proposes, not the job's title, whose colon no USB
    // stick (vfat) takes.
    printer_.setDocName(tr("карточки"));

    QPrintDialog dialog(&printer_, &window_);
    dialog.setWindowTitle(u"Printer setup"_s);
    // The dialog's own "Print" would promise what this step does not do.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        for (QAbstractButton* button : buttons->buttons())
            if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                button->setText(tr("ОК"));
    }
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                      QAbstractPrintDialog::PrintCollateCopies |
                      QAbstractPrintDialog::PrintShowPageSize);
    dialog.setMinMax(1, qMax(1, pageCount));
    // Accepting stores the choices in the printer; printing waits for "Print".
    if (dialog.exec() != QDialog::Accepted) {
        if (proposeFile) {
            printer_.setOutputFileName(fileBefore);
            printer_.setOutputFormat(formatBefore);
        }
        return false;
    }
    KeepPageSetup();
    session_.SetOrientation(printer_.pageLayout().orientation() == QPageLayout::Landscape
                                ? PageOrientation::Landscape
                                : PageOrientation::Portrait);
    return true;
}

std::optional<PageSpan> PreviewPrinter::PrintedPages(const PagePainter& pages,
                                                     PageSelection::Part part) {
    std::optional<PageSpan> span = SelectedPages({part}, pages.CardPages(), pages.KeyPages());
    if (!span) {
        tell_(QMessageBox::Warning, tr("Печать"),
              tr("У этого комплекта нет страниц ключа: ответы стоят рядом с карточками."));
        return std::nullopt;
    }
    // Qt's dialog leaves the range to the program; 0 stands for none.
    if (printer_.printRange() != QPrinter::PageRange || printer_.fromPage() < 1) return span;
    const int from = printer_.fromPage();
    const int to = qMax(from, printer_.toPage());
    if (to > pages.Count()) {
        tell_(QMessageBox::Warning, tr("Печать"),
              tr("Страницы с %1 по %2, выбранные в «Printer setup», выходят за комплект: в нём "
                 "%n страниц. Выберите в «Printer setup» другие страницы.",
                 nullptr, pages.Count())
                  .arg(from)
                  .arg(to));
        return std::nullopt;
    }
    span = Overlap(*span, {from - 1, to - 1});
    if (!span)
        tell_(QMessageBox::Warning, tr("Печать"),
              (part == PageSelection::Part::Key
                   ? tr("Среди страниц с %1 по %2, выбранных в «Printer setup», нет страниц ключа.")
                   : tr("Среди страниц с %1 по %2, выбранных в «Printer setup», нет карточек."))
                  .arg(from)
                  .arg(to));
    return span;
}

std::vector<int> PreviewPrinter::PrintOrder(PageSpan span) const {
    // Printers without copies of their own get the pages as often as asked.
    const int copies = printer_.supportsMultipleCopies() ? 1 : qMax(1, printer_.copyCount());
    std::vector<int> order;
    if (printer_.collateCopies()) {
        for (int copy = 0; copy < copies; ++copy)
            for (int page = span.first; page <= span.last; ++page) order.push_back(page);
    } else {
        for (int page = span.first; page <= span.last; ++page)
            order.insert(order.end(), static_cast<std::size_t>(copies), page);
    }
    return order;
}

QString PreviewPrinter::Print(PageSelection::Part part) {
    const QString file = printer_.outputFileName();
    PagePainter pages = session_.Pages();
    const std::optional<PageSpan> span = PrintedPages(pages, part);
    if (!span) return {};
    if (file.isEmpty() && !ReadyPrinter()) return {};
    const std::vector<int> order = PrintOrder(*span);
    const int total = static_cast<int>(order.size());

    QProgressDialog progress(u"Printing page 1 of %1"_s.arg(total), u"Cancel"_s, 0, total,
                             &window_);
    progress.setObjectName(u"PrintingProgress"_s);
    progress.setWindowTitle(u"Printing progress"_s);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.show();
    QCoreApplication::processEvents();  // let it appear and take a Cancel
    if (progress.wasCanceled()) return {};

    // The job's name in the printer queue, the title of a PDF.
    printer_.setDocName(tr("Карточки: квадратные уравнения"));
    printer_.setCreator(u"quadcards"_s);
    QPainter painter;
    if (!painter.begin(&printer_)) {
        tell_(QMessageBox::Warning, tr("Печать"),
              file.isEmpty()
                  ? tr("Не удалось начать печать на принтере «%1».").arg(printer_.printerName())
                  : tr("Не удалось начать печать в файл «%1»: его нельзя создать или записать.")
                        .arg(ShownPath(file)));
        return {};
    }
    bool canceled = false;
    for (int page = 0; page < total; ++page) {
        progress.setLabelText(u"Printing page %1 of %2"_s.arg(page + 1).arg(total));
        if (page > 0) printer_.newPage();
        pages.Paint(painter, printer_, order[static_cast<std::size_t>(page)]);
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
            tell_(QMessageBox::Warning, tr("Печать"),
                  tr("Печать не завершилась: принтер отказал."));
        return {};
    }
    if (canceled) return {};
    const int printed = qMax(1, printer_.copyCount()) * (span->last - span->first + 1);
    if (!file.isEmpty())
        return tr("Напечатано в файл «%1»: %n страниц", nullptr, printed)
            .arg(ShownText(QFileInfo(file).fileName()));
    const PrinterCheck taken{LastJobOutcome(), printer_.printerName()};
    if (taken.service != PrintService::Ready) {
        tell_(QMessageBox::Warning, tr("Печать"), PrintProblemText(taken));
        return {};
    }
    return tr("Отправлено на принтер «%1»: %n страниц", nullptr, printed)
        .arg(printer_.printerName());
}

// Asks the print server, with a time limit, before Qt does without one; tells
// the user what stands in the way. A printer deleted since, or none when Qt's
// printer was made, gives way to the server's default.
bool PreviewPrinter::ReadyPrinter() {
    const std::optional<PrinterCheck> asked = AwaitPrinterCheck(ChosenPrinter(printer_), window_);
    if (!asked) return false;  // the window is closed, perhaps gone
    const PrinterCheck& check = *asked;
    if (check.service != PrintService::Ready) {
        tell_(check.service == PrintService::NoPrinter ? QMessageBox::Information
                                                       : QMessageBox::Warning,
              tr("Печать"), PrintProblemText(check));
        return false;
    }
    if (ChosenPrinter(printer_) != check.printer) {
        printer_.setOutputFormat(QPrinter::NativeFormat);
        printer_.setPrinterName(check.printer);
        KeepPageSetup();
        FollowOrientation(session_.Orientation());
    }
    return true;
}
