#include "app/export_run.h"

#include <QLocale>

#include <cstdio>
#include <memory>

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

}  // namespace

namespace {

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

}  // namespace

int RunExport(const CommandLine& line) {
    Session session(DecimalSeparatorOf(QLocale::system()));
    if (const int status = ShowExported(session, line); status != 0) return status;
    const bool pdf = !line.pdfPath.isEmpty();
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
