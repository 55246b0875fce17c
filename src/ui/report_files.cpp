/*
 * Ties together the suffix, the dialog filter and the written format of a report. One table pairs
 * the three; the dialog uses it to keep its default suffix in step with the chosen filter, and
 * SavedFormat reads it to settle the format from the final path.
 */
#include "ui/report_files.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// What "Save Report" writes, by suffix and by the filter that offers it.
struct SavedKind {
    QString suffix;
    QString filter;
    SetFormat format;
};

// Built at each call, so that the translated filters compare equal to those the dialog offers in
// the current language. PDF must stay first: KindOf falls back to the front entry.
std::array<SavedKind, 3> SavedKinds() {
    return {{{u"pdf"_s, PdfFilter(), SetFormat::Pdf},
             {u"odt"_s, OdtFilter(), SetFormat::Odt},
             {u"json"_s, SheetFileFilter(), SetFormat::SheetFile}}};
}

// The chosen filter's kind; PDF for any other.
SavedKind KindOf(const QString& filter) {
    for (const SavedKind& kind : SavedKinds())
        if (kind.filter == filter) return kind;
    return SavedKinds().front();
}

QString SuffixOf(const QString& filter) {
    return KindOf(filter).suffix;
}

}  // namespace

QString PdfFilter() {
    return u"PDF (*.pdf)"_s;
}

QString OdtFilter() {
    return QCoreApplication::translate("ReportFiles", "Документ ODT (*.odt)");
}

QString SheetFileFilter() {
    return QCoreApplication::translate("ReportFiles", "Лист карточек (*.json)");
}

// The suffix is compared in lower case, so "a.PDF" is a PDF whatever the filter says. An unknown
// suffix is kept and added to: "work.v2" with the ODT filter becomes "work.v2.odt".
SetFormat SavedFormat(QString* path, const QString& filter) {
    const QString suffix = QFileInfo(*path).suffix().toLower();
    for (const SavedKind& kind : SavedKinds())
        if (kind.suffix == suffix) return kind.format;
    *path += u'.' + SuffixOf(filter);
    return KindOf(filter).format;
}

QString AskReportFile(QWidget* parent, const QString& folder, bool save, QString* filter) {
    QFileDialog dialog(parent, save ? u"Save Report"_s : u"Load Report"_s, folder);
    dialog.setObjectName(save ? u"SaveReportDialog"_s : u"LoadReportDialog"_s);
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters({PdfFilter(), SheetFileFilter(), OdtFilter()});
        dialog.selectNameFilter(*filter);
        // The suffix comes before the overwrite question, so that it asks
        // about the file that will really be written.
        dialog.setDefaultSuffix(SuffixOf(*filter));
        QObject::connect(
            &dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog](const QString& chosen) { dialog.setDefaultSuffix(SuffixOf(chosen)); });
        dialog.selectFile(QCoreApplication::translate("ReportFiles", "карточки"));
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilter(*filter);
    }
    // Giving up leaves *filter as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    *filter = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
}
