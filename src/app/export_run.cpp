#include "app/export_run.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>

#include <clocale>
#include <cstdio>
#include <future>
#include <memory>

#include "app/fonts_meanwhile.h"
#include "app/interrupt_cleanup.h"
#include "app/output_target.h"
#include "session/session.h"
#include "sheet/pdf_export.h"
#include "sheet/sheet_file.h"
#include "sheet/sheet_font_check.h"

namespace {

void PrintError(const QString& text) {
    std::fputs(("quadcards: " + text + "\n").toUtf8().constData(), stderr);
}

bool WriteStdout(const QByteArray& bytes) {
    return std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout) ==
               static_cast<std::size_t>(bytes.size()) &&
           std::fflush(stdout) == 0;
}

// Shows what a run exports: a saved sheet or set file, or a set made afresh
// as the window's "Комплект…" makes it. The exit status when there is none.
int ShowExported(Session& session, const CommandLine& line) {
    if (!line.loadPath.isEmpty()) {
        const QString error = session.ShowFile(line.loadPath, line.set.answers);
        if (error.isEmpty()) return 0;
        PrintError(error);
        return kExitBadSheetFile;
    }
    if (session.ShowClassSet({line.settings, line.sheets, line.set})) return 0;
    PrintError(EmptyPoolOptionsMessage());
    return kExitEmptyPool;
}

// Exporting never needs a window system, and JSON alone needs no fonts
// either: only a PDF starts the GUI layer, once its sheets are drawn, and
// fontconfig sets itself up meanwhile.
std::unique_ptr<QCoreApplication> ApplicationFor(int& argc, char** argv, bool pdf,
                                                 std::future<bool>& fonts) {
    if (!pdf) return std::make_unique<QCoreApplication>(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    fonts.wait();
    return app;
}

}  // namespace

int RunExport(int& argc, char** argv, const CommandLine& line) {
    // The system's reasons in the user's language from the first message on,
    // as the application, made later, sets them.
    std::setlocale(LC_ALL, "");
    const bool pdf = !line.pdfPath.isEmpty();
    std::future<bool> fonts = pdf ? SetUpFontsMeanwhile() : std::future<bool>();
    std::unique_ptr<QCoreApplication> app;  // outlives what the session measured
    Session session(DecimalSeparatorOf(QLocale::system()));
    if (const int status = ShowExported(session, line); status != 0) return status;
    app = ApplicationFor(argc, argv, pdf, fonts);
    if (const QString missing = pdf ? MissingSheetFontMessage() : QString(); !missing.isEmpty()) {
        PrintError(missing);
        return kExitWriteFailed;
    }

    if (pdf) {
        InterruptCleanup cleanup;
        const std::unique_ptr<SheetPdfWriter> writer = PdfWriterFor(line.pdfPath);
        QString error;
        if (!writer->Open(&error)) {
            PrintError(error);
            return kExitWriteFailed;
        }
        cleanup.Arm(writer->TemporaryFileName());
        PagePainter pages = session.Pages();
        AddPages(*writer, pages);
        if (!writer->Finish(&error)) {
            PrintError(error);
            return kExitWriteFailed;
        }
        cleanup.Disarm();
    }
    if (line.json && !WriteStdout(SheetsToJson(session.Shown().sheets))) {
        PrintError(QStringLiteral("не удалось записать JSON на стандартный вывод"));
        return kExitWriteFailed;
    }
    return 0;
}
