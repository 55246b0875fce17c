#include "app/export_run.h"

#include <QLocale>

#include <cstdio>
#include <memory>
#include <optional>

#include "app/interrupt_cleanup.h"
#include "app/output_target.h"
#include "sheet/class_set.h"
#include "sheet/fill.h"
#include "sheet/pdf_export.h"
#include "sheet/set_pages.h"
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

std::string SystemDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? std::string(".") : point.left(1).toStdString();
}

namespace {

// The sheets a run exports: a saved sheet or set file, or a set made afresh
// as the window's "Комплект…" makes it. None, with the exit status, when
// there are none.
std::optional<ClassSet> ExportedSet(const CommandLine& line, int* status) {
    if (!line.loadPath.isEmpty()) {
        SheetSetFileResult loaded = LoadSheetSetFile(line.loadPath);
        if (loaded.sheets.empty()) {
            PrintError(loaded.error);
            *status = kExitBadSheetFile;
            return std::nullopt;
        }
        ClassSet set;
        set.sheets = std::move(loaded.sheets);
        set.answers = line.set.answers;
        return set;
    }
    std::optional<ClassSet> set =
        MakeClassSet({line.settings, line.sheets, line.set}, SystemDecimalSeparator());
    if (!set) {
        PrintError(EmptyPoolOptionsMessage());
        *status = kExitEmptyPool;
    }
    return set;
}

}  // namespace

int RunExport(const CommandLine& line) {
    int status = 0;
    const std::optional<ClassSet> set = ExportedSet(line, &status);
    if (!set) return status;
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
        AddSetPages(*writer, *set, PageOrientation::Portrait);
        if (!writer->Finish(&error)) {
            PrintError(error);
            return kExitWriteFailed;
        }
        cleanup.Disarm();
    }
    if (line.json && !WriteStdout(SheetsToJson(set->sheets))) {
        PrintError(QStringLiteral("не удалось записать JSON на стандартный вывод"));
        return kExitWriteFailed;
    }
    return 0;
}
