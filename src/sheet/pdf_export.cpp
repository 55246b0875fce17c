/*
 * Keeps one painter open on one QPdfWriter from the first page added until Finish, so that all
 * pages land in the same document.
 */
#include "sheet/pdf_export.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include "sheet/page_text.h"

namespace {

constexpr int kPdfResolution = 1200;

}  // namespace

SheetPdfWriter::SheetPdfWriter(QIODevice& device, Language language)
    : writer_(std::make_unique<QPdfWriter>(&device)) {
    writer_->setResolution(kPdfResolution);
    writer_->setPageSize(QPageSize(QPageSize::A4));
    writer_->setPageMargins(QMarginsF(0, 0, 0, 0));
    writer_->setCreator(QStringLiteral("quadcards"));
    writer_->setTitle(PageText(language, "Document",
                               QT_TRANSLATE_NOOP("Document", "Карточки: квадратные уравнения")));
}

SheetPdfWriter::~SheetPdfWriter() {
    Finish();
}

void SheetPdfWriter::AddPage(PageOrientation orientation,
                             const std::function<void(QPainter&, const QPaintDevice&)>& paint) {
    writer_->setPageOrientation(LayoutOrientationOf(orientation));
    // Beginning the painter opens the first page, so newPage is for later ones; the orientation is
    // set before either.
    if (pages_ == 0)
        painter_.begin(writer_.get());
    else
        writer_->newPage();
    paint(painter_, *writer_);
    ++pages_;
}

void SheetPdfWriter::Finish() {
    // The painter must end before its device is destroyed. A second call, as from the destructor,
    // finds nothing left to do.
    if (painter_.isActive()) painter_.end();
    writer_.reset();
}
