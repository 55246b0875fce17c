#include "app/serve_run.h"

#include <QGuiApplication>

#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <ctime>
#include <thread>

#include "app/display_start.h"
#include "app/exit_status.h"
#include "server/render_pool.h"
#include "server/set_files.h"
#include "server/web_server.h"
#include "sheet/page_text.h"
#include "sheet/sheet_font_check.h"
#include "ui/program_language.h"

using namespace Qt::StringLiterals;

namespace {

void PrintLine(const QString& text) {
    std::fputs(("quadcards: " + text + "\n").toUtf8().constData(), stderr);
}

// The console speaks the run's language; the catalog installed stays the
// pages' Russian, so its lines are looked up in the catalog of their own.
Language ConsoleLanguage(const CommandLine& line) {
    return line.language.value_or(SystemLanguage());
}

QString ConsoleText(const CommandLine& line, const char* source) {
    return PageText(ConsoleLanguage(line), "ServeRun", source);
}

// The signals that stop the server, and the one its own thread sends when
// it ends by itself.
sigset_t StopSignals() {
    sigset_t stops;
    sigemptyset(&stops);
    for (const int stop : {SIGTERM, SIGINT, SIGHUP, SIGUSR1}) sigaddset(&stops, stop);
    return stops;
}

}  // namespace

int RunServer(int& argc, char** argv, const CommandLine& line) {
    // Every thread made from here on leaves these signals to sigwait below.
    const sigset_t stops = StopSignals();
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    // A PDF's creation date is written in local time; in UTC it has the same
    // length on every instance, and the fixed date then takes its place.
    qputenv("TZ", "UTC");
    tzset();
    const auto app = StartExportApplication(argc, argv);
    // Every answer looks its words up in the request's language; what still
    // asks the process's catalog speaks Russian.
    InstallProgramTexts(Language::Russian);
    UseServedPagesLocale();
    if (const QString missing = MissingSheetFontMessage(ConsoleLanguage(line));
        !missing.isEmpty()) {
        PrintLine(missing);
        return kExitWriteFailed;
    }

    const int cores = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    // Renders one a core, and a short queue: four jobs a thread wait a
    // fraction of a second (most take a few milliseconds, a 100-sheet PDF
    // about 100); beyond them a client hears 503 at once.
    RenderPool renders(cores, 4 * cores, WarmRenderThread);
    ServerLimits limits;
    limits.maxSheets = line.serveMaxSheets;
    WebServer server(limits, renders);
    QString error;
    const std::optional<int> port = server.Bind(line.serve, &error);
    if (!port) {
        PrintLine(ConsoleText(line, QT_TRANSLATE_NOOP(
                                        "ServeRun", "не удалось открыть адрес %1 для сервера: %2"))
                      .arg(QString::fromStdString(line.serve.host) + u':' +
                               QString::number(line.serve.port),
                           error.isEmpty() ? ConsoleText(line, QT_TRANSLATE_NOOP(
                                                                   "ServeRun", "адрес недоступен"))
                                           : error));
        return kExitWriteFailed;
    }
    ListenAddress bound = line.serve;
    bound.port = *port;
    PrintLine(
        ConsoleText(line, QT_TRANSLATE_NOOP("ServeRun",
                                            "сервер слушает %1 (остановить: Ctrl-C или SIGTERM)"))
            .arg(AddressUrl(bound)));

    const pthread_t main = pthread_self();
    std::thread serving([&] {
        server.Serve();
        pthread_kill(main, SIGUSR1);
    });
    int stopped = 0;
    sigwait(&stops, &stopped);
    server.Stop();
    serving.join();
    if (stopped != SIGUSR1) return 0;
    PrintLine(ConsoleText(
        line,
        QT_TRANSLATE_NOOP("ServeRun", "сервер остановился сам: не удалось принять соединение")));
    return kExitWriteFailed;
}

extern "C" int QuadcardsRunServer(int& argc, char** argv, const CommandLine& line) {
    return RunServer(argc, argv, line);
}
