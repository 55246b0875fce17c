#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>

#include <malloc.h>

#include <csignal>
#include <cstdio>
#include <optional>

#include "app/command_line.h"
#include "app/display_start.h"
#include "app/exit_status.h"
#include "app/export_run.h"
#include "app/main_windows.h"
#include "app/serve_module.h"
#include "app/sheet_font_warning.h"
#include "os/shown_text.h"
#include "ui/program_language.h"
#include "ui/program_look.h"

using namespace Qt::StringLiterals;

namespace {

QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

bool HasDisplay() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toUtf8().constData(), stream);
}

// Exporting never needs a window system, and JSON alone needs no fonts
// either: only pages (a PDF, a document) start the GUI layer.
int Export(int argc, char* argv[], const CommandLine& line, Language language) {
    if (line.pdfPath.isEmpty() && line.odtPath.isEmpty()) {
        const QCoreApplication app(argc, argv);
        InstallProgramTexts(language);
        return RunExport(line, language);
    }
    // The PDF engine takes two buffers of 16 MB for every page it compresses,
    // which glibc would map and unmap, or grow and trim the heap for, page
    // after page; an export is short, and its heap keeps what it took.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    const auto app = StartExportApplication(argc, argv);
    InstallProgramTexts(language);
    return RunExport(line, language);
}

// An application object for the catalog of a run that only tells something.
// Its one argument is the program's name, as the help's usage line shows it.
class TextsOnly {
  public:
    explicit TextsOnly(Language language) { InstallProgramTexts(language); }

  private:
    int argc_ = 1;
    char name_[10] = "quadcards";
    char* argv_[2] = {name_, nullptr};
    QCoreApplication app_{argc_, argv_};
};

// The web edition, or why it cannot start.
int Serve(int argc, char* argv[], const CommandLine& line, Language language) {
    QString why;
    if (const std::optional<int> status = RunServerModule(argc, argv, line, &why)) return *status;
    const TextsOnly texts(language);
    Print(stderr, u"quadcards: "_s +
                      QCoreApplication::translate("ServeModule",
                                                  "не удалось загрузить веб-версию программы: %1")
                          .arg(ShownText(why)) +
                      u'\n');
    return kExitWriteFailed;
}

// The help, or why the line is refused, in the language: read again once
// the catalog is in place.
int Answer(const QStringList& arguments, Language language) {
    const TextsOnly texts(language);
    const CommandLine line = ParseCommandLine(arguments);
    if (line.action == CommandLine::Action::Help) {
        Print(stdout, line.text);
        return 0;
    }
    Print(stderr, QStringLiteral("quadcards: %1\n").arg(line.text));
    return kExitBadInput;
}

int RunWindows(int argc, char* argv[], Language language) {
    // Where the windows keep their choices: quadcards/quadcards.conf in the
    // user's configuration folder.
    QCoreApplication::setOrganizationName(u"quadcards"_s);
    QCoreApplication::setApplicationName(u"quadcards"_s);
    const auto app = StartApplication(argc, argv);
    ApplyProgramLook(language);
    // Nothing looks up a font before the window is on its way to the screen:
    // fontconfig and Qt's font database are set up for the first text drawn.
    MainWindows windows(language);
    windows.form1.showMaximized();
    QTimer::singleShot(0, &windows.form1,
                       [&windows, language] { WarnOfMissingSheetFont(&windows.form1, language); });
    return QApplication::exec();
}

}  // namespace

int main(int argc, char* argv[]) {
    // A file size limit then fails the write with EFBIG, which is reported,
    // rather than killing the program halfway through.
    std::signal(SIGXFSZ, SIG_IGN);
    const QStringList arguments = Arguments(argc, argv);
    const CommandLine line = ParseCommandLine(arguments);
    const Language language = line.language.value_or(SystemLanguage());
    switch (line.action) {
        case CommandLine::Action::Error:
        case CommandLine::Action::Help:
            return Answer(arguments, language);
        case CommandLine::Action::Version:
            Print(stdout, QStringLiteral("quadcards " QUADCARDS_VERSION "\n"));
            return 0;
        case CommandLine::Action::Export:
            return Export(argc, argv, line, language);
        case CommandLine::Action::Serve:
            return Serve(argc, argv, line, language);
        case CommandLine::Action::Windows:
            break;
    }
    if (!HasDisplay()) {
        const TextsOnly texts(language);
        Print(stderr, u"quadcards: "_s +
                          NoDisplayMessage(QCoreApplication::translate(
                              "DisplayStart", "не заданы DISPLAY и WAYLAND_DISPLAY")) +
                          u'\n');
        return 1;
    }
    return RunWindows(argc, argv, language);
}
