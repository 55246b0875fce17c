#include "app/export_run.h"

#include <QLocale>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

#include "app/interrupt_cleanup.h"
#include "app/output_target.h"
#include "app/pages_option.h"
#include "os/export_output.h"
#include "output/set_output.h"
#include "session/session.h"
#include "sheet/sheet_font_check.h"

using namespace Qt::StringLiterals;

namespace {

void PrintError(const QString& text) {
    std::fputs(("quadcards: " + text + "\n").toUtf8().constData(), stderr);
}

}  // namespace

namespace {

// Shows what a run exports: a saved sheet or set file, or a set made afresh
// as the window's "Комплект…" makes it. The exit status when there is none.
int ShowExported(Session& session, const CommandLine& line) {
    if (!line.loadPath.isEmpty()) {
        const QString error = session.ShowFile(
            line.loadPath, line.answersGiven ? std::optional(line.set.answers) : std::nullopt,
            line.set.nameLine, line.lookGiven ? std::optional(line.set.style) : std::nullopt);
        if (error.isEmpty()) return 0;
        PrintError(error);
        return kExitBadSheetFile;
    }
    const ClassSetRequest request{line.settings, line.sheets, line.set};
    if (session.ShowClassSet(request)) return 0;
    PrintError(EmptyPoolOptionsMessage(session.PageLanguage(), line.settings,
                                       EmptyRuleOf(request).value_or(RowRule{})));
    return kExitEmptyPool;
}

}  // namespace

namespace {

// Writes an output to path (what names a stream in messages): opened,
// filled by fill, finished (which finds any write that failed), its
// temporary file removed should the run be interrupted meanwhile, whatever
// moment that comes. The exit status.
int WriteOutput(const QString& path, const QString& what,
                const std::function<bool(ExportOutput&, QString*)>& fill) {
    InterruptCleanup cleanup;
    const std::unique_ptr<ExportOutput> output = OutputFor(path, what);
    output->WatchTemporaryNames([&cleanup](const QString& name) { cleanup.Arm(name); });
    QString error;
    if (!output->Open(&error) || !fill(*output, &error) || !output->Finish(&error)) {
        PrintError(error);
        return kExitWriteFailed;
    }
    return 0;
}

}  // namespace

int RunExport(const CommandLine& line, Language language) {
    Session session(DecimalSeparatorOf(QLocale::system()), language);
    if (const int status = ShowExported(session, line); status != 0) return status;
    // Every page unless asked otherwise; the pages are counted only then.
    std::optional<PageSpan> selected = PageSpan{};
    QString refusal;
    if (line.pages.part != PageSelection::Part::All)
        selected = PagesOptionSpan(line.pages, session.Pages(), &refusal);
    if (!selected) {
        PrintError(refusal);
        return kExitBadInput;
    }
    // Both are laid out in the sheet's font.
    const bool pages = !line.pdfPath.isEmpty() || !line.odtPath.isEmpty();
    if (const QString missing = pages ? MissingSheetFontMessage(language) : QString();
        !missing.isEmpty()) {
        PrintError(missing);
        return kExitWriteFailed;
    }

    const struct {
        const QString& path;
        QString what;
        SetFormat format;
    } outputs[] = {{line.pdfPath, u"PDF"_s, SetFormat::Pdf},
                   {line.odtPath, u"ODT"_s, SetFormat::Odt},
                   {line.json ? u"-"_s : QString(), u"JSON"_s, SetFormat::SheetFile}};
    for (const auto& out : outputs) {
        if (out.path.isEmpty()) continue;
        const int status =
            WriteOutput(out.path, out.what, [&](ExportOutput& output, QString* error) {
                return WriteSet(output, out.format, session.Shown(), session.Orientation(),
                                *selected, error);
            });
        if (status != 0) return status;
    }
    return 0;
}
