#include "ui/run_printer.h"

#include <QPrinter>

#include "ui/preview_printer.h"

RunPrinter::RunPrinter() = default;
RunPrinter::~RunPrinter() = default;

void RunPrinter::AskServerInBackground() {
    server_ = CheckPrinterInBackground({});
}

QPrinter& RunPrinter::Printer() {
    if (!printer_) {
        const bool answers = server_.isFinished() && server_.resultCount() > 0 &&
                             server_.result().service != PrintService::NotAnswering;
        printer_ = MakePrinterWithoutWaiting(answers);
        PreviewPrinter::PreparePrinter(*printer_);
    }
    return *printer_;
}
