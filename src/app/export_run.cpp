#include "app/export_run.h"

#include <QLocale>

#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "app/interrupt_cleanup.h"
#include "app/output_target.h"
#include "sheet/fill.h"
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

std::string SystemDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? std::string(".") : point.left(1).toStdString();
}

int RunExport(const CommandLine& line) {
    std::optional<SheetRecord> loaded;
    if (!line.loadPath.isEmpty()) {
        SheetFileResult result = LoadSheetFile(line.loadPath);
        if (!result.sheet) {
            PrintError(result.error);
            return kExitBadSheetFile;
        }
        loaded = std::move(result.sheet);
    }
    GeneratorSettings settings = line.settings;
    DrawState draw;
    if (!loaded && PoolSize(settings, draw) == 0) {
        PrintError(EmptyPoolOptionsMessage());
        return kExitEmptyPool;
    }
    const bool pdf = !line.pdfPath.isEmpty();
    if (const QString missing = pdf ? MissingSheetFontMessage() : QString(); !missing.isEmpty()) {
        PrintError(missing);
        return kExitWriteFailed;
    }

    const std::string separator = SystemDecimalSeparator();
    CardSheet sheet;
    std::vector<SheetRecord> records;
    InterruptCleanup cleanup;
    const std::unique_ptr<SheetPdfWriter> writer = PdfWriterFor(line.pdfPath);
    QString error;
    if (pdf && !writer->Open(&error)) {
        PrintError(error);
        return kExitWriteFailed;
    }
    cleanup.Arm(writer->TemporaryFileName());
    for (int k = 0; k < (loaded ? 1 : line.sheets); ++k) {
        if (loaded)
            sheet.Show(*loaded);
        else
            FillCardSheet(sheet, settings, draw, separator);
        if (pdf) writer->AddPage(sheet);
        if (line.json) records.push_back(sheet.Record());
    }
    if (pdf && !writer->Finish(&error)) {
        PrintError(error);
        return kExitWriteFailed;
    }
    cleanup.Disarm();
    if (line.json && !WriteStdout(SheetsToJson(records))) {
        PrintError(QStringLiteral("не удалось записать JSON на стандартный вывод"));
        return kExitWriteFailed;
    }
    return 0;
}
