#include "app/export_run.h"

#include <QLocale>

#include <cstdio>
#include <vector>

#include "sheet/fill.h"
#include "sheet/pdf_export.h"
#include "sheet/sheet_file.h"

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
    GeneratorSettings settings = line.settings;
    DrawState draw;
    if (PoolSize(settings, draw) == 0) {
        PrintError(EmptyPoolMessage());
        return kExitEmptyPool;
    }

    const std::string separator = SystemDecimalSeparator();
    CardSheet sheet;
    std::vector<SheetRecord> records;
    SheetPdfWriter pdf(line.pdfPath);
    QString error;
    if (!line.pdfPath.isEmpty() && !pdf.Open(&error)) {
        PrintError(error);
        return kExitWriteFailed;
    }
    for (int k = 0; k < line.sheets; ++k) {
        FillCardSheet(sheet, settings, draw, separator);
        if (!line.pdfPath.isEmpty()) pdf.AddPage(sheet);
        if (line.json) records.push_back(sheet.Record());
    }
    if (!line.pdfPath.isEmpty() && !pdf.Finish(&error)) {
        PrintError(error);
        return kExitWriteFailed;
    }
    if (line.json && !WriteStdout(SheetsToJson(records))) {
        PrintError(QStringLiteral("не удалось записать JSON на стандартный вывод"));
        return kExitWriteFailed;
    }
    return 0;
}
