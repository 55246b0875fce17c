/*
 * Asks the CUPS server whether a printer takes jobs and puts a refusal into words for the user.
 * CheckPrinter blocks while it asks, so CheckPrinterInBackground moves it to a pool thread and
 * AwaitPrinterCheck waits in a nested event loop, which keeps the window alive. The resulting
 * PrinterCheck goes to PrintProblemText, where an empty text means no problem. libcups keeps its
 * last status and its server name per thread, so LastJobOutcome and MakePrinterWithoutWaiting act
 * on the thread that calls them.
 */
#include "print/print_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPointer>
#include <QPrinter>
#include <QPromise>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>

#include <string>

#include "print/libcups.h"

using namespace Qt::StringLiterals;

namespace {

// Called by libcups when a wait runs out; a nonzero result would make it wait again.
int GiveUp(http_t*, void*) {
    return 0;  // no second wait after the time limit
}

// A print server that is not running is news only where one is set up: a
// server named in the environment or the clients' settings, or printers of
// the machine's own. Elsewhere there is simply no printer.
bool PrintServerExpected() {
    if (qEnvironmentVariableIsSet("CUPS_SERVER")) return true;
    for (const QString& path : {u"/etc/cups/printers.conf"_s, u"/etc/cups/client.conf"_s,
                                QDir::home().filePath(u".cups/client.conf"_s)})
        if (QFileInfo::exists(path)) return true;
    return false;
}

// An empty name asks for the default printer, which needs no URI. The caller owns the request
// until doRequest takes it.
ipp_t* RequestFor(const LibCups& cups, const QString& printer) {
    if (printer.isEmpty()) return cups.newRequest(IPP_OP_CUPS_GET_DEFAULT);
    ipp_t* request = cups.newRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    char uri[HTTP_MAX_URI];
    const QByteArray resource = "/printers/" + printer.toUtf8();
    // The coding escapes what a URI can't hold: the queue "Lab 2" becomes "/printers/Lab%202".
    cups.assembleUri(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", cups.port(),
                     resource.constData());
    cups.addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    return request;
}

// One question about a printer (or the default one) on an open connection.
PrinterCheck Ask(const LibCups& cups, http_t* http, const QString& printer) {
    static const char* const wanted[] = {"printer-name", "printer-is-accepting-jobs"};
    ipp_t* request = RequestFor(cups, printer);
    cups.addStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                    std::size(wanted), nullptr, wanted);
    ipp_t* response = cups.doRequest(http, request, "/");  // frees the request
    // Read before another libcups call on this thread can replace it.
    const ipp_status_t status = cups.lastError();
    // Stands when no response came or the status is an error other than "not found".
    PrinterCheck check{PrintService::NotAnswering, printer};
    if (status == IPP_STATUS_ERROR_NOT_FOUND) {
        check.service = PrintService::NoPrinter;
    } else if (response != nullptr && status <= IPP_STATUS_OK_CONFLICTING) {
        // A response without this attribute counts as refusing.
        const bool accepting = cups.getBoolean(
            cups.findAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN), 0);
        check.service = accepting ? PrintService::Ready : PrintService::Refusing;
        // For the default printer the name passed in is empty, so the message gets its name from
        // here.
        if (const char* name = cups.getString(
                cups.findAttribute(response, "printer-name", IPP_TAG_NAME), 0, nullptr))
            check.printer = QString::fromUtf8(name);
    }
    cups.deleteMessage(response);
    return check;
}

}  // namespace

PrinterCheck CheckPrinter(const QString& printer, std::chrono::milliseconds limit) {
    const LibCups* cups = OpenLibCups();
    if (cups == nullptr) return {PrintService::Ready, printer};  // Qt asks on its own
    // The connection takes the limit in milliseconds and setTimeout below takes seconds: 1500
    // becomes 1.5. Each wait has the limit to itself, so the whole check can last longer.
    http_t* http = cups->connect(cups->server(), cups->port(), nullptr, AF_UNSPEC,
                                 cups->encryption(), 1, static_cast<int>(limit.count()), nullptr);
    if (http == nullptr)
        return {PrintServerExpected() ? PrintService::NotRunning : PrintService::NoPrinter,
                printer};
    cups->setTimeout(http, std::chrono::duration<double>(limit).count(), GiveUp, nullptr);
    // CUPS writes a saved set of options as "queue/instance"; the server knows only the queue, so
    // "Lab/draft" asks about "Lab".
    const QString queue = printer.section(u'/', 0, 0);
    PrinterCheck check = Ask(*cups, http, queue);
    // A printer deleted since Qt chose it: the server's default stands in.
    if (check.service == PrintService::NoPrinter && !queue.isEmpty())
        check = Ask(*cups, http, QString());
    cups->close(http);
    return check;
}

