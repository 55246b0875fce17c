#include "sheet/pdf_export.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <cerrno>

#include "os/system_reason.h"
#include "sheet/renderer.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kPdfResolution = 1200;

// errorNumber: the errno of the failed call, or 0 for Qt's reason.
bool StreamFailed(const QFile& stream, int errorNumber, const QString& what, QString* error) {
    QString reason = SystemReason(errorNumber, stream.errorString());
    while (reason.endsWith(u'.')) reason.chop(1);
    if (error != nullptr) *error = u"Не удалось записать %1: %2."_s.arg(what, reason);
    return false;
}

QPageLayout::Orientation PdfOrientation(PageOrientation orientation) {
    return orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                     : QPageLayout::Portrait;
}

}  // namespace

SheetPdfWriter::SheetPdfWriter(const QString& path) : file_(path) {}

SheetPdfWriter::SheetPdfWriter(int descriptor, const QString& what)
    : file_(QString()), descriptor_(descriptor), streamWhat_(what) {}

SheetPdfWriter::~SheetPdfWriter() {
    if (painter_.isActive()) painter_.end();
    // An unfinished AtomicFile is discarded, leaving no partial file.
}

bool SheetPdfWriter::Open(QString* error) {
    if (descriptor_ >= 0) {
        errno = 0;
        if (!stream_.open(descriptor_, QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
            return StreamFailed(stream_, errno, streamWhat_, error);
        writer_ = std::make_unique<QPdfWriter>(&stream_);
    } else {
        if (!file_.Open(error)) return false;
        writer_ = std::make_unique<QPdfWriter>(&file_);
    }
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
    if (descriptor_ < 0) return file_.Commit(error);
    if (stream_.error() == QFileDevice::NoError && stream_.flush()) return true;
    // A write cut short gives no reason; writing the rest once more does.
    stream_.unsetError();
    errno = 0;
    stream_.flush();
    return StreamFailed(stream_, errno, streamWhat_, error);
}

QString SheetPdfWriter::TemporaryFileName() const {
    return descriptor_ >= 0 ? QString() : file_.TemporaryName();
}

bool WriteSheetPdf(const QString& path, const CardSheet& sheet, QString* error) {
    SheetPdfWriter writer(path);
    if (!writer.Open(error)) return false;
    writer.AddPage(sheet);
    return writer.Finish(error);
}
