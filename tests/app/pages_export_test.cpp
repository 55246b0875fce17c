// --pages: the PDF and the document hold the pages asked for, each as the
// whole set has it (the mark line keeps the page's place in the set); pages
// the set does not have are refused with status 2 and nothing written.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

#include "common/run_program.h"
#include "common/tool_output.h"
#include "document/odt_reading.h"

using namespace Qt::StringLiterals;

namespace {

// 8 sheets of a marked set with separate answers: 8 card pages, 3 key pages.
const QStringList kSet = {u"--sheets"_s, u"8"_s, u"--set"_s, u"3"_s, u"--answers"_s, u"separate"_s};
// One page for each of the 8 sheets in kSet; it must change together with --sheets there.
constexpr int kCardPages = 8;
// The 8 card pages and 3 of the key. Both page counts are written out by hand, and the first test
// checks the total against the PDF before relying on it.
constexpr int kPages = 11;

ProgramRun Quadcards(const QStringList& arguments) {
    return RunQuadcards(arguments, {.environment = {{u"LC_ALL"_s, u"C.UTF-8"_s}}});
}

// The same number as first and last page takes out one page. It counts within the given PDF, from
// 1, and not within the set.
QString PageText(const QString& pdf, int page) {
    const QString number = QString::number(page);
    return ToolOutput(u"pdftotext"_s,
                      {u"-f"_s, number, u"-l"_s, number, u"-layout"_s, pdf, u"-"_s});
}

// pdfinfo writes a line such as "Pages:          11". The label is 6 characters long, so the text
// from at + 6 to the end of the line is trimmed and read as a number. Without the label the result
// is -1, which equals no expected count.
int PageCount(const QString& pdf) {
    const QString info = ToolOutput(u"pdfinfo"_s, {pdf});
    const qsizetype at = info.indexOf(u"Pages:"_s);
    return at < 0 ? -1 : info.mid(at + 6).section(u'\n', 0, 0).trimmed().toInt();
}

// Gives empty bytes when the file does not open, is not a ZIP archive or has no content.xml. The
// entry found points into entries, which therefore has to live until the bytes are returned.
QByteArray OdtContent(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const std::optional<std::vector<ZipEntry>> entries = ReadZip(file.readAll());
    const ZipEntry* content = entries ? FindEntry(*entries, u"content.xml"_s) : nullptr;
    return content == nullptr ? QByteArray() : content->bytes;
}

std::vector<Table> OdtTables(const QString& path) {
    return TablesOf(BodyBlocks(OdtContent(path)));
}

// The tables of the set's page (from 1): a card page's four cards, a key
// page's one table.
std::vector<QString> TablesOfPage(const std::vector<Table>& whole, int page) {
    // The whole document has 32 card tables, at 0 to 31, and the key's tables after them, one a
    // page. Page 9 gives 4 * 8 + 9 - 1 - 8 = 32, the first key table, and page 11 gives 34, the
    // last.
    if (page > kCardPages)
        return {whole[static_cast<std::size_t>(4 * kCardPages + page - 1 - kCardPages)].name};
    std::vector<QString> names;
    // Page 5 starts at 4 * (5 - 1) = 16 and takes the tables 16 to 19.
    for (int k = 0; k < 4; ++k)
        names.push_back(whole[static_cast<std::size_t>(4 * (page - 1) + k)].name);
    return names;
}

// One request and the pages it must give, shared by the tests of the PDF and of the document.
struct PagesCase {
    QString pages;
    std::vector<int> expected;  // of the whole set, from 1
};

// "5-10" runs over the border between the cards and the key, "10-11" starts inside the key, and
// "1-11" must give the same as "all".
const PagesCase kCases[] = {
    {u"all"_s, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {u"cards"_s, {1, 2, 3, 4, 5, 6, 7, 8}},
    {u"key"_s, {9, 10, 11}},
    {u"5-10"_s, {5, 6, 7, 8, 9, 10}},
    {u"3"_s, {3}},
    {u"10-11"_s, {10, 11}},
    {u"1-11"_s, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
};

}  // namespace

TEST(PagesExport, ThePdfHoldsThePagesAsked) {
    QTemporaryDir dir;
    const QString whole = dir.filePath(u"whole.pdf"_s);
    const ProgramRun all = Quadcards(QStringList{u"--pdf"_s, whole} + kSet);
    ASSERT_EQ(all.status, 0) << all.err.toStdString();
    ASSERT_EQ(PageCount(whole), kPages);
    for (const PagesCase& c : kCases) {
        SCOPED_TRACE(c.pages.toStdString());
        const QString path = dir.filePath(u"pages.pdf"_s);
        const ProgramRun run =
            Quadcards(QStringList{u"--pdf"_s, path, u"--pages"_s, c.pages} + kSet);
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty());
        // An ASSERT, since the loop below asks for each of these pages by number.
        ASSERT_EQ(PageCount(path), static_cast<int>(c.expected.size()));
        for (std::size_t k = 0; k < c.expected.size(); ++k) {
            const QString text = PageText(path, static_cast<int>(k) + 1);
            // Also shows that the page has text at all: two empty texts would pass the equality
            // below.
            EXPECT_TRUE(text.contains(u"Комплект 3"_s)) << "the mark, page " << k + 1;
            // Page k + 1 of the short PDF is compared with the page of the set it stands for. For
            // "5-10" its page 1 must equal page 5 of the whole and its page 6 page 10, mark line
            // included.
            EXPECT_EQ(text, PageText(whole, c.expected[k])) << "page " << k + 1;
        }
    }
}

TEST(PagesExport, TheDocumentHoldsThePagesAsked) {
    QTemporaryDir dir;
    const QString whole = dir.filePath(u"whole.odt"_s);
    const ProgramRun all = Quadcards(QStringList{u"--odt"_s, whole} + kSet);
    ASSERT_EQ(all.status, 0) << all.err.toStdString();
    const std::vector<Table> wholeTables = OdtTables(whole);
    // 4 * 8 + 11 - 8 = 35 tables, 32 of cards and 3 of the key. TablesOfPage indexes by this count
    // without checking, so a document of another size must stop the test here.
    ASSERT_EQ(wholeTables.size(), std::size_t{4 * kCardPages + kPages - kCardPages});
    for (const PagesCase& c : kCases) {
        SCOPED_TRACE(c.pages.toStdString());
        const QString path = dir.filePath(u"pages.odt"_s);
        const ProgramRun run =
            Quadcards(QStringList{u"--odt"_s, path, u"--pages"_s, c.pages} + kSet);
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        std::vector<QString> expected;
        // The names of the tables stand for the pages. "5-10" expects 4 * 4 names from the pages 5
        // to 8 and one from each of 9 and 10, 18 in all and in the set's order.
        for (const int page : c.expected)
            for (const QString& name : TablesOfPage(wholeTables, page)) expected.push_back(name);
        std::vector<QString> got;
        for (const Table& table : OdtTables(path)) got.push_back(table.name);
        EXPECT_EQ(got, expected);
    }
}

// The document's first page is numbered as the set's page, so that its
// footer reads «лист 5 из 8» and «ответы, страница 2 из 3».
TEST(PagesExport, TheDocumentNumbersItsFirstPageAsTheSetDoes) {
    // The key counts its own pages: page 10 of the set is its page 10 - 8 = 2, and "key" starts at
    // 1. A card page opens with a table and a key page with a title, so the number sits in the
    // table's properties in one case and in the paragraph's in the other.
    const struct {
        QString pages;
        QString style;      // of the first page's first block
        QString attribute;  // whose page number
        QString number;
    } cases[] = {
        {u"5-10"_s, u"FirstShownCard"_s, u"table-properties style:page-number"_s, u"5"_s},
        {u"10-11"_s, u"FirstKeyTitle"_s, u"paragraph-properties style:page-number"_s, u"2"_s},
        {u"key"_s, u"FirstKeyTitle"_s, u"paragraph-properties style:page-number"_s, u"1"_s},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pages.toStdString());
        const QString path = dir.filePath(u"pages.odt"_s);
        const ProgramRun run =
            Quadcards(QStringList{u"--odt"_s, path, u"--pages"_s, c.pages} + kSet);
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const QByteArray content = OdtContent(path);
        const std::vector<Block> blocks = BodyBlocks(content);
        // front() of an empty vector is undefined, so a document without blocks ends the test
        // here.
        ASSERT_FALSE(blocks.empty());
        const QString style = std::holds_alternative<Table>(blocks.front())
                                  ? std::get<Table>(blocks.front()).style
                                  : std::get<Paragraph>(blocks.front()).style;
        EXPECT_EQ(style, c.style);
        EXPECT_EQ(Styles(content)[style][c.attribute], c.number);
    }
}

