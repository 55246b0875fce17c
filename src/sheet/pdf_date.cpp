#include "sheet/pdf_date.h"

namespace {

// The key of the document's information dictionary, which Qt writes after
// every page; the pages' texts are compressed and never show it.
constexpr char kKey[] = "/CreationDate (";

}  // namespace

bool SetPdfCreationDate(QByteArray& pdf, const QDateTime& date) {
    const qsizetype key = pdf.lastIndexOf(kKey);
    if (key < 0 || !date.isValid()) return false;
    const qsizetype start = key + static_cast<qsizetype>(sizeof(kKey) - 1);
    const qsizetype end = pdf.indexOf(')', start);
    if (end < 0) return false;
    QByteArray text = date.toUTC().toString(QStringLiteral("'D:'yyyyMMddHHmmss'Z'")).toLatin1();
    const qsizetype room = end - start;
    if (text.size() > room) return false;
    text += ')';
    text += QByteArray(room - (text.size() - 1), ' ');
    pdf.replace(start, text.size(), text);
    return true;
}
