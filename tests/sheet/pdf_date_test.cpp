/*
 * Builds a blank sheet's PDF in memory, overwrites its creation date with a chosen text, and
 * checks how SetPdfCreationDate then edits the bytes in place. The accepted cases end with pdfinfo
 * reading the result from a temporary file, so the tests need that program. The refused cases
 * compare the bytes before and after.
 */
#include <QBuffer>
#include <QDateTime>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

#include "sheet/page_painter.h"
#include "sheet/pdf_date.h"
#include "sheet/pdf_export.h"

using namespace Qt::StringLiterals;

namespace {

const QDateTime kFixed(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);

QByteArray BlankSheetPdf() {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    // The buffer writes straight into pdf, and the inner scope destroys the writer before pdf is
    // returned, so whatever it writes on its way out is included.
    buffer.open(QIODevice::WriteOnly);
    {
        SheetPdfWriter writer(buffer);
        const ClassSet blank;
        PagePainter pages(blank, PageOrientation::Portrait);
        AddPages(writer, pages);
    }
    return pdf;
}

// What a reader says of the document's creation date, in UTC; empty when it
// cannot read the document.
QString ReadCreationDate(const QByteArray& pdf) {
    QTemporaryDir folder;
    const QString path = folder.filePath(u"dated.pdf"_s);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size()) return {};
    // Closing flushes the bytes to disk before the other process reads them.
    file.close();
    QProcess pdfinfo;
    pdfinfo.start(u"pdfinfo"_s, {u"-isodates"_s, path});
    // A pdfinfo that cannot be started also ends here, as waitForFinished then returns false.
    if (!pdfinfo.waitForFinished(60000) || pdfinfo.exitCode() != 0) return {};
    for (const QString& line : QString::fromUtf8(pdfinfo.readAllStandardOutput()).split(u'\n'))
        if (line.startsWith(u"CreationDate:"_s)) return line.mid(13).trimmed();
    return {};
}

struct DateCase {
    const char* name;
    QByteArray written;  // the date Qt wrote, as it stands between the brackets
};

void PrintTo(const DateCase& c, std::ostream* os) {
    *os << c.name;
}

class PdfCreationDate : public testing::TestWithParam<DateCase> {};

}  // namespace

// Whatever time zone wrote the date, the given one takes its place in UTC,
// every offset in the file stays, and a reader reads the document and the
// new date.
TEST_P(PdfCreationDate, TheGivenDateTakesThePlaceOfTheWrittenOne) {
    QByteArray pdf = BlankSheetPdf();
    const qsizetype at = pdf.lastIndexOf("/CreationDate (");
    ASSERT_GE(at, 0);
    // 15 is the length of "/CreationDate (", so start is the first byte of the date itself.
    const qsizetype start = at + 15;
    pdf.replace(start, pdf.indexOf(')', start) - start, GetParam().written);
    // Taken after the swap above, which may itself change the length: only the edit under test
    // must keep it.
    const qsizetype size = pdf.size();
    const QByteArray after = pdf.mid(pdf.indexOf(')', start) + 1);

    ASSERT_TRUE(SetPdfCreationDate(pdf, kFixed));
    EXPECT_EQ(pdf.size(), size);
    EXPECT_TRUE(pdf.endsWith(after)) << "the rest of the file moved";
    // The 17 characters of the UTC date and its closing bracket. The East date has 23, so there
    // the bracket moves six bytes forward.
    EXPECT_EQ(pdf.mid(start, 18), "D:20010203040506Z)"_ba);
    EXPECT_EQ(ReadCreationDate(pdf), u"2001-02-03T04:05:06Z"_s);
}

// All three are the same moment, 10:37:18 UTC: 13:37:18 at +3 hours and 05:37:18 at −5.
INSTANTIATE_TEST_SUITE_P(TimeZones, PdfCreationDate,
                         testing::Values(DateCase{"Utc", "D:20261225103718Z"},
                                         DateCase{"East", "D:20261225133718+03'00'"},
                                         DateCase{"West", "D:20261225053718-05'00'"}),
                         [](const testing::TestParamInfo<DateCase>& param) {
                             return std::string(param.param.name);
                         });

TEST(PdfCreationDateRefused, WithoutRoomOrDateNothingChanges) {
    QByteArray narrow = BlankSheetPdf();
    const qsizetype at = narrow.lastIndexOf("/CreationDate (") + 15;
    // Seven characters between the brackets, where the new date needs 17.
    narrow.replace(at, narrow.indexOf(')', at) - at, "D:2026Z");
    const QByteArray before = narrow;
    EXPECT_FALSE(SetPdfCreationDate(narrow, kFixed));
    EXPECT_EQ(narrow, before);

    QByteArray undated = "%PDF-1.4\n1 0 obj\n<<\n/Title (x)\n>>\nendobj\n"_ba;
    EXPECT_FALSE(SetPdfCreationDate(undated, kFixed));
    EXPECT_EQ(undated, "%PDF-1.4\n1 0 obj\n<<\n/Title (x)\n>>\nendobj\n"_ba);
}
