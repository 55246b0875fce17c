// The preview's files: "Save Report" as PDF or as a sheet file, "Load
// Report" of a sheet or class-set file, and the file dialogs for both.
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintPreviewWidget>

#include <span>

#include "os/atomic_file.h"
#include "sheet/pdf_export.h"
#include "sheet/set_pages.h"
#include "sheet/sheet_file.h"
#include "ui/PreviewWindow.h"

using namespace Qt::StringLiterals;

namespace {

QString SuffixOf(const QString& filter) {
    return filter == TPreviewWindow::SheetFileFilter() ? u"json"_s : u"pdf"_s;
}

}  // namespace

QString TPreviewWindow::PdfFilter() {
    return u"PDF (*.pdf)"_s;
}

QString TPreviewWindow::SheetFileFilter() {
    return u"Лист карточек (*.json)"_s;
}

void TPreviewWindow::SaveReport() {
    QString filter = PdfFilter();
    QString path = ChooseFile(true, &filter);
    if (path.isEmpty()) return;
    // A known suffix decides; otherwise the chosen filter does and lends its suffix.
    const QString suffix = QFileInfo(path).suffix().toLower();
    bool asSheetFile = suffix == u"json"_s;
    if (suffix != u"pdf"_s && suffix != u"json"_s) {
        asSheetFile = filter == SheetFileFilter();
        path += u'.' + SuffixOf(filter);
    }
    lastFolder_ = QFileInfo(path).absolutePath();

    const QString title = u"Сохранение листа"_s;
    QString error;
    if (asSheetFile && set_) {
        if (!WriteFileAtomically(path, SheetsToJson(set_->sheets), &error))
            Tell(QMessageBox::Warning, title, error);
    } else if (asSheetFile) {
        if (!sheet_.HasCards()) {
            Tell(QMessageBox::Warning, title,
                 u"Лист ещё не заполнен: в файл листа сохранять нечего. Сначала создайте "
                 "карточки; в PDF можно сохранить и пустой лист."_s);
            return;
        }
        const SheetRecord record = sheet_.Record();
        if (!WriteFileAtomically(path, SheetsToJson(std::span(&record, 1)), &error))
            Tell(QMessageBox::Warning, title, error);
    } else if (set_ ? !WriteSetPdf(path, *set_, sheet_.Orientation(), &error)
                    : !WriteSheetPdf(path, sheet_, &error)) {
        Tell(QMessageBox::Warning, title, error);
    }
}

void TPreviewWindow::LoadReport() {
    QString filter = SheetFileFilter();
    const QString path = ChooseFile(false, &filter);
    if (path.isEmpty()) return;
    lastFolder_ = QFileInfo(path).absolutePath();
    SheetSetFileResult result = LoadSheetSetFile(path);
    if (result.sheets.empty()) {
        Tell(QMessageBox::Warning, u"Загрузка листа"_s, result.error);
        return;
    }
    // Only this preview shows the loaded sheets, in its own orientation,
    // each with its answers beside it.
    if (result.sheets.size() > 1) {
        ClassSet set;
        set.sheets = std::move(result.sheets);
        ShowSet(std::move(set));
        return;
    }
    set_.reset();
    sheet_.Show(result.sheets.front());
    preview_->updatePreview();
}

QString TPreviewWindow::ChooseFile(bool save, QString* filter) {
    if (chooseFile_) return chooseFile_(save, filter);
    QFileDialog dialog(this, save ? u"Save Report"_s : u"Load Report"_s, lastFolder_);
    dialog.setObjectName(save ? u"SaveReportDialog"_s : u"LoadReportDialog"_s);
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters({PdfFilter(), SheetFileFilter()});
        dialog.selectNameFilter(*filter);
        // The suffix comes before the overwrite question, so that it asks
        // about the file that will really be written.
        dialog.setDefaultSuffix(SuffixOf(*filter));
        connect(&dialog, &QFileDialog::filterSelected, &dialog,
                [&dialog](const QString& chosen) { dialog.setDefaultSuffix(SuffixOf(chosen)); });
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
