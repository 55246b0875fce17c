#include "sheet/pdf_export.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include "sheet/atomic_file.h"
#include "sheet/renderer.h"

namespace {

constexpr int kPdfResolution = 1200;

QPageLayout::Orientation PdfOrientation(PageOrientation orientation) {
    return orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                     : QPageLayout::Portrait;
}

}  // namespace

SheetPdfWriter::SheetPdfWriter(const QString& path) : file_(path) {}

SheetPdfWriter::~SheetPdfWriter() {
    if (painter_.isActive()) painter_.end();
    // An unfinished QSaveFile is discarded, leaving no partial file.
}

bool SheetPdfWriter::Open(QString* error) {
    if (!OpenFileAtomically(file_, error)) return false;
    writer_ = std::make_unique<QPdfWriter>(&file_);
    writer_->setResolution(kPdfResolution);
    writer_->setPageSize(QPageSize(QPageSize::A4));
    writer_->setPageMargins(QMarginsF(0, 0, 0, 0));
    writer_->setCreator(QStringLiteral("quadcards"));
    writer_->setTitle(QStringLiteral("Карточки: квадратные уравнения"));
    return true;
}

void SheetPdfWriter::AddPage(const CardSheet& sheet) {
    AddPage(sheet.Orientation(), [&sheet](QPainter& painter, const QPaintDevice& device) {
        PaintPage(painter, device, sheet);
    });
}

void SheetPdfWriter::AddPage(PageOrientation orientation,
                             const std::function<void(QPainter&, const QPaintDevice&)>& paint) {
    writer_->setPageOrientation(PdfOrientation(orientation));
    if (pages_ == 0)
        painter_.begin(writer_.get());
    else
        writer_->newPage();
    paint(painter_, *writer_);
    ++pages_;
}

bool SheetPdfWriter::Finish(QString* error) {
    if (painter_.isActive()) painter_.end();
    writer_.reset();
    return CommitFileAtomically(file_, error);
}

bool WriteSheetPdf(const QString& path, const CardSheet& sheet, QString* error) {
    SheetPdfWriter writer(path);
    if (!writer.Open(error)) return false;
    writer.AddPage(sheet);
    return writer.Finish(error);
}