TEST(PagesExport, PagesTheSetHasNotAreRefused) {
    // "9-12" begins inside the set and is still refused whole, not cut to 9-11. With the answers
    // beside the cards there is no key, so "9-10" meets a set of 8 pages, while "key" gets a
    // message of its own, which names the placements that have one.
    const struct {
        QString pages;
        QString answers;
        QString says;
    } cases[] = {
        {u"12"_s, u"separate"_s, u"параметр «--pages 12»: в комплекте всего 11 страниц"_s},
        {u"9-12"_s, u"separate"_s, u"параметр «--pages 9-12»: в комплекте всего 11 страниц"_s},
        {u"9-10"_s, u"beside"_s, u"параметр «--pages 9-10»: в комплекте всего 8 страниц"_s},
        {u"key"_s, u"beside"_s,
         u"параметр «--pages key»: у этого комплекта нет страниц ключа, ответы стоят рядом с "
         u"карточками; ключ бывает с «--answers separate» или «--answers solutions»"_s},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        for (const QString& output : {u"--pdf"_s, u"--odt"_s}) {
            SCOPED_TRACE((output + u' ' + c.pages + u' ' + c.answers).toStdString());
            const ProgramRun run =
                Quadcards({output, dir.filePath(u"refused"_s), u"--sheets"_s, u"8"_s,
                           u"--answers"_s, c.answers, u"--pages"_s, c.pages});
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.err.toStdString(), (u"quadcards: "_s + c.says + u'\n').toStdString());
            // All rounds share the folder and none may leave a file in it, so it has to be empty
            // after each.
            EXPECT_TRUE(QDir(dir.path()).isEmpty());
        }
    }
}
