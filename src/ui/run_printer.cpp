/*
 * Hands out a single printer, made after a check of the print server. AskServer starts the check;
 * Printer starts it if need be, waits for the answer and keeps the printer for later calls.
 */
#include "ui/run_printer.h"

#include <QPrinter>

#include <chrono>
#include <optional>

#include "ui/preview_printer.h"

namespace {

// A print server at work answers within a few milliseconds.
constexpr std::chrono::milliseconds kFirstAnswerWait{250};

}  // namespace

// Defined here, where QPrinter is complete, as unique_ptr needs to delete it.
RunPrinter::RunPrinter() = default;
RunPrinter::~RunPrinter() = default;

void RunPrinter::AskServer() {
    if (asked_ || printer_) return;
    server_ = CheckPrinterInBackground({});
    asked_ = true;
}

QPrinter* RunPrinter::Printer(QWidget& window) {
    if (printer_) return printer_.get();
    AskServer();
    const std::optional<PrinterCheck> answer =
        AwaitPrinterCheck(server_, {}, window, kFirstAnswerWait);
    if (!answer) return nullptr;
    printer_ = MakePrinterWithoutWaiting(answer->service != PrintService::NotAnswering);
    PreviewPrinter::PreparePrinter(*printer_);
    return printer_.get();
}
