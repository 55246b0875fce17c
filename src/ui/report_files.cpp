#include "ui/report_files.h"

#include <QFileDialog>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

QString SuffixOf(const QString& filter) {
    return filter == SheetFileFilter() ? u"json"_s : u"pdf"_s;
}

}  // namespace

QString PdfFilter() {
    return u"PDF (*.pdf)"_s;
}

QString SheetFileFilter() {
    return u"Лист карточек (*.json)"_s;
}

Session::FileFormat SavedFormat(QString* path, const QString& filter) {
    const QString suffix = QFileInfo(*path).suffix().toLower();
    if (suffix == u"json"_s) return Session::FileFormat::SheetFile;
    if (suffix == u"pdf"_s) return Session::FileFormat::Pdf;
    *path += u'.' + SuffixOf(filter);
    return filter == SheetFileFilter() ? Session::FileFormat::SheetFile : Session::FileFormat::Pdf;
}

QString AskReportFile(QWidget* parent, const QString& folder, bool save, QString* filter) {
    QFileDialog dialog(parent, save ? u"Save Report"_s : u"Load Report"_s, folder);
    dialog.setObjectName(save ? u"SaveReportDialog"_s : u"LoadReportDialog"_s);
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters({PdfFilter(), SheetFileFilter()});
        dialog.selectNameFilter(*filter);
        // The suffix comes before the overwrite question, so that it asks
        // about the file that will really be written.
        dialog.setDefaultSuffix(SuffixOf(*filter));
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog](const QString& chosen) {
                             dialog.setDefaultSuffix(SuffixOf(chosen));
                         });
        dialog.selectFile(u"карточки"_s);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilter(*filter);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    *filter = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
}
