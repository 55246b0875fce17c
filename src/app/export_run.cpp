#include "app/export_run.h"

#include <QLocale>

#include <cstdio>

#include "sheet/class_set.h"
#include "sheet/fill.h"
#include "sheet/set_pages.h"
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
    // The window's "Комплект…" makes its pages the same way.
    const std::optional<ClassSet> set =
        MakeClassSet({line.settings, line.sheets, line.set}, SystemDecimalSeparator());
    if (!set) {
        PrintError(EmptyPoolMessage());
        return kExitEmptyPool;
    }
    QString error;
    if (!line.pdfPath.isEmpty() &&
        !WriteSetPdf(line.pdfPath, *set, PageOrientation::Portrait, &error)) {
        PrintError(error);
        return kExitWriteFailed;
    }
    if (line.json && !WriteStdout(SheetsToJson(set->sheets))) {
        PrintError(QStringLiteral("не удалось записать JSON на стандартный вывод"));
        return kExitWriteFailed;
    }
    return 0;
}
