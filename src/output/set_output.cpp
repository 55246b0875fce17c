/*
 * Turns a set into the bytes of the chosen format and hands them to an ExportOutput. SaveSet runs
 * the whole sequence for a path: Open, WriteSet, Finish. Whoever calls WriteSet directly must open
 * the output before and finish it after, because a failed write shows in Finish and not in
 * WriteSet's result.
 */
#include "output/set_output.h"

#include <QCoreApplication>

#include <optional>

#include "document/set_odt.h"
#include "os/export_output.h"
#include "sheet/page_painter.h"
#include "sheet/sheet_file.h"

using namespace Qt::StringLiterals;

namespace {

// Messages, in the language the program speaks.
struct Message {
    Q_DECLARE_TR_FUNCTIONS(Output)
};

// Why the format has nothing to hold of the set; empty when it has.
QString NothingToWrite(SetFormat format, const ClassSet& set) {
    if (format != SetFormat::SheetFile || !set.sheets.empty()) return {};
    return Message::tr(
        "Лист ещё не заполнен: в файл листа сохранять нечего. Сначала создайте "
        "карточки; в PDF можно сохранить и пустой лист.");
}

}  // namespace

bool WriteSet(ExportOutput& output, SetFormat format, const ClassSet& set,
              PageOrientation orientation, PageSpan pages, QString* error) {
    // Here error must point to a string, as it is set without a null check.
    if (const QString nothing = NothingToWrite(format, set); !nothing.isEmpty()) {
        *error = nothing;
        return false;
    }
    switch (format) {
        case SetFormat::Pdf:
            WritePagesPdf(output, set, orientation, pages);
            return true;
        case SetFormat::Odt: {
            // The document is built whole in memory first, so a failure here writes nothing.
            const std::optional<QByteArray> odt = SetOdt(set, orientation, error, pages);
            if (!odt) return false;
            output.Device().write(*odt);
            return true;
        }
        case SetFormat::SheetFile:
            output.Device().write(SheetsToJson(set.sheets, LookOf(set)));
            return true;
    }
    // Reached only by a value outside the enum.
    return false;
}

QString SaveSet(const QString& path, SetFormat format, const ClassSet& set,
                PageOrientation orientation, PageSpan pages) {
    // Said before anything is written.
    if (const QString nothing = NothingToWrite(format, set); !nothing.isEmpty()) return nothing;
    ExportOutput output(path);
    QString error;
    // The first failure ends the chain, and the output's destructor then removes the temporary
    // file.
    if (!output.Open(&error) || !WriteSet(output, format, set, orientation, pages, &error) ||
        !output.Finish(&error))
        return error;
    return {};
}