QFuture<PrinterCheck> CheckPrinterInBackground(const QString& printer,
                                               std::chrono::milliseconds limit) {
    // The pool's task must be copyable and QPromise only moves, hence the shared pointer.
    auto promise = std::make_shared<QPromise<PrinterCheck>>();
    QFuture<PrinterCheck> future = promise->future();
    promise->start();
    // The task holds copies only, so it may outlive a caller that stopped waiting.
    QThreadPool::globalInstance()->start([promise, printer, limit] {
        promise->addResult(CheckPrinter(printer, limit));
        promise->finish();
    });
    return future;
}

namespace {

// Ends the wait when the window closes.
class CloseWatch : public QObject {
  public:
    CloseWatch(QWidget& window, QEventLoop& loop) : loop_(loop) { window.installEventFilter(this); }
    bool closed = false;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // A window minimised by the user is hidden by the window system: it waits on.
        if (event->type() == QEvent::Close ||
            (event->type() == QEvent::Hide && !event->spontaneous())) {
            // The flag tells a closed window from a time limit, since both end the loop by quit.
            closed = true;
            loop_.quit();
        }
        // The window still handles the event itself.
        return false;
    }

  private:
    QEventLoop& loop_;
};

}  // namespace

std::optional<PrinterCheck> AwaitPrinterCheck(const QString& printer, QWidget& window) {
    // The question has its own limit; the wait's also covers the thread's start.
    return AwaitPrinterCheck(CheckPrinterInBackground(printer), printer, window,
                             kPrintServiceTimeLimit);
}

// Returns nullopt when the window was closed or destroyed, and the caller must then leave it
// alone; NotAnswering when the wait ran out; otherwise the answer.
std::optional<PrinterCheck> AwaitPrinterCheck(const QFuture<PrinterCheck>& asked,
                                              const QString& printer, QWidget& window,
                                              std::chrono::milliseconds wait) {
    QFutureWatcher<PrinterCheck> watcher;
    QEventLoop loop;
    // Connected before setFuture, so that a check finishing at once isn't missed.
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(asked);
    QTimer::singleShot(wait, &loop, &QEventLoop::quit);
    // The window may be deleted while the loop runs; the pointer then turns null.
    const QPointer<QWidget> alive(&window);
    CloseWatch watch(window, loop);
    QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
    if (!watcher.isFinished()) loop.exec();
    // Tested first, so a closed window wins over an answer that arrived as well.
    if (!alive || watch.closed) return std::nullopt;
    // The question itself isn't cancelled; its late answer goes unused.
    if (!watcher.isFinished()) return PrinterCheck{PrintService::NotAnswering, printer};
    return watcher.result();
}

// Must follow the print job on the same thread, before another libcups call changes the status.
PrintService LastJobOutcome() {
    const LibCups* cups = OpenLibCups();
    if (cups == nullptr) return PrintService::Ready;
    const ipp_status_t status = cups->lastError();
    // IPP numbers its success codes lowest, so one comparison covers them.
    if (status <= IPP_STATUS_OK_CONFLICTING) return PrintService::Ready;
    // libcups reports a lost connection as one of these.
    if (status == IPP_STATUS_ERROR_INTERNAL || status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
        return PrintService::NotRunning;
    return PrintService::Refusing;
}

QString PrintProblemText(const PrinterCheck& check) {
    switch (check.service) {
        case PrintService::NotRunning:
        case PrintService::NotAnswering:
            return QCoreApplication::translate(
                "PrintService",
                "Служба печати не отвечает, поэтому напечатать лист сейчас нельзя.\n"
                "Лист можно сохранить в файл PDF кнопкой «Save Report» и напечатать его позже.");
        case PrintService::NoPrinter:
            return QCoreApplication::translate(
                "PrintService",
                "Принтер не установлен, печатать не на чем.\n"
                "Лист можно сохранить в файл PDF кнопкой «Save Report» или выбрать печать "
                "в файл в «Printer setup».");
        case PrintService::Refusing:
            return QCoreApplication::translate(
                       "PrintService",
                       "Принтер «%1» отказался принять задание: сейчас он не принимает заданий.\n"
                       "Лист можно сохранить в файл PDF кнопкой «Save Report» или выбрать "
                       "другой принтер в «Printer setup».")
                .arg(check.printer);
        case PrintService::Ready:
            break;
    }
    return {};
}

// With serverAnswers true, or without libcups, the printer is made the plain way.
std::unique_ptr<QPrinter> MakePrinterWithoutWaiting(bool serverAnswers) {
    const LibCups* cups = serverAnswers ? nullptr : OpenLibCups();
    if (cups == nullptr) return std::make_unique<QPrinter>(QPrinter::HighResolution);
    // A socket that cannot exist: Qt's questions fail at once. The real
    // server comes back for later questions, which are asked with a limit first.
    const std::string server = cups->server();
    // The name was copied into a string above because cupsServer points into storage that this
    // call overwrites.
    cups->setServer("/dev/null/no-print-server");
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Must come after the constructor, whose questions are the ones meant to fail.
    cups->setServer(server.c_str());
    return printer;
}
