#pragma once

#include <QFuture>

#include <memory>

#include "print/print_service.h"

class QPrinter;

// The one printer of a run, for the preview. The print server is asked in
// the background once the main window is up, so that the first preview need
// not wait; the printer is made at the first preview, and Qt, which asks the
// server without a time limit, is let ask only a server that has answered.
class RunPrinter {
  public:
    RunPrinter();
    ~RunPrinter();

    void AskServerInBackground();
    // Made at the first call, on A4 with no margins, as the preview prints.
    QPrinter& Printer();

  private:
    QFuture<PrinterCheck> server_;
    std::unique_ptr<QPrinter> printer_;  // made on first use: it is slow to set up
};
