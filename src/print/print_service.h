#pragma once

#include <QFuture>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

class QPrinter;
class QWidget;

// What the print server (CUPS) says about the printer a print would use,
// asked over a connection of our own with a time limit: Qt's own calls wait
// for a server that accepts but never answers without end, and the window
// with them.
enum class PrintService {
    NotRunning,    // nothing answers where the server should be
    NotAnswering,  // the server took the connection but gave no answer in time
    NoPrinter,     // the server has no printer to print on
    Refusing,      // the printer does not accept jobs (cupsreject)
    Ready,
};

struct PrinterCheck {
    PrintService service = PrintService::NotRunning;
    // The printer asked about, or the server's default when that one is
    // gone or none was named.
    QString printer;
};

inline constexpr std::chrono::milliseconds kPrintServiceTimeLimit{2000};

// printer: the name Qt's printer holds (an instance after a '/' is ignored);
// empty for the server's default.
PrinterCheck CheckPrinter(const QString& printer,
                          std::chrono::milliseconds limit = kPrintServiceTimeLimit);

// The same away from the calling thread: the answer arrives in the future.
QFuture<PrinterCheck> CheckPrinterInBackground(
    const QString& printer, std::chrono::milliseconds limit = kPrintServiceTimeLimit);

// Asks in the background and waits with the window responsive: its other
// tools, and closing it, work meanwhile. The answer, NotAnswering once the
// time limit is over, or none when the window was closed (and perhaps
// deleted) meanwhile: then the caller touches nothing of the window's.
std::optional<PrinterCheck> AwaitPrinterCheck(const QString& printer, QWidget& window);
// The same for the question about printer asked already, waiting at most
// wait for its answer.
std::optional<PrinterCheck> AwaitPrinterCheck(const QFuture<PrinterCheck>& asked,
                                              const QString& printer, QWidget& window,
                                              std::chrono::milliseconds wait);

// How the server took the job that QPainter::end() on a printer of the print
// service has just handed over: Qt ignores the answer, but libcups keeps it
// for this thread. Ready when the job was taken.
PrintService LastJobOutcome();

// The message for a print that cannot go to the printer; empty for Ready.
QString PrintProblemText(const PrinterCheck& check);

// A printer for the preview, made without waiting: Qt asks the server for
// its default printer with no time limit, so unless the server is known to
// answer (the first question came back in time), the printer
// is made as if there were no print server (for PDF files); Print and
// Printer setup ask again first.
std::unique_ptr<QPrinter> MakePrinterWithoutWaiting(bool serverAnswers);
