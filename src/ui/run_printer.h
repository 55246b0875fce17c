#pragma once

#include <QFuture>

#include <memory>

#include "print/print_service.h"

class QPrinter;
class QWidget;

// The one printer of a run, for the preview. The print server is first
// asked at the first preview, so that a start loads neither libcups nor what
// it brings; the printer is made then, and Qt, which asks the server without
// a time limit, is let ask only a server that has answered in time.
class RunPrinter {
  public:
    RunPrinter();
    ~RunPrinter();

    // Starts the server's first question in the background, unless it is
    // asked already or the printer made: what the caller does meanwhile is
    // not waited for on its own.
    void AskServer();
    // Made at the first call, on A4 with no margins, as the preview prints,
    // once the server has answered or a quarter of a second has passed, the
    // window responsive meanwhile. None when the window was closed
    // meanwhile (and perhaps deleted): then the caller touches nothing of it.
    QPrinter* Printer(QWidget& window);

  private:
    QFuture<PrinterCheck> server_;
    bool asked_ = false;
    std::unique_ptr<QPrinter> printer_;  // made on first use: it is slow to set up
};
