/*
 * Renders a class set into the bytes that answers carry: a PDF, an OpenDocument text, a page as
 * PNG, and a JSON count. ServedSet makes the set from a request, and the PDF, text and image
 * functions work on that set, all in the one orientation held here. UseServedPagesLocale changes
 * the default locale of the whole process, so it has to run before pages are drawn.
 * WarmRenderThread goes through the PDF and image paths once and drops the results.
 */
#include "server/set_files.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

#include "document/set_odt.h"
#include "generator/pool.h"
#include "server/set_query.h"
#include "sheet/card_sheet.h"
#include "sheet/page_painter.h"
#include "sheet/pdf_date.h"
#include "sheet/pdf_export.h"
#include "sheet/set_count.h"

using namespace Qt::StringLiterals;

namespace {

// As the command line exports.
constexpr PageOrientation kOrientation = PageOrientation::Portrait;
constexpr double kPagePixelsPerInch = 96.0;
constexpr double kMetresPerInch = 0.0254;
// A PDF of the set takes about 40 KB and 20 KB a sheet.
constexpr qsizetype kPdfBytesAtLeast = 64 * 1024;
constexpr qsizetype kPdfBytesASheet = 24 * 1024;

}  // namespace

QDateTime ServedFilesDate() {
    // UTC, so that the date does not shift with the server's time zone.
    return QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
}

void UseServedPagesLocale() {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

std::optional<ClassSet> ServedSet(const ClassSetRequest& request) {
    return MakeClassSet(request, ",");
}

QByteArray ServedPdf(const ClassSet& set) {
    QByteArray pdf;
    // The PDF engine writes in small pieces: room for all of them at once.
    pdf.reserve(kPdfBytesAtLeast + kPdfBytesASheet * static_cast<qsizetype>(set.sheets.size()));
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        SheetPdfWriter writer(buffer, set.language);
        PagePainter pages(set, kOrientation);
        AddPages(writer, pages);
        writer.Finish();
    }
    // Changes the finished bytes, so the writer and the buffer on them must be gone by now.
    SetPdfCreationDate(pdf, ServedFilesDate());
    return pdf;
}

std::optional<QByteArray> ServedOdt(const ClassSet& set, QString* error) {
    return SetOdt(set, kOrientation, error, {}, ServedFilesDate());
}

void WarmRenderThread() {
    // A default request must yield a set, as the result is taken without a check.
    const ClassSet set = *ServedSet({});
    ServedPdf(set);
    ServedPageImage(set, 1, query_limits::kDefaultDpi);
}

int ServedPageCount(const ClassSet& set) {
    return PagePainter(set, kOrientation).Count();
}

std::optional<QByteArray> ServedPageImage(const ClassSet& set, int page, int dpi) {
    PagePainter pages(set, kOrientation);
    if (page < 1 || page > pages.Count()) return std::nullopt;
    CardSheet sheet;
    sheet.SetOrientation(kOrientation);
    // At 192 dpi the scale is 2, so the image has twice the sheet's 96 dpi size each way.
    const double scale = dpi / kPagePixelsPerInch;
    QImage image(qRound(sheet.PageSize().width() * scale),
                 qRound(sheet.PageSize().height() * scale), QImage::Format_RGB32);
    image.fill(Qt::white);
    // 300 dpi becomes 11811 dots per metre, the unit QImage keeps.
    const int dotsPerMetre = qRound(dpi / kMetresPerInch);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    {
        // The block ends the painter before the image is converted.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        pages.Paint(painter, image, page - 1);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // One byte a pixel instead of four: the page comes out in grey.
    writer.write(image.convertToFormat(QImage::Format_Grayscale8));
    return png;
}

QByteArray ServedCount(const ClassSetRequest& request) {
    std::vector<KindPool> pools;
    for (const EquationKind kind : KindsOf(request.choices))
        pools.push_back(CountKind(request.settings, kind));
    // One pool with an EmptyRule is enough to make admits false, and the set is then not built.
    const bool admits = std::ranges::none_of(
        pools, [](const KindPool& pool) { return pool.EmptyRule().has_value(); });
    const std::optional<ClassSet> set = admits ? ServedSet(request) : std::nullopt;
    const QJsonObject count{
        {u"admits"_s, set.has_value()},
        {u"line"_s,
         SetCountLine(request.language, pools, request.sheets, request.choices.noRepeat)},
        {u"pages"_s, set ? ServedPageCount(*set) : 0},
    };
    return QJsonDocument(count).toJson(QJsonDocument::Compact);
}
